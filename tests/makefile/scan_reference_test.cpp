// The source scan against the plain reference scan on random trees: same
// sources in the same order, same dependencies, same header sets, same
// messages, same status and the same files copied in.
#include <algorithm>
#include <random>
#include <set>

#include "makefile_fixture.h"
#include "reference_scan.h"

namespace ruz::test {
namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

// A random application tree: sources and headers in the current directory,
// headers in inc1 and inc2 (some names in several places), include lines of
// every form, found and missing, malformed, cyclic and deep, in C and
// assembler, long comment lines that hold an include's text, a byte-order
// mark before the first line and lines ended by CR, LF or CR LF.
// In a `quiet` tree every header exists and every include line is good, so
// that most scans print nothing (and can be replayed).
Files random_tree(std::mt19937& rng, bool quiet) {
    // In a quiet tree a file includes only names listed after its own, so
    // that no include chain loops.
    std::size_t after = 0;
    auto pick = [&](const std::vector<std::string>& v) {
        const std::size_t from = quiet ? std::min(after, v.size() - 1) : 0;
        return v[from + rng() % (v.size() - from)];
    };
    auto chance = [&](int percent) { return static_cast<int>(rng() % 100) < percent; };
    const std::vector<std::string> local = {"a.h", "B.h", "c.H", "d.h", "m.inc", "N.inc", "x.h"};
    const std::vector<std::string> inc1 = {"x.h", "Y.h", "z.h", "m.inc", "deep.inc"};
    const std::vector<std::string> inc2 = {"a.h", "Y.h", "w.h", "p.inc"};
    const std::vector<std::string> c_names =
        quiet ? std::vector<std::string>{"a.h", "B.h", "c.H", "x.h", "Y.h", "z.h", "w.h", "sub/k.h", "c_sec.inc"}
              : std::vector<std::string>{"a.h", "B.h", "b.h", "c.H", "d.h", "x.h", "Y.h",
                                         "z.h", "w.h", "nope.h", "m.inc", "sub/k.h"};
    const std::vector<std::string> asm_names =
        quiet ? std::vector<std::string>{"m.inc", "N.inc", "deep.inc", "p.inc", "c_sec.inc", "sys_ram.inc"}
              : std::vector<std::string>{"m.inc", "N.inc", "deep.inc", "p.inc", "c_sec.inc", "SYS_RAM.INC",
                                         "asm_sec.inc", "gone.inc", "a.h", "x.h"};
    auto c_line = [&]() -> std::string {
        switch (rng() % 8 + quiet) {
        case 0: return "#include " + pick(c_names) + "\n";                        // malformed
        case 1: return " # include <" + pick(c_names) + ">\n";
        case 2: return "#include \"" + pick(c_names) + "\" // note\r\n";
        case 3: return "int x;\n";
        case 4: return "//" + std::string(250 + rng() % 10, '-') + "#include \"" + pick(c_names) + "\"\n";  // a comment, read whole
        default: return "#include \"" + pick(c_names) + "\"\n";
        }
    };
    auto asm_line = [&]() -> std::string {
        switch (rng() % 6 + quiet) {
        case 0: return "\t.include " + pick(asm_names) + " extra\n";  // malformed
        case 1: return "\t.INCLUDE\t" + pick(asm_names) + "\t; comment\n";
        case 2: return "\tmov.w #0, r0\n";
        default: return "\t.include " + pick(asm_names) + "\n";
        }
    };
    auto body = [&](bool c, bool asm_too, const std::string& own = "") {
        after = 0;
        for (const auto* names : {&c_names, &asm_names}) {
            auto at = std::find(names->begin(), names->end(), own);
            if (at != names->end()) after = std::max(after, static_cast<std::size_t>(at - names->begin()) + 1);
        }
        if (quiet && after >= c_names.size() && after >= asm_names.size()) return std::string();
        std::string text;
        for (int n = static_cast<int>(rng() % 5); n > 0; --n) {
            text += c ? c_line() : asm_line();
            if (asm_too && chance(30)) text += asm_line();
        }
        if (chance(10)) text = "\xEF\xBB\xBF" + text;  // saved with a byte-order mark
        if (chance(10))                                 // saved with CR line ends
            std::replace(text.begin(), text.end(), '\n', '\r');
        return text;
    };
    Files files;
    const int present = quiet ? 100 : 70;
    for (const auto& h : local)
        if (chance(present)) files.push_back({h, body(true, true, h)});
    for (const auto& h : inc1)
        if (chance(present)) files.push_back({"inc1/" + h, body(true, true, h)});
    for (const auto& h : inc2)
        if (chance(present)) files.push_back({"inc2/" + h, body(true, true, h)});
    // Found through INC950 until an assembler source has the library's copy
    // made in the current directory.
    files.push_back({"inc3/c_sec.inc", ""});
    if (quiet || chance(50)) {
        // q.h is found only beside k.h, which includes it.
        files.push_back({"sub/k.h", quiet ? "#include \"q.h\"\n" : "#include \"a.h\"\n#include \"q.h\"\n"});
        files.push_back({"sub/q.h", ""});
    }
    const std::vector<std::string> sources = {"main.c", "Util.c", "x.C", "boot.a77", "Vec.A77", "io.c", "IO.c", "t.a77"};
    for (const auto& s : sources) {
        const bool c = s.find(".c") != std::string::npos || s.find(".C") != std::string::npos;
        if (chance(50)) files.push_back({s, body(c, false)});
    }
    if (chance(30)) files.push_back({"crt0qx.a77", "\t.include c_sec.inc\n"});
    if (chance(20)) files.push_back({"start.a77", "\t.include asm_sec.inc\n"});
    if (chance(20)) files.push_back({"qxtable.a77", "\t.include gone.inc\n"});
    if (files.empty() || chance(5)) files.push_back({"readme.txt", "no sources\n"});
    return files;
}

struct Outcome {
    int status = -1;
    std::string messages;
    Strings names, kinds, dependencies, external, local, files;
};

Strings files_in(const fs::path& dir) {
    Strings v;
    for (const auto& e : fs::recursive_directory_iterator(dir)) v.push_back(fs::relative(e.path(), dir).string());
    std::sort(v.begin(), v.end());
    return v;
}

template <class Set>
void describe(const Set& set, Outcome& o) {
    for (const auto& s : set.sources) {
        o.names.push_back(s.name);
        o.kinds.push_back(s.kind == SourceKind::c_source ? "c" : "asm");
        std::string deps = s.name + ":";
        for (std::size_t i = 0; i < s.dependencies.size(); ++i) deps += " " + s.dependencies[i];
        o.dependencies.push_back(deps);
    }
    o.external = set.external_headers;
    o.local = set.local_headers;
}

class ScanReferenceTest : public BuildTest {
protected:
    ScopedEnv inc950_rel{"INC950", "inc1;inc2;inc3"};
    ScopedEnv inc_rel{"INC", "inc2;inc1"};

    template <class Run>
    Outcome outcome(const Files& tree, Run run) {
        ScratchDir dir;
        for (const auto& [name, text] : tree) {
            fs::create_directories((dir / name).parent_path());
            write_file(dir / name, text);
        }
        ScopedCwd here(dir.path);
        reset_run_state();
        capture.clear();
        Outcome o;
        o.status = run_end_status([&] { run(o); });
        o.messages = messages();
        o.files = files_in(dir.path);
        return o;
    }
};

// Each round writes its tree twice to the disk, which costs about 70 ms
// under wine: there the series is shorter, the native build runs it whole.
#ifdef _WIN32
constexpr int random_trees = 100;
#else
constexpr int random_trees = 300;
#endif

TEST_F(ScanReferenceTest, ScanMatchesThePlainScanOnRandomTrees) {
    std::mt19937 rng(9500);
    for (int round = 0; round < random_trees; ++round) {
        const Files tree = random_tree(rng, round % 2 == 1);
        const Outcome real = outcome(tree, [](Outcome& o) {
            SourceSet set;
            scan_sources(set);
            describe(set, o);
        });
        const Outcome plain = outcome(tree, [](Outcome& o) {
            ReferenceScan set;
            reference_scan(set);
            describe(set, o);
        });
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_EQ(plain.status, real.status);
        ASSERT_EQ(plain.messages, real.messages);
        ASSERT_EQ(plain.names, real.names);
        ASSERT_EQ(plain.kinds, real.kinds);
        ASSERT_EQ(plain.dependencies, real.dependencies);
        ASSERT_EQ(plain.external, real.external);
        ASSERT_EQ(plain.local, real.local);
        ASSERT_EQ(plain.files, real.files);
    }
}

}  // namespace
}  // namespace ruz::test
