// In-process fixture for the generators: a fresh model, a scratch working
// directory as the current directory with a library directory beside it
// (LIB950), and the messages captured.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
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
using test::run_end_status;

struct GenFixture : ::testing::Test {
    test::ScratchDir scratch;
    fs::path lib = scratch.subdir("lib");
    fs::path work = scratch.subdir("work");
    test::ScopedCwd in_work{work};
    test::ScopedEnv lib950{"LIB950", lib.c_str()};
    test::MessageCapture capture;

    void SetUp() override {
        reset_run_state();
        init_model();
        current_file_name = "app.cfg";
        options.banner_enabled = false;
    }

    std::string messages() { return capture.text(); }

    // Appends an object with the next ID, as the checks leave the lists.
    static ObjectDef* add(Kind k, std::initializer_list<std::pair<int, Word>> fields) {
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
