// The page core in the real program: start-up routing, the theme and F11.
import assert from "node:assert/strict";
import { after, describe, it } from "node:test";
import { Aplikasi } from "../lib/aplikasi.ts";
import { tunggu } from "../lib/proses.ts";
import { ServerPalsu } from "../lib/server-palsu.ts";
import { KUNCI } from "../lib/webdriver.ts";

// The shell opens "index.html"; the route table shows the start screen there and at "/".
const JALUR_AWAL = ["/", "/index.html"];

interface Sampel {
  t: number;
  jalur: string;
  logo: number | null;
}

/**
 * Records, inside the page, the path and the start logo's opacity every 50 ms.
 * Times are the page's own clock (ms since this document's navigation began),
 * so a slow test machine cannot shift them.
 */
async function rekamJalur(app: Aplikasi): Promise<void> {
  await app.eksekusi(`
    window.__jalurUji = [];
    const catat = () => {
      const img = document.querySelector('img[alt="logo-tendara"]');
      window.__jalurUji.push({
        t: performance.now(),
        jalur: location.pathname,
        logo: img && img.naturalWidth > 0 ? Number(getComputedStyle(img).opacity) : null,
      });
    };
    catat();
    setInterval(catat, 50);`);
}

const sampel = (app: Aplikasi) => app.eksekusi<Sampel[]>("return window.__jalurUji");
const jalur = (app: Aplikasi) => app.eksekusi<string>("return location.pathname");
const gelap = (app: Aplikasi) => app.eksekusi<boolean>("return document.documentElement.classList.contains('dark')");

const sampaiDi = (app: Aplikasi, tujuan: string) =>
  tunggu(async () => (await jalur(app)) === tujuan, 15000, `the path ${tujuan}`);

/** Waits until the page's own record holds the path (the sampler may lag the address by a tick). */
async function tungguJalur(app: Aplikasi, tujuan: string): Promise<Sampel[]> {
  return tunggu(
    async () => {
      const s = await sampel(app);
      return s.some((x) => x.jalur === tujuan) ? s : undefined;
    },
    15000,
    `the path ${tujuan}`,
  );
}

/** The start screen showed its logo past the first second and left for `tujuan` no sooner than 2 s in. */
function periksaLayarAwal(s: Sampel[], tujuan: string): void {
  const diAwal = s.filter((x) => JALUR_AWAL.includes(x.jalur));
  const tiba = s.find((x) => x.jalur === tujuan);
  assert.ok(tiba, `never saw ${tujuan}: ${JSON.stringify(s.slice(-5))}`);
  assert.ok(diAwal.length > 0, `the start screen was never seen: ${JSON.stringify(s.slice(0, 5))}`);
  assert.ok(
    diAwal.some((x) => x.t >= 1000 && x.t < tiba.t),
    `still on the start screen after 1 s: ${JSON.stringify(diAwal.slice(-3))}`,
  );
  assert.ok(diAwal.some((x) => (x.logo ?? 0) > 0.2), "the logo was shown");
  assert.ok(tiba.t >= 2000, `left the start screen after ${tiba.t} ms`);
  assert.ok(
    s.filter((x) => x.t > tiba.t).every((x) => x.jalur === tujuan),
    "stays at the target",
  );
}

describe("the page core", () => {
  const dibersihkan: (() => Promise<void>)[] = [];
  after(async () => {
    for (const f of dibersihkan.reverse()) await f().catch(() => undefined);
  });

  async function buka(opsi: Parameters<typeof Aplikasi.mulai>[0] = {}, siapkan?: (server: ServerPalsu) => void) {
    const server = await ServerPalsu.mulai();
    dibersihkan.push(() => server.berhenti());
    siapkan?.(server);
    // Under Xvfb the DMA-BUF renderer barely paints, which stalls animation frames (and the logo's fade).
    const app = await Aplikasi.mulai({
      asalBackend: server.asal,
      ...opsi,
      env: { WEBKIT_DISABLE_DMABUF_RENDERER: "1", ...opsi.env },
    });
    dibersihkan.push(() => app.berhenti());
    return { app, server };
  }

  it("opens a fresh installation on the guide, keeps a chosen dark theme, and toggles fullscreen with F11", async () => {
    const { app, server } = await buka();
    await rekamJalur(app);
    periksaLayarAwal(await tungguJalur(app, "/panduan"), "/panduan");
    assert.deepEqual(server.permintaan, [], "a device without an account calls no backend route");
    assert.equal(await gelap(app), false, "a light system without a stored theme starts light");
    assert.equal("Tema" in app.pengaturan(), false);

    // No screen offers the theme yet: write it the way the theme operation does (one write, one save).
    assert.equal((await app.panggil("store.load", { path: "tendara.json" })).ok, true);
    assert.equal((await app.panggil("store.set", { path: "tendara.json", key: "Tema", value: { value: "gelap" } })).ok, true);
    assert.equal((await app.panggil("store.save", { path: "tendara.json" })).ok, true);
    assert.deepEqual(app.pengaturan().Tema, { value: "gelap" });
    assert.equal(await gelap(app), false, "writing the file alone does not repaint the page");

    await app.eksekusi("location.replace('/')");
    await tunggu(async () => JALUR_AWAL.includes(await jalur(app)) && (await gelap(app)), 15000, "a dark start screen");
    await app.tangkapLayar("inti-awal-gelap");
    await sampaiDi(app, "/panduan");
    assert.equal(await gelap(app), true);
    assert.deepEqual(app.pengaturan().Tema, { value: "gelap" }, "starting does not rewrite the chosen theme");
    assert.deepEqual(server.permintaan, []);

    // F11 flips the native window's state; a second press restores it.
    const penuh = async () => (await app.panggil("window.is_fullscreen")).value;
    assert.equal(await penuh(), false);
    for (const harapan of [true, false]) {
      await app.sesi.tombol([KUNCI.F11]);
      await tunggu(async () => (await penuh()) === harapan, 10000, `fullscreen ${harapan} after F11`);
    }
    // Still settled after a moment: nothing toggled twice on one press.
    await new Promise((r) => setTimeout(r, 1000));
    assert.equal(await penuh(), false);
  });

  it("sends an account without its administrator to the admin creation, and an account with one onwards", async () => {
    const { app, server } = await buka({ pengaturan: { Ni: "akun-uji-1" } }, (s) =>
      s.jawab("/modul/akun/cek-admin-produk", { status: 204 }),
    );
    await rekamJalur(app);
    periksaLayarAwal(await tungguJalur(app, "/pembuatan-admin"), "/pembuatan-admin");
    const cek = server.permintaan.filter((p) => p.jalur === "/modul/akun/cek-admin-produk");
    assert.ok(cek.length >= 1);
    for (const p of cek) {
      assert.equal(p.metode, "POST");
      assert.deepEqual(JSON.parse(p.badan), { ni: "akun-uji-1", "admin-produk": "Tendara" });
    }

    // With an administrator and no chosen location the same account goes to the location choice.
    server.jawab("/modul/akun/cek-admin-produk", { status: 200, badan: JSON.stringify([{ ni: "akun-uji-1" }]) });
    await app.eksekusi("location.replace('/')");
    await tunggu(async () => JALUR_AWAL.includes(await jalur(app)), 15000, "the start screen again");
    await rekamJalur(app);
    periksaLayarAwal(await tungguJalur(app, "/pemilihan-tempat-usaha"), "/pemilihan-tempat-usaha");
  });

  it("follows a dark system when no theme is stored, without storing one", async () => {
    const { app, server } = await buka({ env: { GTK_THEME: "Adwaita:dark" } });
    await tunggu(() => gelap(app), 10000, "the dark class");
    await app.tangkapLayar("inti-awal-sistem-gelap");
    await sampaiDi(app, "/panduan");
    assert.equal(await gelap(app), true);
    const isi = app.pengaturan();
    assert.equal("Tema" in isi, false, `settings: ${JSON.stringify(Object.keys(isi))}`);
    assert.deepEqual(server.permintaan, []);
  });
});
