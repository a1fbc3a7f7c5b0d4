#include "base/output_file.h"

#include <algorithm>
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
        // other failure to read it is one of the file system's. It is read
        // in pieces as the new text comes, or whole where the file system
        // cannot.
        int error = status.size > max_input_size ? input_too_large : disk().open_to_read(final_path_, old_handle_);
        if (error == 0) {
            old_size_ = static_cast<std::size_t>(status.size);
        } else {
            old_handle_ = -1;
            if (error == ENOSYS) error = disk().read_file(final_path_, old_text_);
        }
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
    close_old();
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
        const bool same = old_handle_ >= 0 ? old_goes_on_with(text, size)
                                           : size <= old_text_.size() - compared_ &&
                                                 std::memcmp(old_text_.data() + compared_, text, size) == 0;
        if (same) {
            compared_ += size;
            return;
        }
        differs();
    }
    if (disk().write(handle_, text, size) != 0) fail();
}

bool OutputFile::old_goes_on_with(const char* text, std::size_t size) {
    if (size > old_size_ - compared_) return false;
    if (!old_piece_) old_piece_.reset(new char[buffer_size]);
    while (size > 0) {
        std::size_t got = 0;
        if (disk().read_some(old_handle_, old_piece_.get(), std::min(size, buffer_size), got) != 0) fail();
        if (got == 0 || std::memcmp(old_piece_.get(), text, got) != 0) return false;
        text += got;
        size -= got;
    }
    return true;
}

void OutputFile::differs() {
    same_so_far_ = false;
    if (old_handle_ < 0) {
        // The text so far is the old file's start.
        if (compared_ > 0 && disk().write(handle_, old_text_.data(), compared_) != 0) fail();
        std::string().swap(old_text_);
        return;
    }
    close_old();
    if (compared_ == 0) return;
    // The old file's start again, from its beginning.
    if (!old_piece_) old_piece_.reset(new char[buffer_size]);
    if (disk().open_to_read(final_path_, old_handle_) != 0) {
        old_handle_ = -1;
        fail();
    }
    for (std::size_t left = compared_; left > 0;) {
        std::size_t got = 0;
        if (disk().read_some(old_handle_, old_piece_.get(), std::min(left, buffer_size), got) != 0 || got == 0 ||
            disk().write(handle_, old_piece_.get(), got) != 0)
            fail();
        left -= got;
    }
    close_old();
}

void OutputFile::close_old() {
    if (old_handle_ < 0) return;
    disk().close(old_handle_);
    old_handle_ = -1;
}

void OutputFile::commit() {
    flush();
    bool unchanged = false;
    if (same_so_far_) {
        if (old_handle_ >= 0) {
            // Unchanged only if the old file ends here too.
            char one;
            std::size_t got = 0;
            unchanged = compared_ == old_size_ && disk().read_some(old_handle_, &one, 1, got) == 0 && got == 0;
        } else {
            unchanged = compared_ == old_text_.size();
        }
        if (!unchanged) differs();  // the new text is a shorter start of the old one
    }
    close_old();
    if (unchanged) {
        // Nothing changed: the old file stays, time stamp and all.
        const int handle = handle_;
        handle_ = -1;
        if (disk().close(handle) != 0 || disk().remove(temp_path_) != 0) fail();
        temp_path_.clear();
        return;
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
    close_old();
    if (handle_ >= 0) disk().close(handle_);
    handle_ = -1;
    if (!temp_path_.empty()) disk().remove(temp_path_);
    temp_path_.clear();
    emit_error(132, 1, 0, name_);
    end_run(132);  // not reached: error 132 is fatal
}

}  // namespace ruz
