/*
 * Inserts one audit row, with its id and time prepared before the database lock is taken.
 */
#include "audit/audit_log.h"

#include "common/timestamp.h"
#include "common/uuid.h"

namespace kirv {

Result<void> write_audit_entry(GuardedDatabase& audit_db, std::string_view actor, std::string_view event,
                               std::optional<std::string_view> subject) {
    // Made before the lock, so the lock covers only the statement.
    std::string id;
    // An exception from making the id becomes an error Result, like a failed insert.
    try {
        id = new_uuid_v4();
    } catch (const std::exception& e) {
        return make_error(e.what());
    }
    // Taken before waiting for the lock, so concurrent writers may insert out of ts order.
    const std::string ts = now_rfc3339();

    auto db = audit_db.lock();
    auto inserted = db->execute(
        "INSERT INTO audit_entries (id, ts, actor, event, subject_id, payload) VALUES (?, ?, ?, ?, ?, NULL)", id, ts,
        actor, event, subject);
    if (!inserted.ok())
        return inserted.release_error();
    return {};
}

}  // namespace kirv
