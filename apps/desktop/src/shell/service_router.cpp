#include "shell/service_router.h"

#include "config/app_config.h"
#include "update/updater.h"

namespace kirv {

namespace {

FileDialogOptions dialog_options(const Json& args) {
    FileDialogOptions options;
    if (args.is_object()) {
        options.title = args.value("title", std::string());
        options.suggested_name = args.value("defaultName", std::string());
        if (auto f = args.find("filters"); f != args.end() && f->is_array()) {
            for (const auto& filter : *f) {
                if (!filter.is_object())
                    continue;
                FileFilter entry{filter.value("name", std::string()), {}};
                if (auto ext = filter.find("extensions"); ext != filter.end() && ext->is_array())
                    for (const auto& e : *ext)
                        if (e.is_string())
                            entry.extensions.push_back(e.get<std::string>());
                options.filters.push_back(std::move(entry));
            }
        }
    }
    return options;
}

std::string text_arg(const Json& args, const char* key) {
    if (!args.is_object())
        return {};
    auto it = args.find(key);
    return it != args.end() && it->is_string() ? it->get<std::string>() : std::string();
}

Json path_or_null(const std::optional<std::filesystem::path>& path) {
    return path ? Json(path->string()) : Json(nullptr);
}

}  // namespace

ServiceRouter::ServiceRouter(Shell& shell, WindowQueries& window, TaskPool& workers, Updater* updater)
    : m_shell(shell), m_window(window), m_workers(workers), m_updater(updater) {}

void ServiceRouter::invoke_updater(const std::string& operation, Responder respond) {
    m_workers.submit([this, operation, respond = std::move(respond)]() mutable {
        Result<Json> result = Json(nullptr);
        std::optional<std::filesystem::path> installed;
        auto installing = [&installed](Result<std::filesystem::path> done) -> Result<Json> {
            if (!done.ok())
                return done.release_error();
            installed = done.release_value();
            return Json(nullptr);
        };
        if (!m_updater) {
            result = make_error(std::string(kUpdatesOff));
        } else if (operation == "check") {
            auto found = m_updater->check();
            if (!found.ok())
                result = found.release_error();
            else if (found.value())
                result = available_update_json(*found.value());
        } else if (operation == "download") {
            auto done = m_updater->download();
            if (!done.ok())
                result = done.release_error();
        } else if (operation == "install") {
            result = installing(m_updater->install());
        } else if (operation == "download_and_install") {
            result = installing(m_updater->download_and_install());
        } else {
            result = make_error("Command shell:updater." + operation + " not allowed by ACL");
        }
        auto shared = std::make_shared<Result<Json>>(std::move(result));
        m_shell.post_to_main([this, respond = std::move(respond), shared, installed]() mutable {
            respond(std::move(*shared));
            if (installed)
                m_updater->restart(*installed);
        });
    });
}

void ServiceRouter::invoke(const std::string& name, const Json& args, Responder respond) {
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
    if (service.rfind("window.", 0) == 0)
        return respond(m_window.query(service.substr(7)));
    if (service.rfind("updater.", 0) == 0)
        return invoke_updater(service.substr(8), std::move(respond));
    if (service == "dialog.message") {
        m_shell.message(text_arg(args, "message"));
        return respond(Json(nullptr));
    }

    // The rest wait on the user or another program: run them off the main loop.
    m_workers.submit([this, service, args, respond = std::move(respond)]() mutable {
        Result<Json> result = Json(nullptr);
        if (service == "dialog.confirm") {
            result = Json(m_shell.confirm(text_arg(args, "message")));
        } else if (service == "dialog.open") {
            result = path_or_null(m_shell.pick_file(dialog_options(args)));
        } else if (service == "dialog.save") {
            result = path_or_null(m_shell.save_file(dialog_options(args)));
        } else if (service == "opener.open_url") {
            auto opened = m_shell.open_url(text_arg(args, "url"));
            result = opened.ok() ? Result<Json>(Json(nullptr)) : Result<Json>(opened.release_error());
        } else if (service == "opener.reveal_item") {
            auto revealed = m_shell.reveal(text_arg(args, "path"));
            result = revealed.ok() ? Result<Json>(Json(nullptr)) : Result<Json>(revealed.release_error());
        } else {
            result = make_error("Command shell:" + service + " not allowed by ACL");
        }
        auto shared = std::make_shared<Result<Json>>(std::move(result));
        m_shell.post_to_main([respond = std::move(respond), shared]() mutable { respond(std::move(*shared)); });
    });
}

}  // namespace kirv
