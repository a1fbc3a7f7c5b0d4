/*
 * Checks the six files one configuration run writes, reading them as text without an assembler or
 * linker. Module splits assembler text into statements and collects symbol definitions, globals,
 * sections, data tables and .BLKB areas, and it evaluates constant expressions through .EQU
 * chains. Checker builds one Module from sys_rom.inc, sys_ram.inc and qx950.inc and a second from
 * vector.tpl, then compares table lengths, RAM sizes, the timer, the vector table, exports and
 * kernel_id.h against them. check_vectors fills the vector maps that check_c_side reads, so their
 * order matters. compile_headers separately has gcc compile a file of checks on the two C headers.
 */
#include "verify_outputs.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <tuple>
#include <set>
#include <sstream>

#ifdef _WIN32
#define popen _popen
#define pclose _pclose
#endif

namespace ruz::test {

namespace fs = std::filesystem;

namespace {

// The order read_outputs uses; a file that does not exist is read as empty text.
constexpr const char* kernel_files[] = {"sys_rom.inc", "sys_ram.inc", "qx950.inc",
                                        "vector.tpl",  "kernel_id.h", "kernel_sysint.h"};

// '\r' counts as blank, so lines that still carry a CR are trimmed like the others.
bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
bool symbol_char(char c) {
    // '$' is accepted inside symbols, so words containing it are taken as symbol names.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
}
bool digit(char c) { return c >= '0' && c <= '9'; }

std::string trim(std::string s) {
    while (!s.empty() && blank(s.back())) s.pop_back();
    std::size_t i = 0;
    while (i < s.size() && blank(s[i])) ++i;
    return s.substr(i);
}

std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// Operands split at the commas outside parentheses.
std::vector<std::string> split_operands(const std::string& text) {
    // Commas inside parentheses do not split: "a,(b,c),d" gives {"a","(b,c)","d"}. An empty text
    // gives one empty operand, so the result always has at least one element.
    std::vector<std::string> parts;
    int depth = 0;
    std::string cur;
    for (char c : text) {
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if (c == ',' && depth == 0) {
            parts.push_back(trim(cur));
            cur.clear();
        } else {
            cur += c;
        }
    }
    parts.push_back(trim(cur));
    return parts;
}

// One statement of an assembler file.
struct Statement {
    std::string file;
    int line = 0;
    std::string label;  // a symbol at the start of the line
    // Only colon labels begin a data table in check(); a label without a colon must be an equate
    // or a macro name.
    bool colon = false;
    std::string op;  // upper case, with its dot
    std::string operands;
};

// A labelled ROM table: directive is the data directive of its entries, and entries are their
// operands in order.
struct Table {
    std::string directive;
    std::vector<std::string> entries;
};

// An assembler module: its statements in order and what they define.
class Module {
public:
    // Collects findings as "file:line: text" from both add and check.
    std::vector<std::string> problems;

    void add(const std::string& file, const std::string& text) {
        std::istringstream in(text);
        std::string raw;
        int n = 0;
        bool in_macro = false;
        while (std::getline(in, raw)) {
            ++n;
            // Everything from the first ';' on is treated as a comment.
            const std::string line = raw.substr(0, raw.find(';'));
            Statement s;
            s.file = file;
            s.line = n;
            std::size_t at = 0;
            // A label is recognised only in column 0 and never starts with '.', so a directive
            // written in column 0 is read as the op. For example "loop: .BYTE 1" gives label loop,
            // colon, op .BYTE and operands 1.
            if (!line.empty() && !blank(line[0]) && line[0] != '.') {
                while (at < line.size() && !blank(line[at]) && line[at] != ':') ++at;
                s.label = line.substr(0, at);
                if (at < line.size() && line[at] == ':') s.colon = true, ++at;
            }
            while (at < line.size() && blank(line[at])) ++at;
            std::size_t op_end = at;
            while (op_end < line.size() && !blank(line[op_end])) ++op_end;
            s.op = upper(line.substr(at, op_end - at));
            s.operands = trim(line.substr(op_end));
            if (s.op == ".MACRO") in_macro = true;
            // Within .MACRO up to .ENDM only labels are defined, so the macro's name is known; its
            // body is never stored, so it escapes every check in check().
            if (in_macro) {
                if (!s.label.empty()) define(s);
                if (s.op == ".ENDM") in_macro = false;
                continue;
            }
            // Lines that are blank or only comment leave no statement.
            if (s.label.empty() && s.op.empty()) continue;
            if (!s.label.empty()) define(s);
            statements.push_back(s);
        }
    }

    void define(const Statement& s) {
        // A label without a colon must be the name of an equate or a macro; "X .BYTE 1" is
        // reported.
        if (!s.colon && s.op != ".EQU" && s.op != ".MACRO") {
            problem(s, "\"" + s.label + "\" is no label, equate or macro");
            return;
        }
        // The first definition is kept; a second of the same name is only reported.
        if (!defined.emplace(s.label, s).second) problem(s, "symbol " + s.label + " defined twice");
    }

    void problem(const Statement& s, const std::string& what) {
        problems.push_back(s.file + ":" + std::to_string(s.line) + ": " + what);
    }

    // The value of an expression of numbers, equates and + - * / | & ( ).
    std::optional<long long> value(const std::string& expr, int depth = 0) const {
        std::size_t at = 0;
        std::optional<long long> v = sum(expr, at, depth);
        while (at < expr.size() && blank(expr[at])) ++at;
        if (at != expr.size()) return std::nullopt;
        return v;
    }

    std::optional<long long> symbol_value(const std::string& name, int depth) const {
        auto it = defined.find(name);
        // Only an .EQU has a value. The depth limit ends circular chains such as A .EQU B with B
        // .EQU A, giving nullopt instead of endless recursion.
        if (it == defined.end() || it->second.op != ".EQU" || depth > 20) return std::nullopt;
        return value(it->second.operands, depth + 1);
    }

    // Checks every statement; `vector_table` for vector.tpl.
    void check() {
        // One entry per open .IF; a statement is active only while every entry is true.
        std::vector<bool> conditions;
        std::string table;
        std::string attribute;  // of the section the statements are in
        auto active = [&] {
            for (bool c : conditions)
                if (!c) return false;
            return true;
        };
        for (const Statement& s : statements) {
            // A colon label names the table that the data statements after it fill, until the next
            // colon label or .SECTION.
            if (s.colon) table = s.label;
            if (s.op == ".IF") {
                // A switch is a symbol: a count, or "test", which stays unset.
                const std::string sw = trim(s.operands);
                if (!is_symbol(sw)) problem(s, ".IF " + sw + " tests no switch");
                else if (sw == "test" && defined.count(sw) != 0) problem(s, "the switch test is set");
                // An undefined switch yields no value and counts as false, so its branch is
                // inactive.
                std::optional<long long> c = value(s.operands);
                conditions.push_back(c && *c != 0);
                continue;  // a switch may be left undefined
            }
            if (s.op == ".ENDIF") {
                if (conditions.empty()) problem(s, ".ENDIF without .IF");
                else conditions.pop_back();
                continue;
            }
            if (s.op == ".SECTION") {
                table.clear();
                attribute = section(s);
            }
            if (s.op == ".GLB") {
                for (const std::string& g : split_operands(s.operands)) globals.insert(g);
                continue;
            }
            const bool data = s.op == ".BYTE" || s.op == ".WORD" || s.op == ".LWORD";
            // Symbol references and data widths are checked before the activity test, so they
            // apply inside false .IF branches too.
            if (data || s.op == ".EQU" || s.op == ".BLKB") {
                for (const std::string& operand : split_operands(s.operands)) {
                    references(s, operand);
                    if (data) check_width(s, operand);
                }
            }
            if (!active()) continue;
            // Data directives may appear only in ROMDATA sections or in sections without a kind.
            if (data && (attribute == "DATA" || attribute == "CODE"))
                problem(s, s.op + " in a " + attribute + " section");
            if (s.op == ".BLKB" && attribute != "DATA") problem(s, ".BLKB outside a DATA section");
            if (s.op == ".BLKB") {
                // An area whose size cannot be evaluated counts as 0 bytes.
                const long long bytes = value(s.operands).value_or(0);
                ram_bytes += bytes;
                if (bytes > address_space) problem(s, "an area of " + std::to_string(bytes) + " bytes beyond the 16 MB address space");
            }
            if (data && !table.empty()) {
                Table& t = tables[table];
                if (!t.directive.empty() && t.directive != s.op) problem(s, table + " mixes " + t.directive + " and " + s.op);
                t.directive = s.op;
                for (const std::string& operand : split_operands(s.operands)) t.entries.push_back(operand);
            }
            // Only the first .BLKB after a label records that label's area; later ones under the
            // same label are ignored.
            if (s.op == ".BLKB" && !table.empty() && areas.count(table) == 0) areas[table] = s.operands;
        }
        // One report for all unclosed .IFs, placed at the last statement's file.
        if (!conditions.empty()) problems.push_back(statements.back().file + ": .IF without .ENDIF");
        for (const auto& [name, kind] : sections)
            if (defined.count(name) != 0) problem(defined.at(name), "section " + name + " is also a symbol");
        // A used symbol must be defined here or declared .GLB; a .GLB name that is not defined
        // counts as taken from another module.
        for (const auto& [name, s] : used)
            if (defined.count(name) == 0 && globals.count(name) == 0) problem(s, "symbol " + name + " undefined");
    }

    // The section a .SECTION statement opens, checked: a symbol, one kind
    // (CODE, DATA or ROMDATA, or none) and ALIGN; the same kind wherever the
    // section is opened. Returns the kind.
    std::string section(const Statement& s) {
        // The name comes first, a kind may only come second, and ALIGN may only come last. "prg,
        // CODE, ALIGN" is valid with kind CODE; "prg, ALIGN, CODE" is not.
        const std::vector<std::string> parts = split_operands(s.operands);
        const std::string name = parts[0];
        std::string kind;
        bool valid = is_symbol(name);
        for (std::size_t i = 1; i < parts.size(); ++i) {
            const std::string word = upper(parts[i]);
            if (word == "ALIGN" && i + 1 == parts.size()) continue;
            if ((word == "CODE" || word == "DATA" || word == "ROMDATA") && i == 1) {
                kind = word;
                continue;
            }
            valid = false;
        }
        if (!valid) problem(s, ".SECTION " + s.operands + " is no section of the assembler's");
        // The first opening fixes the kind, and later openings must give the same one. An empty
        // kind counts as a kind of its own.
        const auto [known, first] = sections.emplace(name, kind);
        if (!first && known->second != kind)
            problem(s, "section " + name + " is " + (kind.empty() ? "without kind" : kind) + " and " +
                           (known->second.empty() ? "without kind" : known->second));
        return kind;
    }

    static bool is_symbol(const std::string& w) {
        if (w.empty() || digit(w[0])) return false;
        for (char c : w)
            if (!symbol_char(c)) return false;
        return true;
    }

    // The last byte that the chip's 24-bit addresses reach.
    static constexpr long long address_space = 0xFFFFFF;
    // The sum of the active .BLKB areas across every file added to the module.
    long long ram_bytes = 0;  // every .BLKB of the module
    std::map<std::string, Statement> defined;
    std::map<std::string, std::string> sections;  // name -> CODE, DATA, ROMDATA or ""
    std::set<std::string> globals;
    std::vector<Statement> statements;
    std::map<std::string, Table> tables;
    std::map<std::string, std::string> areas;  // label -> .BLKB operand

private:
    // The first statement that used each symbol, which gives the place of a later "undefined"
    // report.
    std::map<std::string, Statement> used;

    // Records the symbols of an operand and checks its numbers' syntax.
    void references(const Statement& s, const std::string& operand) {
        // Characters that are neither symbol characters, blanks nor + - * / | & ( ) are reported.
        // Each word beginning with a digit must parse as a number, and any other word is recorded
        // as a use. For example "__STK_TASK1+100H" records __STK_TASK1 and checks 100H.
        for (std::size_t i = 0; i < operand.size();) {
            if (!symbol_char(operand[i])) {
                if (!blank(operand[i]) && std::string("+-*/|&()").find(operand[i]) == std::string::npos)
                    problem(s, "character '" + std::string(1, operand[i]) + "' in " + operand);
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < operand.size() && symbol_char(operand[end])) ++end;
            const std::string word = operand.substr(i, end - i);
            if (digit(word[0])) {
                if (!number(word)) problem(s, "number " + word + " outside the assembler's syntax or 32 bits");
            } else {
                used.emplace(word, s);
            }
            i = end;
        }
    }

    void check_width(const Statement& s, const std::string& operand) {
        const std::optional<long long> v = value(operand);
        if (!v) return;
        // Both the signed and the unsigned range are accepted, so .BYTE takes -128 to 255. An
        // operand that cannot be evaluated is not checked.
        const long long lo = s.op == ".BYTE" ? -128 : s.op == ".WORD" ? -32768 : -2147483648LL;
        const long long hi = s.op == ".BYTE" ? 255 : s.op == ".WORD" ? 65535 : 4294967295LL;
        if (*v < lo || *v > hi) problem(s, s.op + " " + operand + " does not fit");
    }

public:
    // A number as the assembler writes it: decimal digits, or hex digits
    // that start with a digit and end in H; at most 32 bits.
    static std::optional<long long> number(const std::string& word) {
        // A hex number must start with a digit: "0FFH" is 255, while "FFH" is a symbol.
        if (word.empty() || !digit(word[0])) return std::nullopt;
        const bool hex = word.back() == 'H' || word.back() == 'h';
        const std::string digits = hex ? word.substr(0, word.size() - 1) : word;
        // At most 12 digits keeps v far below the long long limit (16^12 is 2^48), so the 32-bit
        // test below sees the true value.
        if (digits.empty() || digits.size() > 12) return std::nullopt;
        long long v = 0;
        for (char c : digits) {
            int d = digit(c) ? c - '0' : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : 99;
            if (d >= (hex ? 16 : 10)) return std::nullopt;
            v = v * (hex ? 16 : 10) + d;
        }
        if (v > 4294967295LL) return std::nullopt;
        return v;
    }

private:
    // A failed operand makes the result nullopt, but parsing still continues, so at ends where the
    // expression does and value() can test for leftover text.
    std::optional<long long> sum(const std::string& e, std::size_t& at, int depth) const {
        std::optional<long long> v = product(e, at, depth);
        for (;;) {
            while (at < e.size() && blank(e[at])) ++at;
            if (at >= e.size() || std::string("+-|&").find(e[at]) == std::string::npos) return v;
            const char op = e[at++];
            std::optional<long long> r = product(e, at, depth);
            if (!v || !r) v = std::nullopt;
            else v = op == '+' ? *v + *r : op == '-' ? *v - *r : op == '|' ? (*v | *r) : (*v & *r);
        }
    }
    std::optional<long long> product(const std::string& e, std::size_t& at, int depth) const {
        std::optional<long long> v = unary(e, at, depth);
        for (;;) {
            while (at < e.size() && blank(e[at])) ++at;
            if (at >= e.size() || (e[at] != '*' && e[at] != '/')) return v;
            const char op = e[at++];
            std::optional<long long> r = unary(e, at, depth);
            // Division by zero gives no value. Division truncates toward zero, as in C++.
            if (!v || !r || (op == '/' && *r == 0)) v = std::nullopt;
            else v = op == '*' ? *v * *r : *v / *r;
        }
    }
    std::optional<long long> unary(const std::string& e, std::size_t& at, int depth) const {
        while (at < e.size() && blank(e[at])) ++at;
        if (at >= e.size()) return std::nullopt;
        // Unary minus applies to the operand after it, and may repeat: "--3" is 3.
        if (e[at] == '-') {
            ++at;
            std::optional<long long> v = unary(e, at, depth);
            return v ? std::optional<long long>(-*v) : std::nullopt;
        }
        if (e[at] == '(') {
            ++at;
            std::optional<long long> v = sum(e, at, depth);
            while (at < e.size() && blank(e[at])) ++at;
            if (at >= e.size() || e[at] != ')') return std::nullopt;
            ++at;
            return v;
        }
        std::size_t end = at;
        while (end < e.size() && symbol_char(e[end])) ++end;
        const std::string word = e.substr(at, end - at);
        at = end;
        // An empty word, such as an operator where an operand belongs or the end of the text, has
        // no value.
        if (word.empty()) return std::nullopt;
        return digit(word[0]) ? number(word) : symbol_value(word, depth);
    }
};

// The library's own files, which the generated files are built with.
std::string library_file(const std::string& name) {
    // Reads from RUZ950_LIBRARY_DIR. A missing file gives empty text, which the callers take to
    // mean the library is not at hand, and every CR is removed.
    std::ifstream in(fs::path(RUZ950_LIBRARY_DIR) / name, std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
    std::string lines;
    for (char c : text)
        if (c != '\r') lines += c;
    return lines;
}

// The length of each ROM table and the count it must have.
struct TableRule {
    const char* count;
    // Entries per object: with __NUM_TSK 3, __D_TCB_CTX and __D_TCB_REG_OFFSET must each have 6
    // entries.
    int per_object;
    std::vector<const char*> labels;
};
const TableRule table_rules[] = {
    {"__NUM_TSK", 1, {"__D_TCB_ATR", "__D_TCB_ENT", "__D_TCB_PRI", "__D_TCB_SP", "__D_STK_ID", "__D_TCB_EXF"}},
    {"__NUM_TSK", 2, {"__D_TCB_CTX", "__D_TCB_REG_OFFSET"}},
    {"__NUM_FLG", 1, {"__D_FCB_ATR", "__D_FCB_PTN"}},
    {"__NUM_SEM", 1, {"__D_SCB_ATR", "__D_SCB_CNT", "__D_SCB_MAX"}},
    {"__NUM_DTQ", 1, {"__D_DCB_ATR", "__D_DCB_ATRDAM", "__D_DCB_cnt", "__D_DCB_BASE"}},
    {"__NUM_VDTQ", 1, {"__D_VDCB_ATR", "__D_VDCB_ATRDAM", "__D_VDCB_cnt", "__D_VDCB_BASE"}},
    {"__NUM_MBX", 1, {"__D_MCB_ATR", "__D_MCB_PRI"}},
    {"__NUM_MPF", 1, {"__D_PCB_ATR", "__D_PCB_CNT", "__D_PCB_SIZE", "__D_PCB_ADR"}},
    {"__NUM_MPL", 1, {"__D_VCB_HEAPSIZE", "__D_VCB_MAXSIZE", "__D_VCB_ADR"}},
    {"__NUM_CYH", 1, {"__D_CHCB_ENT", "__D_CHCB_CNT", "__D_CHCB_ATR", "__D_CHCB_PHS", "__D_CHCB_EXF"}},
    {"__NUM_ALH", 1, {"__D_AHCB_ENT", "__D_AHCB_EXF"}},
};

// Bytes for an n-bit map, rounded up: bitmap(9) is 2 and bitmap(0) is 0.
long long bitmap(long long n) { return (n + 7) / 8; }

class Checker {
public:
    // files_ is a reference, so the texts must outlive the Checker; verify_outputs uses it only
    // within one expression.
    explicit Checker(const OutputTexts& files) : files_(files) {}

    std::vector<std::string> run() {
        Module kernel;
        // The three kernel files form one module so that each can use the others' symbols;
        // vector.tpl is checked as a separate module.
        for (const char* name : {"sys_rom.inc", "sys_ram.inc", "qx950.inc"}) kernel.add(name, text(name));
        kernel.check();
        Module vectors;
        vectors.add("vector.tpl", text("vector.tpl"));
        vectors.check();
        for (Module* m : {&kernel, &vectors}) problems_.insert(problems_.end(), m->problems.begin(), m->problems.end());
        // Total RAM across all areas, in addition to the per-area limit Module::check applies.
        if (kernel.ram_bytes > Module::address_space)
            problem("sys_ram.inc: " + std::to_string(kernel.ram_bytes) + " bytes of RAM, beyond the 16 MB address space");
        check_tables(kernel);
        check_areas(kernel);
        check_ram_sizes(kernel);
        check_timer(kernel);
        // Must precede check_c_side, which reads vector_table_ and kernel_managed_ as this fills
        // them.
        check_vectors(kernel, vectors);
        check_entries(kernel, vectors);
        check_exports(kernel, vectors);
        check_c_side(kernel);
        check_service_call_header(kernel);
        check_startup_files(kernel, vectors);
        return problems_;
    }

private:
    const OutputTexts& files_;
    std::vector<std::string> problems_;
    std::map<long long, std::string> vector_table_;  // vector -> symbol of its .LWORD
    std::set<long long> kernel_managed_;              // vectors with an __INTOS_n

    // A file absent from files_ reads as empty.
    std::string text(const std::string& name) const {
        auto it = files_.find(name);
        return it == files_.end() ? std::string() : it->second;
    }
    void problem(const std::string& what) { problems_.push_back(what); }

    // A missing value is reported and counted as 0, so the remaining checks still run, possibly
    // with follow-on findings.
    long long need(const Module& m, const std::string& name) {
        std::optional<long long> v = m.symbol_value(name, 0);
        if (!v) {
            problem("no value for " + name);
            return 0;
        }
        return *v;
    }

    void check_tables(const Module& m) {
        for (const TableRule& rule : table_rules) {
            // Expected length is the object count times the entries per object; a table that is
            // absent has length 0.
            const long long count = need(m, rule.count) * rule.per_object;
            for (const char* label : rule.labels) {
                auto it = m.tables.find(label);
                const long long length = it == m.tables.end() ? 0 : static_cast<long long>(it->second.entries.size());
                if (length != count)
                    problem(std::string("sys_rom.inc: ") + label + " has " + std::to_string(length) + " entries for " +
                            rule.count + " " + std::to_string(count));
            }
        }
        // The entries of each data queue count table must add up to its total size.
        for (const auto& [total, table] : {std::pair{"__DTQ_ALL_SIZ", "__D_DCB_cnt"}, {"__VDTQ_ALL_SIZ", "__D_VDCB_cnt"}}) {
            long long sum = 0;
            auto it = m.tables.find(table);
            if (it != m.tables.end())
                for (const std::string& e : it->second.entries) sum += m.value(e).value_or(0);
            if (sum != need(m, total)) problem(std::string("sys_rom.inc: ") + total + " is not the sum of " + table);
        }
    }

    std::vector<std::string> entries(const Module& m, const std::string& label) {
        auto it = m.tables.find(label);
        return it == m.tables.end() ? std::vector<std::string>{} : it->second.entries;
    }

    // A missing area is reported and gives -1; an area whose size cannot be evaluated also gives
    // -1, but without a report of its own.
    long long area(const Module& m, const std::string& label) {
        auto it = m.areas.find(label);
        if (it == m.areas.end()) {
            problem("sys_ram.inc: no area " + label);
            return -1;
        }
        return m.value(it->second).value_or(-1);
    }

    // Stacks and pools: each table entry names an area of the size the
    // tables give. A task has a stack area of its own (__STK_TASKn of a
    // size other than 0) or runs on another task's (its area 0 bytes): its
    // stack pointer names the top of the stack it runs on, __STKSZ_TASKn is
    // that stack's size and __D_STK_ID its number, the owners numbered from
    // 0 in ID order; the stack holds the task's saved context.
    void check_areas(const Module& m) {
        const long long tasks = need(m, "__NUM_TSK");
        const std::vector<std::string> sp = entries(m, "__D_TCB_SP"), ent = entries(m, "__D_TCB_ENT"),
                                       ids = entries(m, "__D_STK_ID"), ctx = entries(m, "__D_TCB_CTX");
        std::map<long long, long long> number_of_owner;  // task -> stack number
        long long owners = 0, own_total = 0;
        std::set<long long> shared_owners;
        // Indexed by task number from 1. An entry of 0 marks a filler or a task whose stack
        // pointer could not be read, and the __D_STK_ID check skips it.
        std::vector<long long> runs_on(static_cast<std::size_t>(std::max(tasks, 0LL)) + 1, 0);
        for (long long t = 1; t <= tasks && t <= static_cast<long long>(sp.size()); ++t) {
            const std::string& entry = sp[static_cast<std::size_t>(t - 1)];
            // Both entries "0" mark an unused slot that pads the table up to its capacity.
            if (entry == "0" && static_cast<std::size_t>(t - 1) < ent.size() && ent[static_cast<std::size_t>(t - 1)] == "0")
                continue;  // a filler up to the capacity
            const std::string own = "__STK_TASK" + std::to_string(t);
            const long long own_size = area(m, own);
            own_total += std::max(own_size, 0LL);
            const std::size_t plus = entry.find('+');
            // A stack pointer must read __STK_TASKn+size, the top of that task's stack area.
            if (plus == std::string::npos || entry.rfind("__STK_TASK", 0) != 0) {
                problem("sys_rom.inc: stack pointer " + entry + " names no stack area");
                continue;
            }
            const std::string stack = entry.substr(0, plus);
            const long long top = m.value(entry.substr(plus + 1)).value_or(-1);
            // The number after the 10-character prefix: "__STK_TASK3+200" gives stack __STK_TASK3
            // and holder 3.
            const long long holder = std::atoll(stack.c_str() + 10);
            if (area(m, stack) != top) problem("sys_ram.inc: " + stack + " is not " + entry.substr(plus + 1) + " bytes");
            if (own_size != 0 && holder != t)
                problem("sys_rom.inc: task " + std::to_string(t) + " has a stack of its own and runs on " + stack);
            if (own_size == 0 && (holder == t || area(m, stack) <= 0))
                problem("sys_rom.inc: task " + std::to_string(t) + " runs on no stack");
            // Tasks with their own stack are numbered 0, 1, ... in task order. Tasks without one
            // add their holder to the set of shared stacks.
            if (own_size != 0) number_of_owner[t] = owners++;
            else shared_owners.insert(holder);
            runs_on[static_cast<std::size_t>(t)] = holder;
            const auto size = m.symbol_value("__STKSZ_TASK" + std::to_string(t), 0);
            if (!size || *size != top) problem("sys_rom.inc: __STKSZ_TASK" + std::to_string(t) + " is not the size of the stack task " + std::to_string(t) + " runs on");
            // Each task has two context entries, and the second (index 2(t-1)+1, so 3 for task 2)
            // is the context size; 6 bytes more than it must fit within the stack's top.
            const std::size_t c = static_cast<std::size_t>(2 * (t - 1) + 1);
            if (c < ctx.size() && 6 + m.value(ctx[c]).value_or(0) > top)
                problem("sys_rom.inc: task " + std::to_string(t) + "'s context does not fit the stack it runs on");
        }
        // Each task's __D_STK_ID must be the owner number of the stack it runs on.
        for (long long t = 1; t <= tasks && t <= static_cast<long long>(ids.size()); ++t) {
            const long long holder = runs_on[static_cast<std::size_t>(t)];
            if (holder == 0) continue;
            const auto owner = number_of_owner.find(holder);
            const long long id = m.value(ids[static_cast<std::size_t>(t - 1)]).value_or(-1);
            if (owner == number_of_owner.end() || owner->second != id)
                problem("sys_rom.inc: __D_STK_ID of task " + std::to_string(t) + " is " + std::to_string(id) +
                        ", the stack it runs on is number " +
                        std::to_string(owner == number_of_owner.end() ? -1 : owner->second));
        }
        if (need(m, "__NUM_STK") != owners) problem("sys_rom.inc: __NUM_STK is not the number of stacks, " + std::to_string(owners));
        if (need(m, "__COM_STK") != static_cast<long long>(shared_owners.size()))
            problem("sys_rom.inc: __COM_STK is not the number of shared stacks, " + std::to_string(shared_owners.size()));
        if (own_total != need(m, "__TASK_STACK_SIZ")) problem("sys_rom.inc: __TASK_STACK_SIZ is not the sum of the stacks");
        // 13 bytes, plus 5 when task pause is on, plus a bitmap of the owned stacks when any stack
        // is shared. For example, 10 owners with one shared stack and no pause need 13 + 2 = 15.
        const long long pause = m.symbol_value("__QX_TASK_PAUSE", 0).value_or(0) != 0 ? 5 : 0;
        const long long other = 13 + pause + (shared_owners.empty() ? 0 : bitmap(owners));
        if (need(m, "__QX_OTHERSZ") != other)
            problem("sys_ram.inc: __QX_OTHERSZ is " + std::to_string(need(m, "__QX_OTHERSZ")) + ", the configuration needs " +
                    std::to_string(other));

        // Each non-zero entry of an address table names an area, whose size must equal the size
        // the matching index gives.
        const auto pools = [&](const char* adr, std::function<long long(std::size_t)> size) {
            const std::vector<std::string> at = entries(m, adr);
            for (std::size_t i = 0; i < at.size(); ++i)
                if (at[i] != "0" && area(m, at[i]) != size(i)) problem(std::string("sys_ram.inc: ") + at[i] + " differs from " + adr);
        };
        const std::vector<std::string> cnt = entries(m, "__D_PCB_CNT"), siz = entries(m, "__D_PCB_SIZE"),
                                       heap = entries(m, "__D_VCB_HEAPSIZE");
        // A missing or unreadable entry gives -1, so the product almost never matches a real area
        // size.
        auto at = [&](const std::vector<std::string>& v, std::size_t i) { return i < v.size() ? m.value(v[i]).value_or(-1) : -1; };
        // A fixed pool area is the block count times the block size: 4 blocks of 32 bytes need
        // 128.
        pools("__D_PCB_ADR", [&](std::size_t i) { return at(cnt, i) * at(siz, i); });
        pools("__D_VCB_ADR", [&](std::size_t i) { return at(heap, i); });

        // The data queues' places in their common buffer follow one another.
        for (const auto& [base, sizes, buffer, bytes] :
             {std::tuple{"__D_DCB_BASE", "__D_DCB_cnt", "__DCB_buffer", 4LL},
              std::tuple{"__D_VDCB_BASE", "__D_VDCB_cnt", "__VDCB_buffer", 2LL}}) {
            const std::vector<std::string> b = entries(m, base), n = entries(m, sizes);
            long long offset = 0;
            for (std::size_t i = 0; i < b.size(); ++i) {
                // Unused slots add nothing to the offset.
                if (b[i] == "0") continue;
                const std::string name = buffer;
                long long given = -1;
                // The bare buffer name stands for offset 0.
                if (b[i] == name) given = 0;
                else if (b[i].rfind(name + "+", 0) == 0) given = m.value(b[i].substr(name.size() + 1)).value_or(-1);
                if (given != offset)
                    problem(std::string("sys_rom.inc: ") + base + " entry " + std::to_string(i + 1) + " is " + b[i] + ", " +
                            name + "+" + std::to_string(offset) + " follows the queues before it");
                offset += (i < n.size() ? m.value(n[i]).value_or(0) : 0) * bytes;
            }
        }
    }

    // The management areas hold the control blocks of every object the counts allow.
    void check_ram_sizes(const Module& m) {
        const long long T = need(m, "__NUM_TSK"), F = need(m, "__NUM_FLG"), S = need(m, "__NUM_SEM"),
                        D = need(m, "__NUM_DTQ"), V = need(m, "__NUM_VDTQ"), M = need(m, "__NUM_MBX"),
                        P = need(m, "__NUM_MPF"), L = need(m, "__NUM_MPL"), C = need(m, "__NUM_CYH"),
                        A = need(m, "__NUM_ALH");
        // Bytes per control block times the count, plus flag bitmaps where a kind has them. Five
        // flags need 3*5 + 2*bitmap(5) = 17, and a task block is 20 bytes with timeouts and 18
        // without.
        const std::pair<const char*, long long> sizes[] = {
            {"__QX_TCBSZ", (need(m, "__QX_TIMEOUT") != 0 ? 20 : 18) * T},
            {"__QX_FCBSZ", 3 * F + 2 * bitmap(F)},
            {"__QX_SCBSZ", 2 * S + bitmap(S)},
            {"__QX_MPFSZ", 6 * P + bitmap(P)},
            {"__QX_MPLSZ", 52 * L},
            {"__QX_MCBSZ", 8 * M + 2 * bitmap(M)},
            {"__QX_DCBSZ", 6 * D + bitmap(D)},
            {"__QX_VDCBSZ", 6 * V + bitmap(V)},
            {"__QX_CHCBSZ", 5 * C},
            {"__QX_AHCBSZ", 5 * A},
            {"__QX_TSKQSZ", need(m, "__NUM_PRI") + F + S + 2 * D + M + P + 2 * V},
        };
        for (const auto& [name, size] : sizes)
            if (need(m, name) != size)
                problem(std::string("sys_ram.inc: ") + name + " is " + std::to_string(need(m, name)) + ", the counts need " +
                        std::to_string(size));
        // Every area and the __QX_OTHERSZ part must add up to __QX_TOTALRAM.
        long long total = 0;
        for (const char* part : {"__QX_SYSSZ", "__QX_SYSTIMESZ", "__QX_TSKQSZ", "__QX_TIMQSZ", "__QX_TCBSZ", "__QX_FCBSZ",
                                 "__QX_SCBSZ", "__QX_MPFSZ", "__QX_MPLSZ", "__QX_MCBSZ", "__QX_DCBSZ", "__QX_VDCBSZ",
                                 "__QX_CHCBSZ", "__QX_AHCBSZ", "__QX_OTHERSZ"})
            total += need(m, part);
        if (total != need(m, "__QX_TOTALRAM")) problem("sys_ram.inc: __QX_TOTALRAM is not the sum of the areas");
    }

    // A hardware timer gives the tick: its registers and its IPL are written.
    static bool hardware_timer(const Module& m) {
        return m.defined.count("stmr_cnt") != 0 && m.defined.count("__QX_TIMER_IPL") != 0;
    }

    // The reload count is the clock's cycles in one tick of __TIC_NUME ms,
    // divided by the prescaler that stmr_mod_val selects (1, 8 or 32: the
    // smallest whose count fits 16 bits), less 1.
    void check_timer(const Module& m) {
        // Without the timer's symbols the tick needs no reload count, and this check is skipped.
        if (!hardware_timer(m)) return;
        const long long count = need(m, "stmr_cnt");
        if (count < 0 || count > 65535) problem("sys_rom.inc: stmr_cnt " + std::to_string(count) + " does not fit 16 bits");
        const long long clock = need(m, "__QX_MPUCLOCK");
        if (clock <= 0) problem("sys_rom.inc: __QX_MPUCLOCK is no clock");
        const long long mode = need(m, "stmr_mod_val");
        // The mode values 0, 0x40 and 0x80 select the prescalers 1, 8 and 32.
        const long long divisor = mode == 0 ? 1 : mode == 0x40 ? 8 : mode == 0x80 ? 32 : 0;
        if (divisor == 0) {
            problem("sys_rom.inc: stmr_mod_val selects no prescaler");
            return;
        }
        bool agrees = false;
        // The cycles as the tool reckons them may lie one below the exact product.
        for (const long long cycles : {clock * need(m, "__TIC_NUME") / 1000, clock * need(m, "__TIC_NUME") / 1000 - 1}) {
            // With __QX_MPUCLOCK 20000000 and __TIC_NUME 10, the cycles are 200000. That exceeds
            // 65535 but not 524287 (8 × 65536 − 1), so the prescaler is 8 and the count 200000/8 −
            // 1 = 24999.
            const long long wanted = cycles <= 65535 ? 1 : cycles <= 524287 ? 8 : 32;
            agrees = agrees || (wanted == divisor && cycles / divisor - 1 == count);
        }
        if (!agrees)
            problem("sys_rom.inc: stmr_cnt " + std::to_string(count) + " and stmr_mod_val do not give a tick of " +
                    std::to_string(need(m, "__TIC_NUME")) + " ms at __QX_MPUCLOCK " + std::to_string(clock));
    }

    // The vector tables: 0 to 63 in order, then from 247 on; each service
    // call at the vector sys_rom.inc gives it, the system timer's handler
    // where its symbol says, an os_int vector's handler in the table.
    void check_vectors(const Module& kernel, const Module& vectors) {
        std::map<long long, std::string>& table = vector_table_;
        std::istringstream in(text("vector.tpl"));
        std::string line;
        long long expected = 0;
        while (std::getline(in, line)) {
            // Only lines with both ".LWORD\t" and ";vector" are entries. The number follows
            // ";vector", and the symbol lies between the directive and that mark.
            const std::size_t lw = line.find(".LWORD\t");
            const std::size_t mark = line.find(";vector");
            if (lw == std::string::npos || mark == std::string::npos) continue;
            const long long n = std::atoll(line.c_str() + mark + 7);
            // Vectors 64 to 246 are left out, so after 63 the next entry must be 247.
            if (expected == 64) expected = 247;
            if (n != expected) problem("vector.tpl: vector " + std::to_string(n) + " where " + std::to_string(expected) + " belongs");
            expected = n + 1;
            table[n] = trim(line.substr(lw + 7, mark - lw - 7));
        }
        // Every vector from 0 to 63 and from 247 to 255 needs an entry holding a symbol.
        for (long long n = 0; n < 256; ++n) {
            if (n == 64) n = 247;
            if (table.count(n) == 0) problem("vector.tpl: no entry for vector " + std::to_string(n));
            else if (!Module::is_symbol(table[n])) problem("vector.tpl: vector " + std::to_string(n) + " holds no symbol");
        }
        // Vector 255 is taken as the reset vector and must hold __SYS_INITIAL.
        if (table[255] != "__SYS_INITIAL") problem("vector.tpl: the reset vector is " + table[255]);
        if (vectors.statements.empty() || vectors.statements.back().op != ".END") problem("vector.tpl: no .END at its end");
        const std::pair<const char*, const char*> calls[] = {
            {"__QX_CALL_VECTOR55", "__SYSCALL92"},   {"__QX_CALL_VECTOR58", "__sys_ext_tsk"},
            {"__QX_CALL_VECTOR59", "__sys_loc_cpu"}, {"__QX_CALL_VECTOR60", "__sys_dis_dsp"},
            {"__QX_CALL_VECTOR61", "__sys_ret_int"}, {"__QX_CALL_VECTOR62", "__SYSCALL1"},
            {"__QX_CALL_VECTOR63", "__SYSCALL0"},
        };
        std::set<std::string> call_symbols;
        for (const auto& [equate, symbol] : calls) {
            call_symbols.insert(symbol);
            // Each equate gives the vector number at which its service call's symbol must stand.
            const long long v = need(kernel, equate);
            if (table[v] != symbol) problem(std::string("vector.tpl: vector ") + std::to_string(v) + " is " + table[v] + ", " + equate + " needs " + symbol);
        }
        int timer_entries = 0;
        // With a hardware timer, its handler must sit in exactly one vector.
        for (const auto& [n, symbol] : table) timer_entries += symbol == "__SYS_STMR_INH" ? 1 : 0;
        if (hardware_timer(kernel) && timer_entries != 1)
            problem("vector.tpl: " + std::to_string(timer_entries) + " entries of the system timer's handler");
        std::istringstream again(text("vector.tpl"));
        while (std::getline(again, line)) {
            const std::size_t at = line.find(".GLB\t__INTOS_");
            if (at == std::string::npos) continue;
            // The number follows the 13 characters ".GLB\t__INTOS_"; such vectors are recorded as
            // kernel-managed for check_c_side.
            const long long n = std::atoll(line.c_str() + at + 13);
            kernel_managed_.insert(n);
            if (call_symbols.count(table[n]) != 0)
                problem("vector.tpl: __INTOS_" + std::to_string(n) + " for a vector that " + table[n] + " takes");
            // A line marked ;__SYS_STMR_INH must declare the vector that holds the timer handler.
            if (line.find(";__SYS_STMR_INH") != std::string::npos && table[n] != "__SYS_STMR_INH")
                problem("vector.tpl: the system timer's vector " + std::to_string(n) + " is " + table[n]);
        }
        for (const auto& [n, symbol] : table)
            if (vectors.defined.count(symbol) == 0 && vectors.globals.count(symbol) == 0)
                problem("vector.tpl: " + symbol + " at vector " + std::to_string(n) + " is not declared");
    }

    // Every symbol that sys_rom.inc and vector.tpl define, and every size,
    // stack and pool of sys_ram.inc, is exported: the kernel library and the
    // application link against them. No symbol is defined by both modules.
    void check_exports(const Module& kernel, const Module& vectors) {
        for (const Module* m : {&kernel, &vectors})
            for (const auto& [name, s] : m->defined) {
                // Everything sys_rom.inc and vector.tpl define counts as generated; from
                // sys_ram.inc only the sizes, stacks, pools, the system stack pointer and the two
                // queue buffers do.
                const bool generated = s.file == "sys_rom.inc" || s.file == "vector.tpl" ||
                                       (s.file == "sys_ram.inc" &&
                                        (name.rfind("__QX_", 0) == 0 || name.rfind("__STK_TASK", 0) == 0 ||
                                         name.rfind("_FPOOL_", 0) == 0 || name.rfind("_VPOOL_", 0) == 0 ||
                                         name == "__Sys_Sp" || name == "__DCB_buffer" || name == "__VDCB_buffer"));
                if (generated && m->globals.count(name) == 0) problem(s.file + ": " + name + " is not exported");
            }
        // Reported only when both modules declare the name .GLB.
        for (const auto& [name, s] : vectors.defined)
            if (kernel.defined.count(name) != 0 && kernel.globals.count(name) != 0 && vectors.globals.count(name) != 0)
                problem("vector.tpl: " + name + " is exported by both modules");
    }

    // kernel_id.h against the assembler files: every ID as qx950.inc gives
    // it, every count as sys_rom.inc gives it, one pragma with its prototype
    // for every entry of the task and handler tables and of the vector
    // table, and each pragma's function in the table of its kind.
    void check_c_side(const Module& m) {
        std::istringstream in(text("kernel_id.h"));
        std::string line;
        std::vector<std::string> lines;
        while (std::getline(in, line)) lines.push_back(line);
        std::map<std::string, std::multiset<std::string>> marked;  // pragma -> functions
        std::map<std::string, std::string> roles;                  // function -> its pragma
        const std::pair<const char*, const char*> counts[] = {
            {"_NUM_TSK", "__NUM_TSK"}, {"_NUM_FLG", "__NUM_FLG"}, {"_NUM_SEM", "__NUM_SEM"}, {"_NUM_MBX", "__NUM_MBX"},
            {"_NUM_MPF", "__NUM_MPF"}, {"_NUM_MPL", "__NUM_MPL"}, {"_NUM_CYH", "__NUM_CYH"}, {"_NUM_ALH", "__NUM_ALH"},
            {"_NUM_DTQ", "__NUM_DTQ"}, {"_NUM_VDTQ", "__NUM_VDTQ"}, {"_NUM_PRI", "__NUM_PRI"},
            {"TIC_NUME", "__TIC_NUME"}, {"TIC_DENO", "__TIC_DENO"},
        };
        std::set<std::string> c_ids;
        // IDs read since the last count line, checked when that kind's count arrives.
        std::vector<std::string> without_equate;  // IDs of the kind being read
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string& l = lines[i];
            // Only tab-separated "#define NAME\tVALUE" lines are read, and the value is taken with
            // atoll.
            if (l.rfind("#define ", 0) == 0) {
                const std::size_t tab = l.find('\t');
                if (tab == std::string::npos) continue;
                const std::string name = l.substr(8, tab - 8);
                const long long value = std::atoll(l.c_str() + tab + 1);
                bool count = false;
                for (const auto& [c, a] : counts)
                    if (name == c) {
                        count = true;
                        if (need(m, a) != value) problem("kernel_id.h: " + name + " is " + std::to_string(value) + ", " + a + " " + std::to_string(need(m, a)));
                    }
                if (count) {
                    // The IDs of a kind stand before its count; only short
                    // data queues have no equate in qx950.inc.
                    if (name != "_NUM_VDTQ")
                        for (const std::string& id : without_equate) problem("kernel_id.h: " + id + " has no equate in qx950.inc");
                    without_equate.clear();
                    continue;
                }
                c_ids.insert(name);
                const auto v = m.symbol_value(name, 0);
                // An ID that qx950.inc has no value for waits for its kind's count line to be
                // reported.
                if (!v) without_equate.push_back(name);
                else if (*v != value) problem("kernel_id.h: " + name + " is " + std::to_string(value) + ", qx950.inc gives it " + std::to_string(*v));
                continue;
            }
            if (l.rfind("#pragma ", 0) != 0) continue;
            const std::string function = trim(l.substr(l.rfind('\t') + 1));
            const std::string kind = l.substr(8, l.find_first_of(" \t", 8) - 8);
            marked[kind].insert(function);
            // One function, one role: the same pragma wherever it is marked.
            const std::string role = l.substr(0, l.rfind('\t'));
            const auto [known, first] = roles.emplace(function, role);
            if (!first && known->second != role)
                problem("kernel_id.h: " + function + " is marked \"" + known->second + "\" and \"" + role + "\"");
            const std::string next = i + 1 < lines.size() ? lines[i + 1] : "";
            const std::string handler_proto = "void " + function + "( VP_INT );";
            if ((kind == "TASK" || kind == "CYCHANDLER" || kind == "ALMHANDLER") && next != handler_proto)
                problem("kernel_id.h: " + function + " is declared \"" + next + "\", its kind needs \"" + handler_proto + "\"");
            if (kind == "INTHANDLER" && next != "void " + function + "( void );")
                problem("kernel_id.h: " + function + " is declared \"" + next + "\", an interrupt handler needs \"void " + function + "( void );\"");
        }
        // Every ID qx950.inc exports for the application is in kernel_id.h.
        for (const auto& [name, s] : m.defined)
            if (s.file == "qx950.inc" && s.op == ".EQU" && m.globals.count(name) != 0 && name.rfind("__", 0) != 0 &&
                name != "USE_SYSTEM_TIME" && name != "USE_TIMER" && c_ids.count(name) == 0)
                problem("kernel_id.h: no ID " + name);
        // One leading underscore of an assembler name is dropped to get the C name: "_task1" gives
        // task1. The multiset makes duplicates count.
        const auto c_names = [&](const char* table) {
            std::multiset<std::string> names;
            for (const std::string& e : entries(m, table))
                if (e != "0") names.insert(e.rfind("_", 0) == 0 ? e.substr(1) : e);
            return names;
        };
        for (const auto& [kind, table] : {std::pair{"TASK", "__D_TCB_ENT"}, {"CYCHANDLER", "__D_CHCB_ENT"}, {"ALMHANDLER", "__D_AHCB_ENT"}})
            if (marked[kind] != c_names(table)) problem(std::string("kernel_id.h: the ") + kind + " pragmas do not name the functions of " + table);
        std::multiset<std::string> handlers, managed;
        for (const auto& [n, symbol] : vector_table_) {
            if (symbol.rfind("__", 0) == 0 || symbol.empty()) continue;
            (kernel_managed_.count(n) != 0 ? managed : handlers).insert(symbol[0] == '_' ? symbol.substr(1) : symbol);
        }
        if (marked["INTHANDLER"] != managed) problem("kernel_id.h: the INTHANDLER pragmas do not name the handlers of the vectors with __INTOS_n");
        if (marked["INTERRUPT"] != handlers) problem("kernel_id.h: the INTERRUPT pragmas do not name the other handlers of vector.tpl");
        // Priorities lie within the kernel's.
        const std::vector<std::string> pri = entries(m, "__D_TCB_PRI"), ent = entries(m, "__D_TCB_ENT");
        for (std::size_t i = 0; i < pri.size() && i < ent.size(); ++i) {
            if (ent[i] == "0") continue;
            const long long p = m.value(pri[i]).value_or(-1);
            // Filler tasks (entry "0") are skipped; every other priority must lie in 1 to
            // __NUM_PRI.
            if (p < 1 || p > need(m, "__NUM_PRI"))
                problem("sys_rom.inc: task " + std::to_string(i + 1) + "'s priority " + std::to_string(p) + " is outside 1 to __NUM_PRI");
        }
    }

    // Each QXCALL pragma of kernel_sysint.h names the vector that
    // sys_rom.inc gives its group of calls: the group is the number the
    // library's template gives the call, the kernel's own vector.
    void check_service_call_header(const Module& m) {
        const auto calls = [](const std::string& text) {
            std::map<std::string, long long> by_call;
            std::istringstream in(text);
            std::string line;
            while (std::getline(in, line)) {
                if (line.rfind("#pragma QXCALL", 0) != 0) continue;
                std::istringstream words(line.substr(14));
                std::string word, call;
                long long number = -1;
                while (words >> word) {
                    if (digit(word[0])) number = std::atoll(word.c_str());
                    else if (word[0] != '/') call = word.substr(0, word.find('('));
                }
                by_call[call] = number;
            }
            return by_call;
        };
        const std::map<std::string, long long> groups = calls(library_file("kernel_sysint.h")), given = calls(text("kernel_sysint.h"));
        // An empty map means the library's template could not be read, so there is nothing to
        // compare with.
        if (groups.empty()) return;  // the library is not at hand
        for (const auto& [call, group] : groups) {
            const auto it = given.find(call);
            const std::string equate = "__QX_CALL_VECTOR" + std::to_string(group);
            const long long wanted = m.symbol_value(equate, 0).value_or(-1);
            if (it == given.end()) problem("kernel_sysint.h: no QXCALL pragma for " + call);
            else if (it->second != wanted)
                problem("kernel_sysint.h: " + call + " on vector " + std::to_string(it->second) + ", " + equate + " is " + std::to_string(wanted));
        }
    }

    // The library's start-up files assembled as they are, with their
    // section layout and the generated qx950.inc: no label twice, no
    // symbol they take from elsewhere defined by qx950.inc, and sections of
    // one kind in all modules.
    void check_startup_files(const Module& kernel, const Module& vectors) {
        std::map<std::string, std::string> kinds;
        // kinds is shared by all calls, so a section must have one kind across the kernel,
        // vector.tpl and both start-up files.
        const auto same_kinds = [&](const Module& m, const std::string& what) {
            for (const auto& [name, kind] : m.sections) {
                const auto [known, first] = kinds.emplace(name, kind);
                if (!first && known->second != kind) problem(what + ": section " + name + " has two kinds");
            }
        };
        same_kinds(kernel, "sys_rom.inc, sys_ram.inc");
        same_kinds(vectors, "vector.tpl");
        for (const auto& [startup, layout] : {std::pair{"CRT0QX.A77", "c_sec.inc"}, {"START.A77", "asm_sec.inc"}}) {
            const std::string code = library_file(startup);
            if (code.empty()) continue;  // the library is not at hand
            // own is the start-up file with only its layout: its .GLB names that it does not
            // define are what it takes from elsewhere. m adds the generated qx950.inc between the
            // two.
            Module own;
            own.add(layout, library_file(layout));
            own.add(startup, code);
            Module m;
            m.add(layout, library_file(layout));
            m.add("qx950.inc", text("qx950.inc"));
            m.add(startup, code);
            m.check();
            // Undefined symbols are not reported, since the start-up files take some from modules
            // that are not assembled here.
            for (const std::string& p : m.problems)
                if (p.find("undefined") == std::string::npos) problem(std::string(startup) + " with qx950.inc: " + p);
            own.check();
            for (const std::string& name : own.globals)
                if (own.defined.count(name) == 0 && m.defined.count(name) != 0)
                    problem(std::string(startup) + ": " + name + ", which it takes from the application, is defined by qx950.inc");
            same_kinds(m, startup);
        }
    }

    // Every function kernel_id.h marks is the C name of a symbol that the
    // tables or the vector table use.
    void check_entries(const Module& kernel, const Module& vectors) {
        std::istringstream in(text("kernel_id.h"));
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind("#pragma ", 0) != 0) continue;
            const std::string name = trim(line.substr(line.rfind('\t') + 1));
            const bool interrupt = line.find("INTERRUPT") != std::string::npos || line.find("INTHANDLER") != std::string::npos;
            const Module& m = interrupt ? vectors : kernel;
            if (m.globals.count("_" + name) == 0 && m.globals.count(name) == 0)
                problem("kernel_id.h: " + name + " is no symbol that " + (interrupt ? "vector.tpl" : "sys_rom.inc") + " declares");
        }
    }
};

std::string read_text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
#ifdef _WIN32
    // Generated files end their lines with CR LF there; the checks read lines.
    std::string lines;
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) lines += text[i];
    text.swap(lines);
#endif
    return text;
}

}  // namespace

// Always returns all six entries; a missing file gives empty text.
OutputTexts read_outputs(const fs::path& dir) {
    OutputTexts files;
    for (const char* name : kernel_files) files[name] = read_text(dir / name);
    return files;
}

std::vector<std::string> verify_outputs(const OutputTexts& files) { return Checker(files).run(); }

std::string id_check_source(const OutputTexts& files) {
    // The values qx950.inc gives the names, as the assembler reads them.
    std::map<std::string, std::string> asm_values;
    {
        auto it = files.find("qx950.inc");
        std::istringstream in(it == files.end() ? "" : it->second);
        std::string line;
        while (std::getline(in, line)) {
            // Only lines of the form "NAME\t.EQU\tvalue" with the name in column 0 are taken,
            // keeping the value as text.
            const std::size_t equ = line.find("\t.EQU\t");
            if (equ != std::string::npos && !line.empty() && !blank(line[0]))
                asm_values[line.substr(0, equ)] = trim(line.substr(equ + 6));
        }
    }
    // A false condition gives an array of size -1, which fails to compile. The number n keeps each
    // typedef name distinct.
    std::string c = "/* Every ID of kernel_id.h checked while compiling. */\n#include \"kernel_id.h\"\n"
                    "#define CHECK(n, c) typedef char id_check_##n[(c) ? 1 : -1];\n";
    auto it = files.find("kernel_id.h");
    std::istringstream in(it == files.end() ? "" : it->second);
    std::string line, count_of_kind;
    std::vector<std::string> ids;
    int n = 0;
    // Each ID of a kind must lie between 1 and that kind's count macro.
    const auto close_kind = [&](const std::string& count) {
        for (const std::string& id : ids)
            c += "CHECK(" + std::to_string(++n) + ", " + id + " >= 1 && " + id + " <= " + count + ")\n";
        ids.clear();
    };
    while (std::getline(in, line)) {
        if (line.rfind("#define ", 0) != 0) continue;
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        const std::string name = line.substr(8, tab - 8), value = trim(line.substr(tab + 1));
        // Every macro must equal its own value text, so that an expression in kernel_id.h compiles
        // to the value it shows.
        c += "CHECK(" + std::to_string(++n) + ", " + name + " == " + value + ")\n";
        // These are not kinds: they close no list of IDs and are not IDs themselves.
        if (name == "TIC_NUME" || name == "TIC_DENO" || name == "_NUM_PRI") continue;
        if (name.rfind("_NUM_", 0) == 0) {
            close_kind(name);
            continue;
        }
        ids.push_back(name);
        auto a = asm_values.find(name);
        // The value qx950.inc gives the name is pasted into the C text as it is.
        if (a != asm_values.end()) c += "CHECK(" + std::to_string(++n) + ", " + name + " == " + a->second + ")\n";
    }
    return c;
}

std::vector<std::string> compile_headers(const fs::path& dir) {
    const fs::path source = dir / "id_check.c";
    {
        std::ofstream out(source, std::ios::binary);
        out << id_check_source(read_outputs(dir));
        if (!out) return {"cannot write " + source.string()};
    }
    const std::string command = "gcc -std=c99 -Wall -Wextra -Werror -Wno-unknown-pragmas -fsyntax-only -I\"" +
                                dir.string() + "\" \"" + source.string() + "\" 2>&1";
    std::vector<std::string> complaints;
    std::FILE* p = popen(command.c_str(), "r");
    if (p == nullptr) return {"cannot run gcc"};
    char buf[512];
    while (std::fgets(buf, sizeof buf, p) != nullptr) complaints.emplace_back(buf);
    const int status = pclose(p);
    fs::remove(source);
    // A failing status with no output still gives one complaint; a status of 0 returns an empty
    // list whatever gcc printed.
    if (status != 0 && complaints.empty()) complaints.emplace_back("gcc failed");
    if (status == 0) complaints.clear();
    return complaints;
}

}  // namespace ruz::test
