// The status drop-down of the back-office editors: the common status list, downloaded on entry.
// A failed list shows the error view in the drop-down's place; the form can still be saved.
import { createSignal, onMount } from "solid-js";
import { permintaan, type HasilPermintaan } from "../penyimpanan";
import Memuat from "./Memuat";
import PilihanKeBawah from "./PilihanKeBawah";
import ProsesRespon from "./ProsesRespon";

export default function PilihanStatus(props: { teks: string; nilai: string; "atur-nilai": (nilai: string) => void }) {
  const [res, setRes] = createSignal<HasilPermintaan<"/modul/tendara/unduh-status-umum">>();
  onMount(() => void permintaan({ alamat: "/modul/tendara/unduh-status-umum" }).then((r) => setRes(() => r)));
  const pilihan = () => {
    const r = res();
    return Array.isArray(r) ? r.map((s) => ({ nilai: s, nama: s })) : [];
  };
  return (
    <ProsesRespon
      res={res}
      memuat={
        <div class="flex h-13 items-center justify-center">
          <Memuat M={() => ({ tipe: "lingkaran" })} />
        </div>
      }
    >
      <PilihanKeBawah teks={props.teks} pilihan={pilihan()} nilai={props.nilai} atur-nilai={(v) => props["atur-nilai"](v)} />
    </ProsesRespon>
  );
}
