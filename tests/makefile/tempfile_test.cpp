// The makefile's temporary file: it never replaces a file that is already
// there, and it is gone however the run ends.
#include <gtest/gtest.h>

#include <csignal>
#include <thread>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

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

// A signal while the makefile is written: the library's template is a pipe,
// so the run waits reading it with its temporary file made. Ctrl-C ends the
// run with status -1 (255); SIGTERM and SIGHUP end it as those signals do.
TEST(MakefileTemporary, SignalRemovesTheTemporaryFile) {
#ifdef _WIN32
    RUZ_POSIX_ONLY("a named pipe, fork and signals");
#else
    ScratchDir app, lib_dir;
    const fs::path lib = make_library(lib_dir.path);
    copy_example(app.path);
    struct Case {
        int sig;
        bool exits;  // with status 255; otherwise killed by the signal
    } cases[] = {{SIGINT, true}, {SIGTERM, false}, {SIGHUP, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sig);
        fs::remove(lib / "makefile.dos");
        ASSERT_EQ(0, ::mkfifo((lib / "makefile.dos").c_str(), 0600));
        std::fflush(nullptr);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (::chdir(app.path.c_str()) != 0) ::_exit(99);
            ::setenv("LIB950", lib.c_str(), 1);
            ::unsetenv("INC950");
            ::unsetenv("INC");
            const int devnull = ::open("/dev/null", O_WRONLY);
            ::dup2(devnull, 1);
            ::execl(RUZ950_BIN, "ruz950", "-s", "-m", "sample", static_cast<char*>(nullptr));
            ::_exit(98);
        }
        // Waits for the child to open the pipe (asserting nothing about time).
        int writer = -1;
        for (int i = 0; i < 2000 && writer < 0; ++i) {
            writer = ::open((lib / "makefile.dos").c_str(), O_WRONLY | O_NONBLOCK);
            if (writer < 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_GE(writer, 0);
        EXPECT_TRUE(fs::exists(app / "mkmf1114"));
        ::kill(child, c.sig);
        int status = 0;
        ASSERT_EQ(child, ::waitpid(child, &status, 0));
        if (writer >= 0) ::close(writer);
        if (c.exits) {
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(255, WEXITSTATUS(status));
        } else {
            ASSERT_TRUE(WIFSIGNALED(status));
            EXPECT_EQ(c.sig, WTERMSIG(status));
        }
        EXPECT_FALSE(fs::exists(app / "mkmf1114"));
        EXPECT_FALSE(fs::exists(app / "makefile"));
    }
#endif
}

}  // namespace
}  // namespace ruz::test
