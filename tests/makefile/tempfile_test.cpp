// The makefile's temporary file: it never replaces a file that is already
// there, and it is gone however the run ends.
#include <gtest/gtest.h>

#include <csignal>

#include "test_support.h"

namespace ruz::test {
namespace {

// The shipped example's own files.
void copy_example(const fs::path& to) {
    for (const char* name : {"app.h", "main.c", "sample.cfg", "worker.c"})
        fs::copy(source_dir() / "examples" / name, to / name);
}

TEST(MakefileTemporary, ExistingFilesOfTheTemporaryNamesAreLeftAlone) {
    ScratchDir dir;
    fs::path lib = make_library(dir.path);
    copy_example(dir.path);
    write_file(dir / "mkmf1114", "the user's own notes\n");
    fs::create_directory(dir / "mkmf1115");
    auto r = run_ruz(dir.path, {"-s", "-m", "sample"}, {{"LIB950", lib.string()}});
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(read_file(dir / "mkmf1114"), "the user's own notes\n");
    EXPECT_TRUE(fs::is_directory(dir / "mkmf1115"));
    EXPECT_FALSE(fs::exists(dir / "mkmf1116"));
    EXPECT_NE(read_file(dir / "makefile").find("####\n"), std::string::npos);
}

// A signal while the makefile is written: with a start-up file of the
// wrong kind the run reports error 170 with its temporary file made, and
// waits there to write the message into a full pipe. Ctrl-C ends the run
// with status -1 (255); SIGTERM and SIGHUP end it as those signals do.
TEST(MakefileTemporary, SignalRemovesTheTemporaryFile) {
#ifdef _WIN32
    RUZ_POSIX_ONLY("pipes, fork and signals");
#else
    ScratchDir app, lib_dir;
    const fs::path lib = make_library(lib_dir.path);
    copy_example(app.path);
    write_file(app / "start.a77", "\t.end\n");
    const int cases[][2] = {{SIGINT, 255}, {SIGTERM, 1000 + SIGTERM}, {SIGHUP, 1000 + SIGHUP}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        EXPECT_EQ(c[1], signal_while_writing(app.path, {"-s", "-m", "sample"}, lib, "mkmf1114", c[0]));
        EXPECT_FALSE(fs::exists(app / "mkmf1114"));
        EXPECT_FALSE(fs::exists(app / "makefile"));
    }
#endif
}

}  // namespace
}  // namespace ruz::test
