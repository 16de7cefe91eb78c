// The project file parser: format choice, the names it collects from each
// format, how it names the project, and every way it refuses a file.
#include "projects/project_file_parser.h"

#include <gtest/gtest.h>

namespace kirv {
namespace {

// Flattens a result into one line, so that a single comparison checks the name, the vendor and all
// four lists with their order, or else the exact error text. A controller named Press_4 in an
// otherwise empty L5X file shows as "Press_4 | Rockwell | " followed by the JSON of the empty
// lists. An empty project name leaves a line that begins with " | ", which tells it apart from a
// name taken from the file name.
std::string show(const Result<ParsedProject>& parsed) {
    if (!parsed.ok())
        return "error: " + parsed.error().message;
    const ParsedProject& project = parsed.value();
    return project.name + " | " + std::string(display_text(project.vendor)) + " | " +
           to_json_text(project_manifest_to_json(project.manifest));
}

std::string l5x(const std::string& body) {
    return "<RSLogix5000Content>" + body + "</RSLogix5000Content>";
}
// The opening tag has 9 characters, so the body starts at column 10. The row with a UTF-8 sequence
// cut short reports that column: such an error gives the place where the element starts, and its
// index counts bytes inside the value, here 4 for the bytes after "Main".
std::string tc6(const std::string& body) {
    return "<project>" + body + "</project>";
}

// The four lists are written even when they are empty, and in this fixed order, so rows that find
// no elements can share this text.
const std::string nothing = R"({"routines":[],"tags":[],"udts":[],"aois":[]})";
// The list is pasted between the brackets as it is, so several entries are given as JSON objects
// joined by commas. The other three lists are spelled out as empty, which makes a row fail too
// when an element ends up in the wrong list.
std::string tags(const std::string& list) {
    return R"({"routines":[],"tags":[)" + list + R"(],"udts":[],"aois":[]})";
}
// Entries differ from tags in how a gap is shown: a routine without a language gets the text
// "Unknown", while a tag without a data type gets null.
std::string routines(const std::string& list) {
    return R"({"routines":[)" + list + R"(],"tags":[],"udts":[],"aois":[]})";
}

struct Case {
    // Printed when a comparison fails. All rows run in one loop, so this is what tells them apart.
    const char* what;
    // Chooses the format, and gives the project name when the XML has none. The extension starts
    // after the last dot, but a dot that opens the name does not count: ".L5X" is refused with an
    // empty format, while "..L5X" is read as L5X and named ".".
    std::string file_name;
    // Raw bytes, which need not be valid UTF-8. Where a hex escape stands before a letter such as
    // f, the literal is split in two, because the escape would otherwise take that letter as one
    // more digit.
    std::string xml;
    // Compared in full, including line and column. An error at the end of the input points one
    // past the last character: a text of 32 characters that stops inside a Tag element gives
    // column 33. When elements are left open, the innermost one is named, so Tags is reported and
    // not the Controller around it.
    std::string expected;
};

// A missing attribute and an empty one can differ. An empty Controller name becomes the project
// name, while a missing one falls back to the file name. Data types and add-on instructions are
// listed with an empty name but not without one. Tags and variables need a name that is not empty.
TEST(ProjectFileParser, ReadsEachFormatAndRefusesWithTheExactText) {
    // TC6 spellings are matched one by one, not by ignoring case: pou and POU count but Pou does
    // not, and dataType and DataType count but datatype does not. When a variable has both type
    // and dataType, the later attribute wins: X then Y gives Y, and the reverse order gives X. A
    // type given as a child element is not read, so the data type stays null.
    const std::vector<Case> cases{
        // The format follows the extension, in any letter case.
        {"L5X in capitals", "Plant.L5X", l5x(R"(<Controller Name="Press_4"/>)"), "Press_4 | Rockwell | " + nothing},
        {"TC6 in capitals", "Plant.XML", tc6(""), "Plant | Codesys | " + nothing},
        {"mixed case", "plant.xMl", tc6(""), "plant | Codesys | " + nothing},
        {"another extension", "Plant.l5k", l5x(""), "error: Unsupported file format: l5k"},
        {"the last extension counts", "Plant.L5X.TXT", l5x(""), "error: Unsupported file format: txt"},
        {"no dot", "Plant", l5x(""), "error: Unsupported file format: "},
        {"only a leading dot", ".L5X", l5x(""), "error: Unsupported file format: "},
        {"dot dot", "..", l5x(""), "error: Unsupported file format: "},
        {"trailing dot", "Plant.", l5x(""), "error: Unsupported file format: "},

        // The project name: the last one found, else the file name before its last dot.
        {"no Controller name", "Line3.L5X", l5x("<Controller/>"), "Line3 | Rockwell | " + nothing},
        {"stem keeps earlier dots", "a.b.L5X", l5x(""), "a.b | Rockwell | " + nothing},
        {"stem of ..L5X", "..L5X", l5x(""), ". | Rockwell | " + nothing},
        {"empty Controller name", "Line3.L5X", l5x(R"(<Controller Name=""/>)"), " | Rockwell | " + nothing},
        {"last Controller name wins", "x.L5X", l5x(R"(<Controller Name="A"/><Controller Name="B"/><Controller/>)"),
         "B | Rockwell | " + nothing},
        {"TC6 name after projectName", "x.xml", R"(<project projectName="P" name="N"/>)", "N | Codesys | " + nothing},
        {"TC6 projectName after name", "x.xml", R"(<Project name="N" projectName="P"/>)", "P | Codesys | " + nothing},
        {"TC6 empty name", "x.xml", R"(<project name=""/>)", " | Codesys | " + nothing},
        {"TC6 last project element wins", "x.xml", R"(<r><project name="A"/><project projectName="B"/></r>)",
         "B | Codesys | " + nothing},
        {"TC6 other elements do not name", "x.xml", tc6(R"(<contentHeader name="Header"/>)"),
         "x | Codesys | " + nothing},

        // The marker element, checked once the whole file has been read.
        {"L5X without its marker", "x.L5X", R"(<Controller Name="C"><Tag Name="A"/></Controller>)",
         "error: Schema mismatch: no <RSLogix5000Content> root, not an L5X file"},
        {"TC6 without its marker", "x.xml", R"(<pou name="Main"/>)",
         "error: Schema mismatch: no <project> root element, not a PLCopen TC6 file"},
        {"an empty file", "x.L5X", "", "error: Schema mismatch: no <RSLogix5000Content> root, not an L5X file"},
        {"the other format's marker", "x.xml", l5x(""),
         "error: Schema mismatch: no <project> root element, not a PLCopen TC6 file"},
        {"a prefixed marker", "x.xml", R"(<ns:project xmlns:ns="urn:x"/>)",
         "error: Schema mismatch: no <project> root element, not a PLCopen TC6 file"},
        {"marker anywhere", "x.L5X", R"(<Wrap><RSLogix5000Content/><Tag Name="A"/></Wrap>)",
         "x | Rockwell | " + tags(R"({"name":"A","data_type":null})")},
        {"an XML error wins over the missing marker", "x.L5X", "<Controller></Tags>",
         "error: XML error: end tag </Tags> does not match the start tag <Controller> (line 1, column 13)"},

        // L5X tags.
        {"tags with and without a data type", "x.L5X",
         l5x(R"(<Tags><Tag Name="Start" DataType="BOOL"/><Tag Name="Count"></Tag></Tags>)"),
         "x | Rockwell | " + tags(R"({"name":"Start","data_type":"BOOL"},{"name":"Count","data_type":null})")},
        {"a tag without a name or with an empty one is not listed", "x.L5X",
         l5x(R"(<Tag DataType="BOOL"/><Tag Name="" DataType="INT"/>)"), "x | Rockwell | " + nothing},
        {"the same name twice is listed twice", "x.L5X",
         l5x(R"(<Tag Name="Run" DataType="BOOL"/><Program><Tags><Tag Name="Run" DataType="BOOL"/></Tags></Program>)"),
         "x | Rockwell | " + tags(R"({"name":"Run","data_type":"BOOL"},{"name":"Run","data_type":"BOOL"})")},
        {"values stay raw", "x.L5X", l5x(R"(<Tag Name="A&amp;B" DataType="&#66;OOL"/>)"),
         "x | Rockwell | " + tags(R"({"name":"A&amp;B","data_type":"&#66;OOL"})")},
        {"quotes and brackets inside values", "x.L5X", l5x(R"(<Tag Name="a>b" DataType='say "hi"'/>)"),
         "x | Rockwell | " + tags(R"({"name":"a>b","data_type":"say \"hi\""})")},
        {"white space around =", "x.L5X", l5x("<Tag\n  Name = \"A\"\tDataType=\r\n'DINT' />"),
         "x | Rockwell | " + tags(R"({"name":"A","data_type":"DINT"})")},
        {"other spellings are ignored", "x.L5X",
         l5x(R"(<tag Name="a"/><TAG Name="b"/><ns:Tag Name="c"/><Tag name="d"/><Tag NAME="e"/>)"),
         "x | Rockwell | " + nothing},
        {"multi-byte names", "x.L5X",
         l5x("<Tag Name=\"Pr\xC3\xBC"
             "fung\"/>"),
         "x | Rockwell | " + tags(R"({"name":"Prüfung","data_type":null})")},

        // L5X routines, data types and add-on instructions, in document order.
        {"routine languages", "x.L5X",
         l5x(R"(<Routine Name="Main" Type="RLL"/><Routine Name="Calc"/><Routine Type="ST"/>)"),
         "x | Rockwell | " + routines(R"({"name":"Main","language":"RLL"},{"name":"Calc","language":"Unknown"})")},
        {"data types and add-on instructions keep empty names", "x.L5X",
         l5x(R"(<DataType Name="Motor"/><DataType Name=""/><DataType/><AddOnInstructionDefinition Name="Valve"/>)"
             R"(<AddOnInstructionDefinition Name=""><Routines><Routine Name="Logic" Type="RLL"/></Routines>)"
             R"(</AddOnInstructionDefinition><Tag Name="T" DataType="Motor"/>)"),
         R"(x | Rockwell | {"routines":[{"name":"Logic","language":"RLL"}],"tags":[{"name":"T","data_type":"Motor"}],)"
         R"("udts":["Motor",""],"aois":["Valve",""]})"},
        {"TC6 elements mean nothing in L5X", "x.L5X", l5x(R"(<pou name="P"/><variable name="v"/><dataType name="D"/>)"),
         "x | Rockwell | " + nothing},

        // TC6.
        {"pous", "x.xml",
         tc6(R"(<pou name="Main" pouType="program"/><POU name="Fb"/><Pou name="no"/><pou pouType="function"/>)"),
         "x | Codesys | " + routines(R"({"name":"Main","language":"program"},{"name":"Fb","language":"Unknown"})")},
        {"variables and their types", "x.xml",
         tc6(R"(<variable name="a" type="BOOL"/><Variable name="b" dataType="INT"/>)"
             R"(<variable name="c" type="X" dataType="Y"/><variable dataType="Y" name="d" type="X"/>)"
             R"(<variable name="e"><type><BOOL/></type></variable><VARIABLE name="f"/><variable name=""/>)"),
         "x | Codesys | " + tags(R"({"name":"a","data_type":"BOOL"},{"name":"b","data_type":"INT"},)"
                                 R"({"name":"c","data_type":"Y"},{"name":"d","data_type":"X"},)"
                                 R"({"name":"e","data_type":null})")},
        {"TC6 data types", "x.xml",
         tc6(R"(<dataType name="Recipe"/><DataType name=""/><DataType Name="L5Xish"/><datatype name="no"/>)"),
         R"(x | Codesys | {"routines":[],"tags":[],"udts":["Recipe",""],"aois":[]})"},
        {"L5X elements mean nothing in TC6", "x.xml",
         tc6(R"(<Tag Name="T"/><Routine Name="R"/><AddOnInstructionDefinition Name="A"/><Controller Name="C"/>)"),
         "x | Codesys | " + nothing},

        // Skipped without being read: comments, CDATA, processing instructions, the DOCTYPE.
        {"skipped constructs", "x.L5X",
         "<?xml version=\"1.0\"?>\n"
         "<!DOCTYPE r SYSTEM \"file:///etc/passwd\" [\n"
         "  <!ENTITY e \"<Tag Name='FromEntity'/>\">\n"
         "  <!-- ]> --> <?pi don't ?> <!ATTLIST Tag Note CDATA '>'>\n"
         "]>\n" +
             l5x(R"(<!-- <Tag Name="InComment"/> --><Data><![CDATA[<Tag Name="InCdata"/>]]></Data>)"
                 R"(<?pi <Tag Name="InPi"/> ?><Tag Name="&e;"/>)"),
         "x | Rockwell | " + tags(R"({"name":"&e;","data_type":null})")},
        {"a leading byte-order mark", "x.L5X", "\xEF\xBB\xBF" + l5x(R"(<Tag Name="A"/>)"),
         "x | Rockwell | " + tags(R"({"name":"A","data_type":null})")},

        // UTF-8: element names, every value of tags and routines, the read values of the rest.
        {"a bad byte in any value of a Tag", "x.L5X", l5x("<Tag Name=\"A\" Description=\"\xFF\"/>"),
         "error: UTF-8 error: invalid utf-8 sequence of 1 bytes from index 0 in the value of `Description` of <Tag> "
         "(line 1, column 21)"},
        {"a sequence cut short", "x.xml", tc6("<pou name=\"Main\xE2\x82\"/>"),
         "error: UTF-8 error: incomplete utf-8 byte sequence from index 4 in the value of `name` of <pou> "
         "(line 1, column 10)"},
        {"a bad byte in a read value", "x.L5X", l5x("<Controller Name=\"\xC0\xAF\"/>"),
         "error: UTF-8 error: invalid utf-8 sequence of 1 bytes from index 0 in the value of `Name` of <Controller> "
         "(line 1, column 21)"},
        {"bad bytes where nothing is read", "x.L5X",
         l5x("<Controller Name=\"C\" ProcessorType=\"\xFF\"/><Data Note=\"\xFF\">\xFF</Data>"),
         "C | Rockwell | " + nothing},
        {"a bad element name", "x.L5X", l5x("<T\xFFg/>"),
         "error: UTF-8 error: invalid utf-8 sequence of 1 bytes from index 1 in an element name (line 1, column 21)"},

        // Malformed markup.
        {"an end tag that does not match", "x.L5X", l5x("<Tags>\n  <Tag Name=\"A\">\n</Tags>"),
         "error: XML error: end tag </Tags> does not match the start tag <Tag> (line 3, column 1)"},
        {"a file cut off with elements open", "x.L5X", "<RSLogix5000Content><Controller><Tags><Tag Name=\"A\"/>",
         "error: XML error: unexpected end of input: the element <Tags> is not closed (line 1, column 54)"},
        {"an end tag with nothing open", "x.L5X", l5x("") + "</Extra>",
         "error: XML error: end tag </Extra> has no open start tag (line 1, column 42)"},
        {"input ending inside a tag", "x.L5X", "<RSLogix5000Content><Tag Name=\"A",
         "error: XML error: unexpected end of input inside the tag <Tag> (line 1, column 33)"},
        {"input ending inside a comment", "x.L5X", l5x("<!-- -- >"),
         "error: XML error: unexpected end of input inside a comment (line 1, column 51)"},
        {"an unknown declaration", "x.L5X", l5x("<!ELEMENT x ANY>"),
         "error: XML error: unknown markup declaration after '<!' (line 1, column 21)"},
        {"no element name", "x.L5X", l5x("< Tag/>"),
         "error: XML error: expected an element name after '<' (line 1, column 22)"},

        // Malformed or repeated attributes, on any element.
        {"a repeated attribute", "x.L5X", l5x(R"(<Tag Name="A" DataType="BOOL" Name="B"/>)"),
         "error: XML attribute error: attribute `Name` is repeated in <Tag> (line 1, column 51)"},
        {"a repeated attribute on an element not read", "x.L5X", l5x(R"(<Rung Number="0" Number="1"/>)"),
         "error: XML attribute error: attribute `Number` is repeated in <Rung> (line 1, column 38)"},
        {"an unquoted value", "x.L5X", l5x("<Tag Name=A/>"),
         "error: XML attribute error: value of attribute `Name` of <Tag> is not quoted (line 1, column 31)"},
        {"an attribute without a value", "x.L5X", l5x("<Tag Name/>"),
         "error: XML attribute error: attribute `Name` of <Tag> has no value (line 1, column 26)"},
        {"attributes run together", "x.L5X", l5x(R"(<Tag Name="A"DataType="B"/>)"),
         "error: XML attribute error: attributes of <Tag> must be separated by white space (line 1, column 34)"},
    };
    // Expects rather than asserts, so one failing row does not hide the rows after it.
    for (const Case& c : cases)
        EXPECT_EQ(show(parse_plc_project(c.file_name, c.xml)), c.expected) << c.what;
}

// Reports come once at least 4 MiB have passed since the last one. With a little over 9 MiB of
// input there is room for two, near 4 and 8 MiB, and a third would need about 12.
TEST(ProjectFileParser, TellsHowFarItHasComeEveryFewMegabytesWithoutChangingTheResult) {
    // Makes each element a little over 1,000 bytes, so about 9,000 tags fill the file and a report
    // can overshoot its 4 MiB mark only slightly.
    const std::string padding(1000, 'p');
    std::string body;
    // Measured by size and not by count, because the number in the tag name makes later elements
    // longer. The body ends less than one element past 9 MiB.
    for (int i = 0; body.size() < (std::size_t{9} << 20); ++i)
        body += "<Tags><Tag Name=\"T" + std::to_string(i) + "\" Description=\"" + padding + "\"/></Tags>";
    const std::string xml = l5x("<Controller Name=\"Big\">" + body + "</Controller>");
    std::vector<std::size_t> offsets;
    // The callback stores into a local vector, which is read only after the parse has returned.
    const auto told = parse_plc_project("big.L5X", xml, [&](std::size_t offset) { offsets.push_back(offset); });
    ASSERT_TRUE(told.ok()) << told.error().message;
    // The second parse has no callback. Comparing the shown texts covers the project name and each
    // of the thousands of tags in order.
    EXPECT_EQ(show(told), show(parse_plc_project("big.L5X", xml)));
    // Stops the test on a wrong count, since the next checks index both entries.
    ASSERT_EQ(offsets.size(), 2u);
    EXPECT_GE(offsets[0], std::size_t{4} << 20);
    // Measured from the first report and not from the start of the file, so the overshoot of the
    // first one carries over to the second.
    EXPECT_GE(offsets[1], offsets[0] + (std::size_t{4} << 20));
    // An offset must fall on the start of an element and not inside a value or on an end tag. The
    // four characters compared fit both the Tag elements and the Tags elements around them.
    for (const std::size_t offset : offsets)
        EXPECT_EQ(xml.compare(offset, 4, "<Tag"), 0) << offset;  // a tag's "<"
}

}  // namespace
}  // namespace kirv
