/*
 * Walks an XML document held in memory and answers one event per call: a start, self-closing or
 * end tag, the end of input, or an error. Each call jumps to the next '<', skips comments, CDATA
 * sections, processing instructions and the DOCTYPE, and reads one tag with its attributes. A
 * stack of open element names pairs start and end tags. The end and an error are both final: they
 * are stored and repeated by later calls. The reader keeps pointers into the document, so its
 * bytes must stay in place while it is used.
 */
#include "projects/xml_pull_reader.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace kirv {

namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

// Past this many attributes a tag's names are checked for repeats through a
// hash set rather than by comparing with every earlier one.
constexpr std::size_t few_attributes = 16;

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Bytes that end an element or attribute name.
constexpr std::array<bool, 256> name_ends = [] {
    std::array<bool, 256> ends{};
    // The loop variable is unsigned so that a byte above 127 cannot become a negative index;
    // name_end casts for the same reason.
    for (unsigned char c : std::string_view(" \t\r\n/>=<\"'"))
        ends[c] = true;
    return ends;
}();

// Takes any byte outside the table as part of a name and checks neither the characters nor the
// encoding. The answer equals `p` when no name stands there.
const char* name_end(const char* p, const char* end) {
    while (p < end && !name_ends[static_cast<unsigned char>(*p)])
        ++p;
    return p;
}

const char* skip_spaces(const char* p, const char* end) {
    while (p < end && is_space(*p))
        ++p;
    return p;
}

bool starts_with(const char* p, const char* end, std::string_view prefix) {
    // The length is compared first, which keeps memcmp from reading past the end of the input.
    return static_cast<std::size_t>(end - p) >= prefix.size() && std::memcmp(p, prefix.data(), prefix.size()) == 0;
}

std::string quoted(std::string_view name) {
    return "`" + std::string(name) + "`";
}

}  // namespace

XmlPullReader::XmlPullReader(std::string_view document)
    : m_document(document)
    , m_begin(document.data())
    , m_pos(document.data())
    , m_end(document.data() + document.size())
    , m_tag(document.data()) {
    // A leading byte order mark is stepped over and does not count towards the columns, while
    // offsets still count from the start of the document.
    if (document.starts_with(byte_order_mark))
        m_begin += byte_order_mark.size();
    m_pos = m_begin;
    m_tag = m_begin;
}

std::string XmlPullReader::position_text(std::size_t offset) const {
    const char* at = m_document.data() + std::min(offset, m_document.size());
    const char* from = std::min(m_begin, at);
    std::size_t line = 1 + static_cast<std::size_t>(std::count(from, at, '\n'));
    const char* line_start = from;
    for (const char* p = at; p > from; --p) {
        if (p[-1] == '\n') {
            line_start = p;
            break;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(at - line_start + 1);
}

XmlEvent XmlPullReader::next() {
    if (m_final)
        return *m_final;
    // The attributes belong to the latest tag alone, so a caller must use them before the next
    // call. After an end tag the list is empty.
    m_attributes.clear();
    for (;;) {
        // Text between tags is passed over without being looked at, also before the first tag and
        // after the last one.
        const char* open = static_cast<const char*>(std::memchr(m_pos, '<', static_cast<std::size_t>(m_end - m_pos)));
        if (!open) {
            m_pos = m_end;
            return finish();
        }
        // Remembers the '<' of the current construct, where errors about a whole tag or
        // declaration are placed.
        m_tag = open;
        m_pos = open + 1;
        if (m_pos == m_end)
            return fail(XmlErrorKind::Markup, "unexpected end of input after '<'", m_end);
        switch (*m_pos) {
            case '/':
                return read_end_tag();
            case '?':
                if (!skip_past("?>", "a processing instruction"))
                    return *m_final;
                // Leaves only the switch; the loop then looks for the next '<', so skipped markup
                // yields no event.
                break;
            case '!':
                if (!skip_declaration())
                    return *m_final;
                break;
            default:
                return read_start_tag();
        }
    }
}

XmlEvent XmlPullReader::read_start_tag() {
    const char* name_start = m_pos;
    m_pos = name_end(m_pos, m_end);
    m_name = std::string_view(name_start, static_cast<std::size_t>(m_pos - name_start));
    if (m_name.empty()) {
        if (m_pos == m_end)
            return fail(XmlErrorKind::Markup, "unexpected end of input after '<'", m_end);
        return fail(XmlErrorKind::Markup, "expected an element name after '<'", m_pos);
    }
    // A lambda, so that the text is built only when a message needs it and not for each tag.
    auto inside = [&] { return "<" + std::string(m_name) + ">"; };
    for (;;) {
        const char* before_space = m_pos;
        m_pos = skip_spaces(m_pos, m_end);
        // White space is required before an attribute but not before '>' or '/'. In `<a
        // b="1"c="2">` the scan stands at 'c' right after a quote, so the tag is refused.
        const bool spaced = m_pos != before_space;
        if (m_pos == m_end)
            return fail(XmlErrorKind::Markup, "unexpected end of input inside the tag " + inside(), m_end);
        const char c = *m_pos;
        if (c == '>') {
            ++m_pos;
            // Only a start tag goes on the stack; a self-closing tag has no end tag to pair with.
            // Nesting costs an entry here and no recursion.
            m_open.push_back(m_name);
            return XmlEvent::StartTag;
        }
        if (c == '/') {
            if (m_pos + 1 == m_end)
                return fail(XmlErrorKind::Markup, "unexpected end of input inside the tag " + inside(), m_end);
            if (m_pos[1] != '>')
                return fail(XmlErrorKind::Markup, "expected '>' after '/' in the tag " + inside(), m_pos + 1);
            m_pos += 2;
            return XmlEvent::SelfClosingTag;
        }
        if (c == '<')
            return fail(XmlErrorKind::Markup, "unexpected '<' inside the tag " + inside(), m_pos);
        if (c == '=' || c == '"' || c == '\'')
            return fail(XmlErrorKind::Attribute, "attribute without a name in " + inside(), m_pos);
        if (!spaced)
            return fail(XmlErrorKind::Attribute, "attributes of " + inside() + " must be separated by white space",
                        m_pos);

        // The checks above have ruled out every byte that ends a name, so at least one byte is
        // taken: the name is not empty and the loop moves forward.
        const char* attribute_start = m_pos;
        m_pos = name_end(m_pos, m_end);
        const std::string_view attribute(attribute_start, static_cast<std::size_t>(m_pos - attribute_start));
        m_pos = skip_spaces(m_pos, m_end);
        if (m_pos == m_end)
            return fail(XmlErrorKind::Markup, "unexpected end of input inside the tag " + inside(), m_end);
        if (*m_pos != '=')
            return fail(XmlErrorKind::Attribute, "attribute " + quoted(attribute) + " of " + inside() + " has no value",
                        attribute_start);
        m_pos = skip_spaces(m_pos + 1, m_end);
        if (m_pos == m_end)
            return fail(XmlErrorKind::Markup, "unexpected end of input inside the tag " + inside(), m_end);
        const char quote = *m_pos;
        if (quote != '"' && quote != '\'')
            return fail(XmlErrorKind::Attribute,
                        "value of attribute " + quoted(attribute) + " of " + inside() + " is not quoted", m_pos);
        const char* value_start = m_pos + 1;
        // Searches for the same quote that opened the value, so the other kind may stand inside:
        // `a='x"y'` gives x"y. The jump also lets '<' and '>' stand in a value.
        const char* value_end =
            static_cast<const char*>(std::memchr(value_start, quote, static_cast<std::size_t>(m_end - value_start)));
        if (!value_end)
            return fail(XmlErrorKind::Markup, "unexpected end of input inside the tag " + inside(), m_end);
        m_pos = value_end + 1;
        if (!add_attribute(attribute, std::string_view(value_start, static_cast<std::size_t>(value_end - value_start))))
            return fail(XmlErrorKind::Attribute, "attribute " + quoted(attribute) + " is repeated in " + inside(),
                        attribute_start);
    }
}

// Answers false for a repeated name and then adds nothing. The first sixteen attributes are each
// compared with the earlier ones; from the seventeenth on the set decides.
bool XmlPullReader::add_attribute(std::string_view name, std::string_view value) {
    if (m_attributes.size() < few_attributes) {
        for (const XmlAttribute& earlier : m_attributes)
            if (earlier.name == name)
                return false;
    } else {
        // Within one tag the list only grows, so this size is met once: the seventeenth attribute
        // clears the names left from an earlier tag and enters the sixteen present ones. Later
        // attributes only insert their own.
        if (m_attributes.size() == few_attributes) {
            m_attribute_names.clear();
            for (const XmlAttribute& earlier : m_attributes)
                m_attribute_names.insert(earlier.name);
        }
        if (!m_attribute_names.insert(name).second)
            return false;
    }
    m_attributes.push_back({name, value});
    return true;
}

XmlEvent XmlPullReader::read_end_tag() {
    ++m_pos;  // the '/'
    const char* name_start = m_pos;
    m_pos = name_end(m_pos, m_end);
    m_name = std::string_view(name_start, static_cast<std::size_t>(m_pos - name_start));
    // Space is allowed after the name but not before it: `</a >` closes, while `</ a>` has an
    // empty name and is refused.
    m_pos = skip_spaces(m_pos, m_end);
    if (m_pos == m_end)
        return fail(XmlErrorKind::Markup, "unexpected end of input inside an end tag", m_end);
    if (m_name.empty())
        return fail(XmlErrorKind::Markup, "expected an element name after '</'", name_start);
    const std::string shown = "</" + std::string(m_name) + ">";
    if (*m_pos != '>')
        return fail(XmlErrorKind::Markup, "expected '>' to close the end tag " + shown, m_pos);
    ++m_pos;
    if (m_open.empty())
        return fail(XmlErrorKind::Markup, "end tag " + shown + " has no open start tag", m_tag);
    // Only the innermost open element may close. In `<a><b></a>` the top of the stack is `b`, so
    // `</a>` is an error although `a` is open.
    if (m_open.back() != m_name)
        return fail(XmlErrorKind::Markup,
                    "end tag " + shown + " does not match the start tag <" + std::string(m_open.back()) + ">", m_tag);
    m_open.pop_back();
    return XmlEvent::EndTag;
}

// On success m_pos stands just after the terminator. On false the failure is already recorded, so
// callers pass false up and next() returns the stored event.
bool XmlPullReader::skip_past(std::string_view terminator, const char* inside) {
    std::string_view rest(m_pos, static_cast<std::size_t>(m_end - m_pos));
    std::size_t found = rest.find(terminator);
    if (found == std::string_view::npos) {
        fail(XmlErrorKind::Markup, std::string("unexpected end of input inside ") + inside, m_end);
        return false;
    }
    m_pos += found + terminator.size();
    return true;
}

bool XmlPullReader::skip_declaration() {
    // m_pos is at the '!' of "<!".
    if (starts_with(m_pos, m_end, "!--")) {
        // Steps over the opening dashes first, so they cannot also count as part of the closing
        // "-->".
        m_pos += 3;
        return skip_past("-->", "a comment");
    }
    if (starts_with(m_pos, m_end, "![CDATA[")) {
        // The length of the prefix just matched, as in the DOCTYPE case below. Skipping the whole
        // section keeps a '<' inside it from being read as a tag.
        m_pos += 8;
        return skip_past("]]>", "a CDATA section");
    }
    if (starts_with(m_pos, m_end, "!DOCTYPE")) {
        m_pos += 8;
        return skip_doctype();
    }
    fail(XmlErrorKind::Markup, "unknown markup declaration after '<!'", m_tag);
    return false;
}

// Skips to the '>' that closes the DOCTYPE, past quoted literals and the
// bracketed internal subset with its comments and processing instructions.
bool XmlPullReader::skip_doctype() {
    // Only a '>' outside the brackets ends the DOCTYPE. In `<!DOCTYPE a [<!ENTITY b "x">]>` the
    // first '>' is met at depth 1 and passed, the ']' brings the depth back to 0, and the last '>'
    // ends it.
    int subset_depth = 0;
    while (m_pos < m_end) {
        const char c = *m_pos;
        if (c == '"' || c == '\'') {
            const char* close =
                static_cast<const char*>(std::memchr(m_pos + 1, c, static_cast<std::size_t>(m_end - m_pos - 1)));
            // An unclosed literal leaves the loop for the shared failure below it.
            if (!close)
                break;
            m_pos = close + 1;
            continue;
        }
        // A comment is skipped as a whole, so an apostrophe or bracket in its text is not taken
        // for a quote or a change of depth.
        if (subset_depth > 0 && starts_with(m_pos, m_end, "<!--")) {
            m_pos += 4;
            if (!skip_past("-->", "a comment"))
                return false;
            continue;
        }
        if (subset_depth > 0 && starts_with(m_pos, m_end, "<?")) {
            m_pos += 2;
            if (!skip_past("?>", "a processing instruction"))
                return false;
            continue;
        }
        ++m_pos;
        if (c == '[')
            ++subset_depth;
        else if (c == ']' && subset_depth > 0)
            --subset_depth;
        else if (c == '>' && subset_depth == 0)
            return true;
    }
    fail(XmlErrorKind::Markup, "unexpected end of input inside the DOCTYPE", m_end);
    return false;
}

XmlEvent XmlPullReader::finish() {
    // Input that ends with elements open is an error naming the innermost one. Input without any
    // element ends normally here.
    if (!m_open.empty())
        return fail(XmlErrorKind::Markup,
                    "unexpected end of input: the element <" + std::string(m_open.back()) + "> is not closed", m_end);
    m_final = XmlEvent::EndOfInput;
    return XmlEvent::EndOfInput;
}

// `where` must point into the document or just past its end. The offset counts from the document's
// first byte, as position_text expects. Attributes read before the failure are dropped, and
// setting m_final makes later calls repeat the error.
XmlEvent XmlPullReader::fail(XmlErrorKind kind, std::string what, const char* where) {
    m_error.kind = kind;
    m_error.message = std::move(what) + " (" + position_text(static_cast<std::size_t>(where - m_document.data())) + ")";
    m_attributes.clear();
    m_final = XmlEvent::Error;
    return XmlEvent::Error;
}

}  // namespace kirv
