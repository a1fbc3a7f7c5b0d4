// The application's makefile (option -m).
#pragma once
#include <string_view>

namespace ruz {

// Whether `name`, a path as the makefile will hold it, can stand there as
// it is: in make's rules and variables and in the shell commands that use
// them, it has no meaning but the name. Letters, digits, ".", "_", "-",
// "+" and "/", and every byte from 0x80 on (letters of other scripts); not
// "-" first, which a command would take for an option. On Windows also "\"
// and a drive letter with its ":" in front. Every other character (blanks,
// line ends, "$", "#", ":", ";", "=", "%", quotes, parentheses, "*" and the
// like) has a meaning to make or to the shell.
bool safe_in_makefile(std::string_view name);

// Scans the sources, then rewrites the makefile from its template. Ends the
// run itself on every failure.
void write_makefile();

}  // namespace ruz
