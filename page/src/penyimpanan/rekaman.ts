// One record's download for an editor, scoped to the stored location.
import { bacaPenyimpanan } from "./toko";

/** A one-record download's reply: a list (its first element is the record), null, a text or "G". */
export type BalasanSatu<T> = readonly T[] | null | string;

/**
 * The location-scoped download of one record; undefined when no location is stored, so no request
 * is made and the loading logo stays until its safety restart sends the user back to the start.
 */
export async function unduhSatuDiTempatUsaha<T>(
  unduh: (muatan: { ni: string; "ni-tempat-usaha": string }) => Promise<BalasanSatu<T>>,
  ni: string,
): Promise<BalasanSatu<T> | undefined> {
  const niTempatUsaha = await bacaPenyimpanan({ kunci: "NiTempatUsaha" });
  if (niTempatUsaha === "") return undefined;
  return unduh({ ni, "ni-tempat-usaha": niTempatUsaha });
}
