// The owner opens an administrator session: user name, PIN, opening cash.
import { useNavigate } from "@solidjs/router";
import { createSignal, onMount } from "solid-js";
import JendelaMulaiSesi, { type TahapSesi } from "../komponen/JendelaMulaiSesi";
import KolomIsian from "../komponen/KolomIsian";
import TombolForm from "../komponen/TombolForm";
import { buatLayar } from "../komponen/layar";
import { mulaiSesi, verifikasiPin, type DataPengguna } from "../layanan/mulai-sesi";
import { bacaAkun, bacaPenyimpanan, tulisPenyimpanan } from "../penyimpanan";
import { jenisPlatform } from "../layanan/platform";

export default function MasukAdmin() {
  const navigasi = useNavigate();
  const layar = buatLayar();
  const [namaPengguna, setNamaPengguna] = createSignal("");
  const [jendela, setJendela] = createSignal<TahapSesi>(null);
  let kolomNama: HTMLInputElement | HTMLTextAreaElement | undefined;
  let data: DataPengguna | undefined;

  onMount(async () => {
    if ((await jenisPlatform()) === "desktop") kolomNama?.focus();
  });

  const setelahPin = async (pin: string) => {
    setJendela(null);
    if (namaPengguna() === "") return "Nama pengguna tidak boleh kosong";
    if (pin === "") return "Pin tidak boleh kosong";
    data = {
      ni: (await bacaAkun()).ni ?? "",
      "ni-tempat-usaha": await bacaPenyimpanan({ kunci: "NiTempatUsaha" }),
      "nama-pengguna": namaPengguna(),
      pin,
      tipe: "Admin",
    };
    const pesan = await verifikasiPin(data);
    if (pesan !== null) return pesan;
    setJendela("uang");
  };

  const setelahUang = async (jumlah: number) => {
    setJendela(null);
    if (!data) return "Sesi tidak valid";
    const hasil = await mulaiSesi(data, null, jumlah);
    if ("pesan" in hasil) return hasil.pesan;
    layar.bebas();
    await tulisPenyimpanan([
      { kunci: "NiPengguna", nilai: data.ni },
      { kunci: "TipePengguna", nilai: "Admin" },
      { kunci: "NiSesi", nilai: hasil.niSesi },
    ]);
    const niPengguna = await bacaPenyimpanan({ kunci: "NiPengguna" });
    const tipe = await bacaPenyimpanan({ kunci: "TipePengguna" });
    if (niPengguna === "" || tipe === "") return "Sesi tidak valid";
    navigasi("/utama", { replace: true });
  };

  const tutupJendela = () => {
    setJendela(null);
    layar.bebas();
  };

  return (
    <div class="flex h-full w-full flex-col items-center justify-center gap-6 overflow-auto p-6">
      <h1 class="text-center text-3xl font-bold">Masukkan Kredensial Admin</h1>
      <form class="lebar-maks flex w-full flex-col gap-4" onSubmit={layar.kirim(async () => void setJendela("pin"))}>
        <KolomIsian teks="Nama pengguna*" tipe="text" kapital="off" nilai={namaPengguna()} atur-nilai={setNamaPengguna} ref={(el) => (kolomNama = el)} />
        <TombolForm M={layar.memuat} teks-setuju="Masuk" />
      </form>
      <JendelaMulaiSesi
        tahap={jendela}
        deskripsi-pin="Untuk melanjutkan, silakan masukkan PIN admin."
        setelah-pin={(pin) => void layar.jalankan(() => setelahPin(pin))}
        setelah-uang={(n) => void layar.jalankan(() => setelahUang(n))}
        atur-ulang={tutupJendela}
      />
      <layar.Tampilan />
    </div>
  );
}
