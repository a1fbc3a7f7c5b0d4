// out() formats the conversions of the generated files itself; every
// conversion and edge value must come out as the C library would print it.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "generate/output.h"

namespace ruz {
namespace {

// Runs write against an in-memory stream and returns every byte it produced; fclose must come
// before the buffer is read, because open_memstream settles buf and size only on flush or close,
// and the caller must free the buffer.
std::string via_out(void (*write)(std::FILE*)) {
    char* buf = nullptr;
    std::size_t size = 0;
    std::FILE* f = open_memstream(&buf, &size);
    write(f);
    std::fclose(f);
    std::string s(buf, size);
    std::free(buf);
    return s;
}

// Each expected string comes from snprintf with the same format and arguments, so the test holds
// whatever width long has; the value lists reach both ends of each type's range.
TEST(OutFormat, EveryConversionMatchesTheCLibrary) {
    const long longs[] = {0, 1, -1, 255, -4, 2147483647L, -2147483647L - 1, LONG_MAX, LONG_MIN};
    const unsigned long ulongs[] = {0, 1, 0xFF, 0xFFFFFFFFUL, 0x100000000UL, ULONG_MAX};
    const int ints[] = {0, 7, -7, INT_MAX, INT_MIN};
    const unsigned uints[] = {0, 5, 0xABCD, 0x12345, UINT_MAX};
    char want[256];
    // Same capture as via_out, but the comparison is made before the buffer is freed.
    auto check = [](const std::string& expected, auto&& emit) {
        char* buf = nullptr;
        std::size_t size = 0;
        std::FILE* f = open_memstream(&buf, &size);
        emit(f);
        std::fclose(f);
        EXPECT_EQ(std::string(buf, size), expected);
        std::free(buf);
    };
    for (long v : longs) {
        std::snprintf(want, sizeof want, "a%ldb\t%ld\n", v, v);
        check(want, [&](std::FILE* f) { out(f, "a%ldb\t%ld\n", v, v); });
    }
    for (unsigned long v : ulongs) {
        std::snprintf(want, sizeof want, "%lu 0%lXH 0%lxH", v, v, v);
        check(want, [&](std::FILE* f) { out(f, "%lu 0%lXH 0%lxH", v, v, v); });
    }
    for (int v : ints) {
        std::snprintf(want, sizeof want, "[%d]%c", v, 'z');
        check(want, [&](std::FILE* f) { out(f, "[%d]%c", v, 'z'); });
    }
    for (unsigned v : uints) {
        std::snprintf(want, sizeof want, "0%XH 0%04XH", v, v);
        check(want, [&](std::FILE* f) { out(f, "0%XH 0%04XH", v, v); });
    }
    check("100% x", [](std::FILE* f) { out(f, "100%% %s", "x"); });
    // Two 2000-character arguments must come out whole and in order.
    std::string long_text(2000, 'q');
    check("<" + long_text + ">" + long_text, [&](std::FILE* f) { out(f, "<%s>%s", long_text.c_str(), long_text.c_str()); });
    // A conversion outside the generators' set still works, through the C library.
    check("  7|3.5", [](std::FILE* f) { out(f, "%3d|%.1f", 7, 3.5); });
    // A format with no conversions is copied unchanged.
    EXPECT_EQ(via_out([](std::FILE* f) { out(f, "plain line\n"); }), "plain line\n");
}

}  // namespace
}  // namespace ruz
