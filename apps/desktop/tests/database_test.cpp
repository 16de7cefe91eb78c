// The SQLite layer on real files: how connections open, positional binding,
// typed column reads with their exact error texts, and statements that are
// finalised when they go out of scope.
#include "db/database.h"

#include "sqlite_probe.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

namespace kirv {
namespace {

using testing::SqliteProbe;
using testing::TempDir;

// Exercises Database and Statement on files in a temporary directory, often checking the result
// through a separate SqliteProbe connection. Tests open a database with open_ok, which throws the
// error text if opening fails, and turn results into strings with show, so that values and errors
// can be compared in one table. A statement is prepared, bound, stepped to a row and then read,
// and it keeps its hold on the table until it is destroyed.
std::unique_ptr<Database> open_ok(const std::filesystem::path& path) {
    auto opened = Database::open(path);
    if (!opened.ok())
        throw std::runtime_error(opened.error().message);
    return opened.release_value();
}

// Flattens a result to text: an error gets the prefix "error: ", an empty optional becomes "none",
// and a type with no printable form here becomes "ok". The branches are chosen at compile time, so
// each type compiles only the conversion that fits it.
template<typename T>
std::string show(const Result<T>& result) {
    if (!result.ok())
        return "error: " + result.error().message;
    if constexpr (std::is_same_v<T, std::string>)
        return result.value();
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return std::to_string(result.value());
    else if constexpr (std::is_same_v<T, std::optional<std::string>>)
        return result.value() ? *result.value() : "none";
    else if constexpr (std::is_same_v<T, std::optional<std::int64_t>>)
        return result.value() ? std::to_string(*result.value()) : "none";
    else
        return "ok";
}

TEST(Database, ReadsColumnsOnlyAsTheirOwnStorageType) {
    TempDir dir;
    auto db = open_ok(dir / "t.db");
    // The byte ff can never occur in UTF-8, so the cast makes a column that SQLite stores as text
    // but that must not be handed out as a string.
    auto statement = db->prepare(
        "SELECT 7 AS n, 'text' AS t, NULL AS z, 1.5 AS r, x'00ff' AS b, "
        "CAST(x'61ff' AS TEXT) AS bad, 'caf\xc3\xa9' AS good");
    ASSERT_TRUE(statement.ok()) << statement.error().message;
    Statement& row = statement.value();
    // Columns can be read only once the statement stands on a row.
    ASSERT_TRUE(row.require_row().ok());

    // Column indexes count from 0, so text(1) reads t, and 9 lies past the last column, 6. Nothing
    // is converted: 1.5 is not cut to an integer and 7 is not turned into text. The optional reads
    // accept NULL besides their own type, but still refuse another type such as a blob.
    const std::vector<std::pair<std::string, std::string>> reads{
        {show(row.integer("n")), "7"},
        {show(row.text("t")), "text"},
        {show(row.text(1)), "text"},
        {show(row.optional_text("z")), "none"},
        {show(row.optional_text("t")), "text"},
        {show(row.optional_integer("z")), "none"},
        {show(row.optional_integer(0)), "7"},
        {show(row.text("good")), "caf\xc3\xa9"},
        {show(row.text("n")), "error: Invalid column type Integer at index: 0, name: n"},
        {show(row.integer("t")), "error: Invalid column type Text at index: 1, name: t"},
        {show(row.text("z")), "error: Invalid column type Null at index: 2, name: z"},
        {show(row.integer("z")), "error: Invalid column type Null at index: 2, name: z"},
        {show(row.integer("r")), "error: Invalid column type Real at index: 3, name: r"},
        {show(row.optional_text("b")), "error: Invalid column type Blob at index: 4, name: b"},
        {show(row.text("bad")), "error: Invalid UTF-8 text at index: 5, name: bad"},
        {show(row.text("missing")), "error: Invalid column name: missing"},
        {show(row.text(9)), "error: Invalid column index: 9"},
    };
    for (const auto& [got, expected] : reads)
        EXPECT_EQ(got, expected);
}

TEST(Database, BindsByPositionAndReportsRowsAndStatementErrors) {
    TempDir dir;
    auto db = open_ok(dir / "t.db");
    ASSERT_TRUE(db->execute_batch("CREATE TABLE t (k TEXT PRIMARY KEY, v TEXT, n INTEGER);").ok());

    // The explicit length keeps the zero byte and the "b" after it; built from the bare literal,
    // the string would end at "a". Reading it back whole shows that binding goes by length.
    const std::string with_nul("a\0b", 3);
    std::optional<std::string> absent;
    EXPECT_EQ(show(db->execute("INSERT INTO t (k, v, n) VALUES (?, ?, ?)", "one", with_nul, 1)), "1");
    // An empty optional is bound as NULL. 4294967295 is the largest 32-bit unsigned value and must
    // come back as itself, not as -1.
    EXPECT_EQ(show(db->execute("INSERT INTO t (k, v, n) VALUES (?, ?, ?)", std::string("two"), absent,
                               std::uint32_t{4294967295u})),
              "1");
    EXPECT_EQ(show(db->execute("INSERT INTO t (k, v, n) VALUES (?, ?, ?)", std::string_view("three"), std::nullopt,
                               std::optional<std::int64_t>(-5))),
              "1");

    struct Case {
        std::string got;
        std::string expected;
    };
    // The statement is local to the lambda, so it is finalised before the next case writes to the
    // table.
    auto read_v = [&](const char* key) {
        auto s = db->prepare("SELECT v, n FROM t WHERE k = ?");
        if (!s.ok())
            return "error: " + s.error().message;
        auto& st = s.value();
        if (auto b = st.bind(key); !b.ok())
            return "error: " + b.error().message;
        if (auto r = st.require_row(); !r.ok())
            return "error: " + r.error().message;
        return show(st.optional_text("v")) + "/" + show(st.integer("n"));
    };
    // Elements of a braced list are evaluated in order, so "three" is read before the later cases
    // delete it, and its second delete counts 0 rows. 1 << 63 is 9223372036854775808, one more
    // than a signed 64-bit integer holds; its index 2 counts parameters from 1, unlike column
    // indexes. Blank text after the final semicolon is accepted, a second statement is not.
    const std::vector<Case> cases{
        {read_v("one"), with_nul + "/1"},
        {read_v("two"), "none/4294967295"},
        {read_v("three"), "none/-5"},
        {read_v("four"), "error: Query returned no rows"},
        {show(db->execute("INSERT INTO t (k) VALUES (?)", "one")), "error: UNIQUE constraint failed: t.k"},
        {show(db->execute("INSERT INTO t (k, v) VALUES (?, ?)", "x")),
         "error: Wrong number of parameters passed to query. Got 1, needed 2"},
        {show(db->execute("INSERT INTO t (k) VALUES (?)", "x", "y")),
         "error: Wrong number of parameters passed to query. Got 2, needed 1"},
        {show(db->execute("INSERT INTO t (k, n) VALUES (?, ?)", "big", std::uint64_t{1} << 63)),
         "error: Integer 9223372036854775808 out of range at index: 2"},
        {show(db->execute("SELECT * FROM nope")), "error: no such table: nope"},
        {show(db->execute("DELETE FROM t WHERE k = ?; DELETE FROM t", "one")), "error: Multiple statements provided"},
        {show(db->execute("  ")), "error: SQL contains no statement"},
        {show(db->execute("DELETE FROM t WHERE k = ?;  ", "three")), "1"},
        {show(db->execute("DELETE FROM t WHERE k = ?", "three")), "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected);
    // "one" is still there, so the refused two-statement delete did not run even its first half,
    // and none of the refused inserts left a row.
    EXPECT_EQ(SqliteProbe(dir / "t.db").rows("SELECT k FROM t ORDER BY k"), (std::vector<std::string>{"one", "two"}));
}

TEST(Database, FinalisesAStatementWhenItGoesOutOfScope) {
    TempDir dir;
    auto db = open_ok(dir / "t.db");
    ASSERT_TRUE(db->execute_batch("CREATE TABLE t (x); INSERT INTO t VALUES (1), (2);").ok());
    {
        auto reading = db->prepare("SELECT x FROM t");
        ASSERT_TRUE(reading.ok());
        // Stepping once leaves the second row unread, which keeps the read in progress.
        ASSERT_TRUE(reading.value().step().value());
        // While a read is in progress the table cannot be dropped…
        EXPECT_EQ(show(db->execute("DROP TABLE t")), "error: database table is locked");
    }
    // …and once the statement is gone it can.
    EXPECT_EQ(show(db->execute("DROP TABLE t")), "0");
}

TEST(Database, OpensWithForeignKeysOnAndWithoutReadingTheFile) {
    TempDir dir;
    {
        auto db = open_ok(dir / "new.db");
        // SQLite keeps this setting for each connection, not in the file, so it has to be switched
        // on at every open.
        auto pragma = db->prepare("PRAGMA foreign_keys");
        ASSERT_TRUE(pragma.ok());
        ASSERT_TRUE(pragma.value().require_row().ok());
        EXPECT_EQ(show(pragma.value().integer(0)), "1");
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "new.db"));

    // A text file opens; its first statement names the fault.
    std::ofstream(dir / "text.db") << "this is not a database, just some text that is long enough to have a header\n";
    // The stream above was a temporary, closed at the end of its statement, so the text is on disk
    // by now. Opening succeeds because SQLite does not look at the header until a statement needs
    // it.
    auto db = open_ok(dir / "text.db");
    EXPECT_EQ(show(db->execute_batch("PRAGMA journal_mode = WAL;")), "error: file is not a database");

    // A directory cannot be opened.
    std::filesystem::create_directory(dir / "folder.db");
    auto folder = Database::open(dir / "folder.db");
    ASSERT_FALSE(folder.ok());
    EXPECT_EQ(folder.error().message, "unable to open database file");
}

TEST(Database, WaitsForAnotherConnectionsWriteLockInsteadOfFailingAtOnce) {
    TempDir dir;
    auto db = open_ok(dir / "t.db");
    ASSERT_TRUE(db->execute_batch("PRAGMA journal_mode = WAL; CREATE TABLE t (x);").ok());

    // Another connection holds the write lock for a moment; without the busy
    // time-out the insert would fail at once with "database is locked".
    SqliteProbe other(dir / "t.db");
    // IMMEDIATE takes the write lock at once rather than at the first write, so the lock is
    // already held when the thread starts.
    other.rows("BEGIN IMMEDIATE");
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other.rows("COMMIT");
    });
    // The insert has to wait about 300 ms for the commit. EXPECT, unlike ASSERT, does not return
    // on failure, so the join below is still reached; destroying an unjoined thread would end the
    // whole program.
    EXPECT_EQ(show(db->execute("INSERT INTO t VALUES (1)")), "1");
    releaser.join();
}

TEST(Database, StopsABatchAtTheFirstFailureAndKeepsWhatRanBefore) {
    TempDir dir;
    auto db = open_ok(dir / "t.db");
    // The second statement fails because "a" exists. The batch is not one transaction: the first
    // table stays, and "b" is never created.
    EXPECT_EQ(show(db->execute_batch("CREATE TABLE a (x); CREATE TABLE a (y); CREATE TABLE b (z);")),
              "error: table a already exists");
    EXPECT_EQ(SqliteProbe(dir / "t.db").rows("SELECT name FROM sqlite_master ORDER BY name"),
              std::vector<std::string>{"a"});
}

TEST(Database, CheckpointLeavesEveryRowInTheFileAloneAndEmptiesTheLog) {
    TempDir dir;
    auto db = open_ok(dir / "t.db");
    ASSERT_TRUE(
        db->execute_batch("PRAGMA journal_mode = WAL; CREATE TABLE t (x); INSERT INTO t VALUES ('kept');").ok());
    // Copies the main file under a new name without its log, so the probe sees only what that file
    // holds. It asks sqlite_master because selecting from a table that is not there would be an
    // error, not an empty answer.
    const auto copy_alone = [&](const std::string& name) {
        std::filesystem::copy_file(dir / "t.db", dir / name);
        return SqliteProbe(dir / name).rows("SELECT name FROM sqlite_master WHERE name = 't'");
    };
    // Before: the rows live in the log only, so the file alone lacks them.
    ASSERT_GT(std::filesystem::file_size(dir / "t.db-wal"), 0u);
    EXPECT_EQ(copy_alone("before.db"), std::vector<std::string>{});

    ASSERT_TRUE(db->checkpoint().ok());
    // A checkpoint may copy the pages back and still leave the log at its old size; a length of 0
    // shows that it was truncated as well.
    EXPECT_EQ(std::filesystem::file_size(dir / "t.db-wal"), 0u);
    EXPECT_EQ(copy_alone("after.db"), std::vector<std::string>{"t"});
    // The copy holds the row itself, not just the table's definition.
    EXPECT_EQ(SqliteProbe(dir / "after.db").rows("SELECT x FROM t"), std::vector<std::string>{"kept"});
    // The connection goes on working after the log was emptied.
    EXPECT_EQ(show(db->execute("INSERT INTO t VALUES (2)")), "1");
}

}  // namespace
}  // namespace kirv
