// Shim for `vite dev` in a plain browser: the relay goes through the dev server's proxy to the
// reference backend, the store lives in localStorage, and the rest maps to web APIs.
import type { ArgumenApi, HasilApi, KonfigurasiAplikasi } from "@tendara/contract";
import type { Transport } from "./jenis";

const ASAL_PENGEMBANGAN = "http://127.0.0.1:8547";

const KONFIGURASI: KonfigurasiAplikasi = {
  asalBackend: ASAL_PENGEMBANGAN,
  hostMedia: ASAL_PENGEMBANGAN + "/media",
  hostMasukWeb: ASAL_PENGEMBANGAN,
  situsWeb: ASAL_PENGEMBANGAN + "/situs",
  halamanProduk: ASAL_PENGEMBANGAN + "/situs/tendara",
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

  return {
    async panggil(cmd, argsMentah) {
      const args = (argsMentah ?? {}) as Record<string, unknown>;
      const jalur = String(args.path ?? "");
      switch (cmd) {
        case "api":
          return relai(args as unknown as ArgumenApi);
        case "store.load":
          toko(jalur);
          return null;
        case "store.get":
          return toko(jalur)[String(args.key)] ?? null;
        case "store.set":
          toko(jalur)[String(args.key)] = args.value;
          return null;
        case "store.delete": {
          const t = toko(jalur);
          const ada = String(args.key) in t;
          delete t[String(args.key)];
          return ada;
        }
        case "store.save":
          localStorage.setItem(kunciLokal(jalur), JSON.stringify(toko(jalur)));
          return null;
        case "app.version":
          return __VERSI_PAKET__;
        case "app.konfigurasi":
          return KONFIGURASI;
        case "app.tanda":
          return null;
        case "app.restart":
          location.replace("/");
          return null;
        case "os.platform":
          return "linux";
        case "os.arch":
          return "x86_64";
        case "window.is_fullscreen":
          return document.fullscreenElement !== null;
        case "window.set_fullscreen":
          if (args.fullscreen) await document.documentElement.requestFullscreen();
          else if (document.fullscreenElement) await document.exitFullscreen();
          return null;
        case "notification.is_permission_granted":
          return typeof Notification !== "undefined" && Notification.permission === "granted";
        case "notification.request_permission":
          return typeof Notification !== "undefined" && (await Notification.requestPermission()) === "granted" ? "granted" : "denied";
        case "notification.notify":
          if (typeof Notification !== "undefined" && Notification.permission === "granted") {
            new Notification(String(args.title), { body: typeof args.body === "string" ? args.body : undefined });
          }
          return null;
        case "opener.open_url":
          window.open(String(args.url), "_blank", "noopener");
          return null;
        default:
          // No local files or serial ports in a browser: callers fall back as they do on errors.
          throw new Error("not available in the browser: " + cmd);
      }
    },
  };
}
