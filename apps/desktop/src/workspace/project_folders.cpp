/*
 * Builds a project folder on disk and finds such folders again by their marker. Creation claims a
 * free name, fills in the template folders with their README files, then the subfolders, and
 * writes the marker last, so a run that stops early leaves a folder which the listing passes over.
 * The listing reads the marker in each subfolder and sorts by its `updated` text. The two share
 * nothing but the disk, so every listing reads the markers afresh.
 */
#include "workspace/project_folders.h"

#include "common/file_writes.h"
#include "workspace/entry_name.h"
#include "workspace/free_name.h"
#include "workspace/project_template.h"
#include "workspace/workspace_error.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

namespace kirv {

namespace {

// Reads `errno`, so call it straight after the failed system call, before another call can
// overwrite it.
Error io_error() {
    return workspace_io_error(system_error_text(errno));
}

Result<void> make_folder(const std::filesystem::path& path) {
    if (::mkdir(path.c_str(), 0777) != 0)
        return io_error();
    return {};
}

Result<void> write_readme(const std::filesystem::path& path, const std::string& text) {
    auto written = write_new_file(path, text);
    if (!written.ok())
        return workspace_io_error(written.error().message);
    // A name already in use comes back as a value, not as an error, so without this check an
    // existing file would pass for a README just written.
    if (written.value() == NewFile::Taken)
        return workspace_io_error(system_error_text(EEXIST));
    return {};
}

}  // namespace

Result<ProjectFolder> create_project_folder(const std::filesystem::path& parent, const std::string& name,
                                            std::optional<std::string> client, std::optional<std::string> code) {
    struct stat metadata {};
    if (::stat(parent.c_str(), &metadata) != 0 || !S_ISDIR(metadata.st_mode))
        return make_error(parent.string() + " is not a folder any more. Pick where projects should live again.");

    // The folder is made by taking its name, so two creations never share one.
    auto taken = take_free_name(parent, NameKind::Folder, sanitize_entry_name(name),
                                [](const std::filesystem::path& candidate) -> Result<bool> {
                                    if (::mkdir(candidate.c_str(), 0777) == 0)
                                        return true;
                                    // Only EEXIST lets the search go on to another name. Any other
                                    // cause, such as missing permission, would hit the next name
                                    // too, so it ends the search.
                                    if (errno == EEXIST)
                                        return false;
                                    return make_error(system_error_text(errno));
                                });
    // The lambda gives the bare system text, so the Io prefix is added once, here.
    if (!taken.ok())
        return workspace_io_error(taken.error().message);
    ProjectFolder folder{taken.release_value(), new_manifest(name, std::move(client), std::move(code))};

    for (const TemplateFolder& entry : kTemplateFolders) {
        KIRV_TRY(make_folder(folder.path / entry.name));
        KIRV_TRY(write_readme(folder.path / entry.name / "README.txt", readme_text(entry, name)));
    }
    // Comes after the loop above because mkdir makes one level only: "02 Drawings/DXF" needs "02
    // Drawings" to exist.
    for (const TemplateSubfolder& sub : kTemplateSubfolders)
        KIRV_TRY(make_folder(folder.path / sub.folder / sub.name));
    KIRV_TRY(write_manifest(folder.path, folder.manifest));
    return folder;
}

std::vector<ProjectFolder> list_project_folders(const std::filesystem::path& parent) {
    std::vector<ProjectFolder> found;
    std::error_code error;
    std::filesystem::directory_iterator entries(parent, error);
    if (error)
        return found;
    for (auto it = entries; it != std::filesystem::directory_iterator(); it.increment(error)) {
        if (error)
            break;
        const std::filesystem::path path = it->path();
        struct stat metadata {};
        if (::stat(path.c_str(), &metadata) != 0 || !S_ISDIR(metadata.st_mode))
            continue;
        if (auto manifest = read_manifest(path); manifest.ok())
            found.push_back({path, manifest.release_value()});
    }
    // Compares the stamps as text, which follows time as long as they share one offset and
    // precision.
    std::stable_sort(found.begin(), found.end(), [](const ProjectFolder& a, const ProjectFolder& b) {
        return a.manifest.updated > b.manifest.updated;
    });
    return found;
}

}  // namespace kirv
