import { render } from "solid-js/web";
import "./gaya.css";
import { invoke } from "./jembatan";
import App from "./shell/App";

render(() => <App />, document.body);

// Benchmark hook: two frames after the first render the page has painted once.
requestAnimationFrame(() =>
  requestAnimationFrame(() => {
    invoke("app.tanda", { nama: "first-paint" }).catch(() => {});
  }),
);
