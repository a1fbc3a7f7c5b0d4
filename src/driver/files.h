// Opening files: library directory search, reading and creating.
#pragma once
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace ruz {

struct FileCloser {
    void operator()(std::FILE* f) const { if (f) std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Opens a regular file for reading; a directory or a missing file gives null.
FilePtr open_read(const std::string& path);

// Finds `name` through the ";"-separated directory list of the environment
// variable `var`, or, with no variable, in the current directory. Returns the
// path under which the file opened; when `stream` is given the open file is
// handed over there.
std::optional<std::string> find_file(const std::string& name, const char* var, FilePtr* stream = nullptr);

// Finds the library template of the output file `name` like find_file, but
// never takes the very file that this run writes: a copy that is the file
// `name` of the current directory (a list entry that is the current
// directory) is passed over, and `passed_over` tells whether that happened.
std::optional<std::string> find_template(const std::string& name, const char* var, FilePtr* stream,
                                         bool& passed_over);

// The whole remaining content of an open file.
std::string read_all(std::FILE* f);

// Copies the rest of the open file `from` into the file `to` (opened for
// writing, empty); false when a write fails.
bool copy_file_data(int from, int to);

// Joins a directory entry and a file name the way find_file does.
std::string join_library_path(const std::string& dir, const std::string& name);

}  // namespace ruz
