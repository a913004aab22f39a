import { fireEvent, render, waitFor } from "@solidjs/testing-library";
import { describe, expect, it, vi } from "vitest";
import DaftarPilihan from "./DaftarPilihan";
import { SEMUA, hurufAwal, terlihat, urutkan } from "./daftar-pilihan";
import KartuBernomor, { type ItemBernomor } from "./KartuBernomor";

const item = (nama: string, ni = nama) => ({ ni, nama, gambar: null });

/** Names of the cards on show and not leaving, in the order they stand. */
function tampil(c: HTMLElement): string[] {
  return [...c.querySelectorAll<HTMLElement>("[data-kunci]")]
    .filter((el) => el.style.position !== "absolute")
    .map((el) => el.dataset.kunci!.split("|")[1]);
}

describe("DaftarPilihan ordering and filtering (pure)", () => {
  it("sorts a copy with Indonesian collation and leaves the given list alone", () => {
    const asli = [item("kopi"), item("Apel"), item("Bakso"), item("apel hijau"), item("Es Teh")];
    const salinan = [...asli];
    expect(urutkan(asli).map((i) => i.nama)).toEqual(["Apel", "apel hijau", "Bakso", "Es Teh", "kopi"]);
    expect(asli).toEqual(salinan);
    expect(urutkan(undefined)).toEqual([]);
    expect(urutkan([])).toEqual([]);
  });

  it("takes initial letters from trimmed, upper-cased names, without duplicates", () => {
    expect(hurufAwal(urutkan([item("  kopi"), item("Kue"), item("es"), item("Bakso"), item("   ")]))).toEqual(["B", "E", "K"]);
  });

  it.each([
    ["  kopi susu", "K", "", true],
    ["  kopi susu", "S", "", false],
    ["Kopi Susu", SEMUA, "  SUSU ", true],
    ["Kopi Susu", SEMUA, "pi su", true],
    ["Kopi Susu", SEMUA, "teh", false],
    ["Kopi Susu", "K", "susu", true],
    ["Teh Susu", "K", "susu", false],
  ])("%j with letter %j and search %j is visible: %s", (nama, huruf, cari, hasil) => {
    expect(terlihat({ nama }, huruf, cari)).toBe(hasil);
  });
});

describe("DaftarPilihan view", () => {
  const lima = () => [item("Kopi"), item("Apel"), item("  bakso"), item("Kue"), item("Es Teh")];

  it("with 4 records shows neither search nor letter bar and sits centred", () => {
    const { container } = render(() => <DaftarPilihan daftar={lima().slice(0, 4)} />);
    expect(container.querySelector("input")).toBeNull();
    expect(container.querySelector("[data-bar-huruf]")).toBeNull();
    expect(container.querySelector("[data-tata-letak]")!.getAttribute("data-tata-letak")).toBe("tengah");
    expect(tampil(container)).toEqual(["Apel", "Kopi", "Kue", "  bakso"].sort((a, b) => new Intl.Collator("id").compare(a, b)));
  });

  it("with 5 records shows the search, the letter bar, the count and the description", () => {
    const { container, getByText } = render(() => (
      <DaftarPilihan daftar={lima()} judul="Pilih Tempat Usaha" deskripsi="Pilih tempat usaha untuk memulai kasir" satuan="gerai" teks-cari="Cari tempat usaha..." />
    ));
    expect(container.querySelector("input")!.placeholder).toBe("Cari tempat usaha...");
    const tombol = [...container.querySelectorAll("[data-bar-huruf] button")];
    expect(tombol.map((b) => b.textContent)).toEqual(["Semua", "A", "B", "E", "K"]);
    expect(tombol[0].className).toContain("tombol-nonaktif");
    expect(tombol[1].className).toContain("tombol-terang-biru");
    expect(getByText("Pilih Tempat Usaha")).toBeTruthy();
    expect(container.querySelector("[data-deskripsi]")!.textContent).toBe("5 gerai • Pilih tempat usaha untuk memulai kasir");
    expect(container.querySelector("[data-tata-letak]")!.getAttribute("data-tata-letak")).toBe("atas");
  });

  it("five records all starting with K show the search but no letter bar", () => {
    const { container } = render(() => <DaftarPilihan daftar={["Kopi", "Kue", "Keju", "Kacang", "Kurma"].map((n) => item(n))} />);
    expect(container.querySelector("input")).not.toBeNull();
    expect(container.querySelector("[data-bar-huruf]")).toBeNull();
  });

  it("filters by letter, then by search too; clearing the search keeps the letter", async () => {
    const { container, getByText } = render(() => <DaftarPilihan daftar={[...lima(), item("Kopi Susu", "ks")]} teks-kosong="Tempat usaha" />);
    fireEvent.click(getByText("K"));
    await waitFor(() => expect(tampil(container)).toEqual(["Kopi", "Kopi Susu", "Kue"]));
    expect(getByText("K").className).toContain("tombol-nonaktif");
    fireEvent.input(container.querySelector("input")!, { target: { value: "  SUSU " } });
    await waitFor(() => expect(tampil(container)).toEqual(["Kopi Susu"]));
    fireEvent.input(container.querySelector("input")!, { target: { value: "" } });
    await waitFor(() => expect(tampil(container)).toEqual(["Kopi", "Kopi Susu", "Kue"]));
    fireEvent.input(container.querySelector("input")!, { target: { value: "zzz" } });
    await waitFor(() => expect(container.querySelector("[data-tidak-ditemukan]")?.textContent).toBe('Tempat usaha "zzz" tidak ditemukan'));
  });

  it("pins a leaving card at its last box and out of the pointer's way", () => {
    const { container } = render(() => <DaftarPilihan daftar={lima()} />);
    fireEvent.input(container.querySelector("input")!, { target: { value: "kopi" } });
    const pergi = [...container.querySelectorAll<HTMLElement>("[data-kunci]")].filter((el) => el.style.position === "absolute");
    for (const el of pergi) expect(el.style.pointerEvents).toBe("none");
    expect(tampil(container)).toEqual(["Kopi"]);
  });

  it("keeps each numbered card's number while a search hides others", async () => {
    const data: ItemBernomor[] = [
      { ni: "1", nama: "Apel", sub: null },
      { ni: "2", nama: "Bakso", sub: [] },
      { ni: "3", nama: "Coklat", sub: [{ ni: "a", nama: "Susu" }, { ni: "b", nama: "Hitam" }] },
      { ni: "4", nama: "Dawet", sub: null },
      { ni: "5", nama: "Es", sub: null },
    ];
    const { container } = render(() => (
      <DaftarPilihan daftar={data} kartu={(i, posisi) => <KartuBernomor item={i as ItemBernomor} nomor={posisi + 1} />} />
    ));
    fireEvent.input(container.querySelector("input")!, { target: { value: "COK" } });
    await waitFor(() => expect(tampil(container)).toEqual(["Coklat"]));
    const kartu = container.querySelector('[data-kunci="3|Coklat"] [data-nomor]')!;
    expect(kartu.getAttribute("data-nomor")).toBe("3");
    expect([...kartu.querySelectorAll("[data-sub]")].map((s) => s.textContent)).toEqual(["3.1Susu", "3.2Hitam"]);
    // sub null and sub empty both show the header row only
    expect(container.querySelectorAll('[data-kunci="1|Apel"] [data-sub]').length).toBe(0);
  });

  it("an empty list shows the no-match line with an empty search and the buttons", () => {
    const { container, getByText } = render(() => <DaftarPilihan daftar={[]} tombol={<button>Tambah</button>} />);
    expect(container.querySelector("[data-tidak-ditemukan]")!.textContent).toBe('Data "" tidak ditemukan');
    expect(getByText("Tambah")).toBeTruthy();
  });

  it("a default card click hands the item to fungsi-pilih", () => {
    const pilih = vi.fn();
    const { getByText } = render(() => <DaftarPilihan daftar={[item("Kopi Senja", "t1")]} fungsi-pilih={pilih} />);
    fireEvent.click(getByText("Kopi Senja"));
    expect(pilih).toHaveBeenCalledWith(expect.objectContaining({ ni: "t1" }));
  });
});
