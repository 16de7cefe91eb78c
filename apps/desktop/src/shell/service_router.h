// Calls of the page to the shell's own services ("shell:" names): checked
// against the window's grants, then run. Dialog calls wait on a worker thread.
#pragma once

#include "dispatch/dispatcher.h"
#include "shell/shell.h"

#include <string>

namespace kirv {

// Answers for the read-only window queries ("inner_size" and the like).
class WindowQueries {
public:
    virtual ~WindowQueries() = default;
    virtual Result<Json> query(const std::string& what) = 0;
};

class Updater;

class ServiceRouter {
public:
    // Without an updater the update service answers that updating is off.
    ServiceRouter(Shell& shell, WindowQueries& window, TaskPool& workers, Updater* updater = nullptr);

    static bool is_service_call(const std::string& name) { return name.rfind("shell:", 0) == 0; }

    // Always answers, on the main loop, exactly once.
    void invoke(const std::string& name, Json args, Responder respond);

private:
    // "updater.check" and the like, on a worker; an installation restarts the
    // studio once its answer is on its way.
    void invoke_updater(const std::string& operation, Responder respond);

    Shell& m_shell;
    WindowQueries& m_window;
    TaskPool& m_workers;
    Updater* m_updater;
};

}  // namespace kirv
