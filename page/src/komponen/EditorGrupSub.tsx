// The editor of a named record with a list of named sub items: the category and the variant
// editors differ only in their texts, checks and routes.
import { useNavigate, useSearchParams } from "@solidjs/router";
import { createStore } from "solid-js/store";
import type { Component } from "solid-js";
import BingkaiManajemen from "./BingkaiManajemen";
import DaftarIsianSub, { type IkonIsianSub } from "./DaftarIsianSub";
import KolomIsian from "./KolomIsian";
import MuatRekaman, { type BalasanSatu } from "./MuatRekaman";
import TombolForm from "./TombolForm";
import { hapusItem, itemDari, tambahItem, type FormGrupSub } from "./isian-sub";
import { buatLayar } from "./layar";

export interface TeksEditorGrupSub {
  judulTambah: string;
  judulEdit: string;
  /** Tour marker of the form. */
  tur: string;
  ikonUtama: Component<{ size?: number; class?: string }>;
  judulUtama: string;
  barisUtama: string;
  labelNama: string;
  judul: string;
  subJudul: string;
  ikon: IkonIsianSub;
  teksKolom: string;
  teksTombolTambah: string;
  teksKosongJudul: string;
  teksKosongDeskripsi: string;
}

export interface GrupSubUnduhan {
  nama?: string | null;
  sub?: readonly { ni?: string | null; nama?: string | null }[] | null;
}

export default function EditorGrupSub(props: {
  teks: TeksEditorGrupSub;
  unduh: (ni: string) => Promise<BalasanSatu<GrupSubUnduhan> | undefined>;
  /** Checks and uploads; the failure text, or null once the backend has it. */
  simpan: (ni: string, form: FormGrupSub) => Promise<string | null>;
  /** Told after a successful save, before going back. */
  setelahSimpan: () => Promise<unknown>;
}) {
  const [param] = useSearchParams<{ ni?: string }>();
  const navigasi = useNavigate();
  const layar = buatLayar();
  const ni = typeof param.ni === "string" ? param.ni : "";
  const [form, setForm] = createStore<FormGrupSub>({ nama: "", items: [], dihapus: [] });

  const simpan = layar.kirim(async () => {
    const pesan = await props.simpan(ni, form);
    if (pesan !== null) return pesan;
    layar.bebas();
    await props.setelahSimpan();
    navigasi(-1);
  });

  const IkonUtama = props.teks.ikonUtama;
  return (
    <BingkaiManajemen judul={ni === "" ? props.teks.judulTambah : props.teks.judulEdit}>
      <MuatRekaman
        ni={ni}
        unduh={props.unduh}
        isi={(r) => setForm({ nama: r.nama ?? "", items: itemDari(r.sub), dihapus: [] })}
      >
        <form class="mx-auto flex w-full max-w-[56rem] flex-col gap-6 p-4 sm:p-6 md:p-8" data-tur={props.teks.tur} onSubmit={simpan}>
          <section class="flex flex-col gap-4 rounded-3xl border border-slate-200 bg-white p-4 shadow-sm sm:p-6 dark:border-slate-700 dark:bg-slate-800">
            <div class="flex items-start gap-3">
              <div class="flex h-10 w-10 shrink-0 items-center justify-center rounded-xl bg-slate-100 text-terang-biru dark:bg-slate-700 dark:text-white">
                <IkonUtama size={20} />
              </div>
              <div>
                <h2 class="font-bold">{props.teks.judulUtama}</h2>
                <p class="text-sm text-slate-500 dark:text-slate-400">{props.teks.barisUtama}</p>
              </div>
            </div>
            <KolomIsian
              teks={props.teks.labelNama}
              tipe="text"
              nilai={form.nama}
              atur-nilai={(v) => setForm("nama", v)}
              latar-belakang-label="bg-white dark:bg-slate-800"
            />
          </section>
          <DaftarIsianSub
            judul={props.teks.judul}
            subJudul={props.teks.subJudul}
            ikon={props.teks.ikon}
            items={form.items}
            teksKolom={props.teks.teksKolom}
            teksTombolTambah={props.teks.teksTombolTambah}
            teksKosongJudul={props.teks.teksKosongJudul}
            teksKosongDeskripsi={props.teks.teksKosongDeskripsi}
            onTambah={(item) => setForm("items", (l) => tambahItem(l, item))}
            onHapus={(item) => {
              const h = hapusItem(form.items, form.dihapus, item);
              setForm({ items: h.items, dihapus: h.dihapus });
            }}
            onUbah={(id, nama) => setForm("items", (i) => i.id === id, "nama", nama)}
          />
          <TombolForm M={layar.memuat} />
        </form>
      </MuatRekaman>
      <layar.Tampilan />
    </BingkaiManajemen>
  );
}
