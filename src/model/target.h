// Facts about the target chip and its kernel, one table each: the registers
// of a task's context, the interrupt pragma switches, the timers, the
// kernel's service calls, the interrupt vector ranges and the kernel's own
// handler names. Every part of the program that needs one of them reads it here.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "model/model.h"

namespace ruz::target {

// ---- registers ----

// A register that task.context can name: its bit in the context and the
// bytes that saving it takes on the task's stack.
struct Register {
    const char* name;
    Word bit;
    Word bytes_saved;
};
inline constexpr Register registers[] = {
    {"FB", 128, 4}, {"SB", 64, 4}, {"A1", 32, 4}, {"A0", 16, 4},
    {"R3", 8, 2},   {"R2", 4, 2},  {"R1", 2, 2},  {"R0", 1, 2},
};
// Bytes on every task's stack besides its saved context.
inline constexpr Word task_frame_bytes = 6;

// Bytes that saving the registers of a task.context bit set takes.
Word context_save_size(Word context);

// Every register name the assembler knows, which no symbol may spell in
// any case: the context registers above and the others of the chip.
inline constexpr const char* other_registers[] = {
    "R0H", "R0L", "R1H", "R1L", "R2R0", "R3R1", "A1A0", "SP", "ISP", "USP", "PC", "INTB", "INTBL", "INTBH", "FLG",
    "SVF", "SVP", "VCT",
};
bool is_register_name(std::string_view text);
// Register names and switch letters are read in any case.
bool same_ignoring_case(std::string_view a, std::string_view b);

// ---- pragma switches ----

// A letter of interrupt_vector.pragma_switch and its bit; kernel_id.h writes
// the set switches as "/E", "/B", "/F" in this order.
struct PragmaSwitch {
    const char* name;
    Word bit;
};
inline constexpr PragmaSwitch switch_e{"E", 1};
inline constexpr PragmaSwitch switch_b{"B", 2};
inline constexpr PragmaSwitch switch_f{"F", 4};
inline constexpr PragmaSwitch pragma_switches[] = {switch_e, switch_b, switch_f};

// ---- timers ----

// clock.timer codes that name no hardware timer.
inline constexpr Word timer_notimer = static_cast<Word>(-1);
inline constexpr Word timer_other = static_cast<Word>(-2);
inline constexpr Word no_register = 0xFFFFFFFFu;

// A value of clock.timer: its keyword, its code, the interrupt vector the
// timer raises and its mode, counter and interrupt control registers.
struct Timer {
    const char* name;
    Word code;
    Word vector;
    Word mode_register;
    Word counter_register;
    Word interrupt_register;
};
inline constexpr Timer timers[] = {
    {"A0", 1, 12, 0x356, 0x346, 0x6C},
    {"A1", 2, 13, 0x357, 0x348, 0x8C},
    {"A2", 4, 14, 0x358, 0x34A, 0x6E},
    {"A3", 8, 15, 0x359, 0x34C, 0x8E},
    {"A4", 16, 16, 0x35A, 0x34E, 0x70},
    {"B0", 32, 21, 0x35B, 0x350, 0x94},
    {"B1", 64, 22, 0x35C, 0x352, 0x76},
    {"B2", 128, 23, 0x35D, 0x354, 0x96},
    {"B3", 256, 24, 0x31B, 0x310, 0x78},
    {"B4", 512, 25, 0x31C, 0x312, 0x98},
    {"B5", 1024, 32, 0x31D, 0x314, 0x69},
    {"NOTIMER", timer_notimer, 0, no_register, no_register, no_register},
    {"OTHER", timer_other, 0, no_register, no_register, no_register},
};

// The row of a timer code; a code without a row reads as one without registers.
const Timer& timer_of(Word code);

// The start register of a timer code and the value of its start bit: 340H and
// the code minus 1 below 256, else 300H and the code divided by 8, minus 1.
Word timer_start_register(Word code);
Word timer_start_bit(Word code);

// ---- service calls ----

// A kernel service call reached through a software interrupt: the
// chg_service_call_vector field that moves it, the vector the kernel gives it
// otherwise, its code in the #pragma QXCALL lines of kernel_sysint.h and its
// symbol in the variable vector table. The rows are in priority order: when
// two calls name the same vector, the higher row takes it in vector.tpl.
struct ServiceCall {
    int field;
    Word kernel_vector;
    const char* pragma_code;
    const char* table_symbol;
};
inline constexpr ServiceCall service_calls[] = {
    {chgf::call_vector_63, 63, "63", "__SYSCALL0"},
    {chgf::call_vector_62, 62, "62", "__SYSCALL1"},
    {chgf::call_vector_55, 55, "55", "__SYSCALL92"},
    {chgf::call_vector_58, 58, "58", "__sys_ext_tsk"},
    {chgf::call_vector_61, 61, "61", "__sys_ret_int"},
    {chgf::call_vector_60, 60, "60", "__sys_dis_dsp"},
    {chgf::call_vector_59, 59, "59", "__sys_loc_cpu"},
};

// A negative chg_service_call_vector value leaves the call on its kernel vector.
inline bool keeps_kernel_vector(Word configured) { return static_cast<int32_t>(configured) < 0; }
// The vector a service call uses in this configuration.
Word service_vector(const ServiceCall& call);
// The same, by its chg_service_call_vector field.
Word service_vector(int field);

// ---- interrupt vectors ----

struct VectorRange {
    Word first, last;
};
// The variable vector table and the fixed vector table; the numbers between
// them do not exist on the chip.
inline constexpr VectorRange variable_vectors{0, 63};
inline constexpr VectorRange fixed_vectors{247, 255};
inline constexpr Word vector_table_size = fixed_vectors.last + 1;
inline bool vector_exists(Word n) { return n <= variable_vectors.last || (n >= fixed_vectors.first && n <= fixed_vectors.last); }

// The address-match interrupt, which the task pause function takes over.
inline constexpr Word task_pause_vector = 250;

// ---- the kernel's own handlers ----

inline constexpr const char* dummy_handler = "__SYS_DMY_INH";    // any vector nothing else takes
inline constexpr const char* timer_handler = "__SYS_STMR_INH";   // the system timer's vector
inline constexpr const char* initial_handler = "__SYS_INITIAL";  // the reset vector

// ---- symbols of the generated files ----

// The library's templates that the generated files take in whole; every
// identifier in them is taken.
inline constexpr const char* symbol_templates[] = {"qx950.inc", "sys_ram.inc", "kernel_sysint.h"};
// Symbols of the generated files outside the kernel's reserved forms (a
// leading "__", or "_" and a capital letter, as in C): their constants, the
// system timer's registers and the switch a conditional block of sys_rom.inc
// tests. The generators write them by these names, and the name checks refuse
// every one of them (generated_symbols) as a configured name.
namespace symbol {
inline constexpr const char* qx_version = "qx_version";            // sys_rom.inc: the library's version
inline constexpr const char* mem_maxsize = "MEM_MAXSIZE";          // sys_rom.inc: declared, set by the library
inline constexpr const char* tic_nume = "TIC_NUME";                // kernel_id.h: the tick
inline constexpr const char* tic_deno = "TIC_DENO";
inline constexpr const char* cyclic_handler = "CYCLIC_HANDLER";    // qx950.inc: switches
inline constexpr const char* alarm_handler = "ALARM_HANDLER";
inline constexpr const char* use_system_time = "USE_SYSTEM_TIME";
inline constexpr const char* use_timer = "USE_TIMER";
inline constexpr const char* stmr_mod_reg = "stmr_mod_reg";        // sys_rom.inc: the system timer
inline constexpr const char* stmr_ctr_reg = "stmr_ctr_reg";
inline constexpr const char* stmr_int_reg = "stmr_int_reg";
inline constexpr const char* stmr_start = "stmr_start";
inline constexpr const char* stmr_bit = "stmr_bit";
inline constexpr const char* stmr_int_IPL = "stmr_int_IPL";
inline constexpr const char* stmr_mod_val = "stmr_mod_val";
inline constexpr const char* stmr_cnt = "stmr_cnt";
inline constexpr const char* test = "test";                        // sys_rom.inc: a conditional block's switch
}  // namespace symbol
inline constexpr const char* generated_symbols[] = {
    symbol::qx_version,   symbol::mem_maxsize,     symbol::tic_nume,     symbol::tic_deno,     symbol::cyclic_handler,
    symbol::alarm_handler, symbol::use_system_time, symbol::use_timer,   symbol::stmr_mod_reg, symbol::stmr_ctr_reg,
    symbol::stmr_int_reg, symbol::stmr_start,      symbol::stmr_bit,     symbol::stmr_int_IPL, symbol::stmr_mod_val,
    symbol::stmr_cnt,     symbol::test,
};

// The sections that the generated files open themselves, with the attribute
// they give each ("" when they give none). The library's templates and
// start-up files add theirs, read from the files.
struct Section {
    const char* name;
    const char* attribute;
};
inline constexpr Section rom_section{"QX_ROM", "ROMDATA"};                // sys_rom.inc's tables
inline constexpr Section vector_section{"INTERRUPT_VECTOR", ""};          // the variable vector table
inline constexpr Section fixed_vector_section{"FIX_INTERRUPT_VECTOR", ""};  // the fixed vector table
inline constexpr Section generated_sections[] = {rom_section, vector_section, fixed_vector_section};
// The attribute of the sections that hold task stacks and memory pools.
inline constexpr const char* area_section_attribute = "DATA";

// The library's start-up files and the section layouts they include; they
// take qx950.inc in, so that their labels and the configuration's symbols
// meet in one module.
inline constexpr const char* startup_files[] = {"CRT0QX.A77", "START.A77", "c_sec.inc", "asm_sec.inc"};

// Words the assembler reserves besides the registers, which no symbol may
// spell in any case: the section attributes and the chip's instruction
// mnemonics.
inline constexpr const char* assembler_words[] = {
    "CODE", "DATA", "ROMDATA", "ALIGN",
    "ABS", "ADC", "ADCF", "ADD", "ADDX", "ADJNZ", "AND", "BAND", "BCLR", "BITINDEX", "BM", "BNAND", "BNOR",
    "BNOT", "BNTST", "BNXOR", "BOR", "BRK", "BRK2", "BSET", "BTST", "BTSTC", "BTSTS", "BXOR", "CLIP", "CMP",
    "CMPX", "DADC", "DADD", "DEC", "DIV", "DIVU", "DIVX", "DSBB", "DSUB", "ENTER", "EXITD", "EXITI", "EXTS",
    "EXTZ", "FCLR", "FREIT", "FSET", "INC", "INDEXB", "INDEXBD", "INDEXBS", "INDEXL", "INDEXLD", "INDEXLS",
    "INDEXW", "INDEXWD", "INDEXWS", "INT", "INTO", "JC", "JEQ", "JGE", "JGEU", "JGT", "JGTU", "JLE", "JLEU",
    "JLT", "JLTU", "JMP", "JMPI", "JMPS", "JN", "JNC", "JNE", "JNO", "JNZ", "JO", "JPZ", "JSR", "JSRI", "JSRS",
    "JZ", "LDC", "LDCTX", "LDE", "LDINTB", "LDIPL", "MAX", "MIN", "MOV", "MOVA", "MOVHH", "MOVHL", "MOVLH",
    "MOVLL", "MOVX", "MUL", "MULEX", "MULU", "NEG", "NOP", "NOT", "OR", "POP", "POPC", "POPM", "PUSH", "PUSHA",
    "PUSHC", "PUSHM", "REIT", "RMPA", "ROLC", "RORC", "ROT", "RTS", "SBB", "SBJNZ", "SCC", "SCMPU", "SHA",
    "SHANC", "SHL", "SHLNC", "SIN", "SMOVB", "SMOVF", "SMOVU", "SOUT", "SSTR", "STC", "STCTX", "STCX", "STE",
    "STNZ", "STZ", "STZX", "SUB", "SUBX", "TST", "UND", "WAIT", "XCHG", "XOR",
};
bool is_assembler_word(std::string_view text);
// A leading "__", or "_" and a capital letter: the kernel's and the generated files' symbols.
bool has_reserved_form(std::string_view text);

}  // namespace ruz::target
