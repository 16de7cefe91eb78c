import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { App } from "./App";
import { firstLoad } from "./folder/firstLoad";
import "./index.css";

// The settings and folders are asked for while the first render runs, not after it.
const started = firstLoad();

createRoot(document.getElementById("root")!).render(
  <StrictMode>
    <App firstLoad={started} />
  </StrictMode>,
);
