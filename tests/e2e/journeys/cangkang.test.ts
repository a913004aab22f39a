// The shell on its own: page files, the bridge, the relay, single instance, deep links, fullscreen.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { after, before, describe, it } from "node:test";
import { Aplikasi } from "../lib/aplikasi.ts";
import { tunggu } from "../lib/proses.ts";
import { ServerPalsu } from "../lib/server-palsu.ts";

function jumlahJendela(judul: string): number {
  try {
    const id = execFileSync("xdotool", ["search", "--onlyvisible", "--name", `^${judul}$`], { env: process.env });
    return id.toString().trim().split("\n").filter(Boolean).length;
  } catch {
    return 0; // xdotool exits 1 when nothing matches
  }
}

describe("the shell", () => {
  let app: Aplikasi;
  let server: ServerPalsu;

  before(async () => {
    server = await ServerPalsu.mulai();
    app = await Aplikasi.mulai({ asalBackend: server.asal });
  });
  after(async () => {
    await app?.berhenti();
    await server?.berhenti();
  });

  it("serves the embedded page files with their types and a real 404", async () => {
    const hasil = await app.sesi.eksekusiAsinkron<[number, string][]>(
      `const selesai = arguments[arguments.length - 1];
       Promise.all(["/index.html", "/logo-tendara.png", "/tidak-ada-beginian.js"].map(async (p) => {
         const r = await fetch(p);
         return [r.status, r.headers.get("content-type") || ""];
       })).then(selesai, (e) => selesai(String(e)));`,
    );
    assert.equal(hasil[0][0], 200);
    assert.match(hasil[0][1], /^text\/html/);
    assert.deepEqual(hasil[1], [200, "image/png"]);
    assert.equal(hasil[2][0], 404);
    assert.equal(await app.eksekusi("return location.origin"), "tendara-app://app");
  });

  it("relays a page request to the backend and back", async () => {
    server.jawab("/modul/uji/gema", {
      status: 200,
      header: [
        ["set-cookie", "_koak=abc=def; Path=/; HttpOnly"],
        ["set-cookie", "_kots=xyz"],
      ],
      badan: JSON.stringify([{ ni: "satu" }]),
    });
    const j = await app.panggil("api", { alamat: "/modul/uji/gema", muatan: { ni: "x" }, kuki: "_koak=lama" });
    assert.deepEqual(j, {
      id: j && (j as { id?: string }).id,
      ok: true,
      value: {
        status: 200,
        header: [
          ["set-cookie", "_koak=abc=def; Path=/; HttpOnly"],
          ["set-cookie", "_kots=xyz"],
        ],
        body: [{ ni: "satu" }],
      },
    });
    const terima = server.permintaan.at(-1)!;
    assert.equal(terima.metode, "POST");
    assert.equal(terima.header.cookie, "_koak=lama");
    assert.equal(terima.header["content-type"], "application/json");
    assert.equal(terima.badan, '{"ni":"x"}');
  });

  it("keeps several relay calls in flight and answers in completion order", async () => {
    server.jawab("/lambat", { status: 200, badan: '"lambat"', tundaMs: 1500 });
    server.jawab("/cepat", { status: 204 });
    const urutan = await app.sesi.eksekusiAsinkron<[string, unknown][]>(
      `const selesai = arguments[arguments.length - 1];
       const urutan = [];
       const panggil = (alamat) => new Promise((ok) => {
         const id = "p" + alamat;
         const dengar = (e) => { const d = JSON.parse(e.detail); if (d.id !== id) return;
           document.removeEventListener("tendara:jawab", dengar); urutan.push([alamat, d.value]); ok(); };
         document.addEventListener("tendara:jawab", dengar);
         document.dispatchEvent(new CustomEvent("tendara:panggil", { detail: JSON.stringify({ id, cmd: "api", args: { alamat, kuki: "" } }) }));
       });
       Promise.all([panggil("/lambat"), panggil("/cepat")]).then(() => selesai(urutan));`,
    );
    assert.deepEqual(urutan, [
      ["/cepat", { status: 204, header: [], body: null }],
      ["/lambat", { status: 200, header: [], body: "lambat" }],
    ]);
  });

  it("refuses calls the bridge does not allow", async () => {
    const kasus: [string, unknown, RegExp][] = [
      ["tidak.ada", {}, /unknown command/],
      ["window.create", { label: "kedua" }, /not allowed/],
      ["api", { alamat: "/x" }, /kuki/],
      ["api", { alamat: 5, kuki: "" }, /alamat/],
      ["fs.write_file", { path: "/tmp/tendara-kabur.txt", data: [65] }, /.+/],
      ["opener.open_url", { url: "file:///etc/passwd" }, /only http/],
    ];
    for (const [cmd, args, pesan] of kasus) {
      const j = await app.panggil(cmd, args);
      assert.equal(j.ok, false, `${cmd} ${JSON.stringify(args)} should be refused`);
      assert.match(j.error ?? "", pesan);
    }
    assert.equal(server.permintaan.filter((p) => p.jalur === "/x").length, 0);

    // A path that looks like a network path is still a path on the configured backend.
    const jalan = await app.panggil("api", { alamat: "//contoh.invalid/x", kuki: "" });
    assert.equal(jalan.ok, true);
    assert.equal(jalan.value, "G");
    assert.equal(server.permintaan.at(-1)?.jalur, "//contoh.invalid/x");
  });

  it("keeps native code out of reach of frames and of pages outside the app", async () => {
    // Neither the page world nor a frame sees the handler: only the glue script's world does.
    const hasil = await app.sesi.eksekusiAsinkron<{ halaman: string; bingkai: string }>(
      `const selesai = arguments[arguments.length - 1];
       const halaman = typeof (window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.tendara);
       window.addEventListener("message", (e) => selesai({ halaman, bingkai: String(e.data) }), { once: true });
       const f = document.createElement("iframe");
       f.setAttribute("sandbox", "allow-scripts");
       f.srcdoc = "<script>let r = typeof (window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.tendara);" +
         "try { parent.document.dispatchEvent(new CustomEvent('tendara:panggil', { detail: '{}' })); r += ' reached-parent'; } catch (e) { r += ' blocked'; }" +
         "parent.postMessage(r, '*');<\/script>";
       document.body.appendChild(f);`,
    );
    assert.deepEqual(hasil, { halaman: "undefined", bingkai: "undefined blocked" });

    await app.eksekusi(`location.href = ${JSON.stringify(server.asal + "/bukan-aplikasi")}`);
    await new Promise((r) => setTimeout(r, 1000));
    assert.equal(await app.eksekusi("return location.origin"), "tendara-app://app");
    assert.equal(server.permintaan.some((p) => p.jalur === "/bukan-aplikasi"), false);
  });

  it("answers the version and the platform", async () => {
    assert.equal((await app.panggil("app.version")).value, "0.6.1");
    assert.equal((await app.panggil("os.platform")).value, "linux");
    assert.equal((await app.panggil("os.arch")).value, "x86_64");
  });

  it("hands a second start's single tendara address to the page and nothing else", async () => {
    await app.rekamPeristiwa();
    const alamat = "tendara://vormel.com/tendara/masuk?km=KUNCI1";
    const kasus: [string[], boolean][] = [
      [[alamat], true],
      [[alamat, "tendara://dua"], false],
      [["https://vormel.com/tendara/masuk?km=2"], false],
      [[], false],
    ];
    for (const [argumen] of kasus) {
      const { kode } = await app.jalankanLagi(argumen);
      assert.equal(kode, 0, `second start with ${JSON.stringify(argumen)}`);
    }
    // The bridge answers in order, so once this call returns every hand-over has been handled.
    await app.panggil("app.version");
    await tunggu(async () => (await app.peristiwa()).length > 0, 5000, "the new-address event");
    assert.deepEqual(await app.peristiwa(), [{ event: "deep-link://new-url", payload: [alamat] }]);
    assert.deepEqual((await app.panggil("deep_link.get_current")).value, [alamat]);
    assert.equal(jumlahJendela("Tendara"), 1);
  });

  it("switches fullscreen on and off", async () => {
    for (const penuh of [true, false]) {
      assert.equal((await app.panggil("window.set_fullscreen", { fullscreen: penuh })).ok, true);
      await tunggu(async () => (await app.panggil("window.is_fullscreen")).value === penuh, 5000, `fullscreen ${penuh}`);
    }
  });
});
