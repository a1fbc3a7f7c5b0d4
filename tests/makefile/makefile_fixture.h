// In-process fixture for the source scan and the makefile writer: a fresh
// application directory as the current directory, a small kernel library in
// LIB950, and the messages captured.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "makefile/makefile.h"
#include "makefile/sources.h"
#include "base/diag.h"
#include "base/platform.h"
#include "reader/configurations.h"
#include "model/defaults.h"
#include "test_support.h"

namespace ruz::test {

// The library's start-up files and includes, kept tiny.
inline const char* const lib_crt0 = "; C start-up\n\t.include\tc_sec.inc\t; sections\n\t.end\n";
inline const char* const lib_start = "; assembler start-up\n\t.include asm_sec.inc\n\t.end\n";
inline const char* const lib_c_sec = "; C sections\n";
inline const char* const lib_asm_sec = "; assembler sections\n";
inline const char* const lib_sys_ram = "; RAM areas\n";
inline const char* const lib_makefile = "PROGRAM\t=\nSRCS\t=\nLIBS\t=\n\nall: $(PROGRAM).x30\n";

// A name as the makefile writes it: as it is on POSIX; on Windows in lower
// case, with "/" for each "\\".
inline std::string in_makefile(std::string name) {
    if (!posix_names)
        for (char& c : name) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c == '\\' ? '/' : c;
    return name;
}
// The C start-up file copied from the library, and its object.
inline const std::string crt0_a77 = in_makefile("CRT0QX.A77");
inline const std::string crt0_r77 = in_makefile("CRT0QX.r77");

class BuildTest : public ::testing::Test {
protected:
    ScratchDir work;  // the application's directory
    ScratchDir lib;   // the kernel library
    ScopedCwd in_work{work.path};
    ScopedEnv lib950{"LIB950", lib.path.string().c_str()};
    ScopedEnv inc950{"INC950", nullptr};
    ScopedEnv inc{"INC", nullptr};
    MessageCapture capture;

    void SetUp() override {
        reset_run_state();
        init_model();
        write_file(lib / "CRT0QX.A77", lib_crt0);
        write_file(lib / "START.A77", lib_start);
        write_file(lib / "c_sec.inc", lib_c_sec);
        write_file(lib / "asm_sec.inc", lib_asm_sec);
        write_file(lib / "sys_ram.inc", lib_sys_ram);
        write_file(lib / "makefile.dos", lib_makefile);
        current_file_name = "sample.cfg";
    }

    std::string messages() { return capture.text(); }

    void file(const std::string& name, const std::string& text = "") { write_file(work / name, text); }
    std::string text_of(const std::string& name) { return read_file(work / name); }

    // The scan; the status when it ends the run, else -1.
    int scan(SourceSet& set) {
        return run_end_status([&] { scan_sources(set); });
    }

    // The makefile stage as the driver calls it; -1 when it returns.
    int make() { return run_end_status(write_makefile); }

    static std::vector<std::string> names(const SourceSet& set) {
        std::vector<std::string> v;
        for (const SourceFile& s : set.sources) v.push_back(s.name);
        return v;
    }

    void clear_work() {
        for (const auto& e : fs::directory_iterator(work.path)) fs::remove_all(e.path());
    }

    // Files of the application directory whose names start with `prefix`.
    std::vector<std::string> files_starting(const std::string& prefix) {
        std::vector<std::string> v;
        for (const auto& e : fs::directory_iterator(work.path)) {
            std::string n = e.path().filename().string();
            if (n.rfind(prefix, 0) == 0) v.push_back(n);
        }
        return v;
    }

    // The files of the application directory named "makefile" in any case
    // (on Windows, whose file system ignores case, there is one at most).
    std::vector<std::string> makefiles() {
        std::vector<std::string> v;
        for (const auto& e : fs::directory_iterator(work.path)) {
            std::string n = e.path().filename().string();
            std::string lower = n;
            for (char& c : lower) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
            if (lower == "makefile") v.push_back(n);
        }
        std::sort(v.begin(), v.end());
        return v;
    }
};

using Strings = std::vector<std::string>;

}  // namespace ruz::test
