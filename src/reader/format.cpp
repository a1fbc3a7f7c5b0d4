#include "reader/format.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "reader/keywords.h"
#include "reader/number.h"

namespace ruz {

namespace {

constexpr std::size_t indent_step = 4;

// The pieces of the text the layout is made of. The boundaries of words,
// numbers and single characters are the scanner's, which do not depend on
// what a word means.
struct Lexeme {
    enum Type { word, number, character, comment } type;
    std::size_t begin, end;  // bytes of the text; a comment without its line end
    int breaks = 0;          // line ends between the lexeme before and this one
};

constexpr bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool starts_word(char c) { return is_letter(c) || c == '_' || c == '$' || c == ','; }
constexpr bool continues_word(char c) {
    return is_letter(c) || is_digit(c) || c == '_' || c == '(' || c == ')' || c == ',';
}
constexpr bool continues_number(char c) { return is_letter(c) || is_digit(c) || c == '.'; }
constexpr bool is_forbidden(char c) { return c == '\0' || c == '\xFF'; }

struct Failed {
    std::size_t offset;
};

class Formatter {
public:
    explicit Formatter(std::string_view text) : text_(text) {}

    std::string run() {
        std::size_t start = 0;
        std::string bom;
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") {
            bom = std::string(text_.substr(0, 3));
            start = 3;
        }
        scan(start);
        parse_configuration();
        std::string out = bom;
        for (const std::string& line : lines_) {
            out += line;
            out += '\n';
        }
        return out;
    }

private:
    // ---- lexemes ----

    void scan(std::size_t i) {
        int breaks = 0;
        while (i < text_.size()) {
            const char c = text_[i];
            if (c == ' ' || c == '\t') {
                ++i;
            } else if (c == '\n' || c == '\r') {
                if (c == '\r' && i + 1 < text_.size() && text_[i + 1] == '\n') ++i;
                ++i;
                ++breaks;
            } else if (c == '/' && i + 1 < text_.size() && text_[i + 1] == '/') {
                std::size_t e = i;
                while (e < text_.size() && text_[e] != '\n' && text_[e] != '\r') {
                    if (is_forbidden(text_[e])) throw Failed{e};
                    ++e;
                }
                lexemes_.push_back({Lexeme::comment, i, e, breaks});
                breaks = 0;
                i = e;
            } else if (is_forbidden(c)) {
                throw Failed{i};
            } else if (is_digit(c)) {
                std::size_t e = i + 1;
                while (e < text_.size() && continues_number(text_[e])) ++e;
                if (number_value(text_.substr(i, e - i)).malformed) throw Failed{i};
                lexemes_.push_back({Lexeme::number, i, e, breaks});
                breaks = 0;
                i = e;
            } else if (starts_word(c)) {
                std::size_t e = i + 1;
                while (e < text_.size() && continues_word(text_[e])) ++e;
                lexemes_.push_back({Lexeme::word, i, e, breaks});
                breaks = 0;
                i = e;
            } else {
                lexemes_.push_back({Lexeme::character, i, i + 1, breaks});
                breaks = 0;
                ++i;
            }
        }
    }

    std::string_view text_of(const Lexeme& l) const { return text_.substr(l.begin, l.end - l.begin); }

    // ---- tokens (lexemes other than comments), one of lookahead ----

    // The index of the next token at or after `from`; lexemes_.size() at the end.
    std::size_t token_at(std::size_t from) const {
        while (from < lexemes_.size() && lexemes_[from].type == Lexeme::comment) ++from;
        return from;
    }
    const Lexeme* peek() const {
        const std::size_t t = token_at(next_);
        return t < lexemes_.size() ? &lexemes_[t] : nullptr;
    }
    bool peek_char(char c) const {
        const Lexeme* l = peek();
        return l && l->type == Lexeme::character && text_[l->begin] == c;
    }
    [[noreturn]] void fail() const {
        const Lexeme* l = peek();
        throw Failed{l ? l->begin : text_.size()};
    }
    void expect_char(char c) const {
        if (!peek_char(c)) fail();
    }

    // ---- lines ----

    // Ends the line being built, if any.
    void flush() {
        if (!line_.empty()) {
            lines_.push_back(std::string(line_indent_, ' ') + line_);
            line_.clear();
            blank_allowed_ = true;
        }
    }
    void push_line(std::size_t indent, std::string_view s) {
        flush();
        lines_.push_back(std::string(indent, ' ') + std::string(s));
        blank_allowed_ = true;
    }
    void blank_line() {
        if (blank_allowed_ && !lines_.empty()) lines_.emplace_back();
        blank_allowed_ = false;
    }
    std::string comment_text(const Lexeme& c) const {
        std::string_view s = text_of(c);
        while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
        return std::string(s);
    }

    // The comments before the next token (or the end), between two items of
    // a block or of the file: those that end the line of the previous token
    // stay on that line, the others get lines of their own at `indent`.
    // Then the blank line before the next item, when the text has one.
    void comments_between_items(std::size_t indent, bool blank_before_next) {
        flush();
        const std::size_t t = token_at(next_);
        for (; next_ < t; ++next_) {
            const Lexeme& c = lexemes_[next_];
            if (c.breaks == 0 && next_ > 0 && !lines_.empty()) {
                lines_.back() += " " + comment_text(c);
                continue;
            }
            if (c.breaks >= 2) blank_line();
            push_line(indent, comment_text(c));
        }
        if (blank_before_next && t < lexemes_.size() && lexemes_[t].breaks >= 2 && !peek_char('}')) blank_line();
    }

    // Takes the next token onto the line being built: the comments before it
    // end that line (the item then goes on 4 spaces further in), and `space`
    // says whether a blank goes before the token (nothing at a line's start).
    // `keep_gap`: a blank exactly where the text has blanks or line ends.
    void take(bool space, bool keep_gap = false) {
        const std::size_t t = token_at(next_);
        const bool gap = t > 0 && lexemes_[t - 1].end != lexemes_[t].begin;
        for (; next_ < t; ++next_) {
            const Lexeme& c = lexemes_[next_];
            if (c.breaks == 0 && !line_.empty()) {
                line_ += " " + comment_text(c);
                flush();
            } else {
                push_line(item_indent_ + indent_step, comment_text(c));
            }
            continuing_ = true;
        }
        if (line_.empty()) line_indent_ = continuing_ ? item_indent_ + indent_step : item_indent_;
        const Lexeme& l = lexemes_[t];
        if (!line_.empty() && (keep_gap ? gap : space)) line_ += ' ';
        line_ += text_of(l);
        next_ = t + 1;
    }

    // ---- the grammar's shape ----

    bool is_definition_keyword(const Lexeme& l) const {
        if (l.type != Lexeme::word) return false;
        const auto m = find_keyword(text_of(l), std::nullopt);
        return m && m->definition;
    }

    // configuration -> { ";" | definition }
    void parse_configuration() {
        for (;;) {
            comments_between_items(0, true);
            const Lexeme* l = peek();
            if (!l) break;
            if (peek_char(';')) {
                begin_item(0);
                take(false);
                end_item();
            } else if (is_definition_keyword(*l)) {
                definition();
            } else {
                fail();
            }
        }
        flush();
    }

    // An item (a statement, a header, "};", a lone ";") begins at `indent`;
    // when a comment breaks its line, it goes on 4 spaces further in.
    void begin_item(std::size_t indent) {
        flush();
        continuing_ = false;
        item_indent_ = indent;
    }
    void end_item() {
        flush();
        continuing_ = false;
    }

    void definition() {
        const Kind kind = find_keyword(text_of(*peek()), std::nullopt)->kind;
        begin_item(0);
        take(false);
        const bool vector = kind == Kind::interrupt_vector;
        if (vector || is_numbered(kind)) {
            expect_char('[');
            take(false);
            bool empty = true;
            while (!peek_char(']')) {
                const Lexeme* l = peek();
                if (!l || !(l->type == Lexeme::number || is_operator(*l, "+-*/%()"))) fail();
                take(false, !empty);
                empty = false;
            }
            if (empty && vector) fail();
            take(false);
            if (vector && peek_char('=')) {
                take(true);
                value(kind);
                take(false);
                end_item();
                return;
            }
        }
        expect_char('{');
        take(true);
        end_item();
        block_body(kind);
        begin_item(0);
        take(false);
        expect_char(';');
        take(false);
        end_item();
    }

    bool is_operator(const Lexeme& l, std::string_view chars) const {
        return l.type == Lexeme::character && chars.find(text_[l.begin]) != std::string_view::npos;
    }

    // The tokens after "=" up to the ";" (which is next when this returns).
    void value(Kind kind) {
        bool first = true;
        while (!peek_char(';')) {
            const Lexeme* l = peek();
            if (!l) fail();
            if (l->type == Lexeme::word) {
                // A keyword is no value: the scanner gives a definition
                // keyword, or a field keyword of this kind, as a keyword.
                if (find_keyword(text_of(*l), kind)) fail();
            } else if (l->type == Lexeme::character && !is_operator(*l, "+-*/%():")) {
                fail();
            }
            take(true, !first);
            first = false;
        }
        // The empty value: "field = ;".
        if (first && !line_.empty()) line_ += ' ';
    }

    // { field_statement } "}", the "}" next when this returns.
    void block_body(Kind kind) {
        // The statements' field keywords, for the column of "=".
        std::size_t width = 0;
        {
            std::size_t i = token_at(next_);
            for (; i < lexemes_.size(); i = token_at(i + 1)) {
                const Lexeme& l = lexemes_[i];
                if (l.type == Lexeme::character && text_[l.begin] == '}') break;
                if (l.type == Lexeme::word && find_keyword(text_of(l), kind) &&
                    !find_keyword(text_of(l), kind)->definition) {
                    const std::size_t n = token_at(i + 1);
                    if (n < lexemes_.size() && lexemes_[n].type == Lexeme::character && text_[lexemes_[n].begin] == '=')
                        width = std::max(width, l.end - l.begin);
                }
            }
        }
        blank_allowed_ = false;
        for (;;) {
            comments_between_items(indent_step, true);
            if (peek_char('}')) break;
            const Lexeme* l = peek();
            if (!l || l->type != Lexeme::word) fail();
            const auto m = find_keyword(text_of(*l), kind);
            if (!m || m->definition) fail();
            begin_item(indent_step);
            take(false);
                const std::size_t pad = width - (l->end - l->begin);
            expect_char('=');
            if (line_.empty()) {
                take(false);
            } else {
                line_ += std::string(pad, ' ');
                take(true);
            }
            value(kind);
            take(false);
            end_item();
        }
        // Comments before "}" were placed above; no blank line before it.
        blank_allowed_ = false;
    }

    std::string_view text_;
    std::vector<Lexeme> lexemes_;
    std::size_t next_ = 0;  // the next lexeme to place
    std::vector<std::string> lines_;
    std::string line_;  // the line being built, without its indentation
    std::size_t line_indent_ = 0;
    std::size_t item_indent_ = 0;
    bool continuing_ = false;
    bool blank_allowed_ = false;
};

uint32_t line_of(std::string_view text, std::size_t offset) {
    uint32_t line = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') ++line;
        else if (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')) ++line;
    }
    return line;
}

}  // namespace

FormatResult format_configuration(std::string_view text) {
    FormatResult r;
    try {
        Formatter f(text);
        r.text = f.run();
        r.ok = true;
    } catch (const Failed& e) {
        r.error_offset = e.offset;
        r.error_line = line_of(text, e.offset);
    }
    return r;
}

bool stops_formatting(int error_number, std::string_view text) {
    const auto starts = [&](std::string_view head) { return text.substr(0, head.size()) == head; };
    switch (error_number) {
        case 138: return true;                                   // syntax error, stack overflow
        case 139: return true;                                   // a byte that is no text
        case 140: return starts("illegal number expression") || starts("illegal time");
        case 141: return starts("unknown token");                // a stray word
        case 162: return starts("you must define vector number") || text == "you must define SYMBOL" ||
                         text == "you must define NUMBER";       // an empty vector number, a value's form
        default: return false;
    }
}

}  // namespace ruz
