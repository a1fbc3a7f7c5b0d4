// The language server: the input is a stream of framed protocol messages
// (any bytes: broken headers, broken JSON, wrong shapes, any document text),
// handled as `ruz950 --lsp` handles standard input. Every message must get
// its answer without a crash; the library is found through LIB950.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_common.h"
#include "lsp/dispatch.h"
#include "lsp/framing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool library_set = setenv("LIB950", fuzz::library_dir().c_str(), 1) == 0;
    if (!library_set) std::abort();
    std::size_t at = 0;
    ruz::lsp::FrameReader reader([&](char* into, std::size_t n) {
        // A few bytes at a time: the frames are read across short reads.
        const std::size_t k = std::min({n, size - at, std::size_t{977}});
        std::copy(data + at, data + at + k, into);
        at += k;
        return k;
    });
    ruz::lsp::Server server;
    std::string body;
    fuzz::stage_completed = false;
    for (;;) {
        const ruz::lsp::Frame f = reader.next(body);
        if (f == ruz::lsp::Frame::end) break;
        if (f == ruz::lsp::Frame::malformed) continue;
        for (const std::string& reply : server.handle(body))
            if (reply.empty()) fuzz::finding("an empty reply");
        if (server.exited()) break;
    }
    fuzz::stage_completed = true;
    return 0;
}
