import { fireEvent, render, screen, waitFor } from "@solidjs/testing-library";
import { describe, expect, it } from "vitest";
import { selesaikan } from "../../uji/bantu";
import { jembatan } from "../../uji/siapkan";
import BagianMesinCetak from "./BagianMesinCetak";

const USB = { nama: "/dev/ttyUSB0", alamat: "/dev/ttyUSB0" };
const S0 = { nama: "/dev/ttyS0", alamat: "/dev/ttyS0" };

function perangkat(data: { nama: string; alamat: string }[] | Error) {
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
});
