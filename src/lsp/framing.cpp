#include "lsp/framing.h"

#include <cctype>
#include <string_view>

namespace ruz::lsp {

namespace {

constexpr std::size_t header_line_limit = 4096;

bool equal_ignoring_case(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return i == a.size() && b[i] == '\0';
}

// The value of a Content-Length header line, or -1 when the line is another
// header or the value is no decimal number that fits.
long long content_length(const std::string& line) {
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos || !equal_ignoring_case(line.substr(0, colon), "content-length")) return -1;
    std::size_t i = colon + 1;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i == line.size()) return -2;
    long long n = 0;
    for (; i < line.size() && line[i] != ' ' && line[i] != '\t'; ++i) {
        if (line[i] < '0' || line[i] > '9') return -2;
        n = n * 10 + (line[i] - '0');
        if (n > static_cast<long long>(max_message_size)) return -2;
    }
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    return i == line.size() ? n : -2;
}

// Whether `c` may be part of a header's name.
bool name_byte(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// Whether `line` has the form of a header ("Name: value").
bool header_form(const std::string& line) {
    const std::size_t colon = line.find(':');
    if (colon == 0 || colon == std::string::npos) return false;
    for (std::size_t i = 0; i < colon; ++i)
        if (!name_byte(line[i])) return false;
    return true;
}

// The longest header taken: more lines than this without the empty line
// that ends a header are no header.
constexpr std::size_t header_limit = 16 * header_line_limit;

}  // namespace

bool FrameReader::fill() {
    if (ended_) return false;
    if (keep_ > 0) {
        buffer_.erase(0, keep_);
        at_ -= keep_;
        dropped_ += keep_;
        keep_ = 0;
    }
    char chunk[8192];
    const std::size_t n = read_(chunk, sizeof chunk);
    if (n == 0) {
        ended_ = true;
        return false;
    }
    buffer_.append(chunk, n);
    return true;
}

// One header line without its line end (CR LF, or a lone LF). A line longer
// than the limit is cut there. False when the input ends first.
bool FrameReader::read_line(std::string& line) {
    line.clear();
    for (;;) {
        const std::size_t nl = buffer_.find('\n', at_);
        if (nl != std::string::npos && nl - at_ <= header_line_limit) {
            line.assign(buffer_, at_, nl - at_);
            at_ = nl + 1;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return true;
        }
        if (buffer_.size() - at_ > header_line_limit) {
            line.assign(buffer_, at_, header_line_limit);
            at_ += header_line_limit;
            return true;
        }
        if (!fill()) return false;
    }
}

// Whether a well-formed Content-Length line (a length within the limit, then
// the line end) begins at `at`: 1 when it does, 0 when it does not, -1 when
// the buffer ends before that is known.
int FrameReader::header_at(std::size_t at) const {
    static constexpr std::string_view name = "content-length:";
    std::size_t i = at;
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(buffer_[k]); };
    for (char c : name) {
        if (i == buffer_.size()) return -1;
        if (std::tolower(byte(i)) != static_cast<unsigned char>(c)) return 0;
        ++i;
    }
    const auto blanks = [&] {
        const std::size_t from = i;
        while (i < buffer_.size() && (buffer_[i] == ' ' || buffer_[i] == '\t') && i - from <= header_line_limit) ++i;
        return i - from <= header_line_limit;
    };
    if (!blanks()) return 0;
    std::size_t digits = 0, n = 0;
    for (; i < buffer_.size() && buffer_[i] >= '0' && buffer_[i] <= '9'; ++i, ++digits) {
        n = n * 10 + static_cast<std::size_t>(buffer_[i] - '0');
        if (n > max_message_size) return 0;
    }
    if (i == buffer_.size()) return -1;
    if (digits == 0 || !blanks()) return 0;
    if (i == buffer_.size()) return -1;
    if (buffer_[i] == '\r') {
        if (++i == buffer_.size()) return -1;
    }
    return buffer_[i] == '\n' ? 1 : 0;
}

// Passes over bytes up to the next well-formed Content-Length line; false
// when the input ends first.
bool FrameReader::seek_header() {
    for (;;) {
        for (; at_ < buffer_.size(); ++at_) {
            if (std::tolower(static_cast<unsigned char>(buffer_[at_])) != 'c') continue;
            const int found = header_at(at_);
            if (found > 0) return true;
            if (found < 0) break;
        }
        keep_ = at_;
        if (!fill()) return false;
    }
}

bool FrameReader::holds_input() const {
    for (std::size_t i = at_; i < buffer_.size(); ++i)
        if (buffer_[i] != '\r' && buffer_[i] != '\n') return true;
    return false;
}

Frame FrameReader::next(std::string& body) {
    body.clear();
    if (lost_) {
        if (!seek_header()) return Frame::end;
        lost_ = false;
    }
    std::string line;
    long long length = -1;
    bool bad = false, any = false, garbage = false;
    // Where the header began, counted from the start of the input (the
    // buffer drops what it no longer needs when it is refilled).
    std::size_t began = dropped_ + at_;
    for (;;) {
        keep_ = began - dropped_;
        if (!read_line(line)) return Frame::end;
        if (line.empty()) {
            if (!any) {  // blank lines between messages
                began = dropped_ + at_;
                continue;
            }
            break;
        }
        any = true;
        if (!header_form(line)) garbage = true;
        const long long n = content_length(line);
        if (n == -2 || (n >= 0 && length >= 0 && n != length)) bad = true;
        if (n >= 0) length = n;
        if (dropped_ + at_ - began > header_limit) {
            garbage = true;
            break;
        }
    }
    if (bad || garbage || length < 0) {
        // After text that is no header, a good header may follow within it
        // (the end of a body longer than its header said, say); else the
        // next one comes after this header and a body of unknown length.
        if (garbage) at_ = began - dropped_ + 1;
        keep_ = at_;
        lost_ = true;
        return Frame::malformed;
    }
    keep_ = at_;
    const auto size = static_cast<std::size_t>(length);
    while (buffer_.size() - at_ < size)
        if (!fill()) return Frame::end;
    body.assign(buffer_, at_, size);
    at_ += size;
    keep_ = at_;
    return Frame::message;
}

std::string frame(const std::string& body) {
    return "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

}  // namespace ruz::lsp
