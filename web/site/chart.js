// A chart drawn as SVG from the core's content: the range as a stripe,
// each band between its slowest and fastest corner, the wanted current,
// the limit and the lowest acceptable current as lines, another quantity
// on an axis of its own, the axes with their ticks, and a title and
// description in words. Pointing at it, or the arrow keys while it has the
// focus, give the readout there, in the core's words.
const NS = 'http://www.w3.org/2000/svg';
// The picture is drawn at the width it is shown at, so that its text
// stays the page's size on a phone as on a wide screen.
let W = 640;
let H = 340;
const M = { left: 56, right: 56, top: 14, bottom: 46 };

function svg(name, attributes = {}, text) {
  const element = document.createElementNS(NS, name);
  for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
  if (text !== undefined) element.textContent = text;
  return element;
}

function scaleOf(axis, low, high) {
  const span = axis.to - axis.from || 1;
  return (value) => low + ((value - axis.from) / span) * (high - low);
}

function pathOf(points, x, y) {
  return points.map(([a, b], i) => `${i ? 'L' : 'M'}${x(a).toFixed(1)},${y(b).toFixed(1)}`).join('');
}

function drawAxes(root, chart, x, y, yRight) {
  const bottom = H - M.bottom;
  root.append(svg('line', { class: 'axis', x1: M.left, x2: W - M.right, y1: bottom, y2: bottom }));
  root.append(svg('line', { class: 'axis', x1: M.left, x2: M.left, y1: M.top, y2: bottom }));
  for (const tick of chart.across.ticks) {
    root.append(svg('text', { x: x(tick.value), y: bottom + 17, 'text-anchor': 'middle' }, tick.text));
  }
  for (const tick of chart.amps.ticks) {
    root.append(svg('text', { x: M.left - 6, y: y(tick.value) + 4, 'text-anchor': 'end' }, tick.text));
  }
  root.append(svg('text', { x: (M.left + W - M.right) / 2, y: H - 6, 'text-anchor': 'middle' }, chart.across.title));
  root.append(svg('text', { x: 12, y: M.top + 4, transform: `rotate(-90 12 ${M.top + 4})`, 'text-anchor': 'end' }, chart.amps.title));
  if (chart.right) {
    for (const tick of chart.right.axis.ticks) {
      root.append(svg('text', { x: W - M.right + 6, y: yRight(tick.value) + 4 }, tick.text));
    }
    root.append(svg('text', { x: W - 8, y: M.top + 4, transform: `rotate(90 ${W - 8} ${M.top + 4})` }, chart.right.axis.title));
  }
}

function drawBands(root, chart, x, y) {
  chart.bands.forEach((band, i) => {
    const colour = `var(--band-${i % 4})`;
    const outline = [...band.slowest, ...[...band.fastest].reverse()];
    if (band.fastest.length && band.slowest.length) {
      root.append(svg('path', { d: `${pathOf(outline, x, y)}Z`, fill: colour, 'fill-opacity': 0.18, stroke: 'none' }));
    }
    const dash = band.proposed ? { 'stroke-dasharray': '7 4' } : {};
    for (const edge of [band.slowest, band.fastest]) {
      if (edge.length) root.append(svg('path', { d: pathOf(edge, x, y), fill: 'none', stroke: colour, 'stroke-width': 2, ...dash }));
    }
  });
}

function drawLines(root, chart, y) {
  for (const line of chart.lines) {
    const at = y(line.amps);
    root.append(svg('line', { class: line.kind, x1: M.left, x2: W - M.right, y1: at, y2: at, 'stroke-dasharray': '4 3' }));
    root.append(svg('text', { x: W - M.right - 4, y: at - 4, 'text-anchor': 'end' }, line.label));
  }
}

function legendOf(chart) {
  const legend = document.createElement('ul');
  legend.className = 'legend';
  chart.bands.forEach((band, i) => {
    const entry = document.createElement('li');
    const swatch = document.createElement('span');
    swatch.className = 'swatch';
    swatch.style.background = `var(--band-${i % 4})`;
    swatch.setAttribute('aria-hidden', 'true');
    entry.append(swatch, band.name + (band.proposed ? ' (proposed)' : ''));
    legend.append(entry);
  });
  return legend;
}

// The figure: caption, picture, legend and readout; the picture is one
// focusable image described in words.
export function drawChart(id, name, chart, width) {
  W = Math.round(Math.max(280, Math.min(760, width || 640)));
  H = Math.round(Math.max(240, Math.min(360, W * 0.55)));
  const figure = document.createElement('figure');
  figure.className = 'chart';
  figure.dataset.id = id;
  const caption = document.createElement('figcaption');
  caption.textContent = name;
  const root = svg('svg', { viewBox: `0 0 ${W} ${H}`, role: 'img', tabindex: 0, 'aria-roledescription': 'chart' });
  root.setAttribute('aria-label', `${name}. ${chart.description.spoken}`);
  root.append(svg('title', {}, name), svg('desc', {}, chart.description.shown));
  const x = scaleOf(chart.across, M.left, W - M.right);
  const y = scaleOf(chart.amps, H - M.bottom, M.top);
  const yRight = chart.right ? scaleOf(chart.right.axis, H - M.bottom, M.top) : null;
  if (chart.range) {
    const [low, high] = chart.range.map(x);
    root.append(svg('rect', { class: 'range', x: low, y: M.top, width: Math.max(1, high - low), height: H - M.top - M.bottom }));
  }
  drawBands(root, chart, x, y);
  drawLines(root, chart, y);
  if (chart.right) root.append(svg('path', { class: 'right', d: pathOf(chart.right.values, x, yRight) }));
  drawAxes(root, chart, x, y, yRight);
  const cursor = svg('line', { class: 'cursor', y1: M.top, y2: H - M.bottom, visibility: 'hidden' });
  root.append(cursor);

  const readout = document.createElement('p');
  readout.className = 'readout';
  readout.setAttribute('aria-live', 'polite');
  figure.append(caption, root, legendOf(chart), readout);

  let step = Math.floor(chart.readouts.length / 2);
  const show = (index) => {
    step = Math.max(0, Math.min(chart.readouts.length - 1, index));
    const reading = chart.readouts[step];
    readout.textContent = reading.shown;
    readout.setAttribute('aria-label', reading.spoken);
    cursor.setAttribute('x1', x(reading.at));
    cursor.setAttribute('x2', x(reading.at));
    cursor.setAttribute('visibility', 'visible');
  };
  const nearest = (event) => {
    const box = root.getBoundingClientRect();
    const at = ((event.clientX - box.left) / box.width) * W;
    const across = chart.across.from + ((at - M.left) / (W - M.left - M.right)) * (chart.across.to - chart.across.from);
    let best = 0;
    chart.readouts.forEach((r, i) => { if (Math.abs(r.at - across) < Math.abs(chart.readouts[best].at - across)) best = i; });
    show(best);
  };
  root.addEventListener('pointermove', nearest);
  root.addEventListener('pointerdown', nearest);
  root.addEventListener('focus', () => show(step));
  root.addEventListener('keydown', (event) => {
    const moves = { ArrowRight: step + 1, ArrowUp: step + 1, ArrowLeft: step - 1, ArrowDown: step - 1, Home: 0, End: chart.readouts.length - 1 };
    if (moves[event.key] === undefined) return;
    event.preventDefault();
    show(moves[event.key]);
  });
  return figure;
}
