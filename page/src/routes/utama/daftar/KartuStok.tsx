// The stock overview's cards: label rows over the bold, centred name. They open nothing.
import { For, type JSX } from "solid-js";
import type { IkhtisarStok, KartuStok as RekamanKartuStok } from "@tendara/contract";
import { teksHarga, teksSatuan } from "./daftar-manajemen";

function Kartu(props: { baris: [string, JSX.Element][]; nama: string }) {
  return (
    <div class="kartu-nonaktif flex min-w-0 flex-col gap-1 text-sm" data-kartu-stok="">
      <For each={props.baris}>
        {([label, nilai]) => (
          <div class="flex min-w-0" data-baris={label}>
            <span class="w-16 shrink-0">{label}</span>
            <span class="min-w-0 break-words">: {nilai}</span>
          </div>
        )}
      </For>
      <p class="mt-1 break-words text-center font-bold">{props.nama}</p>
    </div>
  );
}

export default function KartuStok(props: { item: RekamanKartuStok }) {
  return (
    <Kartu
      nama={props.item.nama}
      baris={[
        ["Harga", teksHarga(props.item.harga)],
        ["Satuan", teksSatuan(props.item.satuan)],
        ["Stok", String(props.item.stok)],
      ]}
    />
  );
}

export function KartuPenyedia(props: { item: IkhtisarStok["penyedia"][number] }) {
  return (
    <Kartu
      nama={props.item.nama}
      baris={[
        ["Surel", props.item["alamat-surel"]],
        ["No. Telp", props.item["nomor-telepon"]],
      ]}
    />
  );
}
