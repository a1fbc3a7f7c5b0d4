#include "reader/scanner.h"

#include <array>
#include <string>
#include <string_view>

#include "base/diag.h"
#include "base/files.h"
#include "reader/number.h"

namespace ruz {

namespace {

constexpr int eof = -1;
// A NUL or 0xFF byte is no text: error 139 at its line, wherever it stands,
// and the bytes after it are read on.
constexpr int byte_ff = 0xFF;

bool is_forbidden_byte(int c) { return c == 0 || c == byte_ff; }

void report_forbidden_byte(int c) { emit_error(139, 0, 0, "character code", static_cast<long>(c)); }

std::string text;         // the whole input
std::size_t pos = 0;      // next byte of `text`
std::size_t last_pos = 0; // `pos` before the last get(), for unget()
bool ended = false;       // end of input has been returned

std::optional<Kind> context;
bool equals_seen = false;

TokenSpan token_span, word_span;

// One character. LF, CR LF and a lone CR each end a line and read as "\n".
int get() {
    last_pos = pos;
    if (pos >= text.size()) return eof;
    int c = static_cast<unsigned char>(text[pos++]);
    if (c == '\r') {
        if (pos < text.size() && text[pos] == '\n') ++pos;
        c = '\n';
    }
    return c;
}

// Puts back the character just read. End of input stays.
void unget(int c) {
    if (c != eof) pos = last_pos;
}

constexpr bool is_letter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool is_digit(int c) { return c >= '0' && c <= '9'; }
bool starts_word(int c) { return is_letter(c) || c == '_' || c == '$' || c == ','; }

// The characters that continue a word or a number, as one table lookup per
// byte (most of a configuration file is words and numbers).
enum : unsigned char { in_word = 1, in_number = 2 };
constexpr std::array<unsigned char, 256> continuation = [] {
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 256; ++c) {
        if (is_letter(c) || is_digit(c) || c == '_' || c == '(' || c == ')' || c == ',') t[c] |= in_word;
        if (is_letter(c) || is_digit(c) || c == '.') t[c] |= in_number;
    }
    return t;
}();

Token end_token() {
    ended = true;
    return Token{};
}

// The text of a number or word whose first character get() has just
// returned: the bytes up to the first one whose `continuation` entry lacks
// `in_run` (in_word or in_number). That byte (a line end too) stays for the
// next token.
std::string_view take_run(unsigned char in_run) {
    const std::size_t start = pos - 1;
    std::size_t end = pos;
    while (end < text.size() && (continuation[static_cast<unsigned char>(text[end])] & in_run) != 0) ++end;
    pos = end;
    word_span = token_span = TokenSpan{start, end, true};
    if (end < text.size()) last_pos = end;
    return std::string_view(text).substr(start, end - start);
}

Token scan_number() {
    std::string_view t = take_run(in_number);
    NumberValue v = number_value(t);
    if (v.malformed) emit_error(140, 0, 0, "number expression", shown_word(t));
    Token tok;
    tok.kind = v.kind == NumberKind::frequency      ? Tok::frequency
               : v.kind == NumberKind::milliseconds ? Tok::milliseconds
                                                    : Tok::number;
    tok.value = v.value;
    return tok;
}

// A word: a keyword, a symbol, or nothing (a stray word, reported).
std::optional<Token> scan_word() {
    std::string_view w = take_run(in_word);
    Token tok;
    if (auto m = find_keyword(w, context)) {
        if (m->definition) {
            context = m->kind;
            tok.kind = Tok::definition;
            tok.def = m->kind;
        } else {
            tok.kind = Tok::field;
            tok.field = m->field;
        }
        return tok;
    }
    if (equals_seen) {
        tok.kind = Tok::symbol;
        tok.value = new_text(std::string(w));
        return tok;
    }
    emit_error(141, 0, 0, "token", shown_word(w));
    return std::nullopt;
}

// A one-character token that began at `at`.
Token character_token(int c, std::size_t at) {
    token_span = TokenSpan{at, at + 1, false};
    Token tok;
    tok.kind = Tok::character;
    tok.ch = c;
    return tok;
}

Token scan_token();

}  // namespace

void scanner_open(std::FILE* in) { scanner_open_text(read_all(in)); }

void scanner_open_text(std::string input) {
    text = std::move(input);
    // A byte-order mark that an editor put before the text is no part of it.
    pos = last_pos = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    ended = false;
    token_span = word_span = TokenSpan{};
}

Token next_token() {
    Token t = scan_token();
    if (t.kind != Tok::end) t.span = token_span;
    return t;
}

std::string_view scanned_text(std::size_t begin, std::size_t end) {
    if (begin >= end || end > text.size()) return {};
    return std::string_view(text).substr(begin, end - begin);
}

namespace {

Token scan_token() {
    if (ended) return Token{};
    for (;;) {
        // Blanks between tokens, most of them, skipped without get().
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
        int c = get();
        const std::size_t at = last_pos;
        if (c == ' ' || c == '\t') continue;
        if (c == '/') {
            int next = get();
            if (next != '/') {
                unget(next);
                return character_token('/', at);
            }
            while ((c = get()) != '\n') {
                if (c == eof) return end_token();
                if (is_forbidden_byte(c)) report_forbidden_byte(c);
            }
            ++current_line;
            continue;
        }
        if (c == eof) return end_token();
        if (is_forbidden_byte(c)) {
            report_forbidden_byte(c);
            continue;
        }
        if (is_digit(c)) return scan_number();
        if (starts_word(c)) {
            if (auto tok = scan_word()) return *tok;
            continue;
        }
        if (c == '\n') {
            ++current_line;
            continue;
        }
        if (c == '=') equals_seen = true;
        if (c == ';') equals_seen = false;
        return character_token(c, at);
    }
}

}  // namespace

std::optional<Kind> current_context() { return context; }
TokenSpan last_token_span() { return token_span; }
TokenSpan last_word_span() { return word_span; }
bool after_equals() { return equals_seen; }

void reset_scanner() {
    context.reset();
    equals_seen = false;
    text.clear();
    text.shrink_to_fit();
    pos = last_pos = 0;
    ended = false;
    token_span = word_span = TokenSpan{};
}

}  // namespace ruz
