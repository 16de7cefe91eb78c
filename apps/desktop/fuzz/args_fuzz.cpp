// libFuzzer target: a command's arguments read from JSON text and decoded by
// every reader, the plain ones and the structured ones the commands use.
#include "ai/chat_messages.h"
#include "dispatch/args.h"
#include "settings/studio_settings.h"

#include <kirv/json_reader.h>
#include <kirv/validator/report_json.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace kirv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto json = read_json(std::string_view(reinterpret_cast<const char*>(data), size), DuplicateKeys::Allow);
    if (!json.ok())
        return 0;
    const Args args("fuzz", json.release_value());
    for (const char* key : {"a", "b", "projectId", "maxTokens", "temperature"}) {
        (void)args.text(key);
        (void)args.optional_text(key);
        (void)args.boolean(key);
        (void)args.optional_boolean(key);
        (void)args.u32(key);
        (void)args.optional_u32(key);
        (void)args.f32(key);
        (void)args.optional_f32(key);
    }
    (void)args.structured<StudioSettings>("settings", settings_from_json);
    (void)args.structured<std::vector<ChatMessage>>("messages", read_chat_messages);
    (void)args.structured<validator::ValidatorReport>("initialReport", validator::report_from_json);
    return 0;
}
