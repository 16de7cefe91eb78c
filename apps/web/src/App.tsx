// The root: the router, the open-folder context, the frame, and the page of the route.
import { BrowserRouter } from "react-router";
import { ProjectFolderProvider } from "./folder/ProjectFolderProvider";
import { AppFrame } from "./app/AppFrame";
import { AppRoutes } from "./app/AppRoutes";
import { LeaveGuardProvider } from "./app/LeaveGuard";
import type { FirstLoad } from "./folder/firstLoad";

export function App({ firstLoad }: { firstLoad?: Promise<FirstLoad> }) {
  return (
    <BrowserRouter>
      <LeaveGuardProvider>
        <ProjectFolderProvider started={firstLoad}>
          <AppFrame>
            <AppRoutes />
          </AppFrame>
        </ProjectFolderProvider>
      </LeaveGuardProvider>
    </BrowserRouter>
  );
}
