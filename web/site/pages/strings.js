// The LED strings page: the number of LEDs and the lowest share, and the
// strings drawn as rows of LEDs, each row behind its resistor.
const NS = 'http://www.w3.org/2000/svg';
const MOST_SHOWN = 8;

function strings(content) {
  if (!content.rows.length) return null;
  const picture = document.createElement('div');
  picture.className = 'picture';
  const rows = content.rows;
  const root = document.createElementNS(NS, 'svg');
  const height = rows.length * 34 + 6;
  root.setAttribute('viewBox', `0 0 360 ${height}`);
  root.setAttribute('width', '360');
  root.setAttribute('role', 'img');
  root.setAttribute('aria-label', `${content.name.spoken}. ${content.description.spoken}`);
  const add = (name, attributes, text) => {
    const element = document.createElementNS(NS, name);
    for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
    if (text) element.textContent = text;
    root.append(element);
  };
  rows.forEach((row, r) => {
    const y = 20 + r * 34;
    add('text', { x: 0, y: y + 4, fill: 'var(--text)', 'font-size': 12 }, `${row.count}×`);
    add('rect', { x: 30, y: y - 6, width: 40, height: 12, fill: 'none', stroke: 'var(--text)' });
    add('text', { x: 50, y: y - 10, fill: 'var(--text)', 'font-size': 10, 'text-anchor': 'middle' }, row.ohms);
    const shown = Math.min(row.leds, MOST_SHOWN);
    for (let i = 0; i < shown; i++) {
      const x = 84 + i * 30;
      add('path', { d: `M${x},${y - 8}L${x},${y + 8}L${x + 14},${y}Z`, fill: 'var(--band-1)' });
    }
    if (row.leds > MOST_SHOWN) add('text', { x: 84 + shown * 30, y: y + 4, fill: 'var(--text)', 'font-size': 12 }, `… ${row.leds}`);
  });
  picture.append(root);
  return picture;
}

export default {
  id: 'strings',
  inputs: [
    { key: 'leds', label: 'Number of LEDs', whole: true },
    { key: 'share', label: 'Lowest current (% of wanted)', whole: true },
  ],
  pictures: { strings },
};
