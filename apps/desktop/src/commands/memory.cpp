// Key-value memory: text values by exact text key in the table `kv`, kept for
// the page (the assistant's threads and chosen model). No listing, no limits.
#include "commands/command_state.h"
#include "commands/register.h"
#include "common/timestamp.h"

namespace kirv {

namespace {

// Setting a key twice keeps one row: after "a" is set to "x" and then "y", the row holds "y" and
// the second time. The conflict clause relies on `key` being unique in the table.
constexpr std::string_view kSet =
    "INSERT INTO kv (key, value, updated_at) VALUES (?, ?, ?)\n"
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value, updated_at = excluded.updated_at";
constexpr std::string_view kGet = "SELECT value FROM kv WHERE key = ?";
constexpr std::string_view kRemove = "DELETE FROM kv WHERE key = ?";

Result<Json> memory_get(const Args& args, CommandContext& context) {
    const std::string key = KIRV_TRY(args.text("key"));
    auto db = state_of(context).projects_db.lock();
    // Prepared by hand rather than run through execute, because the row's value has to be read
    // back; the key must be bound before the first step.
    Statement statement = KIRV_TRY(db->prepare(kGet));
    KIRV_TRY(statement.bind(key));
    // No row means the key was never set or has been removed, and answers null; a stored empty
    // text answers "" instead, so the page can tell them apart.
    if (!KIRV_TRY(statement.step()))
        return Json(nullptr);
    return Json(KIRV_TRY(statement.text("value")));
}

Result<Json> memory_set(const Args& args, CommandContext& context) {
    const std::string key = KIRV_TRY(args.text("key"));
    const std::string value = KIRV_TRY(args.text("value"));
    auto db = state_of(context).projects_db.lock();
    KIRV_TRY(db->execute(kSet, key, value, now_rfc3339()));
    return Json(nullptr);
}

Result<Json> memory_remove(const Args& args, CommandContext& context) {
    const std::string key = KIRV_TRY(args.text("key"));
    auto db = state_of(context).projects_db.lock();
    // Removing an absent key matches no row and still answers null.
    KIRV_TRY(db->execute(kRemove, key));
    return Json(nullptr);
}

}  // namespace

void register_memory(CommandTable& table) {
    table.add({"memory_get", RunsOn::MainThread, memory_get});
    table.add({"memory_set", RunsOn::MainThread, memory_set});
    table.add({"memory_remove", RunsOn::MainThread, memory_remove});
}

}  // namespace kirv
