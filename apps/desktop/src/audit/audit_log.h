// The append-only audit log in audit.db: one row of `audit_entries` per event.
// Callers discard the result: a failed audit write never fails their command.
// Never call it while holding the projects lock (the two database locks are
// never held together; release the projects lock first).
#pragma once

#include "db/guarded_database.h"

#include <kirv/result.h>

#include <optional>
#include <string_view>

namespace kirv {

// Actors of audit entries.
inline constexpr std::string_view kActorSystem = "system";
inline constexpr std::string_view kActorUser = "user";

// Writes one entry: a fresh id, the current time, `actor`, `event`, `subject`
// (NULL when absent) and a NULL payload. Answers SQLite's error on failure.
Result<void> write_audit_entry(GuardedDatabase& audit_db, std::string_view actor, std::string_view event,
                               std::optional<std::string_view> subject);

}  // namespace kirv
