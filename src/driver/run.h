// The program's entry: options, banner or usage, and the fixed run sequence.
#pragma once

namespace ruz {

// Runs the configurator and returns the exit status (0, 128 or an error number).
int run(int argc, char** argv);

// Returns every piece of run state to its start (options, messages, reader,
// texts, model objects); run() does this first, tests may call it directly.
void reset_run_state();
}  // namespace ruz
