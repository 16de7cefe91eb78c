/*
 * Plays the dialogs from a scripted queue and keeps a log of what the shell was asked to do. A
 * test adds answers, each dialog tries to take the front one and logs what it was given, and
 * to_json() reports the logs. One mutex guards the queue and all the logs, so calls may come from
 * different threads.
 */
#include "devhost/shell_record.h"

#include <array>

namespace kirv::devhost {

namespace {

// Serves both directions, so the names accepted in answers are the names written to the log. A new
// kind needs an entry here, or name_of() gives an empty string for it.
constexpr std::array<std::pair<DialogKind, std::string_view>, 4> kKindNames{{
    {DialogKind::Confirm, "confirm"},
    {DialogKind::Folder, "folder"},
    {DialogKind::File, "file"},
    {DialogKind::Save, "save"},
}};

std::string name_of(DialogKind kind) {
    for (const auto& [k, name] : kKindNames)
        if (k == kind)
            return std::string(name);
    return {};
}

std::optional<DialogKind> kind_named(std::string_view name) {
    for (const auto& [kind, n] : kKindNames)
        if (n == name)
            return kind;
    return std::nullopt;
}

}  // namespace

Result<void> ShellRecord::queue_answers(const Json& answers) {
    if (!answers.is_array())
        return make_error("dialog answers must be a JSON array");
    // Items are checked into a local list without the lock and appended in one step, so the
    // answers of two simultaneous calls never interleave.
    std::vector<Answer> parsed;
    for (const auto& item : answers) {
        // Every earlier item has been added to parsed, so its size plus one is the current item's
        // number, counted from 1.
        const std::string where = "dialog answer " + std::to_string(parsed.size() + 1);
        // The tests run left to right, so "dialog" is looked up only in an object known to contain
        // it.
        if (!item.is_object() || !item.contains("dialog") || !item["dialog"].is_string() || !item.contains("answer"))
            return make_error(where + ": needs \"dialog\" and \"answer\"");
        auto kind = kind_named(item["dialog"].get<std::string>());
        if (!kind)
            return make_error(where + ": unknown dialog " + to_json_text(item["dialog"]));
        const Json& value = item["answer"];
        // confirm() later reads its answer as a bool and pick() as null or text without checking
        // again, so the type must be settled here.
        if (*kind == DialogKind::Confirm) {
            if (!value.is_boolean())
                return make_error(where + ": a confirmation answers true or false");
        } else if (!value.is_null() &&
                   !(value.is_string() && std::filesystem::path(value.get<std::string>()).is_absolute())) {
            return make_error(where + ": a picker answers an absolute path or null");
        }
        parsed.push_back({*kind, value});
    }
    std::lock_guard lock(m_mutex);
    m_queue.insert(m_queue.end(), parsed.begin(), parsed.end());
    return {};
}

// The caller must hold m_mutex, as locking it again here would deadlock. Order is strict: with a
// file answer queued before a confirmation, confirm() gets false until a file dialog has taken the
// first.
Json ShellRecord::take(DialogKind kind, Json cancelled) {
    if (m_queue.empty() || m_queue.front().kind != kind)
        return cancelled;
    Json value = std::move(m_queue.front().value);
    m_queue.pop_front();
    return value;
}

bool ShellRecord::confirm(const std::string& text) {
    std::lock_guard lock(m_mutex);
    Json answer = take(DialogKind::Confirm, false);
    // Logs the answer actually given, including the false of a cancelled dialog. Taking and
    // logging share one lock, so the log keeps the order in which answers were used.
    m_dialogs.push_back({{"dialog", "confirm"}, {"text", text}, {"answer", answer}});
    return answer.get<bool>();
}

std::optional<std::filesystem::path> ShellRecord::pick(DialogKind kind, const FileDialogOptions& options) {
    std::lock_guard lock(m_mutex);
    Json answer = take(kind, nullptr);
    m_dialogs.push_back({{"dialog", name_of(kind)}, {"title", options.title}, {"answer", answer}});
    // Null comes either from a queued null or from the default when no answer fits; the caller
    // sees no difference.
    if (answer.is_null())
        return std::nullopt;
    return std::filesystem::path(answer.get<std::string>());
}

void ShellRecord::opened(const std::string& url) {
    std::lock_guard lock(m_mutex);
    m_opened.push_back(url);
}

void ShellRecord::revealed(const std::filesystem::path& path) {
    std::lock_guard lock(m_mutex);
    m_revealed.push_back(path.string());
}

void ShellRecord::message(const std::string& text) {
    std::lock_guard lock(m_mutex);
    m_messages.push_back(text);
}

Json ShellRecord::to_json() const {
    // One lock covers all the lists, so they describe the same moment. Nothing is cleared: a
    // second call reports the earlier records again.
    std::lock_guard lock(m_mutex);
    return Json{{"opened", m_opened},
                {"revealed", m_revealed},
                {"messages", m_messages},
                {"dialogs", m_dialogs},
                {"queued", m_queue.size()}};
}

}  // namespace kirv::devhost
