// The generated files of fixed cases (tests/golden) compared byte for byte:
// any change of output has to be made on purpose, together with its goldens.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "test_support.h"

namespace ruz::test {
namespace {

// `name` is the directory under tests/golden that holds the expected files. `input` names a
// configuration in tests/golden/input, or the whole examples directory when it is "example".
// `options` come before the configuration name on the command line.
struct GoldenCase {
    std::string name, input;
    std::vector<std::string> options;
};

std::vector<GoldenCase> golden_cases() {
    std::vector<GoldenCase> cases;
    std::ifstream in(source_dir() / "tests/golden/cases");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        GoldenCase c;
        // Lines with fewer than two words, blank ones among them, are skipped. A missing cases
        // file gives an empty list, which the size check in the test then fails.
        if (!(words >> c.name >> c.input)) continue;
        for (std::string w; words >> w;) c.options.push_back(w);
        cases.push_back(c);
    }
    return cases;
}

bool is_generated(const std::string& name) {
    for (const auto& g : generated_files)
        if (g == name) return true;
    return name == "makefile" || name == "Makefile" || name.rfind("mkmf", 0) == 0;
}

TEST(Golden, EveryCaseGivesItsFilesByteForByte) {
    auto cases = golden_cases();
    ASSERT_GE(cases.size(), 6u);
    for (const GoldenCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        std::string cfg = c.input;
        // The example is copied without anything a run writes, and its configuration is
        // sample.cfg.
        if (c.input == "example") {
            for (const auto& e : fs::directory_iterator(source_dir() / "examples"))
                if (!is_generated(e.path().filename().string())) fs::copy(e.path(), dir.path / e.path().filename());
            cfg = "sample";
        } else {
            fs::copy(source_dir() / "tests/golden/input" / (c.input + ".cfg"), dir.path);
        }
        std::vector<std::string> args = c.options;
        args.push_back(cfg);
        // A fixed SOURCE_DATE_EPOCH and an empty INC950 and INC keep the caller's environment from
        // changing the output.
        RunResult r = run_ruz(dir.path, args,
                              {{"LIB950", shipped_library().string()}, {"SOURCE_DATE_EPOCH", "1700000000"}, {"INC950", ""}, {"INC", ""}});
        ASSERT_EQ(r.status, 0) << r.output;
        fs::path expected = source_dir() / "tests/golden" / c.name;
        ASSERT_TRUE(fs::is_directory(expected));
        std::size_t compared = 0;
        for (const auto& e : fs::directory_iterator(expected)) {
            std::string f = e.path().filename().string();
            ASSERT_TRUE(fs::exists(dir / f)) << f;
            // The makefile is compared through same_makefile and not byte for byte.
            if (f == "makefile") {
                EXPECT_TRUE(same_makefile(read_file(dir / f), read_file(e.path()))) << f << " differs from its golden copy";
            } else {
                EXPECT_TRUE(read_file(dir / f) == read_file(e.path())) << f << " differs from its golden copy";
            }
            ++compared;
        }
        // Every file the run wrote has its golden copy.
        EXPECT_EQ(compared, generated_files.size() + (c.input == "example" ? 1 : 0));
    }
}

}  // namespace
}  // namespace ruz::test
