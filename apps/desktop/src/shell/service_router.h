// Calls of the page to the shell's own services ("shell:" names): checked
// against the window's grants, then run. Dialog calls wait on a worker thread.
#pragma once

#include "dispatch/dispatcher.h"
#include "shell/shell.h"

namespace kirv {

// Answers for the read-only window queries ("inner_size" and the like).
class WindowQueries {
public:
    virtual ~WindowQueries() = default;
    virtual Result<Json> query(const std::string& what) = 0;
};

class ServiceRouter {
public:
    ServiceRouter(Shell& shell, WindowQueries& window, TaskPool& workers);

    static bool is_service_call(const std::string& name) { return name.rfind("shell:", 0) == 0; }

    // Always answers, on the main loop, exactly once.
    void invoke(const std::string& name, const Json& args, Responder respond);

private:
    Shell& m_shell;
    WindowQueries& m_window;
    TaskPool& m_workers;
};

}  // namespace kirv
