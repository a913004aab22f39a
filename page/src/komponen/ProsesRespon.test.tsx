import { fireEvent, render, waitFor } from "@solidjs/testing-library";
import { createSignal } from "solid-js";
import { beforeEach, describe, expect, it } from "vitest";
import { lupakanPlatformUntukUji } from "../layanan/platform";
import { jembatan } from "../../uji/siapkan";
import ProsesRespon from "./ProsesRespon";

beforeEach(() => lupakanPlatformUntukUji());

function tampil(res: unknown) {
  return render(() => (
    <ProsesRespon res={() => res}>
      <p>isi</p>
    </ProsesRespon>
  ));
}

describe("ProsesRespon", () => {
  it.each<[string, string, unknown]>([
    ["no reply yet", "memuat", undefined],
    ["the failure marker", "galat", "G"],
    ["a message text", "galat", "Tempat usaha tidak ditemukan"],
    ["null", "kosong", null],
    ["an empty list", "isi", []],
    ["a list", "isi", [{ ni: "1" }]],
    ["a record", "isi", { ni: "1" }],
  ])("%s shows %s", (_nama, harapan, res) => {
    const { container } = tampil(res);
    const teks = container.textContent ?? "";
    expect(container.querySelector("img[alt=logo-tendara]") !== null).toBe(harapan === "memuat");
    expect(teks.includes("Galat di /")).toBe(harapan === "galat");
    expect(teks.includes("Tidak ada data")).toBe(harapan === "kosong");
    expect(teks.includes("isi")).toBe(harapan === "isi");
  });

  it("uses the screen's own elements when given", () => {
    const [res, setRes] = createSignal<unknown>(undefined);
    const { container } = render(() => (
      <ProsesRespon res={res} memuat={<i>tunggu</i>} galat={<i>rusak</i>} kosong={<i>hampa</i>}>
        <i>isi</i>
      </ProsesRespon>
    ));
    const urutan: string[] = [];
    for (const r of [undefined, "G", null, [1]]) {
      setRes(() => r);
      urutan.push(container.textContent ?? "");
    }
    expect(urutan).toEqual(["tunggu", "rusak", "hampa", "isi"]);
  });

  it("offers Mulai Ulang on the desktop, and it restarts the program", async () => {
    const { findByText } = tampil("G");
    fireEvent.click(await findByText("Mulai Ulang"));
    expect(jembatan.panggilanDari("app.restart")).toHaveLength(1);
  });

  it("has no Mulai Ulang on mobile platforms", async () => {
    jembatan.platform = "android";
    const { container } = tampil("G");
    await waitFor(() => expect(jembatan.panggilanDari("os.platform")).toHaveLength(1));
    await new Promise((r) => setTimeout(r, 0));
    expect(container.textContent).not.toContain("Mulai Ulang");
  });

  it("shows loading again after `on` changes until the new reply arrives", () => {
    const [kunci, setKunci] = createSignal("a");
    const [res, setRes] = createSignal<unknown>([1]);
    const { container } = render(() => (
      <ProsesRespon res={res} on={kunci()} memuat={<i>tunggu</i>}>
        <i>isi</i>
      </ProsesRespon>
    ));
    expect(container.textContent).toBe("isi");
    setKunci("b");
    expect(container.textContent).toBe("tunggu");
    setRes([2]);
    expect(container.textContent).toBe("isi");
  });
});
