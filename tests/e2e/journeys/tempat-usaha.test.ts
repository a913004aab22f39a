// A new location is made in the editor, with the region chain down to a
// village and an image, and then appears in the location list.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { Aplikasi } from "../lib/aplikasi.ts";
import { masukDanBuatAdminDemo, mulaiBackend, panggilBackend, type Backend, type MasukBackend } from "../lib/backend.ts";
import { tunggu } from "../lib/proses.ts";

describe("a new location from the editor", () => {
  let backend: Backend;
  let app: Aplikasi;
  let masuk: MasukBackend;
  const tema = process.env.TENDARA_E2E_TEMA === "gelap" ? "gelap" : "terang";
  const layar = (nama: string) => app.tangkapLayar(`tempat-usaha-${nama}-${tema}`);

  before(async () => {
    backend = await mulaiBackend("kosong");
    masuk = await masukDanBuatAdminDemo(backend.asal);
    app = await Aplikasi.mulai({
      asalBackend: backend.asal,
      hostMedia: `${backend.asal}/media`,
      pengaturan: { Ni: masuk.ni, _koak: masuk.kuki._koak, ...(masuk.kuki._kots ? { _kots: masuk.kuki._kots } : {}), Tema: tema },
    });
  });
  after(async () => {
    await app?.berhenti();
    await backend?.berhenti();
  });

  const jalur = () => app.eksekusi<string>("return location.pathname");
  const ada = (teks: string) =>
    app.eksekusi<boolean>("return [...document.querySelectorAll('body *')].some((e) => e.children.length === 0 && e.textContent.trim() === arguments[0])", [teks]);
  const klikTeks = async (teks: string) => {
    await tunggu(() => ada(teks), 15000, `"${teks}"`);
    const ref = await app.eksekusi<Record<string, string>>(
      "const el = [...document.querySelectorAll('body *')].find((e) => e.children.length === 0 && e.textContent.trim() === arguments[0]); el.scrollIntoView({ block: 'center' }); return el;",
      [teks],
    );
    const id = Object.values(ref)[0];
    await fetch(`${app.sesi.dasar}/session/${app.sesi.id}/element/${id}/click`, { method: "POST", headers: { "content-type": "application/json" }, body: "{}" }).then(async (r) => {
      if (!r.ok) throw new Error(`click on "${teks}": ${r.status} ${await r.text()}`);
    });
  };
  /** Types into the field whose label reads `label`. */
  const ketikDi = async (label: string, teks: string) => {
    await app.eksekusi(
      "const l = [...document.querySelectorAll('label')].find((e) => e.firstChild && e.firstChild.textContent === arguments[0]); document.getElementById(l.htmlFor).setAttribute('data-e2e', arguments[0]);",
      [label],
    );
    await app.sesi.ketik(`[data-e2e="${label}"]`, teks);
  };
  /** Picks the option at `indeks` of the drop-down whose first option reads `teks`, once it has options. */
  const pilih = async (teks: string, indeks = 1): Promise<string> => {
    const cari = "const s = [...document.querySelectorAll('select')].find((e) => e.options[0] && e.options[0].textContent === arguments[0]);";
    await tunggu(() => app.eksekusi<boolean>(`${cari} return !!s && s.options.length > arguments[1];`, [teks, indeks]), 15000, `options of "${teks}"`);
    return app.eksekusi<string>(
      `${cari} s.value = s.options[arguments[1]].value; s.dispatchEvent(new Event("change", { bubbles: true })); return s.options[arguments[1]].textContent;`,
      [teks, indeks],
    );
  };

  it("starts on the empty location choice", async () => {
    await tunggu(async () => (await jalur()) === "/pemilihan-tempat-usaha", 20000, "the location choice").catch(async (e) => {
      throw new Error(`${String(e)} at ${await jalur()}\n${await app.eksekusi<string>("return document.body.innerText")}\n${JSON.stringify(app.pengaturan())}\n${app.keluaran()}`);
    });
    await tunggu(() => ada("Wah, belum ada tempat usaha nih!"), 15000, "the empty state").catch(async (e) => {
      await layar("galat");
      throw new Error(`${String(e)}\n${await app.eksekusi<string>("return document.body.innerText")}\n${app.keluaran()}`);
    });
    assert.ok(await ada("Buat dari Templat"));
    assert.ok(await ada("Kembali"));
    await layar("kosong");
  });

  it("makes a location in the editor with the region chain down to a village and an image", async () => {
    await klikTeks("Wah, belum ada tempat usaha nih!");
    await tunggu(async () => (await jalur()) === "/manajemen/tempat-usaha/edit", 10000, "the editor");
    await tunggu(() => ada("Pilih gambar"), 10000, "the image field");
    assert.ok(await ada("Tambah Tempat Usaha"));
    assert.ok(await ada("Pilih Kabupaten atau Kota*"));
    await tunggu(() => app.eksekusi<boolean>("return document.querySelectorAll('select').length === 2"), 15000, "the status and province lists");
    await new Promise((r) => setTimeout(r, 500));
    await layar("editor-kosong");

    // A 400 × 300 picture, chosen as the file chooser would hand it over.
    await app.sesi.eksekusiAsinkron(
      `const selesai = arguments[arguments.length - 1];
       const k = document.createElement("canvas"); k.width = 400; k.height = 300;
       const c = k.getContext("2d"); c.fillStyle = "#003049"; c.fillRect(0, 0, 400, 300); c.fillStyle = "#fcbf49"; c.fillRect(50, 0, 300, 300);
       c.fillStyle = "#d62828"; c.beginPath(); c.arc(200, 150, 90, 0, Math.PI * 2); c.fill();
       k.toBlob((b) => {
         const dt = new DataTransfer();
         dt.items.add(new File([b], "toko-baru.png", { type: "image/png" }));
         const i = document.querySelector("input[type=file]");
         i.files = dt.files;
         i.dispatchEvent(new Event("change", { bubbles: true }));
         selesai(true);
       }, "image/png");`,
    );
    await tunggu(() => ada("Hapus"), 10000, "the chosen image");
    const gambar = await app.eksekusi<{ alt: string; w: number; h: number }>(
      "const i = document.querySelector('[data-kolom-gambar] img'); return { alt: i.alt, w: i.naturalWidth, h: i.naturalHeight };",
    );
    assert.deepEqual(gambar, { alt: "toko-baru.png", w: 256, h: 256 });

    await pilih("Pilih status tempat usaha *");
    await ketikDi("Nama", "Warung Jurnal");
    await ketikDi("Deskripsi", "Dibuat oleh perjalanan uji");
    await ketikDi("Alamat surel", "warung@tendara.test");
    const provinsi = await pilih("Pilih Provinsi *");
    const kota = await pilih("Pilih Kabupaten atau Kota *");
    const kecamatan = await pilih("Pilih Kecamatan *");
    const desa = await pilih("Pilih Kelurahan atau Desa *");
    assert.ok(provinsi && kota && kecamatan && desa);
    await ketikDi("Detail alamat", "Jl. Uji No. 4");
    await new Promise((r) => setTimeout(r, 500));
    await layar("editor-terisi");

    await klikTeks("Simpan");
    await tunggu(async () => (await jalur()) === "/pemilihan-tempat-usaha", 15000, "one step back to the choice");
  });

  it("shows the new location in the list, with its image stored on the backend", async () => {
    await tunggu(() => ada("Warung Jurnal"), 15000, "the new location in the list");
    assert.ok(await ada("Pilih Tempat Usaha"));
    assert.ok(await ada("Tambah Tempat Usaha"));
    const kuki = Object.entries(masuk.kuki).map(([k, v]) => `${k}=${v}`).join(";");
    const r = await panggilBackend(backend.asal, "/tendara/manajemen/unduh-tempat-usaha", masuk.ni, kuki);
    const daftar = (await r.json()) as { ni: string; nama: string; gambar: { sumber: string; deskripsi: string } | null }[];
    assert.deepEqual(daftar.map((d) => d.nama), ["Warung Jurnal"]);
    assert.equal(daftar[0].gambar?.deskripsi, "toko-baru.png");
    const png = Buffer.from(await (await fetch(`${backend.asal}/media?s=${daftar[0].gambar!.sumber}`)).arrayBuffer());
    assert.equal(png.readUInt32BE(16), 256);
    assert.equal(png.readUInt32BE(20), 256);
    await tunggu(
      () => app.eksekusi<boolean>("return !!document.querySelector('[data-tur=daftar-pilihan-list] [data-gambar]')"),
      15000,
      "the card's picture",
    );
    await layar("daftar");

    // Four template locations more: the list grows past four and gains its search and letter bar.
    for (let i = 0; i < 4; i++) {
      const t = await panggilBackend(backend.asal, "/modul/tendara/buat-templat-tempat-usaha", masuk.ni, kuki);
      assert.equal(t.status, 200);
    }
    await klikTeks("Tambah Tempat Usaha");
    await tunggu(async () => (await jalur()) === "/manajemen/tempat-usaha/edit", 10000, "the editor");
    await klikTeks("Kembali");
    await tunggu(async () => (await jalur()) === "/pemilihan-tempat-usaha", 10000, "back to the choice");
    await tunggu(() => app.eksekusi<boolean>("return document.querySelectorAll('[data-kunci]').length === 5"), 15000, "five cards");
    assert.deepEqual(await app.eksekusi<string[]>("return [...document.querySelectorAll('[data-bar-huruf] button')].map((b) => b.textContent)"), ["Semua", "T", "W"]);
    assert.ok(await ada("5 gerai • Pilih tempat usaha untuk memulai kasir"));
    await layar("daftar-lima");
    await app.sesi.ketik('input[type="search"]', "  JURNAL ");
    await tunggu(
      () => app.eksekusi<boolean>("return [...document.querySelectorAll('[data-kunci]')].map((e) => e.dataset.kunci.split('|')[1]).join() === 'Warung Jurnal'"),
      5000,
      "the search to leave one card",
    );
    await layar("daftar-cari");

    // Choosing it binds the device and moves on to the user choice.
    await klikTeks("Warung Jurnal");
    await tunggu(async () => (await jalur()) === "/pemilihan-pengguna", 10000, "the user choice");
    assert.equal(app.pengaturan().NiTempatUsaha?.value, daftar[0].ni);
  });
});
