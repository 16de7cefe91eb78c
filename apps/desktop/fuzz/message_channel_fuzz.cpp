// libFuzzer target: one message through the page's message channel, the
// dispatcher and the shell's service router. Checks that a call that carries an
// id is answered.
#include "dispatch/dispatcher.h"
#include "shell/message_channel.h"
#include "shell/service_router.h"

#include <kirv/json_reader.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <thread>

using namespace kirv;

namespace {

// The main loop is whichever thread posts; dialogs are cancelled, nothing is opened.
class FuzzShell : public Shell, public WindowQueries {
public:
    void post_to_main(std::function<void()> task) override { task(); }
    void emit(const std::string&, Json) override {}
    Result<std::filesystem::path> app_data_dir() override { return make_error("no app data in a fuzz run"); }
    Result<void> open_url(const std::string&) override { return {}; }
    Result<void> reveal(const std::filesystem::path&) override { return {}; }
    void message(const std::string&) override {}
    bool confirm(const std::string&) override { return false; }
    std::optional<std::filesystem::path> pick_folder(const FileDialogOptions&) override { return std::nullopt; }
    std::optional<std::filesystem::path> pick_file(const FileDialogOptions&) override { return std::nullopt; }
    std::optional<std::filesystem::path> save_file(const FileDialogOptions&) override { return std::nullopt; }
    Result<Json> query(const std::string& what) override { return Json(what); }
};

// `ping` on the main thread and one worker command that reads each kind of argument.
CommandTable fuzz_commands() {
    CommandTable table;
    table.add({"ping", RunsOn::MainThread, [](const Args&, CommandContext&) -> Result<Json> { return Json("pong"); }});
    table.add({"echo", RunsOn::Worker, [](const Args& args, CommandContext&) -> Result<Json> {
                   Json out = Json::object();
                   out["text"] = KIRV_TRY(args.text("text"));
                   out["flag"] = KIRV_TRY(args.optional_boolean("flag")).value_or(false);
                   out["count"] = KIRV_TRY(args.optional_u32("count")).value_or(0);
                   out["scale"] = KIRV_TRY(args.optional_f32("scale")).value_or(1.0f);
                   return out;
               }});
    return table;
}

bool carries_id(std::string_view text) {
    auto message = read_json(text, DuplicateKeys::Allow);
    if (!message.ok() || !message.value().is_object())
        return false;
    auto id = message.value().find("id");
    return id != message.value().end() && id->is_number_integer();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzShell shell;
    static Dispatcher dispatcher(fuzz_commands(), shell);
    static ServiceRouter services(shell, shell, dispatcher.workers());
    static MessageChannel channel(dispatcher, services, "token");

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto answers = std::make_shared<std::atomic<int>>(0);
    channel.receive(text, [answers](std::int64_t, const Result<Json>&) { ++*answers; });
    if (!carries_id(text))
        return 0;
    // Worker calls answer from their thread.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (*answers == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    if (*answers == 0)
        std::abort();  // a call left unanswered
    return 0;
}
