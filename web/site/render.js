// What every page shares: its inputs, made once from its module's list and
// filled from each report, and its lines, drawn anew from each report in
// the core's words. A line that appears or changes where the desktop
// would speak it is handed to the announcer in its spoken form.
import { drawChart } from './chart.js';

// A label, or one that follows the page's other inputs ("Segments driven
// by" while multiplexed).
function labelOf(field, inputs) {
  return typeof field.label === 'function' ? field.label(inputs) : field.label;
}

// One input of a page: a list or a number box, with its label and its
// fault beside it.
function makeInput(entry, onInput) {
  const field = document.createElement('div');
  field.className = 'field';
  field.dataset.key = entry.key;
  const label = document.createElement('label');
  const id = `in-${entry.key}`;
  label.htmlFor = id;
  label.textContent = labelOf(entry, {});
  let control;
  if (entry.type === 'list') {
    control = document.createElement('select');
    control.addEventListener('change', () => onInput(entry, control.value, 'change'));
  } else {
    control = document.createElement('input');
    control.type = 'text';
    control.inputMode = entry.whole ? 'numeric' : 'decimal';
    control.autocomplete = 'off';
    control.spellcheck = false;
    if (entry.placeholder) control.placeholder = entry.placeholder;
    control.addEventListener('input', () => onInput(entry, control.value, 'input'));
    control.addEventListener('change', () => onInput(entry, control.value, 'change'));
  }
  control.id = id;
  control.name = entry.key;
  const fault = document.createElement('p');
  fault.className = 'fault';
  fault.id = `${id}-fault`;
  fault.setAttribute('aria-live', 'polite');
  control.setAttribute('aria-describedby', fault.id);
  field.append(label, control, fault);
  if (entry.type === 'list') {
    const spoken = document.createElement('span');
    spoken.id = `${id}-spoken`;
    spoken.className = 'visually-hidden';
    control.setAttribute('aria-describedby', `${spoken.id} ${fault.id}`);
    field.append(spoken);
  }
  return field;
}

export function makeInputs(container, entries, onInput) {
  const form = document.createElement('div');
  form.className = 'inputs';
  for (const entry of entries) form.append(makeInput(entry, onInput));
  container.append(form);
  return form;
}

function fillList(select, input) {
  const keys = input.options.map((o) => o.key).join('\n');
  if (select.dataset.keys !== keys || [...select.options].some((o, i) => o.text !== input.options[i].text)) {
    select.replaceChildren(...input.options.map((option) => new Option(option.text, option.key)));
    select.dataset.keys = keys;
  }
  select.value = input.value;
  // The choice in words as a screen reader should say it ("12 volts car"),
  // beside its shown name, which stays the list's own.
  const chosen = input.options.find((option) => option.key === input.value);
  const spoken = document.getElementById(`${select.id}-spoken`);
  spoken.textContent = chosen && chosen.spoken !== chosen.text ? chosen.spoken : '';
}

// The boxes show the core's value, but never under the user's fingers: a
// box being typed in keeps its text until it is left.
export function fillInputs(form, listed, inputs) {
  for (const field of form.querySelectorAll('.field')) {
    const input = inputs[field.dataset.key];
    field.hidden = input === undefined;
    if (!input) continue;
    const control = field.querySelector('input, select');
    const fault = field.querySelector('.fault');
    const label = field.querySelector('label');
    const text = labelOf(listed.find((entry) => entry.key === field.dataset.key), inputs);
    if (label.textContent !== text) label.textContent = text;
    if (control.tagName === 'SELECT') {
      fillList(control, input);
    } else {
      // A box the page fills itself (a driving part's drop) takes no typing.
      control.readOnly = Boolean(input.fixed);
      if ((document.activeElement !== control || input.fixed) && !input.fault) control.value = input.value;
    }
    if (fault.textContent !== input.fault) fault.textContent = input.fault;
    control.setAttribute('aria-invalid', String(Boolean(input.fault)));
  }
}

function figureLine(item) {
  const line = document.createElement('dl');
  line.className = 'figure';
  const label = document.createElement('dt');
  label.textContent = item.label;
  const value = document.createElement('dd');
  value.textContent = item.shown;
  if (item.spoken !== item.shown) value.setAttribute('aria-label', item.spoken);
  line.append(label, value);
  return line;
}

function textLine(item) {
  const line = document.createElement('p');
  line.className = `line${item.bold ? ' bold' : ''}`;
  if (item.role) line.dataset.role = item.role;
  line.textContent = item.shown;
  if (item.spoken !== item.shown) line.setAttribute('aria-label', item.spoken);
  return line;
}

function group(item, pictures, path) {
  const section = document.createElement('section');
  section.className = 'group';
  section.dataset.id = item.id;
  section.hidden = item.title.shown === '';
  if (item.title.shown) {
    const heading = document.createElement(path.length ? 'h4' : 'h3');
    heading.textContent = item.title.shown;
    if (item.title.spoken !== item.title.shown) heading.setAttribute('aria-label', item.title.spoken);
    section.append(heading);
  }
  const body = document.createElement('div');
  if (item.items.some((child) => child.kind === 'group') && path.length === 0) body.className = 'items';
  drawItems(body, item.items, pictures, [...path, item.id]);
  section.append(body);
  return section;
}

function drawItem(item, pictures, path) {
  switch (item.kind) {
    case 'figure': return figureLine(item);
    case 'note': return textLine(item);
    case 'text': return textLine(item);
    case 'chart': return item.chart ? drawChart([...path, item.id].join('.'), item.name, item.chart, chartWidth) : null;
    case 'picture': return pictures[item.id] ? pictures[item.id](item.content) : null;
    case 'group': return group(item, pictures, path);
    default: return null;
  }
}

function drawItems(container, items, pictures, path) {
  let kinds = null;
  for (const item of items) {
    const element = drawItem(item, pictures, path);
    if (!element) continue;
    // The kinds of a page stand side by side where the page is wide.
    if (item.kind === 'group' && /^(kind|load)\d/.test(item.id)) {
      if (!kinds) {
        kinds = document.createElement('div');
        kinds.className = 'kinds';
        container.append(kinds);
      }
      kinds.append(element);
      continue;
    }
    container.append(element);
  }
}

let chartWidth = 640;

// The lines anew; the chart that had the focus keeps it.
export function drawPage(container, page, pictures) {
  if (container.clientWidth) chartWidth = Math.min(container.clientWidth, 768);
  const focused = document.activeElement?.closest?.('figure.chart')?.dataset.id;
  const items = document.createElement('div');
  items.className = 'items';
  drawItems(items, page.items, pictures, []);
  container.replaceChildren(items);
  if (focused) container.querySelector(`figure.chart[data-id="${focused}"] svg`)?.focus();
}

// The spoken lines a screen reader should hear: the notes that appeared
// or changed since the last report, as the desktop's notes are spoken.
export function spokenNews(before, after) {
  const notes = (page) => {
    const found = new Map();
    const walk = (items, path) => {
      for (const item of items) {
        const id = [...path, item.id].join('.');
        if (item.kind === 'note' && item.shown) found.set(id, item.spoken);
        if (item.kind === 'group') walk(item.items, [...path, item.id]);
      }
    };
    walk(page ? page.items : [], []);
    return found;
  };
  const old = notes(before);
  return [...notes(after)].filter(([id, spoken]) => old.get(id) !== spoken).map(([, spoken]) => spoken);
}
