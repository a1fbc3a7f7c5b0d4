// Reading a configuration file into the model.
#pragma once
#include <cstdio>
#include <string>

namespace ruz {

// Parses `in` to its end or to the first syntax error, running the
// definition actions as statements are recognised. 0: accepted; 1: stopped.
int parse_file(std::FILE* in);
// The same for a text already read.
int parse_text(std::string text);

// Forgets the scanner's carried state (current definition, after "=") and
// the parser's stacks; used at the start of a run.
void reset_reader();

}  // namespace ruz
