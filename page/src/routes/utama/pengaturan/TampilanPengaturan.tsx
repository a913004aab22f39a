// The settings view: a segmented tab bar over the location, printer, display and update tabs.
import { useNavigate } from "@solidjs/router";
import { CloudDownload, Palette, Printer, Store } from "lucide-solid";
import { Motion } from "solid-motionone";
import { For, Match, Show, Switch, createEffect, createMemo, createResource, createSignal, on, onMount, type JSX } from "solid-js";
import { tombolUtama } from "../../../dasar/gerak";
import { LapisanJendela } from "../../../dasar/lapisan";
import BagianMesinCetak from "./BagianMesinCetak";
import JendelaMasukanUangTunai from "../../../komponen/JendelaMasukanUangTunai";
import { buatLayar } from "../../../komponen/layar";
import { jenisPlatform } from "../../../layanan/platform";
import { alamatEditor } from "../daftar/daftar-manajemen";
import TabPembaruan from "./TabPembaruan";
import TabTampilan from "./TabTampilan";
import TabTempatUsaha from "./TabTempatUsaha";
import { ALAMAT_PEMILIHAN_TEMPAT_USAHA, EDITOR_TEMPAT_USAHA, TAB_AWAL, adalahAdmin, tabSetelahTipe, tabTerlihat, type IdTab } from "./pengaturan";
import { bacaNiAkun, bacaTipePengguna, tinggalkanTempatUsaha, unduhTempatUsaha, type HasilTempatUsaha } from "./pengaturan.data";

const IKON: Record<IdTab, () => JSX.Element> = {
  "tempat-usaha": () => <Store size={18} />,
  perangkat: () => <Printer size={18} />,
  tema: () => <Palette size={18} />,
  pembaruan: () => <CloudDownload size={18} />,
};

export default function TampilanPengaturan(props: { "ni-tempat-usaha": string; "tipe-pengguna"?: string }) {
  const navigasi = useNavigate();
  const layar = buatLayar();
  const [platform] = createResource(jenisPlatform);
  const [tipeTersimpan, setTipeTersimpan] = createSignal<string>();
  const [niAkun, setNiAkun] = createSignal<string>();
  const [tempatUsaha, setTempatUsaha] = createSignal<HasilTempatUsaha>();
  const namaToko = () => {
    const r = tempatUsaha();
    return Array.isArray(r) ? (r[0]?.nama ?? "") : "";
  };
  const [tab, setTab] = createSignal<IdTab>(TAB_AWAL);
  const [tunaiTerbuka, setTunaiTerbuka] = createSignal(false);

  onMount(() => {
    // The main screen hands the type over once the user record is in; only without it is the store asked.
    if (props["tipe-pengguna"] === undefined) void bacaTipePengguna().then(setTipeTersimpan);
    void bacaNiAkun().then(setNiAkun);
  });

  /** Undefined until the user type is known. */
  const admin = createMemo(() => {
    const t = props["tipe-pengguna"] ?? tipeTersimpan();
    return t === undefined ? undefined : adalahAdmin(t);
  });

  createEffect(
    on(admin, (a) => {
      if (a !== undefined) setTab((t) => tabSetelahTipe(t, a));
    }),
  );

  // The location record is asked for once, as soon as the administrator, account and location are known.
  let diminta = false;
  createEffect(() => {
    const akun = niAkun();
    const ni = props["ni-tempat-usaha"];
    if (diminta || admin() !== true || !akun || ni === "") return;
    diminta = true;
    void unduhTempatUsaha(ni, akun).then((r) => setTempatUsaha(() => r));
  });

  const daftarTab = () => tabTerlihat(admin() === true, platform());

  const gantiTempatUsaha = (uangTunai: number) => {
    setTunaiTerbuka(false);
    layar.sibuk();
    void tinggalkanTempatUsaha(uangTunai)
      .catch((e: unknown) => console.error(e))
      .then(() => navigasi(ALAMAT_PEMILIHAN_TEMPAT_USAHA, { replace: true }));
  };

  return (
    <div class="h-full overflow-y-auto p-4 md:p-6" data-tampilan="pengaturan">
      <div class="lebar-maks flex flex-col gap-5">
        <div class="flex justify-center">
          <div class="flex max-w-full flex-wrap justify-center gap-1 rounded-2xl bg-slate-200 p-1 dark:bg-slate-800" role="tablist">
            <For each={daftarTab()}>
              {(t) => (
                <Motion.button
                  {...tombolUtama()}
                  type="button"
                  role="tab"
                  aria-selected={tab() === t.id}
                  data-tab={t.id}
                  class="flex items-center gap-2 rounded-xl px-4 py-2 text-sm transition-colors"
                  classList={{
                    "bg-terang-biru font-bold text-white shadow-sm dark:bg-sky-800": tab() === t.id,
                    "text-slate-500 hover:text-slate-900 dark:text-slate-400 dark:hover:text-slate-100": tab() !== t.id,
                  }}
                  onClick={() => setTab(t.id)}
                >
                  {IKON[t.id]()}
                  {t.label}
                </Motion.button>
              )}
            </For>
          </div>
        </div>

        <Switch>
          <Match when={tab() === "tempat-usaha" && admin() === true}>
            <TabTempatUsaha
              res={tempatUsaha}
              ubah={() => navigasi(alamatEditor(EDITOR_TEMPAT_USAHA, props["ni-tempat-usaha"]))}
              ganti={() => setTunaiTerbuka(true)}
            />
          </Match>
          <Match when={tab() === "perangkat"}>
            <BagianMesinCetak nama-toko={namaToko()} />
          </Match>
          <Match when={tab() === "tema"}>
            <TabTampilan platform={platform()} />
          </Match>
          <Match when={tab() === "pembaruan" && platform() === "desktop"}>
            <TabPembaruan />
          </Match>
        </Switch>
      </div>
      <LapisanJendela>
        <Show when={tunaiTerbuka()}>
          <JendelaMasukanUangTunai fungsi={gantiTempatUsaha} atur-ulang={() => setTunaiTerbuka(false)} />
        </Show>
      </LapisanJendela>
      <layar.Tampilan memuat-di-lapisan />
    </div>
  );
}
