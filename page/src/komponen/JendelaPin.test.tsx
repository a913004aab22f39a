import { fireEvent, render } from "@solidjs/testing-library";
import { describe, expect, it, vi } from "vitest";
import { selesaikan } from "../../uji/bantu";
import { jembatan } from "../../uji/siapkan";
import JendelaMasukanUangTunai, { bacaJumlahUang } from "./JendelaMasukanUangTunai";
import JendelaPin, { bagiTempelan, kotakSetelahTempel } from "./JendelaPin";

function bukaPin() {
  const fungsi = vi.fn();
  const aturUlang = vi.fn();
  const r = render(() => <JendelaPin judul="Masukkan PIN keamanan" deskripsi="PIN admin" fungsi={fungsi} atur-ulang={aturUlang} />);
  const kotak = [...r.container.querySelectorAll<HTMLInputElement>("input")];
  return { ...r, fungsi, aturUlang, kotak };
}

function ketik(el: HTMLInputElement, teks: string) {
  el.value = teks;
  fireEvent.input(el);
}

function tempel(el: HTMLInputElement, teks: string) {
  const e = new Event("paste", { bubbles: true, cancelable: true }) as Event & { clipboardData: unknown };
  e.clipboardData = { getData: () => teks };
  el.dispatchEvent(e);
  return e;
}

describe("JendelaPin", () => {
  it("shows six numeric boxes and focuses the first on the desktop", async () => {
    const { kotak, getByText } = bukaPin();
    expect(kotak).toHaveLength(6);
    expect(kotak.every((k) => k.inputMode === "numeric" && k.pattern === "[0-9]+")).toBe(true);
    getByText("Masukkan PIN keamanan");
    await selesaikan();
    expect(document.activeElement).toBe(kotak[0]);
  });

  it("keeps the focus off the first box on phones", async () => {
    jembatan.platform = "android";
    const { lupakanPlatformUntukUji } = await import("../layanan/platform");
    lupakanPlatformUntukUji();
    const { kotak } = bukaPin();
    await selesaikan();
    expect(document.activeElement).not.toBe(kotak[0]);
    lupakanPlatformUntukUji();
  });

  it("moves on digit by digit, drops letters in place and submits on the sixth digit", () => {
    const { kotak, fungsi } = bukaPin();
    ketik(kotak[0]!, "1");
    expect(document.activeElement).toBe(kotak[1]);
    ketik(kotak[1]!, "a");
    expect(kotak[1]!.value).toBe("");
    expect(document.activeElement).toBe(kotak[1]);
    "23456".split("").forEach((d, i) => {
      if (i < 4) expect(fungsi).not.toHaveBeenCalled();
      ketik(kotak[i + 1]!, d);
    });
    expect(fungsi).toHaveBeenCalledExactlyOnceWith("123456");
    expect(document.activeElement).not.toBe(kotak[5]);
  });

  it("does not submit when the last digit is cleared to correct it", () => {
    const { kotak, fungsi } = bukaPin();
    ketik(kotak[5]!, "");
    ketik(kotak[5]!, "x");
    expect(fungsi).not.toHaveBeenCalled();
  });

  it("goes back one box on Backspace in an empty box, never before the first", () => {
    const { kotak } = bukaPin();
    ketik(kotak[0]!, "7");
    fireEvent.keyDown(kotak[1]!, { key: "Backspace" });
    expect(document.activeElement).toBe(kotak[0]);
    fireEvent.keyDown(kotak[0]!, { key: "Backspace" });
    expect(document.activeElement).toBe(kotak[0]);
  });

  it.each([
    ["  123456 ", ["1", "2", "3", "4", "5", "6"], 5],
    ["12", ["1", "2", "", "", "", ""], 2],
    ["12ab5678", ["1", "2", "a", "b", "5", "6"], 5],
  ])("pastes %j into the boxes without submitting", (teks, harapan, fokus) => {
    const { kotak, fungsi } = bukaPin();
    ketik(kotak[0]!, "9");
    ketik(kotak[3]!, "9");
    const e = tempel(kotak[0]!, teks);
    expect(e.defaultPrevented).toBe(true);
    expect(kotak.map((k) => k.value)).toEqual(harapan);
    expect(document.activeElement).toBe(kotak[fokus]);
    expect(fungsi).not.toHaveBeenCalled();
  });

  it("hands on a short PIN as it is, and an empty one as empty text", () => {
    const { kotak, fungsi, getByText } = bukaPin();
    fireEvent.click(getByText("Lanjutkan"));
    ketik(kotak[0]!, "4");
    ketik(kotak[1]!, "2");
    fireEvent.click(getByText("Lanjutkan"));
    expect(fungsi.mock.calls).toEqual([[""], ["42"]]);
  });

  it("closes on Kembali and on Escape outside the boxes", () => {
    const { aturUlang, getByText, kotak } = bukaPin();
    fireEvent.click(getByText("Kembali"));
    kotak[0]!.blur();
    fireEvent.keyUp(document, { key: "Escape" });
    expect(aturUlang).toHaveBeenCalledTimes(2);
  });

  it("splits pasted text by the same rules as a table", () => {
    expect(bagiTempelan("1234567")).toEqual(["1", "2", "3", "4", "5", "6"]);
    expect(kotakSetelahTempel(bagiTempelan(""))).toBe(0);
    expect(kotakSetelahTempel(bagiTempelan("123456"))).toBe(5);
  });
});

describe("JendelaMasukanUangTunai", () => {
  it.each([
    ["150000", 150000],
    ["", 0],
    ["007", 7],
    ["12.5", 12],
    ["abc", 0],
  ])("reads %j as %d", (teks, n) => {
    expect(bacaJumlahUang(teks)).toBe(n);
  });

  it("starts at 0, shows 0 again when emptied and submits the current amount", async () => {
    const fungsi = vi.fn();
    const { container, getByText } = render(() => <JendelaMasukanUangTunai fungsi={fungsi} atur-ulang={() => {}} />);
    const kolom = container.querySelector<HTMLInputElement>("input")!;
    expect(kolom.value).toBe("0");
    await selesaikan();
    expect(document.activeElement).toBe(kolom);
    ketik(kolom, "250000");
    fireEvent.click(getByText("Lanjutkan"));
    ketik(kolom, "");
    expect(kolom.value).toBe("0");
    fireEvent.submit(container.querySelector("form")!);
    expect(fungsi.mock.calls).toEqual([[250000], [0]]);
  });
});
