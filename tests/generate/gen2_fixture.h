// In-process fixture for the sys_ram.inc, qx950.inc and kernel_id.h writers:
// a fresh model, a scratch working directory with a library directory beside
// it (LIB950), and the messages captured.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "driver/diag.h"
#include "driver/options.h"
#include "driver/run.h"
#include "model/defaults.h"
#include "model/model.h"
#include "test_support.h"

namespace ruz::gen2 {

namespace fs = std::filesystem;

struct GenFixture : ::testing::Test {
    test::ScratchDir scratch;
    fs::path lib, work, old_cwd;
    char* buf = nullptr;
    std::size_t size = 0;
    std::FILE* msgs = nullptr;
    std::optional<std::string> saved_lib;

    void SetUp() override {
        reset_run_state();
        init_model();
        current_file_name = "app.cfg";
        options.banner_enabled = false;
        msgs = open_memstream(&buf, &size);
        message_out = msgs;
        lib = scratch / "lib";
        work = scratch / "work";
        fs::create_directories(lib);
        fs::create_directories(work);
        old_cwd = fs::current_path();
        fs::current_path(work);
        if (const char* v = std::getenv("LIB950")) saved_lib = v;
        setenv("LIB950", lib.c_str(), 1);
    }

    void TearDown() override {
        fs::current_path(old_cwd);
        if (saved_lib) setenv("LIB950", saved_lib->c_str(), 1);
        else unsetenv("LIB950");
        message_out = stdout;
        std::fclose(msgs);
        std::free(buf);
    }

    std::string messages() {
        std::fflush(msgs);
        return std::string(buf, size);
    }

    // Runs a writer and returns the status of a run it ended, or -1.
    template <typename F>
    int run_writer(F writer) {
        try {
            writer();
        } catch (const RunEnd& end) {
            return end.status;
        }
        return -1;
    }

    // Appends an object with the next ID, as the checks leave the lists.
    ObjectDef* add(Kind k, std::initializer_list<std::pair<int, Word>> fields) {
        KindState& ks = model.kind(k);
        ObjectDef def;
        def.id = ks.count + 1;
        def.given = closed_bit;
        for (auto [n, v] : fields) def.fields[static_cast<std::size_t>(n)] = v;
        ObjectDef* o = new_object(def);
        ks.list.push_back(o);
        ++ks.count;
        return o;
    }

    static Word t(const char* s) { return new_text(s); }
    static std::string output(const char* name) { return test::read_file(name); }
};

}  // namespace ruz::gen2
