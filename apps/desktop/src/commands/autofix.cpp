// `auto_fix_st`: asks the model to repair Structured Text that failed
// validation, takes the code out of each reply and checks it with the same
// compiler-or-checker choice as `validate_st`, but on this command's own worker
// rather than the blocking pool. Up to three attempts, each a fresh request
// about the newest candidate; the outcome is audited.
#include "ai/ai_provider.h"
#include "ai/default_model.h"
#include "ai/fix_prompt.h"
#include "ai/project_context.h"
#include "ai/st_code.h"
#include "audit/audit_log.h"
#include "commands/command_state.h"
#include "commands/register.h"

#include <kirv/validator/report_json.h>
#include <kirv/validator/run_validator.h>

namespace kirv {

namespace {

// Also the number used when the page gives none; maxAttempts can only lower it.
constexpr std::uint32_t kMostAttempts = 3;
constexpr float kTemperature = 0.2f;

// A source and the report on that same source. They must stay a pair, because the next prompt
// quotes both.
struct Attempt {
    std::string source;
    validator::ValidatorReport report;
};

Json result_json(bool ok, const Attempt& answer, const std::vector<Attempt>& attempts) {
    Json list = Json::array();
    for (const auto& attempt : attempts)
        list.push_back(Json{{"source", attempt.source}, {"report", validator::report_to_json(attempt.report)}});
    return Json{{"ok", ok},
                {"source", answer.source},
                {"report", validator::report_to_json(answer.report)},
                {"attempts", std::move(list)}};
}

// The count includes the page's initial source, so a repair that works on the first try is logged
// as attempts=2.
void audit_outcome(AppState& state, bool ok, std::size_t attempts) {
    (void)write_audit_entry(state.audit_db, kActorUser, ok ? "auto_fix_succeeded" : "auto_fix_failed",
                            "attempts=" + std::to_string(attempts));
}

// Each round asks about current, validates the code from the reply, and then either answers with
// that candidate or makes it the new current. The page's own source and report are the first entry
// of the attempts list.
Result<Json> auto_fix_st(const Args& args, CommandContext& context) {
    const auto source = KIRV_TRY(args.text("source"));
    const auto initial_report =
        KIRV_TRY(args.structured<validator::ValidatorReport>("initialReport", validator::report_from_json));
    const auto project_id = KIRV_TRY(args.optional_text("projectId"));
    const auto model = KIRV_TRY(args.optional_text("model")).value_or(kDefaultModel);
    const auto max_attempts = KIRV_TRY(args.optional_u32("maxAttempts"));
    AppState& state = state_of(context);

    Attempt current{source, initial_report};
    std::vector<Attempt> attempts{current};
    // Already valid: answered without asking a model and without an audit entry.
    if (initial_report.ok)
        return result_json(true, current, attempts);

    // Looked up once, so each attempt carries the same system text.
    const auto system = project_context_prompt(state, project_id);
    const auto provider = KIRV_TRY(make_ai_provider(state));
    // Absent or 5 gives 3, and 2 gives 2. 0 skips the loop, so the initial source comes back with
    // ok false.
    const std::uint32_t allowed = max_attempts && *max_attempts < kMostAttempts ? *max_attempts : kMostAttempts;
    for (std::uint32_t i = 0; i < allowed; ++i) {
        // Earlier replies are not in the request; the model learns of the last failure only
        // through the source and report in the prompt.
        inference::ChatRequest request{model, {}, std::nullopt, kTemperature};
        if (system)
            request.messages.push_back({inference::ChatRole::System, *system});
        request.messages.push_back({inference::ChatRole::User, build_fix_prompt(current.source, current.report)});

        inference::Reply reply;
        {
            auto stream = KIRV_TRY(inference::chat_stream(provider, request));
            reply = inference::read_reply(stream);
        }
        // A model error ends the command: candidates from earlier rounds are not returned and no
        // outcome is audited.
        if (reply.error)
            return reply.error->to_error();

        Attempt candidate;
        // For a reply without fences this is the whole trimmed text, which is then validated as if
        // it were code.
        candidate.source = extract_st_code(reply.text);
        candidate.report = KIRV_TRY(validator::run_validator(candidate.source));
        // Copied, not moved, as the candidate is still needed for the answer or as the next
        // current.
        attempts.push_back(candidate);
        if (candidate.report.ok) {
            audit_outcome(state, true, attempts.size());
            return result_json(true, candidate, attempts);
        }
        current = std::move(candidate);
    }
    // No candidate passed, so current is the newest one, or the initial source when no round ran.
    audit_outcome(state, false, attempts.size());
    return result_json(false, current, attempts);
}

}  // namespace

void register_autofix(CommandTable& table) {
    table.add({"auto_fix_st", RunsOn::Worker, auto_fix_st});
}

}  // namespace kirv
