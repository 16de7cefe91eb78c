// Unmounts rendered trees and removes the fake shell after every test.
import { afterEach } from "vitest";
import { cleanup, configure } from "@testing-library/react";

// Waits end as soon as the page shows what is awaited; the limit only ends a wait that never would.
configure({ asyncUtilTimeout: 90_000 });

afterEach(() => {
  if (typeof window === "undefined") return;
  cleanup();
  delete window.__KIRV__;
  localStorage.clear();
});
