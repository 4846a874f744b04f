// The page at work: the inputs live in the address's hash, so that a link
// restores them; every change asks the core for the whole report and
// draws it; results and new notes are announced in their spoken forms.
import { loadCore } from './core.js';
import { pageModules } from './page-list.js';
import { drawPage, fillInputs, makeInputs, spokenNews } from './render.js';
import { makeTabs } from './tabs.js';

const FIELDS = ['v', 'vf', 'i'];
const state = new URLSearchParams(location.hash.slice(1));
const seen = new Set();
let core;
let report;
const views = new Map();

const $ = (id) => document.getElementById(id);

function announce(texts) {
  const text = texts.filter(Boolean).join(' ');
  if (!text) return;
  const region = $('announce');
  // The same words again are still news: the region is emptied first.
  region.textContent = '';
  setTimeout(() => { region.textContent = text; }, 50);
}

function resultsSpoken(results) {
  return results ? `Voltage Drop ${results.drop}, Ohms ${results.ohms}, Resistor Wattage ${results.watts}.` : '';
}

function query(withSeen) {
  const text = state.toString();
  return withSeen && seen.size ? `${text}&seen=${[...seen].join(',')}` : text;
}

// An empty field is answered only once the user asks for the results.
function showCalculation(calculation, typedNow, asked) {
  for (const key of FIELDS) {
    const field = calculation.fields[key];
    const input = $(key);
    if (!typedNow && document.activeElement !== input) input.value = state.get(key) ?? '';
    const fault = field.empty && !asked ? '' : field.fault;
    $(`${key}-fault`).textContent = fault;
    input.setAttribute('aria-invalid', String(Boolean(fault)));
  }
  const results = calculation.results;
  $('drop').textContent = results ? results.drop : '-';
  $('ohms').textContent = results ? results.ohms : '-';
  $('watts').textContent = results ? results.watts : '-';
  $('copy').disabled = !report.copy;
}

function update({ typedNow = false, speak = true, asked = false } = {}) {
  const before = report;
  report = core.report(query(true));
  history.replaceState(null, '', `#${query(false)}`);
  showCalculation(report.calculation, typedNow, asked);
  const news = [];
  if (before && resultsSpoken(before.calculation.results) !== resultsSpoken(report.calculation.results)) {
    news.push(resultsSpoken(report.calculation.results));
  }
  report.pages.forEach((page, index) => {
    const view = views.get(page.id);
    if (!view) return;
    fillInputs(view.form, view.module.inputs, page.inputs);
    drawPage(view.items, page, view.module.pictures);
    if (before && !view.panel.hidden) news.push(...spokenNews(before.pages[index], page));
  });
  if (document.body.dataset.ready !== 'true') performance.mark('ledcalc-first-figures');
  document.body.dataset.ready = 'true';
  if (speak) announce(news);
}

// A box of a range typed by hand makes its list the user's own, and keeps
// the other end as it stood; another choice of list brings its own values.
function onPageInput(module, entry, value, kind) {
  if (value.trim() === '') state.delete(entry.key); else state.set(entry.key, value);
  const page = report.pages.find((p) => p.id === module.id);
  const shown = (key) => page.inputs[key]?.value ?? '';
  if (entry.custom) {
    state.set(entry.custom, 'custom');
    if (!state.has(entry.pair)) state.set(entry.pair, shown(entry.pair));
  }
  if (entry.type === 'list') {
    for (const box of module.inputs.filter((s) => s.custom === entry.key)) {
      if (value === 'custom') state.set(box.key, shown(box.key)); else state.delete(box.key);
    }
    for (const key of entry.resets ?? []) state.delete(key);
    // The boxes a list fills keep what they show as its own choice returns.
    for (const key of entry.fills ?? []) {
      if (value === entry.own) state.set(key, shown(key)); else state.delete(key);
    }
  }
  update({ typedNow: kind === 'input' });
}

function buildPages() {
  const first = core.report('');
  const titles = new Map(first.pages.map((page) => [page.id, page.title]));
  const pages = pageModules.map((module) => ({ id: module.id, title: titles.get(module.id) }));
  const tabs = makeTabs($('tabs'), $('panels'), pages, (id) => {
    if (seen.has(id)) return;
    seen.add(id);
    if (report) update({ speak: false });
  });
  pageModules.forEach((module, index) => {
    const panel = tabs.panels[index];
    const heading = document.createElement('h2');
    heading.textContent = pages[index].title;
    panel.append(heading);
    const form = makeInputs(panel, module.inputs, (entry, value, kind) => onPageInput(module, entry, value, kind));
    const items = document.createElement('div');
    panel.append(items);
    views.set(module.id, { module, panel, form, items });
  });
  tabs.select(pageModules[0].id);
}

function wireCalculation() {
  for (const key of FIELDS) {
    $(key).addEventListener('input', (event) => {
      if (event.target.value === '') state.delete(key); else state.set(key, event.target.value);
      update({ typedNow: true, speak: false });
    });
  }
  $('values').addEventListener('submit', (event) => {
    event.preventDefault();
    update({ asked: true });
    const faulty = FIELDS.find((key) => report.calculation.fields[key].fault);
    if (faulty) {
      $(faulty).focus();
      announce([`${$(faulty).labels[0].textContent}: ${report.calculation.fields[faulty].fault}`]);
    } else {
      announce([resultsSpoken(report.calculation.results)]);
    }
  });
}

async function copyText(text, note) {
  try {
    await navigator.clipboard.writeText(text);
  } catch {
    const area = document.createElement('textarea');
    area.value = text;
    document.body.append(area);
    area.select();
    document.execCommand('copy');
    area.remove();
  }
  $('copied').textContent = note;
  setTimeout(() => { if ($('copied').textContent === note) $('copied').textContent = ''; }, 4000);
}

async function start() {
  const wasm = fetch('ledcalc_core.wasm');
  try {
    core = await loadCore(wasm);
  } catch {
    // A server that sends the module without its MIME type, application/wasm.
    core = await loadCore(await (await fetch('ledcalc_core.wasm')).arrayBuffer());
  }
  buildPages();
  wireCalculation();
  $('copy').addEventListener('click', () => copyText(report.copy, 'Copied'));
  $('share').addEventListener('click', () => copyText(location.href, 'Link copied'));
  window.addEventListener('hashchange', () => {
    for (const key of [...state.keys()]) state.delete(key);
    for (const [key, value] of new URLSearchParams(location.hash.slice(1))) state.set(key, value);
    update();
  });
  update({ speak: false });
  if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js');
}

start();
