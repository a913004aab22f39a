/// <reference types="vite/client" />

declare const __VERSI_PAKET__: string;

// The engine honours it (asks the ring for focus a script gives); TypeScript's DOM list lags behind.
interface FocusOptions {
  focusVisible?: boolean;
}
