/// <reference types="vite/client" />

declare const __VERSI_PAKET__: string;
