// The program's entry: options, banner or usage, and the fixed run sequence.
#pragma once

namespace ruz {

// Runs the configurator and returns the exit status (0, 128 or an error number).
int run(int argc, char** argv);

// Option scanner state, exposed for tests.
int next_option(int argc, char** argv, const char* letters);
void reset_option_scanner();

}  // namespace ruz

namespace ruz {
// Returns every piece of run state to its start (options, messages, reader,
// texts, model objects); run() does this first, tests may call it directly.
void reset_run_state();
}  // namespace ruz
