// Command line: npm start -w backend -- --port 8547 --db PATH --mode demo|kosong [--pembaruan DIR] [--produk-bench N]

import path from "node:path";
import { fileURLToPath } from "node:url";
import { parseArgs } from "node:util";
import { BATAS_PRODUK_BENCH } from "./seed/produk-bench";
import { mulaiServer } from "./server";

const akarBackend = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");

const { values } = parseArgs({
  options: {
    port: { type: "string", default: "8547" },
    db: { type: "string", default: path.join(akarBackend, "data", "tendara.db") },
    mode: { type: "string", default: "demo" },
    pembaruan: { type: "string" },
    "produk-bench": { type: "string", default: "0" },
  },
  strict: true,
});

const port = Number(values.port);
if (!Number.isInteger(port) || port < 0 || port > 65535) {
  console.error("tendara-backend: --port harus bilangan 0..65535");
  process.exit(2);
}
if (values.mode !== "demo" && values.mode !== "kosong") {
  console.error("tendara-backend: --mode harus demo atau kosong");
  process.exit(2);
}
const produkBench = Number(values["produk-bench"]);
if (!/^[0-9]+$/.test(values["produk-bench"]!) || produkBench > BATAS_PRODUK_BENCH) {
  console.error(`tendara-backend: --produk-bench harus bilangan 0..${BATAS_PRODUK_BENCH}`);
  process.exit(2);
}
if (produkBench > 0 && values.mode !== "demo") {
  console.error("tendara-backend: --produk-bench hanya untuk --mode demo");
  process.exit(2);
}

const server = await mulaiServer({
  port,
  db: values.db!,
  mode: values.mode,
  produkBench,
  pembaruan: values.pembaruan ?? process.env.TENDARA_DIR_PEMBARUAN ?? null,
});
process.stdout.write(`tendara-backend listening on ${server.url}\n`);

let berhenti = false;
const tutup = () => {
  if (berhenti) return;
  berhenti = true;
  server.close().then(() => process.exit(0));
};
process.on("SIGTERM", tutup);
process.on("SIGINT", tutup);
