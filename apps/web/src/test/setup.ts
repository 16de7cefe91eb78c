// Unmounts rendered trees and removes the fake shell after every test.
import { afterEach } from "vitest";
import { cleanup } from "@testing-library/react";

afterEach(() => {
  if (typeof window === "undefined") return;
  cleanup();
  delete window.__KIRV__;
  localStorage.clear();
});
