// Stand-in for the native side in MiniBrowser's copy of the page, used only where the page's
// screen matters (idle memory): it answers the bridge's DOM protocol as a fresh install of the
// program does (empty settings, no backend), so both browsers settle on the same screen.
(() => {
  const toko = new Map();
  const isi = (p) => (toko.has(p) ? toko.get(p) : (toko.set(p, {}), toko.get(p)));
  const jawaban = {
    "app.version": () => "0.6.1",
    "app.konfigurasi": () => ({
      asalBackend: "http://127.0.0.1:8547",
      hostMedia: "http://127.0.0.1:8547/media",
      hostMasukWeb: "http://127.0.0.1:8547",
      situsWeb: "http://127.0.0.1:8547/situs",
      halamanProduk: "http://127.0.0.1:8547/produk/tendara",
      surelDukungan: "dukungan@tendara.invalid",
      domainProduksi: "127.0.0.1",
    }),
    "app.tanda": () => null,
    "os.platform": () => "linux",
    "os.arch": () => "x86_64",
    "window.is_fullscreen": () => false,
    "window.set_fullscreen": () => null,
    "deep_link.get_current": () => null,
    "notification.is_permission_granted": () => true,
    "path.app_local_data_dir": () => "/tmp/tendara-bench-data",
    "path.app_data_dir": () => "/tmp/tendara-bench-data",
    "path.join": (a) => (Array.isArray(a.paths) ? a.paths.join("/") : null),
    "fs.exists": () => false,
    "fs.mkdir": () => null,
    "fs.write_file": () => null,
    "store.load": (a) => (isi(a.path), null),
    "store.get": (a) => isi(a.path)[a.key] ?? null,
    "store.set": (a) => ((isi(a.path)[a.key] = a.value), null),
    "store.delete": (a) => delete isi(a.path)[a.key],
    "store.save": () => null,
    "rahasia.ambil": () => null,
    "rahasia.simpan": () => null,
    "rahasia.hapus": () => null,
  };
  document.addEventListener("tendara:panggil", (e) => {
    let m;
    try { m = JSON.parse(e.detail); } catch (_) { return; }
    const f = jawaban[m.cmd];
    let balasan;
    if (m.cmd === "api") balasan = { id: m.id, ok: false, error: "API tidak dapat diakses (2)" };
    else if (!f) balasan = { id: m.id, ok: false, error: "unknown command: " + m.cmd };
    else balasan = { id: m.id, ok: true, value: f(m.args || {}) ?? null };
    // Native answers arrive in a later task, never synchronously.
    setTimeout(() => document.dispatchEvent(new CustomEvent("tendara:jawab", { detail: JSON.stringify(balasan) })), 0);
  });
})();
