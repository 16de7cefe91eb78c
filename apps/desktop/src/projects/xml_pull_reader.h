// A forward-only reader of the tags of an XML document held in memory.
//
// It reports start, self-closing and end tags with their names and attributes,
// and checks that every end tag matches the open start tag. Text, comments,
// CDATA sections, processing instructions and the DOCTYPE (with its internal
// subset) are skipped: no entity or character reference is ever expanded and
// nothing outside the document is loaded. Attribute values are the raw bytes
// between their quotes. A leading UTF-8 byte-order mark is skipped.
//
// Names and values are views into the document; a tag's attributes live in
// one buffer reused from tag to tag. The reader holds no tree, only the stack
// of open element names.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace kirv {

struct XmlAttribute {
    std::string_view name;
    std::string_view value;  // raw: as written between the quotes
};

enum class XmlEvent {
    StartTag,        // <name …>
    SelfClosingTag,  // <name …/>
    EndTag,          // </name>
    EndOfInput,      // the document ended with every element closed
    Error,           // see error(); the reader stays here
};

enum class XmlErrorKind {
    Markup,     // malformed markup, a mismatched end tag, input ending too early
    Attribute,  // a malformed or repeated attribute
};

struct XmlError {
    XmlErrorKind kind = XmlErrorKind::Markup;
    // What is wrong, then where: "… (line L, column C)", columns in bytes from 1.
    std::string message;
};

class XmlPullReader {
public:
    explicit XmlPullReader(std::string_view document);
    explicit XmlPullReader(const char* document) : XmlPullReader(std::string_view(document)) {}
    // The reader keeps views into the document: it cannot read a temporary.
    explicit XmlPullReader(std::string&&) = delete;

    // Moves to the next tag. After EndOfInput or Error every call answers the same.
    XmlEvent next();

    // The current tag: its name, its attributes in document order (start and
    // self-closing tags only) and the offset of its "<" in the document.
    std::string_view name() const { return m_name; }
    std::span<const XmlAttribute> attributes() const { return m_attributes; }
    std::size_t tag_offset() const { return static_cast<std::size_t>(m_tag - m_document.data()); }

    const XmlError& error() const { return m_error; }

    // "line L, column C" of a document offset.
    std::string position_text(std::size_t offset) const;

private:
    XmlEvent read_start_tag();
    XmlEvent read_end_tag();
    bool skip_past(std::string_view terminator, const char* inside);
    bool skip_declaration();
    bool skip_doctype();
    bool add_attribute(std::string_view name, std::string_view value);
    XmlEvent finish();
    XmlEvent fail(XmlErrorKind kind, std::string what, const char* where);

    std::string_view m_document;
    const char* m_begin;  // after a byte-order mark
    const char* m_pos;
    const char* m_end;
    const char* m_tag;

    std::string_view m_name;
    std::vector<XmlAttribute> m_attributes;
    std::unordered_set<std::string_view> m_attribute_names;  // only for tags with many attributes
    std::vector<std::string_view> m_open;
    std::optional<XmlEvent> m_final;  // EndOfInput or Error once reading has stopped
    XmlError m_error;
};

}  // namespace kirv
