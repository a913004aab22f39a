import { fireEvent, render } from "@solidjs/testing-library";
import { createSignal } from "solid-js";
import { describe, expect, it, vi } from "vitest";
import KolomIsian from "./KolomIsian";

const label = (c: HTMLElement) => c.querySelector("label")!;
const isian = (c: HTMLElement) => c.querySelector("input")!;

describe("KolomIsian", () => {
  it.each([
    ["Nama*", "Nama", true],
    ["Nama kategori *", "Nama kategori ", true],
    ["Nama", "Nama", false],
    ["Harga * satuan", "Harga * satuan", false],
  ])("label %j shows %j with the required mark: %s", (teks, tampil, wajib) => {
    const { container } = render(() => <KolomIsian teks={teks} />);
    const merah = label(container).querySelector(".text-red-500");
    expect(merah?.textContent ?? null).toBe(wajib ? " *" : null);
    expect(label(container).firstChild?.textContent).toBe(tampil);
  });

  it("links the label to its field", () => {
    const { container } = render(() => <KolomIsian teks="Nama" />);
    expect(label(container).htmlFor).toBe(isian(container).id);
    expect(isian(container).id).not.toBe("");
  });

  it("raises the label for a value set by the owner, without typing", () => {
    const [nilai, setNilai] = createSignal("");
    const { container } = render(() => <KolomIsian teks="Nama" nilai={nilai()} />);
    expect(label(container).style.transform).toBe("translateY(-50%)");
    expect(label(container).className).toContain("text-slate-400");
    setNilai("Kopi Susu");
    expect(isian(container).value).toBe("Kopi Susu");
    // Not laid out in jsdom: half of the 52 px default height.
    expect(label(container).style.transform).toBe("translateY(calc(-50% - 26px))");
    expect(label(container).className).toContain("bg-slate-100");
    expect(label(container).className).not.toContain("text-slate-400");
  });

  it("raises with typing, reports each input, and lowers again when emptied", () => {
    const aturNilai = vi.fn();
    const { container } = render(() => <KolomIsian teks="Nama" atur-nilai={aturNilai} latar-belakang-label="bg-white" />);
    fireEvent.input(isian(container), { target: { value: "a" } });
    expect(aturNilai).toHaveBeenLastCalledWith("a");
    expect(label(container).hasAttribute("data-naik")).toBe(true);
    expect(label(container).className).toContain("bg-white");
    fireEvent.input(isian(container), { target: { value: "" } });
    expect(aturNilai).toHaveBeenLastCalledWith("");
    expect(label(container).hasAttribute("data-naik")).toBe(false);
  });

  it.each<["date" | "time" | "text", boolean]>([
    ["date", true],
    ["time", true],
    ["text", false],
  ])("an empty %s field keeps its label raised: %s", (tipe, naik) => {
    const { container } = render(() => <KolomIsian teks="Tanggal" tipe={tipe} atur-nilai={() => {}} />);
    expect(label(container).hasAttribute("data-naik")).toBe(naik);
  });

  it("hides the Rp unit while empty and shows it once a digit is typed; other units always show", () => {
    const { container } = render(() => (
      <>
        <KolomIsian teks="Harga" satuan="Rp" />
        <KolomIsian teks="Berat" satuan="kg" />
      </>
    ));
    const [rp, kg] = [...container.querySelectorAll("span")].filter((s) => s.textContent === "Rp" || s.textContent === "kg");
    expect(rp!.classList.contains("invisible")).toBe(true);
    expect(kg!.classList.contains("invisible")).toBe(false);
    fireEvent.input(container.querySelectorAll("input")[0]!, { target: { value: "5" } });
    expect(rp!.classList.contains("invisible")).toBe(false);
  });

  it("attaches a unit selector that names Persen and Rupiah by their signs", () => {
    const pilih = vi.fn();
    const { container } = render(() => (
      <KolomIsian
        teks="Diskon"
        pilihan={[
          { nilai: "Persen", nama: "Persen" },
          { nilai: "Rupiah", nama: "Rupiah" },
          { nilai: "kg", nama: "Kilogram" },
        ]}
        atur-nilai-pilihan={pilih}
      />
    ));
    const select = container.querySelector("select")!;
    expect([...select.options].map((o) => o.textContent)).toEqual(["%", "Rp", "Kilogram"]);
    expect(isian(container).className).toContain("rounded-r-none");
    fireEvent.change(select, { target: { value: "Rupiah" } });
    expect(pilih).toHaveBeenCalledWith("Rupiah");
  });
});
