import Lottie from "./Lottie";

/** Empty state that is itself the button to create the first record. */
export default function KosongDanTambah(props: { judul: string; deskripsi: string; fungsi: () => void }) {
  return (
    <button
      type="button"
      data-tur="kosong-dan-tambah"
      class="relative flex h-full w-full flex-col items-center justify-start gap-3 p-6 text-center"
      onClick={() => props.fungsi()}
    >
      <Lottie sumber="/panduan/Discover.lottie" class="h-[50vh] w-full" />
      <h2 class="text-2xl font-bold">{props.judul}</h2>
      <p class="max-w-xl">{props.deskripsi}</p>
      <p class="absolute inset-x-0 bottom-4 text-sm text-slate-400">Kamu bisa sentuh halaman ini untuk melanjutkan</p>
    </button>
  );
}
