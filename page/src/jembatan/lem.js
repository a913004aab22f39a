// The bridge's glue. The shell injects this script into its own script world, top frame
// only, where the native message handler lives; the page world never touches that handler
// and talks to this script through DOM events carrying JSON text (objects do not cross
// worlds). The page build fills in the event names as the argument at the bottom.
(function (NAMA) {
  "use strict";
  const penangan = window.webkit.messageHandlers.tendara;
  const jawab = (detail) => document.dispatchEvent(new CustomEvent(NAMA.jawab, { detail }));

  document.addEventListener(NAMA.panggil, (e) => {
    if (typeof e.detail !== "string") return;
    let id;
    try {
      id = JSON.parse(e.detail).id;
    } catch (_) {
      return;
    }
    const idTeks = JSON.stringify(id === undefined ? null : id);
    // A value is JSON text: spliced in as it is, not parsed and written again.
    const selesai = (ok, teks) =>
      jawab(ok ? '{"id":' + idTeks + ',"ok":true,"value":' + teks + "}" : JSON.stringify({ id, ok: false, error: teks }));
    // The handler answers with JSON text, or, for a command still running, with a number: the
    // token the shell later hands to tendaraJawab.
    penangan.postMessage(e.detail).then(
      (nilai) => (typeof nilai === "number" ? temui(nilai, { tunggu: selesai }) : selesai(true, nilai)),
      (galat) => selesai(false, String((galat && galat.message) || galat)),
    );
  });

  // A late answer and its waiting call meet by token, whichever of the two arrives first.
  const tertunda = new Map();
  const temui = (token, sisi) => {
    const lain = tertunda.get(token);
    if (!lain) return void tertunda.set(token, sisi);
    tertunda.delete(token);
    const { tunggu, jawaban } = { ...lain, ...sisi };
    tunggu(jawaban.ok, jawaban.teks);
  };

  // The shell calls this in this world with the answer of a command that ran in the background:
  // ok = 1 with JSON text, or 0 with an error text.
  globalThis.tendaraJawab = (token, ok, teks) => {
    if (typeof token === "number" && typeof teks === "string") temui(token, { jawaban: { ok: ok === 1, teks } });
  };

  // The shell calls this in this world to push an event to the page: detail = JSON {event, payload}.
  globalThis.tendaraPeristiwa = (detail) => {
    if (typeof detail === "string") document.dispatchEvent(new CustomEvent(NAMA.peristiwa, { detail }));
  };
})(__PERISTIWA_DOM__);
