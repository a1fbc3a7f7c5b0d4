/*
 * Answers completion and hover requests for a configuration text split into blocks of fields,
 * writing markdown from the field tables, the target tables and the values that other fields give.
 * A field's accepted values come from its descriptor's range, narrowed by the checks' rules, which
 * read other fields from the block at the cursor, from the text's single blocks, or from the
 * outline of default.cfg that DefaultValues builds once. `complete` picks its items by where the
 * cursor is: outside any block, before a statement's "=", or after it. `hover` tries a statement's
 * value, then a field keyword, then a block keyword, then a bare number.
 */
#include "lsp/language.h"

#include <algorithm>
#include <cstdio>

#include "lsp/document.h"
#include "model/kinds.h"
#include "model/target.h"
#include "model/fields.h"
#include "reader/assign.h"
#include "reader/number.h"

namespace ruz::lsp {

namespace {

// The field that a form of the keyword assigns; -1 when the form assigns none.
int assigned_field(const FormRule& rule) {
    // Only the two assigning effects carry a field; for any other effect `rule.field` is ignored
    // and -1 comes back.
    return rule.effect == Effect::assign || rule.effect == Effect::user_assign ? rule.field : -1;
}

// Forms are scanned in order, so the first assigning form names the field used for the required
// check, the "Left out" text and the block snippet.
int first_assigned_field(const FieldKeyword& kw) {
    for (const FormRule& rule : kw.forms)
        if (int f = assigned_field(rule); f >= 0) return f;
    return -1;
}

// Words after the first get ", " before them, except the last, which gets `last`: {"A", "B", "C"}
// with " or " gives "A, B or C"; one word gives "A" and none gives "".
std::string joined(std::span<const char* const> words, const char* last) {
    std::string s;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) s += i + 1 == words.size() ? last : ", ";
        s += words[i];
    }
    return s;
}

// The names in the order of the register table, separated by ", ".
std::string register_words() {
    std::string s;
    for (const auto& r : target::registers) s += (s.empty() ? "" : ", ") + std::string(r.name);
    return s;
}

// Only text that starts with a decimal digit is read, and a frequency or a time in ms is refused,
// so "20MHz" gives nothing even though it parses.
std::optional<Word> plain_number(std::string_view text) {
    if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
    const NumberValue v = number_value(text);
    if (v.malformed || v.kind != NumberKind::number) return std::nullopt;
    return v.value;
}

// ---- the values that other fields give ----

// A field's value as it stands for the place asked about: the statement of
// the block there, else the text's block of a single kind, else default.cfg.
struct Current {
    // `from` may still be set when `text` is empty; `shown` tests the text, so that label never
    // appears.
    std::string text;  // "" when nothing gives it
    std::string from;  // "this block", "this file", "default.cfg"
    // The text read as a plain number; empty when the text is empty, a symbol, a frequency or a
    // time.
    std::optional<Word> number;
};

// When the scope block has the asked kind, only that block is searched. Otherwise only a single
// kind is looked up in the text, taking the first block of that kind that gives the word. A
// missing statement, one without "=", or an empty value falls back to default.cfg, and `from` then
// says so.
Current current_value(const Scope& scope, Kind kind, std::string_view word) {
    Current c;
    const Statement* st = nullptr;
    if (scope.block && scope.block->kind == kind) {
        st = scope.block->find(word);
        c.from = "this block";
    } else if (!is_numbered(kind) && kind != Kind::interrupt_vector) {
        for (const Block& b : scope.outline.blocks)
            if (b.kind == kind && (st = b.find(word)) != nullptr) break;
        c.from = "this file";
    }
    if (st && st->has_value && !st->value.empty()) {
        c.text = st->value;
    } else if (const auto given = scope.defaults.given(kind, word); given && !given->empty()) {
        c.text = *given;
        c.from = "default.cfg";
    }
    c.number = plain_number(c.text);
    return c;
}

// A text "10" taken from this block shows as "`10` (this block)".
std::string shown(const Current& c) {
    return c.text.empty() ? "given nowhere" : "`" + c.text + "` (" + c.from + ")";
}

// ---- the limits the checks apply beyond a field's own range ----

struct Limits {
    // The bounds only tighten, so `lo` may end above `hi` when the rules conflict; `form_text`
    // reports that case.
    Word lo = 0, hi = 0;  // the descriptor's range, narrowed by the checks' rules
    std::string note;     // those rules, with the values they compare
};

// The name of the timer that stands for no system timer, compared with the text of `clock.timer`.
const char* notimer_word() { return target::timer_of(target::timer_notimer).name; }

// Starts from the descriptor's range and tightens it through `at_most` and `at_least`, which act
// only when the other value reads as a plain number. For example, a descriptor range of 1 to 255
// with `system.priority` given as "10" narrows `task.priority` to 1 to 10. The note is written
// even when no bound changes.
Limits limits_of(Kind kind, int field, const Scope& scope) {
    const FieldDesc& d = field_desc(kind, field);
    Limits l{d.lo, d.hi, ""};
    const auto at_most = [&](const Current& c) {
        if (c.number) l.hi = std::min(l.hi, *c.number);
    };
    const auto at_least = [&](std::optional<Word> v) {
        if (v) l.lo = std::max(l.lo, *v);
    };
    if (kind == Kind::task && field == taskf::priority) {
        const Current limit = current_value(scope, Kind::system, "priority");
        at_most(limit);
        l.note = "At most `system.priority`, " + shown(limit) + ": a larger one is error 165.";
    } else if (kind == Kind::task && field == taskf::stack_size) {
        const Current context = current_value(scope, Kind::task, "context");
        const std::string frame = std::to_string(target::task_frame_bytes);
        // A `context` given nowhere is not read as a register set, so the lower bound is then only
        // described in the note and not applied.
        if (const auto set = register_set(context.text); set && !context.text.empty()) {
            // With a frame of F bytes and a context that saves S bytes, `lo` becomes the larger of
            // the descriptor's low bound and F + S.
            const Word save = target::context_save_size(*set);
            at_least(target::task_frame_bytes + save);
            l.note = "At least " + frame + " + " + std::to_string(save) + " bytes for the registers of `context`, " +
                     shown(context) + ": less is error 182.";
        } else {
            l.note = "At least " + frame + " bytes + the registers of `context`: less is error 182.";
        }
        l.note += " An odd size is warning 19.";
    } else if (kind == Kind::semaphore && field == semf::initial_count) {
        const Current limit = current_value(scope, Kind::semaphore, "max_count");
        at_most(limit);
        l.note = "At most `max_count`, " + shown(limit) + ": more is error 184.";
    } else if (kind == Kind::semaphore && field == semf::max_count) {
        const Current limit = current_value(scope, Kind::semaphore, "initial_count");
        at_least(limit.number);
        l.note = "At least `initial_count`, " + shown(limit) + ": less is error 184.";
    } else if (kind == Kind::clock && field == clkf::IPL) {
        const Current limit = current_value(scope, Kind::system, "system_IPL");
        const Current timer = current_value(scope, Kind::clock, "timer");
        // Only the no-timer name lifts the cap; a `timer` given nowhere has empty text and is
        // still compared.
        if (timer.text != notimer_word()) at_most(limit);
        l.note = "At most `system.system_IPL`, " + shown(limit) + ": a higher one is error 166 (not compared when `timer` is " +
                 notimer_word() + "; `timer` is " + shown(timer) + ").";
    } else if (kind == Kind::system && field == sysf::system_IPL) {
        const Current ipl = current_value(scope, Kind::clock, "IPL");
        const Current timer = current_value(scope, Kind::clock, "timer");
        // The same exception as for `clock.IPL`, seen from the other side: here the clock's IPL is
        // the floor.
        if (timer.text != notimer_word()) at_least(ipl.number);
        l.note = "At least `clock.IPL`, " + shown(ipl) + ", unless `clock.timer` is " + notimer_word() +
                 ": error 166. Other than 7: warning 21 with -Wipl, error 194 with -Eipl; at 7 every vector "
                 "that gives `os_int` must set it to YES (error 193).";
    } else if (kind == Kind::system && field == sysf::priority) {
        // The largest priority the text's tasks give.
        std::optional<Word> largest;
        std::string where;
        for (const Block& b : scope.outline.blocks) {
            if (b.kind != Kind::task) continue;
            const Statement* p = b.find("priority");
            const auto v = p && p->has_value ? plain_number(p->value) : std::nullopt;
            // The strict comparison keeps the first of equal priorities, so `where` names the
            // earliest task that gives the largest one.
            if (v && (!largest || *v > *largest)) {
                // `where` reads as "task[3]" for a block with the ID 3, or as "task" when the ID
                // is left out.
                largest = v;
                where = "task" + (b.id ? "[" + *b.id + "]" : std::string());
            }
        }
        at_least(largest);
        l.note = "The largest priority a task may give: a task above it is error 165.";
        if (largest) l.note += " The largest in this file: " + std::to_string(*largest) + " (`" + where + "`).";
    } else if (kind == Kind::system && field == sysf::stack_size) {
        l.note = "An odd size is warning 18.";
    } else if (kind == Kind::system && field == sysf::timeout) {
        l.note = "YES needs a system timer: error 188 when `clock.timer` is " + std::string(notimer_word()) + ".";
    } else if (kind == Kind::system && field == sysf::task_pause) {
        l.note = "YES takes the address-match vector " + std::to_string(target::task_pause_vector) +
                 ": a handler defined there is error 183.";
    } else if (kind == Kind::clock && field == clkf::timer) {
        l.note = "The kernel takes the timer's interrupt vector: a handler defined there is error 167.";
    }
    return l;
}

// What a field stands for in a unit, where it has one.
struct Unit {
    Kind kind;
    int field;
    const char* unit;
};
// The unit tables are searched linearly by `unit_of`; a field that is not listed has no unit, and
// `nullptr` comes back.
constexpr Unit units[] = {
    {Kind::system, sysf::stack_size, "bytes"},
    {Kind::system, sysf::tic_nume, "ms"},
    {Kind::clock, clkf::mpu_clock, "Hz"},
    {Kind::task, taskf::stack_size, "bytes"},
    {Kind::memorypool, mpff::siz_block, "bytes"},
    {Kind::variable_memorypool, mplf::max_memsize, "bytes"},
    {Kind::variable_memorypool, mplf::heap_size, "bytes"},
};

const char* unit_of(Kind kind, int field) {
    for (const Unit& u : units)
        if (u.kind == kind && u.field == field) return u.unit;
    return nullptr;
}

// What one value form accepts for the field it assigns, within `limits`.
std::string form_text(int form, Kind kind, int field, const Limits& limits) {
    const FieldDesc& d = field_desc(kind, field);
    const char* unit = unit_of(kind, field);
    const std::string in_unit = unit ? std::string(" ") + unit : "";
    switch (form) {
        case form_number:
            if (d.check != Check::range) return "a number" + in_unit;
            // The rules cross here, for example when `initial_count` reads 5 and `max_count` reads
            // 3, leaving lo 5 above hi 3.
            if (limits.lo > limits.hi) return "a number" + in_unit + ", none of which fits now";
            return limits.lo == limits.hi
                       ? "the number " + std::to_string(limits.lo) + in_unit
                       : "a number, " + std::to_string(limits.lo) + " to " + std::to_string(limits.hi) + in_unit;
        case form_symbol:
            // The shared stack is tested before the descriptor's check, so its own text wins
            // whatever check the field has.
            if (kind == Kind::task && field == taskf::common_stack)
                return "the `entry_address` of another task, whose stack this one shares";
            if (d.check == Check::keywords) return joined(d.keywords, " or ");
            if (d.check == Check::regset) return "a register list of " + register_words() + ", or NONE";
            if (d.check == Check::switches) return "pragma switch letters";
            return "a symbol";
        case form_symbols: return "symbols";
        // The unit is named only for a field listed in `units`.
        case form_frequency: return "a frequency such as 20MHz" + (unit ? ", in " + std::string(unit) : std::string());
        case form_ms: return "a time in ms such as 10ms";
        case form_time: return "a time a:b:c";
        case form_empty: return "nothing (`=` then `;`)";
        // A form outside these cases gives an empty text, which `value_summary` still joins.
        default: return "";
    }
}

// ---- what keyword values mean ----

// The meaning of a value of a keyword-list field, by field keyword; a value
// accepted in both cases is listed in upper case.
struct Meaning {
    const char* field;
    const char* value;
    const char* text;
};
// The entries are keyed by the field keyword's word rather than by the field index, so the same
// word in different kinds shares one meaning.
constexpr Meaning meanings[] = {
    {"timeout", "YES", "the service calls with a timeout are supported; they need a system timer"},
    {"timeout", "NO", "no service call waits with a timeout"},
    {"task_pause", "YES", "the kernel's task pause function, on the address-match interrupt"},
    {"task_pause", "NO", "no task pause function"},
    {"initial_start", "ON", "the task is started with the kernel"},
    {"initial_start", "OFF", "the task waits until it is started"},
    {"wait_queue", "TA_TFIFO", "waiting tasks queue in the order they came"},
    {"wait_queue", "TA_TPRI", "waiting tasks queue by their priority"},
    {"message_queue", "TA_MFIFO", "messages queue in the order they came"},
    {"message_queue", "TA_MPRI", "messages queue by their priority"},
    {"wait_multi", "TA_WSGL", "one task at a time may wait for the flag"},
    {"wait_multi", "TA_WMUL", "several tasks may wait for the flag"},
    {"clear_attribute", "YES", "the pattern is cleared when a wait is released"},
    {"clear_attribute", "NO", "the pattern is kept when a wait is released"},
    {"start", "ON", "the handler runs from the start"},
    {"start", "OFF", "the handler runs once it is started"},
    {"phsatr", "ON", "the phase is kept when the handler is started"},
    {"phsatr", "OFF", "the phase is not kept"},
    {"os_int", "YES", "the kernel manages the handler, which may call the kernel"},
    {"os_int", "NO", "a plain interrupt function, which may not call the kernel"},
};

// Only the ASCII letters a to z change; every other byte is kept as it is.
std::string upper(std::string_view s) {
    std::string u(s);
    for (char& c : u)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return u;
}

// Markdown about `word`, one value of the keyword-list field `field`.
std::optional<std::string> keyword_value_text(const FieldKeyword& kw, int field, std::string_view word) {
    const FieldDesc& d = field_desc(kw.kind, field);
    if (std::find(d.keywords.begin(), d.keywords.end(), word) == d.keywords.end()) return std::nullopt;
    std::string s = "`" + std::string(word) + "` (" + d.name + "): ";
    // Each timer-table entry named `word` adds its text; the no-timer and application-timer codes
    // get their own sentences, and any other timer states its interrupt vector.
    if (kw.kind == Kind::clock && field == clkf::timer) {
        for (const target::Timer& t : target::timers) {
            if (word != t.name) continue;
            if (t.code == target::timer_notimer)
                s += "no system timer; `system.timeout` must then be NO (error 188).";
            else if (t.code == target::timer_other)
                s += "a timer of the application's own; no interrupt vector is reserved.";
            else
                s += "timer " + std::string(t.name) + " drives the tick; the kernel takes its interrupt vector " +
                     std::to_string(t.vector) + " (a handler defined there is error 167).";
        }
        return s;
    }
    for (const Meaning& m : meanings)
        if (kw.word == std::string_view(m.field) && upper(word) == m.value) return s + m.text + ".";
    return s + "one of " + joined(d.keywords, " or ") + ".";
}

// The register or switch letter at `offset` of a list value.
WordRange list_name_at(std::string_view text, std::size_t offset) {
    std::size_t b = offset, e = offset;
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); };
    while (b > 0 && letter(text[b - 1])) --b;
    while (e < text.size() && letter(text[e])) ++e;
    return {b, e};
}

// Markdown about the register or switch letter at `offset` of a list value.
std::optional<std::string> name_list_text(std::string_view text, std::size_t offset, const FieldDesc& d) {
    const auto [b, e] = list_name_at(text, offset);
    const std::string_view name = text.substr(b, e - b);
    // A cursor with no letter or digit on either side, such as between two spaces, has no name to
    // describe.
    if (name.empty()) return std::nullopt;
    if (target::same_ignoring_case(name, "NONE"))
        return std::string("`NONE` (") + d.name + "): " +
               (d.check == Check::regset ? "no register is saved." : "no switch.");
    if (d.check == Check::regset) {
        for (const target::Register& r : target::registers)
            if (target::same_ignoring_case(name, r.name))
                return "`" + std::string(name) + "` (" + d.name + "): register " + r.name + "; saving it takes " +
                       std::to_string(r.bytes_saved) + " bytes of the task's stack.";
    } else {
        for (const target::PragmaSwitch& p : target::pragma_switches)
            if (target::same_ignoring_case(name, p.name))
                return "`" + std::string(name) + "` (" + d.name + "): the switch /" + p.name +
                       " of the handler's interrupt pragma in kernel_id.h. With `os_int = YES` only E (error 191); "
                       "with `os_int = NO` not E and B together (error 192).";
    }
    return std::nullopt;
}

// Markdown about the task whose stack a shared stack names.
std::string shared_stack_text(const Scope& scope, std::string_view name) {
    for (const Block& other : scope.outline.blocks) {
        if (other.kind != Kind::task || &other == scope.block) continue;
        const Statement* entry = other.find("entry_address");
        if (!entry || entry->value != name) continue;
        std::string s = "`" + std::string(name) + "`: the stack of `task" + (other.id ? "[" + *other.id + "]" : "") + "`";
        if (const Statement* n = other.find("name"); n && !n->value.empty()) s += " (`" + n->value + "`)";
        if (const Statement* size = other.find("stack_size"); size && size->has_value && !size->value.empty())
            s += ", whose `stack_size` is `" + size->value + "`";
        return s + ", shared with this task.";
    }
    return "`" + std::string(name) +
           "`: no other task has this `entry_address`; a shared stack without one is error 141 (unknown common stack).";
}

// ---- completion helpers ----

// Whether leaving the field out of its block is an error.
bool required_field(const FieldKeyword& kw, int field) {
    // The other kinds use the descriptor's `user_required`, where 2 means that leaving the field
    // out is an error.
    if (kw.kind == Kind::interrupt_vector)  // the block's close requires these two
        return field == vecf::entry_address || field == vecf::os_int;
    return field_desc(kw.kind, field).user_required == 2;
}

// A `user_required` of 1 means a warning. Vectors fall outside that scale: apart from their two
// required fields, leaving a field out means nothing.
std::string left_out(const FieldKeyword& kw, int field) {
    const KindInfo& info = kind_info(kw.kind);
    if (required_field(kw, field)) return "an error (" + std::to_string(info.missing_error) + ")";
    if (kw.kind == Kind::interrupt_vector) return "nothing";
    return field_desc(kw.kind, field).user_required == 1 ? "a warning" : "nothing";
}

// A block with its required fields, as a snippet after `head` ("task[${1}]"):
// one tab stop a value; "" when the kind requires none.
std::string block_snippet(Kind kind, const std::string& head, int first_stop) {
    std::string body;
    int stop = first_stop;
    for (int i = 0; i < field_keyword_count(); ++i) {
        const FieldKeyword& kw = field_keyword_at(i);
        if (kw.kind != kind) continue;
        const int field = first_assigned_field(kw);
        if (field < 0 || !required_field(kw, field)) continue;
        body += "\t" + std::string(kw.word) + " = ${" + std::to_string(stop++) + "};\n";
    }
    return body.empty() ? "" : head + " {\n" + body + "};";
}

// A keyword that defines a block is not a field, so it gives `nullptr` just as an unknown word
// does.
const FieldKeyword* field_keyword(Kind kind, std::string_view word) {
    auto m = find_keyword(word, kind);
    return m && !m->definition ? m->field : nullptr;
}

// The field statement around `offset` in `b`: its first word, and whether
// the place is after its "=".
struct StatementPlace {
    std::string_view word;
    bool after_equals = false;
};

// Walks back from `offset` to the previous ';' or '{', or to the start of the block's body, and
// looks for "=" in what lies between. In "{ stack_size = 2" with the cursor at the end, `word` is
// "stack_size". Without "=", `word` stays empty and `after_equals` false.
StatementPlace statement_at(std::string_view text, const Block& b, std::size_t offset) {
    std::size_t start = offset;
    while (start > b.body_begin && text[start - 1] != ';' && text[start - 1] != '{') --start;
    const std::string_view part = text.substr(start, offset - start);
    StatementPlace place;
    const std::size_t eq = part.find('=');
    if (eq == std::string_view::npos) return place;
    place.after_equals = true;
    std::size_t w = 0;
    while (w < eq && !is_word_byte(part[w])) ++w;
    std::size_t e = w;
    while (e < eq && is_word_byte(part[e])) ++e;
    place.word = part.substr(w, e - w);
    return place;
}

// The statement of `b` whose value holds `offset`.
const Statement* value_statement(std::string_view text, const Block& b, std::size_t offset) {
    for (const Statement& s : b.statements) {
        if (!s.has_value || offset < s.value_begin) continue;
        std::size_t v = s.value_begin;
        while (v < text.size() && (text[v] == ' ' || text[v] == '\t' || text[v] == '\r' || text[v] == '\n')) ++v;
        if (offset >= v && offset <= v + s.value.size()) return &s;
    }
    return nullptr;
}

// Markdown about the value word `word` (at [w.begin, w.end)) of statement `s`.
std::optional<std::string> value_text(std::string_view text, std::size_t offset, WordRange w, const Statement& s,
                                      const Scope& scope) {
    if (!s.keyword) return std::nullopt;
    const FieldKeyword& kw = *s.keyword;
    const std::string_view word = text.substr(w.begin, w.end - w.begin);
    for (int form = 0; form < form_count; ++form) {
        const int field = assigned_field(kw.forms[form]);
        if (field < 0) continue;
        const FieldDesc& d = field_desc(kw.kind, field);
        if (form == form_symbol && d.check == Check::keywords)
            if (auto t = keyword_value_text(kw, field, word)) return t;
        if (d.check == Check::regset || d.check == Check::switches)
            if (auto t = name_list_text(text, offset, d)) return t;
        if (form == form_symbol && kw.kind == Kind::task && field == taskf::common_stack && word == s.value &&
            !plain_number(word))
            return shared_stack_text(scope, word);
    }
    return std::nullopt;
}

// A number in any form the reader takes: its value in decimal and hex.
std::optional<std::string> number_text(std::string_view word) {
    if (word.empty() || word[0] < '0' || word[0] > '9') return std::nullopt;
    const NumberValue v = number_value(word);
    if (v.malformed) return std::nullopt;
    if (v.kind == NumberKind::frequency) return "`" + std::string(word) + "` = " + std::to_string(v.value) + " Hz";
    if (v.kind == NumberKind::milliseconds) return "`" + std::string(word) + "` = " + std::to_string(v.value) + " ms";
    char hex[32];
    std::snprintf(hex, sizeof hex, "%llXH", static_cast<unsigned long long>(v.value));
    return "`" + std::string(word) + "` = " + std::to_string(v.value) + " = `" + (hex[0] >= 'A' ? "0" : "") + hex + "`";
}

}  // namespace

// default.cfg is outlined once here, and every lookup reads that outline.
DefaultValues::DefaultValues(std::string_view default_cfg) : outline_(make_outline(default_cfg)) {}

// Only the first block of the kind is searched: if it lacks the word, a later block of the same
// kind is not consulted. A statement without "=" gives nothing, while an empty value gives an
// empty string.
std::optional<std::string> DefaultValues::given(Kind kind, std::string_view word) const {
    for (const Block& b : outline_.blocks) {
        if (b.kind != kind) continue;
        const Statement* s = b.find(word);
        if (!s || !s->has_value) return std::nullopt;
        return s->value;
    }
    return std::nullopt;
}

// "not given" means default.cfg has no such statement, and "none" means it gives an empty value.
std::string DefaultValues::value(Kind kind, std::string_view word) const {
    const auto v = given(kind, word);
    return !v ? "not given" : v->empty() ? "none" : *v;
}

// Joins the text of each assigning form with "; or ", recomputing the limits for each form from
// the scope.
std::string value_summary(const FieldKeyword& kw, const Scope& scope) {
    std::string s;
    for (int form = 0; form < form_count; ++form) {
        const int field = assigned_field(kw.forms[form]);
        if (field < 0) continue;
        s += (s.empty() ? "" : "; or ") + form_text(form, kw.kind, field, limits_of(kw.kind, field, scope));
    }
    return s;
}

// Describes how the kind's blocks are written, the maxdefine field that counts them, and the
// kind's field keywords in table order.
std::string kind_documentation(Kind kind) {
    const KindInfo& info = kind_info(kind);
    std::string s = "**" + std::string(info.keyword) + "**: ";
    if (is_numbered(kind))
        s += "one object per block, `" + std::string(info.keyword) + "[ID] { ... };` (the ID may be left out: `[]`).";
    else if (kind == Kind::interrupt_vector)
        s += "one interrupt vector per block, `interrupt_vector[number] { ... };`.";
    else
        s += "a single block, `" + std::string(info.keyword) + " { ... };`.";
    // A negative `max_field` means no maxdefine field limits how many of this kind there may be.
    if (info.max_field >= 0)
        s += " How many there may be: `" + std::string(field_desc(Kind::maxdefine, info.max_field).name) + "`.";
    s += "\n\nFields:";
    for (int i = 0; i < field_keyword_count(); ++i) {
        const FieldKeyword& kw = field_keyword_at(i);
        if (kw.kind == kind) s += " `" + std::string(kw.word) + "`";
    }
    return s;
}

// Several forms may assign fields with the same rule, so a note is added only when its text is not
// already in `notes`. The first assigning form decides the "Left out" text; a keyword without one
// says "nothing".
std::string field_documentation(const FieldKeyword& kw, const Scope& scope) {
    const int field = first_assigned_field(kw);
    std::string s = "**" + std::string(kind_keyword(kw.kind)) + "." + kw.word + "**: " + value_summary(kw, scope) + ".";
    // The rules of the checks, once for the keyword's forms.
    std::string notes;
    for (int form = 0; form < form_count; ++form) {
        const int f = assigned_field(kw.forms[form]);
        if (f < 0) continue;
        const std::string note = limits_of(kw.kind, f, scope).note;
        if (!note.empty() && notes.find(note) == std::string::npos) notes += (notes.empty() ? "" : " ") + note;
    }
    if (!notes.empty()) s += "\n\n" + notes;
    s += "\n\ndefault.cfg: " + scope.defaults.value(kw.kind, kw.word) + ". Left out: ";
    s += field >= 0 ? left_out(kw, field) : "nothing";
    s += ".";
    return s;
}

// An offset past the end is clamped to the end. Outside any block the items are block keywords,
// each followed by a snippet with its required fields where there are any. Inside a block, before
// "=", they are the block's field keywords; after "=", they are values for the field named before
// the "=".
std::vector<CompletionItem> complete(std::string_view text, std::size_t offset, const Outline& outline,
                                     const DefaultValues& defaults) {
    std::vector<CompletionItem> items;
    if (offset > text.size()) offset = text.size();
    const Block* b = outline.block_at(offset);
    if (!b) {
        for (int k = 0; k < kind_count; ++k) {
            const Kind kind = static_cast<Kind>(k);
            // A single block already in the text is not offered again.
            if (!is_numbered(kind) && kind != Kind::interrupt_vector &&
                std::any_of(outline.blocks.begin(), outline.blocks.end(),
                            [&](const Block& other) { return other.kind == kind; }))
                continue;
            CompletionItem item{kind_keyword(kind), ItemKind::block, "", kind_documentation(kind), ""};
            if (is_numbered(kind)) {
                item.detail = std::string(kind_keyword(kind)) + "[ID] { ... };";
                item.insert_text = std::string(kind_keyword(kind)) + "[]";
            } else if (kind == Kind::interrupt_vector) {
                item.detail = "interrupt_vector[number] { ... };";
                // The empty form is an error for a vector: the first number the
                // text does not define yet, ready to be typed over.
                Word n = 0;
                // `n` rises until no vector ID reads as that number; the `break` skips the
                // increment, so `n` is the free number. With vectors 0 and 1 defined, `n` is 2.
                // IDs that are malformed or are not plain numbers take no number.
                for (bool taken = true; taken; ++n) {
                    taken = std::any_of(outline.blocks.begin(), outline.blocks.end(), [&](const Block& other) {
                        if (other.kind != Kind::interrupt_vector || !other.id) return false;
                        const NumberValue v = number_value(*other.id);
                        return !v.malformed && v.kind == NumberKind::number && v.value == n;
                    });
                    if (!taken) break;
                }
                item.insert_text = "interrupt_vector[${1:" + std::to_string(n) + "}]";
                item.snippet = true;
            } else {
                item.detail = std::string(kind_keyword(kind)) + " { ... };";
            }
            // The whole block with the fields it cannot do without.
            const std::string head = item.snippet ? item.insert_text
                                     : is_numbered(kind) ? std::string(kind_keyword(kind)) + "[${1}]"
                                                         : std::string(kind_keyword(kind));
            // A head that already holds tab stop 1 numbers the fields from 2, while a single
            // kind's head has no stop and its fields start at 1.
            const std::string whole = block_snippet(kind, head, head.find("${1") != std::string::npos ? 2 : 1);
            items.push_back(std::move(item));
            // A kind that requires no field is offered only through the plain keyword item.
            if (!whole.empty()) {
                CompletionItem block{std::string(kind_keyword(kind)) + " { required fields }", ItemKind::block,
                                     "with the fields it requires", kind_documentation(kind), whole};
                block.snippet = true;
                items.push_back(std::move(block));
            }
        }
        return items;
    }
    // From here on the cursor is inside `b`, and the limits are read against that block.
    const Scope scope{outline, b, defaults};
    const StatementPlace place = statement_at(text, *b, offset);
    // Before "=" the cursor is where a field keyword is written.
    if (!place.after_equals) {
        for (int i = 0; i < field_keyword_count(); ++i) {
            const FieldKeyword& kw = field_keyword_at(i);
            if (kw.kind != b->kind) continue;
            // A field the block already gives (elsewhere than where the
            // cursor is) is not offered again.
            if (std::any_of(b->statements.begin(), b->statements.end(), [&](const Statement& st) {
                    return st.keyword == &kw && (offset < st.begin || offset > st.end);
                }))
                continue;
            items.push_back({kw.word, ItemKind::field,
                             value_summary(kw, scope) + " (default.cfg: " + defaults.value(kw.kind, kw.word) + ")",
                             field_documentation(kw, scope), ""});
        }
        return items;
    }
    // A word before "=" that is not a field keyword of this kind gives no items.
    const FieldKeyword* kw = field_keyword(b->kind, place.word);
    if (!kw) return items;
    for (int form = 0; form < form_count; ++form) {
        const int field = assigned_field(kw->forms[form]);
        if (field < 0) continue;
        const FieldDesc& d = field_desc(kw->kind, field);
        if (form == form_symbol && d.check == Check::keywords)
            for (const char* w : d.keywords)
                items.push_back({w, ItemKind::word, d.name, keyword_value_text(*kw, field, w).value_or(""), ""});
        // Registers are offered for both the single-symbol and the list form, each followed by
        // NONE.
        if ((form == form_symbol || form == form_symbols) && d.check == Check::regset) {
            for (const auto& r : target::registers)
                items.push_back({r.name, ItemKind::word, d.name,
                                 name_list_text(r.name, 0, d).value_or(""), ""});
            items.push_back({"NONE", ItemKind::word, d.name, "", ""});
        }
        // A shared stack names the entry address of another task.
        if (kw->kind == Kind::task && field == taskf::common_stack)
            for (const Block& other : outline.blocks)
                if (other.kind == Kind::task && &other != b)
                    if (const Statement* entry = other.find("entry_address"); entry && !entry->value.empty())
                        items.push_back({entry->value, ItemKind::word, "the stack of this task", "", ""});
    }
    return items;
}

// Inside a block, a statement's value is tried first and then a field keyword. After that,
// anywhere in the text, a block keyword and finally a number are tried. `about` keeps the word's
// range unless a narrower or wider one is chosen.
std::optional<HoverText> hover(std::string_view text, std::size_t offset, const Outline& outline,
                               const DefaultValues& defaults) {
    const WordRange w = word_at(text, offset);
    if (w.begin == w.end) return std::nullopt;
    const std::string_view word = text.substr(w.begin, w.end - w.begin);
    const auto about = [](std::optional<std::string> t, WordRange r) {
        return t ? std::optional<HoverText>(HoverText{std::move(*t), r}) : std::nullopt;
    };
    if (const Block* b = outline.block_at(offset)) {
        const Scope scope{outline, b, defaults};
        if (const Statement* s = value_statement(text, *b, offset)) {
            if (auto t = value_text(text, offset, w, *s, scope)) {
                // A register or switch letter of a list: that name alone.
                const bool list = s->keyword && word.find(',') != std::string_view::npos;
                return about(std::move(t), list ? list_name_at(text, offset) : w);
            }
            // A value of one token that the word is a part of ("24.576MHz").
            if (s->value.find_first_of(" \t") == std::string::npos) {
                std::size_t v = s->value_begin;
                while (v < text.size() && (text[v] == ' ' || text[v] == '\t' || text[v] == '\r' || text[v] == '\n')) ++v;
                if (auto t = number_text(s->value)) return about(std::move(t), {v, v + s->value.size()});
            }
        } else if (const FieldKeyword* kw = field_keyword(b->kind, word)) {
            return about(field_documentation(*kw, scope), w);
        }
    }
    // Reached outside any block, or when nothing in the block described the word.
    if (auto m = find_keyword(word, std::nullopt); m && m->definition) return about(kind_documentation(m->kind), w);
    // A word that does not read as a number gives no hover.
    return about(number_text(word), w);
}

}  // namespace ruz::lsp
