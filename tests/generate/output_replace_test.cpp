// An output file holds exactly what was written to it, whatever stood there
// before: after a complete file, after a run that ends halfway through one,
// and where the name is a link.
#include <gtest/gtest.h>

#include <filesystem>

#include "driver/diag.h"
#include "driver/run.h"
#include "generate/output.h"
#include "test_support.h"

namespace ruz {
namespace {

using test::read_file;
using test::ScratchDir;

// Each case first sets up the old file, or removes it when old is empty, then replaces it through
// create_output; the inner block closes the FilePtr so the text is on disk before it is read back.
TEST(OutputReplace, EndsWithWhatWasWritten) {
    ScratchDir dir;
    test::ScopedCwd in(dir.path);
    const std::string long_old(100000, 'x');
    struct Case {
        const char* what;
        std::string old;
        std::string written;
    } cases[] = {
        {"shorter than the old file", long_old, "new\n"},
        {"as long as the old file", "abcd", "wxyz"},
        {"longer than the old file", "ab", std::string(70000, 'n') + "\n"},
        {"nothing written", long_old, ""},
        {"no old file", "", "fresh\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(dir / "out.inc");
        if (!c.old.empty()) test::write_file(dir / "out.inc", c.old);
        {
            FilePtr f = create_output("out.inc");
            ASSERT_TRUE(f);
            out(f.get(), "%s", c.written.c_str());
        }
        EXPECT_EQ(c.written, read_file(dir / "out.inc"));
    }
}

// The run ends by throwing RunEnd after a partial write, and the FilePtr closes during unwinding;
// none of the 50000-byte old text may remain past what was written.
TEST(OutputReplace, RunEndingHalfwayLeavesWhatWasWritten) {
    ScratchDir dir;
    test::ScopedCwd in(dir.path);
    test::write_file(dir / "out.inc", std::string(50000, 'x'));
    try {
        FilePtr f = create_output("out.inc");
        out(f.get(), "partial\n");
        // Here 132 is only carried by the exception, and the catch discards it.
        throw RunEnd{132};
    } catch (const RunEnd&) {
    }
    EXPECT_EQ("partial\n", read_file(dir / "out.inc"));
}

// out.inc is a symbolic link to target.inc; writing through that name must keep the link and put
// the text into the file it points at.
TEST(OutputReplace, LinkStaysAndItsTargetIsRewritten) {
    ScratchDir dir;
    test::ScopedCwd in(dir.path);
    test::write_file(dir / "target.inc", std::string(5000, 'x'));
    std::filesystem::create_symlink("target.inc", dir / "out.inc");
    {
        FilePtr f = create_output("out.inc");
        out(f.get(), "via link\n");
    }
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "out.inc"));
    EXPECT_EQ("via link\n", read_file(dir / "target.inc"));
}

}  // namespace
}  // namespace ruz
