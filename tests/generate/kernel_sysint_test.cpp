// kernel_sysint.h: banner, header, include guard and the rewriting of the
// template's service-call pragmas.
#include <cstdlib>

#include "gen2_fixture.h"
#include "generate/generators.h"

namespace ruz::test {
namespace {

namespace fs = std::filesystem;
using test::read_file;
using test::write_file;

// Every test starts in verbose mode with a fixed timestamp. generate returns -1 on success, 133
// when no template is found and 132 when a directory holds the output name.
struct SysintTest : GenFixture {
    void SetUp() override {
        GenFixture::SetUp();
        options.banner_enabled = true;
        config_timestamp = {124, 2, 7, 9, 5, 3};
    }
    int generate() { return test::run_end_status(write_kernel_sysint); }
    // Stores a value for one service-call code; once stored it is written out even when zero, as
    // the 55 case shows, while codes never stored keep their template number.
    void set_call(int field, Word v) { model.chgvec.values[field] = v; }
    std::string output() { return read_file(work / "kernel_sysint.h"); }
};

// The banner is written whether banner_enabled is set or not; that option changes only the lines
// between the banner and the closing rule. The first notice line ends with a blank.
std::string banner() {
    return "/" + std::string(67, '*') + "\n" +
           " *\n"
           " *\t" + notice_line_1 + " \n" +
           " *\t" + notice_line_2 + "\n" +
           " *      QX950 V.4.00.16 Definition include file.\n"
           " *      kernel_sysint.h\n"
           " " + std::string(66, '*') + "/\n";
}

const std::string guard_open = "#ifndef __QX950_KERNEL_SYSINT_H\n#define __QX950_KERNEL_SYSINT_H\n\n";
const std::string guard_close = "\n#endif //__QX950_KERNEL_SYSINT_H\n";
const std::string closing_rule = "/" + std::string(66, '*') + "/\n\n";

// The part of the output between the include guard lines.
std::string body(const std::string& text) {
    // Takes the first open and the last close, so guard-like text inside the template still leaves
    // its whole body in the result.
    std::size_t start = text.find(guard_open);
    std::size_t end = text.rfind(guard_close);
    // Returns a marker instead of calling substr on a bad range, so a broken output fails the
    // comparison rather than throwing.
    if (start == std::string::npos || end == std::string::npos || end < start) return "<no guard>";
    start += guard_open.size();
    return text.substr(start, end - start);
}

TEST_F(SysintTest, VerboseFileWrapsTheTemplate) {
    // No call vector is set here, so the template's QXCALL 63 is copied as it stands.
    write_file(lib / "kernel_sysint.h", "/* calls */\n#pragma QXCALL 63 name\n");
    EXPECT_EQ(generate(), -1);
    EXPECT_EQ(output(), banner() +
                            "/*QX950 Configuration V.4.00.16 Output */\n"
                            "/**/\n"
                            "/*Source Configuration File Name : app.cfg */\n"
                            "/*Configuration Date : 2024 3/7 */\n"
                            "/*Configuration Time : 9:5:3 */\n" +
                            closing_rule + guard_open + "/* calls */\n#pragma QXCALL 63 name\n" + guard_close);
    EXPECT_EQ(messages(), "");
}

TEST_F(SysintTest, QuietHeaderHoldsOnlyTheSourceLine) {
    // Quiet mode drops the tool, date and time lines but keeps the banner, the source line and the
    // closing rule.
    options.banner_enabled = false;
    write_file(lib / "kernel_sysint.h", "x\n");
    EXPECT_EQ(generate(), -1);
    EXPECT_EQ(output(), banner() + "/*Source Configuration File Name : app.cfg */\n" + closing_rule + guard_open +
                            "x\n" + guard_close);
}

// Template lines and what they become with call_vector_63 = 40,
// call_vector_62 = 5, call_vector_55 = 0, call_vector_58 = 33,
// call_vector_61 = 20, call_vector_59 = 1 and call_vector_60 = 2.
const struct {
    // Template line written to the library copy.
    const char* in;
    // Expected text between the guard lines.
    const char* out;
} rewrite_cases[] = {
    {"#pragma QXCALL 63 name\n", "#pragma QXCALL 40 name\n"},
    {"#pragma QXCALL /s=12\t63\tname\n", "#pragma QXCALL /s=12\t40\tname\n"},
    {"#pragma QXCALL 630 name\n", "#pragma QXCALL 630 name\n"},
    {"#pragma QXCALL 64 name\n", "#pragma QXCALL 64 name\n"},
    {"  #pragma QXCALL 63 name\n", "  #pragma QXCALL 63 name\n"},
    {"#pragma qxcall 63 name\n", "#pragma qxcall 63 name\n"},
    {"#PRAGMA QXCALL 63 name\n", "#PRAGMA QXCALL 63 name\n"},
    {"#pragma QXCALLX 63 name\n", "#pragma QXCALLX 63 name\n"},
    {"/* #pragma QXCALL 63 name */\n", "/* #pragma QXCALL 63 name */\n"},
    {"#pragmaQXCALL 62 name\n", "#pragmaQXCALL 5 name\n"},
    {"#pragma QXCALL 63\n", "#pragma QXCALL 63\n"},
    {"#pragma QXCALL 62 %s 100%d\n", "#pragma QXCALL 5 %s 100%d\n"},
    {"#pragma \t QXCALL \t 55\tname\n", "#pragma \t QXCALL \t 0\tname\n"},
    {"#pragma QXCALL /s= 58 x\n", "#pragma QXCALL /s= 33 x\n"},
    {"#pragma QXCALL/s=3 61 y\n", "#pragma QXCALL/s=3 20 y\n"},
    {"#pragma QXCALL /s=3\n", "#pragma QXCALL /s=3\n"},
    {"#pragma QXCALL 59  60 z\n", "#pragma QXCALL 1  60 z\n"},
    {"#pragma QXCALL 60\tz\n", "#pragma QXCALL 2\tz\n"},
    {"#pragma QXCALL 63 a 63 b\n", "#pragma QXCALL 40 a 63 b\n"},
    {"#pragma QXCALL 6 3 name\n", "#pragma QXCALL 6 3 name\n"},
    {"\n", "\n"},
    {"#pragma QXCALL 63", "#pragma QXCALL 63"},  // the code ends the file
};

TEST_F(SysintTest, ServiceCallPragmasAreRewritten) {
    set_call(chgf::call_vector_63, 40);
    set_call(chgf::call_vector_62, 5);
    // Zero is stored like any other value, so code 55 is rewritten to 0.
    set_call(chgf::call_vector_55, 0);
    set_call(chgf::call_vector_58, 33);
    set_call(chgf::call_vector_61, 20);
    set_call(chgf::call_vector_59, 1);
    set_call(chgf::call_vector_60, 2);
    // Each round replaces the library template and writes the output again in the same directory.
    for (const auto& c : rewrite_cases) {
        write_file(lib / "kernel_sysint.h", c.in);
        ASSERT_EQ(generate(), -1);
        EXPECT_EQ(body(output()), c.out) << c.in;
    }
}

TEST_F(SysintTest, OneDigitVectorNumber) {
    // Only 63 is stored, so 62 keeps its number; the shorter 7 leaves the rest of the line in
    // place.
    set_call(chgf::call_vector_63, 7);
    write_file(lib / "kernel_sysint.h", "#pragma QXCALL 63 name\n#pragma QXCALL 62 name\n");
    EXPECT_EQ(generate(), -1);
    EXPECT_EQ(body(output()), "#pragma QXCALL 7 name\n#pragma QXCALL 62 name\n");
}

TEST_F(SysintTest, WithoutChangedVectorsTheTemplateStandsUnchanged) {
    std::string tpl;
    for (const auto& c : rewrite_cases) tpl += c.in;
    // rfind finds the final unterminated case, so plain lines for codes 55 and 58 go in before it,
    // and the file still ends without a line end.
    tpl.insert(tpl.rfind("#pragma QXCALL 63"), "#pragma QXCALL 55 a\n#pragma QXCALL 58 b\n");
    write_file(lib / "kernel_sysint.h", tpl);
    EXPECT_EQ(generate(), -1);
    EXPECT_EQ(body(output()), tpl);
}

TEST_F(SysintTest, LongLinesAreHandledIn254CharacterPieces) {
    set_call(chgf::call_vector_63, 40);
    const std::string pragma = "#pragma QXCALL 63 name\n";
    // The second piece of a long line is itself a pragma line.
    std::string second_piece = std::string(254, 'a') + pragma;
    // The code sits at the end of the first piece: the blank after it is in
    // the next piece, so nothing matches.
    std::string straddle = "#pragma QXCALL" + std::string(238, ' ') + "63 name\n";
    ASSERT_EQ(straddle.find("63"), 252u);
    // A long pragma line is rewritten in its first piece.
    std::string long_pragma = "#pragma QXCALL 63 " + std::string(300, 'b') + "\n";
    // Exactly 254 characters, then the line end.
    std::string exact = "#pragma QXCALL 63 " + std::string(236, 'c') + "\n";
    ASSERT_EQ(exact.size(), 255u);
    write_file(lib / "kernel_sysint.h", second_piece + straddle + long_pragma + exact);
    EXPECT_EQ(generate(), -1);
    // Replacing 63 by 40 keeps every length, so the piece borders in the output fall where they do
    // in the template.
    EXPECT_EQ(body(output()), std::string(254, 'a') + "#pragma QXCALL 40 name\n" + straddle +
                                  "#pragma QXCALL 40 " + std::string(300, 'b') + "\n" + "#pragma QXCALL 40 " +
                                  std::string(236, 'c') + "\n");
}

TEST_F(SysintTest, MissingTemplateDeletesTheOldFileAndIsError133) {
    write_file(work / "kernel_sysint.h", "old\n");
    // The stale output is removed when the template search fails, so no earlier file survives this
    // kind of failed run.
    EXPECT_EQ(generate(), 133);
    EXPECT_EQ(messages(), "ruz950 Error : can't open <kernel_sysint.h>\n");
    EXPECT_FALSE(fs::exists(work / "kernel_sysint.h"));
}

TEST_F(SysintTest, TemplateIsNotSearchedInTheCurrentDirectory) {
    // With LIB950 unset, the file in the working directory is still not taken as the template, and
    // it is deleted, unlike the case below where the list names that directory.
    ruz::test::set_env("LIB950", nullptr);
    write_file(work / "kernel_sysint.h", "#pragma QXCALL 63 name\n");
    EXPECT_EQ(generate(), 133);
    EXPECT_FALSE(fs::exists(work / "kernel_sysint.h"));
}

TEST_F(SysintTest, OldOutputIsReplaced) {
    write_file(work / "kernel_sysint.h", "old contents\n");
    write_file(lib / "kernel_sysint.h", "new\n");
    EXPECT_EQ(generate(), -1);
    EXPECT_EQ(body(output()), "new\n");
}

// The file of this name in the working directory is an earlier run's output,
// never the template, even where the library list names the working directory.
TEST_F(SysintTest, CurrentDirectoryInTheLibraryListIsPassedOver) {
    set_call(chgf::call_vector_63, 40);
    write_file(lib / "kernel_sysint.h", "#pragma QXCALL 63 name\n");
    write_file(work / "kernel_sysint.h", "earlier output\n");
    // The fixture runs in work, so the dot names the directory holding the earlier output; the
    // library entry after it supplies the template.
    ruz::test::set_env("LIB950", (".;" + lib.string()).c_str());
    EXPECT_EQ(generate(), -1);
    EXPECT_EQ(body(output()), "#pragma QXCALL 40 name\n");

    // With no other copy: error 133, and the earlier output is left untouched.
    write_file(work / "kernel_sysint.h", "earlier output\n");
    // Both entries name the working directory, once by full path and once as a dot, and both are
    // passed over; here the earlier output is kept.
    ruz::test::set_env("LIB950", (work.string() + ";.").c_str());
    EXPECT_EQ(generate(), 133);
    EXPECT_EQ(output(), "earlier output\n");
}

TEST_F(SysintTest, AnEmptyDirectoryOfTheOutputNameIsNotDeleted) {
    write_file(lib / "kernel_sysint.h", "x\n");
    fs::create_directory(work / "kernel_sysint.h");
    // 132 comes back when a directory holds the output name, and the directory is left as it was.
    EXPECT_EQ(generate(), 132);
    EXPECT_TRUE(fs::is_directory(work / "kernel_sysint.h"));
}

// A template line far longer than a piece is cut into pieces of 254
// characters, the last one holding the rest and the line end.
TEST_F(SysintTest, VeryLongLineIsCopiedWhole) {
    set_call(chgf::call_vector_63, 40);
    const std::string tail(300000, 'q');
    write_file(lib / "kernel_sysint.h", "#pragma QXCALL 63 " + tail + "\n#pragma QXCALL 63 x\n");
    EXPECT_EQ(generate(), -1);
    EXPECT_EQ(body(output()), "#pragma QXCALL 40 " + tail + "\n#pragma QXCALL 40 x\n");
}

}  // namespace
}  // namespace ruz::test
