#include "lsp/server.h"

#include "base/diag.h"

#ifdef RUZ950_HAVE_JSON
#include <cerrno>
#include <cstdio>

#include "lsp/dispatch.h"
#include "lsp/framing.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <poll.h>
#include <unistd.h>
#endif
#endif

namespace ruz {

#ifdef RUZ950_HAVE_JSON

bool language_server_built() { return true; }

namespace {

std::size_t read_input(char* into, std::size_t size) {
    for (;;) {
#ifdef _WIN32
        const int n = _read(0, into, static_cast<unsigned>(size));
#else
        const ssize_t n = ::read(0, into, size);
        if (n < 0 && errno == EINTR) continue;
#endif
        return n > 0 ? static_cast<std::size_t>(n) : 0;
    }
}

// Whether more input can be read at once, without waiting.
bool input_waiting() {
#ifdef _WIN32
    DWORD available = 0;
    const HANDLE in = reinterpret_cast<HANDLE>(_get_osfhandle(0));
    return PeekNamedPipe(in, nullptr, 0, nullptr, &available, nullptr) && available > 0;
#else
    pollfd in{0, POLLIN, 0};
    return ::poll(&in, 1, 0) > 0 && (in.revents & POLLIN) != 0;
#endif
}

void send(const std::string& body) {
    const std::string header = "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
    std::fwrite(header.data(), 1, header.size(), stdout);
    std::fwrite(body.data(), 1, body.size(), stdout);
    std::fflush(stdout);
}

}  // namespace

int run_language_server() {
#ifdef _WIN32
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    // Standard output carries the protocol; any other text goes to standard error.
    std::FILE* const previous_out = message_out;
    message_out = stderr;
    lsp::Server server;
    server.defer_diagnostics(true);
    server.write_large_answers_to(stdout);
    lsp::FrameReader reader(read_input);
    std::string body;
    int status = 1;  // the input ended without "exit"
    for (;;) {
        const lsp::Frame f = reader.next(body);
        if (f == lsp::Frame::end) {
            // The client has gone, or gave its messages all at once.
            for (const std::string& publish : server.publish_pending()) send(publish);
            break;
        }
        if (f == lsp::Frame::malformed)
            std::fprintf(stderr, "%s: --lsp: a message without a valid Content-Length was skipped\n", program_name);
        else
            for (const std::string& reply : server.handle(body)) send(reply);
        if (server.exited()) {
            status = server.exit_status();
            break;
        }
        // Diagnostics once the messages that have come are all handled: of
        // many edits in a row, only the last text is checked.
        if (!reader.holds_input() && !input_waiting())
            for (const std::string& publish : server.publish_pending()) send(publish);
    }
    message_out = previous_out;
    return status;
}

#else

bool language_server_built() { return false; }
int run_language_server() {
    print_message("%s: --lsp is not built into this program (the JSON library was missing when it was built)\n",
                  program_name);
    return 128;
}

#endif

}  // namespace ruz
