// Variant editor: a variant (a size, a flavour) and its options, at least two.
import { Layers, SlidersHorizontal } from "lucide-solid";
import EditorGrupSub from "../../../komponen/EditorGrupSub";
import { varianDisimpan } from "../../../layanan/tur";
import { simpanVarian, unduhVarian } from "./edit.data";

export default function EditVarian() {
  return (
    <EditorGrupSub
      teks={{
        judulTambah: "Tambah Varian",
        judulEdit: "Edit Varian",
        tur: "form-edit-varian",
        ikonUtama: SlidersHorizontal,
        judulUtama: "Varian Utama",
        barisUtama: "Tentukan nama varian untuk pengelompokan produk (misal: Ukuran, Level Pedas, Rasa).",
        labelNama: "Nama varian *",
        judul: "Pilihan Varian",
        subJudul: "Pilihan atau opsi dari varian ini (minimal 2 pilihan).",
        ikon: Layers,
        teksKolom: "Nama pilihan varian *",
        teksTombolTambah: "Tambah Pilihan Varian",
        teksKosongJudul: "Belum ada pilihan varian",
        teksKosongDeskripsi: "Tambahkan opsi untuk varian ini (misal: Dingin, Panas, Normal, atau S, M, L). Minimal dibutuhkan 2 pilihan.",
      }}
      unduh={unduhVarian}
      simpan={simpanVarian}
      setelahSimpan={varianDisimpan}
    />
  );
}
