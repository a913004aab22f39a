/** An option of a dropdown or a unit selector: the value handed back and the text shown. */
export interface Pilihan {
  nilai: string;
  nama: string;
}
