// Drives the reader in-process: a fresh run state and model, captured
// messages, and configuration text parsed from a temporary file.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

#include "base/diag.h"
#include "reader/configurations.h"
#include "model/defaults.h"
#include "model/model.h"
#include "reader/reader.h"
#include "test_support.h"

namespace ruz::test {

class ReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset_run_state();
        init_model();
        capture_.clear();
        current_file_name = "t.cfg";
        current_line = 1;
    }

    // A fresh run state, model and message capture within one test.
    void restart() { SetUp(); }

    // Parses `text` as the default file (default_mode as set) and returns
    // parse_file's result, or nullopt when the run ended (`ended` holds its status).
    std::optional<int> parse(const std::string& text) {
        std::FILE* f = std::tmpfile();
        std::fwrite(text.data(), 1, text.size(), f);
        std::rewind(f);
        std::optional<int> result;
        try {
            result = parse_file(f);
        } catch (const RunEnd& e) {
            ended = e.status;
        }
        std::fclose(f);
        return result;
    }

    // As the user's file.
    std::optional<int> parse_user(const std::string& text) {
        model.default_mode = false;
        current_line = 1;
        return parse(text);
    }

    std::string messages() { return capture_.text(); }

    static std::string error(const std::string& text, int line) {
        return "ruz950 Error : " + text + " near line " + std::to_string(line) + " (t.cfg)\n";
    }
    static std::string warning(const std::string& text, int line) {
        return "ruz950 Warning : " + text + " near line " + std::to_string(line) + " (t.cfg)\n";
    }

    std::optional<int> ended;

private:
    MessageCapture capture_;
};

}  // namespace ruz::test
