// The task pools: a call whose work throws is answered as a refusal, and the
// pool goes on serving later calls.
#include "dispatch/task_pool.h"

#include <gtest/gtest.h>

#include <future>
#include <stdexcept>

namespace kirv {
namespace {

std::string answer_of(TaskPool& pool, std::function<Result<Json>()> work) {
    std::promise<std::string> answered;
    auto answer = answered.get_future();
    pool.submit_call(std::move(work), [&answered](Result<Json> r) {
        answered.set_value(r.ok() ? to_json_text(r.value()) : "error: " + r.error().message);
    });
    return answer.get();
}

TEST(TaskPool, AnswersAnExceptionThatEscapesACallAsItsRefusal) {
    TaskPool pool(1);
    const std::vector<std::pair<std::function<Result<Json>()>, std::string>> cases{
        {[]() -> Result<Json> { return Json("done"); }, R"("done")"},
        {[]() -> Result<Json> { return make_error("refused"); }, "error: refused"},
        {[]() -> Result<Json> { return Json(Json(5).get<std::string>()); },
         "error: [json.exception.type_error.302] type must be string, but is number"},
        {[]() -> Result<Json> { throw std::runtime_error("internal fault"); }, "error: internal fault"},
        {[]() -> Result<Json> { throw 42; }, "error: unexpected failure in a background task"},
        // The same single thread still serves the next call.
        {[]() -> Result<Json> { return Json(true); }, "true"},
    };
    for (const auto& [work, expected] : cases)
        EXPECT_EQ(answer_of(pool, work), expected);
}

}  // namespace
}  // namespace kirv
