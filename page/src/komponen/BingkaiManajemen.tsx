import type { JSX } from "solid-js";

/** The frame of every editor: a brand-blue title bar and content that scrolls by itself. */
export default function BingkaiManajemen(props: { judul: string; children?: JSX.Element }) {
  return (
    <div class="flex h-full w-full flex-col">
      <h1 class="shrink-0 bg-terang-biru p-4 text-2xl font-bold text-white">{props.judul}</h1>
      <div class="min-h-0 flex-1 overflow-y-auto">{props.children}</div>
    </div>
  );
}
