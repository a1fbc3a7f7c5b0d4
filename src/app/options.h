// The command line: option letters, long options, the configuration file's
// name, and the moment of the run. What they set is base/run_options.h.
#pragma once
#include <string>

#include "base/run_options.h"

namespace ruz {

// The next option letter of the command line, 0 when the options end (at the
// last argument, which names the configuration file). An argument that is
// not an option, or a letter not in `letters`, is reported (errors 130, 129).
int next_option(int argc, char** argv, const char* letters);
void reset_option_scanner();
// Takes the long options (--help, --version, --lsp, --report[=]FILE,
// --ram-budget=BYTES, --rom-budget=BYTES, --diff OLD NEW, --diff-format=F,
// --format, and --check when --format is given) out of
// argv, and "--" followed by one argument, which ends the options: that
// argument is the configuration file even when it begins with "-". Sets the
// new argc; the remaining arguments keep their order. Anything else that
// begins with "--" (an unknown long option, --report without a file, "--"
// not followed by exactly one argument) stays in its place, where
// next_option() reports it as error 129 with the letter "-", as it reports
// an unknown letter, so that the options before it take effect (-s: no
// banner with the usage text).
void take_long_options(int& argc, char** argv);
// Applies one option letter; false when the letter calls for the usage text.
bool apply_option(int letter);
// False while -Wipl or -Eipl has been begun and not finished.
bool ipl_options_complete();
// Takes the date and time of the run once: the local clock, or
// SOURCE_DATE_EPOCH (seconds since 1970, as UTC) when that is set to a valid
// number, so that reproducible builds get identical files.
void take_timestamp();

}  // namespace ruz
