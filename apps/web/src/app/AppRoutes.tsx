// The page of each route. A tool plugs in by replacing its placeholder here.
import { Route, Routes } from "react-router";
import { HomePage } from "../pages/HomePage";
import { LadderPage } from "../tools/ladder/LadderPage";
import { NotFoundPage } from "../pages/NotFoundPage";
import { ProjectPage } from "../pages/ProjectPage";
import { SettingsPage } from "../pages/SettingsPage";
import { ToolPlaceholder } from "../pages/ToolPlaceholder";
import { WorkspacePage } from "../pages/WorkspacePage";
import { ChatPage } from "../tools/chat/ChatPage";
import { ConvertPage } from "../tools/convert/ConvertPage";
import { MonitorPage } from "../tools/monitor/MonitorPage";

const PLACEHOLDERS: Array<[string, string]> = [
  ["/documents", "Documents"],
  ["/hmi", "HMI/SCADA"],
  ["/cad", "CAD"],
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
      <Route path="/monitor" element={<MonitorPage />} />
      <Route path="/convert" element={<ConvertPage />} />
      {PLACEHOLDERS.map(([path, label]) => (
        <Route key={path} path={path} element={<ToolPlaceholder label={label} />} />
      ))}
      <Route path="*" element={<NotFoundPage />} />
    </Routes>
  );
}
