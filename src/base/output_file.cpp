#include "base/output_file.h"

#include <cerrno>
#include <cstring>

#include "base/diag.h"
#include "base/disk.h"

namespace ruz {

namespace {

constexpr int max_link_depth = 40;

// The directory part of `path` with its final "/", or "" for a plain name.
std::string directory_of(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The file that writing `name` replaces: links followed to their end.
int follow_links(const std::string& name, std::string& path) {
    path = name;
    for (int depth = 0; depth < max_link_depth; ++depth) {
        std::string target;
        const int error = disk().read_link(path, target);
        if (error == EINVAL || error == ENOENT) return 0;  // no link, or nothing there yet
        if (error != 0) return error;
        path = !target.empty() && target[0] == '/' ? target : directory_of(path) + target;
    }
    return ELOOP;
}

// Errors after which the next temporary name is tried: the name is taken,
// or no name in this directory can be created, so that the last name tried
// is reported.
bool try_next_name(int error) {
    return error == EEXIST || error == EISDIR || error == EACCES || error == EPERM || error == EROFS;
}

// How far past its numbers a name is looked for while names are taken by
// files left behind.
constexpr int more_numbers = 10000;

}  // namespace

OutputFile::OutputFile(std::string name, const OutputOptions& options)
    : name_(std::move(name)), durable_(options.durable) {
    FileStatus status;
    if (follow_links(name_, final_path_) != 0 || disk().stat(final_path_, status) != 0 ||
        status.kind == FileKind::directory || status.kind == FileKind::other)
        fail();
    replacing_ = status.kind == FileKind::regular;
    if (replacing_) {
        // A file the user could not write in place is not replaced either.
        if (disk().check_writable(final_path_) != 0) fail();
        mode_ = status.mode;
        owner_ = status.owner;
        group_ = status.group;
        // An old file that the user may not read is simply replaced; any
        // other failure to read it is one of the file system's.
        const int error = disk().read_file(final_path_, old_text_);
        // One too large to compare is replaced too.
        if (error != 0 && error != EACCES && error != input_too_large) fail();
        same_so_far_ = error == 0;
    }
    const std::string dir = directory_of(final_path_);
    std::string tried;
    for (int i = 0; i < options.numbers + more_numbers; ++i) {
        const std::string number = std::to_string(options.first_number + i);
        tried = options.temp_prefix ? dir + options.temp_prefix + number : final_path_ + ".tmp" + number;
        const int error = disk().create_temporary(tried, 0666, handle_);
        if (error == 0) {
            temp_path_ = tried;
            break;
        }
        if (!try_next_name(error) || (i + 1 >= options.numbers && error != EEXIST)) break;
    }
    if (temp_path_.empty()) {
        handle_ = -1;
        if (options.report_temp_name) name_ = tried;
        fail();
    }
    buffer_.reset(new char[buffer_size]);
}

OutputFile::~OutputFile() {
    if (handle_ >= 0) disk().close(handle_);
    if (!temp_path_.empty()) disk().remove(temp_path_);
}

void OutputFile::put_past_buffer(const char* text, std::size_t size) {
    flush();
    if (size > buffer_size) return write_out(text, size);
    std::memcpy(buffer_.get() + used_, text, size);
    used_ += size;
}

void OutputFile::flush() {
    if (used_ == 0) return;
    const std::size_t size = used_;
    used_ = 0;
    write_out(buffer_.get(), size);
}

void OutputFile::write_out(const char* text, std::size_t size) {
    if (same_so_far_) {
        // While the text equals the old file's, nothing is written: a file
        // left unchanged costs no writing at all.
        if (size <= old_text_.size() - compared_ && std::memcmp(old_text_.data() + compared_, text, size) == 0) {
            compared_ += size;
            return;
        }
        same_so_far_ = false;
        // The text so far is the old file's start.
        if (compared_ > 0 && disk().write(handle_, old_text_.data(), compared_) != 0) fail();
        std::string().swap(old_text_);
    }
    if (disk().write(handle_, text, size) != 0) fail();
}

void OutputFile::commit() {
    flush();
    if (same_so_far_ && compared_ == old_text_.size()) {
        // Nothing changed: the old file stays, time stamp and all.
        const int handle = handle_;
        handle_ = -1;
        if (disk().close(handle) != 0 || disk().remove(temp_path_) != 0) fail();
        temp_path_.clear();
        return;
    }
    if (same_so_far_) {
        // The new text is a shorter start of the old one, not written yet.
        same_so_far_ = false;
        if (compared_ > 0 && disk().write(handle_, old_text_.data(), compared_) != 0) fail();
    }
    if (replacing_) {
        if (disk().set_owner(handle_, owner_, group_) != 0) fail();
        if (disk().set_mode(handle_, mode_) != 0) fail();
    }
    if (durable_ && disk().sync(handle_) != 0) fail();
    const int handle = handle_;
    handle_ = -1;
    if (disk().close(handle) != 0) fail();
    if (disk().rename(temp_path_, final_path_) != 0) fail();
    temp_path_.clear();
}

void OutputFile::fail() {
    if (handle_ >= 0) disk().close(handle_);
    handle_ = -1;
    if (!temp_path_.empty()) disk().remove(temp_path_);
    temp_path_.clear();
    emit_error(132, 1, 0, name_);
    end_run(132);  // not reached: error 132 is fatal
}

}  // namespace ruz
