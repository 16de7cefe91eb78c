#include "startup/setup_app.h"

#include "audit/audit_log.h"
#include "common/file_writes.h"
#include "db/schema.h"

#include <system_error>

namespace kirv {

namespace {

Result<std::unique_ptr<Database>> open_audit_db(const AppPaths& paths) {
    const auto dir = paths.audit_db_path.parent_path();
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error)
        return make_error("creating audit dir: " + dir.string());

    auto opened = Database::open(paths.audit_db_path);
    if (!opened.ok())
        return make_error("opening audit db: " + paths.audit_db_path.string());
    std::unique_ptr<Database> audit_db = opened.release_value();
    KIRV_TRY(run_audit_schema(*audit_db));
    return audit_db;
}

Result<std::unique_ptr<Database>> open_projects_db(const AppPaths& paths) {
    std::error_code error;
    std::filesystem::create_directories(paths.projects_db_path.parent_path(), error);
    if (error)
        return make_error(error.message());

    auto opened = Database::open(paths.projects_db_path);
    if (!opened.ok())
        return make_error("opening projects db: " + paths.projects_db_path.string());
    std::unique_ptr<Database> projects_db = opened.release_value();
    KIRV_TRY(run_projects_schema(*projects_db));
    return projects_db;
}

Result<std::unique_ptr<AppState>> build_app_state(Shell& shell) {
    auto dir = shell.app_data_dir();
    if (!dir.ok())
        return make_error("app_data_dir: " + dir.error().message);
    AppPaths paths = AppPaths::under(dir.value());

    // Failures here surface at the next step; the import creates `storage` again when it is missing.
    std::error_code ignored;
    std::filesystem::create_directories(paths.app_data_dir, ignored);
    std::filesystem::create_directories(paths.storage_dir, ignored);
    // A settings write cut off by a kill leaves its temporary file behind.
    remove_unfinished_replacements(paths.app_data_dir);

    std::unique_ptr<Database> audit_db = KIRV_TRY(open_audit_db(paths));
    std::unique_ptr<Database> projects_db = KIRV_TRY(open_projects_db(paths));
    OllamaClient ollama = KIRV_TRY(OllamaClient::create(shell.model_server_url()));

    auto state =
        std::make_unique<AppState>(std::move(ollama), std::move(paths), std::move(audit_db), std::move(projects_db));
    // A failed start-up entry does not stop start-up.
    (void)write_audit_entry(state->audit_db, kActorSystem, "studio_boot", std::nullopt);
    return state;
}

}  // namespace

Result<std::unique_ptr<AppState>> setup_app(Shell& shell) {
    // An unexpected fault (out of memory, no random source) ends start-up like a failed step.
    try {
        return build_app_state(shell);
    } catch (const std::exception& e) {
        return make_error(e.what());
    }
}

}  // namespace kirv
