// Output files: writing whole or not at all, what a failure leaves, the
// header blocks, the number notations, name decoration and capacities.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <functional>
#include <sys/stat.h>

#include "base/diag.h"
#include "base/run_options.h"
#include "base/output_file.h"
#include "reader/configurations.h"
#include "generate/output.h"
#include "memory_disk.h"
#include "model/defaults.h"
#include "model/model.h"
#include "test_support.h"

namespace ruz {
namespace {

using test::read_file;
using test::ScratchDir;
namespace fs = std::filesystem;

// What `write` puts into a file, written through an OutputFile in memory.
std::string written(const std::function<void(OutputFile&)>& write) {
    // The result is read from d, so the write has to go there while use is alive; commit runs
    // before the OutputFile leaves its block, and the text is read only after that.
    test::MemoryDisk d;
    test::UseDisk use(d);
    {
        OutputFile f("out.inc");
        write(f);
        f.commit();
    }
    return d.text("out.inc");
}

// Each test starts from a reset run state and a fresh model, with the file name and time stamp
// that the header blocks print.
struct OutputTest : ::testing::Test {
    test::MessageCapture messages;
    void SetUp() override {
        reset_run_state();
        init_model();
        current_file_name = "app.cfg";
        // The year counts from 1900 and the month from 0, as the expected "2024 3/7" shows.
        config_timestamp = {124, 2, 7, 9, 5, 3};  // 7 March 2024, 9:05:03
    }
};

// --- Writing whole or not at all, on the real file system ---

TEST_F(OutputTest, FileHoldsExactlyWhatWasWritten) {
    // Each case writes its text in two puts split at byte 10 and then commits; the file must hold
    // exactly the new text, and the directory exactly one entry, so no temporary file is left
    // beside it.
    ScratchDir dir;
    test::ScopedCwd in(dir.path);
    const std::string long_old(100000, 'x');
    struct Case {
        const char* what;
        std::string old;
        std::string text;
    } cases[] = {
        {"shorter than the old file", long_old, "new\n"},
        {"as long as the old file", "abcd", "wxyz"},
        {"longer than the old file and than the buffer", "ab", std::string(200000, 'n') + "\n"},
        {"nothing written", long_old, ""},
        {"no old file", "", "fresh\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(dir / "out.inc");
        if (!c.old.empty()) test::write_file(dir / "out.inc", c.old);
        {
            OutputFile f("out.inc");
            f.put(c.text.substr(0, 10));
            // min keeps the start inside the string, so for the four-byte and empty texts the
            // second put is empty; substr past the end would throw.
            f.put(c.text.substr(std::min<std::size_t>(10, c.text.size())));
            f.commit();
        }
        EXPECT_EQ(c.text, read_file(dir / "out.inc"));
        EXPECT_EQ(1, std::distance(fs::directory_iterator(dir.path), fs::directory_iterator{}));
    }
    // No case may print a message.
    EXPECT_EQ(messages.text(), "");
}

TEST_F(OutputTest, NewFileFollowsTheMaskAndAReplacedOneKeepsItsPermissions) {
    RUZ_POSIX_ONLY("file modes");
    ScratchDir dir;
    test::ScopedCwd in(dir.path);
    // Under mask 022 a new file must come out 0644; the old mask is restored before the checks.
    const mode_t mask = ::umask(022);
    {
        OutputFile f("new.inc");
        f.put("x");
        f.commit();
    }
    test::write_file(dir / "old.inc", "old");
    // 0750 differs from what the mask would give, so a match afterwards shows that the old mode
    // was kept and not derived from the mask.
    fs::permissions(dir / "old.inc", fs::perms(0750));
    {
        OutputFile f("old.inc");
        f.put("y");
        f.commit();
    }
    ::umask(mask);
    EXPECT_EQ(fs::status(dir / "new.inc").permissions(), fs::perms(0644));
    EXPECT_EQ(fs::status(dir / "old.inc").permissions(), fs::perms(0750));
}

// The same text again leaves the file as it was, time stamp included; a
// text that differs only in its last byte, or is one byte longer or
// shorter, replaces it. A file split across writes past the buffer is
// compared all the same.
TEST_F(OutputTest, UnchangedFileKeepsItsTimeStamp) {
    ScratchDir dir;
    test::ScopedCwd in(dir.path);
    // Three buffers and seven bytes, so the comparison runs across several full buffers and one
    // partial one.
    const std::string big(3 * OutputFile::buffer_size + 7, 'b');
    struct Case {
        std::string old_text, new_text;
        bool kept;
    } cases[] = {
        {"same\n", "same\n", true},  {big, big, true},          {"", "", true},
        {"same\n", "samE\n", false}, {"same\n", "same\n\n", false}, {"same\n", "same", false},
        {big, big + "x", false},
    };
    // A day back, so that any rewrite visibly moves the time stamp.
    const auto long_ago = fs::file_time_type::clock::now() - std::chrono::hours(24);
    // The old file as an output holds it: on Windows each line ends with CR LF.
    const auto on_disk = [](const std::string& text) {
#ifdef _WIN32
        std::string out;
        for (char ch : text) out += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
        return out;
#else
        return text;
#endif
    };
    for (const Case& c : cases) {
        test::write_file(dir / "f.inc", on_disk(c.old_text));
        fs::last_write_time(dir / "f.inc", long_ago);
        // As the file system keeps it (wine's files keep coarser times).
        const auto before = fs::last_write_time(dir / "f.inc");
        {
            OutputFile f("f.inc");
            f.put(c.new_text.substr(0, 5));
            f.put(c.new_text.size() > 5 ? c.new_text.substr(5) : std::string());
            f.commit();
        }
        // read_bytes compares raw bytes, including line ends.
        EXPECT_EQ(test::read_bytes(dir / "f.inc"), on_disk(c.new_text));
        // kept says whether the time stamp must be unchanged; the first ten characters label a
        // failing case.
        EXPECT_EQ(fs::last_write_time(dir / "f.inc") == before, c.kept) << c.new_text.substr(0, 10);
        EXPECT_EQ(1, std::distance(fs::directory_iterator(dir.path), fs::directory_iterator{}));
    }
}

// end_run(141) ends the run before commit, and run_end_status returns that status; the old text
// must stay, and the directory must hold only the output, so the 100000 pending bytes leave no
// file behind.
TEST_F(OutputTest, RunEndingHalfwayLeavesTheOldFileAndNoTemporaryFile) {
    ScratchDir dir;
    test::ScopedCwd in(dir.path);
    test::write_file(dir / "out.inc", "old\n");
    EXPECT_EQ(test::run_end_status([] {
                  OutputFile f("out.inc");
                  f.put(std::string(100000, 'p'));
                  end_run(141);
              }),
              141);
    EXPECT_EQ("old\n", read_file(dir / "out.inc"));
    EXPECT_EQ(1, std::distance(fs::directory_iterator(dir.path), fs::directory_iterator{}));
}

// out.inc leads through middle.inc to elsewhere/target.inc; both links must stay links, the text
// must land in the final file, and nothing else may be left in that file's directory.
TEST_F(OutputTest, LinkStaysAndTheFileItLeadsToIsReplaced) {
    RUZ_POSIX_ONLY("symbolic links");
    ScratchDir dir;
    test::ScopedCwd in(dir.path);
    fs::create_directory(dir / "elsewhere");
    test::write_file(dir / "elsewhere" / "target.inc", std::string(5000, 'x'));
    fs::create_symlink("elsewhere/target.inc", dir / "middle.inc");
    fs::create_symlink("middle.inc", dir / "out.inc");
    {
        OutputFile f("out.inc");
        f.put("via two links\n");
        f.commit();
    }
    EXPECT_TRUE(fs::is_symlink(dir / "out.inc"));
    EXPECT_TRUE(fs::is_symlink(dir / "middle.inc"));
    EXPECT_EQ("via two links\n", read_file(dir / "elsewhere" / "target.inc"));
    EXPECT_EQ(1, std::distance(fs::directory_iterator(dir / "elsewhere"), fs::directory_iterator{}));
    // A link to nothing yet gets its file.
    fs::create_symlink("elsewhere/new.inc", dir / "dangling.inc");
    {
        OutputFile f("dangling.inc");
        f.put("made\n");
        f.commit();
    }
    EXPECT_EQ("made\n", read_file(dir / "elsewhere" / "new.inc"));
}

// out.inc.tmp1 is a file and out.inc.tmp2 is a directory; neither may be touched, and after commit
// no out.inc.tmp3 may be left either.
TEST_F(OutputTest, TakenTemporaryNamesAreSkippedAndLeftAlone) {
    ScratchDir dir;
    test::ScopedCwd in(dir.path);
    test::write_file(dir / "out.inc.tmp1", "mine\n");
    fs::create_directory(dir / "out.inc.tmp2");
    {
        OutputFile f("out.inc");
        f.put("text\n");
        f.commit();
    }
    EXPECT_EQ("text\n", read_file(dir / "out.inc"));
    EXPECT_EQ("mine\n", read_file(dir / "out.inc.tmp1"));
    EXPECT_TRUE(fs::is_directory(dir / "out.inc.tmp2"));
    EXPECT_FALSE(fs::exists(dir / "out.inc.tmp3"));
}

// Outputs that are not regular files: a device, a pipe (which could hold
// the run for ever) or a directory is error 132 and stays as it is.
TEST_F(OutputTest, AnOutputThatIsNoRegularFileIsError132) {
    RUZ_POSIX_ONLY("devices and pipes");
#ifndef _WIN32
    ScratchDir dir;
    test::ScopedCwd in(dir.path);
    fs::create_symlink("/dev/null", dir / "null.inc");
    ASSERT_EQ(0, ::mkfifo((dir / "pipe.inc").c_str(), 0600));
    fs::create_directory(dir / "dir.inc");
    // Each name must end the run with 132 and print the error that names it; the capture is
    // cleared first so each message stands alone.
    for (const char* name : {"null.inc", "pipe.inc", "dir.inc"}) {
        SCOPED_TRACE(name);
        messages.clear();
        EXPECT_EQ(test::run_end_status([&] {
                      OutputFile f(name);
                      f.put("text\n");
                      f.commit();
                  }),
                  132);
        EXPECT_EQ(messages.text(), std::string("ruz950 Error : can't write open <") + name + ">\n");
    }
    // Three entries remain, the link, the pipe and the directory, so nothing was created beside
    // them.
    EXPECT_TRUE(fs::is_symlink(dir / "null.inc"));
    EXPECT_TRUE(fs::is_fifo(dir / "pipe.inc"));
    EXPECT_EQ(3, std::distance(fs::directory_iterator(dir.path), fs::directory_iterator{}));
#endif
}

// --- What a failure in each generator leaves, on a file system in memory ---

// The example run in memory; each generated file stands there beforehand
// with an old text. A failure while one generator writes its file ends the
// run with error 132 naming it; that file keeps its old text, the files
// written before it are complete and new, the later ones keep their old text,
// and no temporary file is left.
TEST(GeneratorOutput, EveryFailureIsError132AndLeavesEachFileOldOrNew) {
    const std::vector<std::string> files = test::generated_files;
    const fs::path golden = test::source_dir() / "tests/golden/example";
    struct Failure {
        const char* what;
        const char* operation;  // the first such operation on the file fails
    } failures[] = {
        {"a directory of that name", nullptr}, {"the first write", "write"}, {"closing", "close"},
        {"the rename", "rename"},             {"creating", "create"},      {"keeping the permissions", "set_mode"},
    };
    // Each pair of generated file and failure kind runs the whole example on a fresh memory disk
    // where every output already holds "old <name>".
    for (std::size_t at = 0; at < files.size(); ++at) {
        for (const Failure& f : failures) {
            const std::string& name = files[at];
            SCOPED_TRACE(name + ": " + f.what);
            test::MemoryDisk d;
            test::add_example(d);
            for (const std::string& g : files) d.add_file("/work/" + g, "old " + g + "\n");
            int fail_at = 0;
            // For a named operation, a faultless run on a copy logs every operation, and fail_at
            // becomes the 1-based index of the first entry reading "<operation> <name>.tmp1"; if
            // that entry is the fifth, fail_at is 5.
            if (f.operation) {
                // The operation's position, from a run that fails nothing.
                test::MemoryDisk probe = d;
                test::FaultyDisk counting(probe);
                std::string ignored;
                ASSERT_EQ(0, test::run_on(counting, {"sample"}, ignored));
                const std::string wanted = std::string(f.operation) + " " + name + ".tmp1";
                for (std::size_t i = 0; i < counting.log().size() && fail_at == 0; ++i)
                    if (counting.log()[i] == wanted) fail_at = static_cast<int>(i) + 1;
                ASSERT_NE(fail_at, 0) << wanted;
            } else {
                // With no operation the output's name is made a directory, and fail_at stays 0 so
                // no operation is made to fail.
                d.remove("/work/" + name);
                d.add_directory("/work/" + name);
            }
            // The chosen operation fails with ENOSPC.
            test::FaultyDisk faulty(d, fail_at, ENOSPC);
            std::string messages;
            EXPECT_EQ(132, test::run_on(faulty, {"sample"}, messages));
            // Only the last error line is compared, because earlier lines may come before it.
            EXPECT_EQ(messages.substr(messages.rfind("ruz950 Error")), "ruz950 Error : can't write open <" + name + ">\n");
            for (std::size_t i = 0; i < files.size(); ++i) {
                // In the directory case the failing name is still a directory and has no text to
                // compare.
                if (i == at && !f.operation) continue;
                // Files before the failing one must match the golden output; the failing one and
                // those after it keep "old <name>".
                const std::string expected = i < at ? read_file(golden / files[i]) : "old " + files[i] + "\n";
                EXPECT_TRUE(d.text("/work/" + files[i]) == expected) << files[i];
            }
            // The sorted names must be exactly the outputs plus sample.cfg, so no temporary file
            // remains.
            std::vector<std::string> names = files;
            names.push_back("sample.cfg");
            std::sort(names.begin(), names.end());
            EXPECT_EQ(d.names_in("/work"), names);
        }
    }
}

// --- Header blocks ---

TEST_F(OutputTest, HeaderBlocks) {
    // form chooses the writer: 2 calls write_c_header, and otherwise write_asm_header is called
    // with the empty-line flag set for 1; without verbose, only the file name line is written.
    struct Case {
        bool verbose;
        int form;  // 0: assembler, 1: assembler with empty line after the time, 2: C
        const char* expected;
    } cases[] = {
        {true, 0,
         "; QX950 Configuration V.4.00.16 Output\n"
         ";\n"
         "; Source Configuration File Name : app.cfg\n"
         "; Configuration Date : 2024 3/7\n"
         "; Configuration Time : 9:5:3\n"},
        {true, 1,
         "; QX950 Configuration V.4.00.16 Output\n"
         ";\n"
         "; Source Configuration File Name : app.cfg\n"
         "; Configuration Date : 2024 3/7\n"
         "; Configuration Time : 9:5:3\n"
         "\n"},
        {true, 2,
         "/*QX950 Configuration V.4.00.16 Output */\n"
         "/**/\n"
         "/*Source Configuration File Name : app.cfg */\n"
         "/*Configuration Date : 2024 3/7 */\n"
         "/*Configuration Time : 9:5:3 */\n"},
        {false, 0, "; Source Configuration File Name : app.cfg\n"},
        {false, 1, "; Source Configuration File Name : app.cfg\n"},
        {false, 2, "/*Source Configuration File Name : app.cfg */\n"},
    };
    for (const Case& c : cases) {
        // The verbose lines appear only when banner_enabled is set.
        options.banner_enabled = c.verbose;
        const std::string text = written([&](OutputFile& f) {
            if (c.form == 2) write_c_header(f);
            else write_asm_header(f, c.form == 1);
        });
        EXPECT_EQ(text, c.expected) << "verbose " << c.verbose << " form " << c.form;
    }
}

TEST_F(OutputTest, HeaderDateAndTimeHaveNoLeadingZeros) {
    // Year 99 prints as 1999 and month 11 as 12, while 31, 23, 59 and 0 print without padding.
    config_timestamp = {99, 11, 31, 23, 59, 0};
    const std::string text = written([](OutputFile& f) { write_asm_header(f, false); });
    EXPECT_NE(text.find("; Configuration Date : 1999 12/31\n; Configuration Time : 23:59:0\n"), std::string::npos);
}

// --- Number notations ---

TEST_F(OutputTest, NumberNotations) {
    // minus1 is all ones in a Word: through u32 it prints as 0FFFFFFFFH and 4294967295, and
    // through s32 as -1.
    const Word minus1 = static_cast<Word>(-1);
    const std::string text = written([&](OutputFile& f) {
        out(f, "0%lXH|", u32(255));
        out(f, "0%lXH|", u32(0));
        out(f, "0%lXH|", u32(minus1));
        out(f, "0%XH|", static_cast<unsigned>(255));
        out(f, "0%lxH|", u32(255));
        out(f, "0%lxH|", u32(minus1));
        out(f, "0%04XH|", static_cast<unsigned>(5));
        // %04X pads to at least four digits and never cuts, so 0x12345 keeps all five.
        out(f, "0%04XH|", static_cast<unsigned>(0x12345));
        out(f, "%ld|", s32(minus1));
        out(f, "%d|", static_cast<int>(s32(minus1)));
        out(f, "%ld|", s32(0x7FFFFFFF));
        out(f, "%lu|", u32(minus1));
        out(f, "%lu|", u32(10));
        // The 0 before H is literal, so 4 prints as 040H.
        out(f, "0%ld0H|", s32(4));
        out(f, "0%ld0H", s32(7));
    });
    EXPECT_EQ(text,
              "0FFH|00H|0FFFFFFFFH|0FFH|0ffH|0ffffffffH|00005H|012345H|"
              "-1|-1|2147483647|4294967295|10|040H|070H");
}

// out() formats the generators' conversions itself; each must come out as
// the C library prints it.
TEST_F(OutputTest, EveryConversionMatchesTheCLibrary) {
    // Each expected text comes from snprintf with the same format, so the comparison holds
    // whatever width long has.
    const long longs[] = {0, 1, -1, 255, -4, 2147483647L, -2147483647L - 1, LONG_MAX, LONG_MIN};
    // The first value past 32 bits where long has 64 (it has 32 on Windows).
    const unsigned long past_32_bits = static_cast<unsigned long>(ULONG_MAX > 0xFFFFFFFFUL ? 0x100000000ULL : 0x80000000ULL);
    const unsigned long ulongs[] = {0, 1, 0xFF, 0xFFFFFFFFUL, past_32_bits, ULONG_MAX};
    const int ints[] = {0, 7, -7, INT_MAX, INT_MIN};
    const unsigned uints[] = {0, 5, 0xABCD, 0x12345, UINT_MAX};
    char want[256];
    for (long v : longs) {
        std::snprintf(want, sizeof want, "a%ldb\t%ld\n", v, v);
        EXPECT_EQ(want, written([&](OutputFile& f) { out(f, "a%ldb\t%ld\n", v, v); }));
    }
    for (unsigned long v : ulongs) {
        std::snprintf(want, sizeof want, "%lu 0%lXH 0%lxH", v, v, v);
        EXPECT_EQ(want, written([&](OutputFile& f) { out(f, "%lu 0%lXH 0%lxH", v, v, v); }));
    }
    for (int v : ints) {
        std::snprintf(want, sizeof want, "[%d]%c", v, 'z');
        EXPECT_EQ(want, written([&](OutputFile& f) { out(f, "[%d]%c", v, 'z'); }));
    }
    for (unsigned v : uints) {
        std::snprintf(want, sizeof want, "0%XH 0%04XH", v, v);
        EXPECT_EQ(want, written([&](OutputFile& f) { out(f, "0%XH 0%04XH", v, v); }));
    }
    EXPECT_EQ("100% x", written([](OutputFile& f) { out(f, "100%% %s", "x"); }));
    // Two 70000-character arguments must come out whole and in order.
    const std::string long_text(70000, 'q');
    EXPECT_EQ("<" + long_text + ">" + long_text,
              written([&](OutputFile& f) { out(f, "<%s>%s", long_text.c_str(), long_text.c_str()); }));
    // A conversion outside the generators' set still works, through the C library.
    EXPECT_EQ("  7|3.5", written([](OutputFile& f) { out(f, "%3d|%.1f", 7, 3.5); }));
    EXPECT_EQ("plain line\n", written([](OutputFile& f) { out(f, "plain line\n"); }));
}

TEST_F(OutputTest, TextOfNullReferenceIsEmpty) {
    // Reference 0 gives an empty string, and a text reference gives its own text.
    EXPECT_STREQ(txt(0), "");
    EXPECT_STREQ(txt(new_text("TA_TFIFO")), "TA_TFIFO");
}

// --- Name decoration, capacities ---

TEST_F(OutputTest, DecorateEntryNameInPlace) {
    // Only a name that ends in "()" with something before it changes: the final "()" is dropped
    // and "_" is put in front, so "x()()" loses one pair and becomes "_x()", while "()", "a()b"
    // and names without the pair stay as they are.
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"task1()", "_task1"}, {"f()", "_f"},   {"main", "main"}, {"_main", "_main"},
        {"()", "()"},          {"a(b)", "a(b)"}, {"x()()", "_x()"}, {"a()b", "a()b"},
        {"", ""},
    };
    for (const Case& c : cases) {
        Word ref = new_text(c.in);
        std::string* before = text_of(ref);
        std::string* result = decorate_entry_name(ref);
        EXPECT_EQ(result, before) << c.in;  // the model's own text is rewritten
        EXPECT_EQ(*text_of(ref), c.out) << c.in;
    }
    // A null reference gives a null pointer.
    EXPECT_EQ(decorate_entry_name(0), nullptr);
}

TEST_F(OutputTest, DecoratingTwiceChangesNothingMore) {
    // After the first call "inth()" is "_inth", which no longer ends in "()", so the second call
    // leaves it alone.
    Word ref = new_text("inth()");
    decorate_entry_name(ref);
    decorate_entry_name(ref);
    EXPECT_EQ(*text_of(ref), "_inth");
}

// With maximum 8 and count 3 the capacity is 8, with count 10 it is 10, and a maximum of 0 leaves
// the count.
TEST_F(OutputTest, CapacityIsTheLargerOfCountAndMaximum) {
    model.maxdefine.values[maxf::max_task] = 8;
    model.kind(Kind::task).count = 3;
    EXPECT_EQ(capacity(Kind::task), 8u);
    model.kind(Kind::task).count = 10;
    EXPECT_EQ(capacity(Kind::task), 10u);
    model.maxdefine.values[maxf::max_task] = 0;
    EXPECT_EQ(capacity(Kind::task), 10u);
}

TEST_F(OutputTest, CapacityUsesEachKindsOwnMaximum) {
    struct Case {
        Kind kind;
        int max_field;
    } cases[] = {
        {Kind::task, maxf::max_task},         {Kind::flag, maxf::max_flag},
        {Kind::semaphore, maxf::max_sem},     {Kind::dataqueue, maxf::max_dtq},
        {Kind::vdataqueue, maxf::max_vdtq},   {Kind::mailbox, maxf::max_mbx},
        {Kind::memorypool, maxf::max_mpf},    {Kind::variable_memorypool, maxf::max_mpl},
        {Kind::cyclic_hand, maxf::max_cyh},   {Kind::alarm_hand, maxf::max_alh},
    };
    // Setting one kind's maximum to 5 on a fresh model must raise only that kind's capacity; every
    // other kind stays at 0 with no objects.
    for (const Case& c : cases) {
        init_model();
        model.maxdefine.values[c.max_field] = 5;
        for (const Case& other : cases)
            EXPECT_EQ(capacity(other.kind), other.kind == c.kind ? 5u : 0u)
                << kind_keyword(other.kind) << " with max field " << c.max_field;
    }
}

TEST_F(OutputTest, CapacityComparesUnsigned) {
    // Read as signed, 0xFFFFFFFF would be -1 and lose to the count of 2, so the result shows that
    // the comparison is unsigned.
    model.maxdefine.values[maxf::max_flag] = 0xFFFFFFFFu;
    model.kind(Kind::flag).count = 2;
    EXPECT_EQ(capacity(Kind::flag), 0xFFFFFFFFu);
}

TEST_F(OutputTest, BitmapBytes) {
    // The bytes needed for a bitmap of n bits, rounded up: 8 bits fit in 1 byte, 9 need 2, and 255
    // need 32.
    const Word in[] = {0, 1, 8, 9, 16, 17, 255};
    const Word expected[] = {0, 1, 1, 2, 2, 3, 32};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(bitmap_bytes(in[i]), expected[i]) << in[i];
}

}  // namespace
}  // namespace ruz
