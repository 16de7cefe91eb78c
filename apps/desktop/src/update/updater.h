// The shell's update service on Linux. A release is one executable file per
// platform, listed in the update manifest (see update_manifest.h) with its
// minisign signature:
//
//   check                 fetch the manifest; a newer version than this one is
//                         remembered and answered {version, date, notes}, else null
//   download              fetch the remembered version's package for this platform
//                         into memory and verify its signature with the built-in
//                         public key; nothing touches the disk before that holds
//   install               put the verified package in place of the studio's
//                         executable (a new file beside it, renamed over it, so
//                         the old one stays whole until the swap); the caller
//                         then restarts the studio from it
//   download_and_install  both
//
// A build without a public key has updating turned off: every operation
// answers `kUpdatesOff` and nothing is fetched. Operations run one at a time.
#pragma once

#include "update/minisign.h"

#include <kirv/json.h>
#include <kirv/result.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace kirv {

inline constexpr std::string_view kUpdatesOff =
    "Updating is turned off in this build: it carries no key to check updates with.";

struct UpdaterSettings {
    std::string endpoint;    // the manifest's address
    std::string public_key;  // Base64 of a minisign public key file; empty turns updating off
    std::string current_version;
    std::string platform;                          // the manifest's `platforms` key for this build
    std::filesystem::path executable;              // what an installation replaces
    std::optional<std::filesystem::path> ca_file;  // certificates to trust instead of the system's
    std::chrono::milliseconds connect_timeout{10'000};
    std::chrono::milliseconds check_timeout{30'000};
    std::chrono::seconds stall_timeout{60};
    std::size_t max_package_bytes = std::size_t{512} * 1024 * 1024;
    // Starts the installed executable in place of this process.
    std::function<void(const std::filesystem::path& executable)> restart;
};

struct AvailableUpdate {
    std::string version;
    std::optional<std::string> date;
    std::optional<std::string> notes;
};

// {version, date, notes}; date and notes null when the manifest has none.
Json available_update_json(const AvailableUpdate& update);

class Updater {
public:
    explicit Updater(UpdaterSettings settings);

    Result<std::optional<AvailableUpdate>> check();
    Result<void> download();
    // Answers the executable that was replaced.
    Result<std::filesystem::path> install();
    Result<std::filesystem::path> download_and_install();

    void restart(const std::filesystem::path& executable) const;

private:
    struct Pending {
        std::string version;
        std::string url;
        std::string signature;
    };
    struct Verified {
        std::string version;
        std::string url;
        std::string package;
    };

    Result<MinisignPublicKey> signing_key() const;
    Result<void> download_locked();
    Result<std::filesystem::path> install_locked();

    UpdaterSettings m_settings;
    std::mutex m_mutex;
    std::optional<Pending> m_pending;    // the newer version found by the last check
    std::optional<Verified> m_verified;  // its package, downloaded and verified
};

}  // namespace kirv
