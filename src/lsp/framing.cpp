#include "lsp/framing.h"

#include <cctype>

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

}  // namespace

bool FrameReader::fill() {
    if (ended_) return false;
    if (at_ > 0) {
        buffer_.erase(0, at_);
        at_ = 0;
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

Frame FrameReader::next(std::string& body) {
    body.clear();
    std::string line;
    long long length = -1;
    bool bad = false, any = false;
    for (;;) {
        if (!read_line(line)) return Frame::end;
        if (line.empty()) {
            if (!any) continue;  // blank lines between messages
            break;
        }
        any = true;
        const long long n = content_length(line);
        if (n == -2 || (n >= 0 && length >= 0 && n != length)) bad = true;
        if (n >= 0) length = n;
    }
    if (bad || length < 0) return Frame::malformed;
    const auto size = static_cast<std::size_t>(length);
    while (buffer_.size() - at_ < size)
        if (!fill()) return Frame::end;
    body.assign(buffer_, at_, size);
    at_ += size;
    return Frame::message;
}

std::string frame(const std::string& body) {
    return "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

}  // namespace ruz::lsp
