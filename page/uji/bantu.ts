// Small helpers shared by the tests.
import type { BalasanApi } from "@tendara/contract";
import { vi } from "vitest";

/** Lets started-but-not-awaited bridge work finish (real timers). */
export async function selesaikan(putaran = 20): Promise<void> {
  for (let i = 0; i < putaran; i++) await new Promise((r) => setTimeout(r, 0));
}

/** Lets promise chains finish while fake timers are installed. */
export async function selesaikanMikro(putaran = 50): Promise<void> {
  for (let i = 0; i < putaran; i++) await Promise.resolve();
}

export function balasan(status: BalasanApi["status"], body: unknown = null, kuki: string[] = []): BalasanApi {
  return { status, header: kuki.map((v): [string, string] => ["set-cookie", v]), body };
}

/** Makes the system prefer a dark colour scheme, or not. */
export function sistemMemilih(gelap: boolean) {
  vi.stubGlobal(
    "matchMedia",
    vi.fn((q: string) => ({ matches: gelap && q === "(prefers-color-scheme: dark)", media: q, addEventListener() {}, removeEventListener() {} })),
  );
}
