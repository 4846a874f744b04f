// Screenshots of the page in Chromium, for the guide: a phone's 360 x 640
// and a laptop's 1280 x 800, a circuit on cells on the chosen page.
// Usage: node screenshot.mjs SITE OUT_FOLDER [PAGE]
import { launchBrowser } from './browser.mjs';
import { serveSite } from './static_server.mjs';

const [root, out, tab = 'worst'] = process.argv.slice(2);
const site = await serveSite(root);
const browser = await launchBrowser();
const hash = 'v=7.4&vf=2&i=0.02&supply=two-li-ion-cells&leds=6';
for (const [width, height, scheme] of [[360, 640, 'light'], [1280, 800, 'light'], [1280, 800, 'dark']]) {
  const context = await browser.newContext({ viewport: { width, height }, colorScheme: scheme });
  const page = await context.newPage();
  await page.goto(`${site.url}#${hash}`);
  await page.waitForSelector('body[data-ready="true"]');
  await page.click(`#tab-${tab}`);
  await page.screenshot({ path: `${out}/web-${width}x${height}-${scheme}.png`, fullPage: false });
  await context.close();
}
await browser.close();
await site.close();
