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
        `const el = [...document.querySelectorAll("button, a")].find((e) => e.textContent.trim() === arguments[0] && e.getClientRects().length > 0);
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
