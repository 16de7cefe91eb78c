// The page of each route. A tool plugs in by replacing its placeholder here.
import { Route, Routes } from "react-router";
import { HomePage } from "../pages/HomePage";
import { NotFoundPage } from "../pages/NotFoundPage";
import { ProjectPage } from "../pages/ProjectPage";
import { SettingsPage } from "../pages/SettingsPage";
import { ToolPlaceholder } from "../pages/ToolPlaceholder";
import { WorkspacePage } from "../pages/WorkspacePage";
import { CadPage } from "../tools/cad/CadPage";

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
      <Route path="/cad" element={<CadPage />} />
      {PLACEHOLDERS.map(([path, label]) => (
        <Route key={path} path={path} element={<ToolPlaceholder label={label} />} />
      ))}
      <Route path="*" element={<NotFoundPage />} />
    </Routes>
  );
}
