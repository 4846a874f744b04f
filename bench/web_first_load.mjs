// The web page's first load in headless Chromium: the bytes sent, gzipped
// as a static host sends them, and the time from the navigation to the
// first figures (the page's own mark once the first report is drawn),
// over fresh browser contexts with no service worker, as a first visit is.
// Usage: node bench/web_first_load.mjs SITE [RUNS]
import { launchBrowser } from '../tests/web/browser.mjs';
import { serveSite } from '../tests/web/static_server.mjs';

const [root, runs = '15'] = process.argv.slice(2);
const site = await serveSite(root);
const browser = await launchBrowser();
const times = [];
let bytes = 0;
let requests = 0;
for (let run = 0; run < Number(runs); run++) {
  const context = await browser.newContext({ serviceWorkers: 'block', viewport: { width: 1280, height: 800 } });
  const page = await context.newPage();
  const before = { ...site.counted };
  await page.goto(`${site.url}#v=5&vf=2.1&i=0.015`);
  await page.waitForSelector('body[data-ready="true"]');
  times.push(await page.evaluate(() => performance.getEntriesByName('ledcalc-first-figures')[0].startTime));
  bytes = site.counted.bytes - before.bytes;
  requests = site.counted.requests - before.requests;
  await context.close();
}
await browser.close();
await site.close();
times.sort((a, b) => a - b);
const median = times[Math.floor(times.length / 2)];
console.log(`first load: ${requests} requests, ${bytes} bytes gzipped (${(bytes / 1024).toFixed(1)} KiB)`);
console.log(`navigation to first figures: median ${median.toFixed(1)} ms, fastest ${times[0].toFixed(1)} ms, ` +
  `slowest ${times[times.length - 1].toFixed(1)} ms over ${times.length} runs`);
