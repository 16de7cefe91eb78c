// The page of each route. A tool plugs in by replacing its placeholder here.
import { lazy, Suspense, type ReactNode } from "react";
import { Route, Routes } from "react-router";
import { HomePage } from "../pages/HomePage";
import { NotFoundPage } from "../pages/NotFoundPage";
import { ProjectPage } from "../pages/ProjectPage";
import { SettingsPage } from "../pages/SettingsPage";
import { ToolPlaceholder } from "../pages/ToolPlaceholder";
import { WorkspacePage } from "../pages/WorkspacePage";

// Each tool page and its libraries load when it is first opened, keeping them out of the start-up script.
const CadPage = lazy(() => import("../tools/cad/CadPage").then((m) => ({ default: m.CadPage })));
const LadderPage = lazy(() => import("../tools/ladder/LadderPage").then((m) => ({ default: m.LadderPage })));
const ChatPage = lazy(() => import("../tools/chat/ChatPage").then((m) => ({ default: m.ChatPage })));
const DocumentsPage = lazy(() =>
  import("../tools/documents/DocumentsPage").then((m) => ({ default: m.DocumentsPage })),
);

function Loading({ children }: { children: ReactNode }) {
  return <Suspense fallback={<p className="p-6 text-sm text-ink-500">Loading…</p>}>{children}</Suspense>;
}

const PLACEHOLDERS: Array<[string, string]> = [
  ["/monitor", "Monitor"],
  ["/convert", "Convert"],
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
        path="/ladder"
        element={
          <Loading>
            <LadderPage />
          </Loading>
        }
      />
      <Route
        path="/chat"
        element={
          <Loading>
            <ChatPage />
          </Loading>
        }
      />
      <Route
        path="/documents"
        element={
          <Loading>
            <DocumentsPage />
          </Loading>
        }
      />
      <Route
        path="/cad"
        element={
          <Loading>
            <CadPage />
          </Loading>
        }
      />
      {PLACEHOLDERS.map(([path, label]) => (
        <Route key={path} path={path} element={<ToolPlaceholder label={label} />} />
      ))}
      <Route path="*" element={<NotFoundPage />} />
    </Routes>
  );
}
