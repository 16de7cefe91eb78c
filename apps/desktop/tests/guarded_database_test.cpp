// The connection locks: one database lock per thread at a time, mutual exclusion
// across threads, and a lock that a failing command body can never leave held.
#include "db/guarded_database.h"

#include "audit/audit_log.h"
#include "data_dir_shell.h"
#include "dispatch/dispatcher.h"
#include "startup/setup_app.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace kirv {
namespace {

using testing::DataDirShell;
using testing::TempDir;

TEST(GuardedDatabase, RefusesASecondLockOnTheSameThread) {
    TempDir dir;
    DataDirShell shell(dir / "app");
    auto state = setup_app(shell).release_value();

    {
        // Held until the end of this block; the checks after the block depend on its release
        // there.
        auto projects = state->projects_db.lock();
        // The question is put to the class, not to one connection: it covers whichever lock the
        // thread holds.
        EXPECT_TRUE(GuardedDatabase::held_by_this_thread());
        // Same connection (would deadlock) and the other connection (never held together).
        EXPECT_THROW(state->projects_db.lock(), std::logic_error);
        // The audit connection itself is free here. The refusal comes from the projects lock this
        // thread holds, and it passes through write_audit_entry as an exception, not as an error
        // result.
        EXPECT_THROW((void)write_audit_entry(state->audit_db, kActorUser, "project_deleted", "p"), std::logic_error);
        // The held lock is still usable.
        EXPECT_TRUE(projects->execute("INSERT INTO kv (key, value, updated_at) VALUES ('a', 'b', 'c')").ok());
    }
    EXPECT_FALSE(GuardedDatabase::held_by_this_thread());
    // The same call that was refused above now succeeds, so the refused attempt left nothing
    // locked behind.
    EXPECT_TRUE(write_audit_entry(state->audit_db, kActorUser, "project_deleted", "p").ok());
}

TEST(GuardedDatabase, MakesOtherThreadsWaitForTheConnection) {
    TempDir dir;
    DataDirShell shell(dir / "app");
    auto state = setup_app(shell).release_value();

    std::promise<void> other_locked;
    // Declared outside the block because the thread can finish only after the lock in the block is
    // released; joining it inside would wait forever.
    std::thread other;
    {
        auto held = state->projects_db.lock();
        other = std::thread([&] {
            auto db = state->projects_db.lock();
            other_locked.set_value();
        });
        auto locked = other_locked.get_future();
        // A time-out is the expected answer: after 200 ms the other thread has still not got past
        // its lock() call.
        EXPECT_EQ(locked.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
    }
    // This returns only once the waiting thread has obtained the lock, so it also shows that the
    // release lets it through.
    other.join();
}

TEST(GuardedDatabase, IsReleasedWhenACommandBodyThrowsWhileHoldingIt) {
    TempDir dir;
    DataDirShell shell(dir / "app");
    auto state = setup_app(shell).release_value();

    CommandTable table;
    auto throwing = [](const Args&, CommandContext& context) -> Result<Json> {
        auto db = context.state->projects_db.lock();
        // Still alive when the exception is thrown. Being declared after the lock, the statement
        // is destroyed first, while the connection is still locked.
        auto statement = db->prepare("SELECT key FROM kv");
        throw std::runtime_error("fault while holding the projects lock");
    };
    auto writing = [](const Args& args, CommandContext& context) -> Result<Json> {
        auto key = KIRV_TRY(args.text("key"));
        auto db = context.state->projects_db.lock();
        KIRV_TRY(db->execute("INSERT INTO kv (key, value, updated_at) VALUES (?, 'v', 't')", key));
        return Json(nullptr);
    };
    // Each body is registered once for the main thread and once for a worker, because locks are
    // tracked per thread and both kinds have to recover from the throw.
    table.add({"throws_sync", RunsOn::MainThread, throwing});
    table.add({"throws_async", RunsOn::Worker, throwing});
    table.add({"memory_set", RunsOn::MainThread, writing});
    table.add({"memory_set_async", RunsOn::Worker, writing});
    Dispatcher dispatcher(std::move(table), shell);
    // The dispatcher gets a plain pointer. The state is declared earlier, so it is destroyed after
    // the dispatcher.
    dispatcher.set_state(state.get());

    std::vector<std::string> answers;
    auto call = [&](const char* name, Json args) {
        // Waiting for one more answer than before makes the calls run strictly one after another,
        // so the answers stand in call order.
        const std::size_t before = answers.size();
        ASSERT_TRUE(dispatcher.invoke(name, std::move(args), [&](Result<Json> r) {
            answers.push_back(r.ok() ? to_json_text(r.value()) : "error: " + r.error().message);
        }));
        ASSERT_TRUE(shell.drain_until([&] { return answers.size() > before; }));
    };
    call("throws_sync", Json::object());
    call("memory_set", Json{{"key", "after-sync"}});
    call("throws_async", Json::object());
    call("memory_set_async", Json{{"key", "after-async"}});
    // The key was already stored by the worker's write, so the UNIQUE error proves that this write
    // really reached the table.
    call("memory_set", Json{{"key", "after-async"}});
    EXPECT_EQ(answers, (std::vector<std::string>{
                           "error: fault while holding the projects lock",
                           "null",
                           "error: fault while holding the projects lock",
                           "null",
                           "error: UNIQUE constraint failed: kv.key",
                       }));
}

}  // namespace
}  // namespace kirv
