/*
 * Saves, reads and lists the files of a project folder. A kind of file decides the subfolder and
 * the cleaned name decides the entry in it; saving and reading share that path computation, so the
 * same kind and name lead to the same place. A save then either replaces that file or looks for a
 * free name beside it, and finally updates the project's marker. Listing goes by the template's
 * folders instead, and requires the marker to exist.
 */
#include "workspace/project_files.h"

#include <kirv/utf8.h>
#include "common/base64.h"
#include "common/file_writes.h"
#include "common/timestamp.h"
#include "common/whole_file.h"
#include "workspace/entry_name.h"
#include "workspace/free_name.h"
#include "workspace/project_marker.h"
#include "workspace/project_template.h"
#include "workspace/workspace_error.h"

#include <sys/stat.h>

#include <array>
#include <utility>

namespace kirv {

namespace {

struct KindEntry {
    std::string_view kind;
    std::string_view folder;
};

// Kinds are matched exactly, including case; one that is not listed here goes to `kWorking`.
constexpr std::array<KindEntry, 26> kKinds{{
    {"st", "03 Programs/Exports"},
    {"scl", "03 Programs/Exports"},
    {"export", "03 Programs/Exports"},
    {"plcopen", "03 Programs/Exports"},
    {"neutral", "03 Programs/Exports"},
    {"ladder", "03 Programs"},
    {"program", "03 Programs"},
    {"cad", "02 Drawings"},
    {"drawing", "02 Drawings"},
    {"schematic", "02 Drawings"},
    {"dxf", "02 Drawings/DXF"},
    {"pdf-drawing", "02 Drawings/PDF"},
    {"hmi", "04 HMI"},
    {"screen", "04 HMI"},
    {"panel", "04 HMI/Panels"},
    {"fat", "05 Testing"},
    {"sat", "05 Testing"},
    {"test", "05 Testing"},
    {"recording", "05 Testing"},
    {"fds", "01 Specification"},
    {"urs", "01 Specification"},
    {"spec", "01 Specification"},
    {"document", "01 Specification"},
    {"commissioning", "06 Commissioning"},
    {"handover", "07 Handover"},
    {"as-built", "07 Handover"},
}};

constexpr std::string_view kWorking = "99 Working";

// Sets the marker's `updated` to now; a folder without a readable marker is left as it is.
void touch_project(const std::filesystem::path& project) {
    // Failures are ignored on purpose: the file itself is already saved when this runs, and a
    // stale time should not turn that into an error.
    auto manifest = read_manifest(project);
    if (!manifest.ok())
        return;
    manifest.value().updated = now_rfc3339();
    (void)write_manifest(project, manifest.value());
}

}  // namespace

std::string_view kind_folder(std::string_view kind) {
    for (const KindEntry& entry : kKinds)
        if (entry.kind == kind)
            return entry.folder;
    return kWorking;
}

// Creates the folder when it is missing, also when the caller only wants to read. The name is
// cleaned to a single path component, so "a/b.pdf" becomes "a-b.pdf" and does not reach into
// another folder.
Result<std::filesystem::path> folder_for_kind(const std::filesystem::path& project, std::string_view kind,
                                              std::string_view file_name) {
    const std::filesystem::path folder = project / kind_folder(kind);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return workspace_io_error(error.message());
    return folder / sanitize_entry_name(file_name);
}

Result<std::filesystem::path> save_into_project(const std::filesystem::path& project, std::string_view kind,
                                                std::string_view file_name, std::string_view contents, bool base64,
                                                SaveMode mode) {
    // Declared outside the block because `contents` is a view that points into it until the file
    // is written.
    std::string decoded;
    if (base64) {
        auto bytes = decode_base64(contents);
        if (!bytes.ok())
            return make_error("that file could not be decoded: " + bytes.error().message);
        decoded = bytes.release_value();
        contents = decoded;
    }

    // Comes after decoding, so contents that are not valid Base64 leave no new folder behind.
    const std::filesystem::path target = KIRV_TRY(folder_for_kind(project, kind, file_name));
    if (mode == SaveMode::Replace) {
        // Renamed over the name: a link there is replaced, never written through.
        if (auto replaced = replace_file(target, contents); !replaced.ok())
            return workspace_io_error(replaced.error().message);
        touch_project(project);
        return target;
    }
    auto written = take_free_name(target.parent_path(), NameKind::File, target.filename().string(),
                                  [contents](const std::filesystem::path& candidate) -> Result<bool> {
                                      // Anything but `Written` makes `take_free_name` try the next
                                      // name: if "Plan.pdf" exists, "Plan (2).pdf" follows. The
                                      // path answered can therefore differ from `target`.
                                      return KIRV_TRY(write_new_file(candidate, contents)) == NewFile::Written;
                                  });
    if (!written.ok())
        return workspace_io_error(written.error().message);

    touch_project(project);
    return written.release_value();
}

// A file that does not exist is an empty optional and not an error; errors are kept for a folder
// that cannot be made, a failed read or text that is not UTF-8.
Result<std::optional<std::string>> read_from_project(const std::filesystem::path& project, std::string_view kind,
                                                     std::string_view file_name) {
    const std::filesystem::path path = KIRV_TRY(folder_for_kind(project, kind, file_name));
    struct stat metadata {};
    // `stat` follows links, so a link to a regular file is read, while a folder or a broken link
    // counts as no file.
    if (::stat(path.c_str(), &metadata) != 0 || !S_ISREG(metadata.st_mode))
        return std::optional<std::string>();
    std::string text = KIRV_TRY(read_whole_file(path));
    // Checked here because the text is handed on as a string, so a binary file is refused as a
    // whole.
    if (!is_valid_utf8(text))
        return make_error("stream did not contain valid UTF-8");
    return std::optional<std::string>(std::move(text));
}

Json project_file_json(const ProjectFile& file) {
    Json json = Json::object();
    json["folder"] = file.folder;
    json["name"] = file.name;
    json["bytes"] = file.bytes;
    json["path"] = file.path.string();
    return json;
}

Result<std::vector<ProjectFile>> list_project_files(const std::filesystem::path& project) {
    // Tested first so that a wrong path gives an error; without this it would look like a project
    // with no files, since missing folders are skipped silently.
    struct stat metadata {};
    const auto marker = project / kMarkerFileName;
    if (::stat(marker.c_str(), &metadata) != 0 || !S_ISREG(metadata.st_mode))
        return make_error(project.string() + " is not a KIRV project.");

    std::vector<ProjectFile> files;
    // Files come in the order of the template's folders, each followed by its subfolders. Files
    // directly in the project folder, or in folders the template does not name, are not listed.
    for (const TemplateFolder& folder : kTemplateFolders) {
        const std::string label(folder.name);
        list_folder_files(project / label, label, files);
        for (const TemplateSubfolder& sub : kTemplateSubfolders) {
            if (sub.folder != folder.name)
                continue;
            const std::string sub_label = label + "/" + std::string(sub.name);
            list_folder_files(project / sub_label, sub_label, files);
        }
    }
    return files;
}

// Appends to `files` and does not descend into subfolders. A folder that cannot be opened adds
// nothing, so a project whose user deleted a template folder can still be listed. Within one
// folder the order is whatever the file system gives.
void list_folder_files(const std::filesystem::path& folder, const std::string& label, std::vector<ProjectFile>& files) {
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error)
        return;
    // `increment` with an error code does not throw; if a step fails, the files found so far are
    // kept.
    for (auto it = entries; it != std::filesystem::directory_iterator(); it.increment(error)) {
        if (error)
            return;
        const std::filesystem::path path = it->path();
        const std::string name = path.filename().string();
        struct stat metadata {};
        // Entries whose target cannot be examined, such as broken links, are left out. For a link
        // to a file the size reported is that of its target.
        if (::stat(path.c_str(), &metadata) != 0 || S_ISDIR(metadata.st_mode) || name == "README.txt")
            continue;
        files.push_back({label, name, static_cast<std::uint64_t>(metadata.st_size), path});
    }
}

}  // namespace kirv
