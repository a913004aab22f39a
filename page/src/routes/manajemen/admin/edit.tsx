// Creates the account's administrator: a user name here, the PIN in the PIN window.
import { useNavigate } from "@solidjs/router";
import { Show, createSignal } from "solid-js";
import JendelaPin from "../../../komponen/JendelaPin";
import KolomIsian from "../../../komponen/KolomIsian";
import TombolForm from "../../../komponen/TombolForm";
import type { StatusMemuat } from "../../../komponen/jenis";
import { buatNotifikasi, pesanGagal } from "../../../layar-bersama";
import { bacaAkun, permintaan, tulisPenyimpanan } from "../../../penyimpanan";
import { LapisanJendela } from "../../../shell/lapisan";
import { PRODUK } from "../../pembuatan-admin";

export default function AdminEdit() {
  const navigasi = useNavigate();
  const notifikasi = buatNotifikasi();
  const [namaPengguna, setNamaPengguna] = createSignal("");
  const [memuat, setMemuat] = createSignal<StatusMemuat>(null);
  const [jendelaPin, setJendelaPin] = createSignal(false);

  const gagal = (teks: string) => {
    setMemuat(null);
    notifikasi.gagal(teks);
  };

  const simpan = async (pin: string) => {
    setJendelaPin(false);
    const ni = (await bacaAkun()).ni;
    if (!ni) return gagal("Sesi tidak valid");
    if (namaPengguna() === "") return gagal("Nama pengguna tidak boleh kosong");
    if (pin === "") return gagal("Pin tidak boleh kosong");
    const hasil = await permintaan({
      alamat: "/modul/akun/unggah-admin-produk-terbaru",
      muatan: { ni, "admin-produk": PRODUK, "nama-pengguna": namaPengguna(), pin },
    });
    const pesan = pesanGagal(hasil);
    if (pesan !== null) return gagal(pesan);
    setMemuat(null);
    await tulisPenyimpanan([
      { kunci: "NiPengguna", nilai: ni },
      { kunci: "TipePengguna", nilai: "Admin" },
    ]);
    navigasi("/pemilihan-tempat-usaha", { replace: true });
  };

  return (
    <div class="flex h-full w-full flex-col items-center justify-center gap-6 overflow-auto p-6">
      <h1 class="text-center text-3xl font-bold">Buat Kredensial Admin</h1>
      <form
        class="lebar-maks flex w-full flex-col gap-4"
        onSubmit={(e) => {
          e.preventDefault();
          if (memuat()) return;
          setMemuat({ tipe: "lingkaran" });
          setJendelaPin(true);
        }}
      >
        <KolomIsian teks="Nama pengguna*" tipe="text" nilai={namaPengguna()} atur-nilai={setNamaPengguna} />
        <TombolForm M={memuat} />
      </form>
      <LapisanJendela>
        <Show when={jendelaPin()}>
          <JendelaPin
            judul="Masukkan PIN keamanan"
            deskripsi="Untuk melanjutkan, silakan masukkan PIN admin."
            fungsi={(pin) => void simpan(pin)}
            atur-ulang={() => {
              setJendelaPin(false);
              setMemuat(null);
            }}
          />
        </Show>
      </LapisanJendela>
      <notifikasi.Tampilan />
    </div>
  );
}
