// File systems for tests and fuzz targets: one held in memory, and one that
// passes every operation on to another and fails the n-th with a chosen
// error. They depend on the standard library and base/disk.h only.
#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/disk.h"

namespace ruz::test {

// Files and directories in memory. Relative paths start at `cwd`. Links,
// devices and access rights are not modelled; the process mask is 022.
class MemoryDisk : public Disk {
public:
    explicit MemoryDisk(std::string cwd = "/work");

    void add_file(const std::string& path, const std::string& text, unsigned mode = 0644);
    void add_directory(const std::string& path);
    // Every regular file under the real directory `from`, at `to`.
    void add_tree(const std::string& from, const std::string& to);

    bool has_file(const std::string& path) const;
    std::string text(const std::string& path) const;  // "" when there is none
    unsigned mode(const std::string& path) const;
    // The names of the files and directories directly in `dir`, sorted.
    std::vector<std::string> names_in(const std::string& dir) const;
    // Absolute form of `path`.
    std::string absolute(const std::string& path) const;

    int read_file(const std::string& path, std::string& text) override;
    int list_directory(const std::string& path, std::vector<DirEntry>& entries) override;
    int stat(const std::string& path, FileStatus& status) override;
    int read_link(const std::string& path, std::string& target) override;
    int create_temporary(const std::string& path, unsigned mode, int& handle) override;
    int check_writable(const std::string& path) override;
    int write(int handle, const char* data, std::size_t size) override;
    int set_mode(int handle, unsigned mode) override;
    int set_owner(int handle, unsigned long long owner, unsigned long long group) override;
    int sync(int handle) override;
    int close(int handle) override;
    int rename(const std::string& from, const std::string& to) override;
    int remove(const std::string& path) override;

private:
    struct File {
        std::string text;
        unsigned mode = 0644;
    };
    bool parent_exists(const std::string& abs) const;
    std::string cwd_;
    std::map<std::string, File> files_;
    std::set<std::string> directories_;
    std::map<int, std::string> open_;  // handle -> absolute path
    int next_handle_ = 3;
};

// Passes every operation to `base`, counting them from 1; the one numbered
// `fail_at` fails with `error` instead. `log` names each operation and its
// path ("write sys_rom.inc.tmp1"), in order.
class FaultyDisk : public Disk {
public:
    explicit FaultyDisk(Disk& base, int fail_at = 0, int error = 0) : base_(base), fail_at_(fail_at), error_(error) {}

    int count() const { return count_; }
    const std::vector<std::string>& log() const { return log_; }

    int read_file(const std::string& path, std::string& text) override;
    int list_directory(const std::string& path, std::vector<DirEntry>& entries) override;
    int stat(const std::string& path, FileStatus& status) override;
    int read_link(const std::string& path, std::string& target) override;
    int create_temporary(const std::string& path, unsigned mode, int& handle) override;
    int check_writable(const std::string& path) override;
    int write(int handle, const char* data, std::size_t size) override;
    int set_mode(int handle, unsigned mode) override;
    int set_owner(int handle, unsigned long long owner, unsigned long long group) override;
    int sync(int handle) override;
    int close(int handle) override;
    int rename(const std::string& from, const std::string& to) override;
    int remove(const std::string& path) override;

private:
    bool fails(const char* what, const std::string& path);
    Disk& base_;
    int fail_at_;
    int error_;
    int count_ = 0;
    std::vector<std::string> log_;
    std::map<int, std::string> open_;
};

// Makes `d` the program's file system while this lives.
class UseDisk {
public:
    explicit UseDisk(Disk& d) : previous_(use_disk(&d)) {}
    ~UseDisk() { use_disk(previous_); }
    UseDisk(const UseDisk&) = delete;
    UseDisk& operator=(const UseDisk&) = delete;

private:
    Disk* previous_;
};

}  // namespace ruz::test
