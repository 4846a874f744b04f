// The page in Debian's Chromium: calculations by keyboard and by touch, a
// faulty value answered beside its field, each page's figures as the core
// writes them and its chart described, the Pulsed page's inputs for each
// way of driving, a driving part's drop, the link restoring the inputs, Copy
// results, a reload with the network gone, no sideways scroll on a phone
// and at 200 %, and axe-core finding nothing serious on any page.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createRequire } from 'node:module';
import { launchBrowser, launchWithProfile } from './browser.mjs';
import { serveSite } from './static_server.mjs';

const require = createRequire(import.meta.url);
const axeSource = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
const PAGES = ['parts', 'worst', 'strings', 'driver', 'pulsed'];
const FAULT = 'Value must not be zero, less than zero or a letter.';

// The report the native build writes for a query: what the page must show.
function nativeReport(query) {
  return JSON.parse(execFileSync(process.env.LEDCALC_PRINTER, { input: `${query}\n`, maxBuffer: 1 << 26 }).toString('utf8'));
}

let site;
let browser;
before(async () => {
  site = await serveSite(process.env.LEDCALC_SITE);
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  await site?.close();
});

async function open(hash = '', options = {}) {
  const context = await browser.newContext(options);
  const page = await context.newPage();
  await page.goto(`${site.url}${hash ? `#${hash}` : ''}`);
  await page.waitForSelector('body[data-ready="true"]');
  return { context, page };
}

async function results(page) {
  return page.evaluate(() => ['drop', 'ohms', 'watts'].map((id) => document.getElementById(id).textContent));
}

// Every figure and line of a page as it shows it, in the core's order.
function shownTexts(items, into = []) {
  for (const item of items) {
    if (item.kind === 'figure' || ((item.kind === 'note' || item.kind === 'text') && item.shown)) into.push(item.shown);
    if (item.kind === 'group' && item.title.shown) shownTexts(item.items, into);
  }
  return into;
}

// The charts a page shows, with their names.
function chartsOf(items, into = []) {
  for (const item of items) {
    if (item.kind === 'chart' && item.chart) into.push([item.name, item.chart]);
    if (item.kind === 'group' && item.title.shown) chartsOf(item.items, into);
  }
  return into;
}

describe('the calculation', () => {
  test('by keyboard: typed, Tab between the fields, Enter', async () => {
    const { context, page } = await open();
    await page.focus('#v');
    await page.keyboard.type('5');
    await page.keyboard.press('Tab');
    await page.keyboard.type('2,1'); // a comma is the decimal point
    await page.keyboard.press('Tab');
    await page.keyboard.type('0.015');
    await page.keyboard.press('Enter');
    assert.deepEqual(await results(page), ['2.9', '193', '0.0435']);
    await page.waitForFunction(() => document.getElementById('announce').textContent.includes('Ohms 193'));
    await context.close();
  });

  test('by touch: tapped fields and a tapped button', async () => {
    const { context, page } = await open('', { hasTouch: true, isMobile: true, viewport: { width: 360, height: 640 } });
    for (const [id, text] of [['#v', '12'], ['#vf', '3.2'], ['#i', '0.02']]) {
      await page.tap(id);
      await page.keyboard.type(text);
    }
    await page.tap('#calculate');
    assert.deepEqual(await results(page), ['8.8', '440', '0.176']);
    const height = await page.$eval('#calculate', (b) => b.getBoundingClientRect().height);
    assert.ok(height >= 44, `the button is ${height} px high`);
    await context.close();
  });

  test('a faulty value is answered beside its field, and nothing ends', async () => {
    const { context, page } = await open('v=5&vf=2.1&i=0.015');
    await page.fill('#v', '5x');
    await page.press('#v', 'Enter');
    assert.equal(await page.textContent('#v-fault'), FAULT);
    assert.equal(await page.getAttribute('#v', 'aria-invalid'), 'true');
    assert.equal(await page.getAttribute('#v', 'aria-describedby'), 'v-fault');
    assert.deepEqual(await results(page), ['-', '-', '-']);
    await page.fill('#v', '5');
    assert.equal(await page.textContent('#v-fault'), '');
    assert.deepEqual(await results(page), ['2.9', '193', '0.0435']);
    // An emptied field says nothing until the results are asked for.
    await page.fill('#i', '');
    assert.equal(await page.textContent('#i-fault'), '');
    await page.press('#i', 'Enter');
    assert.equal(await page.textContent('#i-fault'), FAULT);
    await context.close();
  });
});

describe('the pages', () => {
  const query = 'v=7.4&vf=2&i=0.02&supply=two-li-ion-cells&leds=6&seen=strings,driver,pulsed';
  const expected = nativeReport(query);

  for (const [index, id] of PAGES.entries()) {
    test(`${id}: its figures as the core writes them, its heading, its chart described`, async () => {
      const { context, page } = await open(query);
      await page.click(`#tab-${id}`);
      const panel = `#panel-${id}`;
      const want = expected.pages[index];
      assert.equal(await page.textContent(`${panel} h2`), want.title);
      const shown = await page.$$eval(`${panel} .items dd, ${panel} .items p.line`,
        (elements) => elements.filter((e) => e.offsetParent !== null).map((e) => e.textContent));
      assert.deepEqual(shown, shownTexts(want.items));
      const charts = await page.$$(`${panel} figure.chart svg`);
      assert.equal(charts.length, chartsOf(want.items).length);
      if (charts.length) {
        const [name, chart] = chartsOf(want.items)[0];
        assert.equal(await charts[0].getAttribute('aria-label'), `${name}. ${chart.description.spoken}`);
        assert.equal(await charts[0].$eval('desc', (d) => d.textContent), chart.description.shown);
        await charts[0].focus();
        await page.keyboard.press('ArrowRight');
        const readout = await page.$eval(`${panel} figure.chart .readout`, (p) => p.textContent);
        assert.equal(readout, chart.readouts[Math.floor(chart.readouts.length / 2) + 1].shown);
      }
      await context.close();
    });
  }

  test('Copy results puts the core\'s text on the clipboard', async () => {
    const { context, page } = await open(query.replace('&seen=strings,driver,pulsed', ''));
    await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: site.url });
    for (const id of PAGES) await page.click(`#tab-${id}`);
    await page.click('#copy');
    await page.waitForFunction(() => document.getElementById('copied').textContent === 'Copied');
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), expected.copy);
    await context.close();
  });
});

test('the link restores every input', async () => {
  const { context, page } = await open('v=12&vf=3.2&i=0.02');
  await page.selectOption('#in-series', 'E24');
  await page.click('#tab-worst');
  await page.selectOption('#in-supply', 'usb-port');
  await page.fill('#in-limit', '25');
  await page.click('#tab-strings');
  await page.fill('#in-leds', '7');
  const link = await page.evaluate(() => location.href);
  const figures = await page.$$eval('#panel-strings .items dd', (dd) => dd.map((d) => d.textContent));
  const again = await context.newPage();
  await again.goto(link);
  await again.waitForSelector('body[data-ready="true"]');
  await again.click('#tab-strings');
  assert.equal(await again.inputValue('#v'), '12');
  assert.equal(await again.inputValue('#in-series'), 'E24');
  assert.equal(await again.inputValue('#in-supply'), 'usb-port');
  assert.equal(await again.inputValue('#in-limit'), '25');
  assert.equal(await again.inputValue('#in-leds'), '7');
  assert.deepEqual(await again.$$eval('#panel-strings .items dd', (dd) => dd.map((d) => d.textContent)), figures);
  await context.close();
});

// The shown inputs of a page, by key.
async function shownInputs(page, id) {
  return page.$$eval(`#panel-${id} .field`, (fields) => fields.filter((f) => !f.hidden).map((f) => f.dataset.key));
}

describe('the Pulsed page', () => {
  // A 4-digit display multiplexed from a 5 V ATmega-class pin.
  const display = 'v=5&vf=2&i=0.005&pmode=multiplexed&digits=4&part=atmega';

  test('the multiplexed display\'s figures as the core writes them, the verdict announced', async () => {
    const { context, page } = await open(display);
    await page.click('#tab-pulsed');
    const want = nativeReport(`${display}&seen=parts,pulsed`).pages[PAGES.indexOf('pulsed')];
    const figures = Object.fromEntries(await page.$$eval('#panel-pulsed .items dl.figure',
      (lines) => lines.map((l) => [l.querySelector('dt').textContent, l.querySelector('dd').textContent])));
    const group = want.items.find((item) => item.id === 'figures');
    for (const item of group.items.filter((i) => i.kind === 'figure')) assert.equal(figures[item.label], item.shown);
    assert.match(figures['Peak:'], /^20 mA /);
    assert.match(figures['Common line:'], /^160 mA in each digit's line/);
    const verdict = group.items.find((item) => item.id === 'verdict');
    assert.equal(await page.textContent('#panel-pulsed p.line.bold'), verdict.shown);
    // A new verdict is spoken as it comes, in its spoken form.
    await page.fill('#in-digits', '8');
    const spoken = nativeReport(display.replace('digits=4', 'digits=8')).pages[PAGES.indexOf('pulsed')]
      .items.find((item) => item.id === 'figures').items.find((item) => item.id === 'verdict').spoken;
    await page.waitForFunction((text) => document.getElementById('announce').textContent.includes(text), spoken);
    await context.close();
  });

  test('each way of driving shows its own inputs', async () => {
    const { context, page } = await open('v=5&vf=2&i=0.02');
    await page.click('#tab-pulsed');
    const always = ['pmode', 'bright', 'part', 'steady', 'peak', 'rduty', 'width'];
    const rows = {
      steady: [],
      pwm: ['pduty', 'phz'],
      multiplexed: ['digits', 'segs', 'dms', 'common'],
      charlieplexed: ['pins', 'dms'],
    };
    for (const [mode, own] of Object.entries(rows)) {
      await page.selectOption('#in-pmode', mode);
      assert.deepEqual((await shownInputs(page, 'pulsed')).sort(), [...always, ...own].sort(), mode);
    }
    await page.selectOption('#in-pmode', 'multiplexed');
    assert.equal(await page.textContent('label[for="in-part"]'), 'Segments driven by');
    // A pin of the user's own asks for its figures wherever it drives.
    await page.selectOption('#in-common', 'own');
    assert.ok((await shownInputs(page, 'pulsed')).includes('pinma'));
    await page.selectOption('#in-pmode', 'pwm');
    assert.equal(await page.textContent('label[for="in-part"]'), 'LED driven by');
    assert.ok(!(await shownInputs(page, 'pulsed')).includes('pinma'));
    await context.close();
  });

  test('the link restores the Pulsed inputs', async () => {
    const { context, page } = await open('v=5&vf=2&i=0.005');
    await page.click('#tab-pulsed');
    await page.selectOption('#in-pmode', 'multiplexed');
    await page.fill('#in-digits', '6');
    await page.selectOption('#in-common', 'nmos');
    await page.fill('#in-peak', '80');
    const link = await page.evaluate(() => location.href);
    const figures = await page.$$eval('#panel-pulsed .items dd', (dd) => dd.map((d) => d.textContent));
    const again = await context.newPage();
    await again.goto(link);
    await again.waitForSelector('body[data-ready="true"]');
    await again.click('#tab-pulsed');
    for (const [id, value] of [['pmode', 'multiplexed'], ['digits', '6'], ['common', 'nmos'], ['peak', '80']]) {
      assert.equal(await again.inputValue(`#in-${id}`), value, id);
    }
    assert.deepEqual(await again.$$eval('#panel-pulsed .items dd', (dd) => dd.map((d) => d.textContent)), figures);
    await context.close();
  });
});

test('a driving part fills the worst case\'s other drop, which returns to typing with its value', async () => {
  const { context, page } = await open('v=5&vf=2&i=0.02&led=red');
  await page.click('#tab-worst');
  await page.selectOption('#in-by', 'atmega');
  assert.equal(await page.inputValue('#in-drop'), '0.5');
  assert.equal(await page.$eval('#in-drop', (box) => box.readOnly), true);
  const want = nativeReport('v=5&vf=2&i=0.02&led=red&by=atmega').pages[PAGES.indexOf('worst')];
  const shown = await page.$$eval('#panel-worst .items dd, #panel-worst .items p.line',
    (elements) => elements.filter((e) => e.offsetParent !== null).map((e) => e.textContent));
  assert.deepEqual(shown, shownTexts(want.items));
  await page.selectOption('#in-by', 'typed');
  assert.equal(await page.$eval('#in-drop', (box) => box.readOnly), false);
  assert.match(await page.evaluate(() => location.hash), /drop=0\.5/);
  await context.close();
});

test('a reload with the network gone still calculates', async () => {
  const { context, page } = await open();
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await context.setOffline(true);
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  await page.fill('#v', '5');
  await page.fill('#vf', '2.1');
  await page.fill('#i', '0.015');
  assert.deepEqual(await results(page), ['2.9', '193', '0.0435']);
  await context.close();
});

test('installable as a web app: Chromium finds nothing missing', async () => {
  const folder = mkdtempSync(join(tmpdir(), 'ledcalc-profile-'));
  const context = await launchWithProfile(folder);
  try {
    const page = await context.newPage();
    await page.goto(site.url);
    await page.waitForSelector('body[data-ready="true"]');
    await page.evaluate(() => navigator.serviceWorker.ready);
    const cdp = await context.newCDPSession(page);
    assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
    assert.deepEqual((await cdp.send('Page.getAppManifest')).errors, []);
  } finally {
    await context.close();
    rmSync(folder, { recursive: true, force: true });
  }
});

for (const viewport of [{ width: 360, height: 640 }, { width: 180, height: 320 }]) {
  test(`no sideways scroll at ${viewport.width} x ${viewport.height} on any page`, async () => {
    const { context, page } = await open('v=24&vf=3.1&i=0.35&supply=two-li-ion-cells&seen=strings,driver', { viewport });
    for (const id of PAGES) {
      await page.click(`#tab-${id}`);
      const [scroll, inner] = await page.evaluate(() => [document.documentElement.scrollWidth, window.innerWidth]);
      assert.ok(scroll <= inner, `${id}: ${scroll} px wide in ${inner} px`);
    }
    await context.close();
  });
}

for (const colorScheme of ['light', 'dark']) {
  test(`axe-core finds nothing serious on any page (${colorScheme})`, async () => {
    const { context, page } = await open('v=3.7&vf=2&i=0.01&supply=one-li-ion-cell', { colorScheme });
    await page.addScriptTag({ content: axeSource });
    for (const id of PAGES) {
      await page.click(`#tab-${id}`);
      const violations = await page.evaluate(async () => (await window.axe.run(document)).violations
        .filter((v) => v.impact === 'serious' || v.impact === 'critical')
        .map((v) => `${v.id}: ${v.nodes.slice(0, 3).map((n) => n.target.join(' ')).join(', ')}`));
      assert.deepEqual(violations, [], `${id}`);
    }
    await context.close();
  });
}
