// --format FILE... and --format --check FILE...: configuration files in
// their canonical layout (reader/format.h).
#pragma once

namespace ruz {

// Formats each file named by argv[1] to argv[argc - 1] in place, or with
// options.format_check only names those that would change. A file that
// does not scan or parse is left as it is: its messages are those of a run
// that reads it, and the run ends with that run's status. Ends the run:
// 0, or 1 when checking and some file would change.
[[noreturn]] void run_format(int argc, char** argv);

}  // namespace ruz
