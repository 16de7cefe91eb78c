// Every real export under ../shared/fixtures, parsed and checked against an
// independent count of the same elements made by xmllint's XPath.
#include "projects/file_names.h"
#include "projects/project_file_parser.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kirv {
namespace {

namespace fs = std::filesystem;

const fs::path fixtures = KIRV_FIXTURES_DIR;

// Binary mode hands the parser the exact bytes, line ends and byte order marks included. A file
// that cannot be opened gives an empty string.
std::string read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs a program and answers its standard output; nothing when it cannot run or fails.
std::optional<std::string> run(const std::vector<std::string>& argv) {
    int out[2];
    if (pipe(out) != 0)
        return std::nullopt;
    pid_t pid = fork();
    // In the child, standard output becomes the pipe. Standard error is left alone, so the
    // program's own messages still reach the test log.
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        // execvp wants an array of char pointers closed by a null pointer. The pointers borrow
        // from argv, which stays alive until the new program takes over.
        std::vector<char*> args;
        for (const std::string& arg : argv)
            args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        // Reached only when execvp failed. _exit skips the exit handlers and buffered output
        // copied from the test process, and 127 is a failure status that the parent turns into
        // nullopt.
        _exit(127);
    }
    // The parent has to drop its copy of the write end, or read would never report the end of the
    // output.
    close(out[1]);
    std::string output;
    char buffer[4096];
    // The pipe is emptied before waitpid: a child with more output than the pipe holds would block
    // on writing while the parent waited for it to end.
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return output;
}

// What xmllint finds by the parser's rules: names as written (name() keeps the prefix).
struct Expected {
    // The eight counts stand in the order in which the XPath prints them. last_name means
    // something only when naming_elements is above zero.
    long markers, tags, typed_tags, routines, unknown_routines, udts, aois, naming_elements;
    std::string last_name;
};

// For "pou" and "POU" this gives *[name()='pou' or name()='POU']. Comparing name() works whatever
// namespace the file declares, while a plain //pou would only find elements in no namespace.
std::string any_of(std::initializer_list<const char*> names) {
    std::string test;
    for (const char* name : names)
        test += std::string(test.empty() ? "" : " or ") + "name()='" + name + "'";
    return "*[" + test + "]";
}

std::optional<Expected> count_with_xmllint(const fs::path& file, bool l5x) {
    const std::string marker = l5x ? any_of({"RSLogix5000Content"}) : any_of({"project", "Project"});
    const std::string tag = l5x ? any_of({"Tag"}) : any_of({"variable", "Variable"});
    const std::string routine = l5x ? any_of({"Routine"}) : any_of({"pou", "POU"});
    const std::string udt = l5x ? any_of({"DataType"}) : any_of({"dataType", "DataType"});
    // PLCopen files have no counterpart here, so this test matches nothing and the count is 0,
    // which keeps the output in the same shape for both formats.
    const std::string aoi = l5x ? any_of({"AddOnInstructionDefinition"}) : "*[false()]";
    // Tags and routines count only with a non-empty name; this comparison is also false when the
    // attribute is absent. Data types and add-on instructions below need just the attribute, even
    // an empty one.
    const std::string named = l5x ? "@Name!=''" : "@name!=''";
    const std::string typed = l5x ? "@DataType" : "(@type or @dataType)";
    const std::string language = l5x ? "Type" : "pouType";
    const std::string name_attr = l5x ? "@Name" : "@name";
    const std::string namer =
        l5x ? "//" + any_of({"Controller"}) + "[@Name]" : "//" + marker + "[@name or @projectName]";
    const std::string namer_value = l5x ? "/@Name" : "/@*[name()='name' or name()='projectName'][last()]";
    const std::string xpath = "concat(count(//" + marker + "), ' ', count(//" + tag + "[" + named +
                              "]), ' ', count(//" + tag + "[" + named + " and " + typed + "]), ' ', count(//" +
                              routine + "[" + named + "]), ' ', count(//" + routine + "[" + named + " and (not(@" +
                              language + ") or @" + language + "='Unknown')]), ' ', count(//" + udt + "[" + name_attr +
                              "]), ' ', count(//" + aoi + "[" + name_attr + "]), ' ', count(" + namer +
                              "), '|', string((" + namer + ")[last()]" + namer_value + "))";
    // The arguments go straight to the program without a shell, so the quotes and brackets in the
    // XPath need no escaping. --nonet keeps xmllint from fetching anything over the network.
    auto output = run({"xmllint", "--nonet", "--xpath", xpath, file.string()});
    if (!output)
        return std::nullopt;
    Expected expected{};
    std::istringstream in(*output);
    in >> expected.markers >> expected.tags >> expected.typed_tags >> expected.routines >> expected.unknown_routines >>
        expected.udts >> expected.aois >> expected.naming_elements;
    // Reading the last number stops at the bar, which get() then consumes. Any other output counts
    // as a failed run, not as zeros.
    if (!in || in.get() != '|')
        return std::nullopt;
    // getline drops the newline at the end of the output and keeps spaces inside the name.
    std::getline(in, expected.last_name);
    return expected;
}

std::vector<fs::path> files_in(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files.push_back(entry.path());
    // Directory order is unspecified; sorting makes the files run, and fail, in the same order
    // each time.
    std::sort(files.begin(), files.end());
    return files;
}

TEST(ProjectFixtures, CountsAgreeWithXmllint) {
    long total_tags = 0, total_routines = 0, total_udts = 0, total_aois = 0;
    int parsed = 0;
    for (const char* folder : {"l5x", "plcopen"}) {
        for (const fs::path& file : files_in(fixtures / folder)) {
            const std::string file_name = file.filename().string();
            const std::string bytes = read_bytes(file);
            auto result = parse_plc_project(file_name, bytes);
            // The schema lies among the PLCopen exports and is refused for its extension alone, so
            // it has no counts to compare.
            if (file.extension() == ".xsd") {
                ASSERT_FALSE(result.ok()) << file_name;
                EXPECT_EQ(result.error().message, "Unsupported file format: xsd");
                continue;
            }
            ASSERT_TRUE(result.ok()) << file_name << ": " << result.error().message;
            const bool l5x = std::string(folder) == "l5x";
            auto expected = count_with_xmllint(file, l5x);
            ASSERT_TRUE(expected) << "xmllint could not count " << file_name
                                  << " (scripts/install-deps.sh installs it with libxml2-utils)";

            const ParsedProject& project = result.value();
            const ProjectManifest& manifest = project.manifest;
            auto typed = std::count_if(manifest.tags.begin(), manifest.tags.end(),
                                       [](const TagRef& tag) { return tag.data_type.has_value(); });
            auto unknown = std::count_if(manifest.routines.begin(), manifest.routines.end(),
                                         [](const RoutineRef& routine) { return routine.language == "Unknown"; });
            // Shows that xmllint recognised the format at all, so that equal zeros further down
            // cannot come from a file of the wrong kind.
            EXPECT_GE(expected->markers, 1) << file_name;
            EXPECT_EQ(project.vendor, l5x ? PlcVendor::Rockwell : PlcVendor::Codesys) << file_name;
            EXPECT_EQ(static_cast<long>(manifest.tags.size()), expected->tags) << file_name;
            EXPECT_EQ(typed, expected->typed_tags) << file_name;
            EXPECT_EQ(static_cast<long>(manifest.routines.size()), expected->routines) << file_name;
            EXPECT_EQ(unknown, expected->unknown_routines) << file_name;
            EXPECT_EQ(static_cast<long>(manifest.udts.size()), expected->udts) << file_name;
            EXPECT_EQ(static_cast<long>(manifest.aois.size()), expected->aois) << file_name;
            // The last naming element in the document decides the name; with none, the name is the
            // file name without its extension.
            EXPECT_EQ(project.name,
                      expected->naming_elements > 0 ? expected->last_name : std::string(file_stem(file_name)))
                << file_name;

            // The totals add up xmllint's counts, not the parser's, so the minimums below hold
            // independently of the code under test.
            total_tags += expected->tags;
            total_routines += expected->routines;
            total_udts += expected->udts;
            total_aois += expected->aois;
            ++parsed;
        }
    }
    // Guards against a count that is zero on both sides everywhere.
    EXPECT_EQ(parsed, 19);
    EXPECT_GT(total_tags, 100);
    EXPECT_GT(total_routines, 50);
    EXPECT_GT(total_udts, 20);
    EXPECT_GT(total_aois, 5);
}

// Derived from the real files: the wrong format's name, a cut-off copy.
TEST(ProjectFixtures, RefusedVariantsOfRealFiles) {
    const std::string l5x_mismatch = "Schema mismatch: no <RSLogix5000Content> root, not an L5X file";
    const std::string tc6_mismatch = "Schema mismatch: no <project> root element, not a PLCopen TC6 file";
    int checked = 0;
    for (const char* folder : {"l5x", "plcopen"}) {
        for (const fs::path& file : files_in(fixtures / folder)) {
            const std::string bytes = read_bytes(file);
            const std::string stem = file.stem().string();
            const bool l5x = std::string(folder) == "l5x";

            // The extension chooses the format, so an L5X file called .xml is measured as PLCopen
            // and gets that format's message, and the other way round.
            auto renamed = parse_plc_project(stem + (l5x ? ".xml" : ".L5X"), bytes);
            ASSERT_FALSE(renamed.ok()) << file;
            EXPECT_EQ(renamed.error().message, l5x ? tc6_mismatch : l5x_mismatch) << file;

            // Half a file leaves its root element open. The error has to be about the XML itself,
            // and only its start is compared because the rest depends on where the cut falls.
            auto cut =
                parse_plc_project(stem + (l5x ? ".L5X" : ".xml"), std::string_view(bytes).substr(0, bytes.size() / 2));
            ASSERT_FALSE(cut.ok()) << file;
            EXPECT_TRUE(cut.error().message.starts_with("XML error: ")) << file << ": " << cut.error().message;
            ++checked;
        }
    }
    // One more than the 19 parsed above, since the schema file goes through these two checks as
    // well.
    EXPECT_EQ(checked, 20);

    // With an accepted extension the complete schema gets past the format check. It is well-formed
    // XML but has no <project> root, so it fails on structure instead.
    auto schema = parse_plc_project("tc6_xml_v201.xml", read_bytes(fixtures / "plcopen" / "tc6_xml_v201.xsd"));
    ASSERT_FALSE(schema.ok());
    EXPECT_EQ(schema.error().message, tc6_mismatch);
}

}  // namespace
}  // namespace kirv
