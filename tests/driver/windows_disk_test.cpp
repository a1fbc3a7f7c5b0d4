// The Windows file system as the program sees it: text with CR LF line ends
// read as lines and written with them, names that ignore case, new files
// that never replace an existing one, and a rename that replaces. Built into
// the Windows test programs only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <windows.h>

#include "base/disk.h"
#include "base/platform.h"
#include "test_support.h"

namespace ruz {
namespace {

namespace fs = std::filesystem;

struct WindowsDisk : ::testing::Test {
    test::ScratchDir d;
    Disk& real = real_disk();
    std::string at(const std::string& name) const { return (d / name).string(); }
    // Writes `text` into the new file `name` through the disk.
    void create(const std::string& name, const std::string& text) {
        int h = -1;
        ASSERT_EQ(real.create_temporary(at(name), 0666, h), 0);
        ASSERT_EQ(real.write(h, text.data(), text.size()), 0);
        ASSERT_EQ(real.close(h), 0);
    }
};

TEST_F(WindowsDisk, ReadsEachCrLfAsALineEnd) {
    test::write_file(d / "t.txt", "a\r\nb\rc\n\r\n\r");
    std::string text;
    ASSERT_EQ(real.read_file(at("t.txt"), text), 0);
    EXPECT_EQ(text, "a\nb\rc\n\n\r");  // a lone CR or LF stays as it is
}

TEST_F(WindowsDisk, WritesEachLineEndAsCrLf) {
    create("out.txt", "one\ntwo\n\nthree");
    EXPECT_EQ(test::read_bytes(d / "out.txt"), "one\r\ntwo\r\n\r\nthree");
    std::string text;
    ASSERT_EQ(real.read_file(at("out.txt"), text), 0);
    EXPECT_EQ(text, "one\ntwo\n\nthree");
}

TEST_F(WindowsDisk, NewFileNeverReplacesOneThatIsThere) {
    test::write_file(d / "mkmf1114", "the user's own notes\n");
    int h = -1;
    EXPECT_EQ(real.create_temporary(at("mkmf1114"), 0666, h), EEXIST);
    EXPECT_EQ(real.create_temporary(at("MKMF1114"), 0666, h), EEXIST);  // whatever the case
    EXPECT_EQ(test::read_bytes(d / "mkmf1114"), "the user's own notes\n");
}

TEST_F(WindowsDisk, RenameReplacesTheFileAndRemoveDeletes) {
    test::write_file(d / "makefile", "old\n");
    create("makefile.tmp1", "new\n");
    ASSERT_EQ(real.rename(at("makefile.tmp1"), at("makefile")), 0);
    EXPECT_EQ(test::read_bytes(d / "makefile"), "new\r\n");
    EXPECT_FALSE(fs::exists(d / "makefile.tmp1"));
    EXPECT_EQ(real.remove(at("makefile")), 0);
    EXPECT_FALSE(fs::exists(d / "makefile"));
    EXPECT_EQ(real.remove(at("makefile")), ENOENT);
}

TEST_F(WindowsDisk, NamesIgnoreCase) {
    test::write_file(d / "Main.c", "int main(void) { return 0; }\n");
    FileStatus lower, upper;
    ASSERT_EQ(real.stat(at("main.c"), lower), 0);
    ASSERT_EQ(real.stat(at("MAIN.C"), upper), 0);
    EXPECT_EQ(lower.kind, FileKind::regular);
    EXPECT_EQ(upper.kind, FileKind::regular);
    EXPECT_EQ(lower.device, upper.device);
    EXPECT_EQ(lower.inode, upper.inode);
    std::string text;
    EXPECT_EQ(real.read_file(at("MAIN.c"), text), 0);
    EXPECT_EQ(text, "int main(void) { return 0; }\n");
}

TEST_F(WindowsDisk, StatusTellsFilesApart) {
    test::write_file(d / "a.txt", "a");
    test::write_file(d / "b.txt", "b");
    FileStatus a, b, missing, dir;
    ASSERT_EQ(real.stat(at("a.txt"), a), 0);
    ASSERT_EQ(real.stat(at("b.txt"), b), 0);
    EXPECT_NE(a.inode, b.inode);
    ASSERT_EQ(real.stat(at("none.txt"), missing), 0);
    EXPECT_EQ(missing.kind, FileKind::missing);
    ASSERT_EQ(real.stat(d.path.string(), dir), 0);
    EXPECT_EQ(dir.kind, FileKind::directory);
}

TEST_F(WindowsDisk, ReadingFailsForADirectoryAndAMissingFile) {
    fs::create_directory(d / "sub");
    std::string text;
    EXPECT_EQ(real.read_file(at("sub"), text), EISDIR);
    EXPECT_EQ(real.read_file(at("none.txt"), text), ENOENT);
    EXPECT_EQ(real.read_file(at("nodir\\none.txt"), text), ENOENT);
}

TEST_F(WindowsDisk, ListingGivesNamesAndKinds) {
    test::write_file(d / "Main.c", "");
    test::write_file(d / "x.h", "");
    fs::create_directory(d / "dir.c");
    std::vector<DirEntry> entries;
    ASSERT_EQ(real.list_directory(d.path.string(), entries), 0);
    std::sort(entries.begin(), entries.end(), [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "Main.c");  // as the directory spells it
    EXPECT_EQ(entries[0].kind, FileKind::regular);
    EXPECT_EQ(entries[1].name, "dir.c");
    EXPECT_EQ(entries[1].kind, FileKind::directory);
    EXPECT_EQ(entries[2].name, "x.h");
    test::ScopedCwd in(d.path);
    ASSERT_EQ(real.list_directory(".", entries), 0);
    EXPECT_EQ(entries.size(), 3u);
    EXPECT_NE(real.list_directory(at("none"), entries), 0);
}

// Two temporary files open, a third renamed into place as `kept`, then the
// control `event`; status 2 when the files cannot be made, 3 when the
// handler returns.
void raise_after_writing(unsigned long event, const std::string& first, const std::string& second,
                         const std::string& done, const std::string& kept) {
    Disk& disk = real_disk();
    int a = -1, b = -1, c = -1;
    if (disk.create_temporary(first, 0666, a) != 0 || disk.write(a, "part\n", 5) != 0 ||
        disk.create_temporary(second, 0666, b) != 0 || disk.create_temporary(done, 0666, c) != 0 ||
        disk.write(c, "whole\n", 6) != 0 || disk.close(c) != 0 || disk.rename(done, kept) != 0)
        std::exit(2);
    console_control(event);
    std::exit(3);
}

// The console's control handler, called as the system calls it, in a child
// process (the handler ends the process): each temporary file goes, a file
// already renamed into place stays, and the status is -1.
TEST(WindowsConsoleControl, EndingEventRemovesTheTemporaryFilesAndEndsWithStatusMinusOne) {
    // The child runs this body again from the start: it works in the
    // parent's directory, which it finds in the environment.
    std::optional<test::ScratchDir> own;
    fs::path dir;
    if (const char* parent = std::getenv("RUZ950_TEST_CONTROL_DIR")) {
        dir = parent;
    } else {
        own.emplace();
        dir = own->path;
    }
    test::ScopedEnv pass_on("RUZ950_TEST_CONTROL_DIR", dir.string().c_str());
    for (unsigned long event : {CTRL_C_EVENT, CTRL_BREAK_EVENT, CTRL_CLOSE_EVENT}) {
        SCOPED_TRACE(event);
        const std::string first = (dir / "mkmf1114").string(), second = (dir / "sys_rom.inc.tmp1").string();
        const std::string done = (dir / "vector.tpl.tmp1").string(), kept = (dir / "vector.tpl").string();
        fs::remove(kept);
        EXPECT_EXIT(raise_after_writing(event, first, second, done, kept),
            ::testing::ExitedWithCode(-1), "");
        EXPECT_FALSE(fs::exists(first));
        EXPECT_FALSE(fs::exists(second));
        EXPECT_EQ(test::read_bytes(kept), "whole\r\n");
    }
}

TEST(WindowsConsoleControl, OtherEventsAreLeftToTheNextHandler) {
    EXPECT_FALSE(console_control(7));  // no such event
}

}  // namespace
}  // namespace ruz
