// The page of each route. A tool plugs in by replacing its placeholder here.
import { Route, Routes } from "react-router";
import { HomePage } from "../pages/HomePage";
import { NotFoundPage } from "../pages/NotFoundPage";
import { ProjectPage } from "../pages/ProjectPage";
import { SettingsPage } from "../pages/SettingsPage";
import { ToolPlaceholder } from "../pages/ToolPlaceholder";
import { WorkspacePage } from "../pages/WorkspacePage";
import { HmiPage } from "../tools/hmi/HmiPage";

const PLACEHOLDERS: Array<[string, string]> = [
  ["/chat", "Chat"],
  ["/ladder", "Ladder"],
  ["/monitor", "Monitor"],
  ["/convert", "Convert"],
  ["/documents", "Documents"],
  ["/cad", "CAD"],
];

export function AppRoutes() {
  return (
    <Routes>
      <Route path="/" element={<HomePage />} />
      <Route path="/workspace" element={<WorkspacePage />} />
      <Route path="/project" element={<ProjectPage />} />
      <Route path="/settings" element={<SettingsPage />} />
      <Route path="/hmi" element={<HmiPage />} />
      {PLACEHOLDERS.map(([path, label]) => (
        <Route key={path} path={path} element={<ToolPlaceholder label={label} />} />
      ))}
      <Route path="*" element={<NotFoundPage />} />
    </Routes>
  );
}
