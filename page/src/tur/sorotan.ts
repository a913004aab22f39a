// Finding and measuring the tour's highlight, the clip box that keeps the ring inside what can be
// seen, where the card goes, and how far the progress bar reaches.

export interface Persegi {
  atas: number;
  kiri: number;
  lebar: number;
  tinggi: number;
}

/** Edges of a box in window pixels. */
export interface Tepi {
  atas: number;
  bawah: number;
  kiri: number;
  kanan: number;
}

/** An ancestor of the highlighted element as the clip box needs it. */
export interface Leluhur {
  tepi: Tepi;
  gulirY: boolean;
  gulirX: boolean;
}

export const JARAK_TEPI_JENDELA = 4;
export const JARAK_TEPI_GULIR = 2;
export const TUMBUH = 8;
export const TUMBUH_FORM = 4;
/** Closer than this to the window's top or bottom edge, the target is scrolled to the middle first. */
export const BATAS_GULIR = 72;

/** The window shrunk by 4 px, then narrowed to every scrolling ancestor less 2 px. */
export function kotakPotong(lebarJendela: number, tinggiJendela: number, leluhur: readonly Leluhur[]): Tepi {
  const k: Tepi = {
    atas: JARAK_TEPI_JENDELA,
    bawah: tinggiJendela - JARAK_TEPI_JENDELA,
    kiri: JARAK_TEPI_JENDELA,
    kanan: lebarJendela - JARAK_TEPI_JENDELA,
  };
  for (const l of leluhur) {
    const t = l.tepi;
    if (t.kanan - t.kiri <= 0 || t.bawah - t.atas <= 0) continue;
    if (l.gulirY) {
      k.atas = Math.max(k.atas, t.atas + JARAK_TEPI_GULIR);
      k.bawah = Math.min(k.bawah, t.bawah - JARAK_TEPI_GULIR);
    }
    if (l.gulirX) {
      k.kiri = Math.max(k.kiri, t.kiri + JARAK_TEPI_GULIR);
      k.kanan = Math.min(k.kanan, t.kanan - JARAK_TEPI_GULIR);
    }
  }
  return k;
}

/** The element's box grown by 8 px (4 px for a whole form) and cut to the clip box; null when nothing is left. */
export function persegiSorotan(elemen: Tepi, potong: Tepi, formPenuh: boolean): Persegi | null {
  const tumbuh = formPenuh ? TUMBUH_FORM : TUMBUH;
  const atas = Math.max(elemen.atas - tumbuh, potong.atas);
  const bawah = Math.min(elemen.bawah + tumbuh, potong.bawah);
  const kiri = Math.max(elemen.kiri - tumbuh, potong.kiri);
  const kanan = Math.min(elemen.kanan + tumbuh, potong.kanan);
  if (bawah <= atas || kanan <= kiri) return null;
  return { atas, kiri, lebar: kanan - kiri, tinggi: bawah - atas };
}

/** Whether the element reaches into the 72 px bands at the window's top or bottom. */
export function perluDigulir(elemen: Tepi, tinggiJendela: number): boolean {
  return elemen.atas < BATAS_GULIR || elemen.bawah > tinggiJendela - BATAS_GULIR;
}

export type Letak = "kiri-bawah" | "kanan-bawah" | "kanan-atas" | "kiri-atas";

/** Beyond these the ring reaches into a corner the card would cover. */
export const BATAS_TINGGI_KARTU = 230;
export const BATAS_LEBAR_KARTU = 408;

/** Where the card goes so that it does not cover the highlight. */
export function letakKartu(k: {
  minimal: boolean;
  jendela: boolean;
  formPenuh: boolean;
  persegi: Persegi | null;
  lebarJendela: number;
  tinggiJendela: number;
}): Letak {
  if (k.minimal) return "kiri-bawah";
  if (k.jendela || k.formPenuh) return "kanan-atas";
  const p = k.persegi;
  if (!p) return "kiri-bawah";
  const bawah = p.atas + p.tinggi;
  const kanan = p.kiri + p.lebar;
  if (bawah > k.tinggiJendela - BATAS_TINGGI_KARTU && p.kiri < BATAS_LEBAR_KARTU) {
    if (kanan > k.lebarJendela - BATAS_LEBAR_KARTU) return p.atas < BATAS_TINGGI_KARTU ? "kiri-atas" : "kanan-atas";
    return "kanan-bawah";
  }
  return "kiri-bawah";
}

/** The progress bar's width in whole percent: steps done plus this step's share, of eight. */
export function persenKemajuan(nomor: number | null, sekarang: number, total: number): number {
  if (nomor === null) return 0;
  const bagian = total === 0 ? 1 : sekarang / total;
  return Math.round(((nomor - 1 + bagian) / 8) * 100);
}

function tepiDari(r: DOMRect): Tepi {
  return { atas: r.top, bawah: r.bottom, kiri: r.left, kanan: r.right };
}

const GULIR = new Set(["auto", "scroll"]);

/** The element's ancestors from its parent up to the body, with whether each scrolls. */
export function leluhurDari(el: Element): Leluhur[] {
  const hasil: Leluhur[] = [];
  for (let n = el.parentElement; n && n !== document.body.parentElement; n = n.parentElement) {
    const gaya = getComputedStyle(n);
    hasil.push({ tepi: tepiDari(n.getBoundingClientRect()), gulirY: GULIR.has(gaya.overflowY), gulirX: GULIR.has(gaya.overflowX) });
    if (n === document.body) break;
  }
  return hasil;
}

/** The first selector of the list that matches an element with a box; null when none does. */
export function cariTarget(selector: string, akar: ParentNode = document): { el: Element; selector: string } | null {
  for (const s of selector.split(",").map((x) => x.trim()).filter((x) => x !== "")) {
    for (const el of akar.querySelectorAll(s)) {
      const r = el.getBoundingClientRect();
      if (r.width > 0 && r.height > 0) return { el, selector: s };
    }
  }
  return null;
}

/** The highlight of one element as it stands now. */
export function ukurElemen(el: Element, formPenuh: boolean): Persegi | null {
  const potong = kotakPotong(window.innerWidth, window.innerHeight, leluhurDari(el));
  return persegiSorotan(tepiDari(el.getBoundingClientRect()), potong, formPenuh);
}

export function samaPersegi(a: Persegi | null, b: Persegi | null): boolean {
  if (a === null || b === null) return a === b;
  return a.atas === b.atas && a.kiri === b.kiri && a.lebar === b.lebar && a.tinggi === b.tinggi;
}
