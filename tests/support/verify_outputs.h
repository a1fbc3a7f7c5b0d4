// The generated kernel files read as their consumers read them: the
// assembler takes sys_rom.inc, sys_ram.inc and qx950.inc as one module and
// vector.tpl as another, the C compiler takes kernel_id.h with
// kernel_sysint.h. verify_outputs() reports what either would refuse or
// build wrongly: symbols defined twice or used without a definition or a
// .GLB, tables whose length is not their count, stack and pool areas that
// differ from the tables, vector tables that contradict the configuration
// the files state, and numbers outside the assembler's syntax and widths.
#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace ruz::test {

// The generated files by name ("sys_rom.inc", ..., "kernel_id.h").
using OutputTexts = std::map<std::string, std::string>;

// The six kernel files of a directory; a missing file reads as empty.
OutputTexts read_outputs(const std::filesystem::path& dir);

// One line per problem found, each naming its file; empty when sound.
std::vector<std::string> verify_outputs(const OutputTexts& files);

// A C file that includes kernel_id.h and checks at compile time that every
// ID macro has the value qx950.inc gives its name and lies within its kind's count.
std::string id_check_source(const OutputTexts& files);

// Compiles id_check_source() with the two headers of `dir` by
// `gcc -std=c99 -Wall -Wextra -Werror -Wno-unknown-pragmas`; the compiler's
// complaints, or nothing when it accepts them. The C file is written into `dir`.
std::vector<std::string> compile_headers(const std::filesystem::path& dir);

// A valid configuration made from `seed`: every kind, counts and capacities,
// the fields' ranges, timers, moved service calls and interrupt vectors
// drawn at random within what the checks accept.
std::string random_configuration(std::uint32_t seed);

}  // namespace ruz::test
