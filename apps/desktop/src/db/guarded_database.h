// A database connection behind its own mutex. All use of the connection goes
// through a Lock, which holds the mutex for its scope: statements are prepared,
// run and read (and their error texts taken) while it is held, and an exception
// releases it like a normal return.
//
// A thread holds at most one database lock at a time: the two connections are
// never locked together, and a connection's mutex is not re-entrant. Taking a
// second lock on the same thread is a programming fault; it throws
// std::logic_error (the dispatcher rejects the command) instead of deadlocking.
#pragma once

#include "db/database.h"

#include <memory>
#include <mutex>

namespace kirv {

class GuardedDatabase {
public:
    class Lock {
    public:
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
        ~Lock();

        Database& operator*() const { return m_database; }
        Database* operator->() const { return &m_database; }

    private:
        friend class GuardedDatabase;
        explicit Lock(GuardedDatabase& owner);

        std::unique_lock<std::mutex> m_lock;
        Database& m_database;
    };

    explicit GuardedDatabase(std::unique_ptr<Database> database);
    GuardedDatabase(const GuardedDatabase&) = delete;
    GuardedDatabase& operator=(const GuardedDatabase&) = delete;

    // Waits for the mutex and answers the held connection.
    Lock lock() { return Lock(*this); }

    // Whether the calling thread holds a lock of any database right now.
    static bool held_by_this_thread();

private:
    std::mutex m_mutex;
    std::unique_ptr<Database> m_database;
};

}  // namespace kirv
