// Starts Virbo in the page: checks that the browser can run it, loads the program with a
// progress bar, gives it the screen area, and shows the closing view when it ends.
'use strict';
(function () {
    const byId = (id) => document.getElementById(id);
    const show = (id, shown) => { byId(id).hidden = !shown; };

    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
        show('unsupported', true);
        return;
    }

    function fail(text) {
        show('loading', false);
        show('screen', false);
        byId('failed').textContent = `Virbo could not start: ${text}. Load the page again.`;
        show('failed', true);
    }

    // The program reads as it is fetched, so the bar moves with the bytes: counted as they
    // come out of any compression, against the program's size the build wrote here.
    const wasmBytes = @VIRBO_WASM_BYTES@;
    async function fetchWithProgress(url, bar, total) {
        const response = await fetch(url);
        if (!response.ok)
            throw new Error(`${url}: ${response.status} ${response.statusText}`);
        if (!response.body)
            return new Uint8Array(await response.arrayBuffer());
        bar.max = total;
        const reader = response.body.getReader();
        const parts = [];
        let received = 0;
        for (;;) {
            const { done, value } = await reader.read();
            if (done)
                break;
            parts.push(value);
            received += value.length;
            bar.value = Math.min(received, total);
        }
        const bytes = new Uint8Array(received);
        let at = 0;
        for (const part of parts) {
            bytes.set(part, at);
            at += part.length;
        }
        return bytes;
    }

    function loadScript(url) {
        return new Promise((resolve, reject) => {
            const script = document.createElement('script');
            script.src = url;
            script.onload = resolve;
            script.onerror = () => reject(new Error(`${url} did not load`));
            document.body.appendChild(script);
        });
    }

    function ended() {
        show('screen', false);
        byId('screen').replaceChildren();
        show('ended', true);
        byId('again').focus();
    }
    byId('again').addEventListener('click', () => location.reload());

    // What the program says to a screen reader, in the page's live region. Emptied first, so
    // that a line said twice in a row is heard twice.
    function say(line) {
        const spoken = byId('spoken');
        spoken.textContent = '';
        setTimeout(() => { spoken.textContent = line; }, 50);
    }

    // Keys the program takes that the browser would act on as well: F1 (its help, in a new
    // tab that takes the keys) and Alt with a letter or digit (its menus; the program's access
    // keys). A box opened by a key leaves the key unanswered, so the page says no for the
    // program. Caught before the program sees them, which it still does.
    window.addEventListener('keydown', (event) => {
        const accessKey = event.altKey && !event.ctrlKey && !event.metaKey &&
                          /^(Key[A-Z]|Digit[0-9])$/.test(event.code);
        if (event.key === 'F1' || accessKey)
            event.preventDefault();
    }, true);

    async function start() {
        show('loading', true);
        const bar = byId('loading-bar');
        const [wasm] = await Promise.all([fetchWithProgress('virbo.wasm', bar, wasmBytes),
                                          loadScript('virbo.js')]);
        byId('loading-text').textContent = 'Starting Virbo…';
        bar.removeAttribute('value');
        const screen = byId('screen');
        show('screen', true);
        // The module is this object: the page's tests read the program's state through it.
        window.virboProgram = {
            wasmBinary: wasm,
            qtContainerElements: [screen],
            virboEnded: ended,
            virboSay: say,
            onAbort: (what) => fail(String(what)),
        };
        await window.createQtAppInstance(window.virboProgram);
        show('loading', false);
        // Installed or not, the page opens offline once the service worker holds its files.
        // Asked for only now, so that it takes them from the browser's cache rather than
        // share the line with the first load.
        if ('serviceWorker' in navigator)
            navigator.serviceWorker.register('service-worker.js').catch(() => {});
    }
    start().catch((error) => fail(error.message || String(error)));
})();
