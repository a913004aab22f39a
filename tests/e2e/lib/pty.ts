// A pseudo-terminal standing in for a receipt printer: what the program writes to its slave side
// is collected from the master side.
import { spawn, type ChildProcess } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { hentikan } from "./proses.ts";

// Python's pty module makes the pair; it keeps the slave open so the master never sees a hang-up
// between two receipts.
const SKRIP = `
import os, pty, sys, time
m, s = pty.openpty()
print(os.ttyname(s), flush=True)
with open(sys.argv[1], "ab", buffering=0) as keluar, open(sys.argv[1] + ".waktu", "a", buffering=1) as waktu:
    while True:
        try:
            data = os.read(m, 65536)
        except OSError:
            break
        if not data:
            break
        # The monotonic clock, the one Node's hrtime reads: a benchmark can put the two side by side.
        waktu.write("%d %d\\n" % (time.monotonic_ns(), len(data)))
        keluar.write(data)
`;

export class PrinterPalsu {
  private constructor(
    readonly jalur: string,
    private readonly berkas: string,
    private readonly dir: string,
    private readonly anak: ChildProcess,
  ) {}

  static async mulai(): Promise<PrinterPalsu> {
    const dir = mkdtempSync(join(tmpdir(), "tendara-pty-"));
    const berkas = join(dir, "diterima.bin");
    const anak = spawn("python3", ["-c", SKRIP, berkas], { stdio: ["ignore", "pipe", "inherit"] });
    const jalur = await new Promise<string>((selesai, gagal) => {
      let teks = "";
      anak.stdout!.on("data", (d: Buffer) => {
        teks += d.toString();
        const baris = teks.split("\n")[0];
        if (teks.includes("\n") && baris) selesai(baris.trim());
      });
      anak.on("exit", (kode) => gagal(new Error(`the pseudo-terminal helper ended (${kode})`)));
    });
    return new PrinterPalsu(jalur, berkas, dir, anak);
  }

  /** Every byte received so far. */
  diterima(): Buffer {
    try {
      return readFileSync(this.berkas);
    } catch {
      return Buffer.alloc(0);
    }
  }

  /** Each chunk read from the master side: when (monotonic clock, ns) and how many bytes. */
  potongan(): { ns: bigint; panjang: number }[] {
    try {
      return readFileSync(this.berkas + ".waktu", "utf8")
        .split("\n")
        .filter(Boolean)
        .map((b) => {
          const [ns, panjang] = b.split(" ");
          return { ns: BigInt(ns!), panjang: Number(panjang) };
        });
    } catch {
      return [];
    }
  }

  async berhenti(): Promise<void> {
    await hentikan(this.anak);
    rmSync(this.dir, { recursive: true, force: true });
  }
}
