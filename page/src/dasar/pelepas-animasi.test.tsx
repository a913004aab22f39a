import { render, waitFor } from "@solidjs/testing-library";
import { Show, createSignal } from "solid-js";
import { describe, expect, it, vi } from "vitest";

// jsdom has no Web Animations: a stand-in that keeps a timeline until it is let go, as WebKit
// does. It must be in place before the motion presets load, so that Motion animates through it.
const { animasi, AnimasiPalsu } = vi.hoisted(() => {
  const TIMELINE = { currentTime: 0 };
  class AnimasiPalsu extends EventTarget {
    timeline: object | null = TIMELINE;
    playState = "running";
    playbackRate = 1;
    effect: { target: Element; getTiming: () => { fill?: string } };
    finished!: Promise<unknown>;
    private selesai!: (a: unknown) => void;
    private batal!: (e: unknown) => void;
    constructor(target: Element, isi?: string) {
      super();
      this.effect = { target, getTiming: () => ({ fill: isi }) };
      this.janji();
      // A short clock: each animation reaches its end a moment after it starts.
      setTimeout(() => this.habis(), 5);
    }
    private janji() {
      this.finished = new Promise((s, b) => {
        this.selesai = s;
        this.batal = b;
      });
      this.finished.catch(() => {});
    }
    /** Plays to the end, as the page's clock would. */
    habis() {
      if (this.playState !== "running") return;
      this.playState = "finished";
      this.selesai(this);
      this.dispatchEvent(new Event("finish"));
    }
    cancel() {
      if (this.playState === "idle") return;
      if (this.playState !== "finished") this.batal(new Error("AbortError"));
      this.playState = "idle";
      this.janji();
      this.dispatchEvent(new Event("cancel"));
    }
    commitStyles() {}
    play() {}
    pause() {}
  }
  const animasi: AnimasiPalsu[] = [];
  Object.defineProperty(Element.prototype, "animate", {
    configurable: true,
    writable: true,
    value(this: Element, _k: unknown, o?: { fill?: string }) {
      const a = new AnimasiPalsu(this, o?.fill);
      animasi.push(a);
      return a;
    },
  });
  return { animasi, AnimasiPalsu };
});

import { LapisanJendela, LapisanNotifikasi } from "./lapisan";
import Jendela from "../komponen/Jendela";
import Notifikasi from "../komponen/Notifikasi";
import { pasangPelepasAnimasi } from "./pelepas-animasi";

describe("animations that are over", () => {
  it.each([
    {
      nama: "a window",
      Isi: () => (
        <Jendela atur-ulang={() => {}}>
          <button type="button">ok</button>
        </Jendela>
      ),
      Lapisan: LapisanJendela,
      akar: () => document.querySelector("[role=dialog]"),
    },
    {
      nama: "a notification",
      Isi: () => <Notifikasi N={() => ({ status: "B", teks: "Transaksi berhasil", "atur-ulang": () => {} })} />,
      Lapisan: LapisanNotifikasi,
      akar: () => document.querySelector("[role=alert]")?.parentElement ?? null,
    },
  ])("$nama that opened and closed leaves nothing on the timeline", async ({ Isi, Lapisan, akar }) => {
    const [buka, setBuka] = createSignal(true);
    render(() => (
      <Lapisan>
        <Show when={buka()}>
          <Isi />
        </Show>
      </Lapisan>
    ));
    await waitFor(() => expect(akar()).not.toBeNull());
    const el = akar()!;
    const milik = () => animasi.filter((a) => el.contains(a.effect.target));
    // The entrance plays to its end; then the exit.
    await waitFor(() => expect(milik().length).toBeGreaterThan(0));
    await waitFor(() => expect(milik().every((a) => a.playState === "idle")).toBe(true));
    const masuk = milik().length;
    setBuka(false);
    await waitFor(() => expect(milik().length).toBeGreaterThan(masuk));
    await waitFor(() => expect(milik().every((a) => a.playState === "idle")).toBe(true));

    // Ended and cancelled by Motion, every one of them is let go; WebKit would keep them, and
    // with them the element and all it holds, for as long as the page lives.
    expect(milik().filter((a) => a.timeline !== null)).toEqual([]);
  });

  it("keeps a finished animation that still holds its last frame, until it is cancelled", () => {
    pasangPelepasAnimasi();
    const el = document.createElement("div");
    const [isi, tanpaIsi] = [el.animate([], { fill: "both" }), el.animate([], {})] as unknown as InstanceType<typeof AnimasiPalsu>[];
    isi!.habis();
    tanpaIsi!.habis();
    expect(isi!.timeline).not.toBeNull();
    expect(tanpaIsi!.timeline).toBeNull();
    isi!.cancel();
    expect(isi!.timeline).toBeNull();
  });
});
