import { fireEvent, render, screen, waitFor, within } from "@solidjs/testing-library";
import type { ArgumenApi, EntriRiwayat, HasilApi, Ringkasan } from "@tendara/contract";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { balasan, selesaikan } from "../../../../uji/bantu";
import { teksNotifikasi } from "../../../../uji/sesi";
import { jembatan } from "../../../../uji/siapkan";
import TampilanRingkasan from "./TampilanRingkasan";
import { teksTanggalLokal } from "../../../dasar/jadwal";

const RINGKASAN: Ringkasan = {
  "penjualan-kotor": { "hari-ini": 150000, kemarin: 100000 },
  "penjualan-bersih": { "hari-ini": 50000, kemarin: 100000 },
  "laba-kotor": { "hari-ini": 30000, kemarin: 0 },
  "laba-bersih": { "hari-ini": 0, kemarin: 20000 },
  diskon: 12345,
  "jumlah-transaksi": 7,
  "jumlah-produk-terjual": { jumlah: "9 Pcs", berat: "12 Kilogram", volume: "1.5 Liter", panjang: "0 Meter" },
};

const RIWAYAT: EntriRiwayat[] = [
  {
    nomor: 8, "tipe-pesanan": "Bungkus", "nama-pemesan": "Budi", waktu: "14:05", "metode-pembayaran": { tipe: "tunai", bank: "tunai" },
    produk: [{ jumlah: "2 Pcs", nama: "Kopi Susu", varian: [{ nama: "L" }, { nama: "Dingin" }], harga: 4800000 }],
    diskon: 480000, subtotal: 4800000, total: 4320000,
  },
  {
    nomor: 7, "tipe-pesanan": " ", "nama-pemesan": null, waktu: "13:00", "metode-pembayaran": { tipe: "tunai", bank: "tunai" },
    produk: [{ jumlah: "1 Kilogram", nama: "Beras", varian: [], harga: 1500000 }],
    diskon: 0, subtotal: 1500000, total: 1500000,
  },
];
const ZIP = [80, 75, 3, 4, 0, 255];

interface Skrip {
  ringkasan?: HasilApi;
  riwayat?: HasilApi;
  laporan?: HasilApi;
}

function backend(s: Skrip = {}) {
  jembatan.api = (a: ArgumenApi) => {
    switch (a.alamat) {
      case "/tendara/utama/unduh-ringkasan":
        return s.ringkasan ?? balasan(200, [RINGKASAN]);
      case "/tendara/utama/unduh-riwayat-transaksi":
        return s.riwayat ?? balasan(200, RIWAYAT);
      case "/tendara/utama/unduh-laporan":
        return s.laporan ?? balasan(200, ZIP);
      default:
        return "G";
    }
  };
}

const panggilanApi = (alamat: string) => jembatan.panggilanDari("api").filter((a) => a.alamat === alamat);
const kartu = (judul: string) => within(document.querySelector<HTMLElement>("[data-kartu-ringkasan]")!).getByText(judul).closest("section")!;

beforeEach(() => {
  jembatan.isiToko({ Ni: "akun-1", NiTempatUsaha: "tu-1" });
});

describe("summary", () => {
  it("greets, compares today with yesterday, and lists the latest sales", async () => {
    backend();
    render(() => <TampilanRingkasan ni-tempat-usaha="tu-1" nama-pengguna="Admin" />);
    expect(screen.getByText("Halo, Admin!")).toBeTruthy();
    expect(screen.getByText("Hari Ini")).toBeTruthy();
    await screen.findByText("Penjualan Kotor");

    const kotor = kartu("Penjualan Kotor");
    expect(kotor.querySelector("[data-nilai]")!.textContent).toBe("Rp1.500,00");
    expect(kotor.querySelector("[data-persen]")!.textContent).toBe("150.00%");
    expect(kotor.querySelector("[data-persen]")!.className).toContain("green");
    expect(kotor.querySelector("[data-selisih]")!.textContent).toBe("+Rp500");
    const bersih = kartu("Penjualan Bersih");
    expect(bersih.querySelector("[data-persen]")!.textContent).toBe("50.00%");
    expect(bersih.querySelector("[data-persen]")!.className).toContain("red");
    expect(bersih.querySelector("[data-selisih]")!.textContent).toBe("-Rp500");
    // Yesterday or today at 0: no comparison.
    for (const j of ["Laba Kotor", "Laba Bersih"]) {
      expect(kartu(j).querySelector("[data-persen]")).toBeNull();
      expect(kartu(j).querySelector("[data-selisih]")).toBeNull();
    }
    expect(within(kartu("Diskon")).getByText("Rp123,45")).toBeTruthy();
    expect(within(kartu("Jumlah Transaksi")).getByText("7")).toBeTruthy();
    const terjual = kartu("Jumlah Produk Terjual");
    expect([...terjual.querySelectorAll("[data-terjual]")].map((e) => e.textContent)).toEqual(["9 pcs", "12 kg", "1.5 l", "0 m"]);

    expect(panggilanApi("/tendara/utama/unduh-ringkasan")[0]!.muatan).toBe("tu-1");
    expect(panggilanApi("/tendara/utama/unduh-riwayat-transaksi")[0]!.muatan).toEqual({ "ni-tempat-usaha": "tu-1", tipe: "Jual", limit: 15, offset: 0 });
    await waitFor(() => expect(document.querySelectorAll("[data-riwayat]")).toHaveLength(2));
    const [pertama, kedua] = [...document.querySelectorAll<HTMLElement>("[data-riwayat]")];
    expect(pertama!.textContent).toContain("#8");
    expect(pertama!.textContent).toContain("Bungkus");
    expect(pertama!.textContent).toContain("Budi • 14:05");
    expect(pertama!.textContent).toContain("TUNAI");
    expect(pertama!.textContent).toContain("L • Dingin");
    expect(within(pertama!).getByText("-Rp4.800,00")).toBeTruthy();
    expect(within(pertama!).getByText("Subtotal")).toBeTruthy();
    expect(within(pertama!).getByText("Rp43.200,00")).toBeTruthy();
    // A blank order type gives no badge; no discount, no discount or subtotal rows.
    expect(kedua!.querySelectorAll(".bg-amber-100")).toHaveLength(0);
    expect(within(kedua!).queryByText("Diskon")).toBeNull();
    expect(within(kedua!).queryByText("Subtotal")).toBeNull();
    expect(within(kedua!).getByText("1 kg")).toBeTruthy();
    expect(within(kedua!).getByText("Total Akhir")).toBeTruthy();
  });

  it("an empty history gives its own panel; a failed summary leaves the history", async () => {
    backend({ riwayat: balasan(200, []), ringkasan: "G" });
    render(() => <TampilanRingkasan ni-tempat-usaha="tu-1" nama-pengguna="Sari" />);
    expect(screen.getByText("Halo, Sari!")).toBeTruthy();
    await screen.findByText("Belum Ada Transaksi");
    expect(screen.getByText("Transaksi penjualan hari ini akan ditampilkan di sini.")).toBeTruthy();
    await waitFor(() => expect(document.body.textContent).toContain("Galat di"));
    expect(screen.queryByText("Penjualan Kotor")).toBeNull();
    // The report form stays usable.
    expect(screen.getByText("Unduh Laporan")).toBeTruthy();
  });

  it("keeps the side column's wheel and touch moves to itself", async () => {
    backend();
    render(() => <TampilanRingkasan ni-tempat-usaha="tu-1" nama-pengguna="Admin" />);
    let sampai = 0;
    const catat = () => sampai++;
    document.addEventListener("wheel", catat);
    document.addEventListener("touchmove", catat);
    const samping = document.querySelector("[data-kolom=samping]")!;
    samping.dispatchEvent(new Event("wheel", { bubbles: true }));
    samping.dispatchEvent(new Event("touchmove", { bubbles: true }));
    document.querySelector("[data-kolom=utama]")!.dispatchEvent(new Event("wheel", { bubbles: true }));
    document.removeEventListener("wheel", catat);
    document.removeEventListener("touchmove", catat);
    expect(sampai).toBe(1);
  });
});

describe("report download", () => {
  const hariIni = teksTanggalLokal(new Date());
  const kolom = () => [...document.querySelectorAll<HTMLInputElement>("input[type=date]")];
  const unduh = () => fireEvent.click(screen.getByText("Unduh Laporan"));

  async function tampil(s: Skrip = {}) {
    backend(s);
    render(() => <TampilanRingkasan ni-tempat-usaha="tu-1" nama-pengguna="Admin" />);
    await screen.findByText("Penjualan Kotor");
  }

  it("starts both dates today and holds the end within a month of the start", async () => {
    await tampil();
    const [dari, sampai] = kolom();
    expect([dari!.value, sampai!.value]).toEqual([hariIni, hariIni]);
    fireEvent.input(sampai!, { target: { value: "2024-03-10" } });
    fireEvent.input(dari!, { target: { value: "2024-01-31" } });
    expect(sampai!.value).toBe("2024-03-02");
    expect([sampai!.min, sampai!.max]).toEqual(["2024-01-31", "2024-03-02"]);
    // The desktop's picker may hand a date outside the range: the field holds to it.
    fireEvent.input(sampai!, { target: { value: "2024-03-20" } });
    expect(sampai!.value).toBe("2024-03-02");
    unduh();
    await waitFor(() => expect(panggilanApi("/tendara/utama/unduh-laporan")).toHaveLength(1));
    expect(panggilanApi("/tendara/utama/unduh-laporan")[0]!.muatan).toEqual({ "ni-tempat-usaha": "tu-1", dari: "2024-01-31", sampai: "2024-03-02" });
  });

  it("a start moved past the end raises the end to it, so the range sent is never reversed", async () => {
    await tampil();
    const [dari, sampai] = kolom();
    fireEvent.input(dari!, { target: { value: "2024-01-10" } });
    fireEvent.input(sampai!, { target: { value: "2024-01-12" } });
    fireEvent.input(dari!, { target: { value: "2024-01-20" } });
    expect(sampai!.value).toBe("2024-01-20");
    unduh();
    await waitFor(() => expect(panggilanApi("/tendara/utama/unduh-laporan")).toHaveLength(1));
    expect(panggilanApi("/tendara/utama/unduh-laporan")[0]!.muatan).toMatchObject({ dari: "2024-01-20", sampai: "2024-01-20" });
  });

  describe("in Jakarta at 02.00 on 1 February (still 31 January in UTC)", () => {
    const ZONA_ASAL = process.env.TZ;
    beforeEach(() => {
      process.env.TZ = "Asia/Jakarta";
      vi.useFakeTimers({ toFake: ["Date"] });
      vi.setSystemTime(new Date("2024-02-01T02:00:00+07:00"));
    });
    afterEach(() => {
      vi.useRealTimers();
      if (ZONA_ASAL === undefined) delete process.env.TZ;
      else process.env.TZ = ZONA_ASAL;
    });

    it("both dates and the file name start at the local date", async () => {
      jembatan.atur("dialog.save", () => null);
      await tampil();
      expect(kolom().map((k) => k.value)).toEqual(["2024-02-01", "2024-02-01"]);
      unduh();
      await waitFor(() => expect(jembatan.panggilanDari("dialog.save")).toHaveLength(1));
      expect(panggilanApi("/tendara/utama/unduh-laporan")[0]!.muatan).toMatchObject({ dari: "2024-02-01", sampai: "2024-02-01" });
      expect(jembatan.panggilanDari("dialog.save")[0]).toMatchObject({ defaultPath: "laporan-2024-02-01.zip" });
    });
  });

  it("saves the bytes where the dialog says, then tells the desktop and the page", async () => {
    jembatan.izinNotifikasi = true;
    jembatan.atur("dialog.save", () => "/home/kasir/laporan.zip");
    jembatan.atur("fs.write_file", () => null);
    await tampil();
    unduh();
    await waitFor(() => expect(teksNotifikasi()).toBe("Pengunduhan laporan berhasil"));
    expect(jembatan.panggilanDari("dialog.save")).toEqual([{ defaultPath: `laporan-${hariIni}.zip`, filters: [{ name: "Arsip", extensions: ["zip"] }] }]);
    expect(jembatan.panggilanDari("fs.write_file")).toEqual([{ path: "/home/kasir/laporan.zip", data: ZIP }]);
    expect(jembatan.panggilanDari("notification.notify")).toEqual([{ title: `Pengunduhan laporan-${hariIni}.zip berhasil` }]);
  });

  it("shows no desktop notification unless one is already permitted, and never asks", async () => {
    jembatan.atur("dialog.save", () => "/tmp/l.zip");
    jembatan.atur("fs.write_file", () => null);
    await tampil();
    unduh();
    await waitFor(() => expect(teksNotifikasi()).toBe("Pengunduhan laporan berhasil"));
    expect(jembatan.panggilanDari("notification.notify")).toEqual([]);
    expect(jembatan.panggilanDari("notification.request_permission")).toEqual([]);
  });

  it("a cancelled dialog writes nothing and says nothing", async () => {
    await tampil();
    unduh();
    await waitFor(() => expect(jembatan.panggilanDari("dialog.save")).toHaveLength(1));
    await selesaikan();
    expect(jembatan.panggilanDari("fs.write_file")).toEqual([]);
    expect(document.getElementById("notifikasi")!.textContent).toBe("");
    expect(screen.getByText("Unduh Laporan")).toBeTruthy();
  });

  it.each<[string, Partial<Skrip>, Record<string, string> | null, string]>([
    ["no account", {}, { NiTempatUsaha: "tu-1" }, "Sesi tidak valid"],
    ["an empty reply", { laporan: balasan(204) }, null, "Belum ada transaksi di rentang yang ditentukan"],
    ["a failed exchange", { laporan: "G" }, null, "Kesalahan server, silakan coba beberapa saat lagi"],
    ["the backend's text", { laporan: balasan(422, "Rentang waktu laporan tidak valid") }, null, "Rentang waktu laporan tidak valid"],
    ["no bytes", { laporan: balasan(200, []) }, null, "Transaksi tidak ditemukan"],
  ])("%s: the failure notification, no dialog", async (_, s, toko, pesan) => {
    if (toko) {
      jembatan.reset();
      jembatan.isiToko(toko);
    }
    await tampil(s);
    unduh();
    await waitFor(() => expect(teksNotifikasi()).toBe(pesan));
    expect(jembatan.panggilanDari("dialog.save")).toEqual([]);
    expect(screen.getByText("Unduh Laporan")).toBeTruthy();
    if (pesan === "Sesi tidak valid") expect(panggilanApi("/tendara/utama/unduh-laporan")).toEqual([]);
  });

  it("an empty date stops before the backend is asked", async () => {
    await tampil();
    fireEvent.input(kolom()[1]!, { target: { value: "" } });
    unduh();
    await waitFor(() => expect(teksNotifikasi()).toBe("Rentang waktu laporan belum ditentukan"));
    expect(panggilanApi("/tendara/utama/unduh-laporan")).toEqual([]);
  });

  it("a file that cannot be written is a failure, not a success", async () => {
    jembatan.atur("dialog.save", () => "/read-only/l.zip");
    jembatan.atur("fs.write_file", () => {
      throw new Error("Permission denied");
    });
    await tampil();
    unduh();
    await waitFor(() => expect(teksNotifikasi()).toBe("Laporan gagal disimpan"));
  });

  it("is busy while the backend answers: the button gives way and the spinner covers the screen", async () => {
    let lepas!: (h: HasilApi) => void;
    await tampil({ laporan: undefined });
    const asli = jembatan.api;
    jembatan.api = (a: ArgumenApi) => (a.alamat === "/tendara/utama/unduh-laporan" ? new Promise<HasilApi>((r) => (lepas = r)) : asli(a));
    unduh();
    await waitFor(() => expect(screen.queryByText("Unduh Laporan")).toBeNull());
    expect(document.querySelector("[aria-busy=true]")).not.toBeNull();
    expect(document.getElementById("memuat")!.querySelector("[role=status]")).not.toBeNull();
    // A second submit while busy sends nothing more.
    fireEvent.submit(document.querySelector("form")!);
    await waitFor(() => expect(panggilanApi("/tendara/utama/unduh-laporan")).toHaveLength(1));
    lepas(balasan(204));
    await waitFor(() => expect(screen.getByText("Unduh Laporan")).toBeTruthy());
    expect(panggilanApi("/tendara/utama/unduh-laporan")).toHaveLength(1);
  });
});
