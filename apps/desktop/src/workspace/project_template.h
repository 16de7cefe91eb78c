// The numbered folder template of a project folder: eight folders, each with a
// README.txt, and four subfolders without one.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kirv {

struct TemplateFolder {
    std::string_view name;
    std::string_view description;
};

inline constexpr std::array<TemplateFolder, 8> kTemplateFolders{{
    {"01 Specification",
     "What the machine has to do. Functional design specification, user requirements, the customer's own standards, "
     "scope."},
    {"02 Drawings",
     "Panel layouts and electrical schematics. DXF and PDF exports go in the subfolders so the editable and the issued "
     "copies do not sit side by side looking alike."},
    {"03 Programs", "Ladder programs, and the Structured Text, SCL and PLCopen exports under Exports."},
    {"04 HMI", "Operator screens, and under Panels the exported HTML panels that run on their own."},
    {"05 Testing", "Factory and site acceptance records, logic test records, recorded runs exported as CSV."},
    {"06 Commissioning", "Site records, loop checks, snags, what changed on site."},
    {"07 Handover",
     "The pack that leaves with the machine. As built drawings, the final program, manuals, certificates."},
    {"99 Working",
     "Anything not filed yet: imports, a datasheet somebody sent, scratch. Nothing here is part of the handover."},
}};

struct TemplateSubfolder {
    std::string_view folder;
    std::string_view name;
};

inline constexpr std::array<TemplateSubfolder, 4> kTemplateSubfolders{{
    {"02 Drawings", "DXF"},
    {"02 Drawings", "PDF"},
    {"03 Programs", "Exports"},
    {"04 HMI", "Panels"},
}};

// Five lines, each ended by a line feed: the folder's name, an empty line, the
// description, an empty line, and Part of the KIRV project "{project name}".
std::string readme_text(const TemplateFolder& folder, std::string_view project_name);

}  // namespace kirv
