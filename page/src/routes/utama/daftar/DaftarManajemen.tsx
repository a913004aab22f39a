// One management list tab: the location's records in DaftarPilihan, the add button, and the
// empty state; a card opens the record's editor.
import { useNavigate } from "@solidjs/router";
import { Motion } from "solid-motionone";
import { tombolUtama } from "../../../dasar/gerak";
import DaftarPilihan from "../../../komponen/DaftarPilihan";
import KartuBernomor from "../../../komponen/KartuBernomor";
import KosongDanTambah from "../../../komponen/KosongDanTambah";
import ProsesRespon from "../../../komponen/ProsesRespon";
import { TAB_DAFTAR, alamatEditor, type PosisiDaftar } from "./daftar-manajemen";
import { unduhDaftar, type ItemManajemen } from "./manajemen.data";
import { ikutiUnduhan } from "../../../dasar/unduhan";

export default function DaftarManajemen(props: { posisi: PosisiDaftar; "ni-tempat-usaha": string }) {
  const navigasi = useNavigate();
  const tab = () => TAB_DAFTAR[props.posisi];
  const res = ikutiUnduhan(() => props["ni-tempat-usaha"], (ni) => unduhDaftar(props.posisi, ni));
  const daftar = (): ItemManajemen[] => {
    const r = res();
    return Array.isArray(r) ? r : [];
  };

  const baru = () => navigasi(alamatEditor(tab().editor));
  const buka = (item: ItemManajemen) => navigasi(alamatEditor(tab().editor, item.ni));

  return (
    <ProsesRespon res={res} kosong={<KosongDanTambah judul={tab()["judul-kosong"]} deskripsi={tab()["deskripsi-kosong"]} fungsi={baru} />}>
      <DaftarPilihan
        daftar={daftar()}
        teks-cari={tab()["teks-cari"]}
        teks-kosong={tab()["teks-kosong"]}
        fungsi-pilih={buka}
        kartu={tab().kartu === "bernomor" ? (item, posisi) => <KartuBernomor item={item} nomor={posisi + 1} fungsi={() => buka(item)} /> : undefined}
        tombol={
          <Motion.button {...tombolUtama()} type="button" class="tombol-terang-biru" data-tur={tab().tur} onClick={baru}>
            {tab().tombol}
          </Motion.button>
        }
      />
    </ProsesRespon>
  );
}
