import { describe, expect, it } from "vitest";
import { analisisTersedia, barisAvatar, daftarMenu, grupDari, grupSetelahKlik, jenisKeluar, judulPosisi, namaSapaan, penandaNav } from "./navigasi";

const nama = (tipe: string, analisis = true) => daftarMenu(tipe, analisis).map((e) => e.nama);

describe("menu by user type", () => {
  it.each<[string, string[]]>([
    ["Admin", ["Kasir", "Transaksi", "Produk", "Persediaan", "Pegawai", "Pengaturan", "Informasi", "Keluar"]],
    ["Kasir", ["Kasir", "Transaksi", "Pengaturan", "Informasi", "Akhiri Sesi"]],
    // A type the program does not know gets no back office.
    ["Manajer", ["Kasir", "Transaksi", "Pengaturan", "Informasi", "Akhiri Sesi"]],
    ["", ["Kasir", "Transaksi", "Pengaturan", "Informasi", "Akhiri Sesi"]],
  ])("%s sees exactly its entries", (tipe, harapan) => {
    expect(nama(tipe)).toEqual(harapan);
  });

  it("gives each group its options in order, and marks the ways out", () => {
    const admin = daftarMenu("Admin", true);
    expect(Object.fromEntries(admin.filter((e) => e.opsi).map((e) => [e.nama, e.opsi]))).toEqual({
      Transaksi: ["Ringkasan", "Analisis"],
      Produk: ["Kategori", "Varian", "Daftar Produk"],
      Persediaan: ["Penyedia", "Bahan Baku", "Transaksi Stok"],
      Pegawai: ["Jadwal", "Daftar Pegawai"],
      Keluar: ["Akhiri Sesi", "Keluarkan Akun"],
    });
    expect(admin.filter((e) => e.keluar).map((e) => e.nama)).toEqual(["Keluar"]);
    expect(daftarMenu("Kasir", true).filter((e) => e.keluar).map((e) => e.nama)).toEqual(["Akhiri Sesi"]);
  });

  it("leaves Analisis out on the production backend", () => {
    expect(daftarMenu("Kasir", false).find((e) => e.nama === "Transaksi")?.opsi).toEqual(["Ringkasan"]);
  });

  it.each<[string, string, boolean]>([
    ["https://api.vormel.id", "vormel.id", false],
    ["https://vormel.id:8443", "vormel.id", false],
    ["https://API.VORMEL.ID", "vormel.id", false],
    ["http://127.0.0.1:8547", "vormel.id", true],
    ["https://notvormel.id", "vormel.id", true],
    ["https://vormel.id.evil.example", "vormel.id", true],
    ["http://127.0.0.1:8547", "127.0.0.1", false],
  ])("backend %s on domain %s offers Analisis: %s", (asal, domain, ada) => {
    expect(analisisTersedia(asal, domain)).toBe(ada);
  });
});

describe("positions", () => {
  it.each([
    ["Transaksi|Ringkasan", "Ringkasan", "Transaksi"],
    ["Kasir", "Kasir", ""],
    ["Keluar|Keluarkan Akun", "Keluarkan Akun", "Keluar"],
  ])("%s: title %s, group %j", (posisi, judul, grup) => {
    expect(judulPosisi(posisi)).toBe(judul);
    expect(grupDari(posisi)).toBe(grup);
  });

  it.each<[string, string | null]>([
    ["Keluar|Akhiri Sesi", "akhiri-sesi"],
    ["Akhiri Sesi", "akhiri-sesi"],
    ["Keluar|Keluarkan Akun", "keluarkan-akun"],
    ["Keluar", null],
    ["Kasir", null],
  ])("%s is a way out: %s", (posisi, jenis) => {
    expect(jenisKeluar(posisi)).toBe(jenis);
  });

  it("a group heading click expands it alone, and collapses all when it was the open one", () => {
    expect(grupSetelahKlik(null, "Produk")).toBe("Produk");
    expect(grupSetelahKlik("Transaksi", "Produk")).toBe("Produk");
    expect(grupSetelahKlik("Produk", "Produk")).toBeNull();
  });

  it.each<[string, string | undefined, string]>([
    ["Kasir", undefined, "nav-kasir"],
    ["Daftar Produk", "Produk", "nav-produk-daftar-produk"],
    ["Akhiri Sesi", undefined, "nav-akhiri-sesi"],
    ["Transaksi  Stok", "Persediaan", "nav-persediaan-transaksi-stok"],
  ])("the marker of %s in %s is %s", (n, g, penanda) => {
    expect(penandaNav(n, g)).toBe(penanda);
  });

  it("shows the name above the type, or the type alone for an administrator", () => {
    expect(barisAvatar({ tipe: "Kasir", "nama-pengguna": "Sari" })).toEqual(["Sari", "Kasir"]);
    expect(barisAvatar({ tipe: "Admin", "nama-pengguna": "Pemilik" })).toEqual(["Admin"]);
  });

  it("greets an administrator as Admin and anyone else by name", () => {
    expect(namaSapaan({ tipe: "Admin", "nama-pengguna": "Pemilik" })).toBe("Admin");
    expect(namaSapaan({ tipe: "Kasir", "nama-pengguna": "Sari" })).toBe("Sari");
  });
});
