/*
 * Drives the reading phase of a run. default.cfg is found and parsed, its defaults are completed
 * and the model is reset, and then the user's configuration is parsed from memory or from disk and
 * checked as a whole. current_file_name and current_line are shared with the parser for its
 * messages and are set before each parse. form_config_name builds the file name, and
 * reset_run_state returns the globals to their start.
 */
#include "reader/configurations.h"

#include <cctype>
#include <cerrno>
#include <string>
#include <utility>

#include "base/diag.h"
#include "base/files.h"
#include "base/run_options.h"
#include "model/checks.h"
#include "model/defaults.h"
#include "model/model.h"
#include "reader/reader.h"

namespace ruz {

std::string form_config_name(const char* arg) {
    std::string name = arg;
    std::size_t dot = name.rfind('.');
    bool has_cfg = false;
    if (dot != std::string::npos) {
        std::string ext = name.substr(dot + 1);
        // Only an extension of exactly three letters after the last dot counts, in any case:
        // "a.CFG" stays, "a.cfgx" becomes "a.cfgx.cfg" and "a" becomes "a.cfg".
        has_cfg = ext.size() == 3 && std::tolower(static_cast<unsigned char>(ext[0])) == 'c' &&
                  std::tolower(static_cast<unsigned char>(ext[1])) == 'f' &&
                  std::tolower(static_cast<unsigned char>(ext[2])) == 'g';
    }
    if (!has_cfg) name += ".cfg";
    return name;
}

namespace {

void read_configuration(std::string text) {
    // Each file counts its lines from 1.
    current_line = 1;
    parse_text(std::move(text));
}

}  // namespace

std::string read_default_configuration() {
    std::string defaults;
    current_file_name = "default.cfg";
    if (const int error = read_text_file("default.cfg", defaults); error != 0) {
        // Only a file that is not there, or not the user's to read, gives way
        // to the library's.
        if (!no_such_file(error) && error != EACCES) emit_error(135, 1, 0);
        auto found = find_file("default.cfg", library_variable, &defaults);
        if (!found) {
            // Where the installed library was looked for; LIB950 the user
            // set speaks for itself.
            if (!library_variable_set()) print_search_path();
            emit_error(135, 1, 0);
        }
        current_file_name = *found;
    }
    return defaults;
}

void read_configurations(const std::string& config_file_name, const std::string* user_text) {
    emit_progress(0);
    read_configuration(read_default_configuration());
    // This saves the default file's path before the user's name replaces current_file_name.
    default_file_name = current_file_name;
    complete_defaults();
    reset_for_user_file();

    emit_progress(1);
    // Turning default_mode off before the parse makes the actions treat the statements that follow
    // as the user's.
    model.default_mode = false;
    std::string user;
    // When text is passed in, the disk is not read.
    if (user_text != nullptr)
        user = *user_text;
    else if (read_text_file(config_file_name, user) != 0)
        emit_error(136, 1, 0, config_file_name);
    current_file_name = config_file_name;
    read_configuration(std::move(user));
    // The checks run once, over defaults and user statements together.
    check_model();
}

void reset_run_state() {
    options = RunOptions{};
    config_timestamp = Timestamp{};
    reset_diagnostics();
    reset_reader();
    reset_texts();
    reset_objects();
}

}  // namespace ruz
