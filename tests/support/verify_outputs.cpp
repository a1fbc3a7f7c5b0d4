#include "verify_outputs.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>

#ifdef _WIN32
#define popen _popen
#define pclose _pclose
#endif

namespace ruz::test {

namespace fs = std::filesystem;

namespace {

constexpr const char* kernel_files[] = {"sys_rom.inc", "sys_ram.inc", "qx950.inc",
                                        "vector.tpl",  "kernel_id.h", "kernel_sysint.h"};

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
bool symbol_char(char c) {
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
    bool colon = false;
    std::string op;  // upper case, with its dot
    std::string operands;
};

struct Table {
    std::string directive;
    std::vector<std::string> entries;
};

// An assembler module: its statements in order and what they define.
class Module {
public:
    std::vector<std::string> problems;

    void add(const std::string& file, const std::string& text) {
        std::istringstream in(text);
        std::string raw;
        int n = 0;
        bool in_macro = false;
        while (std::getline(in, raw)) {
            ++n;
            const std::string line = raw.substr(0, raw.find(';'));
            Statement s;
            s.file = file;
            s.line = n;
            std::size_t at = 0;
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
            if (in_macro) {
                if (!s.label.empty()) define(s);
                if (s.op == ".ENDM") in_macro = false;
                continue;
            }
            if (s.label.empty() && s.op.empty()) continue;
            if (!s.label.empty()) define(s);
            statements.push_back(s);
        }
    }

    void define(const Statement& s) {
        if (!s.colon && s.op != ".EQU" && s.op != ".MACRO") {
            problem(s, "\"" + s.label + "\" is no label, equate or macro");
            return;
        }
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
        if (it == defined.end() || it->second.op != ".EQU" || depth > 20) return std::nullopt;
        return value(it->second.operands, depth + 1);
    }

    // Checks every statement; `vector_table` for vector.tpl.
    void check() {
        std::vector<bool> conditions;
        std::string table;
        auto active = [&] {
            for (bool c : conditions)
                if (!c) return false;
            return true;
        };
        for (const Statement& s : statements) {
            if (s.colon) table = s.label;
            if (s.op == ".IF") {
                std::optional<long long> c = value(s.operands);
                conditions.push_back(c && *c != 0);
                continue;  // a switch may be left undefined
            }
            if (s.op == ".ENDIF") {
                if (conditions.empty()) problem(s, ".ENDIF without .IF");
                else conditions.pop_back();
                continue;
            }
            if (s.op == ".SECTION") table.clear();
            if (s.op == ".GLB") {
                for (const std::string& g : split_operands(s.operands)) globals.insert(g);
                continue;
            }
            const bool data = s.op == ".BYTE" || s.op == ".WORD" || s.op == ".LWORD";
            if (data || s.op == ".EQU" || s.op == ".BLKB") {
                for (const std::string& operand : split_operands(s.operands)) {
                    references(s, operand);
                    if (data) check_width(s, operand);
                }
            }
            if (!active()) continue;
            if (data && !table.empty()) {
                Table& t = tables[table];
                if (!t.directive.empty() && t.directive != s.op) problem(s, table + " mixes " + t.directive + " and " + s.op);
                t.directive = s.op;
                for (const std::string& operand : split_operands(s.operands)) t.entries.push_back(operand);
            }
            if (s.op == ".BLKB" && !table.empty() && areas.count(table) == 0) areas[table] = s.operands;
        }
        if (!conditions.empty()) problems.push_back(statements.back().file + ": .IF without .ENDIF");
        for (const auto& [name, s] : used)
            if (defined.count(name) == 0 && globals.count(name) == 0) problem(s, "symbol " + name + " undefined");
    }

    std::map<std::string, Statement> defined;
    std::set<std::string> globals;
    std::map<std::string, Table> tables;
    std::map<std::string, std::string> areas;  // label -> .BLKB operand

private:
    std::vector<Statement> statements;
    std::map<std::string, Statement> used;

    // Records the symbols of an operand and checks its numbers' syntax.
    void references(const Statement& s, const std::string& operand) {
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
        const long long lo = s.op == ".BYTE" ? -128 : s.op == ".WORD" ? -32768 : -2147483648LL;
        const long long hi = s.op == ".BYTE" ? 255 : s.op == ".WORD" ? 65535 : 4294967295LL;
        if (*v < lo || *v > hi) problem(s, s.op + " " + operand + " does not fit");
    }

public:
    // A number as the assembler writes it: decimal digits, or hex digits
    // that start with a digit and end in H; at most 32 bits.
    static std::optional<long long> number(const std::string& word) {
        if (word.empty() || !digit(word[0])) return std::nullopt;
        const bool hex = word.back() == 'H' || word.back() == 'h';
        const std::string digits = hex ? word.substr(0, word.size() - 1) : word;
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
            if (!v || !r || (op == '/' && *r == 0)) v = std::nullopt;
            else v = op == '*' ? *v * *r : *v / *r;
        }
    }
    std::optional<long long> unary(const std::string& e, std::size_t& at, int depth) const {
        while (at < e.size() && blank(e[at])) ++at;
        if (at >= e.size()) return std::nullopt;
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
        if (word.empty()) return std::nullopt;
        return digit(word[0]) ? number(word) : symbol_value(word, depth);
    }
};

// The length of each ROM table and the count it must have.
struct TableRule {
    const char* count;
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

long long bitmap(long long n) { return (n + 7) / 8; }

class Checker {
public:
    explicit Checker(const OutputTexts& files) : files_(files) {}

    std::vector<std::string> run() {
        Module kernel;
        for (const char* name : {"sys_rom.inc", "sys_ram.inc", "qx950.inc"}) kernel.add(name, text(name));
        kernel.check();
        Module vectors;
        vectors.add("vector.tpl", text("vector.tpl"));
        vectors.check();
        for (Module* m : {&kernel, &vectors}) problems_.insert(problems_.end(), m->problems.begin(), m->problems.end());
        check_tables(kernel);
        check_areas(kernel);
        check_ram_sizes(kernel);
        check_timer(kernel);
        check_vectors(kernel, vectors);
        check_entries(kernel, vectors);
        return problems_;
    }

private:
    const OutputTexts& files_;
    std::vector<std::string> problems_;

    std::string text(const std::string& name) const {
        auto it = files_.find(name);
        return it == files_.end() ? std::string() : it->second;
    }
    void problem(const std::string& what) { problems_.push_back(what); }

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
            const long long count = need(m, rule.count) * rule.per_object;
            for (const char* label : rule.labels) {
                auto it = m.tables.find(label);
                const long long length = it == m.tables.end() ? 0 : static_cast<long long>(it->second.entries.size());
                if (length != count)
                    problem(std::string("sys_rom.inc: ") + label + " has " + std::to_string(length) + " entries for " +
                            rule.count + " " + std::to_string(count));
            }
        }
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

    long long area(const Module& m, const std::string& label) {
        auto it = m.areas.find(label);
        if (it == m.areas.end()) {
            problem("sys_ram.inc: no area " + label);
            return -1;
        }
        return m.value(it->second).value_or(-1);
    }

    // Stacks and pools: each table entry names an area of the size the tables give.
    void check_areas(const Module& m) {
        long long task_total = 0;
        const std::vector<std::string> sp = entries(m, "__D_TCB_SP");
        for (std::size_t i = 0; i < sp.size(); ++i) {
            if (sp[i] == "0") continue;  // a filler up to the capacity
            const std::size_t plus = sp[i].find('+');
            if (plus == std::string::npos) {
                problem("sys_rom.inc: stack pointer " + sp[i] + " names no stack area");
                continue;
            }
            const std::string stack = sp[i].substr(0, plus);
            const long long size = m.value(sp[i].substr(plus + 1)).value_or(-1);
            if (area(m, stack) != size) problem("sys_ram.inc: " + stack + " is not " + sp[i].substr(plus + 1) + " bytes");
        }
        for (const auto& [name, s] : m.defined) {
            if (name.rfind("__STKSZ_TASK", 0) != 0) continue;
            const long long size = m.value(s.operands).value_or(-1);
            task_total += size;
            if (area(m, "__STK_TASK" + name.substr(12)) != size) problem("sys_ram.inc: stack of " + name + " differs");
        }
        if (task_total != need(m, "__TASK_STACK_SIZ")) problem("sys_rom.inc: __TASK_STACK_SIZ is not the sum of the stacks");
        const auto pools = [&](const char* adr, std::function<long long(std::size_t)> size) {
            const std::vector<std::string> at = entries(m, adr);
            for (std::size_t i = 0; i < at.size(); ++i)
                if (at[i] != "0" && area(m, at[i]) != size(i)) problem(std::string("sys_ram.inc: ") + at[i] + " differs from " + adr);
        };
        const std::vector<std::string> cnt = entries(m, "__D_PCB_CNT"), siz = entries(m, "__D_PCB_SIZE"),
                                       heap = entries(m, "__D_VCB_HEAPSIZE");
        auto at = [&](const std::vector<std::string>& v, std::size_t i) { return i < v.size() ? m.value(v[i]).value_or(-1) : -1; };
        pools("__D_PCB_ADR", [&](std::size_t i) { return at(cnt, i) * at(siz, i); });
        pools("__D_VCB_ADR", [&](std::size_t i) { return at(heap, i); });
    }

    // The management areas hold the control blocks of every object the counts allow.
    void check_ram_sizes(const Module& m) {
        const long long T = need(m, "__NUM_TSK"), F = need(m, "__NUM_FLG"), S = need(m, "__NUM_SEM"),
                        D = need(m, "__NUM_DTQ"), V = need(m, "__NUM_VDTQ"), M = need(m, "__NUM_MBX"),
                        P = need(m, "__NUM_MPF"), L = need(m, "__NUM_MPL"), C = need(m, "__NUM_CYH"),
                        A = need(m, "__NUM_ALH");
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

    void check_timer(const Module& m) {
        if (!hardware_timer(m)) return;
        const long long count = need(m, "stmr_cnt");
        if (count < 0 || count > 65535) problem("sys_rom.inc: stmr_cnt " + std::to_string(count) + " does not fit 16 bits");
        if (need(m, "__QX_MPUCLOCK") <= 0) problem("sys_rom.inc: __QX_MPUCLOCK is no clock");
    }

    // The vector tables: 0 to 63 in order, then from 247 on; each service
    // call at the vector sys_rom.inc gives it, the system timer's handler
    // where its symbol says, an os_int vector's handler in the table.
    void check_vectors(const Module& kernel, const Module& vectors) {
        std::map<long long, std::string> table;
        std::istringstream in(text("vector.tpl"));
        std::string line;
        long long expected = 0;
        while (std::getline(in, line)) {
            const std::size_t lw = line.find(".LWORD\t");
            const std::size_t mark = line.find(";vector");
            if (lw == std::string::npos || mark == std::string::npos) continue;
            const long long n = std::atoll(line.c_str() + mark + 7);
            if (expected == 64) expected = 247;
            if (n != expected) problem("vector.tpl: vector " + std::to_string(n) + " where " + std::to_string(expected) + " belongs");
            expected = n + 1;
            table[n] = trim(line.substr(lw + 7, mark - lw - 7));
        }
        for (long long n = 0; n < 64; ++n)
            if (table.count(n) == 0) problem("vector.tpl: no entry for vector " + std::to_string(n));
        const std::pair<const char*, const char*> calls[] = {
            {"__QX_CALL_VECTOR55", "__SYSCALL92"},   {"__QX_CALL_VECTOR58", "__sys_ext_tsk"},
            {"__QX_CALL_VECTOR59", "__sys_loc_cpu"}, {"__QX_CALL_VECTOR60", "__sys_dis_dsp"},
            {"__QX_CALL_VECTOR61", "__sys_ret_int"}, {"__QX_CALL_VECTOR62", "__SYSCALL1"},
            {"__QX_CALL_VECTOR63", "__SYSCALL0"},
        };
        std::set<std::string> call_symbols;
        for (const auto& [equate, symbol] : calls) {
            call_symbols.insert(symbol);
            const long long v = need(kernel, equate);
            if (table[v] != symbol) problem(std::string("vector.tpl: vector ") + std::to_string(v) + " is " + table[v] + ", " + equate + " needs " + symbol);
        }
        int timer_entries = 0;
        for (const auto& [n, symbol] : table) timer_entries += symbol == "__SYS_STMR_INH" ? 1 : 0;
        if (hardware_timer(kernel) && timer_entries != 1)
            problem("vector.tpl: " + std::to_string(timer_entries) + " entries of the system timer's handler");
        std::istringstream again(text("vector.tpl"));
        while (std::getline(again, line)) {
            const std::size_t at = line.find(".GLB\t__INTOS_");
            if (at == std::string::npos) continue;
            const long long n = std::atoll(line.c_str() + at + 13);
            if (call_symbols.count(table[n]) != 0)
                problem("vector.tpl: __INTOS_" + std::to_string(n) + " for a vector that " + table[n] + " takes");
            if (line.find(";__SYS_STMR_INH") != std::string::npos && table[n] != "__SYS_STMR_INH")
                problem("vector.tpl: the system timer's vector " + std::to_string(n) + " is " + table[n]);
        }
        for (const auto& [n, symbol] : table)
            if (vectors.defined.count(symbol) == 0 && vectors.globals.count(symbol) == 0)
                problem("vector.tpl: " + symbol + " at vector " + std::to_string(n) + " is not declared");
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
            const std::size_t equ = line.find("\t.EQU\t");
            if (equ != std::string::npos && !line.empty() && !blank(line[0]))
                asm_values[line.substr(0, equ)] = trim(line.substr(equ + 6));
        }
    }
    std::string c = "/* Every ID of kernel_id.h checked while compiling. */\n#include \"kernel_id.h\"\n"
                    "#define CHECK(n, c) typedef char id_check_##n[(c) ? 1 : -1];\n";
    auto it = files.find("kernel_id.h");
    std::istringstream in(it == files.end() ? "" : it->second);
    std::string line, count_of_kind;
    std::vector<std::string> ids;
    int n = 0;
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
        c += "CHECK(" + std::to_string(++n) + ", " + name + " == " + value + ")\n";
        if (name == "TIC_NUME" || name == "TIC_DENO" || name == "_NUM_PRI") continue;
        if (name.rfind("_NUM_", 0) == 0) {
            close_kind(name);
            continue;
        }
        ids.push_back(name);
        auto a = asm_values.find(name);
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
    if (status != 0 && complaints.empty()) complaints.emplace_back("gcc failed");
    if (status == 0) complaints.clear();
    return complaints;
}

}  // namespace ruz::test
