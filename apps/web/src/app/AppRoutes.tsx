// The page of each route. A tool plugs in by replacing its placeholder here.
import { lazy, Suspense } from "react";
import { Route, Routes } from "react-router";
import { HomePage } from "../pages/HomePage";
import { LadderPage } from "../tools/ladder/LadderPage";
import { NotFoundPage } from "../pages/NotFoundPage";
import { ProjectPage } from "../pages/ProjectPage";
import { SettingsPage } from "../pages/SettingsPage";
import { ToolPlaceholder } from "../pages/ToolPlaceholder";
import { DocumentsPage } from "../tools/documents/DocumentsPage";
import { WorkspacePage } from "../pages/WorkspacePage";
import { HmiPage } from "../tools/hmi/HmiPage";
import { ChatPage } from "../tools/chat/ChatPage";

// The CAD page and its drawing and PDF libraries load when it is first opened.
const CadPage = lazy(() => import("../tools/cad/CadPage").then((m) => ({ default: m.CadPage })));

const PLACEHOLDERS: Array<[string, string]> = [
  ["/monitor", "Monitor"],
  ["/convert", "Convert"],
];

export function AppRoutes() {
  return (
    <Routes>
      <Route path="/" element={<HomePage />} />
      <Route path="/workspace" element={<WorkspacePage />} />
      <Route path="/project" element={<ProjectPage />} />
      <Route path="/settings" element={<SettingsPage />} />
      <Route path="/ladder" element={<LadderPage />} />
      <Route path="/chat" element={<ChatPage />} />
      <Route path="/documents" element={<DocumentsPage />} />
      <Route
        path="/cad"
        element={
          <Suspense fallback={<p className="p-6 text-sm text-ink-500">Loading…</p>}>
            <CadPage />
          </Suspense>
        }
      />
      <Route path="/hmi" element={<HmiPage />} />
      {PLACEHOLDERS.map(([path, label]) => (
        <Route key={path} path={path} element={<ToolPlaceholder label={label} />} />
      ))}
      <Route path="*" element={<NotFoundPage />} />
    </Routes>
  );
}
