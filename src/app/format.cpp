#include "app/format.h"

#include <string>
#include <vector>

#include "base/diag.h"
#include "base/files.h"
#include "base/output_file.h"
#include "base/run_options.h"
#include "model/defaults.h"
#include "model/model.h"
#include "reader/configurations.h"
#include "reader/format.h"
#include "reader/reader.h"

namespace ruz {

namespace {

void note_stop(const MessageRecord& m, void* context) {
    if (m.error && stops_formatting(m.number, m.text)) *static_cast<bool*>(context) = true;
}

// Whether the reader takes `text` without a message that says it does not
// scan or parse. Nothing is shown; default.cfg is not needed for this.
bool reads_cleanly(const std::string& name, const std::string& text) {
    reset_run_state();
    bool stopped = false;
    const MessageListener previous = set_message_listener(note_stop, &stopped);
    try {
        init_model();
        model.default_mode = false;
        current_file_name = name;
        current_line = 1;
        stopped = parse_text(text) != 0 || stopped;
    } catch (const RunEnd&) {
        stopped = true;  // a fatal message, or too many
    }
    set_message_listener(previous, nullptr);
    reset_run_state();
    return !stopped;
}

// The messages of a run that reads `text` as the configuration file `name`,
// up to the end of its reading, and the end of the run with its status.
[[noreturn]] void report_reading(const std::string& name, const std::string& text, uint32_t line) {
    init_model();
    current_line = 1;
    parse_text(read_default_configuration());
    default_file_name = current_file_name;
    complete_defaults();
    reset_for_user_file();
    model.default_mode = false;
    current_file_name = name;
    current_line = 1;
    parse_text(text);
    end_run_if_errors();
    // Nothing the reader refuses, but no layout either.
    current_line = 0;
    emit_error(138, 0, line, "syntax error");
    end_run_if_errors();
    end_run(138);
}

}  // namespace

void run_format(int argc, char** argv) {
    const bool check = options.format_check;
    std::vector<std::string> names;
    for (int i = 1; i < argc; ++i) names.push_back(form_config_name(argv[i]));
    bool changed = false;
    for (const std::string& name : names) {
        reset_run_state();
        std::string text;
        if (read_text_file(name, text) != 0) emit_error(136, 1, 0, name);
        const FormatResult r = format_configuration(text);
        if (!r.ok || !reads_cleanly(name, text)) report_reading(name, text, r.error_line);
        if (r.text == text) continue;
        changed = true;
        if (check) {
            print_message("%s: would be reformatted\n", name.c_str());
        } else {
            OutputFile out(name);
            out.put(r.text);
            out.commit();
        }
    }
    end_run(check && changed ? 1 : 0);
}

}  // namespace ruz
