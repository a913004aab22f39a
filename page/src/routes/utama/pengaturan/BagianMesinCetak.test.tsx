import { fireEvent, render, screen, waitFor } from "@solidjs/testing-library";
import { describe, expect, it } from "vitest";
import { selesaikan } from "../../../../uji/bantu";
import { jembatan } from "../../../../uji/siapkan";
import BagianMesinCetak, { PESAN_TANPA_IZIN, PESAN_UJI_TERKIRIM } from "./BagianMesinCetak";

const USB = { nama: "/dev/ttyUSB0", alamat: "/dev/ttyUSB0" };
const S0 = { nama: "/dev/ttyS0", alamat: "/dev/ttyS0" };

function perangkat(data: { nama: string; alamat: string; "tanpa-izin"?: true }[] | Error) {
  jembatan.atur("daftar_perangkat", () => {
    if (data instanceof Error) throw data;
    return { data };
  });
}

describe("printer section", () => {
  it("keeps a listed printer active and offers the others", async () => {
    jembatan.isiToko({ MesinCetak: "/dev/ttyUSB0" });
    perangkat([USB, S0]);
    render(() => <BagianMesinCetak />);
    expect(await screen.findByText("Terhubung")).toBeTruthy();
    expect(screen.getByText("Printer Aktif")).toBeTruthy();
    expect(screen.getByText("Ganti ke Perangkat Lain")).toBeTruthy();
    expect(screen.getAllByText("Hubungkan")).toHaveLength(1);
    expect(screen.getByTitle("Putuskan sambungan mesin cetak")).toBeTruthy();
    expect(jembatan.panggilanDari("daftar_perangkat")).toHaveLength(1);
  });

  it("forgets a stored printer that is no longer listed", async () => {
    jembatan.isiToko({ MesinCetak: "/dev/ttyUSB9" });
    perangkat([USB]);
    render(() => <BagianMesinCetak />);
    expect(await screen.findByText("Perangkat Tersedia")).toBeTruthy();
    expect(screen.getByText("Belum Diatur")).toBeTruthy();
    await waitFor(() => expect(jembatan.nilaiToko("MesinCetak")).toBeUndefined());
  });

  it("connects a device, shows the empty panel when it was the only one, and disconnects", async () => {
    perangkat([USB]);
    render(() => <BagianMesinCetak />);
    fireEvent.click(await screen.findByText("Hubungkan"));
    await waitFor(() => expect(jembatan.nilaiToko("MesinCetak")).toEqual({ value: "/dev/ttyUSB0" }));
    expect(screen.getByText("Ganti ke Perangkat Lain")).toBeTruthy();
    expect(screen.getByText("Tidak ada mesin cetak terdaftar")).toBeTruthy();
    fireEvent.click(screen.getByText("Putuskan"));
    await waitFor(() => expect(jembatan.nilaiToko("MesinCetak")).toBeUndefined());
    expect(screen.getByText("Belum Diatur")).toBeTruthy();
    expect(screen.getByText("Hubungkan")).toBeTruthy();
  });

  it("shows the error block when the ports cannot be listed, and keeps the stored choice", async () => {
    jembatan.isiToko({ MesinCetak: "/dev/ttyUSB0" });
    perangkat(new Error("udev: enumeration failed"));
    render(() => <BagianMesinCetak />);
    expect(await screen.findByText(/Galat di/)).toBeTruthy();
    await selesaikan();
    expect(jembatan.nilaiToko("MesinCetak")).toEqual({ value: "/dev/ttyUSB0" });
  });

  describe("a port this user may not open", () => {
    const TERKUNCI = { nama: "/dev/ttyS0", alamat: "/dev/ttyS0", "tanpa-izin": true as const };
    const kasus: { nama: string; tersimpan?: string; daftar: (typeof USB | typeof TERKUNCI)[]; petunjukDi: string[] }[] = [
      { nama: "every port open to the user: no hint", daftar: [USB, S0], petunjukDi: [] },
      { nama: "the hint stands in the locked port's row only", daftar: [USB, TERKUNCI], petunjukDi: ["/dev/ttyS0"] },
      { nama: "the active printer is locked: the hint stands in its panel", tersimpan: "/dev/ttyS0", daftar: [USB, TERKUNCI], petunjukDi: ["Printer Aktif"] },
      { nama: "a locked port beside a usable active one", tersimpan: "/dev/ttyUSB0", daftar: [USB, TERKUNCI], petunjukDi: ["/dev/ttyS0"] },
    ];
    for (const k of kasus) {
      it(k.nama, async () => {
        if (k.tersimpan) jembatan.isiToko({ MesinCetak: k.tersimpan });
        perangkat(k.daftar);
        render(() => <BagianMesinCetak />);
        expect(await screen.findByText(k.tersimpan ? "Terhubung" : "Perangkat Tersedia")).toBeTruthy();
        const petunjuk = screen.queryAllByText(PESAN_TANPA_IZIN);
        expect(petunjuk).toHaveLength(k.petunjukDi.length);
        // Each hint sits in the box (row or active panel) that names its port.
        k.petunjukDi.forEach((teks, i) => expect(petunjuk[i]!.parentElement!.textContent).toContain(teks));
      });
    }

    it("can still be chosen: once the user is in the group it prints", async () => {
      perangkat([TERKUNCI]);
      render(() => <BagianMesinCetak />);
      fireEvent.click(await screen.findByText("Hubungkan"));
      await waitFor(() => expect(jembatan.nilaiToko("MesinCetak")).toEqual({ value: "/dev/ttyS0" }));
      expect(screen.getByText("Terhubung")).toBeTruthy();
      expect(screen.getAllByText(PESAN_TANPA_IZIN)).toHaveLength(1);
    });
  });

  it.each<[string, true | null, string]>([
    ["a page that reached the port", true, PESAN_UJI_TERKIRIM],
    ["a page the port did not take", null, "Struk gagal dicetak (/dev/ttyUSB0)"],
  ])("\"Cetak Uji\" sends the test page to the active printer and says how it went: %s", async (_n, jawab, pesan) => {
    jembatan.isiToko({ MesinCetak: "/dev/ttyUSB0" });
    perangkat([USB, S0]);
    jembatan.atur("kirim", () => jawab);
    render(() => <BagianMesinCetak nama-toko="Warung Bu Siti" />);
    fireEvent.click(await screen.findByText("Cetak Uji"));
    await waitFor(() => expect(document.getElementById("notifikasi")!.textContent).toBe(pesan));
    const kirim = jembatan.panggilanDari("kirim") as { muatan: { alamat: string; data: number[] } }[];
    expect(kirim).toHaveLength(1);
    expect(kirim[0]!.muatan.alamat).toBe("/dev/ttyUSB0");
    const teks = String.fromCharCode(...kirim[0]!.muatan.data);
    expect(teks.startsWith("\x1b@")).toBe(true);
    for (const t of ["Warung Bu Siti", "12345678901234567890123456789012\n", "123456789012345678901234567890123456789012\n", "Tes printer berhasil"]) expect(teks).toContain(t);
  });

  it("offers \"Cetak Uji\" only while a printer is active", async () => {
    perangkat([USB]);
    render(() => <BagianMesinCetak />);
    expect(await screen.findByText("Perangkat Tersedia")).toBeTruthy();
    expect(screen.queryByText("Cetak Uji")).toBeNull();
    fireEvent.click(screen.getByText("Hubungkan"));
    expect(await screen.findByText("Cetak Uji")).toBeTruthy();
  });
});
