// Renders one route's screen as the router would, for the screen tests.
import { MemoryRouter, Route, createMemoryHistory } from "@solidjs/router";
import { render } from "@solidjs/testing-library";
import type { Component } from "solid-js";

/**
 * The screen of `jalur` opened at `alamat`, entered from `dari` (where a step back lands); any
 * other address shows "lain".
 */
export function tampilRute(jalur: string, komponen: Component, alamat: string, dari = "/utama") {
  const riwayat = createMemoryHistory();
  riwayat.set({ value: dari });
  riwayat.set({ value: alamat });
  const hasil = render(() => (
    <MemoryRouter history={riwayat}>
      <Route path={jalur} component={komponen} />
      <Route path="*" component={() => <p>lain</p>} />
    </MemoryRouter>
  ));
  return { ...hasil, riwayat };
}
