// Runs one Qt Test program built for WebAssembly in node and fails unless it reports a clean
// "Totals:" line. The program is a module factory (Qt links with MODULARIZE) whose runtime
// stays alive after main returns, so its end is read from its output, not from an exit.
//   node wasmtest.js build-web/tests/core/tst_keymap.js [test arguments]
'use strict';
const fs = require('fs');
const path = require('path');

const program = path.resolve(process.argv[2] || '');
const timeoutMs = 120000;

function finish(code, why) {
    if (why)
        console.error(`wasmtest: ${why}`);
    process.exit(code);
}

function line(text) {
    console.log(text);
    const totals = /^Totals: (\d+) passed, (\d+) failed/.exec(text);
    if (!totals)
        return;
    const passed = Number(totals[1]);
    const failed = Number(totals[2]);
    finish(failed === 0 && passed > 0 ? 0 : 1, failed ? `${failed} failed` : '');
}

setTimeout(() => finish(1, `no Totals line within ${timeoutMs / 1000} s`), timeoutMs);
let factory;
try {
    factory = require(program);
} catch (error) {
    finish(1, `cannot load ${program}: ${error.message}`);
}
// Handed over read: emscripten would fetch() it, which in node takes no file path.
let wasmBinary;
try {
    wasmBinary = fs.readFileSync(program.replace(/\.js$/, '.wasm'));
} catch (error) {
    finish(1, `cannot read the program's wasm: ${error.message}`);
}
factory({
    wasmBinary,
    arguments: process.argv.slice(3),
    print: line,
    printErr: line,
    onAbort: (what) => finish(1, `aborted: ${what}`),
}).catch((error) => finish(1, `did not start: ${error}`));
