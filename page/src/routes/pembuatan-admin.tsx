// Does the account have this product's administrator? Go on to the locations, or offer to create one.
import { useNavigate } from "@solidjs/router";
import { createEffect, createSignal, onMount } from "solid-js";
import KosongDanTambah from "../komponen/KosongDanTambah";
import Memuat from "../komponen/Memuat";
import ProsesRespon from "../komponen/ProsesRespon";
import { cekAdminAkunTersimpan, type HasilCekAdmin } from "./pembuatan-admin.data";

export default function PembuatanAdmin() {
  const navigasi = useNavigate();
  const [hasil, setHasil] = createSignal<HasilCekAdmin>();

  // Without an account nothing is asked; the loading logo's own time limit starts over at "/".
  onMount(async () => setHasil(await cekAdminAkunTersimpan()));

  // Any list, an empty one too, means the administrator exists, as the start-up routing also decides.
  createEffect(() => {
    if (Array.isArray(hasil())) navigasi("/pemilihan-tempat-usaha", { replace: true });
  });

  return (
    <div class="h-full w-full">
      <ProsesRespon
        res={hasil}
        kosong={
          <KosongDanTambah
            judul="Langkah Pertama Menuju Bisnis Sukses!"
            deskripsi="Akun admin utama digunakan untuk mengelola semua pengaturan, pegawai, dan transaksi di bisnismu. Pastikan data yang kamu masukkan benar dan mudah diingat."
            fungsi={() => navigasi("/manajemen/admin/edit")}
          />
        }
      >
        <Memuat M={() => ({ tipe: "logo" })} />
      </ProsesRespon>
    </div>
  );
}
