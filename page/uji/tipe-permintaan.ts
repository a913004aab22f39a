// Compile-time checks, run by `tsc` (never executed): the request wrapper and the bridge take
// only routes, payloads and commands the contract knows. Each @ts-expect-error fails the type
// check if the line below it ever compiles.
import { invoke } from "../src/jembatan";
import { permintaan } from "../src/penyimpanan";

export async function cekTipe(): Promise<void> {
  // A correct call, and its reply type.
  const daftar = await permintaan({ alamat: "/tendara/manajemen/unduh-tempat-usaha", muatan: "akun-1" });
  if (Array.isArray(daftar)) daftar[0]?.nama.toUpperCase();
  await permintaan({ alamat: "/modul/tendara/unduh-status-umum" });
  // Sign-out's reply is a 200 whose body is null: the wrapper hands on null, like a 204.
  (await permintaan({ alamat: "/modul/akun/keluar-akun" })) satisfies null | "G";

  // @ts-expect-error a misspelled route
  await permintaan({ alamat: "/tendara/manajemen/unduh-tempat-usah", muatan: "akun-1" });
  // @ts-expect-error a payload missing a field
  await permintaan({ alamat: "/modul/akun/cek-admin-produk", muatan: { ni: "akun-1" } });
  // @ts-expect-error a payload with a field the route does not know
  await permintaan({ alamat: "/modul/akun/cek-admin-produk", muatan: { ni: "akun-1", "admin-produk": "Tendara", lain: 1 } });
  // @ts-expect-error a field of the wrong type
  await permintaan({ alamat: "/tendara/utama/unduh-pengguna", muatan: { ni: "p-1", tipe: 5 } });
  // @ts-expect-error a location-scoped download sends the bare identifier, not an object
  await permintaan({ alamat: "/tendara/manajemen/unduh-produk", muatan: { ni: "tu-1" } });
  // @ts-expect-error a route that takes a payload, called without one
  await permintaan({ alamat: "/tendara/manajemen/unduh-produk" });
  // @ts-expect-error a route without a payload, called with one
  await permintaan({ alamat: "/modul/tendara/unduh-status-umum", muatan: "x" });
  // @ts-expect-error the reply of the status list is texts, not records
  (await permintaan({ alamat: "/modul/tendara/unduh-status-umum" })) satisfies { ni: string }[] | string;

  // @ts-expect-error a misspelled command
  await invoke("store.gett", { path: "tendara.json", key: "Tema" });
  // @ts-expect-error a command's argument of the wrong type
  await invoke("window.set_fullscreen", { fullscreen: "ya" });
}
