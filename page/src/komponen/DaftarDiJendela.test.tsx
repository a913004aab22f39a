import { render, waitFor } from "@solidjs/testing-library";
import { createResource } from "solid-js";
import { describe, expect, it } from "vitest";
import DaftarDiJendela from "./DaftarDiJendela";

// The windows' own tests see the list once it is read; the wait before is seen here: a list not
// read yet must show the circle, never the "nothing here" box.
describe("DaftarDiJendela", () => {
  it.each<[string, string[], string[], boolean]>([
    ["nothing stored: the empty box", [], [], true],
    ["entries: one row each, with its place, and no empty box", ["b", "a"], ["0:b", "1:a"], false],
  ])("shows the circle while the list is read, then %s", async (_n, isi, baris, kosong) => {
    let selesai!: (d: string[]) => void;
    const { container } = render(() => {
      const [daftar] = createResource(() => new Promise<string[]>((r) => (selesai = r)));
      return (
        <DaftarDiJendela judul="Judul" subjudul="Sub" daftar={daftar} kosong="Belum ada">
          {(e, i) => <li>{`${i()}:${e}`}</li>}
        </DaftarDiJendela>
      );
    });
    const teksBaris = () => [...container.querySelectorAll("li")].map((li) => li.textContent);
    expect(container.querySelector("h2")?.textContent).toBe("Judul");
    expect(container.querySelector("[role=status]")).not.toBeNull();
    expect(container.textContent).not.toContain("Belum ada");
    expect(teksBaris()).toEqual([]);

    selesai(isi);
    await waitFor(() => expect(container.querySelector("[role=status]")).toBeNull());
    expect(teksBaris()).toEqual(baris);
    expect(container.textContent?.includes("Belum ada")).toBe(kosong);
  });
});
