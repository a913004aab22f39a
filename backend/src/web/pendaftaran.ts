// The web sign-in host: a small sign-in form that hands a fresh one-time key
// back to the app's return address, and a password reset page.

import type http from "node:http";
import type { Db } from "../db";
import type { Setelan } from "../konteks";
import { Tolak, type Konteks } from "../konteks";
import { buatKunciMasuk, periksaKredensial } from "../login";
import { catatGagal, cekTerkunci, hapusCatatan } from "../pin";
import type { JawabanWeb } from "./media";

const KEPALA_HTML = {
  "Content-Type": "text/html; charset=utf-8",
  "Content-Security-Policy": "default-src 'none'; style-src 'unsafe-inline'; form-action 'self' tendara:; frame-ancestors 'none'",
  "Cache-Control": "no-store",
};

function esc(teks: string): string {
  return teks.replace(/[&<>"']/g, (c) => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;", "'": "&#39;" })[c]!);
}

function halaman(judul: string, isi: string): string {
  return `<!doctype html><html lang="id"><head><meta charset="utf-8"><meta name="viewport" content="width=device-width,initial-scale=1">
<title>${esc(judul)}</title><style>
body{font-family:system-ui,sans-serif;background:#f1f5f9;display:flex;justify-content:center;padding:3rem 1rem;color:#0f172a}
main{background:#fff;border-radius:16px;padding:2rem;max-width:24rem;width:100%;box-shadow:0 4px 16px #0001}
h1{color:#003049;margin-top:0}label{display:block;margin:.8rem 0 .3rem}input{width:100%;box-sizing:border-box;padding:.6rem;border:1px solid #94a3b8;border-radius:8px}
button{margin-top:1.2rem;width:100%;padding:.7rem;background:#003049;color:#fff;border:0;border-radius:8px;font-weight:bold}
.galat{background:#fee2e2;color:#991b1b;padding:.6rem;border-radius:8px}.info{background:#dcfce7;color:#166534;padding:.6rem;border-radius:8px}a{color:#003049}
</style></head><body><main>${isi}</main></body></html>`;
}

function formMasuk(td: string, galat = "", nama = ""): string {
  return halaman("Masuk - Tendara", `<h1>Masuk</h1>${galat ? `<p class="galat">${esc(galat)}</p>` : ""}
<form method="post" action="/pendaftaran"><input type="hidden" name="td" value="${esc(td)}">
<label for="nama">Nama pengguna/Alamat surel</label><input id="nama" name="nama-akun-atau-alamat-surel" autocomplete="username" value="${esc(nama)}" required>
<label for="sandi">Kata sandi</label><input id="sandi" name="kata-sandi" type="password" autocomplete="current-password" required>
<button type="submit">Masuk</button></form><p><a href="/atur-ulang-kata-sandi">Lupa kata sandi?</a></p>`);
}

function kembaliSah(td: string, setelan: Setelan): boolean {
  return td.length <= 2000 && setelan.awalanKembaliMasuk.some((a) => td.startsWith(a));
}

export async function layaniHalamanWeb(
  req: http.IncomingMessage, url: URL, db: Db, jam: () => number, setelan: Setelan, bacaBadan: () => Promise<Buffer>,
): Promise<JawabanWeb | null> {
  if (url.pathname === "/pendaftaran") {
    if (req.method === "POST") {
      const form = new URLSearchParams((await bacaBadan()).toString("utf8"));
      const td = form.get("td") ?? "";
      if (!kembaliSah(td, setelan)) return { status: 400, kepala: KEPALA_HTML, badan: halaman("Tendara", "<h1>Alamat kembali tidak valid</h1>") };
      const nama = form.get("nama-akun-atau-alamat-surel") ?? "";
      const hasil = await periksaKredensial(db, nama, form.get("kata-sandi") ?? "");
      // The same lockout as the app's sign-in, on the same counter.
      const k: Konteks = { db, jam, setelan, niAkun: "", kuki: "" };
      const niAkun = hasil.ok ? hasil.akun.ni : hasil.niAkun;
      try {
        if (niAkun) cekTerkunci(k, `masuk|${niAkun}`, "masuk");
        if (!hasil.ok && niAkun) catatGagal(k, `masuk|${niAkun}`, setelan.batasGagalMasuk, "masuk");
      } catch (e) {
        if (e instanceof Tolak) return { status: 200, kepala: KEPALA_HTML, badan: formMasuk(td, e.message, nama) };
        throw e;
      }
      if (!hasil.ok) return { status: 200, kepala: KEPALA_HTML, badan: formMasuk(td, "Nama pengguna atau kata sandi salah", nama) };
      hapusCatatan(k, `masuk|${hasil.akun.ni}`);
      const kunci = buatKunciMasuk(db, hasil.akun.ni, jam(), setelan.masaKunciMasukDetik);
      return { status: 303, kepala: { ...KEPALA_HTML, Location: td + encodeURIComponent(kunci) }, badan: "" };
    }
    const td = url.searchParams.get("td") ?? "";
    if (!kembaliSah(td, setelan)) return { status: 400, kepala: KEPALA_HTML, badan: halaman("Tendara", "<h1>Alamat kembali tidak valid</h1>") };
    return { status: 200, kepala: KEPALA_HTML, badan: formMasuk(td) };
  }
  if (url.pathname === "/atur-ulang-kata-sandi") {
    if (req.method === "POST") {
      await bacaBadan();
      return { status: 200, kepala: KEPALA_HTML, badan: halaman("Atur Ulang Kata Sandi - Tendara",
        `<h1>Atur Ulang Kata Sandi</h1><p class="info">Jika alamat surel terdaftar, tautan untuk mengatur ulang kata sandi akan dikirim ke alamat tersebut.</p>`) };
    }
    return { status: 200, kepala: KEPALA_HTML, badan: halaman("Atur Ulang Kata Sandi - Tendara", `<h1>Atur Ulang Kata Sandi</h1>
<p>Masukkan alamat surel akunmu. Kami akan mengirim tautan untuk membuat kata sandi baru.</p>
<form method="post" action="/atur-ulang-kata-sandi"><label for="surel">Alamat surel</label><input id="surel" name="alamat-surel" type="email" required>
<button type="submit">Kirim Tautan</button></form>`) };
  }
  return null;
}
