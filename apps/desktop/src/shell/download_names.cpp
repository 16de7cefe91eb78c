#include "shell/download_names.h"

namespace kirv {

std::string plain_file_name(const std::string& suggested) {
    std::string name = suggested;
    if (auto slash = name.find_last_of("/\\"); slash != std::string::npos)
        name = name.substr(slash + 1);
    std::string clean;
    for (unsigned char c : name)
        if (c >= 0x20 && c != 0x7f)
            clean.push_back(static_cast<char>(c));
    while (!clean.empty() && (clean.front() == '.' || clean.front() == ' '))
        clean.erase(clean.begin());
    return clean.empty() ? "download" : clean;
}

std::filesystem::path free_path_in(const std::filesystem::path& folder, const std::string& name) {
    std::filesystem::path candidate = folder / name;
    if (!std::filesystem::exists(candidate))
        return candidate;
    // "panel.hmi.json" numbers as "panel (2).hmi.json": the extension is everything after the first dot.
    auto dot = name.find('.');
    std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
    std::string ext = dot == std::string::npos ? "" : name.substr(dot);
    for (int n = 2;; ++n) {
        candidate = folder / (stem + " (" + std::to_string(n) + ")" + ext);
        if (!std::filesystem::exists(candidate))
            return candidate;
    }
}

}  // namespace kirv
