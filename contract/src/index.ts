export * from "./aturan";
export * from "./perintah";
export * from "./periksa";
export * from "./rekaman";
export * from "./rute";
