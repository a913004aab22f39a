import { fireEvent, render } from "@solidjs/testing-library";
import { Show, createSignal } from "solid-js";
import { Presence } from "solid-motionone";
import { describe, expect, it, vi } from "vitest";
import type { CatatanPilihPilihan } from "./jenis";
import Jendela from "./Jendela";
import JendelaPilihPilihan from "./JendelaPilihPilihan";

const lepasEscape = () => fireEvent.keyUp(document, { key: "Escape" });

describe("Jendela", () => {
  it("Escape while typing leaves the field; a second Escape closes the window", () => {
    const tutup = vi.fn();
    const { container } = render(() => (
      <Jendela atur-ulang={tutup}>
        <input />
        <button>ok</button>
      </Jendela>
    ));
    const isian = container.querySelector("input")!;
    isian.focus();
    lepasEscape();
    expect(document.activeElement).not.toBe(isian);
    expect(tutup).not.toHaveBeenCalled();
    lepasEscape();
    expect(tutup).toHaveBeenCalledTimes(1);
  });

  it("Escape on a focused button closes at once; other keys do nothing", () => {
    const tutup = vi.fn();
    const { getByText } = render(() => (
      <Jendela atur-ulang={tutup}>
        <button>ok</button>
      </Jendela>
    ));
    getByText("ok").focus();
    fireEvent.keyUp(document, { key: "Enter" });
    expect(tutup).not.toHaveBeenCalled();
    lepasEscape();
    expect(tutup).toHaveBeenCalledTimes(1);
  });

  it("stops listening once removed", () => {
    const tutup = vi.fn();
    const [buka, setBuka] = createSignal(true);
    render(() => (
      <Show when={buka()}>
        <Jendela atur-ulang={tutup} />
      </Show>
    ));
    setBuka(false);
    lepasEscape();
    expect(tutup).not.toHaveBeenCalled();
  });

  it("one Escape closes only the window on top; the one beneath stays until the next", () => {
    const [bawah, setBawah] = createSignal(true);
    const [atas, setAtas] = createSignal(true);
    render(() => (
      <Show when={bawah()}>
        <Jendela atur-ulang={() => setBawah(false)}>
          <p>bawah</p>
          <Show when={atas()}>
            <Jendela atur-ulang={() => setAtas(false)}>
              <p>atas</p>
            </Jendela>
          </Show>
        </Jendela>
      </Show>
    ));
    lepasEscape();
    expect([bawah(), atas()]).toEqual([true, false]);
    lepasEscape();
    expect(bawah()).toBe(false);
  });

  it("a window opened later is on top even when it was written first", () => {
    const tutupA = vi.fn();
    const [bukaB, setBukaB] = createSignal(false);
    const [bukaA] = createSignal(true);
    const tutupB = vi.fn(() => setBukaB(false));
    render(() => (
      <>
        <Show when={bukaB()}>
          <Jendela atur-ulang={tutupB} />
        </Show>
        <Show when={bukaA()}>
          <Jendela atur-ulang={tutupA} />
        </Show>
      </>
    ));
    setBukaB(true);
    lepasEscape();
    expect(tutupB).toHaveBeenCalledTimes(1);
    expect(tutupA).not.toHaveBeenCalled();
    lepasEscape();
    expect(tutupA).toHaveBeenCalledTimes(1);
  });

  it("takes no clicks while it plays its exit after closing", () => {
    const [buka, setBuka] = createSignal(true);
    const klik = vi.fn();
    render(() => (
      <Presence>
        <Show when={buka()}>
          <Jendela atur-ulang={() => setBuka(false)}>
            <button onClick={klik}>Bayar</button>
          </Jendela>
        </Show>
      </Presence>
    ));
    const jendela = document.querySelector<HTMLElement>("[role=dialog]")!;
    expect(jendela.hasAttribute("inert")).toBe(false);
    setBuka(false);
    // Still in the page for its exit animation, but out of reach.
    expect(jendela.isConnected).toBe(true);
    expect(jendela.hasAttribute("inert")).toBe(true);
  });
});

describe("JendelaPilihPilihan", () => {
  const PILIHAN = [
    { ni: "a", nama: "Pedas" },
    { ni: "b", nama: "Manis" },
    { ni: "c", nama: "Asin" },
    { ni: "d", nama: "Gurih" },
  ];

  function pasang(dipilih: string[]) {
    const aturForm = vi.fn();
    const tutup = vi.fn();
    const catatan: CatatanPilihPilihan = { judul: "Pilih varian", pilihan: PILIHAN, dipilih, "atur-form": aturForm, "atur-ulang": tutup };
    const hasil = render(() => <JendelaPilihPilihan jendela-pilih-pilihan={() => catatan} />);
    const kolom = (nama: string) => [...hasil.container.querySelectorAll(`[data-kolom=${nama}] button`)].map((b) => b.textContent);
    const klik = (nama: string) => fireEvent.click(hasil.getByText(nama));
    return { ...hasil, aturForm, tutup, kolom, klik };
  }

  it("lists both columns in the order of the entries", () => {
    const { kolom } = pasang(["c", "a"]);
    expect(kolom("dipilih")).toEqual(["Pedas", "Asin"]);
    expect(kolom("pilihan")).toEqual(["Manis", "Gurih"]);
  });

  it("hands back kept entries in their order, then added ones in adding order", () => {
    const { klik, kolom, aturForm, tutup, getByText } = pasang(["c", "a", "b"]);
    klik("Manis"); // removed
    klik("Gurih"); // added
    klik("Manis"); // added again: now last
    expect(kolom("pilihan")).toEqual([]);
    fireEvent.click(getByText("Lanjutkan"));
    expect(aturForm).toHaveBeenCalledWith(["c", "a", "d", "b"]);
    expect(tutup).toHaveBeenCalledTimes(1);
    expect(aturForm.mock.invocationCallOrder[0]).toBeLessThan(tutup.mock.invocationCallOrder[0]!);
  });

  it("Kembali after changes hands back nothing", () => {
    const { klik, aturForm, tutup, getByText } = pasang(["a"]);
    klik("Pedas");
    klik("Asin");
    fireEvent.click(getByText("Kembali"));
    expect(aturForm).not.toHaveBeenCalled();
    expect(tutup).toHaveBeenCalledTimes(1);
  });
});
