import { fireEvent, render, screen } from "@solidjs/testing-library";
import { createStore } from "solid-js/store";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import DaftarIsianSub, { BINGKAI_MASUK, LAMA_MASUK_MS, LAMA_PINDAH_MS } from "./DaftarIsianSub";
import { hapusItem, itemDari, tambahItem, type ItemIsianSub } from "./isian-sub";

/** Owns the rows the way an editor does. */
function tampil(awal: ItemIsianSub[] = []) {
  const [s, set] = createStore<{ items: ItemIsianSub[]; dihapus: string[] }>({ items: awal, dihapus: [] });
  const hasil = render(() => (
    <DaftarIsianSub
      judul="Pilihan Varian"
      items={s.items}
      teksKolom="Nama pilihan varian *"
      teksTombolTambah="Tambah Pilihan Varian"
      teksKosongJudul="Belum ada pilihan varian"
      onTambah={(i) => set("items", (l) => tambahItem(l, i))}
      onHapus={(i) => set(hapusItem(s.items, s.dihapus, i))}
      onUbah={(id, nama) => set("items", (i) => i.id === id, "nama", nama)}
    />
  ));
  return { ...hasil, s };
}

const baris = (c: HTMLElement) => [...c.querySelectorAll<HTMLElement>("[data-item-sub]")];
const nomor = (c: HTMLElement) => baris(c).map((b) => b.querySelector("[data-nomor-item]")!.textContent);

describe("sub list card", () => {
  it("the empty state offers the first row; once one exists the add button sits in the header", () => {
    const { container, s } = tampil();
    expect(screen.getByText("Belum ada pilihan varian")).toBeTruthy();
    expect(screen.queryByText("Tambah Pilihan Varian")).toBeNull();
    fireEvent.click(screen.getByText("Tambah Pilihan Varian Pertama"));
    expect(s.items).toHaveLength(1);
    expect(screen.queryByText("Belum ada pilihan varian")).toBeNull();
    expect(screen.getByText("Tambah Pilihan Varian").closest("header")).not.toBeNull();
    fireEvent.click(screen.getByText("Tambah Pilihan Varian"));
    expect(nomor(container)).toEqual(["#2", "#1"]);
    expect(container.querySelector("[data-jumlah-item]")!.textContent).toBe("2");
  });

  it("numbers from the top down, changes a row by its key and removes the one whose button was pressed", () => {
    const { container, s } = tampil(itemDari([{ ni: "s", nama: "S" }, { ni: "m", nama: "M" }, { ni: "l", nama: "L" }]));
    expect(nomor(container)).toEqual(["#3", "#2", "#1"]);
    const kolom = baris(container)[2]!.querySelector("input")!;
    kolom.value = "Large";
    fireEvent.input(kolom);
    expect(s.items.map((i) => i.nama)).toEqual(["S", "M", "Large"]);
    fireEvent.click(baris(container)[1]!.querySelector('button[title="Hapus item"]')!);
    expect(s.items.map((i) => i.nama)).toEqual(["S", "Large"]);
    expect(s.dihapus).toEqual(["m"]);
    expect(nomor(container)).toEqual(["#2", "#1"]);
  });
});

describe("sub list motion", () => {
  let animasi: { el: Element; bingkai: Keyframe[]; opsi: KeyframeAnimationOptions }[];
  let selesai: () => void;

  beforeEach(() => {
    animasi = [];
    const janji = new Promise<void>((r) => (selesai = r));
    // Rows 60 px apart in document order, as a one-column grid would lay them out.
    vi.spyOn(Element.prototype, "getBoundingClientRect").mockImplementation(function (this: Element) {
      const semua = this.parentElement ? [...this.parentElement.querySelectorAll(":scope > [data-item-sub]")] : [];
      const i = this.hasAttribute("data-item-sub") && (this as HTMLElement).style.position !== "absolute" ? semua.filter((e) => (e as HTMLElement).style.position !== "absolute").indexOf(this) : 0;
      return { left: 0, top: i * 60, width: 300, height: 52, right: 300, bottom: i * 60 + 52, x: 0, y: i * 60, toJSON() {} } as DOMRect;
    });
    Element.prototype.animate = vi.fn(function (this: Element, bingkai: Keyframe[], opsi: KeyframeAnimationOptions) {
      animasi.push({ el: this, bingkai, opsi });
      return { finished: janji } as unknown as Animation;
    }) as never;
    vi.stubGlobal("requestAnimationFrame", (f: FrameRequestCallback) => (f(0), 0));
  });
  afterEach(() => {
    vi.restoreAllMocks();
    vi.unstubAllGlobals();
    delete (Element.prototype as Partial<Element>).animate;
  });

  it("a new row springs in on top while the rows below glide down from where they were", () => {
    const { container } = tampil(itemDari([{ ni: "a", nama: "A" }, { ni: "b", nama: "B" }]));
    fireEvent.click(screen.getByText("Tambah Pilihan Varian"));
    const [baru, a, b] = baris(container);
    expect(animasi.find((x) => x.el === baru)).toMatchObject({ bingkai: BINGKAI_MASUK, opsi: { duration: LAMA_MASUK_MS } });
    expect(BINGKAI_MASUK[1]).toMatchObject({ offset: 0.65, transform: "translate(0px, -2px) scale(1.05)" });
    expect(animasi.find((x) => x.el === a)!.bingkai[0]).toEqual({ transform: "translate(0px, -60px)" });
    expect(animasi.find((x) => x.el === b)).toMatchObject({ opsi: { duration: LAMA_PINDAH_MS } });
    expect(animasi).toHaveLength(3);
  });

  it("a removed row fades where it stood, out of the pointer's way, and goes once its exit ends; rows that did not move stay still", async () => {
    const { container } = tampil(itemDari([{ ni: "a", nama: "A" }, { ni: "b", nama: "B" }, { ni: "c", nama: "C" }]));
    const [a, b] = baris(container);
    fireEvent.click(b!.querySelector('button[title="Hapus item"]')!);
    // The leaving row is back in the grid, pinned at its old box.
    expect(b!.isConnected).toBe(true);
    expect(b!.style.position).toBe("absolute");
    expect(b!.style.top).toBe("60px");
    expect(b!.style.pointerEvents).toBe("none");
    const keluar = animasi.find((x) => x.el === b)!;
    expect(keluar.bingkai.at(-1)).toMatchObject({ opacity: 0 });
    expect(keluar.opsi).toMatchObject({ duration: 160, easing: "cubic-bezier(0.4, 0, 0.2, 1)" });
    // C moved up one place; A did not move.
    expect(animasi.filter((x) => x.el === a)).toEqual([]);
    expect(animasi.find((x) => x.el !== b)!.bingkai[0]).toEqual({ transform: "translate(0px, 60px)" });
    selesai();
    await Promise.resolve();
    await Promise.resolve();
    expect(b!.isConnected).toBe(false);
  });
});
