import { fireEvent, render } from "@solidjs/testing-library";
import { createSignal } from "solid-js";
import { describe, expect, it, vi } from "vitest";
import type { StatusMemuat } from "./jenis";
import PilihanKeBawah from "./PilihanKeBawah";
import TombolForm from "./TombolForm";

describe("TombolForm", () => {
  it("offers back and submit with their tour markers while idle", () => {
    const kembali = vi.fn();
    const { container, getByText } = render(() => <TombolForm M={() => null} teks-setuju="Masuk" fungsi-kembali={kembali} />);
    const simpan = container.querySelector<HTMLButtonElement>("[data-tur=tombol-simpan]")!;
    expect(simpan.type).toBe("submit");
    expect(simpan.textContent).toBe("Masuk");
    fireEvent.click(getByText("Kembali"));
    expect(kembali).toHaveBeenCalledTimes(1);
    expect(container.querySelector<HTMLButtonElement>("[data-tur=tombol-kembali]")?.type).toBe("button");
  });

  it("labels the submit button Simpan by default and goes back in history without a callback", () => {
    const mundur = vi.spyOn(history, "back").mockImplementation(() => {});
    const { container } = render(() => <TombolForm M={() => null} />);
    expect(container.querySelector("[data-tur=tombol-simpan]")?.textContent).toBe("Simpan");
    fireEvent.click(container.querySelector("[data-tur=tombol-kembali]")!);
    expect(mundur).toHaveBeenCalledTimes(1);
  });

  it("hides both buttons while busy and brings them back when idle", () => {
    const [m, setM] = createSignal<StatusMemuat>(null);
    const { container } = render(() => <TombolForm M={m} />);
    setM({ tipe: "lingkaran" });
    expect(container.querySelectorAll("button")).toHaveLength(0);
    expect(container.querySelector(".tombol-memuat [role=status]")).not.toBeNull();
    setM(null);
    expect(container.querySelectorAll("button")).toHaveLength(2);
  });
});

describe("PilihanKeBawah", () => {
  it("starts with the empty option, follows nilai and hands back every choice", () => {
    const atur = vi.fn();
    const [nilai, setNilai] = createSignal("b");
    const { container } = render(() => (
      <PilihanKeBawah
        teks="Pilih printer"
        pilihan={[
          { nilai: "a", nama: "A" },
          { nilai: "b", nama: "B" },
        ]}
        nilai={nilai()}
        atur-nilai={atur}
      />
    ));
    const select = container.querySelector("select")!;
    expect([...select.options].map((o) => [o.value, o.textContent])).toEqual([
      ["", "Pilih printer"],
      ["a", "A"],
      ["b", "B"],
    ]);
    expect(select.value).toBe("b");
    setNilai("a");
    expect(select.value).toBe("a");
    fireEvent.change(select, { target: { value: "" } });
    expect(atur).toHaveBeenCalledWith("");
  });
});
