// The core in WebAssembly: loads the module once and answers a query with
// its report. The module's only imports are the three WASI calls its C
// library keeps for writing to a file, which it never does here; they are
// answered as a closed file would be.
const closedFile = () => 8; // WASI's EBADF

export async function loadCore(source) {
  const imports = { wasi_snapshot_preview1: { fd_close: closedFile, fd_seek: closedFile, fd_write: closedFile } };
  const { instance } = source instanceof Response || source instanceof Promise
    ? await WebAssembly.instantiateStreaming(source, imports)
    : await WebAssembly.instantiate(source, imports);
  return coreOf(instance);
}

function coreOf(instance) {
  const exports = instance.exports;
  exports._initialize();
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  return {
    // The report for a query, "v=5&vf=2.1&i=0.015", as an object.
    report(query) {
      return JSON.parse(this.reportText(query));
    },
    reportText(query) {
      const bytes = encoder.encode(query);
      const at = exports.ledcalc_input(bytes.length);
      new Uint8Array(exports.memory.buffer, at, bytes.length).set(bytes);
      const length = exports.ledcalc_report(bytes.length);
      const out = exports.ledcalc_output();
      return decoder.decode(new Uint8Array(exports.memory.buffer, out, length));
    },
  };
}
