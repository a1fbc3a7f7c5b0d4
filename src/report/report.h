// The resource report (--report FILE): what the configuration costs in RAM,
// stacks and vectors, as JSON or as an HTML page.
#pragma once

namespace ruz {

// Whether this program was built with the report (it needs the JSON library).
bool report_built();
// Checks the names of the reports asked for, before anything is written: a
// name must end in .json or .html (any case); another is error 130, fatal.
// Without the report built, asking for one ends the run (status 128).
void check_report_names();
// Writes every report that the command line asked for, after the kernel
// files; called only by a run that has succeeded so far.
void write_reports();

}  // namespace ruz
