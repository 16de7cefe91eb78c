/*
 * Writes, reads, lists and deletes project rows through a locked database connection. An insert
 * builds the whole summary and the manifest text in memory and then stores them in one statement.
 * Reads go through a single row converter, which parses the manifest text and checks the ranges of
 * the integers; a single lookup passes its errors on, while the list drops the rows that fail. The
 * statement texts, the bound values and the converter must agree on the columns.
 */
#include "projects/project_store.h"

#include "common/timestamp.h"
#include "common/uuid.h"

#include <algorithm>
#include <limits>

namespace kirv {

namespace {

// The eleven placeholders are filled by position, so the column order here must match the argument
// order in insert_project.
constexpr std::string_view kInsert =
    "INSERT INTO projects (id, name, vendor, source_filename, size_bytes, tag_count, routine_count, udt_count, "
    "aoi_count, parsed_at, manifest_json) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
// This list and the one in kGet must both name each column that row_to_project asks for. Rows with
// an equal `parsed_at` come in no fixed order among themselves.
constexpr std::string_view kList =
    "SELECT id, name, vendor, source_filename, size_bytes, tag_count, routine_count, udt_count, aoi_count, "
    "parsed_at, manifest_json FROM projects ORDER BY parsed_at DESC";
constexpr std::string_view kGet =
    "SELECT id, name, vendor, source_filename, size_bytes, tag_count, routine_count, udt_count, aoi_count, "
    "parsed_at, manifest_json FROM projects WHERE id = ?";
constexpr std::string_view kDelete = "DELETE FROM projects WHERE id = ?";

// "Invalid value at index: {}, name: {}: {}": a column of the right storage type
// whose content does not convert.
Error invalid_value(const Statement& row, std::string_view column, const std::string& detail) {
    // The index is looked up only for the message. If that lookup fails, its own error is answered
    // instead.
    auto index = row.column_index(column);
    if (!index.ok())
        return index.release_error();
    return make_error("Invalid value at index: " + std::to_string(index.value()) + ", name: " + std::string(column) +
                      ": " + detail);
}

// The column is read as a signed 64-bit integer and then narrowed. A tag count of 4294967296 is
// one past the 32-bit maximum and is refused, not wrapped to 0. For the 64-bit size only the sign
// test can fail, so the largest size that reads is 2^63 - 1.
template<typename Unsigned>
Result<Unsigned> read_unsigned(const Statement& row, std::string_view column, const char* what) {
    const std::int64_t value = KIRV_TRY(row.integer(column));
    // The sign is tested first because the cast would turn -1 into a huge positive number.
    if (value < 0 || static_cast<std::uint64_t>(value) > std::numeric_limits<Unsigned>::max())
        return invalid_value(row, column, std::to_string(value) + " is not " + what);
    return static_cast<Unsigned>(value);
}

std::uint32_t count_of(std::size_t length) {
    // A manifest read from one file in memory cannot hold 2^32 entries.
    return static_cast<std::uint32_t>(std::min<std::size_t>(length, std::numeric_limits<std::uint32_t>::max()));
}

}  // namespace

// The counts come from their own columns and are not compared with the manifest's lists, so a row
// where they differ still reads as stored.
Result<ProjectSummary> row_to_project(const Statement& row) {
    ProjectSummary summary;
    const std::string manifest_json = KIRV_TRY(row.text("manifest_json"));
    auto manifest = read_project_manifest(manifest_json);
    if (!manifest.ok())
        return invalid_value(row, "manifest_json", manifest.error().message);
    summary.manifest = manifest.release_value();
    summary.id = KIRV_TRY(row.text("id"));
    summary.name = KIRV_TRY(row.text("name"));
    summary.vendor = KIRV_TRY(row.text("vendor"));
    summary.source_filename = KIRV_TRY(row.text("source_filename"));
    summary.size_bytes = KIRV_TRY(read_unsigned<std::uint64_t>(row, "size_bytes", "an unsigned 64-bit integer"));
    summary.tag_count = KIRV_TRY(read_unsigned<std::uint32_t>(row, "tag_count", "an unsigned 32-bit integer"));
    summary.routine_count = KIRV_TRY(read_unsigned<std::uint32_t>(row, "routine_count", "an unsigned 32-bit integer"));
    summary.udt_count = KIRV_TRY(read_unsigned<std::uint32_t>(row, "udt_count", "an unsigned 32-bit integer"));
    summary.aoi_count = KIRV_TRY(read_unsigned<std::uint32_t>(row, "aoi_count", "an unsigned 32-bit integer"));
    summary.parsed_at = KIRV_TRY(row.text("parsed_at"));
    return summary;
}

Result<ProjectSummary> insert_project(GuardedDatabase& projects_db, std::string_view name, std::string_view vendor,
                                      std::string_view source_filename, std::uint64_t size_bytes,
                                      const ProjectManifest& manifest) {
    ProjectSummary summary;
    summary.id = new_uuid_v4();
    summary.parsed_at = now_rfc3339();
    summary.name = name;
    summary.vendor = vendor;
    summary.source_filename = source_filename;
    summary.size_bytes = size_bytes;
    summary.manifest = manifest;
    summary.tag_count = count_of(manifest.tags.size());
    summary.routine_count = count_of(manifest.routines.size());
    summary.udt_count = count_of(manifest.udts.size());
    summary.aoi_count = count_of(manifest.aois.size());
    // The JSON text is made before the lock is taken, so other users of the connection do not wait
    // for it.
    const std::string manifest_json = to_json_text(project_manifest_to_json(manifest));

    auto db = projects_db.lock();
    // Same order as the columns in kInsert. The four counts share one type, so swapping two of
    // them would still compile and store wrong numbers.
    KIRV_TRY(db->execute(kInsert, summary.id, summary.name, summary.vendor, summary.source_filename, summary.size_bytes,
                         summary.tag_count, summary.routine_count, summary.udt_count, summary.aoi_count,
                         summary.parsed_at, manifest_json));
    return summary;
}

Result<std::optional<ProjectSummary>> get_project_row(GuardedDatabase& projects_db, std::string_view id) {
    auto db = projects_db.lock();
    // Declared after the lock and therefore destroyed before it, so the statement is gone when
    // another thread can take the connection.
    Statement statement = KIRV_TRY(db->prepare(kGet));
    KIRV_TRY(statement.bind(id));
    // Three outcomes are kept apart: a failed step returns its error, no row gives a success
    // holding an empty optional, and a row goes on to the conversion.
    if (!KIRV_TRY(statement.step()))
        return std::optional<ProjectSummary>();
    return std::optional<ProjectSummary>(KIRV_TRY(row_to_project(statement)));
}

Result<std::vector<ProjectSummary>> list_projects(GuardedDatabase& projects_db) {
    auto db = projects_db.lock();
    Statement statement = KIRV_TRY(db->prepare(kList));
    std::vector<ProjectSummary> projects;
    for (;;) {
        auto stepped = statement.step();
        if (!stepped.ok() || !stepped.value())
            break;
        // A damaged row never blocks the list.
        if (auto project = row_to_project(statement); project.ok())
            projects.push_back(project.release_value());
    }
    return projects;
}

// The answer is the same whether or not a row was removed.
Result<void> delete_project_row(GuardedDatabase& projects_db, std::string_view id) {
    auto db = projects_db.lock();
    KIRV_TRY(db->execute(kDelete, id));
    return {};
}

}  // namespace kirv
