// --diff OLD NEW: what changed between two configurations, each a .cfg read
// and checked as a run would (nothing written) or a JSON resource report.
#pragma once

namespace ruz {

// Compares options.diff_files and prints the differences in
// options.diff_format (text, markdown or json); ends the run with 0 when
// they are equal, 1 when they differ, or an error's number.
[[noreturn]] void run_diff();

}  // namespace ruz
