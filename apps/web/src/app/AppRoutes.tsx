// The page of each route.
import { lazy, Suspense, type ReactNode } from "react";
import { Route, Routes } from "react-router";
import { HomePage } from "../pages/HomePage";
import { NotFoundPage } from "../pages/NotFoundPage";
import { ProjectPage } from "../pages/ProjectPage";
import { SettingsPage } from "../pages/SettingsPage";
import { WorkspacePage } from "../pages/WorkspacePage";
import { ToolErrorBoundary } from "./ToolErrorBoundary";

// Each tool page and its libraries load when it is first opened, keeping them out of the start-up script.
const LadderPage = lazy(() => import("../tools/ladder/LadderPage").then((m) => ({ default: m.LadderPage })));
const MonitorPage = lazy(() => import("../tools/monitor/MonitorPage").then((m) => ({ default: m.MonitorPage })));
const ConvertPage = lazy(() => import("../tools/convert/ConvertPage").then((m) => ({ default: m.ConvertPage })));
const ChatPage = lazy(() => import("../tools/chat/ChatPage").then((m) => ({ default: m.ChatPage })));
const HmiPage = lazy(() => import("../tools/hmi/HmiPage").then((m) => ({ default: m.HmiPage })));
const CadPage = lazy(() => import("../tools/cad/CadPage").then((m) => ({ default: m.CadPage })));
const DocumentsPage = lazy(() =>
  import("../tools/documents/DocumentsPage").then((m) => ({ default: m.DocumentsPage })),
);

function Loading({ children }: { children: ReactNode }) {
  return <Suspense fallback={<p className="p-6 text-sm text-ink-500">Loading…</p>}>{children}</Suspense>;
}

const TOOLS: Array<[string, string, ReactNode]> = [
  ["/ladder", "Ladder", <LadderPage />],
  ["/monitor", "Monitor", <MonitorPage />],
  ["/convert", "Convert", <ConvertPage />],
  ["/chat", "Chat", <ChatPage />],
  ["/hmi", "HMI", <HmiPage />],
  ["/cad", "CAD", <CadPage />],
  ["/documents", "Documents", <DocumentsPage />],
];

const PAGES: Array<[string, string, ReactNode]> = [
  ["/", "Home", <HomePage />],
  ["/workspace", "Workspace", <WorkspacePage />],
  ["/project", "Project", <ProjectPage />],
  ["/settings", "Settings", <SettingsPage />],
];

export function AppRoutes() {
  return (
    <Routes>
      {PAGES.map(([path, name, page]) => (
        <Route key={path} path={path} element={<ToolErrorBoundary name={name}>{page}</ToolErrorBoundary>} />
      ))}
      {TOOLS.map(([path, name, page]) => (
        <Route
          key={path}
          path={path}
          element={
            <ToolErrorBoundary name={name}>
              <Loading>{page}</Loading>
            </ToolErrorBoundary>
          }
        />
      ))}
      <Route path="*" element={<NotFoundPage />} />
    </Routes>
  );
}
