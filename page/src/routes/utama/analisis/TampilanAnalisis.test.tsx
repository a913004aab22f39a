import { render, waitFor } from "@solidjs/testing-library";
import type { ArgumenApi, HasilApi } from "@tendara/contract";
import { describe, expect, it } from "vitest";
import { balasan, selesaikan } from "../../../../uji/bantu";
import { jembatan } from "../../../../uji/siapkan";
import TampilanAnalisis from "./TampilanAnalisis";

const HTML = "<!doctype html><html><body><h1>Analisis Penjualan</h1></body></html>";
const bingkai = () => document.querySelector<HTMLIFrameElement>("[data-tampilan=analisis] iframe");
const dasbor = () => jembatan.panggilanDari("api").filter((a) => a.alamat === "/modul/superset/unduh-dasbor");

function backend(jawab: HasilApi | Promise<HasilApi>) {
  jembatan.api = (a: ArgumenApi) => (a.alamat === "/modul/superset/unduh-dasbor" ? jawab : "G");
}

describe("analysis", () => {
  it("puts the dashboard's HTML in a frame that may run scripts but nothing of the app's", async () => {
    jembatan.isiToko({ Ni: "akun-1" });
    backend(balasan(200, HTML));
    render(() => <TampilanAnalisis />);
    await waitFor(() => expect(bingkai()).not.toBeNull());
    expect(dasbor()[0]!.muatan).toEqual({ ni: "akun-1", dasbor: "TendaraAdmin" });
    const f = bingkai()!;
    expect(f.getAttribute("srcdoc")).toBe(HTML);
    // No same-origin right: the frame's scripts cannot reach the page, its storage or the bridge.
    expect(f.getAttribute("sandbox")).toBe("allow-scripts");
  });

  it.each([HTML, "  \n<div>Dasbor</div>"])("takes a reply opening with markup as the page: %j", async (html) => {
    jembatan.isiToko({ Ni: "akun-1" });
    backend(balasan(200, html));
    render(() => <TampilanAnalisis />);
    await waitFor(() => expect(bingkai()?.getAttribute("srcdoc")).toBe(html));
  });

  it("shows the logo cover while it asks", async () => {
    jembatan.isiToko({ Ni: "akun-1" });
    let lepas!: (h: HasilApi) => void;
    backend(new Promise<HasilApi>((r) => (lepas = r)));
    render(() => <TampilanAnalisis />);
    await waitFor(() => expect(dasbor()).toHaveLength(1));
    expect(document.getElementById("memuat")!.querySelector("[role=status]")).not.toBeNull();
    expect(bingkai()).toBeNull();
    lepas("G");
    await waitFor(() => expect(document.getElementById("memuat")!.querySelector("[role=status]")).toBeNull());
  });

  it.each([
    ["no account", null, balasan(200, HTML)],
    ["a failed exchange", { Ni: "akun-1" }, "G" as const],
    ["the backend's message text", { Ni: "akun-1" }, balasan(422, "Dasbor tidak ditemukan")],
    ["a list", { Ni: "akun-1" }, balasan(200, [HTML])],
    ["no content", { Ni: "akun-1" }, balasan(204)],
  ])("%s leaves the frame empty", async (_, toko, jawab) => {
    if (toko) jembatan.isiToko(toko);
    backend(jawab);
    render(() => <TampilanAnalisis />);
    await waitFor(() => expect(bingkai()).not.toBeNull());
    await selesaikan();
    expect(bingkai()!.getAttribute("srcdoc")).toBe("");
    expect(document.getElementById("memuat")!.querySelector("[role=status]")).toBeNull();
    expect(dasbor()).toHaveLength(toko ? 1 : 0);
  });
});
