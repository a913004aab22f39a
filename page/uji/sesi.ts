// Drives the PIN and cash windows of a screen from the window layer, as a user would.
import { fireEvent, waitFor } from "@solidjs/testing-library";
import { expect } from "vitest";

const lapisanJendela = () => document.getElementById("jendela")!;

/** The PIN boxes of the open PIN window. */
export async function kotakPin(): Promise<HTMLInputElement[]> {
  let kotak: HTMLInputElement[] = [];
  await waitFor(() => {
    // A closed window may still be playing its exit; the newest one is last.
    kotak = [...lapisanJendela().querySelectorAll<HTMLInputElement>('input[aria-label^="Digit PIN"]')].slice(-6);
    expect(kotak).toHaveLength(6);
  });
  return kotak;
}

/** Types `pin` digit by digit; a PIN shorter than six is sent with "Lanjutkan". */
export async function isiPin(pin: string): Promise<void> {
  const kotak = await kotakPin();
  [...pin].forEach((c, i) => {
    kotak[i]!.value = c;
    fireEvent.input(kotak[i]!);
  });
  if (pin.length < 6) fireEvent.click(kotak[0]!.closest("form")!.querySelector('button[type="submit"]')!);
}

export async function kolomUang(): Promise<HTMLInputElement> {
  let kolom: HTMLInputElement | null = null;
  await waitFor(() => {
    kolom = [...lapisanJendela().querySelectorAll<HTMLInputElement>('input[aria-label="Jumlah uang tunai"]')].at(-1) ?? null;
    expect(kolom).not.toBeNull();
  });
  return kolom!;
}

/** Counts the opening cash and submits it. */
export async function isiUang(jumlah: string): Promise<void> {
  const kolom = await kolomUang();
  kolom.value = jumlah;
  fireEvent.input(kolom);
  fireEvent.submit(kolom.closest("form")!);
}

export const teksNotifikasi = () => document.getElementById("notifikasi")!.textContent;
