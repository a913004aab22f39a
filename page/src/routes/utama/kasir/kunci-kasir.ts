// The Kasir view's keyboard shortcuts as a table from a key press to what it does.

export type AksiKunci = "cari" | "bayar" | "tambah-terakhir" | "kurang-terakhir" | "hapus-terakhir";

export interface TekanKunci {
  key: string;
  ctrlKey?: boolean;
  altKey?: boolean;
  metaKey?: boolean;
}

export interface KonteksKunci {
  /** A window (picker, payment, …) is open: it owns the keyboard. */
  jendela: boolean;
  /** Which text field has focus: the showcase's search field, another one, or none. */
  isian: "cari" | "lain" | null;
}

/** What a key press does in the Kasir view, or null when it is left to the page. */
export function aksiKunci(e: TekanKunci, k: KonteksKunci): AksiKunci | null {
  if (k.jendela || e.altKey || e.metaKey) return null;
  // Paying works from the fields too: a customer name typed, then straight to payment.
  if (e.key === "F9" && !e.ctrlKey) return "bayar";
  if (e.key === "Enter" && e.ctrlKey) return "bayar";
  if (e.ctrlKey) return null;
  if (e.key === "F2") return k.isian === "lain" ? null : "cari";
  // Inside a field these keys are text.
  if (k.isian !== null) return null;
  switch (e.key) {
    case "/":
      return "cari";
    case "+":
      return "tambah-terakhir";
    case "-":
      return "kurang-terakhir";
    case "Delete":
      return "hapus-terakhir";
    default:
      return null;
  }
}

const JENIS_BUKAN_TEKS = new Set(["button", "submit", "reset", "checkbox", "radio", "range", "color", "file", "image"]);

/** Whether an element takes typed text (a select counts: typing picks its options). */
export function isianTeks(el: Element | null): boolean {
  if (!el) return false;
  if (el instanceof HTMLTextAreaElement || el instanceof HTMLSelectElement) return true;
  if (el instanceof HTMLInputElement) return !JENIS_BUKAN_TEKS.has(el.type);
  return el instanceof HTMLElement && el.isContentEditable === true;
}
