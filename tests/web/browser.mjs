// Debian's Chromium under playwright-core, as the tests and the benchmark
// start it: headless, no network of its own; playwright gives each launch
// a fresh profile folder of its own and removes it at the end.
import { execFileSync } from 'node:child_process';
import { chromium } from 'playwright-core';

export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

const ARGS = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];

export function launchBrowser() {
  return chromium.launch({ executablePath: chromiumPath(), headless: true, args: ARGS });
}

// A browser with a profile of its own, in a fresh folder: only such a
// profile, unlike a test's private context, may install a web app.
export function launchWithProfile(folder) {
  return chromium.launchPersistentContext(folder, { executablePath: chromiumPath(), headless: true, args: ARGS });
}
