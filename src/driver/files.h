// Reading files: the library directory search, whole files and the version
// file; copying a library file. All of it goes through disk().
#pragma once
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace ruz {

// Reads the whole file `path`; the error number when it cannot (ENOENT when
// there is none, EISDIR for a directory), else 0.
int read_text_file(const std::string& path, std::string& text);
// Whether a read failed because there is no file of that name to read.
bool no_such_file(int error);

// Finds `name` through the ";"-separated directory list of the environment
// variable `var`, or, with no variable, in the current directory. Returns the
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

// The text of the library's version file. When no library directory holds
// one: the line "search path : LIB950 " and error 134 (fatal).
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
