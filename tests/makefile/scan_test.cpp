// The source scan: which files are sources, their order, the start-up file,
// and the include lines of C and assembler sources.
#include <algorithm>
#include <list>
#include <random>

#include "makefile_fixture.h"

namespace ruz::test {
namespace {

using ScanTest = BuildTest;

TEST_F(ScanTest, CopiesTheCStartupFileAndOrdersByNameIgnoringCase) {
    file("main.c", "int main(void) { return 0; }\n");
    file("sub.A77", "\t.end\n");
    SourceSet set;
    ASSERT_EQ(-1, scan(set));
    EXPECT_EQ((Strings{"CRT0QX.A77", "main.c", "sub.A77"}), names(set));
    EXPECT_EQ(SourceKind::asm_source, set.sources[0].kind);
    EXPECT_EQ(SourceKind::c_source, set.sources[1].kind);
    EXPECT_EQ(SourceKind::asm_source, set.sources[2].kind);
    EXPECT_EQ(lib_crt0, text_of("CRT0QX.A77"));
    // The copied start-up file is scanned too: its include comes from the library.
    EXPECT_EQ(lib_c_sec, text_of("c_sec.inc"));
    EXPECT_EQ((Strings{"c_sec.inc"}), set.sources[0].dependencies);
    EXPECT_EQ((Strings{"c_sec.inc"}), set.local_headers);
    EXPECT_TRUE(set.external_headers.empty());
    EXPECT_EQ("", messages());
}

TEST_F(ScanTest, AssemblerApplicationWithItsStartupFileCopiesNothing) {
    file("start.a77");
    file("app.a77");
    SourceSet set;
    ASSERT_EQ(-1, scan(set));
    EXPECT_EQ((Strings{"app.a77", "start.a77"}), names(set));
    // Nothing was copied (START.A77 would be start.a77 where names ignore case).
    Strings listed;
    for (const auto& e : fs::directory_iterator(work.path)) listed.push_back(e.path().filename().string());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ((Strings{"app.a77", "start.a77"}), listed);
}

TEST_F(ScanTest, AssemblerApplicationGetsStartA77) {
    file("app.a77");
    SourceSet set;
    ASSERT_EQ(-1, scan(set));
    EXPECT_EQ((Strings{"app.a77", "START.A77"}), names(set));
    EXPECT_EQ(lib_start, text_of("START.A77"));
    EXPECT_EQ((Strings{"asm_sec.inc"}), set.sources[1].dependencies);
}

TEST_F(ScanTest, OnlyRegularCAndA77FilesAreSources) {
    file("main.c");
    for (const char* n : {"qxtable.a77", "QXTABLE.A77", "readme.txt", "Makefile", "x.h", "noext", "a.cc", "b.a7"})
        file(n);
    fs::create_directory(work / "x.c");
    fs::create_directory(work / "dir.a77");
#ifdef _WIN32  // symbolic links: POSIX only
    const Strings expected{"CRT0QX.A77", "main.c"};
#else
    fs::create_symlink(work / "missing.c", work / "dangling.c");
    fs::create_symlink(work / "main.c", work / "link.c");
    const Strings expected{"CRT0QX.A77", "link.c", "main.c"};
#endif
    SourceSet set;
    ASSERT_EQ(-1, scan(set));
    EXPECT_EQ(expected, names(set));
    EXPECT_EQ("", messages());
}

TEST_F(ScanTest, DirectoryNamedLikeACSourceDoesNotMakeACApplication) {
    file("app.a77");
    fs::create_directory(work / "x.c");
    SourceSet set;
    ASSERT_EQ(-1, scan(set));
    EXPECT_EQ((Strings{"app.a77", "START.A77"}), names(set));
}

TEST_F(ScanTest, NoSourceIsFatal131) {
    file("readme.txt");
    SourceSet set;
    EXPECT_EQ(131, scan(set));
    EXPECT_EQ("ruz950 Error : no source file\n", messages());
}

TEST_F(ScanTest, StartupFileMissingEverywhereIsFatal169) {
    struct Case {
        const char* source;
        const char* message;
    } cases[] = {
        {"main.c", "ruz950 Error : start-up-file (CRT0QX.A77) not found\n"},
        {"app.a77", "ruz950 Error : start-up-file (START.A77) not found\n"},
    };
    ScratchDir empty;
    set_env("LIB950", empty.path.string().c_str());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        clear_work();
        file(c.source);
        capture.clear();
        SourceSet set;
        EXPECT_EQ(169, scan(set));
        EXPECT_EQ(c.message, messages());
    }
}

TEST_F(ScanTest, CIncludeLineForms) {
    ScratchDir inc;
    write_file(inc / "d.h", "");
    set_env("INC950", inc.path.string().c_str());
    for (const char* h : {"b.h", "c.h", "g.h"}) file(h);
    file("main.c",
         "#include <stdio.h>\n"       // 1: not found, angle form
         "#include \"nothere.h\"\n"   // 2: not found, quoted form
         "#include a.h\n"             // 3: no opening character
         "# include \"b.h\"\n"        // 4: blank after "#": followed
         "#Include \"c.h\"\n"         // 5: not "include": ignored
         "  #\tinclude   <d.h>\n"     // 6: white space everywhere: found through INC950
         "#include \"e.h\n"           // 7: no closing character
         "#include \"\"\n"            // 8: empty name
         "#include \"f h\"\n"         // 9: white space ends the name
         "#include <g.h>\n"           // 10: angle form looks in INC950 only
         "#includ \"g.h\"\n"          // 11: not "include"
         "x #include \"g.h\"\n"       // 12: "#" not first
         "\t#include\t\"g.h\"\r\n");  // 13: found in the current directory
    SourceSet set;
    ASSERT_EQ(-1, scan(set));
    ASSERT_EQ("main.c", set.sources[1].name);
    std::string d = (inc / "d.h").string();
    EXPECT_EQ((Strings{"b.h", d, "g.h"}), set.sources[1].dependencies);
    EXPECT_EQ((Strings{"b.h", "g.h", "c_sec.inc"}), set.local_headers);
    EXPECT_EQ((Strings{d}), set.external_headers);
    EXPECT_EQ(
        "ruz950 Warning : main.c : can't find <stdio.h>\n"
        "ruz950 Warning : main.c : can't find \"nothere.h\"\n"
        "ruz950 Warning : main.c : Illeagal include format\n"
        "ruz950 Warning : main.c : Illeagal include format\n"
        "ruz950 Warning : main.c : Illeagal include format\n"
        "ruz950 Warning : main.c : Illeagal include format\n"
        "ruz950 Warning : main.c : can't find <g.h>\n",
        messages());
    EXPECT_EQ(0, error_count);
}

TEST_F(ScanTest, QuotedHeaderPrefersTheCurrentDirectory) {
    ScratchDir inc1, inc2;
    write_file(inc1 / "other.h", "");
    write_file(inc2 / "a.h", "");
    write_file(inc2 / "other.h", "");
    set_env("INC950", (inc1.path.string() + ";" + inc2.path.string()).c_str());
    file("a.h");
    file("main.c", "#include \"a.h\"\n#include <a.h>\n#include \"other.h\"\n");
    SourceSet set;
    ASSERT_EQ(-1, scan(set));
    std::string a2 = (inc2 / "a.h").string();
    std::string other1 = (inc1 / "other.h").string();
    EXPECT_EQ((Strings{"a.h", a2, other1}), set.sources[1].dependencies);
    EXPECT_EQ((Strings{a2, other1}), set.external_headers);
}

// Each header stands once in a source's dependencies, where it was first
// met, as a compiler's dependency output lists it.
TEST_F(ScanTest, RepeatedHeadersStandOnceInDependenciesAndInTheSets) {
    file("a.h");
    file("A.H");
    file("b.h", "#include \"a.h\"\n");
    file("main.c", "#include \"a.h\"\n#include \"b.h\"\n#include \"A.H\"\n");
    file("sub.c", "#include \"a.h\"\n");
    SourceSet set;
    ASSERT_EQ(-1, scan(set));
    ASSERT_EQ((Strings{"CRT0QX.A77", "main.c", "sub.c"}), names(set));
    EXPECT_EQ((Strings{"a.h", "b.h", "A.H"}), set.sources[1].dependencies);
    EXPECT_EQ((Strings{"a.h"}), set.sources[2].dependencies);
    std::vector<std::string> local = set.local_headers;
    ASSERT_EQ(3u, local.size());  // a.h (or A.H, whichever source came first), b.h, c_sec.inc
    EXPECT_EQ(1, std::count_if(local.begin(), local.end(), [](const std::string& h) { return h == "a.h" || h == "A.H"; }));
    EXPECT_EQ(1, std::count(local.begin(), local.end(), "b.h"));
}

TEST_F(ScanTest, NestingStopsAtEightLevels) {
    for (int k = 1; k <= 9; ++k)
        file("h" + std::to_string(k) + ".h", "#include \"h" + std::to_string(k + 1) + ".h\"\n");
    file("main.c", "#include \"h1.h\"\n");
    SourceSet set;
    ASSERT_EQ(-1, scan(set));
    EXPECT_EQ((Strings{"h1.h", "h2.h", "h3.h", "h4.h", "h5.h", "h6.h", "h7.h", "h8.h"}), set.sources[1].dependencies);
    EXPECT_EQ("ruz950 Warning : h7.h : include nest over\n", messages());
}

// Headers that include themselves or each other are read once: no nesting
// limit is reached, nothing is listed twice.
TEST_F(ScanTest, HeadersIncludingThemselvesOrEachOtherAreReadOnce) {
    file("self.h", "#include \"self.h\"\n");
    file("a.h", "#ifndef A\n#define A\n#include \"b.h\"\n#endif\n");
    file("b.h", "#ifndef B\n#define B\n#include \"a.h\"\n#include \"main.c\"\n#endif\n");
    file("main.c", "#include \"self.h\"\n#include \"a.h\"\n#include \"b.h\"\n");
    SourceSet set;
    ASSERT_EQ(-1, scan(set));
    EXPECT_EQ((Strings{"self.h", "a.h", "b.h"}), set.sources[1].dependencies);
    EXPECT_EQ((Strings{"self.h", "a.h", "b.h", "c_sec.inc"}), set.local_headers);
    EXPECT_EQ("", messages());
}

// An umbrella header whose modules include it back: each rule lists the
// umbrella and its modules once, whatever the number of paths through them.
TEST_F(ScanTest, UmbrellaHeaderIncludedBackByItsModules) {
    std::string umbrella = "#pragma once\n";
    Strings expected = {"app.h"};
    for (int k = 0; k < 40; ++k) {
        const std::string mod = "mod" + std::to_string(k) + ".h";
        file(mod, "#pragma once\n#include \"app.h\"\n");
        umbrella += "#include \"" + mod + "\"\n";
        expected.push_back(mod);
    }
    file("app.h", umbrella);
    for (int k = 0; k < 20; ++k) file("src" + std::to_string(k) + ".c", "#include \"app.h\"\n");
    SourceSet set;
    ASSERT_EQ(-1, scan(set));
    ASSERT_EQ(21u, set.sources.size());
    for (std::size_t i = 1; i < set.sources.size(); ++i) EXPECT_EQ(expected, set.sources[i].dependencies);
    EXPECT_EQ("", messages());
}

// A header read for several sources gives its messages once for each; read
// once for a source, it gives them once. The nesting limit counts from the
// source being scanned, however often the header was read before, and a
// header left unread at the limit is read when met nearer the source.
TEST_F(ScanTest, EachSourceReadsAHeaderOnceWithItsMessages) {
    for (int k = 1; k <= 9; ++k)
        file("h" + std::to_string(k) + ".h", "#include \"h" + std::to_string(k + 1) + ".h\"\n");
    file("bad.h", "#include a.h\n#include <nowhere.h>\n#include \"nothere.h\"\n");
    file("x.c", "#include \"h1.h\"\n");
    file("y.c", "#include \"h4.h\"\n#include \"bad.h\"\n#include \"bad.h\"\n");
    SourceSet set;
    add_source(set, "x.c");
    add_source(set, "y.c");
    EXPECT_EQ((Strings{"h1.h", "h2.h", "h3.h", "h4.h", "h5.h", "h6.h", "h7.h", "h8.h"}), set.sources[0].dependencies);
    EXPECT_EQ((Strings{"h4.h", "h5.h", "h6.h", "h7.h", "h8.h", "h9.h", "bad.h"}), set.sources[1].dependencies);
    const std::string bad =
        "ruz950 Warning : bad.h : Illeagal include format\n"
        "ruz950 Warning : bad.h : can't find <nowhere.h>\n"
        "ruz950 Warning : bad.h : can't find \"nothere.h\"\n";
    EXPECT_EQ("ruz950 Warning : h7.h : include nest over\n"
              "ruz950 Warning : h9.h : can't find \"h10.h\"\n" +
                  bad,
              messages());

    // deep.c reaches h8 first at the limit (through d1 ... d6, h7), then
    // directly: h8 is listed once, where first met, and read the second time.
    reset_run_state();
    capture.clear();
    for (int k = 1; k <= 6; ++k)
        file("d" + std::to_string(k) + ".h", "#include \"" + (k < 6 ? "d" + std::to_string(k + 1) : std::string("h7")) + ".h\"\n");
    file("deep.c", "#include \"d1.h\"\n#include \"h8.h\"\n");
    SourceSet deep;
    add_source(deep, "deep.c");
    EXPECT_EQ((Strings{"d1.h", "d2.h", "d3.h", "d4.h", "d5.h", "d6.h", "h7.h", "h8.h", "h9.h"}),
              deep.sources[0].dependencies);
    EXPECT_EQ("ruz950 Warning : h7.h : include nest over\n"
              "ruz950 Warning : h9.h : can't find \"h10.h\"\n",
              messages());
}

TEST_F(ScanTest, AssemblerHeadersAreReadOnceForEachSource) {
    file("self.inc", "\t.include self.inc\n");
    file("m.inc", "; two\n\t.include missing.inc\n");
    file("app.a77", "\t.include self.inc\n\t.include m.inc\n\t.include m.inc\n");
    SourceSet set;
    add_source(set, "app.a77");
    EXPECT_EQ((Strings{"self.inc", "m.inc"}), set.sources[0].dependencies);
    EXPECT_EQ((Strings{"self.inc", "m.inc"}), set.local_headers);
    EXPECT_EQ("ruz950 Error : m.inc[line 2]: can't find missing.inc\n", messages());
    EXPECT_EQ(1, error_count);
}

// Lines are read whole, whatever their length and line ends: a comment
// line holding "#include" after its first 255 characters includes nothing;
// a byte-order mark before the first line hides nothing; CR, LF and CR LF
// each end a line.
TEST_F(ScanTest, LinesAreReadWholeWithEveryLineEnd) {
    for (const char* h : {"a.h", "b.h", "c.h", "d.h", "e.h"}) file(h);
    struct Case {
        const char* what;
        std::string text;
        Strings deps;
    } cases[] = {
        {"long comment lines", "//" + std::string(253, 'x') + "#include \"a.h\"\n//" + std::string(4000, 'x') +
                                   "#include \"b.h\"\n#include \"c.h\"\n",
         {"c.h"}},
        {"byte-order mark", "\xEF\xBB\xBF#include \"a.h\"\r\n#include \"b.h\"\r\n", {"a.h", "b.h"}},
        {"CR line ends", "#include \"a.h\"\r#include \"b.h\"\r\r#include \"c.h\"", {"a.h", "b.h", "c.h"}},
        {"mixed line ends", "#include \"a.h\"\r\n#include \"b.h\"\n#include \"c.h\"\r#include \"d.h\"\n\r#include \"e.h\"\n",
         {"a.h", "b.h", "c.h", "d.h", "e.h"}},
        {"a NUL ends a line's text", std::string("#include \"a.h\0\"\n#include \"b.h\"\n", 30), {"b.h"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        capture.clear();
        file("main.c", c.text);
        SourceSet set;
        add_source(set, "main.c");
        EXPECT_EQ(c.deps, set.sources[0].dependencies);
    }
}

TEST_F(ScanTest, AssemblerIncludeLines) {
    ScratchDir inc;
    write_file(inc / "mine.inc", "\t.include deep.inc\n");
    set_env("INC", inc.path.string().c_str());
    file("sys_ram.inc");
    file("deep.inc");
    file("start.a77");
    file("app.a77",
         "\t.INCLUDE sys_ram.inc ; RAM areas\n"  // current directory
         "\t. Include\tmine.inc;x\n"             // through INC, and its own include
         "\t.include c_sec.inc\n"                // copied from the library
         "\t.include foo.inc bar\n"              // trailing text
         "\t.include ; nothing\n"                // no name
         "; .include commented.inc\n"            // a comment
         "\t.inc lude.inc\n"                     // not "include"
         "\tmov.w #0, r0\n");
    SourceSet set;
    ASSERT_EQ(-1, scan(set));
    ASSERT_EQ("app.a77", set.sources[0].name);
    std::string mine = (inc / "mine.inc").string();
    EXPECT_EQ((Strings{"sys_ram.inc", mine, "deep.inc", "c_sec.inc"}), set.sources[0].dependencies);
    EXPECT_EQ((Strings{"sys_ram.inc", "deep.inc", "c_sec.inc"}), set.local_headers);
    EXPECT_EQ((Strings{mine}), set.external_headers);
    EXPECT_EQ(lib_c_sec, text_of("c_sec.inc"));
    EXPECT_EQ("", text_of("sys_ram.inc"));  // the local copy is not replaced
    EXPECT_EQ(
        "ruz950 Warning : app.a77 : Illeagal include format\n"
        "ruz950 Warning : app.a77 : Illeagal include format\n",
        messages());
    EXPECT_EQ(0, error_count);
}

TEST_F(ScanTest, LibraryIncludesAreCopiedOnlyWhenFoundNowhereElse) {
    ScratchDir inc;
    write_file(inc / "asm_sec.inc", "");
    set_env("INC", inc.path.string().c_str());
    file("start.a77", "\t.include sys_ram.inc\n\t.include asm_sec.inc\n");
    SourceSet set;
    ASSERT_EQ(-1, scan(set));
    EXPECT_EQ(lib_sys_ram, text_of("sys_ram.inc"));
    EXPECT_FALSE(fs::exists(work / "asm_sec.inc"));
    EXPECT_EQ((Strings{"sys_ram.inc", (inc / "asm_sec.inc").string()}), set.sources[0].dependencies);
}

TEST_F(ScanTest, AssemblerIncludeFoundNowhereCountsError180WithItsLine) {
    // A line is one line however long; CR, LF and CR LF end lines; a
    // byte-order mark starts no line.
    struct Case {
        std::string before;
        int line;
    } cases[] = {{"; head\n;" + std::string(253, 'x') + "\n", 3},
                 {"; head\n;" + std::string(599, 'x') + "\n", 3},
                 {"\xEF\xBB\xBF; head\r\n", 2},
                 {"; a\r; b\r\n; c\n\r", 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        reset_run_state();
        clear_work();
        file("start.a77");
        file("app.a77", c.before + "\t.include missing.inc\n");
        capture.clear();
        SourceSet set;
        ASSERT_EQ(-1, scan(set));
        EXPECT_EQ("ruz950 Error : app.a77[line " + std::to_string(c.line) + "]: can't find missing.inc\n",
                  messages());
        EXPECT_EQ(1, error_count);
        EXPECT_EQ(180, last_error_number);
        EXPECT_TRUE(set.sources[0].dependencies.empty());
    }
}

TEST_F(ScanTest, SourceThatCannotBeOpenedCountsError177AndStaysASource) {
    file("main.c", "#include \"gone.h\"\n");
    SourceSet set;
    add_source(set, "main.c");
    add_source(set, "ghost.c");  // listed, then gone before it was read
    order_sources(set);
    EXPECT_EQ((Strings{"ghost.c", "main.c"}), names(set));
    EXPECT_EQ(
        "ruz950 Warning : main.c : can't find \"gone.h\"\n"
        "ruz950 Error : can't find ghost.c\n",
        messages());
    EXPECT_EQ(1, error_count);
    EXPECT_EQ(177, last_error_number);
}

// Equal names (case ignored) keep the places that inserting them one by one
// into the ordered list gives.
TEST_F(ScanTest, EqualNamesFollowTheInsertionRule) {
    const Strings inserted = {"b.c", "B.c", "b.C", "a.c", "A.c", "B.C", "c.c", "C.c", "c.C"};
    for (const auto& n : inserted) file(n);
    SourceSet set;
    for (const auto& n : inserted) add_source(set, n);
    order_sources(set);
    // b.c; b.c B.c; b.c b.C B.c; a.c b.c b.C B.c; a.c A.c b.c ...;
    // B.C goes before the first b-name after the head: a.c A.c B.C b.c b.C B.c;
    // the c-names each go before the previous one.
    EXPECT_EQ((Strings{"a.c", "A.c", "B.C", "b.c", "b.C", "B.c", "c.C", "C.c", "c.c"}), names(set));
}

TEST_F(ScanTest, OrderMatchesListInsertionForManyNames) {
    Strings all;
    for (std::string a : {"a", "A", "b", "B", "_"})
        for (std::string b : {"x", "X", "1"})
            for (std::string e : {".c", ".C", ".a77", ".A77"}) all.push_back(a + b + e);
    std::mt19937 rng(950);
    for (int round = 0; round < 20; ++round) {
        std::shuffle(all.begin(), all.end(), rng);
        for (const auto& n : all) file(n);
        SourceSet set;
        std::list<std::string> list;  // the plain ordered-list insertion
        auto less = [](const std::string& x, const std::string& y) { return lower_key(x) < lower_key(y); };
        for (const auto& n : all) {
            add_source(set, n);
            if (list.empty() || less(n, list.front())) {
                list.push_front(n);
                continue;
            }
            auto it = std::next(list.begin());
            while (it != list.end() && less(*it, n)) ++it;
            list.insert(it, n);
        }
        order_sources(set);
        ASSERT_EQ(Strings(list.begin(), list.end()), names(set)) << "round " << round;
    }
}

}  // namespace
}  // namespace ruz::test
