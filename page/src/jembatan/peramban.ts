// Shim for `vite dev` in a plain browser: the relay goes through the dev server's proxy to the
// reference backend, the store lives in localStorage, and the rest maps to web APIs.
import type { ArgumenApi, HasilApi, KonfigurasiAplikasi } from "@tendara/contract";
import { panggilTabel, type TabelPenangan, type Transport } from "./jenis";

const ASAL_PENGEMBANGAN = "http://127.0.0.1:8547";

const KONFIGURASI: KonfigurasiAplikasi = {
  asalBackend: ASAL_PENGEMBANGAN,
  hostMedia: ASAL_PENGEMBANGAN + "/media",
  hostMasukWeb: ASAL_PENGEMBANGAN,
  situsWeb: ASAL_PENGEMBANGAN + "/situs",
  halamanProduk: ASAL_PENGEMBANGAN + "/produk/tendara",
  surelDukungan: "dukungan@tendara.invalid",
  domainProduksi: "127.0.0.1",
};

function kunciLokal(jalur: string): string {
  return "tendara-toko:" + jalur;
}

function bacaToko(jalur: string): Record<string, unknown> {
  try {
    const isi = JSON.parse(localStorage.getItem(kunciLokal(jalur)) ?? "{}") as unknown;
    return isi && typeof isi === "object" && !Array.isArray(isi) ? (isi as Record<string, unknown>) : {};
  } catch {
    return {};
  }
}

async function relai(a: ArgumenApi): Promise<HasilApi> {
  const adaMuatan = a.muatan !== undefined && a.muatan !== null;
  let r: Response;
  try {
    r = await fetch("/__backend" + a.alamat, {
      method: "POST",
      headers: { "x-tendara-kuki": a.kuki, ...(adaMuatan ? { "content-type": "application/json" } : {}) },
      body: adaMuatan ? JSON.stringify(a.muatan) : undefined,
    });
  } catch {
    return adaMuatan ? "API tidak dapat diakses (1)" : "API tidak dapat diakses (2)";
  }
  const status = r.status;
  if (status === 204) return { status, header: [], body: null };
  if (status !== 200 && status !== 401 && status !== 422) return "G";
  let kuki: string[] = [];
  try {
    kuki = JSON.parse(r.headers.get("x-tendara-set-cookie") ?? "[]") as string[];
  } catch {
    kuki = [];
  }
  const header = kuki.map((v): [string, string] => ["set-cookie", v]);
  if (status === 401) return { status, header, body: null };
  const bytes = new Uint8Array(await r.arrayBuffer());
  let body: unknown;
  try {
    body = JSON.parse(new TextDecoder("utf-8", { fatal: true }).decode(bytes));
  } catch {
    body = Array.from(bytes);
  }
  return { status, header, body };
}

export function transportPeramban(): Transport {
  // Unsaved changes per store file, as the native store keeps them until "store.save".
  const terbuka = new Map<string, Record<string, unknown>>();
  const toko = (jalur: string) => {
    let t = terbuka.get(jalur);
    if (!t) {
      t = bacaToko(jalur);
      terbuka.set(jalur, t);
    }
    return t;
  };

  // No local files, keyring or serial ports in a browser: those commands are refused, and
  // callers fall back as they do on any refused call.
  const tabel: TabelPenangan = {
    api: relai,
    "store.load": ({ path }) => (toko(path), null),
    "store.get": ({ path, key }) => toko(path)[key] ?? null,
    "store.set": ({ path, key, value }) => ((toko(path)[key] = value), null),
    "store.delete": ({ path, key }) => {
      const t = toko(path);
      const ada = key in t;
      delete t[key];
      return ada;
    },
    "store.save": ({ path }) => (localStorage.setItem(kunciLokal(path), JSON.stringify(toko(path))), null),
    "app.version": () => __VERSI_PAKET__,
    "app.konfigurasi": () => KONFIGURASI,
    "app.tanda": () => null,
    "app.restart": () => (location.replace("/"), null),
    "os.platform": () => "linux",
    "os.arch": () => "x86_64",
    "window.is_fullscreen": () => document.fullscreenElement !== null,
    "window.set_fullscreen": async ({ fullscreen }) => {
      if (fullscreen) await document.documentElement.requestFullscreen();
      else if (document.fullscreenElement) await document.exitFullscreen();
      return null;
    },
    "notification.is_permission_granted": () => typeof Notification !== "undefined" && Notification.permission === "granted",
    "notification.request_permission": async () =>
      typeof Notification !== "undefined" && (await Notification.requestPermission()) === "granted" ? "granted" : "denied",
    "notification.notify": ({ title, body }) => {
      if (typeof Notification !== "undefined" && Notification.permission === "granted") new Notification(title, { body });
      return null;
    },
    "opener.open_url": ({ url }) => (window.open(url, "_blank", "noopener"), null),
  };

  return {
    panggil: (cmd, args) => panggilTabel(tabel, cmd, args ?? {}, (c) => new Error("not available in the browser: " + c)),
  };
}
