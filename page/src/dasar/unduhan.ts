// A download that follows the location id: once when the view is shown, again on every change of the id.
import { createEffect, createSignal, on, type Accessor } from "solid-js";

/** The reply of the latest download; undefined while it runs. A reply for an id since replaced is dropped. */
export function ikutiUnduhan<T>(kunci: Accessor<string>, unduh: (kunci: string) => Promise<T>): Accessor<T | undefined> {
  const [hasil, setHasil] = createSignal<T>();
  let giliran = 0;
  createEffect(
    on(kunci, (k) => {
      const ini = ++giliran;
      setHasil(undefined);
      void unduh(k).then((r) => {
        if (ini === giliran) setHasil(() => r);
      });
    }),
  );
  return hasil;
}
