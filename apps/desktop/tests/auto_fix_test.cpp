// `auto_fix_st` through the dispatcher, with the scripted model server as the
// model and a stand-in compiler (a real process) or the built-in checker as
// the judge: the prompts it sends, the attempts it answers and its audit.
#include "ai/fix_prompt.h"
#include "ai/project_system_prompt.h"
#include "ai_harness.h"
#include "projects/project_store.h"

#include "fake_compiler.h"
#include "scratch.h"

#include <kirv/validator/report_json.h>

namespace kirv {
namespace {

using testing::AiHarness;
using validator::testing::FakeCompiler;
using validator::testing::ScopedEnv;
using validator::testing::ScratchDir;

// Fails every text that holds "BAD" with one finding on line 2, column 3.
const char* kJudge = "if grep -q BAD \"$1\"; then printf '%s:2-3: error: still bad\\n' \"$1\"; exit 1; fi\nexit 0";

const Json kInitialReport = Json::parse(
    R"({"ok":false,"language":"ST","backend":"matiec","diagnostics":[{"severity":"error","line":1,"column":0,)"
    R"("message":"first fault","source":"matiec"}]})");

// A scripted reply whose code sits between chatter and a fence, split over several pieces. The
// command has to join the pieces and take out just the code.
Json fenced(const std::string& code) {
    return {{"path", "/api/chat"}, {"chat", {"Here you go:\n```st\n", code, "\n```\nDone."}}};
}

validator::ValidatorReport still_bad() {
    return {false, "ST", "matiec", {{validator::Severity::Error, 2, 3, "still bad", "matiec"}}};
}

// The order of the members matters. The scratch directory must exist before the compiler is
// written into it, and the environment variable must name that compiler before the harness starts.
// Destruction runs the other way round.
class AutoFix : public ::testing::Test {
protected:
    Json args(Json extra = Json::object()) {
        Json a{{"source", "BAD 0"}, {"initialReport", kInitialReport}, {"model", "coder:1b"}};
        // Keys in extra replace the defaults of the same name, so a test names just what it
        // changes.
        a.update(extra);
        return a;
    }

    ScratchDir scratch;
    FakeCompiler compiler{scratch.path(), kJudge};
    ScopedEnv matiec{"KIRV_MATIEC_BIN", compiler.path().string()};
    AiHarness h;
};

// The list of attempts starts with the source and report the caller passed in. Two model replies
// therefore give three attempts, and the audit text counts them the same way.
TEST_F(AutoFix, SendsEachAttemptTheNewestCandidateAndStopsAtTheFirstThatPasses) {
    h.queue(Json::array({fenced("BAD 1"), fenced("good 2")}));
    const Json result = h.value("auto_fix_st", args());

    EXPECT_EQ(result["ok"], true);
    EXPECT_EQ(result["source"], "good 2");
    EXPECT_EQ(result["report"], Json::parse(R"({"ok":true,"language":"ST","backend":"matiec","diagnostics":[]})"));
    ASSERT_EQ(result["attempts"].size(), 3u);
    EXPECT_EQ(result["attempts"][0], Json({{"source", "BAD 0"}, {"report", kInitialReport}}));
    EXPECT_EQ(result["attempts"][1], Json({{"source", "BAD 1"}, {"report", validator::report_to_json(still_bad())}}));
    EXPECT_EQ(result["attempts"][2]["source"], "good 2");

    auto bodies = h.request_bodies();
    ASSERT_EQ(bodies.size(), 2u);
    auto expected_body = [](const std::string& prompt) {
        // The prompt goes through the JSON writer so that its quotes and line breaks are escaped
        // as in the real body. Comparing text also pins the order of the keys.
        return R"({"model":"coder:1b","messages":[{"role":"user","content":)" + to_json_text(Json(prompt)) +
               R"(}],"stream":true,"options":{"temperature":0.2}})";
    };
    validator::ValidatorReport initial = validator::report_from_json(kInitialReport).value();
    EXPECT_EQ(to_json_text(bodies[0]), expected_body(build_fix_prompt("BAD 0", initial)));
    // The second prompt holds the first candidate and its own report, not the source and report
    // the command began with.
    EXPECT_EQ(to_json_text(bodies[1]), expected_body(build_fix_prompt("BAD 1", still_bad())));

    std::vector<std::string> judged;
    for (const auto& run : compiler.runs())
        judged.push_back(run.source);
    std::sort(judged.begin(), judged.end());
    // "BAD 0" is missing here because its report came with the call; the compiler runs just for
    // the model's candidates.
    EXPECT_EQ(judged, (std::vector<std::string>{"BAD 1", "good 2"}));
    // Checked inside the command's own task, not on the blocking pool.
    EXPECT_EQ(h.dispatcher->blocking().thread_count(), 0u);
    EXPECT_EQ(h.audit(), std::vector<std::string>{"user|auto_fix_succeeded|attempts=3"});

    // A first candidate that passes ends the loop at once.
    h.queue(Json::array({fenced("good at once"), fenced("never asked")}));
    const Json at_once = h.value("auto_fix_st", args());
    EXPECT_EQ(at_once["ok"], true);
    EXPECT_EQ(at_once["source"], "good at once");
    EXPECT_EQ(at_once["attempts"].size(), 2u);
    // The server's record goes on from the first run: two requests then and one now. The second
    // queued reply is never fetched.
    EXPECT_EQ(h.request_bodies().size(), 3u);
    EXPECT_EQ(h.audit().back(), "user|auto_fix_succeeded|attempts=2");
}

// The limit counts model requests, not entries in the attempts list, which has one more for the
// initial source.
TEST_F(AutoFix, MakesAtMostThreeAttemptsOrFewerWhenAsked) {
    struct Case {
        Json max_attempts;
        std::size_t requests;
    };
    // A null limit means the default of 3, and 7 is cut to 3. With 0 the model isn't asked at all,
    // and the result is the initial source and report, still marked as failed.
    const std::vector<Case> cases{{nullptr, 3}, {7, 3}, {3, 3}, {2, 2}, {1, 1}, {0, 0}};
    for (const auto& c : cases) {
        // Without the reset, requests of the previous case would be counted again, and its unused
        // replies would answer this one.
        ASSERT_TRUE(h.server->reset().ok());
        h.queue(Json::array({fenced("BAD 1"), fenced("BAD 2"), fenced("BAD 3"), fenced("good 4")}));
        const Json result = h.value("auto_fix_st", args({{"maxAttempts", c.max_attempts}}));
        EXPECT_EQ(h.request_bodies().size(), c.requests) << c.max_attempts;
        EXPECT_EQ(result["ok"], false);
        ASSERT_EQ(result["attempts"].size(), c.requests + 1);
        const Json& newest = result["attempts"].back();
        EXPECT_EQ(result["source"], newest["source"]);
        EXPECT_EQ(result["report"], newest["report"]);
        // The newest candidate is returned even though it failed. With a limit of 2 that is "BAD
        // 2".
        EXPECT_EQ(result["source"], c.requests == 0 ? "BAD 0" : "BAD " + std::to_string(c.requests));
    }
    // Resetting the model server doesn't touch the audit database, so one entry per case has
    // gathered here. Each number is the requests plus one: 4, 4, 4, 3, 2, 1.
    EXPECT_EQ(h.audit(),
              (std::vector<std::string>{"user|auto_fix_failed|attempts=4", "user|auto_fix_failed|attempts=4",
                                        "user|auto_fix_failed|attempts=4", "user|auto_fix_failed|attempts=3",
                                        "user|auto_fix_failed|attempts=2", "user|auto_fix_failed|attempts=1"}));
}

// The project's context is put in front of each request as a system message, and the fix prompt
// follows as the user's.
TEST_F(AutoFix, StartsEveryAttemptWithTheProjectsContext) {
    ProjectManifest manifest{{{"Main", "ST"}}, {}, {"Motor_UDT"}, {}};
    auto project = insert_project(h.state->projects_db, "Mixer", "codesys", "mixer.xml", 10, manifest);
    ASSERT_TRUE(project.ok()) << project.error().message;
    h.queue(Json::array({fenced("BAD 1"), fenced("BAD 2")}));
    EXPECT_EQ(h.value("auto_fix_st", args({{"projectId", project.value().id}, {"maxAttempts", 2}}))["ok"], false);
    const Json system{{"role", "system"}, {"content", project_system_prompt("Mixer", "codesys", manifest)}};
    const auto bodies = h.request_bodies();
    ASSERT_EQ(bodies.size(), 2u);
    for (const auto& body : bodies) {
        // Two messages in the second request as well: earlier prompts and replies are not carried
        // along as a growing conversation.
        ASSERT_EQ(body["messages"].size(), 2u);
        EXPECT_EQ(body["messages"][0], system);
        EXPECT_EQ(body["messages"][1]["role"], "user");
    }
    EXPECT_NE(bodies[1]["messages"][1]["content"].get<std::string>().find("```st\nBAD 1\n```"), std::string::npos);
}

// A report that already passes ends the command before the model, the compiler or the audit is
// involved. The call gives no model and a project id that was not stored, and still succeeds.
TEST_F(AutoFix, AnswersAPassingReportAtOnce) {
    Json ok_report = Json::parse(R"({"ok":true,"language":"ST","backend":"light","diagnostics":[]})");
    EXPECT_EQ(h.answer("auto_fix_st", {{"source", "x := 1;"}, {"initialReport", ok_report}, {"projectId", "p"}}),
              R"(ok: {"ok":true,"source":"x := 1;","report":)" + to_json_text(ok_report) +
                  R"(,"attempts":[{"source":"x := 1;","report":)" + to_json_text(ok_report) + "}]}");
    EXPECT_TRUE(h.request_bodies().empty());
    EXPECT_TRUE(compiler.runs().empty());
    EXPECT_TRUE(h.audit().empty());
}

TEST_F(AutoFix, JudgesWithTheBuiltInCheckerOnlyWhenTheCompilerIsMissing) {
    {
        // Overrides the fixture's compiler for this block with a path at which no file exists, the
        // one failure that hands over to the built-in checker.
        ScopedEnv missing("KIRV_MATIEC_BIN", (scratch.path() / "no-such-matiec").string());
        // One "(" is opened and none closed, which gives the count of 1 in the checker's message.
        h.queue(fenced("IF a THEN\n  b := (1;\nEND_IF;"));
        const Json result = h.value("auto_fix_st", args({{"maxAttempts", 1}}));
        EXPECT_EQ(result["report"]["backend"], "light");
        EXPECT_EQ(result["report"]["diagnostics"][0]["message"], "unbalanced parentheses, 1 unclosed");
    }
    // Any other failure of the compiler fails the command, without an audit entry.
    ScopedEnv directory("KIRV_MATIEC_BIN", scratch.path().string());
    h.queue(fenced("x"));
    EXPECT_EQ(h.answer("auto_fix_st", args()), "error: subprocess error: Permission denied");
    // The single entry belongs to the run in the block above, whose one request makes two
    // attempts.
    EXPECT_EQ(h.audit(), std::vector<std::string>{"user|auto_fix_failed|attempts=2"});
}

// Each run gets one usable candidate and then a failed request. The whole command fails with the
// HTTP error: the candidate is not returned, and no audit entry is written.
TEST_F(AutoFix, FailsWithTheModelsErrorAndDropsTheAttemptsMade) {
    const std::string url = h.server->base_url() + "/api/chat";
    h.queue(Json::array({fenced("BAD 1"), {{"path", "/api/chat"}, {"status", 404}}}));
    EXPECT_EQ(h.answer("auto_fix_st", args()),
              "error: HTTP error: HTTP status client error (404 Not Found) for url (" + url + ")");
    // Here the status is fine but the connection drops after one piece, so the error is about
    // reading the body. The part after the URL isn't compared, only the start.
    h.queue(Json::array({fenced("BAD 1"), {{"path", "/api/chat"}, {"chat", {"```st\n", "x"}}, {"hangUpAfter", 1}}}));
    EXPECT_TRUE(h.answer("auto_fix_st", args())
                    .starts_with("error: HTTP error: error reading response body for url (" + url + "): "));
    EXPECT_TRUE(h.audit().empty());

    // A report without its language is refused while the arguments are decoded, with the decoder's
    // detail after the usual prefix.
    EXPECT_EQ(h.answer("auto_fix_st", {{"source", "x"}, {"initialReport", {{"ok", false}}}}),
              "error: invalid args `initialReport` for command `auto_fix_st`: missing field `language`");
}

}  // namespace
}  // namespace kirv
