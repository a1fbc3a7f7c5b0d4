// The whole run up to the first generated file, the part that the command
// line and the language server share: default.cfg and the configuration read
// into the model and checked, and the run state returned to its start.
#pragma once
#include <string>

namespace ruz {

// Returns every piece of run state to its start (settings, messages, reader,
// texts, model objects); a run and each
// of the language server's checks begin with it, tests may call it directly.
// The configuration file's name: the argument, with ".cfg" appended unless
// it already ends in ".cfg" (any case).
std::string form_config_name(const char* arg);

void reset_run_state();

// The text of default.cfg as a run finds it: the current directory's, else
// the first in the library directories; current_file_name becomes its path.
// Error 135 (fatal) when there is none.
std::string read_default_configuration();

// Reads default.cfg and then the configuration `user_text` (the file
// `config_file_name`, read from disk when `user_text` is null) into a model
// made ready with init_model(), and checks the result: the whole run up to
// the first generated file. Messages and the end of the run as in run().
void read_configurations(const std::string& config_file_name, const std::string* user_text);
}  // namespace ruz
