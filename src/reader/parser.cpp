// The grammar of the configuration language, by recursive descent over the
// statements and an explicit operator stack for expressions, so that deep
// nesting costs heap, not the program's own stack.
//
// configuration -> { ";" | definition }
// definition    -> fixed_kind "{" { field_statement } "}" ";"
//                | numbered_kind "[" [ expression ] "]" "{" { field_statement } "}" ";"
//                | "interrupt_vector" "[" expression "]" "{" { field_statement } "}" ";"
//                | "interrupt_vector" "[" expression "]" "=" [ SYMBOL | expression ] ";"
// field_statement -> FIELD "=" value ";"   (value forms per field: keywords.cpp)
// value         -> expression | SYMBOL { SYMBOL } | FREQUENCY | MILLISECONDS | time_value | (empty)
// time_value    -> expression [ ":" expression [ ":" expression ] ]
// expression    -> NUMBER | "-" expression | expression op expression | "(" expression ")"
//
// Statement actions run once the closing ";" has been read and before the
// next token is asked for. A negation and a
// "*", "/" or "%" are applied as soon as their right operand is complete (no
// later token can bind tighter, so no lookahead is needed; a zero divide
// shows the line of that operand's last token), while "+" and "-" wait for
// the token after their right operand.
#include <cstdint>
#include <string>
#include <vector>

#include "base/diag.h"
#include "base/files.h"
#include "reader/actions.h"
#include "reader/reader.h"
#include "reader/scanner.h"

namespace ruz {

namespace {

// The parse stack holds at most this many entries; deeper nesting is the
// error "yacc stack overflow". `depth` arguments below count the entries
// that a bottom-up parse of the same text would hold at that point.
constexpr std::size_t max_depth = 10000;
// Estimated entries below a value: start state, configuration, keyword,
// "[" (and id, "]") or nothing, "{", statements, field keyword, "=".
constexpr std::size_t id_depth = 4;
constexpr std::size_t fixed_value_depth = 7;
constexpr std::size_t numbered_value_depth = 10;
constexpr std::size_t vector_assign_depth = 7;

// Thrown once the file's parse must end; the message has been given.
struct ParseStop {};

Token lookahead;
bool have_lookahead = false;
// Where the token taken last ends: the end of a value as written.
std::size_t taken_end = 0;

const Token& peek() {
    if (!have_lookahead) {
        lookahead = next_token();
        have_lookahead = true;
    }
    return lookahead;
}

void take() {
    have_lookahead = false;
    taken_end = lookahead.span.end;
}

bool is_char(const Token& t, int c) { return t.kind == Tok::character && t.ch == c; }

[[noreturn]] void syntax_error() {
    emit_error(138, 0, 0, "syntax error");
    throw ParseStop{};
}

[[noreturn]] void stack_overflow() {
    emit_error(138, 0, 0, "yacc stack overflow");
    throw ParseStop{};
}

void expect(int c) {
    if (!is_char(peek(), c)) syntax_error();
    take();
}

bool starts_expression(const Token& t) { return t.kind == Tok::number || is_char(t, '(') || is_char(t, '-'); }

// ---- expressions ----

struct Item {
    enum Type : uint8_t { open, negate, value, op } type;
    char op_char;
    Word v;
};

int precedence(const Token& t) {
    if (t.kind != Tok::character) return 0;
    switch (t.ch) {
        case '+':
        case '-': return 1;
        case '*':
        case '/':
        case '%': return 2;
        default: return 0;
    }
}

int precedence(char op) { return op == '+' || op == '-' ? 1 : 2; }

Word apply(char op, Word l, Word r) {
    switch (op) {
        case '+': return l + r;
        case '-': return l - r;
        case '*': return l * r;
        default:
            if (r == 0) {
                emit_error(164, 0, 0);
                return l;
            }
            return op == '/' ? l / r : l % r;
    }
}

// With a value on top: applies the negations before it and the binary
// operators of at least precedence `prec` (0: all), down to the innermost "(".
void reduce(std::vector<Item>& st, int prec) {
    while (st.size() >= 2) {
        Item& below = st[st.size() - 2];
        if (below.type == Item::negate) {
            Word v = st.back().v;
            st.pop_back();
            st.back() = Item{Item::value, 0, Word{0} - v};
        } else if (below.type == Item::op && precedence(below.op_char) >= prec) {
            Word r = st.back().v;
            char op = below.op_char;
            st.pop_back();
            st.pop_back();
            st.back().v = apply(op, st.back().v, r);
        } else {
            return;
        }
    }
}

// expression -> NUMBER | "-" expression | expression op expression | "(" expression ")"
// Ends at the first token that cannot continue it.
// One stack for every expression of a run (none runs inside another): most
// are a single number, which should not cost an allocation each.
std::vector<Item> operands;

Word expression(std::size_t depth) {
    std::vector<Item>& st = operands;
    st.clear();
    int open = 0;
    auto push = [&](Item it) {
        if (depth + st.size() + 1 > max_depth) stack_overflow();
        st.push_back(it);
        take();
    };
    for (;;) {
        // An operand.
        const Token& t = peek();
        if (t.kind == Tok::number) {
            push(Item{Item::value, 0, t.value});
            reduce(st, 2);
        } else if (is_char(t, '(')) {
            push(Item{Item::open, 0, 0});
            ++open;
            continue;
        } else if (is_char(t, '-')) {
            push(Item{Item::negate, 0, 0});
            continue;
        } else {
            syntax_error();
        }
        // What follows an operand: an operator, ")" or the end.
        for (;;) {
            const Token& n = peek();
            if (int p = precedence(n)) {
                reduce(st, p);
                push(Item{Item::op, static_cast<char>(n.ch), 0});
                break;
            }
            reduce(st, 0);
            if (open > 0 && is_char(n, ')')) {
                Word v = st.back().v;
                st.pop_back();
                st.back() = Item{Item::value, 0, v};
                --open;
                take();
                reduce(st, 2);
                continue;
            }
            if (open > 0) syntax_error();
            return st.back().v;
        }
    }
}

// time_value -> expression [ ":" expression [ ":" expression ] ]
// Only checked: the one field that takes a time refuses it.
void time_value(std::size_t depth) {
    Word part[3];
    int n = 0;
    part[n++] = expression(depth);
    while (n < 3 && is_char(peek(), ':')) {
        take();
        part[n] = expression(depth + 2 * static_cast<std::size_t>(n));
        ++n;
    }
    auto s = [](Word w) { return static_cast<long>(static_cast<int32_t>(w)); };
    char text[64];
    bool bad = false;
    if (n == 3) {
        bad = part[0] > 0x7FFF || part[1] > 0xFFFF || part[2] > 0xFFFF;
        std::snprintf(text, sizeof text, "%ld:%ld:%ld", s(part[0]), s(part[1]), s(part[2]));
    } else if (n == 2) {
        bad = part[0] > 0xFFFF || part[1] > 0xFFFF;
        std::snprintf(text, sizeof text, "%ld:%ld", s(part[0]), s(part[1]));
    } else {
        bad = part[0] > 0xFFFF;
        std::snprintf(text, sizeof text, "%ld", s(part[0]));
    }
    if (bad) emit_error(140, 0, 0, "time", text);
}

// ---- statements ----

// symbol_list -> SYMBOL { SYMBOL }; several symbols are joined into one text.
FieldValue symbol_list() {
    Word first = peek().value;
    take();
    if (peek().kind != Tok::symbol) return {first, true};
    std::string joined = *text_of(first);
    while (peek().kind == Tok::symbol) {
        joined += *text_of(peek().value);
        take();
    }
    return {new_text(std::move(joined)), true};
}

// field_statement -> FIELD "=" value ";"
void field_statement(Kind kind, std::size_t depth) {
    const FieldKeyword& kw = *peek().field;
    if (kw.kind != kind) syntax_error();
    take();
    expect('=');
    auto allowed = [&](Form f) { return kw.forms[f].effect != Effect::not_a_form; };
    const Token& t = peek();
    const std::size_t value_begin = t.span.begin;
    Form form;
    FieldValue value;
    if (is_char(t, ';') && allowed(form_empty)) {
        form = form_empty;
    } else if (t.kind == Tok::symbol && allowed(form_symbols)) {
        form = form_symbols;
        value = symbol_list();
    } else if (t.kind == Tok::symbol && allowed(form_symbol)) {
        form = form_symbol;
        value = {t.value, true};
        take();
    } else if (t.kind == Tok::frequency && allowed(form_frequency)) {
        form = form_frequency;
        value = {t.value, false};
        take();
    } else if (t.kind == Tok::milliseconds && allowed(form_ms)) {
        form = form_ms;
        value = {t.value, false};
        take();
    } else if (starts_expression(t) && allowed(form_time)) {
        form = form_time;
        time_value(depth);
    } else if (starts_expression(t) && allowed(form_number)) {
        form = form_number;
        value = {expression(depth), false};
    } else {
        syntax_error();
    }
    if (form == form_number || form == form_frequency || form == form_ms)
        value.written = scanned_text(value_begin, taken_end);
    expect(';');
    run_field_statement(kw, form, value);
}

// { field_statement } "}" ";" — true when the block named any field.
bool block_body(Kind kind, std::size_t depth) {
    expect('{');
    bool any = false;
    while (peek().kind == Tok::field) {
        field_statement(kind, depth);
        any = true;
    }
    expect('}');
    expect(';');
    return any;
}

// numbered_kind "[" [ expression ] "]" "{" { field_statement } "}" ";"
void numbered_definition(Kind kind) {
    expect('[');
    Word id = 0;
    if (is_char(peek(), ']')) {
        model.id_omitted = true;
    } else {
        id = expression(id_depth);
        model.id_omitted = false;
    }
    expect(']');
    if (block_body(kind, numbered_value_depth)) close_numbered_block(kind, id);
    else empty_numbered_block(kind, id);
}

// "interrupt_vector" "[" expression "]" ( "{" { field_statement } "}" | "=" [ SYMBOL | expression ] ) ";"
void vector_definition() {
    expect('[');
    if (is_char(peek(), ']')) emit_error(162, 1, 0, "vector number");
    Word n = expression(id_depth);
    expect(']');
    if (is_char(peek(), '=')) {
        take();
        const Token& t = peek();
        if (t.kind == Tok::symbol) take();
        else if (starts_expression(t)) expression(vector_assign_depth);
        expect(';');
        refuse_statement();
        return;
    }
    if (block_body(Kind::interrupt_vector, numbered_value_depth)) close_vector_block(n);
    else refuse_statement();
}

// definition -> DEFINITION_KEYWORD ...
void definition() {
    const Kind kind = peek().def;
    take();
    if (kind == Kind::interrupt_vector) vector_definition();
    else if (is_numbered(kind)) numbered_definition(kind);
    else if (block_body(kind, fixed_value_depth)) close_fixed_block(kind);
}

// configuration -> { ";" | definition }
void configuration() {
    for (;;) {
        const Token& t = peek();
        if (t.kind == Tok::end) return;
        if (is_char(t, ';')) take();
        else if (t.kind == Tok::definition) definition();
        else syntax_error();
    }
}

}  // namespace

int parse_file(std::FILE* in) { return parse_text(read_all(in)); }

int parse_text(std::string text) {
    scanner_open_text(std::move(text));
    have_lookahead = false;
    try {
        configuration();
        return 0;
    } catch (const ParseStop&) {
        return 1;
    }
}

void reset_reader() {
    reset_scanner();
    have_lookahead = false;
    taken_end = 0;
    std::vector<Item>().swap(operands);
}

}  // namespace ruz
