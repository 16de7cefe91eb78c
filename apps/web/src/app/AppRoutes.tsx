// The page of each route.
import { lazy, Suspense } from "react";
import { Route, Routes } from "react-router";
import { HomePage } from "../pages/HomePage";
import { LadderPage } from "../tools/ladder/LadderPage";
import { NotFoundPage } from "../pages/NotFoundPage";
import { ProjectPage } from "../pages/ProjectPage";
import { SettingsPage } from "../pages/SettingsPage";
import { DocumentsPage } from "../tools/documents/DocumentsPage";
import { WorkspacePage } from "../pages/WorkspacePage";
import { HmiPage } from "../tools/hmi/HmiPage";
import { ChatPage } from "../tools/chat/ChatPage";
import { ConvertPage } from "../tools/convert/ConvertPage";
import { MonitorPage } from "../tools/monitor/MonitorPage";

// The CAD page and its drawing and PDF libraries load when it is first opened.
const CadPage = lazy(() => import("../tools/cad/CadPage").then((m) => ({ default: m.CadPage })));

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
      <Route path="/monitor" element={<MonitorPage />} />
      <Route path="/convert" element={<ConvertPage />} />
      <Route path="*" element={<NotFoundPage />} />
    </Routes>
  );
}
