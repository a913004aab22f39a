// Creates the account's administrator: a user name here, the PIN in the PIN window.
import { useNavigate } from "@solidjs/router";
import { Show, createSignal } from "solid-js";
import { LapisanJendela } from "../../../dasar/lapisan";
import JendelaPin from "../../../komponen/JendelaPin";
import KolomIsian from "../../../komponen/KolomIsian";
import TombolForm from "../../../komponen/TombolForm";
import { buatLayar } from "../../../komponen/layar";
import { simpanAdmin } from "./edit.data";

export default function AdminEdit() {
  const navigasi = useNavigate();
  const layar = buatLayar();
  const [namaPengguna, setNamaPengguna] = createSignal("");
  const [jendelaPin, setJendelaPin] = createSignal(false);

  const simpan = async (pin: string) => {
    setJendelaPin(false);
    const pesan = await simpanAdmin(namaPengguna(), pin);
    if (pesan !== null) return pesan;
    layar.bebas();
    navigasi("/pemilihan-tempat-usaha", { replace: true });
  };

  return (
    <div class="flex h-full w-full flex-col items-center justify-center gap-6 overflow-auto p-6">
      <h1 class="text-center text-3xl font-bold">Buat Kredensial Admin</h1>
      {/* Submitting only opens the PIN window; the form stays busy until it closes. */}
      <form class="lebar-maks flex w-full flex-col gap-4" onSubmit={layar.kirim(async () => void setJendelaPin(true))}>
        <KolomIsian teks="Nama pengguna*" tipe="text" nilai={namaPengguna()} atur-nilai={setNamaPengguna} />
        <TombolForm M={layar.memuat} />
      </form>
      <LapisanJendela>
        <Show when={jendelaPin()}>
          <JendelaPin
            judul="Masukkan PIN keamanan"
            deskripsi="Untuk melanjutkan, silakan masukkan PIN admin."
            fungsi={(pin) => void layar.jalankan(() => simpan(pin))}
            atur-ulang={() => {
              setJendelaPin(false);
              layar.bebas();
            }}
          />
        </Show>
      </LapisanJendela>
      <layar.Tampilan />
    </div>
  );
}
