// The shell services that a browser cannot offer, as the development host plays
// them: native dialogs answer from a queue that the test fills, and opened
// links, revealed paths, message boxes and dialogs are recorded, never performed.
#pragma once

#include "shell/shell.h"

#include <deque>
#include <mutex>

namespace kirv::devhost {

enum class DialogKind { Confirm, Folder, File, Save };

class ShellRecord {
public:
    // Appends answers to the queue. `answers` is a JSON array of
    // {"dialog": "confirm" | "folder" | "file" | "save", "answer": ...}: true or
    // false for a confirmation, an absolute path or null (cancelled) for a picker.
    // Nothing is queued when one of them is malformed.
    Result<void> queue_answers(const Json& answers);

    // A dialog takes the first queued answer when it is for its own kind; with
    // none queued, or one for another kind (which stays queued), it is cancelled.
    bool confirm(const std::string& text);
    std::optional<std::filesystem::path> pick(DialogKind kind, const FileDialogOptions& options);

    void opened(const std::string& url);
    void revealed(const std::filesystem::path& path);
    void message(const std::string& text);

    // {"opened": [...], "revealed": [...], "messages": [...], "dialogs": [...],
    // "queued": n}; each dialog as {"dialog", "title" or "text", "answer"}.
    Json to_json() const;

private:
    struct Answer {
        DialogKind kind;
        Json value;  // bool, path text or null
    };
    Json take(DialogKind kind, Json cancelled);

    mutable std::mutex m_mutex;
    std::deque<Answer> m_queue;
    Json m_opened = Json::array();
    Json m_revealed = Json::array();
    Json m_messages = Json::array();
    Json m_dialogs = Json::array();
};

}  // namespace kirv::devhost
