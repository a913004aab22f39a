import type { Accessor } from "solid-js";

/** How a busy state is shown: a spinner in place, or the full-screen logo. */
export interface DeskriptorMemuat {
  tipe: "lingkaran" | "logo";
}

/** A busy state: null when idle. */
export type StatusMemuat = DeskriptorMemuat | null;

export interface CatatanNotifikasi {
  status: "G" | "B";
  teks: string;
  "atur-ulang": () => void;
}

export type { Pilihan } from "../dasar/jenis";

export interface CatatanPilihPilihan {
  judul: string;
  pilihan: { ni: string; nama: string }[];
  dipilih: string[];
  "atur-form": (ni: string[]) => void;
  "atur-ulang": () => void;
}

export type { Accessor };
