/*
 * Renders a project manifest as the fixed wording of a system turn. name_list turns each of the
 * four lists into one capped, comma-separated line, with a small lambda deciding how an entry is
 * written, and project_system_prompt sets these lines between the instructions. From the manifest
 * only names, routine languages and tag data types go in.
 */
#include "ai/project_system_prompt.h"

#include <algorithm>

namespace kirv {

namespace {

// The caps count entries, not characters: of 250 routines the first 200 are written.
constexpr std::size_t kRoutineCap = 200;
constexpr std::size_t kTagCap = 500;
constexpr std::size_t kUdtCap = 100;
constexpr std::size_t kAoiCap = 100;

// The first `cap` entries written by `write`, joined with ", "; "(none)" when empty.
template<typename T, typename Write>
std::string name_list(const std::vector<T>& entries, std::size_t cap, Write write) {
    // Keeps a prompt line from ending in a bare label.
    if (entries.empty())
        return "(none)";
    std::string list;
    const std::size_t count = std::min(entries.size(), cap);
    for (std::size_t i = 0; i < count; ++i) {
        // The separator goes before each entry but the first, so none trails.
        if (i > 0)
            list += ", ";
        list += write(entries[i]);
    }
    return list;
}

}  // namespace

std::string project_system_prompt(std::string_view name, std::string_view vendor, const ProjectManifest& manifest) {
    const std::string routines = name_list(manifest.routines, kRoutineCap, [](const RoutineRef& routine) {
        return routine.name + " (" + routine.language + ")";
    });
    const std::string tags = name_list(manifest.tags, kTagCap, [](const TagRef& tag) {
        // A typed tag reads like "Motor1: BOOL"; one without a type is its name alone.
        return tag.data_type ? tag.name + ": " + *tag.data_type : tag.name;
    });
    auto bare = [](const std::string& entry) { return entry; };
    const std::string udts = name_list(manifest.udts, kUdtCap, bare);
    const std::string aois = name_list(manifest.aois, kAoiCap, bare);

    std::string prompt =
        "You are kirV Studio, an expert PLC engineering assistant running locally. The user is working "
        "on a project named \"";
    prompt += name;
    prompt += "\" targeting ";
    prompt += vendor;
    prompt +=
        ".\n\nProject manifest (names only, full source is not yet available; ask the user to paste a routine if "
        "you need its body):\n- Routines: " +
        routines + "\n- Tags: " + tags + "\n- UDTs: " + udts + "\n- AOIs: " + aois +
        "\n\nWhen the user asks about specific routines, tags, or UDTs, refer to them by exact name. If a name "
        "they mention isn't in the manifest, say so, do not hallucinate.\nWhen generating code, target IEC "
        "61131-3 Structured Text by default; use ladder XML only if asked.\nBe terse and engineer-to-engineer. "
        "Skip apologies and disclaimers.";
    return prompt;
}

}  // namespace kirv
