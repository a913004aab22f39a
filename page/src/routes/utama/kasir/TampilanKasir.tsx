// The Kasir view: the showcase, the order it builds, and the payment that sends it.
import type { ProdukEtalase, TransaksiProduk } from "@tendara/contract";
import { useNavigate } from "@solidjs/router";
import { Show, createEffect, createMemo, createSignal, on, onCleanup, onMount } from "solid-js";
import { createStore, reconcile } from "solid-js/store";
import { LapisanJendela, LapisanMemuat } from "../../../dasar/lapisan";
import KosongDanTambah from "../../../komponen/KosongDanTambah";
import Memuat from "../../../komponen/Memuat";
import ProsesRespon from "../../../komponen/ProsesRespon";
import { PESAN_KESALAHAN_SERVER, buatLayar } from "../../../komponen/layar";
import { susunStrukOffline } from "../../../dasar/struk-escpos";
import { cetakStruk } from "../../../layanan/mesin-cetak";
import { bacaPenyimpanan, simpanStruk } from "../../../penyimpanan";
import { jumlahBelumTerkirim, simpanKeAntrean, terjualBelumTerkirim } from "./antrean";
import { buatCariKode } from "./cari";
import { buatPenyimpanDraf, bacaDraf, muatDraf, type Draf } from "./draf";
import Etalase, { type KendaliEtalase } from "./Etalase";
import { buatHitungTersedia, bukaPemilihVarian, masihAda, pilihanAwal, tambahKePesanan, urutkanProduk, type BarisPesanan, type VarianDipilih } from "./etalase";
import JendelaBerhasil from "./JendelaBerhasil";
import JendelaMetode from "./JendelaMetode";
import JendelaTunai from "./JendelaTunai";
import JendelaVarian from "./JendelaVarian";
import { badanTransaksi, kirimTransaksi, siapkanTransaksi, stokTerbaca, unduhEtalase, unduhNomorHarian, unduhSatuanHarga, unduhStok, type HasilEtalase, type HasilNomor, type HasilSatuanHarga, type HasilStok, type HasilUnggah } from "./kasir.data";
import { diterimaTertunda, kunciUntuk, type KunciBayar } from "./kunci";
import { aksiKunci, isianTeks } from "./kunci-kasir";
import PanelPesanan from "./PanelPesanan";
import { aturJumlah, formAwal, hitungJumlah, jumlahBaris, kurangiBaris } from "./pesanan";
import { buatPemindai } from "./pindai";

type Tahap = "metode" | "tunai" | "berhasil" | null;

export default function TampilanKasir(props: {
  "ni-tempat-usaha": string;
  /** The main screen's connection indicator: green is true. */
  koneksi?: boolean;
  /** The shop's name for a receipt the till composes itself. */
  "nama-toko"?: string;
}) {
  const navigasi = useNavigate();
  const layar = buatLayar();
  const [etalase, setEtalase] = createSignal<HasilEtalase>();
  const [stok, setStok] = createSignal<HasilStok>();
  const [nomor, setNomor] = createSignal<HasilNomor>();
  const [satuanHarga, setSatuanHarga] = createSignal<HasilSatuanHarga>();
  const [baris, setBaris] = createSignal<BarisPesanan[]>([]);
  const [form, setForm] = createStore(formAwal());
  const [varianUntuk, setVarianUntuk] = createSignal<ProdukEtalase | null>(null);
  const [tahap, setTahap] = createSignal<Tahap>(null);
  const [mengunggah, setMengunggah] = createSignal(false);
  const [kembalian, setKembalian] = createSignal<number>();
  let cetakTerakhir: () => void = () => {};
  // The key of the payment being sent, kept until the backend answers with a record.
  const [kunciBayar, setKunciBayar] = createSignal<KunciBayar | null>(null);
  // A sale that got no reply after every try: it may be kept offline.
  const [takTerkirim, setTakTerkirim] = createSignal<{ badan: TransaksiProduk; kunci: string } | null>(null);
  // The key a restart found in the draft: its payment may be recorded, unanswered.
  let kunciPulih: KunciBayar | null = null;
  const draf = buatPenyimpanDraf();
  const [niSesi, setNiSesi] = createSignal<string>();

  /** The daily number the panel shows: this order's expected number. */
  const nomorTampil = () => {
    const r = nomor();
    return Array.isArray(r) && typeof r[0] === "number" ? r[0] : undefined;
  };

  // Only the latest request's answer is shown: answers arrive in completion order.
  let nomorKe = 0;
  const muatNomor = () => {
    const ke = ++nomorKe;
    void unduhNomorHarian(props["ni-tempat-usaha"]).then((r) => {
      if (ke === nomorKe) setNomor(() => r);
    });
  };

  onMount(() => {
    const ni = props["ni-tempat-usaha"];
    // Marks for the benchmark: the later of the two downloads arrives, its synchronous work (stock
    // figures, order, the grid's elements) is done, then the frame that draws the grid.
    let tiba = 0;
    const tandaiTiba = (terapkan: () => void) => {
      const terakhir = ++tiba === 2;
      if (terakhir) performance.mark("etalase-tiba");
      terapkan();
      if (!terakhir) return;
      performance.mark("etalase-terpasang");
      requestAnimationFrame(() => performance.mark("etalase-tergambar"));
    };
    void unduhEtalase(ni).then((r) => tandaiTiba(() => setEtalase(() => r)));
    void unduhStok(ni).then((r) => tandaiTiba(() => setStok(() => r)));
    muatNomor();
    void unduhSatuanHarga().then((r) => setSatuanHarga(() => r));
    // The order of this session that a crash, a kill or a reload left behind.
    void (async () => {
      const sesi = await bacaPenyimpanan({ kunci: "NiSesi" });
      const d = bacaDraf(await muatDraf(), sesi, ni);
      if (d) {
        setBaris(d.baris);
        setForm(reconcile(d.form));
        setKunciBayar(d.kunci);
        kunciPulih = d.kunci;
      }
      setNiSesi(sesi);
    })().catch((e: unknown) => {
      console.error(e);
      setNiSesi("");
    });
  });

  const drafKini = (): Draf => ({
    "ni-sesi": niSesi() ?? "",
    "ni-tempat-usaha": props["ni-tempat-usaha"],
    baris: baris(),
    form: JSON.parse(JSON.stringify(form)) as Draf["form"],
    kunci: kunciBayar(),
  });
  // Every change of the order reaches the draft, once the stored one has been read.
  createEffect(() => {
    if (niSesi() === undefined) return;
    draf.catat(drafKini());
  });
  // Leaving the view discards the order, and its draft with it.
  onCleanup(() => void draf.hapus());

  const data = () => {
    const r = etalase();
    return Array.isArray(r) ? r[0] : undefined;
  };
  const dataStok = () => {
    const r = stok();
    return Array.isArray(r) ? r[0] : undefined;
  };
  const produk = () => data()?.produk ?? [];
  const hitung = createMemo(() => buatHitungTersedia(produk(), dataStok()));
  // Sales kept offline are taken off the downloaded figures until the backend has them.
  const terjualOffline = createMemo(() => terjualBelumTerkirim(props["ni-tempat-usaha"]));
  const tersedia = createMemo(() => hitung()(terjualOffline().length > 0 ? [...terjualOffline(), ...baris()] : baris()));
  // From the downloaded stock alone, so adding to the order never reorders the grid.
  const urut = createMemo(() => urutkanProduk(produk(), hitung()([])));
  const jumlah = createMemo(() => hitungJumlah(baris(), form.diskon));

  // Other tills sell against the same backend: a new order's first line asks for the number
  // again, so the one called out is the one its receipt will print.
  createEffect(
    on(
      () => baris().length > 0,
      (ada, tadi) => {
        if (ada && tadi === false) muatNomor();
      },
    ),
  );

  const tambah = (p: ProdukEtalase, pilihan: VarianDipilih[]) => setBaris((b) => tambahKePesanan(b, p, pilihan));
  const pilihProduk = (p: ProdukEtalase) => {
    const d = data();
    if (!d) return;
    if (bukaPemilihVarian(p, d.varian)) setVarianUntuk(p);
    else tambah(p, pilihanAwal(p, d.varian));
  };

  // After the first download, a failed one keeps the figures on screen rather than taking the
  // grid away; it is tried again with the next sale and whenever the connection comes back.
  let stokKe = 0;
  const [stokTertinggal, setStokTertinggal] = createSignal(false);
  const muatUlangStok = async (beriTahu: boolean) => {
    const ke = ++stokKe;
    let r: HasilStok;
    try {
      r = await unduhStok(props["ni-tempat-usaha"]);
    } catch (e) {
      console.error(e);
      r = "G";
    }
    if (ke !== stokKe) return;
    if (stokTerbaca(r)) {
      setStokTertinggal(false);
      setStok(() => r);
      return;
    }
    setStokTertinggal(true);
    if (beriTahu) layar.gagal(PESAN_KESALAHAN_SERVER);
  };
  createEffect(
    on(
      () => props.koneksi,
      (hijau, tadi) => {
        if (hijau && tadi === false && stokTertinggal()) void muatUlangStok(false);
      },
    ),
  );
  // A queued sale that left the queue (recorded, or refused) is no longer taken off the figures:
  // the backend's own figures are asked for again.
  createEffect(
    on(jumlahBelumTerkirim, (n, tadi) => {
      if (tadi !== undefined && n < tadi) void muatUlangStok(false);
    }),
  );

  /** Downloads the stock again and starts an empty order. */
  const segarkanStok = async () => {
    setBaris([]);
    await muatUlangStok(true);
  };
  /**
   * After an offline sale: an empty order, the figures lowered locally, and no download from a
   * backend just found out of reach; the next online sale or a green indicator asks again.
   */
  const tundaStok = () => {
    setBaris([]);
    setStokTertinggal(true);
  };

  const bayar = () => {
    if (mengunggah()) return;
    if (baris().length === 0) return layar.gagal("Belum ada yang dipesan");
    if (jumlah().subtotal < 0) return layar.gagal("Subtotal tidak boleh < 0");
    if (jumlah().total < 0) return layar.gagal("Total tidak boleh < 0");
    setTahap("metode");
  };

  /** After a recorded or a kept sale: the change, the receipt, a fresh order. */
  const selesaiJual = (uangKembali: number, struk: number[], offline = false) => {
    setKunciBayar(null);
    void draf.hapus();
    setKembalian(uangKembali);
    setTahap("berhasil");
    // Also what "Cetak Struk" runs: a receipt that did not print is said, for its own full time
    // (the send can take seconds), and may be tried again.
    cetakTerakhir = () =>
      void cetakStruk(struk).then((c) => {
        if (c.status === "gagal") layar.gagalBaru(`Struk gagal dicetak (${c.alamat})`);
      });
    cetakTerakhir();
    setForm(reconcile(formAwal()));
    if (offline) tundaStok();
    else void segarkanStok();
    // The fresh order is the day's next one; the number shown must follow.
    muatNomor();
    layar.berhasil("Transaksi berhasil");
  };

  const unggah = async () => {
    // One sale, one upload: a second Enter or click while it is on its way sends nothing.
    if (mengunggah()) return;
    setMengunggah(true);
    setTakTerkirim(null);
    let h: HasilUnggah;
    let dikirim: { badan: TransaksiProduk; kunci: string } | null = null;
    try {
      const siap = await siapkanTransaksi(props["ni-tempat-usaha"], form, baris());
      if ("pesan" in siap) h = siap;
      else {
        const k = kunciUntuk(kunciBayar(), siap.badan);
        setKunciBayar(k);
        // On disk before it leaves: a till killed now starts again with this order and its key.
        await draf.tulisSekarang(drafKini());
        dikirim = { badan: siap.badan, kunci: k.kunci };
        h = await kirimTransaksi(siap.badan, k.kunci);
      }
    } catch (e) {
      console.error(e);
      h = { pesan: PESAN_KESALAHAN_SERVER };
    }
    setMengunggah(false);
    // A failure keeps the order, the form and the payment: "Bayar" starts over from the checks.
    if ("pesan" in h) {
      if (h.takTerjangkau && dikirim) {
        setTakTerkirim(dikirim);
        setTahap("tunai");
      }
      return layar.gagal(h.pesan);
    }
    // Kept for "Cetak Ulang" whether or not it prints now; a failure to keep it does not touch the sale.
    const n = h.berhasil.nomor ?? nomorTampil();
    void simpanStruk({ nomor: n === undefined ? null : String(n), waktu: Date.now(), total: jumlah().total, data: h.berhasil.struk }).catch((e: unknown) => console.error(e));
    selesaiJual(h.berhasil.kembalian, h.berhasil.struk);
  };

  /** "Simpan & Cetak Offline": the sale goes to the queue, and the till goes on as after a success. */
  const simpanOffline = async () => {
    const t = takTerkirim();
    if (!t || mengunggah()) return;
    setMengunggah(true);
    const { total, diskon } = jumlah();
    const diterima = t.badan["pertukaran-tunai"].diterima;
    const uangKembali = diterima - total;
    const waktu = Date.now();
    const terjual = baris();
    try {
      await simpanKeAntrean({ waktu, kunci: t.kunci, "ni-sesi": t.badan["ni-sesi"], badan: t.badan, total, diterima, kembalian: uangKembali });
    } catch (e) {
      console.error(e);
      setMengunggah(false);
      return layar.gagal(PESAN_KESALAHAN_SERVER);
    }
    setMengunggah(false);
    setTakTerkirim(null);
    const struk = susunStrukOffline({
      namaToko: props["nama-toko"] ?? "",
      waktu,
      baris: terjual.map((b) => ({
        nama: b.nama,
        opsi: b.varian.map((v) => v.nama),
        jumlah: b.jumlah,
        satuan: Object.values(b.satuan)[0],
        harga: b.harga + b.varian.reduce((s, v) => s + v.harga, 0),
        subtotal: jumlahBaris(b),
      })),
      diskon,
      total,
      tunai: diterima,
      kembalian: uangKembali,
    });
    selesaiJual(uangKembali, struk, true);
    void simpanStruk({ nomor: null, waktu, total, data: struk }).catch((e: unknown) => console.error(e));
  };

  // The keyboard and the barcode scanner (a keyboard that types a code and Enter in one burst).
  let kendali: KendaliEtalase | undefined;
  const cariKode = createMemo(() => buatCariKode(produk()));
  const pindai = (kode: string) => {
    const p = cariKode()(kode);
    if (p) pilihProduk(p);
    else layar.gagal(`Produk dengan kode ${kode.trim()} tidak ditemukan`);
  };
  const ubahTerakhir = (ubah: (b: BarisPesanan[], i: number) => BarisPesanan[]) => {
    const b = baris();
    if (b.length > 0) setBaris(ubah(b, b.length - 1));
  };
  const pemindai = buatPemindai(() => performance.now());
  const jendelaTerbuka = () =>
    varianUntuk() !== null || tahap() !== null || mengunggah() || document.getElementById("jendela")?.querySelector('[role="dialog"]:not([inert])') != null;
  // Whether the last input was a key rather than a pointer: focus handed back then shows its ring.
  let lewatTombol = false;
  const padaTunjuk = () => {
    lewatTombol = false;
  };
  const padaTombol = (e: KeyboardEvent) => {
    lewatTombol = true;
    if (e.isComposing || e.defaultPrevented) return;
    const jendela = jendelaTerbuka();
    const aktif = document.activeElement;
    const isian = isianTeks(aktif) ? (aktif === kendali?.kolomCari() ? "cari" : "lain") : null;
    if (!jendela && isian === null) {
      const polos = !e.ctrlKey && !e.altKey && !e.metaKey;
      if (e.key === "Enter" && polos) {
        const kode = pemindai.enter();
        if (kode !== null) {
          // Not a press of the focused card: the scan adds its own product.
          e.preventDefault();
          e.stopPropagation();
          pindai(kode);
          return;
        }
      } else if (e.key.length === 1 && polos && !e.repeat) {
        // Inside a burst a "-" or "+" is part of a code, not a shortcut.
        if (pemindai.karakter(e.key)) {
          e.preventDefault();
          return;
        }
      } else if (e.key !== "Shift" && e.key !== "CapsLock") pemindai.putus();
      // A key held down repeats faster than a scanner types; it is never part of a code.
      if (e.repeat) pemindai.putus();
    }
    const aksi = aksiKunci(e, { jendela, isian });
    if (aksi === null) return;
    e.preventDefault();
    switch (aksi) {
      case "cari":
        kendali?.fokusCari();
        break;
      case "bayar":
        bayar();
        break;
      case "tambah-terakhir":
        ubahTerakhir((b, i) => (masihAda(tersedia().get(b[i]!.ni)) ? aturJumlah(b, i, b[i]!.jumlah + 1) : b));
        break;
      case "kurang-terakhir":
        ubahTerakhir(kurangiBaris);
        break;
      case "hapus-terakhir":
        ubahTerakhir((b, i) => aturJumlah(b, i, 0));
        break;
    }
  };
  onMount(() => {
    document.addEventListener("keydown", padaTombol, true);
    document.addEventListener("pointerdown", padaTunjuk, true);
    onCleanup(() => {
      document.removeEventListener("keydown", padaTombol, true);
      document.removeEventListener("pointerdown", padaTunjuk, true);
    });
  });
  const tutupPemilih = () => {
    setVarianUntuk(null);
    // Back to the card it was opened from, so the keyboard carries on where it was.
    queueMicrotask(() => kendali?.fokusGrid(lewatTombol));
  };

  /**
   * The cash the window opens with: a sale that got no reply keeps its amount; so does the payment
   * a restart found unanswered, while the order is still that one, so paying again sends the same
   * body under the same key and the backend answers with the sale it recorded.
   */
  const diterimaAwal = (): number | undefined => {
    const t = takTerkirim();
    if (t) return t.badan["pertukaran-tunai"].diterima;
    const k = kunciBayar();
    if (k === null || k !== kunciPulih) return undefined;
    return diterimaTertunda(k, badanTransaksi(props["ni-tempat-usaha"], niSesi() ?? "", { ...form, "metode-pembayaran": { tipe: "tunai", bank: "tunai" } }, baris()));
  };

  const bayarTunai = (diterima: number) => {
    if (mengunggah()) return;
    const total = jumlah().total;
    if (total > diterima) return layar.gagal("Uang yang diterima kurang");
    setForm("pertukaran-tunai", { diterima, kembalian: diterima - total });
    setTahap(null);
    setForm("metode-pembayaran", { tipe: "tunai", bank: "tunai" });
    void unggah();
  };

  const kosong = () => (
    <KosongDanTambah
      judul="Belum ada produk yang tersedia"
      deskripsi="Tambahkan produk untuk mulai berjualan."
      fungsi={() => navigasi("/manajemen/produk/edit")}
    />
  );

  return (
    <ProsesRespon res={etalase} kosong={kosong()}>
      <Show when={data() && data()!.produk.length > 0} fallback={kosong()}>
        <div class="grid h-full grid-cols-[minmax(0,1fr)_20rem]">
          <Etalase data={data()!} stok={stok} urut={urut()} tersedia={tersedia()} pilih={pilihProduk} kendali={(k) => (kendali = k)} />
          <div aria-hidden="true" />
        </div>
        <PanelPesanan
          baris={baris}
          atur-baris={setBaris}
          tersedia={tersedia}
          form={form}
          atur-form={setForm}
          jumlah={jumlah}
          nomor={nomor}
          satuan-harga={satuanHarga}
          sibuk={mengunggah}
          bayar={bayar}
        />
        {/* One layer mount per window: each keeps its own exit animation. */}
        <LapisanJendela>
          <Show when={varianUntuk()}>
            {(p) => (
              <JendelaVarian
                produk={p()}
                varian={data()!.varian}
                tambah={(pilihan) => {
                  tambah(p(), pilihan);
                  tutupPemilih();
                }}
                atur-ulang={tutupPemilih}
              />
            )}
          </Show>
        </LapisanJendela>
        <LapisanJendela>
          <Show when={tahap() === "metode"}>
            <JendelaMetode total={jumlah().total} tunai={() => setTahap("tunai")} atur-ulang={() => setTahap(null)} />
          </Show>
        </LapisanJendela>
        <LapisanJendela>
          <Show when={tahap() === "tunai"}>
            <JendelaTunai
              total={jumlah().total}
              bayar={bayarTunai}
              atur-ulang={() => {
                setTakTerkirim(null);
                setTahap(null);
              }}
              awal={diterimaAwal()}
              offline={takTerkirim() ? { pesan: PESAN_KESALAHAN_SERVER, simpan: () => void simpanOffline() } : undefined}
            />
          </Show>
        </LapisanJendela>
        <LapisanJendela>
          <Show when={tahap() === "berhasil"}>
            <JendelaBerhasil kembalian={kembalian()} cetak={() => cetakTerakhir()} atur-ulang={() => setTahap(null)} />
          </Show>
        </LapisanJendela>
        <LapisanMemuat>
          <Show when={mengunggah()}>
            <div class="fixed inset-0 bg-slate-950/30" data-penutup-unggah="">
              <Memuat M={() => ({ tipe: "lingkaran" })} tanpa-muat-ulang />
            </div>
          </Show>
        </LapisanMemuat>
        <layar.Tampilan />
      </Show>
    </ProsesRespon>
  );
}
