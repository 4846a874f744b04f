// The Standard Parts page: the series list, and the resistor drawn with
// its colour bands.
const NS = 'http://www.w3.org/2000/svg';
const COLOURS = {
  black: '#000000', brown: '#7b3f00', red: '#d32f2f', orange: '#f57c00', yellow: '#fbc02d', green: '#388e3c',
  blue: '#1976d2', violet: '#7b1fa2', grey: '#8d8d8d', white: '#ffffff', gold: '#c9a227', silver: '#b0b0b0',
};

function bands(content) {
  if (!content.colours.length) return null;
  const picture = document.createElement('div');
  picture.className = 'picture';
  const root = document.createElementNS(NS, 'svg');
  root.setAttribute('viewBox', '0 0 220 60');
  root.setAttribute('width', '220');
  root.setAttribute('role', 'img');
  root.setAttribute('aria-label', `Colour bands: ${content.description.spoken}`);
  const add = (name, attributes) => {
    const element = document.createElementNS(NS, name);
    for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
    root.append(element);
  };
  add('line', { x1: 0, x2: 220, y1: 30, y2: 30, stroke: 'var(--line)', 'stroke-width': 4 });
  add('rect', { x: 40, y: 12, width: 140, height: 36, rx: 12, fill: '#d9c29a', stroke: 'var(--line)' });
  content.colours.forEach((colour, i) => {
    const last = i === content.colours.length - 1;
    const x = last ? 150 : 58 + i * 20;
    add('rect', { x, y: 12, width: 10, height: 36, fill: COLOURS[colour] ?? '#999', stroke: '#444', 'stroke-width': 0.5 });
  });
  picture.append(root);
  return picture;
}

export default {
  id: 'parts',
  inputs: [{ key: 'series', label: 'Series', type: 'list' }],
  pictures: { bands },
};
