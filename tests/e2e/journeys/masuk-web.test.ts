// Web sign-in: the website hands a one-time key back through a second start of the program.
import assert from "node:assert/strict";
import { chmodSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync, existsSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";
import { Aplikasi } from "../lib/aplikasi.ts";
import { mulaiBackend, type Backend } from "../lib/backend.ts";
import { klikTeks, tungguJalur } from "../lib/layar.ts";
import { tunggu } from "../lib/proses.ts";

/** A stand-in system browser: the addresses the program opens are written to a file. */
function pasangPeramban(dir: string): string {
  const catatan = join(dir, "terbuka.txt");
  const skrip = join(dir, "peramban.sh");
  writeFileSync(skrip, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${catatan}'\n`);
  chmodSync(skrip, 0o755);
  mkdirSync(join(dir, "applications"), { recursive: true });
  writeFileSync(
    join(dir, "applications", "peramban-uji.desktop"),
    `[Desktop Entry]\nType=Application\nName=Peramban Uji\nExec=${skrip} %u\nMimeType=x-scheme-handler/http;x-scheme-handler/https;\n`,
  );
  writeFileSync(join(dir, "mimeapps.list"), "[Default Applications]\nx-scheme-handler/http=peramban-uji.desktop\nx-scheme-handler/https=peramban-uji.desktop\n");
  return catatan;
}

describe("web sign-in", () => {
  let backend: Backend;
  let app: Aplikasi;
  let dir: string;
  let terbuka: string;

  before(async () => {
    backend = await mulaiBackend("demo");
    dir = mkdtempSync(join(tmpdir(), "tendara-peramban-"));
    terbuka = pasangPeramban(dir);
    app = await Aplikasi.mulai({
      asalBackend: backend.asal,
      hostMasukWeb: backend.asal,
      env: { XDG_DATA_DIRS: `${dir}:/usr/local/share:/usr/share`, XDG_CONFIG_DIRS: dir },
    });
  });
  after(async () => {
    await app?.berhenti();
    await backend?.berhenti();
    rmSync(dir, { recursive: true, force: true });
  });

  it("opens the web page with the return address and signs in from the deep link", async () => {
    await tungguJalur(app, "/panduan");
    await klikTeks(app, "Lewati");
    await tungguJalur(app, "/masuk");
    await klikTeks(app, "Masuk lewat Web");
    const alamat = await tunggu(() => Promise.resolve(existsSync(terbuka) && readFileSync(terbuka, "utf8").trim()), 15000, "the browser");
    const url = new URL(alamat);
    assert.equal(url.origin + url.pathname, backend.asal + "/pendaftaran");
    const td = url.searchParams.get("td")!;
    assert.match(td, /^tendara:\/\/[^/]+\/tendara\/masuk\?km=$/);
    assert.ok(alamat.includes("td=" + encodeURIComponent(td)));

    // What the user does in the browser: the form, then the redirect back to the program.
    assert.equal((await fetch(alamat)).status, 200);
    const r = await fetch(backend.asal + "/pendaftaran", {
      method: "POST",
      redirect: "manual",
      headers: { "content-type": "application/x-www-form-urlencoded" },
      body: new URLSearchParams({ td, "nama-akun-atau-alamat-surel": "demo", "kata-sandi": "TendaraDemo2025" }).toString(),
    });
    assert.equal(r.status, 303);
    const kembali = r.headers.get("location")!;
    assert.ok(kembali.startsWith(td) && kembali.length > td.length);

    // A link for another path is ignored.
    const lain = await app.jalankanLagi([kembali.replace("/tendara/masuk", "/tendara/lain")]);
    assert.equal(lain.kode, 0);
    await new Promise((s) => setTimeout(s, 1000));
    assert.equal(await app.eksekusi("return location.pathname"), "/masuk");
    assert.equal(app.pengaturan().Ni, undefined);

    const kedua = await app.jalankanLagi([kembali]);
    assert.equal(kedua.kode, 0);
    // The demo account has its administrator: the check passes straight on.
    await tungguJalur(app, "/pemilihan-tempat-usaha");
    const p = app.pengaturan();
    assert.ok(p.Ni?.value);
    assert.ok(p._koak?.value);
    assert.equal(p.NamaAkunAtauAlamatSurel, undefined);
  });
});
