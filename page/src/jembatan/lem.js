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
    // The handler answers with JSON text: spliced in as it is, not parsed and written again.
    penangan.postMessage(e.detail).then(
      (nilai) => jawab('{"id":' + idTeks + ',"ok":true,"value":' + nilai + "}"),
      (galat) => jawab(JSON.stringify({ id, ok: false, error: String((galat && galat.message) || galat) })),
    );
  });

  // The shell calls this in this world to push an event to the page: detail = JSON {event, payload}.
  globalThis.tendaraPeristiwa = (detail) => {
    if (typeof detail === "string") document.dispatchEvent(new CustomEvent(NAMA.peristiwa, { detail }));
  };
})(__PERISTIWA_DOM__);
