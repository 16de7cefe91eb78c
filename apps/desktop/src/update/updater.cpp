/*
 * Carries an update through three steps that share state under one mutex: a check fills
 * `m_pending`, a download turns that into `m_verified`, and an installation consumes both. Each
 * step refuses to run without the result of the one before. The package bytes stay in memory
 * between download and installation, so they are lost when the process ends.
 */
#include "update/updater.h"

#include "common/file_writes.h"
#include "update/https_fetch.h"
#include "update/release_version.h"
#include "update/update_manifest.h"

#include <unistd.h>

namespace kirv {

Json available_update_json(const AvailableUpdate& update) {
    Json json = Json::object();
    json["version"] = update.version;
    json["date"] = update.date ? Json(*update.date) : Json(nullptr);
    json["notes"] = update.notes ? Json(*update.notes) : Json(nullptr);
    return json;
}

Updater::Updater(UpdaterSettings settings) : m_settings(std::move(settings)) {}

// Called at the start of each operation, so a missing or unreadable key stops it before any
// network or disk access.
Result<MinisignPublicKey> Updater::signing_key() const {
    if (m_settings.public_key.empty())
        return make_error(std::string(kUpdatesOff));
    auto key = read_minisign_public_key(m_settings.public_key);
    if (!key.ok())
        return make_error("Updating is turned off in this build: its update key is not valid (" + key.error().message +
                          ").");
    return key;
}

// Answers an empty optional when there is nothing newer. A check that ends in an error leaves
// `m_pending` and `m_verified` as an earlier check or download set them.
Result<std::optional<AvailableUpdate>> Updater::check() {
    std::lock_guard lock(m_mutex);
    KIRV_TRY(signing_key());

    FetchLimits limits;
    limits.connect_timeout = m_settings.connect_timeout;
    limits.total_timeout = m_settings.check_timeout;
    limits.ca_file = m_settings.ca_file;
    auto text = fetch_https(m_settings.endpoint, limits);
    if (!text.ok())
        return make_error("The update site could not be reached: " + text.error().message);
    auto manifest = parse_update_manifest(text.value());
    if (!manifest.ok())
        return make_error("The update site's manifest could not be read: " + manifest.error().message);

    const auto current = KIRV_TRY(parse_release_version(m_settings.current_version));
    const auto offered = KIRV_TRY(parse_release_version(manifest.value().version));
    // An equal or older offer also clears what was remembered, so a release that has been
    // withdrawn from the manifest can no longer be downloaded or installed from here.
    if (compare_versions(offered, current) <= 0) {
        m_pending.reset();
        m_verified.reset();
        return std::optional<AvailableUpdate>();
    }
    auto package = manifest.value().platforms.find(m_settings.platform);
    if (package == manifest.value().platforms.end())
        return make_error("Version " + manifest.value().version + " is out, but not yet for " + m_settings.platform +
                          ".");

    m_pending = Pending{manifest.value().version, package->second.url, package->second.signature};
    // A repeated check that finds the same version keeps the package already downloaded; another
    // version drops it, so that `install` cannot put in a version other than the one just
    // announced.
    if (m_verified && m_verified->version != m_pending->version)
        m_verified.reset();
    return std::optional<AvailableUpdate>(
        AvailableUpdate{manifest.value().version, manifest.value().date, manifest.value().notes});
}

Result<void> Updater::download() {
    std::lock_guard lock(m_mutex);
    return download_locked();
}

// Expects `m_mutex` to be held. The mutex is not recursive, so `download_and_install` must call
// this form and not `download`.
Result<void> Updater::download_locked() {
    const MinisignPublicKey key = KIRV_TRY(signing_key());
    if (!m_pending)
        return make_error("There is no update to download: check for a new version first.");

    // A package is bounded by its size and by how long the transfer may stall, not by
    // `check_timeout`: a large file on a slow line may well need more than those 30 seconds.
    FetchLimits limits;
    limits.connect_timeout = m_settings.connect_timeout;
    limits.stall_timeout = m_settings.stall_timeout;
    limits.max_bytes = m_settings.max_package_bytes;
    limits.ca_file = m_settings.ca_file;
    auto package = fetch_https(m_pending->url, limits);
    if (!package.ok())
        return make_error("The update could not be downloaded: " + package.error().message);

    // Only a package that the release key signed is kept.
    auto verified = verify_minisign(key, m_pending->signature, package.value());
    if (!verified.ok())
        return make_error("The update was refused: " + verified.error().message + ".");
    // The bytes are moved out only now, after the verification has read them. Version and address
    // are copied along because `m_pending` may change before the installation.
    m_verified = Verified{m_pending->version, m_pending->url, package.release_value()};
    return {};
}

Result<std::filesystem::path> Updater::install() {
    std::lock_guard lock(m_mutex);
    return install_locked();
}

Result<std::filesystem::path> Updater::install_locked() {
    KIRV_TRY(signing_key());
    if (!m_verified)
        return make_error("There is no downloaded update to install.");

    const std::filesystem::path& executable = m_settings.executable;
    if (executable.empty())
        return make_error("The update could not be installed: the studio's own file could not be found.");
    const std::filesystem::path folder = executable.parent_path();
    // The folder's permission is what counts, since replacing a file by rename changes the
    // folder's entry and not the old file.
    if (::access(folder.c_str(), W_OK) != 0)
        return make_error("The update could not be installed: the folder " + folder.string() +
                          " cannot be written. Download version " + m_verified->version + " from " + m_verified->url +
                          " instead.");
    // Mode 0755 makes the new file executable, which the restart depends on.
    auto replaced = replace_file(executable, m_verified->package, 0755);
    if (!replaced.ok())
        return make_error("The update could not be installed: " + replaced.error().message);
    // Cleared only after success, so a failed installation can be tried again without another
    // download.
    m_pending.reset();
    m_verified.reset();
    return executable;
}

Result<std::filesystem::path> Updater::download_and_install() {
    // One lock spans both steps, so no check on another thread can change the pending version
    // between them.
    std::lock_guard lock(m_mutex);
    KIRV_TRY(download_locked());
    return install_locked();
}

// Does nothing when no restart function was set. It takes no lock, as it reads only the settings.
void Updater::restart(const std::filesystem::path& executable) const {
    if (m_settings.restart)
        m_settings.restart(executable);
}

}  // namespace kirv
