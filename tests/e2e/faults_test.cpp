// Failures of the file system: every failed operation ends the run with an
// error naming the file, no file is ever left cut short under its own name,
// the user's makefile is never lost, and no temporary file stays behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <set>
#include <thread>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "base/disk.h"
#include "memory_disk.h"
#include "test_support.h"

namespace ruz::test {
namespace {

const fs::path golden = source_dir() / "tests/golden/example";

bool is_output(const std::string& name) {
    return std::find(generated_files.begin(), generated_files.end(), name) != generated_files.end() ||
           name == "makefile" || name == "Makefile" || name.rfind("mkmf", 0) == 0;
}

// The example's own files (not what a run makes) in `to`.
void copy_example(const fs::path& to) {
    for (const auto& e : fs::directory_iterator(source_dir() / "examples"))
        if (!is_output(e.path().filename().string())) fs::copy(e.path(), to / e.path().filename());
}

// The user's makefile: the golden one with old values and an old dependency
// section, so that the run changes it, and kept private to its owner.
std::string users_makefile() {
    std::string text = read_file(golden / "makefile");
    const std::size_t srcs = text.find("SRCS\t= "), libs = text.find("\nLIBS");
    text.replace(srcs, libs - srcs, "SRCS\t= old.c");
    return text.substr(0, text.find("####\n")) + "####\nold.r77: old.c\n";
}

std::vector<std::string> names_in(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// How the message of a run whose operation `entry` ("write sys_rom.inc.tmp1")
// failed names the file.
std::string named_in_message(const std::string& entry) {
    const std::string op = entry.substr(0, entry.find(' '));
    std::string path = entry.substr(entry.find(' ') + 1);
    if (op == "read" && path == "default.cfg") return "can't open default configuration file";
    if (path.rfind("mkmf", 0) == 0) return op == "create" ? "<" + path + ">" : "<makefile>";
    const std::size_t tmp = path.rfind(".tmp");
    if (tmp != std::string::npos && tmp + 4 < path.size() &&
        path.find_first_not_of("0123456789", tmp + 4) == std::string::npos)
        path.erase(tmp);
    return "<" + path + ">";
}

// Runs `args` in-process on `world` (a fresh file system each time, made by
// `fresh`) failing each operation in turn with each error, and checks what
// every run leaves (`check`, given the run's status, messages and log entry).
template <class Fresh, class Run>
void fail_each_operation(Fresh fresh, Run run) {
    int operations = 0;
    {
        auto world = fresh();
        FaultyDisk counting(world->disk());
        std::string messages;
        ASSERT_EQ(0, run(counting, *world, messages)) << messages;
        world->check_complete();
        operations = counting.count();
    }
    ASSERT_GT(operations, 20);
    for (int n = 1; n <= operations; ++n) {
        for (int error : {ENOSPC, EIO, EFBIG}) {
            auto world = fresh();
            FaultyDisk faulty(world->disk(), n, error);
            std::string messages;
            const int status = run(faulty, *world, messages);
            const std::string entry = faulty.log()[static_cast<std::size_t>(n) - 1];
            SCOPED_TRACE("operation " + std::to_string(n) + ": " + entry + ", error " + std::to_string(error));
            EXPECT_NE(status, 0);
            const std::size_t last = messages.rfind("ruz950 Error : ");
            ASSERT_NE(last, std::string::npos) << messages;
            EXPECT_NE(messages.find(named_in_message(entry), last), std::string::npos) << messages;
            world->check_after_failure();
        }
    }
}

// The example without -m on a file system in memory.
struct MemoryWorld {
    MemoryDisk memory;
    MemoryWorld() { add_example(memory); }
    Disk& disk() { return memory; }
    std::vector<std::string> before = {"sample.cfg"};
    void check_complete() {
        for (const std::string& f : generated_files)
            EXPECT_TRUE(memory.text("/work/" + f) == read_file(golden / f)) << f << " differs from its golden copy";
    }
    void check_after_failure() {
        for (const std::string& name : memory.names_in("/work")) {
            if (name == "sample.cfg") continue;
            if (name == "CRT0QX.A77" || name == "c_sec.inc") {  // copies of library files
                EXPECT_TRUE(memory.text("/work/" + name) == read_file(shipped_library() / name)) << name;
                continue;
            }
            ASSERT_TRUE(is_output(name)) << name << " left behind";
            EXPECT_TRUE(memory.text("/work/" + name) == read_file(golden / name)) << name << " is not complete";
        }
        EXPECT_EQ(memory.names_in("/lib"), names_in(shipped_library()));
    }
};

TEST(FaultInjection, EveryFailedOperationInMemoryEndsTheRunAndLeavesWholeFiles) {
    fail_each_operation([] { return std::make_unique<MemoryWorld>(); },
                        [](Disk& d, MemoryWorld&, std::string& messages) { return run_on(d, {"sample"}, messages); });
}

// The example with -m and the user's own makefile, on the real file system
// in a scratch directory (the source scan reads the directory itself).
// Windows files have no POSIX modes to keep.
#ifdef _WIN32
constexpr bool keeps_modes = false;
#else
constexpr bool keeps_modes = true;
#endif
struct DiskWorld {
    ScratchDir dir;
    std::vector<std::string> before;
    DiskWorld() {
        copy_example(dir.path);
        write_file(dir / "makefile", users_makefile());
        fs::permissions(dir / "makefile", fs::perms(0640));
        before = names_in(dir.path);
    }
    Disk& disk() { return real_disk(); }
    void check_complete() {
        for (const auto& e : fs::directory_iterator(golden)) {
            const std::string f = e.path().filename().string();
            if (f == "makefile") {
                EXPECT_TRUE(same_makefile(read_file(dir / f), read_file(e.path()))) << f << " differs from its golden copy";
            } else {
                EXPECT_TRUE(read_file(dir / f) == read_file(e.path())) << f << " differs from its golden copy";
            }
        }
        if (keeps_modes) {
            EXPECT_EQ(fs::status(dir / "makefile").permissions(), fs::perms(0640));
        }
    }
    void check_after_failure() {
        EXPECT_TRUE(read_file(dir / "makefile") == users_makefile()) << "the user's makefile changed";
        if (keeps_modes) {
            EXPECT_EQ(fs::status(dir / "makefile").permissions(), fs::perms(0640));
        }
        for (const std::string& name : names_in(dir.path)) {
            if (std::find(before.begin(), before.end(), name) != before.end()) continue;
            if (name == "c_sec.inc" || name == "CRT0QX.A77") {  // copies of library files
                EXPECT_EQ(read_file(dir / name), read_file(shipped_library() / name));
                continue;
            }
            ASSERT_TRUE(is_output(name)) << name << " left behind";
            EXPECT_TRUE(read_file(dir / name) == read_file(golden / name)) << name << " is not complete";
        }
    }
};

TEST(FaultInjection, EveryFailedOperationWithTheMakefileKeepsTheUsersMakefile) {
    fail_each_operation([] { return std::make_unique<DiskWorld>(); },
                        [](Disk& d, DiskWorld& w, std::string& messages) {
                            ScopedCwd in(w.dir.path);
                            return run_on(d, {"-m", "sample"}, messages, shipped_library().string().c_str());
                        });
}

// --- Through the binary ---

const std::string rules_300 = [] {
    std::string text;
    for (int i = 0; i < 300; ++i)
        text += "hand" + std::to_string(i) + ": hand" + std::to_string(i) + ".c another_prerequisite.h\n\techo rule " +
                std::to_string(i) + "\n";
    return text;
}();

struct Binary : ::testing::Test {
    ScratchDir dir;
    void SetUp() override { copy_example(dir.path); }

    // The run in `dir` under the file-size limit `kilobytes` (bash's ulimit -f).
    RunResult run_limited(int kilobytes, const std::vector<std::string>& args) {
#ifdef _WIN32
        static_cast<void>(kilobytes);
        static_cast<void>(args);
        return {};
#else
        std::string cmd = "cd '" + dir.path.string() + "' && env -u INC950 -u INC LIB950='" +
                          shipped_library().string() + "' bash -c 'ulimit -f " + std::to_string(kilobytes) +
                          " && exec \"$0\" \"$@\"' '" + RUZ950_BIN + "'";
        for (const std::string& a : args) cmd += " " + a;
        cmd += " 2>&1";
        RunResult r;
        FILE* p = ::popen(cmd.c_str(), "r");
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
        const int st = ::pclose(p);
        r.status = WIFEXITED(st) ? WEXITSTATUS(st) : 1000 + (WIFSIGNALED(st) ? WTERMSIG(st) : 0);
        return r;
#endif
    }
    RunResult run(const std::vector<std::string>& args) {
        return run_ruz(dir.path, args, {{"LIB950", shipped_library().string()}});
    }
    void expect_no_temporary_file() {
        for (const std::string& name : names_in(dir.path)) {
            EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
            EXPECT_NE(name.rfind("mkmf", 0), 0u) << name;
        }
    }
};

TEST_F(Binary, FileSizeLimitOnAGeneratedFile) {
#ifdef _WIN32
    RUZ_POSIX_ONLY("a file-size limit (ulimit -f)");
#else
    write_file(dir / "sys_rom.inc", "the old sys_rom.inc\n");
    // 4 KB: smaller than sys_rom.inc, the first file written.
    RunResult r = run_limited(4, {"-s", "sample"});
    EXPECT_EQ(r.status, 132);
    EXPECT_EQ(r.output, "ruz950 Error : can't write open <sys_rom.inc>\n");
    EXPECT_EQ(read_file(dir / "sys_rom.inc"), "the old sys_rom.inc\n");
    for (const std::string& f : generated_files) {
        if (f == "sys_rom.inc") continue;
        EXPECT_FALSE(fs::exists(dir / f)) << f;
    }
    expect_no_temporary_file();
#endif
}

TEST_F(Binary, FileSizeLimitOnTheMakefileKeepsTheUsersMakefile) {
#ifdef _WIN32
    RUZ_POSIX_ONLY("a file-size limit (ulimit -f)");
#else
    const std::string mine = rules_300 + read_file(source_dir() / "lib950/makefile.dos");
    ASSERT_GT(mine.size(), 16u * 1024);
    write_file(dir / "Makefile", mine);
    // 16 KB: room for every generated file of the example, not for the makefile.
    RunResult r = run_limited(16, {"-s", "-m", "sample"});
    EXPECT_EQ(r.status, 132);
    EXPECT_EQ(r.output.substr(r.output.rfind("ruz950 Error")), "ruz950 Error : can't write open <Makefile>\n");
    EXPECT_TRUE(read_file(dir / "Makefile") == mine);
    for (const std::string& f : generated_files) EXPECT_TRUE(fs::exists(dir / f)) << f;
    expect_no_temporary_file();
#endif
}

TEST_F(Binary, TenFailedMakefileRunsThenAGoodOne) {
#ifdef _WIN32
    RUZ_POSIX_ONLY("a file-size limit (ulimit -f)");
#else
    const std::string mine = rules_300 + read_file(source_dir() / "lib950/makefile.dos");
    write_file(dir / "Makefile", mine);
    for (int i = 0; i < 10; ++i) {
        RunResult r = run_limited(16, {"-s", "-m", "sample"});
        ASSERT_EQ(r.status, 132) << "run " << i << ": " << r.output;
    }
    expect_no_temporary_file();
    RunResult r = run({"-s", "-m", "sample"});
    EXPECT_EQ(r.status, 0) << r.output;
    const std::string text = read_file(dir / "Makefile");
    EXPECT_EQ(text.substr(0, rules_300.size()), rules_300);
    EXPECT_NE(text.find("####\nCRT0QX.r77: CRT0QX.A77"), std::string::npos);
    expect_no_temporary_file();
#endif
}

TEST_F(Binary, GeneratedFileLinkedToAFullDevice) {
#ifdef _WIN32
    RUZ_POSIX_ONLY("symbolic links and /dev/full");
#else
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
    fs::create_symlink("/dev/full", dir / "kernel_id.h");
    RunResult r = run({"-s", "sample"});
    EXPECT_EQ(r.status, 132);
    EXPECT_EQ(r.output, "ruz950 Error : can't write open <kernel_id.h>\n");
    EXPECT_TRUE(fs::is_symlink(dir / "kernel_id.h"));
    for (const std::string& f : generated_files) {
        if (f == "kernel_id.h") continue;
        EXPECT_TRUE(read_file(dir / f) == read_file(source_dir() / "tests/golden/example-s" / f)) << f;
    }
    expect_no_temporary_file();
#endif
}

TEST_F(Binary, LinkedMakefileStaysALinkAndItsFileIsReplaced) {
#ifdef _WIN32
    RUZ_POSIX_ONLY("symbolic links and file modes");
#else
    fs::create_directory(dir / "mk");
    write_file(dir / "mk" / "real.mk", users_makefile());
    fs::permissions(dir / "mk" / "real.mk", fs::perms(0600));
    fs::create_symlink("mk/real.mk", dir / "makefile");
    RunResult r = run_ruz(dir.path, {"-m", "sample"},
                          {{"LIB950", shipped_library().string()}, {"SOURCE_DATE_EPOCH", "1700000000"}});
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(fs::is_symlink(dir / "makefile"));
    EXPECT_TRUE(read_file(dir / "mk" / "real.mk") == read_file(golden / "makefile"));
    EXPECT_EQ(fs::status(dir / "mk" / "real.mk").permissions(), fs::perms(0600));
    EXPECT_EQ(names_in(dir / "mk"), std::vector<std::string>{"real.mk"});
    expect_no_temporary_file();
#endif
}

// A small file system that fills up: the generated files fit one at a time,
// the makefile does not.
TEST_F(Binary, FullFileSystem) {
#ifdef _WIN32
    RUZ_POSIX_ONLY("mounting a small tmpfs");
#else
    if (::geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
    ScratchDir mount_point;
    if (::mount("tmpfs", mount_point.path.c_str(), "tmpfs", 0, "size=256k") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here (" << std::strerror(errno) << ")";
    struct Unmount {
        const fs::path& at;
        ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
    } unmount{mount_point.path};
    const fs::path work = mount_point.path;
    copy_example(work);
    const std::string mine = rules_300 + read_file(source_dir() / "lib950/makefile.dos");
    write_file(work / "Makefile", mine);
    RunResult first = run_ruz(work, {"-s", "sample"}, {{"LIB950", shipped_library().string()}});
    ASSERT_EQ(first.status, 0) << first.output;
    // Leave four pages: enough for each generated file beside its old copy,
    // not for the new makefile beside the old one.
    struct statvfs st {};
    ASSERT_EQ(0, ::statvfs(work.c_str(), &st));
    const std::size_t keep = 4 * st.f_bsize;
    ASSERT_GT(st.f_bavail * st.f_bsize, keep);
    write_file(work / "filler", std::string(st.f_bavail * st.f_bsize - keep, 'f'));
    RunResult r = run_ruz(work, {"-s", "-m", "sample"}, {{"LIB950", shipped_library().string()}});
    EXPECT_EQ(r.status, 132);
    EXPECT_EQ(r.output.substr(r.output.rfind("ruz950 Error")), "ruz950 Error : can't write open <Makefile>\n");
    EXPECT_TRUE(read_file(work / "Makefile") == mine);
    for (const std::string& f : generated_files)
        EXPECT_TRUE(read_file(work / f) == read_file(source_dir() / "tests/golden/example-s" / f)) << f;
    for (const std::string& name : names_in(work)) {
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
        EXPECT_NE(name.rfind("mkmf", 0), 0u) << name;
    }
    // Without the filler the same run succeeds.
    fs::remove(work / "filler");
    RunResult good = run_ruz(work, {"-s", "-m", "sample"}, {{"LIB950", shipped_library().string()}});
    EXPECT_EQ(good.status, 0) << good.output;
#endif
}

// A signal while a file is being written: its temporary file goes, and the
// run ends as the signal says (Ctrl-C with status -1, that is 255). With no
// version file the run reports error 134 while sys_rom.inc is written, and
// waits there to write the message into a full pipe.
TEST_F(Binary, SignalRemovesTheTemporaryFile) {
#ifdef _WIN32
    RUZ_POSIX_ONLY("pipes, fork and signals");
#else
    ScratchDir lib_dir;
    const fs::path lib = make_library(lib_dir.path);
    fs::remove(lib / "version");
    const int cases[][2] = {{SIGINT, 255}, {SIGTERM, 1000 + SIGTERM}, {SIGHUP, 1000 + SIGHUP}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        EXPECT_EQ(c[1], signal_while_writing(dir.path, {"-s", "sample"}, lib, "sys_rom.inc.tmp1", c[0]));
        EXPECT_EQ(names_in(dir.path), (std::vector<std::string>{"app.h", "main.c", "sample.cfg", "worker.c"}));
    }
#endif
}

}  // namespace
}  // namespace ruz::test
