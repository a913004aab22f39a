// The program updates itself from the update channel: a tampered package is refused and changes
// nothing, a signed newer build replaces the installed program file, and the restart runs it.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { copyFileSync, cpSync, mkdirSync, mkdtempSync, readFileSync, readlinkSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";
import { AKAR_REPO, Aplikasi, BINER, bacaStat } from "../lib/aplikasi.ts";
import { mulaiBackend, type Backend } from "../lib/backend.ts";
import { bukaSesiPemilikDemo, klikSaatDiam, klikTeks, tungguJalur, tungguJendelaTertutup, tungguTeks } from "../lib/layar.ts";
import { tunggu } from "../lib/proses.ts";

const VERSI_BARU = "0.6.2";
const BINER_BARU = join(AKAR_REPO, "build/uji/tendara-versi-uji");

describe("self-update from the update channel", () => {
  let dir: string;
  let kanal: string;
  let program: string;
  let kunci: string;
  let backend: Backend;
  let app: Aplikasi | undefined;
  let sumberKanal = "";

  before(async () => {
    dir = mkdtempSync(join(tmpdir(), "tendara-pembaruan-e2e-"));
    // The channel as the release would publish it, and its tampered twin (one flipped byte).
    const sumber = join(dir, "sumber");
    const keluaran = execFileSync(join(AKAR_REPO, "backend/scripts/siapkan-pembaruan.sh"), [sumber, VERSI_BARU, BINER_BARU], { encoding: "utf8" });
    kunci = keluaran.trim().split("\n").at(-1)!;
    // The backend reads the channel's files on every request: the journey swaps what it serves.
    kanal = join(dir, "kanal");
    cpSync(join(sumber, "rusak"), kanal, { recursive: true });
    // An installed copy the program may replace: the build's own file stays as it is.
    mkdirSync(join(dir, "bin"));
    program = join(dir, "bin", "tendara");
    copyFileSync(BINER, program);
    execFileSync("chmod", ["755", program]);
    backend = await mulaiBackend("demo", ["--pembaruan", kanal]);
    app = await Aplikasi.mulai({
      asalBackend: backend.asal,
      biner: program,
      env: { TENDARA_UJI_HOST_PEMBARUAN: backend.asal, TENDARA_UJI_KUNCI_PEMBARUAN: kunci },
    });
    sumberKanal = sumber;
  });
  after(async () => {
    await app?.berhenti().catch(() => undefined);
    await backend?.berhenti();
    rmSync(dir, { recursive: true, force: true });
  });

  const fase = () => app!.eksekusi<string>("const f = document.querySelector('[data-fase]'); return f ? f.dataset.fase : ''");
  const tungguFase = (f: string, batasMs = 30000) => tunggu(async () => (await fase()) === f, batasMs, `the phase ${f}`);
  async function bukaPembaruan(a: Aplikasi) {
    await tungguJalur(a, "/utama");
    await tungguJendelaTertutup(a);
    await klikSaatDiam(a, "[data-tur=header-menu]");
    await klikSaatDiam(a, "[data-tur=nav-pengaturan]");
    await klikTeks(a, "Pembaruan");
    await tungguTeks(a, "Pembaruan Aplikasi");
  }

  it("finds the newer version with its notes on the channel", async () => {
    await bukaSesiPemilikDemo(app!);
    await bukaPembaruan(app!);
    await tunggu(async () => (await app!.eksekusi<string>("return document.querySelector('[data-versi]').textContent")) === "Tendara v0.6.1", 10000, "the running version");
    await app!.tangkapLayar("pembaruan-siap");
    await klikTeks(app!, "Periksa Pembaruan Sekarang");
    await tungguFase("tersedia");
    await tungguTeks(app!, `Versi Baru v${VERSI_BARU} Tersedia!`);
    await tungguTeks(app!, "Catatan Rilis:");
    await app!.tangkapLayar("pembaruan-tersedia");
  });

  it("refuses a tampered package and leaves the program file byte for byte as it was", async () => {
    const sebelum = readFileSync(program);
    await klikTeks(app!, "Unduh & Pasang Pembaruan Sekarang");
    await tungguFase("galat", 60000);
    await tungguTeks(app!, "Gagal Memproses Pembaruan");
    const pesan = await app!.eksekusi<string>("return document.querySelector('[data-galat]').textContent.trim()");
    assert.match(pesan, /[Tt]anda tangan/);
    await app!.tangkapLayar("pembaruan-galat");
    assert.ok(readFileSync(program).equals(sebelum), "the program file is unchanged");
    const sisa = execFileSync("ls", ["-A", join(dir, "bin")], { encoding: "utf8" }).trim().split("\n");
    assert.deepEqual(sisa, ["tendara"], "no temporary file is left beside the program");
  });

  it("installs the signed build with progress, and the restart runs the new program", async () => {
    // The channel now serves the genuine package.
    rmSync(kanal, { recursive: true, force: true });
    cpSync(sumberKanal, kanal, { recursive: true, filter: (f) => !f.includes("/rusak") && !f.endsWith(".key") });
    await klikTeks(app!, "Coba Lagi");
    await tungguFase("tersedia");
    const modeLama = statSync(program).mode;
    const pid = app!.pidProgram();
    await app!.rekamPeristiwa();
    await klikTeks(app!, "Unduh & Pasang Pembaruan Sekarang");
    await tungguFase("terpasang", 120000);
    await tungguTeks(app!, "Pembaruan Berhasil Dipasang!");
    await app!.tangkapLayar("pembaruan-terpasang");

    const peristiwa = (await app!.peristiwa()).filter((p) => p.event === "updater://progress").map((p) => p.payload as { event: string; data: { contentLength?: number; chunkLength?: number } });
    assert.equal(peristiwa[0]?.event, "Started");
    assert.equal(peristiwa.at(-1)?.event, "Finished");
    const diterima = peristiwa.filter((p) => p.event === "Progress").reduce((n, p) => n + (p.data.chunkLength ?? 0), 0);
    assert.equal(diterima, statSync(BINER_BARU).size);
    assert.equal(peristiwa[0]!.data.contentLength, statSync(BINER_BARU).size);
    assert.ok(readFileSync(program).equals(readFileSync(BINER_BARU)), "the program file is the new build");
    assert.equal(statSync(program).mode, modeLama, "the mode is kept");

    // The running process still maps the replaced file until it restarts.
    assert.match(readlinkSync(`/proc/${pid}/exe`), /\(deleted\)$/);
    // The restart replaces the process mid-call, so the click is left to run after this call returns.
    await app!.eksekusi(
      `const b = [...document.querySelectorAll("button")].find((e) => e.textContent.trim() === "Mulai Ulang Aplikasi Sekarang");
       setTimeout(() => b.click(), 200);`,
    );
    await tunggu(async () => readlinkSync(`/proc/${pid}/exe`) === program, 20000, "the process to run the new file");
    // The restart replaced the process the driver was talking to; a fresh start shows what runs now.
    // The restarted program is no longer the driver's: it is stopped here, or it would outlive the journey.
    process.kill(pid, "SIGTERM");
    await tunggu(async () => bacaStat(pid) === undefined || bacaStat(pid)!.keadaan === "Z", 10000, "the restarted program to stop");
    await app!.berhenti().catch(() => undefined);
    app = undefined;
  });

  it("the information screen of the installed program shows the new version", async () => {
    app = await Aplikasi.mulai({
      asalBackend: backend.asal,
      biner: program,
      env: { TENDARA_UJI_HOST_PEMBARUAN: backend.asal, TENDARA_UJI_KUNCI_PEMBARUAN: kunci },
    });
    await bukaSesiPemilikDemo(app);
    await klikSaatDiam(app, "[data-tur=header-menu]");
    await klikSaatDiam(app, "[data-tur=nav-informasi]");
    await tungguTeks(app, `v${VERSI_BARU}`);
    // An administrator has the tour row as the fourth.
    await tungguTeks(app, "Tur Fitur Kasir");
    await app.tangkapLayar("pembaruan-informasi");
    await bukaPembaruan(app);
    await klikTeks(app, "Periksa Pembaruan Sekarang");
    await tungguFase("terbaru");
    await tungguTeks(app, "Aplikasi Sudah Versi Terbaru");
  });
});
