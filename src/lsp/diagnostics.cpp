#include "lsp/diagnostics.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <new>
#include <optional>

#include "base/capture_disk.h"
#include "base/diag.h"
#include "base/disk.h"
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
    // Given after the text was read (the checks, the files' writing): the
    // line is that of the field the message is about, not of the last token.
    bool after_reading;
    TokenSpan token, word;
};

struct Recording {
    const std::string* document_name;
    std::vector<Recorded> messages;
};

void record(const MessageRecord& m, void* context) {
    auto& rec = *static_cast<Recording*>(context);
    const bool in_document = m.file == *rec.document_name;
    rec.messages.push_back(
        {m.error, m.number, m.text, m.line, in_document, current_line == 0, last_token_span(), last_word_span()});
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

// The six files made as a run makes them and dropped: some messages about
// the text are given only while they are made (8, 13, 141, 183).
void write_files_nowhere() {
    CaptureDisk nowhere(disk());
    struct Restore {
        Disk* previous;
        ~Restore() { use_disk(previous); }
    } restore{use_disk(&nowhere)};
    write_generated_files();
}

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

void on_range(const LineIndex& index, std::size_t begin, std::size_t end, Diagnostic& d) {
    d.start = index.position(begin);
    d.end = index.position(end);
}

bool word_character(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Where `word` stands in `text` as a word of its own; npos when it does not.
std::size_t word_in(std::string_view text, std::string_view word) {
    for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((at == 0 || !word_character(text[at - 1])) && (end == text.size() || !word_character(text[end])))
            return at;
    }
    return std::string_view::npos;
}

// The value of a statement as written, or its field word when it has none.
void on_statement(const Statement& s, const std::string& text, const LineIndex& index, Diagnostic& d) {
    if (!s.has_value || s.value.empty()) return on_range(index, s.begin, s.end, d);
    std::size_t b = s.value_begin;
    while (b < text.size() && (text[b] == ' ' || text[b] == '\t' || text[b] == '\r' || text[b] == '\n')) ++b;
    on_range(index, b, b + s.value.size(), d);
}

// The statement on line `line` that a message given after the text was
// read is about: of the statements there, the one whose field word the
// message (or `prefer`) names first, else the first.
const Statement* statement_on_line(const Outline& outline, const LineIndex& index, int line,
                                   std::string_view message, std::string_view prefer = {}) {
    const std::size_t b = index.line_begin(line), e = index.line_end(line);
    auto it = std::partition_point(outline.blocks.begin(), outline.blocks.end(),
                                   [&](const Block& block) { return block.end < b; });
    const Statement* first = nullptr;
    const Statement* named = nullptr;
    std::size_t named_at = std::string_view::npos;
    for (; it != outline.blocks.end() && it->begin <= e; ++it) {
        for (const Statement& s : it->statements) {
            if (s.begin < b || s.begin > e || !s.keyword) continue;
            if (!first) first = &s;
            if (s.word == prefer) return &s;
            if (const std::size_t at = word_in(message, s.word); at < named_at) {
                named = &s;
                named_at = at;
            }
        }
    }
    return named ? named : first;
}

// The first block of `kind` and its statement `word`.
const Statement* statement_of_kind(const Outline& outline, Kind kind, std::string_view word) {
    for (const Block& b : outline.blocks)
        if (b.kind == kind)
            if (const Statement* s = b.find(word)) return s;
    return nullptr;
}

// The text between the last "<" and ">" of a message.
std::string bracketed(const std::string& text) {
    const std::size_t open = text.rfind('<');
    if (open == std::string::npos || text.empty() || text.back() != '>') return {};
    return text.substr(open + 1, text.size() - open - 2);
}

// The line (from 1) of the `n`-th task (from 0), in ID order, whose stack
// is to be shared with the task of entry address `wanted`: the tasks for
// which no partner was found first. 0 when there is none.
uint32_t shared_stack_line(const std::string& wanted, int n) {
    const auto& tasks = model.kind(Kind::task).list;
    for (const bool unmatched : {true, false}) {
        int seen = 0;
        for (const ObjectDef* t : tasks) {
            const Word shared = t->fields[taskf::common_stack];
            if (shared == 0 || !text_is(shared, wanted.c_str())) continue;
            if (unmatched && t->stack_partner != nullptr) continue;
            if (seen++ == n) return t->lines[taskf::common_stack];
        }
    }
    return 0;
}

// Places a message without a line, or given after the text was read, on the
// field it is about; false when it names none that the text gives.
bool place_on_field(const Recorded& m, const std::string& text, const LineIndex& index, const Outline& outline,
                    std::map<std::string, int>& shared_seen, Diagnostic& d) {
    if (m.after_reading && m.line != 0) {
        if (const Statement* s = statement_on_line(outline, index, static_cast<int>(m.line) - 1, m.text)) {
            on_statement(*s, text, index, d);
            return true;
        }
        return false;
    }
    if (m.line != 0) return false;
    // "interrupt_vector[line 7]:Can't specify ...": the switches of that vector.
    if (const std::size_t at = m.text.find("[line "); at != std::string::npos) {
        const long line = std::strtol(m.text.c_str() + at + 6, nullptr, 10);
        if (line > 0)
            if (const Statement* s = statement_on_line(outline, index, static_cast<int>(line) - 1, m.text,
                                                       "pragma_switch")) {
                on_statement(*s, text, index, d);
                return true;
            }
        return false;
    }
    if (m.error && m.number == 141) {  // "unknown common stack --> <t1()>"
        const std::string wanted = bracketed(m.text);
        const uint32_t line = shared_stack_line(wanted, shared_seen[wanted]++);
        if (line == 0) return false;
        const Statement* s = statement_on_line(outline, index, static_cast<int>(line) - 1, m.text, "stack_size");
        if (s) on_statement(*s, text, index, d);
        return s != nullptr;
    }
    if (!m.error && m.number == 13) {
        // The reload count cannot give the tick exactly: the tick's period,
        // else the clock it is counted from.
        const Statement* s = statement_of_kind(outline, Kind::system, "tic_nume");
        if (!s) s = statement_of_kind(outline, Kind::clock, "mpu_clock");
        if (s) on_statement(*s, text, index, d);
        return s != nullptr;
    }
    if (!m.error && m.number == 8) {  // no task started at start-up: the first task
        for (const Block& b : outline.blocks)
            if (b.kind == Kind::task) {
                on_range(index, b.begin, b.header_end, d);
                return true;
            }
    }
    return false;
}

Diagnostic place(const Recorded& m, const std::string& text, const LineIndex& index, const Outline& outline,
                 std::map<std::string, int>& shared_seen) {
    Diagnostic d;
    d.error = m.error;
    d.number = m.number;
    d.message = m.text;
    if (m.in_document && place_on_field(m, text, index, outline, shared_seen, d)) return d;
    if (m.in_document && m.line != 0) {
        const int line = static_cast<int>(m.line) - 1;
        if (m.after_reading) {
            whole_line(index, text, line, d);
            return d;
        }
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
            write_files_nowhere();
        });
        // The model is still the run's: the checks' messages find their objects in it.
        const LineIndex index(text);
        const Outline outline = make_outline(text);
        std::map<std::string, int> shared_seen;
        for (const Recorded& m : rec.messages) out.push_back(place(m, text, index, outline, shared_seen));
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
