/*
 * Builds an Outline from configuration text without the model. make_outline scans the top-level
 * words and keeps only those that find_keyword marks as definitions. For each it reads an optional
 * "[id]" and, when a "{" follows, hands the same Reader to read_body for the statements. The
 * Reader holds one byte offset that skip, word, take and until all move forward, so each step
 * continues where the last one stopped. Text it cannot place is passed over a byte or a word at a
 * time, so any input yields an outline and the loops always reach the end.
 */
#include "lsp/outline.h"

#include "lsp/document.h"

namespace ruz::lsp {

namespace {

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string trimmed(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && blank(s[b])) ++b;
    while (e > b && blank(s[e - 1])) --e;
    return std::string(s.substr(b, e - b));
}

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    // Past blanks and "//" comments; false at the end.
    bool skip() {
        while (at_ < text_.size()) {
            if (blank(text_[at_])) {
                ++at_;
            } else if (text_[at_] == '/' && at_ + 1 < text_.size() && text_[at_ + 1] == '/') {
                while (at_ < text_.size() && text_[at_] != '\n') ++at_;
            } else {
                return true;
            }
        }
        return false;
    }
    // A word at the current place (possibly empty).
    std::string_view word() {
        const std::size_t b = at_;
        while (at_ < text_.size() && is_word_byte(text_[at_])) ++at_;
        return text_.substr(b, at_ - b);
    }
    // Blanks and comments are skipped before the test, so "x = 1" and "x=1" read alike; on a
    // mismatch the place stays on the unmatched byte.
    bool take(char c) {
        if (skip() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    // The text up to (not including) the first of `stops` outside comments.
    std::size_t until(std::string_view stops) {
        // Returns the offset of the stop, or the text's size when none comes; a "//" comment is
        // passed whole, so a ";" or "}" inside it ends nothing.
        while (at_ < text_.size() && stops.find(text_[at_]) == std::string_view::npos) {
            if (text_[at_] == '/' && at_ + 1 < text_.size() && text_[at_ + 1] == '/')
                while (at_ < text_.size() && text_[at_] != '\n') ++at_;
            else
                ++at_;
        }
        return at_;
    }
    std::size_t at() const { return at_; }
    void advance() { ++at_; }
    std::string_view text() const { return text_; }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

// A missing "}" makes body_end and end the text's size, so block_at still places an offset in an
// unfinished last block.
void read_body(Reader& r, Block& b) {
    for (;;) {
        if (!r.skip()) {
            b.body_end = b.end = r.at();
            return;
        }
        const char c = r.text()[r.at()];
        if (c == '}') {
            b.body_end = r.at();
            r.advance();
            r.take(';');
            b.end = r.at();
            return;
        }
        Statement s;
        s.begin = r.at();
        const std::string_view w = r.word();
        s.end = r.at();
        if (w.empty()) {
            // Stepping one byte keeps the loop from stalling on a character that starts no word,
            // such as a "=" with no field before it.
            r.advance();  // a stray character
            continue;
        }
        s.word = std::string(w);
        // A block keyword found inside a body is no field, so keyword stays null for it.
        if (auto m = find_keyword(w, b.kind); m && !m->definition) s.keyword = m->field;
        if (r.take('=')) {
            s.has_value = true;
            s.value_begin = r.at();
            // The value stops at ";" or "}", so in "a = 1 }" the value is "1" and the "}" is left
            // for the next pass to close the block.
            const std::size_t e = r.until(";}");
            s.value = trimmed(r.text().substr(s.value_begin, e - s.value_begin));
        }
        // Without a "=", the rest up to ";" or "}" is passed over: in "a b;" only "a" becomes a
        // statement.
        r.until(";}");
        if (r.at() < r.text().size() && r.text()[r.at()] == ';') r.advance();
        b.statements.push_back(std::move(s));
    }
}

}  // namespace

const Statement* Block::find(std::string_view word) const {
    for (const Statement& s : statements)
        if (s.word == word) return &s;
    return nullptr;
}

const Block* Outline::block_at(std::size_t offset) const {
    for (const Block& b : blocks)
        if (b.body_begin != 0 && offset >= b.body_begin && offset <= b.body_end) return &b;
    return nullptr;
}

Outline make_outline(std::string_view text) {
    Outline out;
    Reader r(text);
    while (r.skip()) {
        const std::size_t begin = r.at();
        const std::string_view w = r.word();
        if (w.empty()) {
            r.advance();
            continue;
        }
        auto m = find_keyword(w, std::nullopt);
        // Top-level words that are no block keyword are passed over one at a time, so stray fields
        // outside any block leave no trace.
        if (!m || !m->definition) continue;
        Block b;
        b.kind = m->kind;
        b.begin = begin;
        b.keyword_end = b.header_end = r.at();
        if (r.take('[')) {
            const std::size_t id_begin = r.at();
            // The id also stops at "{", "}" or ";", so an unclosed "[" still gives an id, while
            // header_end stays at the keyword.
            const std::size_t e = r.until("]{};");
            b.id = trimmed(text.substr(id_begin, e - id_begin));
            if (r.take(']')) b.header_end = r.at();
        }
        // A block without "{" is kept with body_begin 0, its end where reading stopped.
        if (!r.take('{')) {
            b.end = r.at();
            out.blocks.push_back(std::move(b));
            continue;
        }
        b.body_begin = r.at();
        read_body(r, b);
        out.blocks.push_back(std::move(b));
    }
    return out;
}

}  // namespace ruz::lsp
