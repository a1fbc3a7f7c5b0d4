// The file system in memory and run-state handling shared by the fuzz targets.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "base/diag.h"
#include "base/disk.h"
#include "reader/configurations.h"
#include "model/defaults.h"
#include "model/model.h"
#include "memory_disk.h"

namespace fuzz {

namespace fs = std::filesystem;

// Set by a target when the stage under test ran to its end for the input;
// the seed replay counts it, so that a target that never reaches its code
// is noticed.
inline bool stage_completed = false;

// Fixes the time zone: with TZ unset the C library takes a new copy of the
// zone's name on every local-time conversion (and releases the old one out
// of the fuzzer's sight), so that each run would look like a leak.
inline void fix_time_zone() {
    if (setenv("TZ", "UTC", 1) != 0) std::abort();
}

// The kernel library the targets use.
inline fs::path library_dir() {
    const char* lib = std::getenv("RUZ950_FUZZ_LIB");
    return lib ? fs::path(lib) : fs::path(RUZ950_SOURCE_DIR "/lib950");
}

// The file system in memory that a target's runs use, made on first use:
// the kernel library's files in /lib (LIB950), the current directory /work.
// The run's files and the source scan's both go through it, so that an
// execution costs no system call for its files.
inline ruz::test::MemoryDisk& memory_tree() {
    static ruz::test::MemoryDisk* const tree = [] {
        auto* t = new ruz::test::MemoryDisk("/work");
        t->add_tree(library_dir().string(), "/lib");
        fix_time_zone();
        ruz::use_disk(t);
        ruz::use_scan_disk(t);
        if (setenv("LIB950", "/lib", 1) != 0) std::abort();
        ruz::message_out = std::fopen("/dev/null", "w");
        return t;
    }();
    return *tree;
}

inline std::string read_bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Ends the process as a finding, naming the broken rule.
[[noreturn]] inline void finding(const std::string& what) {
    std::fprintf(stderr, "FINDING: %s\n", what.c_str());
    std::abort();
}

// A fresh run state with the start-up model, so that one generator or the
// makefile stage can run alone.
inline void fresh_run() {
    ruz::reset_run_state();
    ruz::init_model();
    ruz::current_file_name = "u.cfg";
    ruz::current_line = 0;
}

// Releases the run's state when an execution ends, so that every execution
// frees what it allocated: the fuzzer runs an execution that ends with more
// allocations than releases a second time, to look for a leak.
struct ReleaseRunAtEnd {
    ReleaseRunAtEnd() = default;
    ReleaseRunAtEnd(const ReleaseRunAtEnd&) = delete;
    ReleaseRunAtEnd& operator=(const ReleaseRunAtEnd&) = delete;
    ~ReleaseRunAtEnd() {
        ruz::model = ruz::Model{};
        ruz::reset_run_state();
    }
};

template <class F>
void catch_end(F f) {
    try {
        f();
    } catch (const ruz::RunEnd&) {
    }
}

}  // namespace fuzz
