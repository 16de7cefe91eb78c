/*
 * Turns a suggested download name into a plain one and finds a path for it that does not exist
 * yet.
 */
#include "shell/download_names.h"

namespace kirv {

// "C:\tmp\..notes.txt" becomes "notes.txt": the folders go first, then control characters, then
// leading dots and spaces. Bytes from 0x80 up stay, which keeps UTF-8 names whole.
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
    // The studio's own double extensions stay whole: "pump.hmi.json" numbers as "pump (2).hmi.json".
    std::size_t dot = name.rfind('.');
    // The size test keeps a bare ".hmi.json" from getting an empty stem. For "pump.hmi.json" the
    // dot moves to 13 - 9 = 4.
    for (std::string_view compound : {".kirv.json", ".hmi.json"})
        if (name.size() > compound.size() && name.ends_with(compound))
            dot = name.size() - compound.size();
    // A name without a dot, or with just a leading one, is all stem: ".env" becomes ".env (2)".
    const std::string stem = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
    const std::string ext = dot == std::string::npos || dot == 0 ? "" : name.substr(dot);
    for (int n = 2;; ++n) {
        std::string numbered = stem;
        numbered += " (" + std::to_string(n) + ")";
        numbered += ext;
        candidate = folder / numbered;
        if (!std::filesystem::exists(candidate))
            return candidate;
    }
}

}  // namespace kirv
