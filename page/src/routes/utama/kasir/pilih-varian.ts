// Moving a variant group's choice with the arrow keys in the picker.

/** The option index an arrow key moves a group's choice to, or null for any other key; stops at the ends. */
export function geserPilihanVarian(kini: number, jumlah: number, tombol: string): number | null {
  if (jumlah <= 0) return null;
  const i = Math.min(Math.max(kini, 0), jumlah - 1);
  switch (tombol) {
    case "ArrowRight":
    case "ArrowDown":
      return Math.min(i + 1, jumlah - 1);
    case "ArrowLeft":
    case "ArrowUp":
      return Math.max(i - 1, 0);
    case "Home":
      return 0;
    case "End":
      return jumlah - 1;
    default:
      return null;
  }
}
