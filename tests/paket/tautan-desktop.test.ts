// The user-local install as the desktop sees it, in the harness's own D-Bus session and scratch
// XDG folders: the "tendara:" handler is ours, an address opened through the desktop reaches the
// running program's page as a second start, and the uninstall takes it all back.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { chownSync, existsSync, mkdirSync, readdirSync, readFileSync, statSync, symlinkSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { after, before, describe, it } from "node:test";
import { AKAR_REPO, Aplikasi, BINER, bacaStat } from "../e2e/lib/aplikasi.ts";
import { tunggu } from "../e2e/lib/proses.ts";

// TENDARA_PASANG names the pasang.sh of an unpacked release tarball instead, which installs the
// program beside it.
const PASANG = process.env.TENDARA_PASANG || join(AKAR_REPO, "scripts/pasang-lokal.sh");
const ARGUMEN_PASANG = process.env.TENDARA_PASANG ? [] : ["--program", BINER];
const SUMBER = process.env.TENDARA_PASANG ? join(dirname(PASANG), "bin/tendara") : BINER;

/** Runs a command to its end (all of its output read) within `batasMs`. */
function jalankan(perintah: string, argumen: string[], env: NodeJS.ProcessEnv, batasMs: number) {
  return new Promise<{ kode: number; keluaran: string }>((resolve) => {
    execFile(perintah, argumen, { env, timeout: batasMs }, (galat, stdout, stderr) => {
      const kode = galat ? (typeof galat.code === "number" ? galat.code : -1) : 0;
      resolve({ kode, keluaran: stdout + stderr });
    });
  });
}

/** Running processes whose program file is `program`. */
function prosesDari(program: string): number[] {
  return readdirSync("/proc")
    .filter((n) => /^\d+$/.test(n) && bacaStat(Number(n))?.nama === "tendara")
    .filter((n) => {
      try {
        return readFileSync(`/proc/${n}/cmdline`, "utf8").split("\0")[0] === program;
      } catch {
        return false;
      }
    })
    .map(Number);
}

describe("user-local install", () => {
  let app: Aplikasi;
  let env: NodeJS.ProcessEnv;
  let program: string;
  let entri: string;

  before(async () => {
    app = await Aplikasi.mulai();
    await app.rekamPeristiwa();
    env = app.env;
    program = join(env.HOME!, ".local/bin/tendara");
    entri = join(env.XDG_DATA_HOME!, "applications/com.vormel.tendara.desktop");
  });
  after(async () => {
    await app?.berhenti();
  });

  it("installs into the user's folders and becomes the handler of tendara: addresses", async () => {
    const r = await jalankan("bash", [PASANG, ...ARGUMEN_PASANG], env, 60000);
    assert.equal(r.kode, 0, r.keluaran);
    const st = statSync(program);
    assert.equal(st.mode & 0o777, 0o755);
    assert.ok(readFileSync(program).equals(readFileSync(SUMBER)), "the installed program is the one given");
    assert.match(readFileSync(entri, "utf8"), new RegExp(`^Exec=${program.replace(/[.]/g, "\\.")} %u$`, "m"));
    assert.equal((await jalankan("desktop-file-validate", [entri], env, 10000)).kode, 0);
    for (const s of [16, 32, 48, 64, 128, 256]) {
      assert.ok(existsSync(join(env.XDG_DATA_HOME!, `icons/hicolor/${s}x${s}/apps/com.vormel.tendara.png`)), `${s}px icon`);
    }
    const q = await jalankan("xdg-mime", ["query", "default", "x-scheme-handler/tendara"], env, 20000);
    assert.equal(q.keluaran.trim(), "com.vormel.tendara.desktop");
  });

  it("hands an address opened through the desktop to the running program, whose page receives it", async () => {
    const alamat = "tendara://app/tendara/masuk?km=kunci-uji-123";
    const r = await jalankan("gio", ["open", alamat], env, 20000);
    assert.equal(r.kode, 0, r.keluaran);
    await tunggu(async () => (await app.peristiwa()).length > 0, 20000, "the deep-link event in the page");
    assert.deepEqual(await app.peristiwa(), [{ event: "deep-link://new-url", payload: [alamat] }]);
    assert.deepEqual((await app.panggil("deep_link.get_current")).value, [alamat]);
    // The installed copy started, handed over and left: only the first instance runs.
    await tunggu(() => Promise.resolve(prosesDari(program).length === 0), 10000, "the second start to exit");
    assert.ok(app.pidProgram() > 0);
  });

  it("uninstalls: the program, entry and icons go, the handler is forgotten, the settings stay", async () => {
    // Beside the program: what unfinished update downloads left (goes), and what only looks like it (stays).
    const bin = dirname(program);
    const luar = join(env.HOME!, "bukan-milik-tendara");
    writeFileSync(luar, "tetap");
    const sisa = [".tendara.Ab12Cd", ".tendara.zz99ZZ"];
    const tetap = [".tendara.Ab12C", ".tendara.Ab12Cde", ".tendara.baru", ".tendara.Ab-2Cd", "tendara.Ab12Cd", ".tendara.Ef34Gh", ".tendara.Ij56Kl", ".tendara.Mn78Op"];
    for (const n of [...sisa, ".tendara.Ab12C", ".tendara.Ab12Cde", ".tendara.baru", ".tendara.Ab-2Cd", "tendara.Ab12Cd", ".tendara.Ef34Gh"]) writeFileSync(join(bin, n), "x");
    chownSync(join(bin, ".tendara.Ef34Gh"), 1000, 1000);  // another user's
    symlinkSync(luar, join(bin, ".tendara.Ij56Kl"));
    mkdirSync(join(bin, ".tendara.Mn78Op"));

    const r = await jalankan("bash", [PASANG, "--hapus"], env, 60000);
    assert.equal(r.kode, 0, r.keluaran);
    assert.deepEqual(readdirSync(bin).sort(), [...tetap].sort());
    assert.equal(readFileSync(luar, "utf8"), "tetap");
    assert.ok(!existsSync(program));
    assert.ok(!existsSync(entri));
    assert.ok(!existsSync(join(env.XDG_DATA_HOME!, "icons/hicolor/48x48/apps/com.vormel.tendara.png")));
    const q = await jalankan("xdg-mime", ["query", "default", "x-scheme-handler/tendara"], env, 20000);
    assert.equal(q.keluaran.trim(), "");
    assert.ok(existsSync(app.direktoriData));
  });
});
