// The update service against a loopback HTTPS server: versions compared, a
// signed package put in place of a stand-in executable, and everything that must
// be refused before anything is written.
#include "update/updater.h"

#include "common/file_writes.h"
#include "common/whole_file.h"
#include "dispatch/task_pool.h"
#include "https_test_server.h"
#include "minisign_signer.h"
#include "shell/service_router.h"
#include "test_shell.h"
#include "update/release_version.h"
#include "update/update_manifest.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <mutex>

namespace kirv {
namespace {

using testing::HttpsTestServer;
using testing::MinisignSigner;
using testing::TempDir;

// Drives the updater through its public calls, check, then download and install, against a local
// site whose offer each test sets. UpdateSite serves the manifest and package and counts requests,
// Installation supplies the executable to replace and settings that point at the site, and the
// tests compare answers as text. After a refusal they also look at the disk, since the old
// executable must still be there. The last two tests reach the updater through the service router
// and check manifest parsing and version order on their own.
std::string file_text(const std::filesystem::path& path) {
    auto text = read_whole_file(path);
    return text.ok() ? text.value() : "<" + text.error().message + ">";
}

// An update site: the manifest and the packages it names, with a count of requests.
class UpdateSite {
public:
    UpdateSite() {
        m_server.routes().Get("/downloads/latest.json", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard lock(m_mutex);
            // Counted inside the handler, so a connection that fails before its request is read
            // leaves the count as it was.
            ++m_requests;
            res.status = m_manifest_status;
            res.set_content(m_manifest, "application/json");
        });
        // Serves the current package for whatever name follows /packages/; the version in the path
        // matters only to tests that compare the address.
        m_server.routes().Get(R"(/packages/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(m_mutex);
            ++m_requests;
            res.set_content(m_package, "application/octet-stream");
            (void)req;
        });
    }

    // A manifest offering `version` with `package`, signed as `signature` says.
    void offer(const std::string& version, const std::string& package, const std::string& signature,
               const std::string& platform = "linux-x86_64") {
        // The signature goes in as given and is not checked against the package, which lets a test
        // offer a pair that does not match.
        Json manifest{
            {"version", version},
            {"date", "2025-03-01T09:00:00+00:00"},
            {"notes", "Faster scans.\nNew panel widgets."},
            {"platforms",
             {{platform, {{"url", m_server.url("/packages/kirv-studio-" + version)}, {"signature", signature}}}}}};
        serve(manifest.dump(), 200, package);
    }
    void serve(const std::string& manifest, int status = 200, const std::string& package = "") {
        // Manifest, status and package change under one lock, so a request never meets a
        // half-changed offer. A caller that names no package resets it to empty.
        std::lock_guard lock(m_mutex);
        m_manifest = manifest;
        m_manifest_status = status;
        m_package = package;
    }
    int requests() {
        std::lock_guard lock(m_mutex);
        return m_requests;
    }

    HttpsTestServer& server() { return m_server; }

private:
    HttpsTestServer m_server;
    // Guards the fields below, which the test sets and reads while the server's handlers use them.
    std::mutex m_mutex;
    std::string m_manifest = "{}";
    int m_manifest_status = 200;
    std::string m_package;
    int m_requests = 0;
};

// A throwaway install folder with an old executable, plus a record of the restarts asked for.
// `dir` has to stay declared before `executable`, whose initial value is built from it.
struct Installation {
    TempDir dir;
    std::filesystem::path executable = dir / "bin" / "kirv-studio";
    std::vector<std::filesystem::path> restarts;

    Installation() {
        std::filesystem::create_directory(dir / "bin");
        EXPECT_EQ(write_new_file(executable, "old studio").value(), NewFile::Written);
        // The install test expects the replacement to carry this same mode, 0755, so the two
        // values have to change together.
        std::filesystem::permissions(executable, std::filesystem::perms(0755));
    }

    // Returns working settings by value, so a test can spoil one field and leave the rest valid.
    // The restart hook keeps a pointer to this object, which must therefore outlive each updater
    // built from them.
    UpdaterSettings settings(UpdateSite& site, const MinisignSigner& signer) {
        UpdaterSettings s;
        s.endpoint = site.server().url("/downloads/latest.json");
        s.public_key = signer.public_key_file_base64();
        s.current_version = "0.3.4";
        s.platform = "linux-x86_64";
        s.executable = executable;
        s.ca_file = site.server().ca_file();
        s.connect_timeout = std::chrono::milliseconds(2000);
        s.check_timeout = std::chrono::milliseconds(2000);
        s.restart = [this](const std::filesystem::path& p) { restarts.push_back(p); };
        return s;
    }

    // Lists the whole folder rather than testing for one name, so a temporary file left beside the
    // executable would make the comparison fail.
    std::vector<std::string> bin_entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir / "bin"))
            names.push_back(entry.path().filename().string());
        return names;
    }
};

// Folds the three outcomes of a check into one text: the error, the offer as JSON, or "null" when
// there is nothing newer.
std::string show(const Result<std::optional<AvailableUpdate>>& found) {
    if (!found.ok())
        return "error: " + found.error().message;
    return found.value() ? to_json_text(available_update_json(*found.value())) : "null";
}

TEST(Updater, InstallsASignedNewerVersionInPlaceOfTheExecutable) {
    UpdateSite site;
    MinisignSigner signer;
    Installation installed;
    Updater updater(installed.settings(site, signer));
    // The explicit length keeps the zero byte, where a plain C string would end. Eleven characters
    // of text and three control bytes make 14, and the literal's own closing zero is the 15th, so
    // the download has to be binary-exact to match.
    const std::string package = std::string("new studio \0\x01\x02", 15);
    site.offer("0.4.0", package, signer.sign(package));

    EXPECT_EQ(show(updater.check()),
              R"({"version":"0.4.0","date":"2025-03-01T09:00:00+00:00","notes":"Faster scans.\nNew panel widgets."})");
    auto done = updater.download_and_install();
    ASSERT_TRUE(done.ok()) << done.error().message;
    EXPECT_EQ(done.value(), installed.executable);
    EXPECT_EQ(file_text(installed.executable), package);
    struct stat metadata {};
    ASSERT_EQ(::stat(installed.executable.c_str(), &metadata), 0);
    // The mask keeps the permission bits and drops the file type, which st_mode also holds.
    EXPECT_EQ(metadata.st_mode & 07777, 0755u);
    EXPECT_EQ(installed.bin_entries(), std::vector<std::string>{"kirv-studio"});

    // Once installed, nothing is pending any more.
    EXPECT_EQ(updater.install().error().message, "There is no downloaded update to install.");
}

TEST(Updater, AnswersNullUnlessTheOfferIsNewer) {
    UpdateSite site;
    MinisignSigner signer;
    Installation installed;
    Updater updater(installed.settings(site, signer));
    // Measured against the installed 0.3.4: a pre-release of the same number ranks below it and
    // build metadata does not count, so both give null. 0.3.10 is newer because 10 > 4 as numbers,
    // though as text it would sort first. 0.3.5-alpha.1 is a pre-release, yet its patch number 5
    // already puts it ahead.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"0.3.4", "null"},      {"0.3.3", "null"},
        {"0.3.4-rc.1", "null"}, {"0.3.4+build.7", "null"},
        {"0.3.10", "0.3.10"},   {"0.4.0-beta", "0.4.0-beta"},
        {"1.0.0", "1.0.0"},     {"0.3.5-alpha.1", "0.3.5-alpha.1"},
    };
    for (const auto& [offered, expected] : cases) {
        site.offer(offered, "p", signer.sign("p"));
        auto found = updater.check();
        ASSERT_TRUE(found.ok()) << offered << ": " << found.error().message;
        EXPECT_EQ(found.value() ? found.value()->version : "null", expected) << offered;
    }
    // An equal version after a newer one leaves nothing to install.
    site.offer("0.3.4", "p", signer.sign("p"));
    // The loop's last offer, 0.3.5-alpha.1, left an update pending; this check has to clear it, or
    // the download below would still fetch the earlier find.
    ASSERT_TRUE(updater.check().ok());
    EXPECT_EQ(updater.download().error().message, "There is no update to download: check for a new version first.");
}

TEST(Updater, RefusesAnUnsignedOrForeignPackageBeforeWritingAnything) {
    UpdateSite site;
    MinisignSigner signer;
    MinisignSigner stranger;
    Installation installed;
    Updater updater(installed.settings(site, signer));
    const std::string package = "new studio";
    // Each row fails for its own reason, and the messages keep them apart: a valid signature from
    // a foreign key, the right key over other bytes, and text that is no signature at all.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases{
        {"signed by another key", stranger.sign(package),
         "The update was refused: the signature was made with another key."},
        {"signature of another file", signer.sign("other studio"),
         "The update was refused: the signature does not match the file."},
        {"no signature", "", "The update was refused: the signature is not in minisign form."},
    };
    // One updater goes through all the rows, so anything a refused package left behind would show
    // up in the next round.
    for (const auto& [name, signature, expected] : cases) {
        site.offer("0.4.0", package, signature);
        // The check succeeds even with a bad or empty signature, because the signature is judged
        // only once the package is there.
        ASSERT_TRUE(updater.check().ok()) << name;
        auto done = updater.download_and_install();
        ASSERT_FALSE(done.ok()) << name;
        EXPECT_EQ(done.error().message, expected) << name;
        // A refused package must not be kept as downloaded, or a separate install call could still
        // put it in place.
        EXPECT_EQ(updater.install().error().message, "There is no downloaded update to install.") << name;
        EXPECT_EQ(file_text(installed.executable), "old studio") << name;
        EXPECT_EQ(installed.bin_entries(), std::vector<std::string>{"kirv-studio"}) << name;
    }
    EXPECT_TRUE(installed.restarts.empty());
}

TEST(Updater, NamesWhatWentWrongWithTheSiteOrTheManifest) {
    UpdateSite site;
    MinisignSigner signer;
    Installation installed;
    Updater updater(installed.settings(site, signer));

    // The body is a readable JSON object, yet the answer names the status: the status is judged
    // before the manifest is parsed.
    site.serve("{}", 404);
    EXPECT_EQ(show(updater.check()),
              "error: The update site could not be reached: the server answered with status 404");
    site.serve("<html>");
    // Only the start is compared, as the rest is the JSON parser's own wording.
    EXPECT_TRUE(show(updater.check()).starts_with("error: The update site's manifest could not be read: "));
    site.serve(R"({"version": "next", "platforms": {}})");
    EXPECT_EQ(show(updater.check()), "error: The update site's manifest could not be read: `next` is not a version");
    // A missing signature is refused here, at the check, unlike an empty one, which passes the
    // check and fails after the download.
    site.serve(R"({"version": "0.4.0", "platforms": {"linux-x86_64": {"url": "https://x"}}})");
    EXPECT_EQ(show(updater.check()),
              "error: The update site's manifest could not be read: `platforms`.`linux-x86_64`.`signature` is missing");
    // A newer version without a package for this platform is an error that names both, not the
    // null of an up-to-date studio.
    site.offer("0.4.0", "p", signer.sign("p"), "windows-x86_64");
    EXPECT_EQ(show(updater.check()), "error: Version 0.4.0 is out, but not yet for linux-x86_64.");

    // A package larger than the limit is not kept.
    UpdaterSettings small = installed.settings(site, signer);
    // The package offered below is 34 bytes long and correctly signed, so the limit of 8 is the
    // only ground for refusing it.
    small.max_package_bytes = 8;
    Updater limited(small);
    site.offer("0.4.0", "a package of more than eight bytes", signer.sign("a package of more than eight bytes"));
    ASSERT_TRUE(limited.check().ok());
    EXPECT_EQ(limited.download().error().message,
              "The update could not be downloaded: the file is larger than 8 bytes");
    EXPECT_EQ(file_text(installed.executable), "old studio");
}

TEST(Updater, KeepsCertificateChecksAndBoundsEveryWait) {
    UpdateSite site;
    MinisignSigner signer;
    Installation installed;
    site.offer("0.4.0", "p", signer.sign("p"));

    // The test site's certificate is trusted only when the test says so.
    UpdaterSettings untrusted = installed.settings(site, signer);
    // With no CA file named, the test server's certificate has nothing to vouch for it, and the
    // check must fail instead of going on.
    untrusted.ca_file.reset();
    EXPECT_TRUE(show(Updater(untrusted).check()).starts_with("error: The update site could not be reached: "));

    UpdaterSettings plain = installed.settings(site, signer);
    // The same host and port as the working endpoint, but with plain http, so the scheme is the
    // only difference.
    plain.endpoint = "http://127.0.0.1:" + std::to_string(site.server().port()) + "/downloads/latest.json";
    EXPECT_TRUE(show(Updater(plain).check()).starts_with("error: The update site could not be reached: "));
    // Neither attempt got as far as a handler, so no manifest was handed out over a connection
    // that should have failed.
    EXPECT_EQ(site.requests(), 0);

    // Nothing listens there: a quick, clear failure.
    UpdaterSettings closed = installed.settings(site, signer);
    {
        // The server lives only to lend a port that was just in use; it is gone at the end of this
        // block, before the check runs.
        HttpsTestServer gone;
        closed.endpoint = gone.url("/downloads/latest.json");
    }
    EXPECT_TRUE(show(Updater(closed).check()).starts_with("error: The update site could not be reached: "));

    // A site that does not answer is given up on after the check's time-out: had the check
    // waited for the answer, its "{}" would have been refused as a manifest instead.
    site.server().routes().Get("/silent", [](const httplib::Request&, httplib::Response& res) {
        // Outlasts the 500 ms allowed below by two seconds, so a slow machine does not blur the
        // result.
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        res.set_content("{}", "application/json");
    });
    UpdaterSettings silent = installed.settings(site, signer);
    silent.endpoint = site.server().url("/silent");
    silent.check_timeout = std::chrono::milliseconds(500);
    EXPECT_TRUE(show(Updater(silent).check()).starts_with("error: The update site could not be reached: "));
}

TEST(Updater, IsOffWithoutAKeyAndSaysWhyAFolderCannotBeWritten) {
    UpdateSite site;
    MinisignSigner signer;
    Installation installed;
    site.offer("0.4.0", "p", signer.sign("p"));

    UpdaterSettings keyless = installed.settings(site, signer);
    // An empty key turns the whole service off: both calls answer with the same text, and the
    // count of 0 shows that the site was not even asked.
    keyless.public_key.clear();
    Updater off(keyless);
    EXPECT_EQ(show(off.check()), "error: " + std::string(kUpdatesOff));
    EXPECT_EQ(off.download_and_install().error().message, kUpdatesOff);
    EXPECT_EQ(site.requests(), 0);

    UpdaterSettings elsewhere = installed.settings(site, signer);
    // The folder does not exist, which the check does not mind since it only talks to the site;
    // the failure comes at the install step.
    elsewhere.executable = installed.dir / "gone" / "kirv-studio";
    Updater stuck(elsewhere);
    ASSERT_TRUE(stuck.check().ok());
    // The message has to offer a way out by hand, so it is compared in full, with the folder, the
    // version and the package's address.
    EXPECT_EQ(stuck.download_and_install().error().message,
              "The update could not be installed: the folder " + (installed.dir / "gone").string() +
                  " cannot be written. Download version 0.4.0 from " +
                  site.server().url("/packages/kirv-studio-0.4.0") + " instead.");
    // The updater must not create the missing folder to get its way.
    EXPECT_FALSE(std::filesystem::exists(installed.dir / "gone"));
}

TEST(Updater, IsReachedThroughTheShellsServiceRouter) {
    UpdateSite site;
    MinisignSigner signer;
    Installation installed;
    site.offer("0.4.0", "new", signer.sign("new"));
    Updater updater(installed.settings(site, signer));

    testing::TestShell shell;
    // The router needs something to answer window queries; null will do, as the commands called
    // here belong to the updater.
    struct NoWindow : WindowQueries {
        Result<Json> query(const std::string&) override { return Json(nullptr); }
    } window;
    TaskPool workers(2);
    ServiceRouter router(shell, window, workers, &updater);
    // Built without an updater, this router must answer the check just as an updater without a key
    // does, with kUpdatesOff.
    ServiceRouter without(shell, window, workers);

    std::vector<std::string> log;
    auto call = [&](ServiceRouter& r, const std::string& name) {
        bool answered = false;
        r.invoke(name, Json::object(), [&](Result<Json> result) {
            log.push_back(name + " -> " + (result.ok() ? to_json_text(result.value()) : result.error().message));
            answered = true;
        });
        // Runs the shell's queued tasks on this thread until the answer has been logged, which
        // keeps the log in the order of the calls.
        shell.drain_until([&] { return answered; });
    };
    call(router, "shell:updater.check");
    call(router, "shell:updater.download_and_install");
    call(without, "shell:updater.check");
    // A page cannot ask for a restart by itself: the command is refused by name, even on the
    // router that has an updater.
    call(router, "shell:updater.restart");
    EXPECT_EQ(log, (std::vector<std::string>{
                       "shell:updater.check -> {\"version\":\"0.4.0\",\"date\":\"2025-03-01T09:00:00+00:00\","
                       "\"notes\":\"Faster scans.\\nNew panel widgets.\"}",
                       "shell:updater.download_and_install -> null",
                       "shell:updater.check -> " + std::string(kUpdatesOff),
                       "shell:updater.restart -> Command shell:updater.restart not allowed by ACL",
                   }));
    // Exactly one restart, with the path of the replaced executable. It stems from
    // download_and_install, as the restart command was refused.
    EXPECT_EQ(installed.restarts, std::vector<std::filesystem::path>{installed.executable});
    EXPECT_EQ(file_text(installed.executable), "new");
}

TEST(UpdateManifest, ReadsTheFormatAndOrdersVersions) {
    // Shows what the parser tolerates: an unknown member is skipped, a null `notes` counts as
    // absent just like the missing `date`, and platforms other than the running one are kept.
    auto manifest = parse_update_manifest(R"({"version": "0.4.0", "notes": null, "extra": 1, "platforms": {
        "linux-x86_64": {"url": "https://a/b", "signature": "c2ln"}, "linux-aarch64": {"url": "u", "signature": "s"}}})");
    ASSERT_TRUE(manifest.ok()) << manifest.error().message;
    EXPECT_EQ(manifest.value().version, "0.4.0");
    EXPECT_FALSE(manifest.value().date);
    EXPECT_FALSE(manifest.value().notes);
    EXPECT_EQ(manifest.value().platforms.at("linux-x86_64").url, "https://a/b");
    EXPECT_EQ(manifest.value().platforms.size(), 2u);

    // Each text has one fault, and the message names the member at fault, with its path when
    // nested. A repeated key is refused rather than settled by taking one of the two values, and a
    // version needs three numbers without leading zeros.
    const std::vector<std::pair<std::string, std::string>> refused{
        {"[]", "the manifest is not a JSON object"},
        {R"({"platforms": {}})", "`version` is missing"},
        {R"({"version": "1.0.0", "version": "2.0.0", "platforms": {}})", "duplicate key `version`"},
        {R"({"version": "1.0.0", "date": 5, "platforms": {}})", "`date` is not a text"},
        {R"({"version": "1.0.0", "platforms": []})", "`platforms` is not an object"},
        {R"({"version": "1.0.0", "platforms": {"l": 1}})", "`platforms`.`l` is not an object"},
        {R"({"version": "1.0", "platforms": {}})", "`1.0` is not a version"},
        {R"({"version": "01.0.0", "platforms": {}})", "`01.0.0` is not a version"},
    };
    for (const auto& [text, message] : refused)
        EXPECT_EQ(parse_update_manifest(text).error().message, message) << text;

    // Covers the ordering rules one step at a time: a longer pre-release beats its own prefix,
    // numbers rank below words (alpha.1 before alpha.beta), numbers compare by value (beta.2
    // before beta.11), and a release follows its pre-releases. A new entry has to go in at its
    // ranked place.
    const std::vector<std::string> ascending{"0.9.9",      "1.0.0-alpha",  "1.0.0-alpha.1", "1.0.0-alpha.beta",
                                             "1.0.0-beta", "1.0.0-beta.2", "1.0.0-beta.11", "1.0.0-rc.1",
                                             "1.0.0",      "1.0.1",        "1.10.0",        "2.0.0"};
    // Compares neighbours only, 11 pairs from 12 versions, but in both directions, so a comparison
    // that ignored the order of its arguments would fail.
    for (std::size_t i = 0; i + 1 < ascending.size(); ++i) {
        auto lower = parse_release_version(ascending[i]).value();
        auto higher = parse_release_version(ascending[i + 1]).value();
        EXPECT_LT(compare_versions(lower, higher), 0) << ascending[i] << " < " << ascending[i + 1];
        EXPECT_GT(compare_versions(higher, lower), 0) << ascending[i + 1] << " > " << ascending[i];
    }
    // Differing build metadata compares as equal, which is why an offer of 0.3.4+build.7 is no
    // update for 0.3.4.
    EXPECT_EQ(compare_versions(parse_release_version("1.0.0+a").value(), parse_release_version("1.0.0+b").value()), 0);
}

}  // namespace
}  // namespace kirv
