// The core's exports in WebAssembly against the native build, byte for
// byte: every query of the table through the native printer and through
// the module, as the page loads it.
// Usage: node core_compare.mjs PRINTER MODULE CASES
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { loadCore } from '../../web/site/core.js';
import { pageModules } from '../../web/site/page-list.js';

const [printer, modulePath, casesPath] = process.argv.slice(2);
const queries = readFileSync(casesPath, 'utf8').split('\n').filter((line) => line && !line.startsWith('#'));
const native = execFileSync(printer, { input: `${queries.join('\n')}\n`, maxBuffer: 1 << 28 }).toString('utf8').split('\n');
const core = await loadCore(readFileSync(modulePath));

let failed = 0;
queries.forEach((query, index) => {
  const wasm = core.reportText(query);
  if (wasm !== native[index]) {
    failed += 1;
    const at = [...wasm].findIndex((c, i) => c !== native[index][i]);
    console.log(`differs: ${query}\n  native: ${native[index].slice(Math.max(0, at - 40), at + 80)}\n  wasm:   ${wasm.slice(Math.max(0, at - 40), at + 80)}`);
  }
  // Every report is whole JSON with a page for each of the site's modules, in their order.
  const ids = JSON.parse(wasm).pages.map((page) => page.id).join(',');
  if (ids !== pageModules.map((module) => module.id).join(',')) {
    failed += 1;
    console.log(`pages: ${ids} for ${query}`);
  }
});
console.log(`${queries.length - failed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
