// Which cards of a long showcase are drawn: the rows in view and a few around them. The rows
// above and below are kept as padding, so the scroll bar and the layout stay as if all were there.

export interface UkuranGrid {
  kolom: number;
  /** One row's height including the gap below it; 0 until a card has been measured. */
  tinggiBaris: number;
  /** The scroll container's scroll offset and visible height. */
  gulir: number;
  tinggi: number;
}

export interface JendelaGrid {
  /** Indices [awal, akhir) of the filtered list that are drawn. */
  awal: number;
  akhir: number;
  /** Padding standing for the rows above and below. */
  atas: number;
  bawah: number;
}

/** Lists up to this long are drawn whole: nothing to gain, and every card keeps its motion. */
export const AMBANG_JENDELA = 60;
/** Cards drawn before the grid has been measured. */
export const AWAL_TANPA_UKURAN = 24;
/** Rows drawn beyond the view on each side, so a quick scroll does not show holes. */
export const BARIS_CADANGAN = 3;

export function seluruhnya(j: JendelaGrid): boolean {
  return j.akhir === Infinity;
}

/** `ambang`: the longest list drawn whole. */
export function jendelaBaris(jumlah: number, u: UkuranGrid | null, ambang = AMBANG_JENDELA): JendelaGrid {
  if (jumlah <= ambang) return { awal: 0, akhir: Infinity, atas: 0, bawah: 0 };
  if (!u || u.tinggiBaris <= 0 || u.tinggi <= 0 || u.kolom <= 0) return { awal: 0, akhir: AWAL_TANPA_UKURAN, atas: 0, bawah: 0 };
  const baris = Math.ceil(jumlah / u.kolom);
  const barisAwal = Math.min(baris, Math.max(0, Math.floor(u.gulir / u.tinggiBaris) - BARIS_CADANGAN));
  const barisAkhir = Math.min(baris, Math.max(barisAwal, Math.ceil((u.gulir + u.tinggi) / u.tinggiBaris) + BARIS_CADANGAN));
  return {
    awal: barisAwal * u.kolom,
    akhir: Math.min(jumlah, barisAkhir * u.kolom),
    atas: barisAwal * u.tinggiBaris,
    bawah: (baris - barisAkhir) * u.tinggiBaris,
  };
}
