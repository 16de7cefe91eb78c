// The root: the router, the open-folder context, the frame, and the page of the route.
import { BrowserRouter } from "react-router";
import { ProjectFolderProvider } from "./folder/ProjectFolderProvider";
import { AppFrame } from "./app/AppFrame";
import { AppRoutes } from "./app/AppRoutes";

export function App() {
  return (
    <BrowserRouter>
      <ProjectFolderProvider>
        <AppFrame>
          <AppRoutes />
        </AppFrame>
      </ProjectFolderProvider>
    </BrowserRouter>
  );
}
