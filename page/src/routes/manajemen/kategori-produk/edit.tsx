// Category editor: a product category and its sub-categories.
import { Layers, Tags } from "lucide-solid";
import EditorGrupSub from "../../../komponen/EditorGrupSub";
import { kategoriDisimpan } from "../../../layanan/tur";
import { simpanKategori, unduhKategori } from "./edit.data";

export default function EditKategoriProduk() {
  return (
    <EditorGrupSub
      teks={{
        judulTambah: "Tambah Kategori Produk",
        judulEdit: "Edit Kategori Produk",
        tur: "form-edit-kategori-produk",
        ikonUtama: Layers,
        judulUtama: "Kategori Utama",
        barisUtama: "Tentukan nama kategori untuk pengelompokan produk utama.",
        labelNama: "Nama kategori *",
        judul: "Sub Kategori",
        subJudul: "Pembagian lebih spesifik dalam kategori ini (opsional).",
        ikon: Tags,
        teksKolom: "Nama sub kategori *",
        teksTombolTambah: "Tambah Sub Kategori",
        teksKosongJudul: "Belum ada sub kategori",
        teksKosongDeskripsi: "Jika kategori ini memiliki turunan (misal: Makanan Ringan, Makanan Berat), klik tombol di bawah untuk menambahkannya.",
      }}
      unduh={unduhKategori}
      simpan={simpanKategori}
      setelahSimpan={kategoriDisimpan}
    />
  );
}
