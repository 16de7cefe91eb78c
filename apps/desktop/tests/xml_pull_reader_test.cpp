// The XML pull reader: the tags it reports, what it skips, and where it stops.
#include "projects/xml_pull_reader.h"

#include <gtest/gtest.h>

namespace kirv {
namespace {

// Every event up to the end, e.g. "<a x='1'> <b/> </a> end", or the error last.
std::string trace(std::string_view document) {
    XmlPullReader reader(document);
    std::string out;
    for (;;) {
        XmlEvent event = reader.next();
        // The separator is added before the event is looked at, so the two returns below append
        // just their own text. On an empty document nothing precedes it and the trace is plain
        // "end".
        if (!out.empty())
            out += ' ';
        switch (event) {
            // Both kinds of start share the name and attribute text and differ in the closing
            // characters. A self-closing tag is a single event with no EndTag after it, so
            // "<a/><b/>" traces as "<a/> <b/> end".
            case XmlEvent::StartTag:
            case XmlEvent::SelfClosingTag:
                out += "<" + std::string(reader.name());
                for (const XmlAttribute& attribute : reader.attributes())
                    out += " " + std::string(attribute.name) + "='" + std::string(attribute.value) + "'";
                out += event == XmlEvent::SelfClosingTag ? "/>" : ">";
                break;
            case XmlEvent::EndTag:
                out += "</" + std::string(reader.name()) + ">";
                break;
            case XmlEvent::EndOfInput:
                // This return and the error return below are the two ways out of the loop, so a
                // reader that reported neither would hang the test.
                return out + "end";
            case XmlEvent::Error:
                return out + (reader.error().kind == XmlErrorKind::Attribute ? "attribute error: " : "markup error: ") +
                       reader.error().message;
        }
    }
}

TEST(XmlPullReader, ReportsTagsWithRawAttributesAndSkipsTheRest) {
    // Each pair is a document and its whole trace. Columns count from 1: in "<a><b></a>" the two
    // start tags fill columns 1 to 6, so the mismatched end tag is reported at 7, where it starts.
    // When the input runs out, the position is one past the last character: "<a" has two
    // characters and gives column 3.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"(<a x="1" y='2'>text<b/>&amp;<c z="&lt;&#x41;"></c ></a>)",
         "<a x='1' y='2'> <b/> <c z='&lt;&#x41;'> </c> </a> end"},
        {"<?xml version='1.0'?><!-- <x> --><a><![CDATA[</a><b>]]><?p <x>?></a>", "<a> </a> end"},
        {"<!DOCTYPE a [<!ENTITY e '<b/>'> <!-- ] > --> <?p ] > ?>]><a>&e;</a>", "<a> </a> end"},
        {"\xEF\xBB\xBF<a/>", "<a/> end"},
        {"<a>\xEF\xBB\xBF</a>", "<a> </a> end"},
        {"", "end"},
        {"just text", "end"},
        {"<a/><b/>", "<a/> <b/> end"},
        {"<p:a p:x='1'></p:a>", "<p:a p:x='1'> </p:a> end"},
        // Errors end the trace; later calls keep answering the error.
        {"<a><b></a>", "<a> <b> markup error: end tag </a> does not match the start tag <b> (line 1, column 7)"},
        {"<a>\n<b>\n",
         "<a> <b> markup error: unexpected end of input: the element <b> is not closed (line 3, column 1)"},
        {"<a></b", "<a> markup error: unexpected end of input inside an end tag (line 1, column 7)"},
        {"<a></ >", "<a> markup error: expected an element name after '</' (line 1, column 6)"},
        {"<a></a x>", "<a> markup error: expected '>' to close the end tag </a> (line 1, column 8)"},
        {"<a", "markup error: unexpected end of input inside the tag <a> (line 1, column 3)"},
        {"<", "markup error: unexpected end of input after '<' (line 1, column 2)"},
        {"<a/ >", "markup error: expected '>' after '/' in the tag <a> (line 1, column 4)"},
        {"<a <b>", "markup error: unexpected '<' inside the tag <a> (line 1, column 4)"},
        {"<a x='1", "markup error: unexpected end of input inside the tag <a> (line 1, column 8)"},
        {"<![CDATA[ x", "markup error: unexpected end of input inside a CDATA section (line 1, column 12)"},
        {"<?pi ", "markup error: unexpected end of input inside a processing instruction (line 1, column 6)"},
        {"<!DOCTYPE a [ ", "markup error: unexpected end of input inside the DOCTYPE (line 1, column 15)"},
        {"<a ='1'/>", "attribute error: attribute without a name in <a> (line 1, column 4)"},
        {"<a x y='1'/>", "attribute error: attribute `x` of <a> has no value (line 1, column 4)"},
    };
    // The document is printed on failure because the cases share one assertion. EXPECT rather than
    // ASSERT lets the remaining cases run after a mismatch.
    for (const auto& [document, expected] : cases)
        EXPECT_EQ(trace(document), expected) << document;
}

TEST(XmlPullReader, StaysOnItsErrorAndAtTheEnd) {
    // The "<c/>" after the mismatched end tag is well formed, so a reader that resumed after its
    // error would answer SelfClosingTag on the third call.
    XmlPullReader broken("<a></b><c/>");
    EXPECT_EQ(broken.next(), XmlEvent::StartTag);
    EXPECT_EQ(broken.next(), XmlEvent::Error);
    EXPECT_EQ(broken.next(), XmlEvent::Error);

    XmlPullReader done("<a/>");
    EXPECT_EQ(done.next(), XmlEvent::SelfClosingTag);
    EXPECT_EQ(done.next(), XmlEvent::EndOfInput);
    EXPECT_EQ(done.next(), XmlEvent::EndOfInput);
}

// Past a handful of attributes repeats are found another way; both must refuse.
TEST(XmlPullReader, RefusesARepeatedAttributeAmongMany) {
    // Builds a self-closing tag whose attribute values equal their index, with `extra` placed
    // after the numbered ones: a count of 2 and " n0='x'" give <a n0="0" n1="1" n0='x'/>.
    auto tag_with = [](int count, const std::string& extra) {
        std::string tag = "<a";
        for (int i = 0; i < count; ++i)
            tag += " n" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
        return tag + extra + "/>";
    };
    // 15, 16 and 17 step across 16 one at a time; 1 is the smallest list and 40 lies well beyond.
    for (int count : {1, 15, 16, 17, 40}) {
        const std::string plain = tag_with(count, "");
        XmlPullReader distinct(plain);
        // ASSERT stops the test here on a mismatch, since back() below needs a non-empty list.
        ASSERT_EQ(distinct.next(), XmlEvent::SelfClosingTag) << count;
        EXPECT_EQ(distinct.attributes().size(), static_cast<std::size_t>(count));
        EXPECT_EQ(distinct.attributes().back().value, std::to_string(count - 1));

        // Repeats the first and then the last attribute, so a search that misses either end of the
        // list is caught. With a count of 1 both are n0. The repeated value 'x' differs from the
        // first one, so the name alone must decide.
        for (int repeated : {0, count - 1}) {
            const std::string document = tag_with(count, " n" + std::to_string(repeated) + "='x'");
            XmlPullReader reader(document);
            ASSERT_EQ(reader.next(), XmlEvent::Error) << count << " " << repeated;
            EXPECT_EQ(reader.error().kind, XmlErrorKind::Attribute);
            // Compares just the start of the message, which leaves the wording after "is repeated"
            // free.
            EXPECT_TRUE(reader.error().message.starts_with("attribute `n" + std::to_string(repeated) + "` is repeated"))
                << reader.error().message;
        }
    }
}

}  // namespace
}  // namespace kirv
