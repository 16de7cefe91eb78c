// Key-value memory through the command table on a real projects.db.
#include "command_harness.h"

namespace kirv {
namespace {

using testing::CommandHarness;

// Runs the memory commands against a real database and compares their exact reply texts. The first
// test plays a list of steps on one harness, so each answer depends on the sets and removes before
// it. The second looks into the kv table itself to see that a repeated set updates the row instead
// of adding one.
TEST(Memory, StoresOneValuePerExactKey) {
    CommandHarness app;
    // Each step: command, arguments, expected answer.
    const std::vector<std::tuple<std::string, Json, std::string>> steps{
        {"memory_get", {{"key", "kirv.assistant.model.v1"}}, "ok: null"},
        {"memory_set", {{"key", "kirv.assistant.model.v1"}, {"value", ""}}, "ok: null"},
        {"memory_get", {{"key", "kirv.assistant.model.v1"}}, R"(ok: "")"},
        {"memory_set", {{"key", "kirv.assistant.model.v1"}, {"value", R"({"model":"qwen"})"}}, "ok: null"},
        {"memory_get", {{"key", "kirv.assistant.model.v1"}}, R"(ok: "{\"model\":\"qwen\"}")"},
        // Keys are compared exactly: no case folding, no trimming.
        {"memory_get", {{"key", "KIRV.assistant.model.v1"}}, "ok: null"},
        {"memory_get", {{"key", "kirv.assistant.model.v1 "}}, "ok: null"},
        {"memory_set", {{"key", " kirv.ai.thread.ladder"}, {"value", "spaced"}}, "ok: null"},
        {"memory_get", {{"key", "kirv.ai.thread.ladder"}}, "ok: null"},
        {"memory_get", {{"key", " kirv.ai.thread.ladder"}}, R"(ok: "spaced")"},
        {"memory_remove", {{"key", "kirv.assistant.model.v1"}}, "ok: null"},
        {"memory_get", {{"key", "kirv.assistant.model.v1"}}, "ok: null"},
        {"memory_remove", {{"key", "never-set"}}, "ok: null"},
        {"memory_get", Json::object(),
         "error: invalid args `key` for command `memory_get`: command memory_get missing required key key"},
        {"memory_set",
         {{"key", "k"}, {"value", nullptr}},
         "error: invalid args `value` for command `memory_set`: invalid type: null, expected a string"},
    };
    for (const auto& [command, args, expected] : steps)
        EXPECT_EQ(app.call(command, args), expected) << command << " " << to_json_text(args);
}

TEST(Memory, ASecondSetReplacesTheValueAndTheTimeInTheOneRow) {
    CommandHarness app;
    ASSERT_EQ(app.call("memory_set", {{"key", "k"}, {"value", "first"}}), "ok: null");
    // The table holds a single row at this point, so the query needs no key.
    const std::string first_time = app.projects_db().one("SELECT updated_at FROM kv");
    ASSERT_TRUE(testing::is_rfc3339_utc(first_time)) << first_time;
    ASSERT_EQ(app.call("memory_set", {{"key", "k"}, {"value", "second"}}), "ok: null");

    // SQLite compares the two times as text, which follows time order for timestamps of one
    // format. The result 1 means strictly later, so an unchanged time would fail.
    const auto rows = app.projects_db().rows("SELECT key, value, updated_at > '" + first_time + "' FROM kv");
    EXPECT_EQ(rows, std::vector<std::string>{"k|second|1"});
}

}  // namespace
}  // namespace kirv
