// The route table: each screen comes from its own chunk the first time it is visited.
import type { RouteDefinition } from "@solidjs/router";
import { lazy } from "solid-js";

export const rute: RouteDefinition[] = [
  // The shell opens "index.html": that address is the start screen too.
  { path: ["/", "/index.html"], component: lazy(() => import("../routes/index")) },
  { path: "/panduan", component: lazy(() => import("../routes/panduan")) },
  { path: "/masuk", component: lazy(() => import("../routes/masuk")) },
  { path: "/pembuatan-admin", component: lazy(() => import("../routes/pembuatan-admin")) },
  { path: "/manajemen/admin/edit", component: lazy(() => import("../routes/manajemen/admin/edit")) },
  { path: "/pemilihan-pengguna", component: lazy(() => import("../routes/pemilihan-pengguna")) },
  { path: "/masuk-admin", component: lazy(() => import("../routes/masuk-admin")) },
  { path: "/pemilihan-tempat-usaha", component: lazy(() => import("../routes/pemilihan-tempat-usaha")) },
  { path: "/manajemen/tempat-usaha/edit", component: lazy(() => import("../routes/manajemen/tempat-usaha/edit")) },
  { path: "/utama", component: lazy(() => import("../routes/utama")) },
  { path: "/manajemen/kategori-produk/edit", component: lazy(() => import("../routes/manajemen/kategori-produk/edit")) },
  { path: "/manajemen/varian/edit", component: lazy(() => import("../routes/manajemen/varian/edit")) },
  { path: "/manajemen/bahan-baku/edit", component: lazy(() => import("../routes/manajemen/bahan-baku/edit")) },
  { path: "/manajemen/penyedia/edit", component: lazy(() => import("../routes/manajemen/penyedia/edit")) },
  { path: "/manajemen/produk/edit", component: lazy(() => import("../routes/manajemen/produk/edit")) },
  { path: "/manajemen/pegawai/edit", component: lazy(() => import("../routes/manajemen/pegawai/edit")) },
  { path: "/manajemen/transaksi-stok/edit", component: lazy(() => import("../routes/manajemen/transaksi-stok/edit")) },
];
