// Asked before a session ends or the account signs out while sales kept offline are still unsent.
import JendelaDialog from "../../komponen/JendelaDialog";
import TombolLanjutkanKembali from "../../komponen/TombolLanjutkanKembali";

export default function JendelaBelumTerkirim(props: { jumlah: number; lanjutkan: () => void; "atur-ulang": () => void }) {
  return (
    <JendelaDialog atur-ulang={() => props["atur-ulang"]()}>
      <form
        class="flex flex-col gap-4"
        data-konfirmasi-belum-terkirim=""
        onSubmit={(e) => {
          e.preventDefault();
          props.lanjutkan();
        }}
      >
        <h2 class="text-xl font-bold">Penjualan Belum Terkirim</h2>
        <p class="text-slate-600 dark:text-slate-300">
          {props.jumlah} penjualan belum terkirim ke server. Penjualan tetap tersimpan di perangkat ini dan dikirim otomatis saat koneksi kembali.
        </p>
        <TombolLanjutkanKembali atur-ulang={() => props["atur-ulang"]()} />
      </form>
    </JendelaDialog>
  );
}
