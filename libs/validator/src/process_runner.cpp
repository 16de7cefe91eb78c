#include "process_runner.h"

#include <kirv/unique_fd.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

extern char** environ;

namespace kirv::validator {

namespace {

std::string error_text(int error) {
    return std::system_category().message(error);
}

ProcessError failure(int error) {
    return {ProcessError::Kind::Other, error_text(error)};
}

struct Pipe {
    UniqueFd read;
    UniqueFd write;
};

// Both ends close-on-exec, so no other child started meanwhile inherits them.
std::variant<Pipe, ProcessError> make_pipe() {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return failure(errno);
    return Pipe{UniqueFd(fds[0]), UniqueFd(fds[1])};
}

// The spawn settings, released when dropped.
class SpawnSettings {
public:
    SpawnSettings() {
        posix_spawn_file_actions_init(&m_actions);
        posix_spawnattr_init(&m_attributes);
    }
    ~SpawnSettings() {
        posix_spawn_file_actions_destroy(&m_actions);
        posix_spawnattr_destroy(&m_attributes);
    }
    SpawnSettings(const SpawnSettings&) = delete;
    SpawnSettings& operator=(const SpawnSettings&) = delete;

    // Each call answers 0 or an error number.
    int configure(int stdout_fd, int stderr_fd, const std::filesystem::path& working_dir) {
        if (int rc = posix_spawn_file_actions_addopen(&m_actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0))
            return rc;
        if (int rc = posix_spawn_file_actions_adddup2(&m_actions, stdout_fd, STDOUT_FILENO))
            return rc;
        if (int rc = posix_spawn_file_actions_adddup2(&m_actions, stderr_fd, STDERR_FILENO))
            return rc;
        // Only the three standard streams reach the child, even descriptors that
        // some library opened without close-on-exec.
        if (int rc = posix_spawn_file_actions_addclosefrom_np(&m_actions, STDERR_FILENO + 1))
            return rc;
        if (int rc = posix_spawn_file_actions_addchdir_np(&m_actions, working_dir.c_str()))
            return rc;

        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGPIPE);
        sigset_t empty_mask;
        sigemptyset(&empty_mask);
        if (int rc = posix_spawnattr_setsigdefault(&m_attributes, &defaults))
            return rc;
        if (int rc = posix_spawnattr_setsigmask(&m_attributes, &empty_mask))
            return rc;
        return posix_spawnattr_setflags(&m_attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    }

    const posix_spawn_file_actions_t* actions() const { return &m_actions; }
    const posix_spawnattr_t* attributes() const { return &m_attributes; }

private:
    posix_spawn_file_actions_t m_actions;
    posix_spawnattr_t m_attributes;
};

// A started child; reaped when dropped if it was not waited for, so no path
// leaves a zombie behind.
class ChildProcess {
public:
    explicit ChildProcess(pid_t pid) : m_pid(pid) {}
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() {
        int ignored = 0;
        if (m_pid > 0)
            wait(ignored);
    }

    // Answers 0 and the wait status, or an error number.
    int wait(int& status) {
        for (;;) {
            pid_t done = ::waitpid(m_pid, &status, 0);
            if (done == m_pid) {
                m_pid = -1;
                return 0;
            }
            if (done < 0 && errno == EINTR)
                continue;
            m_pid = -1;
            return done < 0 ? errno : ECHILD;
        }
    }

private:
    pid_t m_pid;
};

// Reads both pipes until each reaches its end. Takes the read ends, so they are
// closed on every path and a child still writing is not left blocked.
int drain(UniqueFd stdout_read, UniqueFd stderr_read, std::string& standard_output, std::string& standard_error) {
    std::array<pollfd, 2> watched{{{stdout_read.get(), POLLIN, 0}, {stderr_read.get(), POLLIN, 0}}};
    std::array<std::string*, 2> sinks{&standard_output, &standard_error};
    int open = 2;
    std::array<char, 65536> buffer;
    while (open > 0) {
        if (::poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        for (std::size_t i = 0; i < watched.size(); ++i) {
            if (watched[i].fd < 0 || watched[i].revents == 0)
                continue;
            ssize_t got = ::read(watched[i].fd, buffer.data(), buffer.size());
            if (got > 0) {
                sinks[i]->append(buffer.data(), static_cast<std::size_t>(got));
            } else if (got == 0) {
                watched[i].fd = -1;  // poll skips negative descriptors
                --open;
            } else if (errno != EINTR && errno != EAGAIN) {
                return errno;
            }
        }
    }
    return 0;
}

std::vector<char*> argument_vector(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// The child starts in another folder, so a relative path is made absolute here;
// a bare name stays bare for the PATH search.
std::string program_to_start(const std::string& program) {
    if (program.find('/') == std::string::npos || program.front() == '/')
        return program;
    std::error_code ignored;
    auto absolute = std::filesystem::absolute(program, ignored);
    return absolute.empty() ? program : absolute.string();
}

}  // namespace

ProcessOutcome run_to_completion(const std::string& program, const std::vector<std::string>& arguments,
                                 const std::filesystem::path& working_dir) {
    // No program has an empty name; the system would report it as missing.
    if (program.empty())
        return ProcessError{ProcessError::Kind::Other, "invalid input: the program name is empty"};
    if (program.find('\0') != std::string::npos)
        return ProcessError{ProcessError::Kind::Other, "invalid input: the program name holds a NUL byte"};

    auto made_out = make_pipe();
    if (auto* error = std::get_if<ProcessError>(&made_out))
        return *error;
    auto made_err = make_pipe();
    if (auto* error = std::get_if<ProcessError>(&made_err))
        return *error;
    Pipe out = std::move(std::get<Pipe>(made_out));
    Pipe err = std::move(std::get<Pipe>(made_err));

    SpawnSettings settings;
    if (int rc = settings.configure(out.write.get(), err.write.get(), working_dir))
        return failure(rc);

    const std::string start = program_to_start(program);
    std::vector<char*> argv = argument_vector(program, arguments);
    pid_t pid = -1;
    int rc = ::posix_spawnp(&pid, start.c_str(), settings.actions(), settings.attributes(), argv.data(), environ);
    if (rc != 0) {
        if (rc == ENOENT)
            return ProcessError{ProcessError::Kind::ProgramNotFound, error_text(rc)};
        return failure(rc);
    }
    ChildProcess child(pid);
    // Only the child keeps the write ends, so the reads end when it exits.
    out.write.reset();
    err.write.reset();

    ProcessOutput output;
    if (int read_error = drain(std::move(out.read), std::move(err.read), output.standard_output, output.standard_error))
        return failure(read_error);
    int status = 0;
    if (int wait_error = child.wait(status))
        return failure(wait_error);
    output.exited_successfully = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return output;
}

}  // namespace kirv::validator
