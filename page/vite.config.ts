import { readFileSync } from "node:fs";
import tailwindcss from "@tailwindcss/vite";
import { defineConfig } from "vitest/config";
import solid from "vite-plugin-solid";
import { NAMA_BERKAS_LEM, teksLemJembatan } from "./scripts/lem-jembatan.ts";

const paket = JSON.parse(readFileSync(new URL("./package.json", import.meta.url), "utf8")) as { version: string };

// The reference backend that `vite dev` forwards the relay to.
const BACKEND_PENGEMBANGAN = "http://127.0.0.1:8547";

export default defineConfig({
  plugins: [
    solid(),
    tailwindcss(),
    {
      // The bridge's glue goes into the page files, so the program embeds it with the rest.
      name: "lem-jembatan",
      apply: "build",
      generateBundle() {
        this.emitFile({ type: "asset", fileName: NAMA_BERKAS_LEM, source: teksLemJembatan() });
      },
    },
  ],
  define: {
    __VERSI_PAKET__: JSON.stringify(paket.version),
  },
  build: {
    target: "es2022",
    outDir: "dist",
    emptyOutDir: true,
    // The program embeds every file; inlining small assets would only hide them from the table.
    assetsInlineLimit: 0,
    modulePreload: { polyfill: false },
  },
  server: {
    proxy: {
      // Browsers may not set Cookie or read Set-Cookie from script, so the dev shim
      // carries both in its own headers and this proxy swaps them on the way.
      "/__backend": {
        target: BACKEND_PENGEMBANGAN,
        changeOrigin: true,
        rewrite: (p) => p.replace(/^\/__backend/, ""),
        configure: (proxy) => {
          proxy.on("proxyReq", (proxyReq) => {
            const kuki = proxyReq.getHeader("x-tendara-kuki");
            proxyReq.removeHeader("x-tendara-kuki");
            proxyReq.removeHeader("origin");
            proxyReq.setHeader("cookie", typeof kuki === "string" ? kuki : "");
          });
          proxy.on("proxyRes", (proxyRes) => {
            const kuki = proxyRes.headers["set-cookie"];
            delete proxyRes.headers["set-cookie"];
            if (kuki && kuki.length > 0) proxyRes.headers["x-tendara-set-cookie"] = JSON.stringify(kuki);
          });
        },
      },
    },
  },
  test: {
    environment: "jsdom",
    setupFiles: ["./uji/siapkan.ts"],
    include: ["src/**/*.test.{ts,tsx}"],
    restoreMocks: true,
    unstubGlobals: true,
  },
});
