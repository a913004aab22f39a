// A small W3C WebDriver client over fetch, enough to drive the program through WebKitWebDriver.
const ELEMEN = "element-6066-11e4-a52e-4f735466cecf";

export class Sesi {
  constructor(
    readonly dasar: string,
    readonly id: string,
  ) {}

  static async buat(dasar: string, kapabilitas: Record<string, unknown>): Promise<Sesi> {
    const r = await minta(dasar, "POST", "/session", { capabilities: { alwaysMatch: kapabilitas } });
    return new Sesi(dasar, (r.value as { sessionId: string }).sessionId);
  }

  private kirim(metode: string, jalur: string, badan?: unknown) {
    return minta(this.dasar, metode, `/session/${this.id}${jalur}`, badan).then((r) => r.value);
  }

  /** Runs a function body in the page world; `arguments` holds `args`. */
  eksekusi<T = unknown>(skrip: string, args: unknown[] = []): Promise<T> {
    return this.kirim("POST", "/execute/sync", { script: skrip, args }) as Promise<T>;
  }

  /** Like eksekusi, but the body calls `arguments[arguments.length - 1](value)` to finish. */
  eksekusiAsinkron<T = unknown>(skrip: string, args: unknown[] = []): Promise<T> {
    return this.kirim("POST", "/execute/async", { script: skrip, args }) as Promise<T>;
  }

  async cari(css: string): Promise<string> {
    const v = (await this.kirim("POST", "/element", { using: "css selector", value: css })) as Record<string, string>;
    return v[ELEMEN];
  }

  async klik(css: string): Promise<void> {
    await this.kirim("POST", `/element/${await this.cari(css)}/click`, {});
  }

  async ketik(css: string, teks: string): Promise<void> {
    await this.kirim("POST", `/element/${await this.cari(css)}/value`, { text: teks });
  }

  async tangkapLayar(): Promise<Buffer> {
    return Buffer.from((await this.kirim("GET", "/screenshot")) as string, "base64");
  }

  /** The window's size; the driver makes the web view's inside this size. */
  async aturUkuranJendela(lebar: number, tinggi: number): Promise<void> {
    await this.kirim("POST", "/window/rect", { width: lebar, height: tinggi });
  }

  alamat(): Promise<string> {
    return this.kirim("GET", "/url") as Promise<string>;
  }

  /** Key presses on the focused element or the document, `jedaMs` apart (0: as fast as the driver sends them). */
  async tombol(kunci: string[], jedaMs = 0): Promise<void> {
    const aksi = kunci.flatMap((k) => [
      ...(jedaMs > 0 ? [{ type: "pause", duration: jedaMs }] : []),
      { type: "keyDown", value: k },
      { type: "keyUp", value: k },
    ]);
    await this.kirim("POST", "/actions", { actions: [{ type: "key", id: "papan-ketik", actions: aksi }] });
  }

  tutup(): Promise<unknown> {
    return minta(this.dasar, "DELETE", `/session/${this.id}`).catch(() => undefined);
  }
}

async function minta(dasar: string, metode: string, jalur: string, badan?: unknown): Promise<{ value: unknown }> {
  const r = await fetch(dasar + jalur, {
    method: metode,
    headers: badan === undefined ? {} : { "content-type": "application/json" },
    body: badan === undefined ? undefined : JSON.stringify(badan),
  });
  const teks = await r.text();
  const json = teks ? JSON.parse(teks) : {};
  if (!r.ok) throw new Error(`WebDriver ${metode} ${jalur}: ${r.status} ${JSON.stringify(json.value ?? json)}`);
  return json;
}

/** Special keys of the WebDriver key table. */
export const KUNCI = { F11: "\uE03B", ESCAPE: "\uE00C", ENTER: "\uE007", TAB: "\uE004", BACKSPACE: "\uE003" };
