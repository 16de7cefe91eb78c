// Lint rules for every TypeScript and JavaScript workspace.
//
// !!! Do not relax the layer rules below to make code pass: change the code. !!!
// Imports point one way: packages/* (pure, shared with the panel runtime) <-
// editor cores (folders named core/, no React) <- React UI (components, pages)
// <- the command layer (apps/web/src/api) <- the shell's bridge.
import js from "@eslint/js";
import tseslint from "typescript-eslint";
import reactHooks from "eslint-plugin-react-hooks";
import globals from "globals";

const REACT = ["react", "react-dom", "react-dom/client", "react-router"].map((name) => ({
  name,
  message: "Bad layering: this code is shared with the panel runtime or a pure core; allowed layers: packages/*.",
}));

export default tseslint.config(
  {
    ignores: [
      "**/dist/**",
      "**/build/**",
      "**/node_modules/**",
      "**/test-results/**",
      "apps/web/public/panel/runtime.js",
      "packages/pdf/src/dejaVu.generated.js",
    ],
  },
  js.configs.recommended,
  ...tseslint.configs.recommended,
  {
    rules: {
      "@typescript-eslint/no-unused-vars": ["error", { argsIgnorePattern: "^_", varsIgnorePattern: "^_" }],
    },
  },
  {
    files: ["apps/web/**/*.{ts,tsx}"],
    plugins: { "react-hooks": reactHooks },
    languageOptions: { globals: globals.browser },
    rules: {
      ...reactHooks.configs.recommended.rules,
    },
  },
  {
    // Pages and components reach the back end only through the command layer.
    files: ["apps/web/src/**/*.{ts,tsx}"],
    ignores: ["apps/web/src/api/**"],
    rules: {
      "no-restricted-imports": [
        "error",
        {
          patterns: [
            {
              group: ["**/api/bridge", "**/api/bridge.ts"],
              message:
                "Bad layering: call the back end through the command layer (api/commands); allowed layers: api/commands.",
            },
          ],
        },
      ],
    },
  },
  {
    // Editor cores hold document state and operations: no React, no UI.
    files: ["apps/web/src/**/core/**/*.{ts,tsx}"],
    rules: {
      "no-restricted-imports": [
        "error",
        {
          paths: REACT,
          patterns: [
            {
              group: ["**/components/**", "**/pages/**", "**/api/**"],
              message: "Bad layering: a core imports only other cores and packages/*; allowed layers: core, packages.",
            },
          ],
        },
      ],
    },
  },
  {
    // Pure packages: no React, nothing from the apps.
    files: ["packages/**/*.{ts,tsx,js}"],
    languageOptions: { globals: globals["shared-node-browser"] },
    rules: {
      "no-restricted-imports": [
        "error",
        {
          paths: REACT,
          patterns: [
            {
              group: ["**/apps/**", "@kirv/web", "@kirv/web/**"],
              message: "Bad layering: packages/* never import from apps; allowed layers: packages/*.",
            },
          ],
        },
      ],
    },
  },
  {
    // Scripts the shell injects into the page.
    files: ["apps/desktop/shell/**/*.js"],
    languageOptions: { globals: globals.browser, sourceType: "script" },
  },
  {
    files: ["**/*.test.{ts,tsx}", "**/*.config.{ts,js}", "e2e/**", "scripts/**"],
    languageOptions: { globals: globals.node },
  },
);
