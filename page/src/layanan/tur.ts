// What the back-office editors tell the cashier feature tour. The tour is not built yet: until it
// is, nothing follows these steps and each answer is "did not advance".

/** After a category was saved; answers whether the tour moved on. */
export async function kategoriDisimpan(): Promise<boolean> {
  return false;
}

/** After a variant was saved; answers whether the tour moved on. */
export async function varianDisimpan(): Promise<boolean> {
  return false;
}
