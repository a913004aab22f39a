// The window's edges: frames inside the page may show the web while the top frame stays in
// the app, and closing the window ends the program at once, even with a backend call stuck.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { after, before, describe, it } from "node:test";
import { Aplikasi, bacaStat } from "../lib/aplikasi.ts";
import { tunggu } from "../lib/proses.ts";
import { ServerDiam, ServerPalsu } from "../lib/server-palsu.ts";

const JUDUL = "Tendara";

describe("the window's frames and its closing", () => {
  let app: Aplikasi;
  let diam: ServerDiam;
  let luar: ServerPalsu;

  before(async () => {
    diam = await ServerDiam.mulai();
    luar = await ServerPalsu.mulai();
    luar.jawab("/dasbor", {
      status: 200,
      header: [["content-type", "text/html; charset=utf-8"]],
      badan: "<p>dasbor</p><script>parent.postMessage('dasbor-dimuat', '*')</script>",
    });
    app = await Aplikasi.mulai({ asalBackend: diam.asal });
  });
  after(async () => {
    await app?.berhenti();
    await diam?.berhenti();
    await luar?.berhenti();
  });

  it("lets a frame in the app show an outside page while the top frame stays in the app", async () => {
    const pesan = await app.sesi.eksekusiAsinkron<string>(
      `const [alamat, selesai] = arguments;
       window.addEventListener("message", (e) => selesai(String(e.data)), { once: true });
       const f = document.createElement("iframe");
       f.src = alamat;
       document.body.appendChild(f);`,
      [luar.asal + "/dasbor"],
    );
    assert.equal(pesan, "dasbor-dimuat");
    assert.equal(luar.permintaan.filter((p) => p.jalur === "/dasbor").length, 1);

    await app.eksekusi(`location.href = ${JSON.stringify(luar.asal + "/keluar")}`);
    await new Promise((r) => setTimeout(r, 1000));
    assert.equal(await app.eksekusi("return location.origin"), "tendara-app://app");
    assert.equal(luar.permintaan.some((p) => p.jalur === "/keluar"), false, "the top frame's request left the program");
  });

  it("ends the program within 2 s of a window-manager close while a backend call hangs", async () => {
    await app.panggilTanpaTunggu("api", { alamat: "/tak-berjawab", muatan: { ni: "x" }, kuki: "" });
    await tunggu(async () => diam.diterima > 0, 10000, "the call to reach the silent backend");
    const pid = app.pidProgram();

    // What the title bar's close button does: the window manager asks the window to close.
    execFileSync("wmctrl", ["-F", "-c", JUDUL], { env: process.env });
    const awal = Date.now();
    const berakhir = () => {
      const s = bacaStat(pid);
      return !s || s.keadaan === "Z";
    };
    while (!berakhir() && Date.now() - awal < 5000) await new Promise((r) => setTimeout(r, 20));
    const lama = Date.now() - awal;
    assert.ok(berakhir(), `the program (pid ${pid}) still runs 5 s after its window closed`);
    assert.ok(lama <= 2000, `the program ended ${lama} ms after its window closed`);
  });
});
