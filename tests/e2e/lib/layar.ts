// Steps on the page that several journeys share: waiting for a screen, clicking by label, PIN entry.
import type { Aplikasi } from "./aplikasi.ts";
import { tunggu } from "./proses.ts";

export function tungguJalur(app: Aplikasi, jalur: string, batasMs = 20000): Promise<true> {
  return tunggu(async () => (await app.eksekusi<string>("return location.pathname")) === jalur || undefined, batasMs, `the screen ${jalur}`);
}

/** Clicks the visible button or link whose text is exactly `teks` (waits for it to appear). */
export function klikTeks(app: Aplikasi, teks: string, batasMs = 15000): Promise<true> {
  return tunggu(
    () =>
      app.eksekusi<boolean>(
        `const el = [...document.querySelectorAll("button, a")].find((e) => e.textContent.trim() === arguments[0] && !e.closest("[inert]") && e.getClientRects().length > 0);
         if (!el) return false;
         el.click();
         return true;`,
        [teks],
      ),
    batasMs,
    `a button "${teks}"`,
  );
}

export function tungguTeks(app: Aplikasi, teks: string, batasMs = 15000): Promise<true> {
  return tunggu(() => app.eksekusi<boolean>("return document.body.innerText.includes(arguments[0])", [teks]), batasMs, `the text "${teks}"`);
}

/** Types a PIN into the PIN window box by box, as a user would. */
export async function isiPin(app: Aplikasi, pin: string): Promise<void> {
  // Exactly one window: a closed one may still be playing its exit.
  await tunggu(() => app.eksekusi<boolean>(`return document.querySelectorAll('#jendela input[aria-label="Digit PIN 1"]').length === 1`), 15000, "the PIN window");
  for (let i = 0; i < pin.length; i++) await app.sesi.ketik(`#jendela input[aria-label="Digit PIN ${i + 1}"]`, pin[i]!);
}

/** Types the opening cash and submits the cash window. */
export async function isiUangTunai(app: Aplikasi, jumlah: string): Promise<void> {
  const css = '#jendela input[aria-label="Jumlah uang tunai"]';
  await tunggu(() => app.eksekusi<boolean>(`return !!document.querySelector(arguments[0])`, [css]), 15000, "the cash window");
  await app.eksekusi(`const el = document.querySelector(arguments[0]); el.select();`, [css]);
  await app.sesi.ketik(css, jumlah);
  await klikTeks(app, "Lanjutkan");
}

/** Waits for the element, then types into it. */
export async function ketikDi(app: Aplikasi, css: string, teks: string): Promise<void> {
  await tunggu(() => app.eksekusi<boolean>("return !!document.querySelector(arguments[0])", [css]), 15000, css);
  await app.sesi.ketik(css, teks);
}

/** Waits until every window has left the window layer. */
export function tungguJendelaTertutup(app: Aplikasi): Promise<true> {
  return tunggu(() => app.eksekusi<boolean>("return document.querySelector('#jendela [role=dialog]') === null"), 15000, "the window to close");
}

/**
 * Clicks `css` the way a user does until the page moves to `jalur`: a click that lands
 * while a card is still entering or a loading layer is fading out is simply repeated.
 */
export async function klikSampaiPindah(app: Aplikasi, css: string, jalur: string, percobaan = 5): Promise<void> {
  for (let i = 0; i < percobaan; i++) {
    await tunggu(() => app.eksekusi<boolean>("return !!document.querySelector(arguments[0])", [css]), 20000, css);
    await app.sesi.klik(css).catch(() => undefined);
    try {
      await tungguJalur(app, jalur, 4000);
      return;
    } catch {
      // not there yet: click again
    }
  }
  await tungguJalur(app, jalur, 1000);
}

/**
 * Clicks `css` the way a user does once it has settled: on screen, not moving between two looks,
 * and not covered by anything else (a menu still sliding in or a window still fading out).
 */
export async function klikSaatDiam(app: Aplikasi, css: string, batasMs = 15000): Promise<void> {
  let sebelum = "";
  await tunggu(
    async () => {
      const kini = await app.eksekusi<string>(
        `const el = document.querySelector(arguments[0]);
         if (!el) return "";
         const r = el.getBoundingClientRect();
         if (r.width === 0 || r.height === 0 || r.left < 0 || r.top < 0 || r.right > innerWidth || r.bottom > innerHeight) return "";
         const atas = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
         if (!atas || !(atas === el || el.contains(atas))) return "";
         return [r.left, r.top, r.width, r.height].join(",");`,
        [css],
      );
      const diam = kini !== "" && kini === sebelum;
      sebelum = kini;
      return diam;
    },
    batasMs,
    `${css} to settle`,
  );
  await app.sesi.klik(css);
}

/** Clicks the showcase card whose text holds `nama` (waits for it to be drawn). */
export function klikKartu(app: Aplikasi, nama: string, batasMs = 15000): Promise<true> {
  return tunggu(
    () =>
      app.eksekusi<boolean>(
        `const b = [...document.querySelectorAll("[data-tur=kasir-daftar-produk] [data-kunci] button")].find((e) => e.textContent.includes(arguments[0]));
         if (!b) return false; b.click(); return true;`,
        [nama],
      ),
    batasMs,
    `the card ${nama}`,
  );
}

/**
 * Clicks the enabled button whose text starts with `teks` in the open window; a window still
 * playing its exit takes no clicks, so it is passed over.
 */
export function klikDiJendela(app: Aplikasi, teks: string, batasMs = 15000): Promise<true> {
  return tunggu(
    () =>
      app.eksekusi<boolean>(
        `const b = [...document.querySelectorAll("#jendela button")].find((e) => e.textContent.trim().startsWith(arguments[0]) && !e.disabled && !e.closest("[inert]") && e.getClientRects().length > 0);
         if (!b) return false; b.click(); return true;`,
        [teks],
      ),
    batasMs,
    `"${teks}" in a window`,
  );
}

/**
 * From a first start to the user choice: skips the guide, signs in with the demo account and
 * picks the first outlet.
 */
export async function masukDemoSampaiPilihPengguna(app: Aplikasi): Promise<void> {
  await tungguJalur(app, "/panduan");
  await klikTeks(app, "Lewati");
  await tungguJalur(app, "/masuk");
  await ketikDi(app, "input[inputmode=email]", "demo");
  await ketikDi(app, "input[type=password]", "TendaraDemo2025");
  await klikTeks(app, "Masuk");
  await tungguJalur(app, "/pemilihan-tempat-usaha");
  await tunggu(() => app.eksekusi<boolean>("return !!document.querySelector('[data-tur=daftar-pilihan-list] button')"), 20000, "the location list");
  await klikSampaiPindah(app, "[data-tur=daftar-pilihan-list] button", "/pemilihan-pengguna");
}

/** From a first start to the till: the demo owner's session, opened with Rp100.000 in the drawer. */
export async function bukaSesiPemilikDemo(app: Aplikasi): Promise<void> {
  await masukDemoSampaiPilihPengguna(app);
  await klikTeks(app, "Masuk sebagai admin");
  await tungguJalur(app, "/masuk-admin");
  await ketikDi(app, "form input[type=text]", "Pemilik");
  await klikTeks(app, "Masuk");
  await isiPin(app, "123456");
  await isiUangTunai(app, "100000");
  await tungguJalur(app, "/utama");
}

/** Opens a position of the main screen's menu, as "Produk" then "Kategori" for `nav-produk-kategori`. */
export async function bukaPosisi(app: Aplikasi, grup: string, opsi: string): Promise<void> {
  await tungguJalur(app, "/utama");
  await tungguJendelaTertutup(app);
  await klikSaatDiam(app, "[data-tur=header-menu]");
  const css = `[data-tur=nav-${grup}-${opsi}]`;
  // The group of the current position opens already expanded; a click on it would fold it.
  await new Promise((r) => setTimeout(r, 500));
  if (!(await app.eksekusi<boolean>("const e = document.querySelector(arguments[0]); return !!e && e.getClientRects().length > 0", [css]))) {
    await klikSaatDiam(app, `[data-tur=nav-${grup}]`);
  }
  await klikSaatDiam(app, css);
}

/** Types into the field labelled `label` (trailing "*" ignored; the first such field outside a leaving window). */
export async function ketikLabel(app: Aplikasi, label: string, teks: string): Promise<void> {
  const id = await tunggu(
    () =>
      app.eksekusi<string | null>(
        `const l = [...document.querySelectorAll("label")].find((e) => e.textContent.replace("*", "").trim() === arguments[0] && !e.closest("[inert]"));
         return l ? l.htmlFor : null;`,
        [label],
      ),
    10000,
    `the field "${label}"`,
  );
  await app.sesi.ketik(`[id="${id}"]`, teks);
}

/** Picks the option whose text starts with `teks` in the select whose first option starts with `kosong`. */
export async function pilihDi(app: Aplikasi, kosong: string, teks: string): Promise<void> {
  await tunggu(
    () =>
      app.eksekusi<boolean>(
        `const s = [...document.querySelectorAll("select")].find((e) => e.options[0] && e.options[0].textContent.trim().startsWith(arguments[0]) && !e.closest("[inert]"));
         const o = s && [...s.options].find((x) => x.textContent.trim().startsWith(arguments[1]));
         if (!o) return false;
         s.value = o.value;
         s.dispatchEvent(new Event("change", { bubbles: true }));
         return true;`,
        [kosong, teks],
      ),
    10000,
    `"${teks}" in "${kosong}"`,
  );
}

export interface SorotanTur {
  /** The highlighted selector, as the tour names it. */
  selector: string;
  atas: number;
  kiri: number;
  lebar: number;
  tinggi: number;
}

/** Waits until the feature tour rings `penanda` (a `data-tur` marker) and the ring has stopped moving. */
export async function tungguSorotan(app: Aplikasi, penanda: string, batasMs = 15000): Promise<SorotanTur> {
  let sebelum = "";
  const hasil = await tunggu(
    async () => {
      const kini = await app.eksekusi<SorotanTur | null>(
        `const c = document.querySelector("[data-tur-cincin]");
         if (!c || c.dataset.sorotan !== arguments[0]) return null;
         const r = c.getBoundingClientRect();
         // Still moving towards where its style puts it.
         const g = c.style;
         if ([[r.top, g.top], [r.left, g.left], [r.width, g.width], [r.height, g.height]].some(([a, b]) => Math.abs(a - parseFloat(b)) > 0.5)) return null;
         return { selector: c.dataset.sorotan, atas: r.top, kiri: r.left, lebar: r.width, tinggi: r.height };`,
        [`[data-tur='${penanda}']`],
      );
      const teks = JSON.stringify(kini);
      const diam = kini !== null && teks === sebelum;
      sebelum = teks;
      return diam ? kini : undefined;
    },
    batasMs,
    `the tour ring on ${penanda}`,
  );
  return hasil;
}

/**
 * Clicks, the way a user does, what the tour rings: the element of `penanda`, or inside it the element
 * matching `dalam.css` or whose text is `dalam.teks`. The click goes to a point of that element inside
 * the ring that nothing covers (the middle when it can); it fails when there is none.
 */
export async function klikSorotan(app: Aplikasi, penanda: string, dalam: { css?: string; teks?: string } = {}): Promise<void> {
  const s = await tungguSorotan(app, penanda);
  const cariTitik = () =>
    app.eksekusi<{ x: number; y: number; kotak: string } | string>(
      `const [sel, css, teks] = arguments;
       const el = [...document.querySelectorAll(sel)].find((e) => { const r = e.getBoundingClientRect(); return r.width > 0 && r.height > 0; });
       if (!el) return "no element for " + sel;
       let t = el;
       if (css) t = el.querySelector(css);
       if (teks) t = [...el.querySelectorAll("button, a")].find((e) => e.textContent.trim() === teks);
       if (!t) return "nothing matching " + (css || teks) + " inside " + sel;
       t.scrollIntoView({ block: "nearest" });
       const r = t.getBoundingClientRect();
       const c = document.querySelector("[data-tur-cincin]").getBoundingClientRect();
       const di = (x, y) => { const e = document.elementFromPoint(x, y); return !!e && (e === t || t.contains(e)); };
       const kena = (x, y) => x >= c.left && x <= c.right && y >= c.top && y <= c.bottom && di(x, y);
       const kotak = [r.left, r.top, r.width, r.height].join();
       const x0 = r.left + r.width / 2, y0 = r.top + r.height / 2;
       if (kena(x0, y0)) return { x: x0, y: y0, kotak };
       for (let i = 1; i < 10; i++) for (let j = 1; j < 10; j++) {
         const x = r.left + (r.width * i) / 10, y = r.top + (r.height * j) / 10;
         if (kena(x, y)) return { x, y, kotak };
       }
       const atas = document.elementFromPoint(x0, y0);
       return "no uncovered point of " + JSON.stringify(r) + " inside the ring " + JSON.stringify(c) + "; its middle shows " + (atas ? atas.outerHTML.slice(0, 200) : "nothing");`,
      [s.selector, dalam.css ?? "", dalam.teks ?? ""],
    );
  // A target still entering (a menu entry sliding in) may be covered or moving: wait until it is
  // uncovered in the same place twice.
  let galat = "";
  let sebelum = "";
  const titik = await tunggu(
    async () => {
      const t = await cariTitik();
      if (typeof t === "string") {
        galat = t;
        sebelum = "";
        return undefined;
      }
      const diam = t.kotak === sebelum;
      sebelum = t.kotak;
      galat = `${penanda} still moving`;
      return diam ? t : undefined;
    },
    5000,
    penanda,
  ).catch(() => {
    throw new Error(galat);
  });
  await klikTitik(app, titik.x, titik.y);
}

/**
 * A point outside the tour's ring and card, and what a click there lands on: the `data-tur-panel`
 * side ("atas", "bawah", "kiri", "kanan"), "gelap" for the full dark layer, else the element's tag.
 */
export function titikLuarSorotan(app: Aplikasi): Promise<{ x: number; y: number; kena: string }> {
  return app.eksekusi(
    `const kotak = [...document.querySelectorAll("[data-tur-cincin], [data-tur-kartu]:not([inert]), [data-tur-pil]")].map((e) => e.getBoundingClientRect());
     for (let y = 20; y < innerHeight; y += 40) for (let x = 20; x < innerWidth; x += 40) {
       if (kotak.some((r) => x >= r.left - 4 && x <= r.right + 4 && y >= r.top - 4 && y <= r.bottom + 4)) continue;
       const e = document.elementFromPoint(x, y);
       const p = e && e.closest("[data-tur-panel]");
       return { x, y, kena: p ? p.dataset.turPanel : e && e.hasAttribute("data-tur-gelap") ? "gelap" : e ? e.tagName : "" };
     }
     return { x: -1, y: -1, kena: "" };`,
  );
}

/** A real mouse click at a point of the window. */
export async function klikTitik(app: Aplikasi, x: number, y: number): Promise<void> {
  const r = await fetch(`${app.sesi.dasar}/session/${app.sesi.id}/actions`, {
    method: "POST",
    headers: { "content-type": "application/json" },
    body: JSON.stringify({
      actions: [
        {
          type: "pointer",
          id: "tetikus",
          parameters: { pointerType: "mouse" },
          actions: [
            { type: "pointerMove", x: Math.round(x), y: Math.round(y), origin: "viewport" },
            { type: "pointerDown", button: 0 },
            { type: "pointerUp", button: 0 },
          ],
        },
      ],
    }),
  });
  if (!r.ok) throw new Error(`click at ${x},${y}: ${r.status} ${await r.text()}`);
}

/** Waits until the open windows have finished their entry: fully opaque and still between two looks. */
export async function tungguJendelaDiam(app: Aplikasi): Promise<void> {
  let sebelum = "";
  await tunggu(
    async () => {
      const kini = await app.eksekusi<string>(
        `const d = [...document.querySelectorAll("#jendela [role=dialog]:not([inert])")];
         if (d.length === 0 || d.some((e) => Number(getComputedStyle(e).opacity) < 0.99)) return "";
         return JSON.stringify(d.map((e) => e.querySelector("[role=document]")?.getBoundingClientRect()));`,
      );
      const diam = kini !== "" && kini === sebelum;
      sebelum = kini;
      if (!diam) await new Promise((r) => setTimeout(r, 200));
      return diam || undefined;
    },
    30000,
    "the window to settle",
  );
}

/**
 * Settled in the page is not yet painted: on a busy machine the picture can still show an older
 * frame (a window half transparent in its entry, a header count not there yet). Two frames and a
 * pause let the painted picture catch up before it is taken.
 */
export async function potret(app: Aplikasi, nama: string, jedaMs = 700): Promise<void> {
  await app.sesi.eksekusiAsinkron(`const selesai = arguments[arguments.length - 1]; requestAnimationFrame(() => requestAnimationFrame(() => selesai(true)));`);
  await new Promise((r) => setTimeout(r, jedaMs));
  await app.tangkapLayar(nama);
}

/**
 * Sets the size of the page's viewport (the window's inside) and waits until the page has it and its
 * layout has stopped moving between two looks.
 */
export async function aturUkuranJendela(app: Aplikasi, lebar: number, tinggi: number): Promise<void> {
  await app.sesi.aturUkuranJendela(lebar, tinggi);
  let sebelum = "";
  await tunggu(
    async () => {
      const kini = await app.eksekusi<string>(
        `if (innerWidth !== arguments[0] || innerHeight !== arguments[1]) return "";
         return JSON.stringify([...document.querySelectorAll("[data-ni]")].slice(0, 12).map((e) => { const r = e.getBoundingClientRect(); return [r.left, r.top, r.width]; }));`,
        [lebar, tinggi],
      );
      const diam = kini !== "" && kini === sebelum;
      sebelum = kini;
      if (!diam) await new Promise((r) => setTimeout(r, 150));
      return diam || undefined;
    },
    10000,
    `a ${lebar}×${tinggi} window`,
  );
}
