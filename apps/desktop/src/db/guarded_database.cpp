/*
 * Serialises use of a connection with a mutex, plus a per-thread flag shared by all databases that
 * detects a second lock.
 */
#include "db/guarded_database.h"

#include <stdexcept>

namespace kirv {

namespace {

thread_local bool t_holds_database_lock = false;

}  // namespace

GuardedDatabase::GuardedDatabase(std::unique_ptr<Database> database) : m_database(std::move(database)) {}

bool GuardedDatabase::held_by_this_thread() {
    return t_holds_database_lock;
}

GuardedDatabase::Lock::Lock(GuardedDatabase& owner) : m_database(*owner.m_database) {
    // Tested before the mutex is touched, since waiting on it here could never end.
    if (t_holds_database_lock)
        throw std::logic_error("a database lock is already held by this thread");
    m_lock = std::unique_lock(owner.m_mutex);
    t_holds_database_lock = true;
}

GuardedDatabase::Lock::~Lock() {
    t_holds_database_lock = false;
}

}  // namespace kirv
