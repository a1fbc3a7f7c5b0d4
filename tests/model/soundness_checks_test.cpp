// Configurations that would give a kernel that does not build or runs
// wrongly end with an error naming the object or vector, and nothing is
// written; the sound forms next to them still run.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <set>
#include <sstream>

#include "test_support.h"
#include "verify_outputs.h"

namespace ruz::test {
namespace {

// Lines 1 to 3; a case's own lines follow from line 4.
std::string base(const std::string& tic_nume = "1", const std::string& clock = "16MHz") {
    return "system { stack_size = 300H; priority = 4; system_IPL = 4; message_pri = 1; timeout = NO; tic_nume = " +
           tic_nume + "; tic_deno = 1; task_pause = NO; };\n" + "clock { mpu_clock = " + clock +
           "; timer = A0; IPL = 3; };\n"
           "task[] { entry_address = main(); name = ID_main; stack_size = 100H; priority = 1; exinf = 0; "
           "initial_start = ON; context = R0; };\n";
}

std::string joined_problems(const fs::path& dir) {
    std::string all;
    for (const std::string& p : verify_outputs(read_outputs(dir))) all += p + "\n";
    return all;
}

// The error lines of a run's messages (a case's blocks may leave out fields
// that are only warned about).
std::string errors_of(const std::string& output) {
    std::string errors;
    for (const std::string& line : split_lines(output))
        if (line.rfind("ruz950 Error", 0) == 0) errors += line + "\n";
    return errors;
}

class Soundness : public ::testing::Test {
protected:
    ScratchDir dir;
    fs::path lib = make_library(dir.path);

    RunResult run(const std::string& config, const std::string& name = "u") {
        write_file(dir / (name + ".cfg"), config);
        return run_ruz(dir.path, {"-s", name}, {{"LIB950", lib.string()}});
    }
};

struct Refused {
    const char* what;
    std::string config;
    std::string output;
    int status;
};

TEST_F(Soundness, RefusedConfigurations) {
    const Refused rows[] = {
        // service calls and their vectors
        {"handler on a service call's vector", base() + "interrupt_vector[60] { entry_address = h60(); os_int = YES; };\n",
         "ruz950 Error : double definition interrupt_vector[60] near line 4 (u.cfg)\n", 147},
        {"os_int on a service call's vector",
         base() + "interrupt_vector[63] { entry_address = __SYS_DMY_INH; os_int = YES; };\n",
         "ruz950 Error : double definition interrupt_vector[63] near line 4 (u.cfg)\n", 147},
        {"moved call onto another call's kernel vector", base() + "chg_service_call_vector { call_vector_63 = 62; };\n",
         "ruz950 Error : double definition chg_service_call_vector[62] near line 4 (u.cfg)\n", 147},
        {"moved call onto a user's handler",
         base() + "chg_service_call_vector { call_vector_58 = 20; };\n"
                  "interrupt_vector[20] { entry_address = h20(); os_int = NO; };\n",
         "ruz950 Error : double definition interrupt_vector[20] near line 5 (u.cfg)\n", 147},
        {"moved call onto the system timer's vector", base() + "chg_service_call_vector { call_vector_55 = 12; };\n",
         "ruz950 Error : system timer's vector <12> conflict near line 4 (u.cfg)\n", 167},
        // names
        {"a name given twice across kinds", base() + "flag[] { name = ID_main; };\n",
         "ruz950 Error : double definition <ID_main> near line 4 (u.cfg)\n", 146},
        {"a macro of the library's kernel_sysint.h", base() + "semaphore[] { name = TMO_FEVR; };\n",
         "ruz950 Error : double definition <TMO_FEVR> near line 4 (u.cfg)\n", 146},
        {"a constant of the library's qx950.inc", base() + "semaphore[] { name = TA_ACT; };\n",
         "ruz950 Error : double definition <TA_ACT> near line 4 (u.cfg)\n", 146},
        {"a register in lower case", base() + "flag[] { name = r0; };\n",
         "ruz950 Error : double definition <r0> near line 4 (u.cfg)\n", 146},
        {"a switch of sys_rom.inc", base() + "flag[] { name = test; };\n",
         "ruz950 Error : double definition <test> near line 4 (u.cfg)\n", 146},
        {"a count of the generated files", base() + "mailbox[] { name = __NUM_TSK; };\n",
         "ruz950 Error : double definition <__NUM_TSK> near line 4 (u.cfg)\n", 146},
        {"an entry's symbol", base() + "mailbox[] { name = _main; };\n",
         "ruz950 Error : double definition <_main> near line 4 (u.cfg)\n", 146},
        {"an entry that is a service call", base() + "alarm_hand[] { name = ID_alm; entry_address = act_tsk(); };\n",
         "ruz950 Error : double definition <act_tsk()> near line 4 (u.cfg)\n", 146},
        // names and entries that are no symbols
        {"a list as entry", base() + "task[] { entry_address = a,b; name = ID_b; };\n",
         "ruz950 Error : illegal task.entry_address --> <a,b> near line 4 (u.cfg)\n", 140},
        {"a nested call as entry", base() + "alarm_hand[] { name = ID_alm; entry_address = f()(); };\n",
         "ruz950 Error : illegal alarm_hand.entry_address --> <f()()> near line 4 (u.cfg)\n", 140},
        {"a function-like name", base() + "flag[] { name = f(); };\n",
         "ruz950 Error : illegal flag.name --> <f()> near line 4 (u.cfg)\n", 140},
        {"a list as name", base() + "flag[] { name = a,b; };\n",
         "ruz950 Error : illegal flag.name --> <a,b> near line 4 (u.cfg)\n", 140},
        {"a keyword of C as name", base() + "flag[] { name = int; };\n",
         "ruz950 Error : illegal flag.name --> <int> near line 4 (u.cfg)\n", 140},
        // the system timer
        {"a reload count beyond 16 bits", base("100", "32MHz"),
         "ruz950 Error : system timer count range error --> <99999> near line 2 (u.cfg)\n", 175},
        {"a tick shorter than a timer step", base("1", "0.0005MHz"),
         "ruz950 Error : system timer count range error --> <-1> near line 2 (u.cfg)\n", 175},
        {"no clock", base("1", "0MHz"), "ruz950 Error : illegal clock.mpu_clock --> <0> near line 2 (u.cfg)\n", 139},
        {"a clock beyond 32 bits", base("1", "5000MHz"),
         "ruz950 Error : illegal number expression --> <5000MHz> near line 2 (u.cfg)\n", 140},
    };
    for (const Refused& row : rows) {
        SCOPED_TRACE(row.what);
        for (const std::string& name : generated_files) fs::remove(dir / name);
        RunResult r = run(row.config);
        EXPECT_EQ(errors_of(r.output), row.output);
        EXPECT_EQ(r.status, row.status);
        for (const std::string& name : generated_files) EXPECT_FALSE(fs::exists(dir / name)) << name;
    }
}

// Forms next to the refused ones that stay accepted.
TEST_F(Soundness, AcceptedNeighbours) {
    const std::pair<const char*, std::string> rows[] = {
        {"the dummy handler on a service call's vector",
         base() + "interrupt_vector[60] { entry_address = __SYS_DMY_INH; os_int = NO; };\n"},
        {"two calls swapped", base() + "chg_service_call_vector { call_vector_63 = 62; call_vector_62 = 63; };\n"},
        {"assembler symbols as entries",
         base() + "alarm_hand[] { name = ID_alm; entry_address = _alm; };\n"
                  "cyclic_hand[] { name = ID_cyc; entry_address = $cyc; interval_counter = 5; };\n"},
        {"a reload count within 16 bits", base("2", "32MHz")},
    };
    for (const auto& [what, config] : rows) {
        SCOPED_TRACE(what);
        RunResult r = run(config);
        EXPECT_EQ(r.status, 0) << r.output;
        EXPECT_EQ(joined_problems(dir.path), "");
    }
}

// The names the library's templates take are read from the templates
// found through LIB950: a macro added to the library's kernel_sysint.h is
// refused as a name at once.
TEST_F(Soundness, TemplateSymbolsAreReadFromTheLibrary) {
    const std::string config = base() + "flag[] { name = BOARD_LED; };\n";
    RunResult r = run(config);
    ASSERT_EQ(r.status, 0) << r.output;
    write_file(lib / "kernel_sysint.h", read_file(lib / "kernel_sysint.h") + "#define BOARD_LED 7\n");
    r = run(config);
    EXPECT_EQ(errors_of(r.output), "ruz950 Error : double definition <BOARD_LED> near line 4 (u.cfg)\n");
    EXPECT_EQ(r.status, 146);
}

// Every symbol that the generated files of the small case define, declare
// or #define is refused as an object's name, apart from the case's own
// names and entries: the list of the generated files' symbols is complete.
TEST(SoundnessNames, EverySymbolOfTheGeneratedFilesIsRefused) {
    const fs::path small = source_dir() / "tests" / "golden" / "small";
    std::set<std::string> symbols;
    for (const char* file : {"sys_rom.inc", "sys_ram.inc", "qx950.inc", "vector.tpl", "kernel_id.h"}) {
        for (std::string line : split_lines(read_file(small / file))) {
            line = line.substr(0, line.find(';'));
            const auto word_at = [&](std::size_t at) {
                std::size_t end = at;
                while (end < line.size() && (std::isalnum(static_cast<unsigned char>(line[end])) || line[end] == '_')) ++end;
                return line.substr(at, end - at);
            };
            if (line.rfind("#define ", 0) == 0) {
                symbols.insert(word_at(8));
            } else if (!line.empty() && line[0] != '\t' && line[0] != ' ' && line[0] != '.' && line[0] != '#' &&
                       line[0] != '/' && line[0] != '*') {
                symbols.insert(word_at(0));
            } else if (const std::size_t glb = line.find(".GLB"); glb != std::string::npos) {
                std::string rest = line.substr(glb + 4);
                for (char& c : rest)
                    if (c == ',' || c == '\t') c = ' ';
                std::istringstream words(rest);
                for (std::string w; words >> w;) symbols.insert(w);
            }
        }
    }
    for (const char* own : {"ID_main", "ID_idle", "ID_flg", "ID_sem", "ID_mbx", "ID_mpf", "ID_mpl", "ID_cyc", "ID_alm",
                            "ID_dtq", "ID_vdtq", "_main", "_idle", "_cyc", "_alm", "_uart0_rx", "_fast_isr", "_wdt", ""})
        symbols.erase(own);
    ASSERT_GT(symbols.size(), 150u);
    MemoryDisk disk("/work");
    disk.add_tree(shipped_library().string(), "/lib");
    for (const std::string& symbol : symbols) {
        disk.add_file("/work/u.cfg", base() + "flag[] { name = " + symbol + "; };\n");
        std::string messages;
        const int status = run_on(disk, {"-s", "u"}, messages);
        EXPECT_TRUE(status == 146 || status == 140) << symbol << "\n" << messages;  // 140: a keyword of C
    }
}

// Flags created at run time have their control blocks: the area is sized by
// the capacity, not by the flags defined (3 bytes a flag and two bitmaps).
TEST_F(Soundness, FlagAreaSizedByCapacity) {
    RunResult r = run(base() + "maxdefine { max_flag = 4; };\n");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(read_file(dir / "sys_ram.inc").find("__QX_FCBSZ\t.EQU\t14\t; Event Flag Management Area\n"),
              std::string::npos);
    EXPECT_EQ(joined_problems(dir.path), "");
}

#ifndef _WIN32
// A configuration path holding "*/" cannot end the headers' comments.
TEST_F(Soundness, PathThatWouldEndACComment) {
    fs::create_directory(dir / "x*");
    write_file(dir / "x*" / "t.cfg", base());
    RunResult r = run_ruz(dir.path, {"-s", "x*/t.cfg"}, {{"LIB950", lib.string()}});
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(read_file(dir / "kernel_sysint.h").find("/*Source Configuration File Name : x*\\/t.cfg */\n"),
              std::string::npos);
    EXPECT_NE(read_file(dir / "kernel_id.h").find("; Source Configuration File Name : x*\\/t.cfg\n"), std::string::npos);
    EXPECT_NE(read_file(dir / "sys_rom.inc").find("; Source Configuration File Name : x*/t.cfg\n"), std::string::npos);
    if (std::system("gcc --version >/dev/null 2>&1") == 0) {
        std::string complaints;
        for (const std::string& c : compile_headers(dir.path)) complaints += c;
        EXPECT_EQ(complaints, "");
    }
}
#endif

}  // namespace
}  // namespace ruz::test
