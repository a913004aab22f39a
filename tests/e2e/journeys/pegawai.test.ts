// An employee opens a session: name, a schedule applicable now, PIN and opening cash.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import type { Aplikasi } from "../lib/aplikasi.ts";
import type { Backend } from "../lib/backend.ts";
import { hentikanDemo, mulaiDemo } from "../lib/demo.ts";
import { isiPin, isiUangTunai, klikTeks, masukDemoSampaiPilihPengguna, tungguJalur, tungguTeks } from "../lib/layar.ts";
import type { Perantara } from "../lib/perantara.ts";
import { tunggu } from "../lib/proses.ts";

describe("employee session", () => {
  let backend: Backend;
  let perantara: Perantara;
  let app: Aplikasi;

  before(async () => {
    ({ backend, perantara, app } = await mulaiDemo((b) => ({ hostMasukWeb: b.asal })));
  });
  after(() => hentikanDemo({ app, perantara, backend }));

  it("refuses a wrong PIN with the backend's message, then opens the session with the schedule", async () => {
    await masukDemoSampaiPilihPengguna(app);
    await tungguTeks(app, "Kopi Senja");
    // Without a choice the form refuses at once.
    await klikTeks(app, "Masuk");
    await tungguTeks(app, "Belum ada pegawai yang dipilih");

    const pilih = (css: string, teks: string | null) =>
      app.eksekusi<string>(
        `const s = document.querySelector(arguments[0]);
         const o = arguments[1] === null ? [...s.options].find((o) => o.value !== "") : [...s.options].find((o) => o.textContent === arguments[1]);
         s.value = o.value;
         s.dispatchEvent(new Event("change", { bubbles: true }));
         return o.value;`,
        [css, teks],
      );
    await tunggu(() => app.eksekusi<boolean>("return document.querySelectorAll('select').length === 2"), 15000, "the schedule list");
    const niPegawai = await pilih("select[aria-label=Pegawai]", "Sari");
    const opsiJadwal = await app.eksekusi<string[]>(`return [...document.querySelectorAll("select")[1].options].map((o) => o.textContent)`);
    assert.equal(opsiJadwal[0], "Pilih jadwal");
    assert.ok(opsiJadwal.length >= 2, `no schedule applies now: ${opsiJadwal.join(", ")}`);
    assert.ok(opsiJadwal.slice(1).every((t) => /^.+ \(\d\d\.\d\d\) - \(\d\d\.\d\d\)$/.test(t)), opsiJadwal.join(", "));
    const niJadwal = await pilih("select:not([aria-label=Pegawai])", null);
    await app.tangkapLayar("pegawai-pilihan");

    await klikTeks(app, "Masuk");
    await isiPin(app, "999999");
    await tungguTeks(app, "Nama pengguna atau PIN salah");
    let p = app.pengaturan();
    assert.equal(p.NiPengguna, undefined);
    assert.equal(p.NiSesi, undefined);

    await klikTeks(app, "Masuk");
    await isiPin(app, "111111");
    await isiUangTunai(app, "150000");
    await tungguJalur(app, "/utama");

    p = app.pengaturan();
    assert.equal(p.NiPengguna?.value, niPegawai);
    assert.equal(p.TipePengguna?.value, "Kasir");
    assert.ok(p.NiSesi?.value);
    const [mulai] = perantara.badanKe("/modul/tendara/unggah-sesi-mulai") as Record<string, unknown>[];
    assert.equal(mulai?.["ni-jadwal"], niJadwal);
    assert.equal(mulai?.["uang-tunai"], 150000);
    assert.equal(mulai?.tipe, "Kasir");
    assert.equal(mulai?.["nama-pengguna"], "Sari");
  });
});
