/*
 * Runs the page's calls to the shell's services. A call first passes the grant check, then its
 * name without the "shell:" prefix picks the branch. App facts, window queries and the message
 * dialog are answered directly, while the other dialogs, the opener and the updater become a
 * `work` closure for the task pool, whose result goes back to the main loop. The helpers at the
 * top turn JSON arguments into dialog options, and their errors name the exact place of a bad
 * value.
 */
#include "shell/service_router.h"

#include "config/app_config.h"
#include "dispatch/args.h"
#include "update/updater.h"

namespace kirv {

namespace {

// "invalid type: integer `5`, expected a string at filters[0].name"
Error invalid_at(const Json& value, const char* expected, const std::string& where) {
    return make_error(invalid_type_text(value, expected) + " at " + where);
}

// [{"name": "PLC project", "extensions": ["l5x", "xml"]}, …]
Result<std::vector<FileFilter>> decode_filters(const Json& value) {
    // Decoding stops at the first bad entry, so the page gets one error and no partial list.
    // `where` grows with the depth: a number as the second extension of the first filter is
    // reported at filters[0].extensions[1]. Fields other than `name` and `extensions` are ignored.
    if (!value.is_array())
        return make_error(invalid_type_text(value, "a sequence"));
    std::vector<FileFilter> filters;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const Json& filter = value[i];
        const std::string where = "filters[" + std::to_string(i) + "]";
        if (!filter.is_object())
            return invalid_at(filter, "a map", where);
        auto name = filter.find("name");
        if (name == filter.end())
            return make_error("missing field `name` at " + where);
        if (!name->is_string())
            return invalid_at(*name, "a string", where + ".name");
        FileFilter entry{name->get<std::string>(), {}};
        auto extensions = filter.find("extensions");
        if (extensions == filter.end())
            return make_error("missing field `extensions` at " + where);
        if (!extensions->is_array())
            return invalid_at(*extensions, "a sequence", where + ".extensions");
        for (std::size_t e = 0; e < extensions->size(); ++e) {
            const Json& extension = (*extensions)[e];
            if (!extension.is_string())
                return invalid_at(extension, "a string", where + ".extensions[" + std::to_string(e) + "]");
            entry.extensions.push_back(extension.get<std::string>());
        }
        filters.push_back(std::move(entry));
    }
    return filters;
}

Result<FileDialogOptions> dialog_options(const Args& args) {
    FileDialogOptions options;
    // An absent title or file name becomes empty text, and absent filters leave the list at its
    // default.
    options.title = KIRV_TRY(args.optional_text("title")).value_or("");
    options.suggested_name = KIRV_TRY(args.optional_text("defaultName")).value_or("");
    auto filters = KIRV_TRY(args.optional_structured<std::vector<FileFilter>>("filters", decode_filters));
    if (filters)
        options.filters = std::move(*filters);
    return options;
}

// No chosen path is a successful answer of null, not an error.
Json path_or_null(const std::optional<std::filesystem::path>& path) {
    return path ? Json(path->string()) : Json(nullptr);
}

}  // namespace

ServiceRouter::ServiceRouter(Shell& shell, WindowQueries& window, TaskPool& workers, Updater* updater)
    : m_shell(shell), m_window(window), m_workers(workers), m_updater(updater) {}

// Runs one updater operation on a worker. `work` and `then_restart` share the `installed` slot:
// the first fills it after a successful installation, the second reads it after answering. The
// shared pointer keeps the slot alive once this method has returned.
void ServiceRouter::invoke_updater(const std::string& operation, Responder respond) {
    // Set by a finished installation: the studio restarts once the answer is on its way.
    auto installed = std::make_shared<std::optional<std::filesystem::path>>();
    auto work = [this, operation, installed]() -> Result<Json> {
        // Records the installed path for the restart and answers null, so the page never sees the
        // path. On an error the slot stays empty and no restart follows.
        auto installing = [&installed](Result<std::filesystem::path> done) -> Result<Json> {
            if (!done.ok())
                return done.release_error();
            *installed = done.release_value();
            return Json(nullptr);
        };
        if (!m_updater)
            return make_error(std::string(kUpdatesOff));
        if (operation == "check") {
            auto found = m_updater->check();
            if (!found.ok())
                return found.release_error();
            // No update found is answered with null, which differs from a failed check.
            return found.value() ? available_update_json(*found.value()) : Json(nullptr);
        }
        if (operation == "download") {
            auto done = m_updater->download();
            return done.ok() ? Result<Json>(Json(nullptr)) : Result<Json>(done.release_error());
        }
        if (operation == "install")
            return installing(m_updater->install());
        if (operation == "download_and_install")
            return installing(m_updater->download_and_install());
        return make_error("Command shell:updater." + operation + " not allowed by ACL");
    };
    // The order matters: the page's answer must go out before the restart. The slot is empty for
    // "check", "download" and failed installations, so these only answer.
    Responder then_restart = [this, respond = std::move(respond), installed](Result<Json> result) {
        respond(std::move(result));
        if (*installed)
            m_updater->restart(**installed);
    };
    m_workers.submit_call(std::move(work), on_main_loop(m_shell, std::move(then_restart)));
}

// Expects a name with the "shell:" prefix, which `MessageChannel::receive` checks through
// `is_service_call`. The grant check comes before any branch, so a new service also needs a grant
// before it can be reached.
void ServiceRouter::invoke(const std::string& name, Json args, Responder respond) {
    if (!config::service_granted(name)) {
        respond(make_error("Command " + name + " not allowed by ACL"));
        return;
    }
    const std::string service = name.substr(6);  // after "shell:"

    if (service == "app.name")
        return respond(Json(config::kProductName));
    if (service == "app.version")
        return respond(Json(config::kVersion));
    if (service == "app.identifier")
        return respond(Json(config::kIdentifier));
    if (service == "app.bundle_type")
        return respond(Json(nullptr));
    // Cuts the 7 characters of "window.", so "window.inner_size" asks for "inner_size". The
    // updater branch below cuts 8 in the same way.
    if (service.rfind("window.", 0) == 0)
        return respond(m_window.query(service.substr(7)));
    if (service.rfind("updater.", 0) == 0)
        return invoke_updater(service.substr(8), std::move(respond));
    // Unlike `dialog.confirm`, this runs on the calling thread, and the answer follows once
    // `message` returns.
    if (service == "dialog.message") {
        auto message = Args(name, std::move(args)).text("message");
        if (!message.ok())
            return respond(message.release_error());
        m_shell.message(message.value());
        return respond(Json(nullptr));
    }

    // The rest wait on the user or another program: run them off the main loop.
    // The arguments move along: a copy would recurse over their whole depth.
    auto work = [this, service, args = Args(name, std::move(args))]() -> Result<Json> {
        // Arguments are read inside the closure, so a missing or mistyped one is found on the
        // worker and comes back as the call's error result.
        if (service == "dialog.confirm")
            return Json(m_shell.confirm(KIRV_TRY(args.text("message"))));
        if (service == "dialog.open")
            return path_or_null(m_shell.pick_file(KIRV_TRY(dialog_options(args))));
        if (service == "dialog.save")
            return path_or_null(m_shell.save_file(KIRV_TRY(dialog_options(args))));
        if (service == "opener.open_url") {
            auto opened = m_shell.open_url(KIRV_TRY(args.text("url")));
            return opened.ok() ? Result<Json>(Json(nullptr)) : Result<Json>(opened.release_error());
        }
        if (service == "opener.reveal_item") {
            auto revealed = m_shell.reveal(KIRV_TRY(args.text("path")));
            return revealed.ok() ? Result<Json>(Json(nullptr)) : Result<Json>(revealed.release_error());
        }
        // Reached by a name that is granted but has no branch here. It gets the same text as a
        // refused one.
        return make_error("Command shell:" + service + " not allowed by ACL");
    };
    // The wrapper brings the answer back to the main loop, whichever thread ran `work`.
    m_workers.submit_call(std::move(work), on_main_loop(m_shell, std::move(respond)));
}

}  // namespace kirv
