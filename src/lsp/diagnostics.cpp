#include "lsp/diagnostics.h"

#include <cctype>
#include <new>
#include <optional>

#include "base/diag.h"
#include "generate/generators.h"
#include "reader/configurations.h"
#include "lsp/outline.h"
#include "lsp/read_only_disk.h"
#include "model/defaults.h"
#include "model/model.h"
#include "reader/number.h"
#include "reader/scanner.h"

namespace ruz::lsp {

namespace {

struct Recorded {
    bool error;
    int number;
    std::string text;
    uint32_t line;
    bool in_document;
    TokenSpan token, word;
};

struct Recording {
    const std::string* document_name;
    std::vector<Recorded> messages;
};

void record(const MessageRecord& m, void* context) {
    auto& rec = *static_cast<Recording*>(context);
    const bool in_document = m.file == *rec.document_name;
    rec.messages.push_back({m.error, m.number, m.text, m.line, in_document, last_token_span(), last_word_span()});
}

// Everything a run changes outside the model, put back when the check ends.
class RunScope {
public:
    // `path`: the document's file, "" for a document that is no file here.
    RunScope(const std::string& path, Recording& rec)
        : disk_(path.empty() ? std::nullopt : std::optional<std::string>(directory_of(path))) {
        previous_disk_ = use_disk(&disk_);
        previous_out_ = message_out;
        message_out = stderr;  // standard output carries the protocol
        reset_run_state();
        set_message_listener(record, &rec);
    }
    ~RunScope() {
        set_message_listener(nullptr, nullptr);
        use_disk(previous_disk_);
        message_out = previous_out_;
    }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

private:
    ReadOnlyDisk disk_;
    Disk* previous_disk_;
    std::FILE* previous_out_;
};

template <typename F>
void run_guarded(F&& f) {
    try {
        try {
            f();
        } catch (const std::bad_alloc&) {
            emit_error(137, 1, 0);
        }
    } catch (const RunEnd&) {
    }
}

std::optional<Kind> kind_named(std::string_view word) {
    for (int k = 0; k < kind_count; ++k)
        if (word == kind_keyword(static_cast<Kind>(k))) return static_cast<Kind>(k);
    return std::nullopt;
}

std::optional<Word> id_value(const std::string& text) {
    if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
    const NumberValue v = number_value(text);
    if (v.malformed || v.kind != NumberKind::number) return std::nullopt;
    return v.value;
}

// The first line (from 1) on which the model's object `kind[id]` was given a
// field; 0 when unknown.
uint32_t object_line(Kind kind, Word id) {
    const auto first = [](const auto& lines) {
        uint32_t best = 0;
        for (Word l : lines)
            if (l != 0 && (best == 0 || l < best)) best = l;
        return best;
    };
    if (kind == Kind::interrupt_vector) return id < model.vectors.size() ? first(model.vectors[id].lines) : 0;
    if (!is_numbered(kind)) return 0;
    for (const ObjectDef* obj : model.kind(kind).list)
        if (obj->id == id) return first(obj->lines);
    return 0;
}

// The block a message without a line is about: the kind its text begins
// with ("task[2].exinf ...", "system.priority ..."), the block of that ID.
const Block* block_of_message(const std::string& text, const Outline& outline, const LineIndex& index) {
    std::size_t i = 0;
    while (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_')) ++i;
    const auto kind = kind_named(std::string_view(text).substr(0, i));
    if (!kind) return nullptr;
    std::optional<Word> id;
    if (i < text.size() && text[i] == '[') {
        const std::size_t close = text.find(']', i);
        if (close != std::string::npos) id = id_value(text.substr(i + 1, close - i - 1));
    }
    const Block* first = nullptr;
    for (const Block& b : outline.blocks) {
        if (b.kind != *kind) continue;
        if (!first) first = &b;
        if (id && b.id && id_value(*b.id) == id) return &b;
    }
    if (!id) return first;
    if (const uint32_t line = object_line(*kind, *id); line != 0) {
        const std::size_t at = index.line_begin(static_cast<int>(line) - 1);
        for (const Block& b : outline.blocks)
            if (b.kind == *kind && at >= b.begin && at < b.end) return &b;
    }
    return nullptr;
}

void whole_line(const LineIndex& index, const std::string& text, int line, Diagnostic& d) {
    std::size_t b = index.line_begin(line);
    const std::size_t e = index.line_end(line);
    while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
    d.start = index.position(b);
    d.end = index.position(e);
    if (b == e) d.start = index.position(index.line_begin(line));
}

Diagnostic place(const Recorded& m, const std::string& text, const LineIndex& index, const Outline& outline) {
    Diagnostic d;
    d.error = m.error;
    d.number = m.number;
    d.message = m.text;
    if (m.in_document && m.line != 0) {
        const int line = static_cast<int>(m.line) - 1;
        // A message about a whole block ("double definition <system>"), given
        // when its end is read: on the block's keyword.
        if (const std::size_t open = m.text.rfind('<'); open != std::string::npos && m.text.back() == '>') {
            const auto kind = kind_named(std::string_view(m.text).substr(open + 1, m.text.size() - open - 2));
            const std::size_t at = index.line_begin(line);
            for (const Block& b : outline.blocks)
                if (kind && b.kind == *kind && at >= b.begin && at <= b.end) {
                    d.start = index.position(b.begin);
                    d.end = index.position(b.header_end);
                    return d;
                }
        }
        // The token the scanner read last, or for a ";" the word or number
        // before it: the value that the statement's action refused.
        TokenSpan span = m.token;
        if (!span.word && span.end > span.begin && span.begin < text.size() &&
            text[span.begin] == ';')
            span = m.word;
        // A syntax error at a line's first word right after a value on an
        // earlier line: the ";" after that value is missing, and the
        // message goes on the value it should follow.
        if (m.number == 138 && span.end > span.begin && span.begin < text.size() &&
            is_word_byte(text[span.begin])) {
            std::size_t prev = span.begin;
            bool new_line = false;
            while (prev > 0 && (text[prev - 1] == ' ' || text[prev - 1] == '\t' || text[prev - 1] == '\r' ||
                                text[prev - 1] == '\n')) {
                new_line = new_line || text[prev - 1] == '\n';
                --prev;
            }
            if (new_line && prev > 0 && is_word_byte(text[prev - 1])) {
                const WordRange value = word_at(text, prev - 1);
                const int value_line = index.position(value.begin).line;
                const std::size_t line_start = index.line_begin(value_line);
                if (std::string_view(text).substr(line_start, value.begin - line_start).find("//") ==
                    std::string_view::npos) {
                    d.start = index.position(value.begin);
                    d.end = index.position(value.end);
                    return d;
                }
            }
        }
        // A token cut inside a character (the scanner reads bytes: a stray
        // "é" is refused at its first) covers the whole character.
        while (span.end > span.begin && span.end < text.size() &&
               (static_cast<unsigned char>(text[span.end]) & 0xC0) == 0x80)
            ++span.end;
        if (span.end > span.begin && span.end <= text.size() && index.position(span.begin).line == line) {
            d.start = index.position(span.begin);
            d.end = index.position(span.end);
        } else {
            whole_line(index, text, line, d);
        }
        return d;
    }
    if (!m.in_document) {
        // A message about default.cfg (or another file): shown on the first line.
        d.message += " (default.cfg)";
        whole_line(index, text, 0, d);
        return d;
    }
    if (const Block* b = block_of_message(m.text, outline, index)) {
        d.start = index.position(b->begin);
        d.end = index.position(b->header_end);
        return d;
    }
    whole_line(index, text, 0, d);
    return d;
}

}  // namespace

std::vector<Diagnostic> check_document(const std::string& text, const std::string& path) {
    const std::string name = path.empty() ? std::string("(document)") : path;
    Recording rec{&name, {}};
    std::vector<Diagnostic> out;
    {
        RunScope scope(path, rec);
        run_guarded([&] {
            init_model();
            read_configurations(name, &text);
            // The one message of the files' writing that is about the text.
            warn_without_start_task();
        });
        // The model is still the run's: the checks' messages find their objects in it.
        const LineIndex index(text);
        const Outline outline = make_outline(text);
        for (const Recorded& m : rec.messages) out.push_back(place(m, text, index, outline));
        reset_run_state();
    }
    return out;
}

std::string find_default_configuration(const std::string& path) {
    const std::string none;
    Recording rec{&none, {}};
    std::string text;
    RunScope scope(path, rec);
    run_guarded([&] { text = read_default_configuration(); });
    reset_run_state();
    return text;
}

}  // namespace ruz::lsp
