// Moving the focus ring across the card grid with the arrow keys, given its column count.

/** Where focus goes from card `i` of `jumlah` cards in `kolom` columns; -1 means above the grid (the search field). */
export function geserFokus(i: number, jumlah: number, kolom: number, tombol: string): number {
  if (jumlah <= 0) return -1;
  const k = Math.max(1, kolom);
  const kini = Math.min(Math.max(i, 0), jumlah - 1);
  switch (tombol) {
    case "ArrowRight":
      return Math.min(kini + 1, jumlah - 1);
    case "ArrowLeft":
      return Math.max(kini - 1, 0);
    case "ArrowDown": {
      if (kini + k < jumlah) return kini + k;
      // A shorter last row below: its last card; already on the last row: stay.
      return Math.floor(kini / k) < Math.floor((jumlah - 1) / k) ? jumlah - 1 : kini;
    }
    case "ArrowUp":
      return kini - k >= 0 ? kini - k : -1;
    case "Home":
      return 0;
    case "End":
      return jumlah - 1;
    case "PageDown":
      return Math.min(kini + k * 3, jumlah - 1);
    case "PageUp":
      return Math.max(kini - k * 3, 0);
    default:
      return kini;
  }
}

export const TOMBOL_GERAK = new Set(["ArrowRight", "ArrowLeft", "ArrowDown", "ArrowUp", "Home", "End", "PageDown", "PageUp"]);
