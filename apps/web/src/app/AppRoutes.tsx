// The page of each route. A tool plugs in by replacing its placeholder here.
import { lazy, Suspense } from "react";
import { Route, Routes } from "react-router";
import { HomePage } from "../pages/HomePage";
import { NotFoundPage } from "../pages/NotFoundPage";
import { ProjectPage } from "../pages/ProjectPage";
import { SettingsPage } from "../pages/SettingsPage";
import { ToolPlaceholder } from "../pages/ToolPlaceholder";
import { WorkspacePage } from "../pages/WorkspacePage";

// The CAD page and its drawing and PDF libraries load when it is first opened.
const CadPage = lazy(() => import("../tools/cad/CadPage").then((m) => ({ default: m.CadPage })));

const PLACEHOLDERS: Array<[string, string]> = [
  ["/chat", "Chat"],
  ["/ladder", "Ladder"],
  ["/monitor", "Monitor"],
  ["/convert", "Convert"],
  ["/documents", "Documents"],
  ["/hmi", "HMI/SCADA"],
];

export function AppRoutes() {
  return (
    <Routes>
      <Route path="/" element={<HomePage />} />
      <Route path="/workspace" element={<WorkspacePage />} />
      <Route path="/project" element={<ProjectPage />} />
      <Route path="/settings" element={<SettingsPage />} />
      <Route
        path="/cad"
        element={
          <Suspense fallback={<p className="p-6 text-sm text-ink-500">Loading…</p>}>
            <CadPage />
          </Suspense>
        }
      />
      {PLACEHOLDERS.map(([path, label]) => (
        <Route key={path} path={path} element={<ToolPlaceholder label={label} />} />
      ))}
      <Route path="*" element={<NotFoundPage />} />
    </Routes>
  );
}
