// The program's entry: options, banner or usage, and the fixed run sequence.
#pragma once

namespace ruz {

// Runs the configurator and returns the exit status (0, 128 or an error number).
int run(int argc, char** argv);

}  // namespace ruz
