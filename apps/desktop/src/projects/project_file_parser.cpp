/*
 * Collects the names a controller project declares in one forward pass over its bytes. The file
 * extension picks the format; `parse_plc_project` then pulls events from the XML reader and has
 * ProjectScan take each start tag, map its element to a role and read the attributes the format's
 * vocabulary lists. The scan looks at the reader's current tag, so a tag must be taken before the
 * reader moves on. Nesting is not tracked: an element counts wherever it stands. The first fault
 * ends the parse, and a result is built only at the end of input.
 */
#include "projects/project_file_parser.h"

#include <kirv/utf8.h>
#include "projects/file_names.h"
#include "projects/xml_pull_reader.h"

#include <optional>

namespace kirv {

namespace {

enum class ProjectFormat { L5x, Tc6 };

// What a start tag means to the scan.
enum class Role {
    // Any other element; its name is still checked as UTF-8, its attributes are not.
    Ignored,
    Marker,      // L5X: RSLogix5000Content
    Controller,  // L5X: names the project
    TcProject,   // TC6: the marker, and names the project
    Tag,         // L5X Tag, TC6 variable/Variable
    Routine,     // L5X Routine, TC6 pou/POU
    DataType,    // L5X DataType, TC6 dataType/DataType
    // L5X AddOnInstructionDefinition; no TC6 element maps to it, so that list stays empty for TC6.
    AddOnInstruction,
};

// Matches the exact spelling, case included: "tag" is ignored where "Tag" is taken.
Role l5x_role(std::string_view element) {
    if (element == "Tag")
        return Role::Tag;
    if (element == "Routine")
        return Role::Routine;
    if (element == "DataType")
        return Role::DataType;
    if (element == "Controller")
        return Role::Controller;
    if (element == "RSLogix5000Content")
        return Role::Marker;
    if (element == "AddOnInstructionDefinition")
        return Role::AddOnInstruction;
    return Role::Ignored;
}

// Takes just the listed spellings, so "PROJECT" would be ignored and would not serve as the
// marker.
Role tc6_role(std::string_view element) {
    if (element == "variable" || element == "Variable")
        return Role::Tag;
    if (element == "pou" || element == "POU")
        return Role::Routine;
    if (element == "dataType" || element == "DataType")
        return Role::DataType;
    if (element == "project" || element == "Project")
        return Role::TcProject;
    return Role::Ignored;
}

// The attribute names each format reads. Where two names are listed, whichever
// of them comes last in the tag counts.
struct Vocabulary {
    // Read from tags, routines, data types and add-on instructions alike.
    std::string_view name;
    std::string_view tag_type;
    // Empty when the format has only one name for the type; the same holds for the alternative
    // project name.
    std::string_view tag_type_alternative;
    std::string_view routine_language;
    std::string_view project_name;
    std::string_view project_name_alternative;
    // The error detail when the document ends without a marker element.
    std::string_view schema_mismatch;
};

// The values are positional and must follow the order of the fields in Vocabulary.
constexpr Vocabulary l5x_words{
    "Name", "DataType", "", "Type", "Name", "", "no <RSLogix5000Content> root, not an L5X file"};
constexpr Vocabulary tc6_words{
    "name", "type", "dataType", "pouType", "projectName", "name", "no <project> root element, not a PLCopen TC6 file"};

// An empty `second` means there is no alternative and must not match an attribute whose name is
// empty.
bool is_one_of(std::string_view attribute, std::string_view first, std::string_view second) {
    return attribute == first || (!second.empty() && attribute == second);
}

// Changes only A to Z, independent of the locale; other bytes pass through unchanged.
std::string ascii_lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// Collects the manifest from the tags of one document.
class ProjectScan {
public:
    ProjectScan(ProjectFormat format, const XmlPullReader& reader)
        : m_format(format), m_words(format == ProjectFormat::L5x ? l5x_words : tc6_words), m_reader(reader) {}

    Result<void> take_tag() {
        const std::string_view element = m_reader.name();
        // Checked before the role is known, so a bad name ends the import even for an element that
        // would be ignored.
        if (auto fault = find_utf8_fault(element))
            return make_import_error(ImportError::Utf8, fault->text() + " in an element name (" + where() + ")");
        switch (m_format == ProjectFormat::L5x ? l5x_role(element) : tc6_role(element)) {
            case Role::Ignored:
                return {};
            case Role::Marker:
                m_marker_seen = true;
                return {};
            case Role::TcProject:
                m_marker_seen = true;
                return take_project_name();
            case Role::Controller:
                return take_project_name();
            case Role::Tag:
                return take_tag_ref();
            case Role::Routine:
                return take_routine_ref();
            case Role::DataType:
                return take_names(m_manifest.udts);
            case Role::AddOnInstruction:
                return take_names(m_manifest.aois);
        }
        return {};
    }

    // Call it once, after the last tag: it moves the project name and the manifest out of the
    // scan.
    Result<ParsedProject> finish(std::string_view file_name) {
        // Tested only at the end of input, so an XML or UTF-8 fault met on the way is reported
        // instead of a missing marker.
        if (!m_marker_seen)
            return make_import_error(ImportError::SchemaMismatch, m_words.schema_mismatch);
        // A name attribute that was present wins even when its value is empty. Without one,
        // "Line1.L5X" gives the project name "Line1".
        std::string name = m_project_name ? std::move(*m_project_name) : std::string(file_stem(file_name));
        if (!m_project_name && name.empty())
            name = "Untitled";
        // The vendor follows from the format alone: a TC6 file counts as Codesys whatever its
        // content says.
        return ParsedProject{std::move(name), m_format == ProjectFormat::L5x ? PlcVendor::Rockwell : PlcVendor::Codesys,
                             std::move(m_manifest)};
    }

private:
    std::string where() const { return m_reader.position_text(m_reader.tag_offset()); }

    // Returns the attribute's own view without copying; the callers make a std::string of what
    // they keep.
    Result<std::string_view> checked(const XmlAttribute& attribute) const {
        if (auto fault = find_utf8_fault(attribute.value))
            return make_import_error(ImportError::Utf8, fault->text() + " in the value of `" +
                                                            std::string(attribute.name) + "` of <" +
                                                            std::string(m_reader.name()) + "> (" + where() + ")");
        return attribute.value;
    }

    // A later match replaces an earlier one, within a tag and across tags. In TC6, projectName="A"
    // followed by name="B" gives "B", and the reverse order gives "A".
    Result<void> take_project_name() {
        for (const XmlAttribute& attribute : m_reader.attributes())
            if (is_one_of(attribute.name, m_words.project_name, m_words.project_name_alternative))
                m_project_name = std::string(KIRV_TRY(checked(attribute)));
        return {};
    }

    // Tags and routines have every attribute value read as UTF-8.
    Result<void> take_tag_ref() {
        std::string_view name;
        // Keeps a missing type apart from an empty one: without the attribute the entry has no
        // type, while an empty value is stored as empty text. In TC6, type="INT" followed by
        // dataType="BOOL" gives "BOOL".
        std::optional<std::string_view> data_type;
        for (const XmlAttribute& attribute : m_reader.attributes()) {
            std::string_view value = KIRV_TRY(checked(attribute));
            if (attribute.name == m_words.name)
                name = value;
            else if (is_one_of(attribute.name, m_words.tag_type, m_words.tag_type_alternative))
                data_type = value;
        }
        // A missing name and an empty one look the same here, and neither adds an entry. The test
        // comes after the loop because the name may follow the type.
        if (!name.empty())
            m_manifest.tags.push_back(
                {std::string(name), data_type ? std::optional<std::string>(*data_type) : std::nullopt});
        return {};
    }

    Result<void> take_routine_ref() {
        std::string_view name;
        // Stands only when the attribute is missing; an empty value replaces it with empty text.
        std::string_view language = "Unknown";
        for (const XmlAttribute& attribute : m_reader.attributes()) {
            std::string_view value = KIRV_TRY(checked(attribute));
            if (attribute.name == m_words.name)
                name = value;
            else if (attribute.name == m_words.routine_language)
                language = value;
        }
        if (!name.empty())
            m_manifest.routines.push_back({std::string(name), std::string(language)});
        return {};
    }

    // Data types and add-on instructions: every name is listed, also an empty one.
    Result<void> take_names(std::vector<std::string>& names) {
        // An element without the name attribute adds nothing. Only the name's value is checked as
        // UTF-8, so a bad byte in another attribute does not stop the import here.
        for (const XmlAttribute& attribute : m_reader.attributes())
            if (attribute.name == m_words.name)
                names.emplace_back(KIRV_TRY(checked(attribute)));
        return {};
    }

    ProjectFormat m_format;
    // Refers to one of the two constants above, which live as long as the program. The reader
    // below belongs to the caller and must outlive the scan.
    const Vocabulary& m_words;
    const XmlPullReader& m_reader;
    // Set by a marker at any depth or position, not just by the root element.
    bool m_marker_seen = false;
    // Absent until a naming attribute has been read; an empty value counts as present.
    std::optional<std::string> m_project_name;
    ProjectManifest m_manifest;
};

}  // namespace

// The kind survives only as the prefix of the text: UnsupportedFormat with "txt" gives
// "Unsupported file format: txt".
Error make_import_error(ImportError kind, std::string_view detail) {
    const char* prefix = "";
    switch (kind) {
        case ImportError::Xml:
            prefix = "XML error: ";
            break;
        case ImportError::XmlAttr:
            prefix = "XML attribute error: ";
            break;
        case ImportError::UnsupportedFormat:
            prefix = "Unsupported file format: ";
            break;
        case ImportError::SchemaMismatch:
            prefix = "Schema mismatch: ";
            break;
        case ImportError::Utf8:
            prefix = "UTF-8 error: ";
            break;
    }
    return make_error(prefix + std::string(detail));
}

// `passed` may be empty. Otherwise it receives growing offsets of tags already taken, which lets
// the caller let go of the bytes before them; the names kept from those tags are copies by then.
Result<ParsedProject> parse_plc_project(std::string_view file_name, std::string_view bytes,
                                        const std::function<void(std::size_t)>& passed) {
    const auto extension = file_extension(file_name);
    // "Line1.L5X" gives "l5x". A name without an extension gives empty text, which matches no
    // format and is refused before a byte is parsed.
    const std::string format_name = ascii_lower(extension.value_or(""));
    ProjectFormat format;
    if (format_name == "l5x")
        format = ProjectFormat::L5x;
    else if (format_name == "xml")
        format = ProjectFormat::Tc6;
    else
        return make_import_error(ImportError::UnsupportedFormat, format_name);

    // 4 MiB, or 4,194,304 bytes, so that the callback does not run for every tag.
    constexpr std::size_t kPassedStep = std::size_t{4} << 20;
    std::size_t next_passed = kPassedStep;
    XmlPullReader reader(bytes);
    ProjectScan scan(format, reader);
    // Left only by a return: at the end of input, on a reader error, or when KIRV_TRY passes on a
    // fault from the scan.
    for (;;) {
        switch (reader.next()) {
            case XmlEvent::StartTag:
            case XmlEvent::SelfClosingTag:
                KIRV_TRY(scan.take_tag());
                // Runs after `take_tag`, which still reads the current tag. An input shorter than
                // one step never triggers the callback.
                if (passed && reader.tag_offset() >= next_passed) {
                    passed(reader.tag_offset());
                    // Counted from the tag, not from the previous mark: a tag at 4,200,000 puts
                    // the next call at 8,394,304 or later.
                    next_passed = reader.tag_offset() + kPassedStep;
                }
                break;
            case XmlEvent::EndTag:
                // Nothing to do, since the scan keeps no stack of open elements.
                break;
            case XmlEvent::EndOfInput:
                return scan.finish(file_name);
            case XmlEvent::Error:
                // What was collected so far is dropped, so a broken document never yields a
                // partial manifest.
                return make_import_error(
                    reader.error().kind == XmlErrorKind::Attribute ? ImportError::XmlAttr : ImportError::Xml,
                    reader.error().message);
        }
    }
}

}  // namespace kirv
