// In-process fixture for the generators: a fresh model, a scratch working
// directory as the current directory with a library directory beside it
// (LIB950), and the messages captured.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "base/diag.h"
#include "base/run_options.h"
#include "reader/configurations.h"
#include "model/defaults.h"
#include "model/model.h"
#include "model_builder.h"
#include "test_support.h"

namespace ruz::test {

namespace fs = std::filesystem;

struct GenFixture : ::testing::Test {
    test::ScratchDir scratch;
    fs::path lib = scratch.subdir("lib");
    fs::path work = scratch.subdir("work");
    test::ScopedCwd in_work{work};
    test::ScopedEnv lib950{"LIB950", lib.string().c_str()};
    test::MessageCapture capture;

    void SetUp() override {
        reset_run_state();
        init_model();
        current_file_name = "app.cfg";
        options.banner_enabled = false;
    }

    std::string messages() { return capture.text(); }

    static std::string output(const char* name) { return test::read_file(name); }
};

}  // namespace ruz::test
