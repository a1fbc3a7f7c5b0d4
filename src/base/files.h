// Reading files: the library directory search, whole files and the version
// file; copying a library file. All of it goes through disk().
#pragma once
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruz {

// The environment variable that lists the kernel library's directories.
inline constexpr const char* library_variable = "LIB950";

// Reads the whole file `path`; the error number when it cannot (ENOENT when
// there is none, EISDIR for a directory), else 0.
int read_text_file(const std::string& path, std::string& text);
// An input larger than the limit of the file system seam (input_too_large)
// ends the run: error 202 naming it.
void refuse_too_large(int error, const std::string& path);
// Whether a read failed because there is no file of that name to read.
bool no_such_file(int error);

// Finds `name` in the directories search_directories(var) gives, or, with no variable, in the current directory. Returns the
// first path that can be read and puts its text into `text`; without `text`,
// the first path where a file (not a directory) of that name is. A path that
// fails otherwise than by being absent or forbidden is error 133 (fatal).
std::optional<std::string> find_file(const std::string& name, const char* var, std::string* text = nullptr);

// Finds the library template of the output file `name` like find_file, but
// never takes the very file that this run writes: a copy that is the file
// `name` of the current directory (a list entry that is the current
// directory) is passed over, and `passed_over` tells whether that happened.
std::optional<std::string> find_template(const std::string& name, const char* var, std::string& text,
                                         bool& passed_over);

// Whether LIB950 names the library directories: set and not empty.
bool library_variable_set();

// The directories that the ";"-separated list in the environment variable
// `var` names, in order (none when it is not set). LIB950 when it is not set
// or empty names instead the library installed with the program:
// installed_library_directories() of the running executable.
std::vector<std::string> search_directories(const char* var);

// The kernel library installed with the executable `executable`: the
// directory lib950 beside it (the Windows ZIP), then
// <prefix>/share/ruz950/lib950 for <prefix>/bin/ruz950. None when the
// executable's path is not known (empty).
std::vector<std::string> installed_library_directories(const std::string& executable);

// The line that tells where the library was looked for: "search path :
// LIB950 " when LIB950 is set, else "search path : LIB950 (not set), DIR;DIR "
// ("(empty)" for an empty LIB950) with the directories tried.
void print_search_path();

// The text of the library's version file. When no library directory holds
// one: print_search_path() and error 134 (fatal).
std::string read_version_file();

// Copies the file `from` to `to` (replacing it whole, as every output is);
// error 133 when `from` cannot be read, 132 when `to` cannot be written.
void copy_file(const std::string& from, const std::string& to);

// Joins a directory entry and a file name the way find_file does.
std::string join_library_path(const std::string& dir, const std::string& name);

// Streams, for the readers that take one.
struct FileCloser {
    void operator()(std::FILE* f) const { if (f) std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// The whole remaining content of an open stream.
std::string read_all(std::FILE* f);

}  // namespace ruz
