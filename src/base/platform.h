// The one switch between the file-name rules of the two host platforms.
#pragma once

namespace ruz {

// On a POSIX file system "Main.c" and "main.c" are different files, so
// names there keep their case: the makefile names every file as it exists,
// library files are matched whatever their case, a quoted include is also
// looked for beside the file that includes it, and the directory is taken
// in name order so that a second run writes the same makefile. On Windows,
// whose file system ignores case, names are lower-cased for the makefile
// and the directory is taken as the system lists it.
#ifdef _WIN32
inline constexpr bool posix_names = false;
#else
inline constexpr bool posix_names = true;
#endif

// Whether two names that differ only in case name one file, and the
// characters that separate the parts of a path ("\", "/" and the drive
// letter's ":" on Windows).
inline constexpr bool file_names_ignore_case = !posix_names;
inline constexpr const char* path_separators = posix_names ? "/" : "\\/:";

#ifdef _WIN32
// The console's control handler, which the first file opened for writing
// installs: Ctrl-C, Ctrl-Break, the console closing, logoff and shutdown
// remove every temporary file that has not been renamed into place and end
// the process with status -1; any other event is left to the next handler
// (false).
bool console_control(unsigned long event);
#endif

}  // namespace ruz
