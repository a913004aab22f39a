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
      {/* At the bottom-left corner, level with the screens' buttons in the bottom-right one, which would hide it in the middle. */}
      <p class="absolute bottom-8 left-6 text-left text-sm text-slate-400 min-[960px]:bottom-[4.6rem] min-[960px]:left-16">Kamu bisa sentuh halaman ini untuk melanjutkan</p>
    </button>
  );
}
