import { fireEvent, waitFor } from "@solidjs/testing-library";
import { NI_WILAYAH_AKAR, type ArgumenApi } from "@tendara/contract";
import { beforeEach, describe, expect, it } from "vitest";
import { balasan } from "../../../../uji/bantu";
import { jembatan } from "../../../../uji/siapkan";
import { tampilRute } from "../../../../uji/rute";

// The router scrolls on navigation; jsdom has no scrolling.
beforeEach(() => {
  window.scrollTo = () => {};
});
import EditTempatUsaha from "./edit";
import { muatanUnggah, periksaForm } from "./edit.data";

const SAH = { nama: "Abc", "alamat-surel": "a@b.c", "ni-wilayah": "desa-1" };

describe("location editor checks, in order", () => {
  it.each<[string, string, typeof SAH, string | null]>([
    ["no account comes first, even with everything else wrong", "", { nama: "", "alamat-surel": "", "ni-wilayah": "" }, "Sesi tidak valid"],
    ["a short name before an empty e-mail", "akun", { nama: "Ab", "alamat-surel": "", "ni-wilayah": "" }, "Nama tempat usaha minimum 3 karakter"],
    ["an empty e-mail before an incomplete region", "akun", { nama: "Abc", "alamat-surel": "", "ni-wilayah": "" }, "Alamat surel tidak boleh kosong"],
    ["an incomplete region", "akun", { ...SAH, "ni-wilayah": "" }, "Alamat belum lengkap (Provinsi sampai ke Kelurahan atau Desa)"],
    ["exactly 3 characters pass", "akun", SAH, null],
  ])("%s", (_n, akun, form, pesan) => {
    expect(periksaForm(akun, form)).toBe(pesan);
  });

  it("sends None for no status and the telephone unchanged", () => {
    const f = { ...SAH, deskripsi: "", "nomor-telepon": "0812", "detail-alamat": "", gambar: null, tipe: "" };
    expect(muatanUnggah("", "akun", f)).toMatchObject({ ni: "", "ni-akun": "akun", tipe: "None", "nomor-telepon": "0812" });
    expect(muatanUnggah("t1", "akun", { ...f, tipe: "Aktif" }).tipe).toBe("Aktif");
  });
});

/** A backend with a two-level-deep region tree below each region. */
function backend(unggah: unknown[] = []) {
  jembatan.api = (a: ArgumenApi) => {
    const m = a.muatan as unknown;
    switch (a.alamat) {
      case "/modul/tendara/unduh-status-umum":
        return balasan(200, ["Aktif", "Nonaktif"]);
      case "/tendara/manajemen/unduh-wilayah":
        if (m === NI_WILAYAH_AKAR) return balasan(200, [{ ni: "p1", nama: "Jawa Barat" }, { ni: "p2", nama: "Bali" }]);
        return balasan(200, [{ ni: `${String(m)}-a`, nama: `Anak ${String(m)}` }]);
      case "/tendara/manajemen/unduh-satu-tempat-usaha":
        return balasan(200, [
          {
            ni: "t1", "ni-akun": "akun", "ni-wilayah": "p1-a-a-a", nama: "Toko Lama", deskripsi: null, "alamat-surel": "x@y.z",
            "nomor-telepon": "0812-555", "detail-alamat": null, gambar: null, tipe: "Aktif",
            "ni-provinsi": "p1", "ni-kabupaten-atau-kota": "p1-a", "ni-kecamatan": "p1-a-a",
          },
        ]);
      case "/tendara/manajemen/unggah-tempat-usaha":
        unggah.push(m);
        return balasan(200, [{ ni: "baru" }]);
      default:
        return "G";
    }
  };
}

const tampil = (alamat: string) => tampilRute("/manajemen/tempat-usaha/edit", EditTempatUsaha, alamat, "/pemilihan-tempat-usaha");

const pilihDi = (c: HTMLElement, teks: string, nilai: string) => {
  const s = [...c.querySelectorAll("select")].find((el) => el.options[0]?.textContent === teks)!;
  s.value = nilai;
  fireEvent.change(s);
};
const notifikasi = () => document.getElementById("notifikasi")!.textContent;

describe("location editor", () => {
  it("walks the region chain, empties the lower levels on a change, and goes one step back after saving", async () => {
    const unggah: unknown[] = [];
    backend(unggah);
    jembatan.isiToko({ Ni: "akun" });
    const { container, getByText, riwayat } = tampil("/manajemen/tempat-usaha/edit");
    expect(getByText("Tambah Tempat Usaha")).toBeTruthy();
    expect(getByText("Pilih Kabupaten atau Kota*").className).toContain("kolom-isian-nonaktif");
    await waitFor(() => expect(container.querySelectorAll("select").length).toBe(2));
    fireEvent.input(container.querySelector("input:not([type=file])")!, { target: { value: "Toko Baru" } });
    fireEvent.input(container.querySelector("input[inputmode=email]")!, { target: { value: "t@b.id" } });
    pilihDi(container, "Pilih Provinsi *", "p1");
    await waitFor(() => expect(container.querySelectorAll("select").length).toBe(3));
    pilihDi(container, "Pilih Kabupaten atau Kota *", "p1-a");
    await waitFor(() => expect(container.querySelectorAll("select").length).toBe(4));
    pilihDi(container, "Pilih Kecamatan *", "p1-a-a");
    await waitFor(() => expect(container.querySelectorAll("select").length).toBe(5));
    pilihDi(container, "Pilih Kelurahan atau Desa *", "p1-a-a-a");
    // Changing the province empties everything below.
    pilihDi(container, "Pilih Provinsi *", "p2");
    await waitFor(() => expect(container.querySelectorAll("select").length).toBe(3));
    expect(getByText("Pilih Kecamatan*")).toBeTruthy();
    fireEvent.submit(container.querySelector("form")!);
    await waitFor(() => expect(notifikasi()).toBe("Alamat belum lengkap (Provinsi sampai ke Kelurahan atau Desa)"));
    expect(unggah).toEqual([]);
    pilihDi(container, "Pilih Kabupaten atau Kota *", "p2-a");
    await waitFor(() => expect(container.querySelectorAll("select").length).toBe(4));
    pilihDi(container, "Pilih Kecamatan *", "p2-a-a");
    await waitFor(() => expect(container.querySelectorAll("select").length).toBe(5));
    pilihDi(container, "Pilih Kelurahan atau Desa *", "p2-a-a-a");
    fireEvent.submit(container.querySelector("form")!);
    await waitFor(() => expect(riwayat.get()).toBe("/pemilihan-tempat-usaha"));
    expect(unggah).toEqual([
      {
        ni: "", "ni-akun": "akun", "ni-wilayah": "p2-a-a-a", nama: "Toko Baru", deskripsi: "", "alamat-surel": "t@b.id",
        "nomor-telepon": "", "detail-alamat": "", gambar: null, tipe: "None",
      },
    ]);
  });

  it("loads an existing location and sends its telephone back unchanged", async () => {
    const unggah: unknown[] = [];
    backend(unggah);
    jembatan.isiToko({ Ni: "akun" });
    const { container, riwayat } = tampil("/manajemen/tempat-usaha/edit?ni=t1");
    await waitFor(() => expect(container.querySelectorAll("select").length).toBe(5));
    expect(container.querySelector<HTMLInputElement>("input:not([type=file])")!.value).toBe("Toko Lama");
    fireEvent.submit(container.querySelector("form")!);
    await waitFor(() => expect(riwayat.get()).toBe("/pemilihan-tempat-usaha"));
    expect(unggah[0]).toMatchObject({ ni: "t1", "nomor-telepon": "0812-555", "ni-wilayah": "p1-a-a-a", tipe: "Aktif", deskripsi: "" });
  });

  it("shows the server text of a refused upload and keeps the form", async () => {
    backend();
    const api = jembatan.api;
    jembatan.api = (a) => (a.alamat === "/tendara/manajemen/unggah-tempat-usaha" ? balasan(422, "Status tempat usaha tidak valid") : api(a));
    jembatan.isiToko({ Ni: "akun" });
    const { container } = tampil("/manajemen/tempat-usaha/edit?ni=t1");
    await waitFor(() => expect(container.querySelectorAll("select").length).toBe(5));
    fireEvent.submit(container.querySelector("form")!);
    await waitFor(() => expect(notifikasi()).toBe("Status tempat usaha tidak valid"));
    expect(container.querySelector<HTMLInputElement>("input:not([type=file])")!.value).toBe("Toko Lama");
  });
});
