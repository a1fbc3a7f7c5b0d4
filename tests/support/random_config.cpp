// Random valid configurations for the verifier's runs and long campaigns.
#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "verify_outputs.h"

namespace ruz::test {

namespace {

// All draws come from one generator seeded once, so one seed reproduces one configuration.
class Draw {
public:
    explicit Draw(std::uint32_t seed) : gen_(seed) {}
    // Both ends are included: in(1, 3) yields 1, 2 or 3.
    int in(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen_); }
    // chance(30) is true for 30 of the 100 values; chance(0) is never true and chance(100) always
    // is.
    bool chance(int percent) { return in(1, 100) <= percent; }
    template <class T, std::size_t N>
    const T& pick(const T (&items)[N]) {
        // A uniform index over the whole array, which must not be empty.
        return items[static_cast<std::size_t>(in(0, static_cast<int>(N) - 1))];
    }

private:
    std::mt19937 gen_;
};

std::string hex(long v) {
    char buf[32];
    // Uppercase hex between a leading 0 and a trailing H: 512 becomes "0200H" and 255 becomes
    // "0FFH".
    std::snprintf(buf, sizeof buf, "0%lXH", v);
    return buf;
}

struct TimerRow {
    const char* name;
    // "OTHER" has no vector of its own yet still counts as a timer for the timeout setting.
    int vector;  // -1: no vector of its own
};
constexpr TimerRow timers[] = {{"A0", 12}, {"A1", 13}, {"A2", 14}, {"A3", 15}, {"A4", 16}, {"B0", 21},
                               {"B1", 22}, {"B2", 23}, {"B3", 24}, {"B4", 25}, {"B5", 32}, {"NOTIMER", -1},
                               {"OTHER", -1}};

// Sections a stack or pool may be put in: the configuration's own and the
// data sections of the kernel and of the start-up files.
constexpr const char* data_sections[] = {"stack", "STK_A", "stk_b", "pool_sec", "QX_RAM", "QX_DTQ",
                                         "heap", "data_SE", "bss_NE", "data"};
// Names that stand only in the service-call header's prototypes and pragmas.
constexpr const char* free_words[] = {"s", "tskid", "semid", "pragma", "flgid", "p_blk", "stacd"};

// Registers of task.context and the bytes each takes on the stack.
constexpr std::pair<const char*, int> registers[] = {{"FB", 4}, {"SB", 4}, {"A1", 4}, {"A0", 4},
                                                     {"R3", 2}, {"R2", 2}, {"R1", 2}, {"R0", 2}};

}  // namespace

std::string random_configuration(std::uint32_t seed) {
    Draw d(seed);
    std::string c = "// random configuration " + std::to_string(seed) + "\n";

    // The clock's IPL below is drawn from 1 to this value, so it never exceeds system_IPL.
    const int ipl = d.in(1, 7);
    const int priorities = d.in(1, 64);
    const TimerRow timer = d.pick(timers);
    const bool hardware_timer = timer.vector >= 0;
    const bool has_timer = timer.name != std::string("NOTIMER");
    const bool pause = d.chance(30);
    // The stack size is even, from 128 to 2048.
    c += "system { stack_size = " + hex(2 * d.in(64, 1024)) + "; priority = " + std::to_string(priorities) +
         "; system_IPL = " + std::to_string(ipl) + "; message_pri = 1; timeout = " +
         (has_timer && d.chance(50) ? "YES" : "NO") + "; tic_nume = " + std::to_string(d.in(1, 10)) +
         "; tic_deno = 1; task_pause = " + (pause ? "YES" : "NO") + "; };\n";
    c += "clock { mpu_clock = " + std::to_string(d.in(1, 32)) + "MHz; timer = " + timer.name +
         "; IPL = " + std::to_string(d.in(1, ipl)) + "; };\n";

    // Vectors taken: the system timer's, the service calls', the users'.
    std::set<int> taken;
    if (hardware_timer) taken.insert(timer.vector);
    // Each of the seven vectors may move with a 50% chance. A new number is skipped when it equals
    // its default, is the timer's vector, or is already held by a call. Example: moving
    // call_vector_55 to 20 frees 55 for handlers and takes 20.
    if (d.chance(40)) {
        const char* fields[] = {"call_vector_55", "call_vector_58", "call_vector_59", "call_vector_60",
                                "call_vector_61", "call_vector_62", "call_vector_63"};
        const int kernel[] = {55, 58, 59, 60, 61, 62, 63};
        std::set<int> calls(std::begin(kernel), std::end(kernel));
        c += "chg_service_call_vector {";
        for (std::size_t i = 0; i < std::size(fields); ++i) {
            if (!d.chance(50)) continue;
            int v = d.in(0, 63);
            if (v == kernel[i]) continue;
            if (taken.count(v) || calls.count(v)) continue;
            calls.erase(kernel[i]);
            calls.insert(v);
            c += std::string(" ") + fields[i] + " = " + std::to_string(v) + ";";
        }
        c += " };\n";
        taken.insert(calls.begin(), calls.end());
    } else {
        // Without a redefinition, all seven default call vectors are taken.
        taken.insert({55, 58, 59, 60, 61, 62, 63});
    }

    const char* kinds[] = {"flag", "semaphore", "mailbox", "memorypool", "variable_memorypool",
                           "cyclic_hand", "alarm_hand", "dataqueue", "vdataqueue"};
    const char* max_fields[] = {"max_flag", "max_sem", "max_mbx", "max_mpf", "max_mpl",
                                "max_cyh", "max_alh", "max_dtq", "max_vdtq"};
    int counts[std::size(kinds)];
    const int tasks = d.in(1, d.chance(10) ? 40 : 6);
    c += "maxdefine { max_task = " + std::to_string(d.in(1, tasks + 3)) + ";";
    for (std::size_t k = 0; k < std::size(kinds); ++k) {
        // Object counts are zero 30% of the time and otherwise 0 to 5.
        counts[k] = d.chance(30) ? 0 : d.in(0, 5);
        if (d.chance(60)) c += std::string(" ") + max_fields[k] + " = " + std::to_string(d.in(1, counts[k] + 4)) + ";";
    }
    c += " };\n";

    // One area near the end of the address space, now and then: the rest
    // of the configuration stays below 128 KB.
    constexpr long big_area = 0xFFFFFF - 0x20000;
    const int big = d.chance(10) ? d.in(1, 3) : 0;  // 1 a task's stack, 2 a fixed pool, 3 a heap
    std::size_t next_free_word = 0;
    // Each reserved word is used at most once and in table order, so at most seven names are
    // replaced.
    const auto name_of = [&](const std::string& usual) {
        if (next_free_word < std::size(free_words) && d.chance(5)) return std::string(free_words[next_free_word++]);
        return usual;
    };
    const auto section = [&](const char* field) {
        // One time in four the object gets a section drawn from data_sections.
        return d.chance(25) ? std::string(" ") + field + " = " + d.pick(data_sections) + ";" : std::string();
    };

    std::vector<long> own_stack(static_cast<std::size_t>(tasks) + 1, 0);
    std::vector<std::string> entries(static_cast<std::size_t>(tasks) + 1);
    for (int t = 1; t <= tasks; ++t) {
        std::string context;
        int saved = 0;
        for (const auto& [reg, bytes] : registers) {
            if (!d.chance(50)) continue;
            context += (context.empty() ? "" : ",") + std::string(reg);
            saved += bytes;
        }
        // Each chosen register adds its bytes; no context counts as 32. Example: FB and R0 give 6
        // + 6 = 12, all eight give 30, and none gives 38.
        const int minimum = std::max(12, 6 + (context.empty() ? 32 : saved));
        // A stack of its own, or now and then an earlier task's that holds
        // this task's context.
        int partner = 0;
        if (t > 1 && d.chance(20)) {
            const int k = d.in(1, t - 1);
            // A task that shared another's stack keeps 0 in own_stack, so it can never be chosen
            // as a partner.
            if (own_stack[static_cast<std::size_t>(k)] >= minimum) partner = k;
        }
        std::string stack;
        if (partner != 0) {
            stack = entries[static_cast<std::size_t>(partner)];  // the partner's entry as written
        } else {
            // Rounding up keeps the size even and no smaller than the minimum: a minimum of 37
            // draws 19 to 512, giving 38 to 1024.
            long size = 2 * d.in((minimum + 1) / 2, 512);
            // The size is overwritten after its draw, so the draws that follow are the same as
            // without the big area.
            if (big == 1 && t == 1) size = big_area - 1;
            own_stack[static_cast<std::size_t>(t)] = size;
            stack = hex(size);
        }
        // The entry as a C function or as its symbol.
        const std::string entry = d.chance(20) ? "_task" + std::to_string(t) : "task" + std::to_string(t) + "()";
        entries[static_cast<std::size_t>(t)] = entry;
        c += "task[] { entry_address = " + entry + "; name = " + name_of("ID_task" + std::to_string(t)) +
             ";" + section("stack_section") + " stack_size = " + stack + "; priority = " +
             std::to_string(d.in(1, priorities)) + (context.empty() ? "" : "; context = " + context) +
             "; initial_start = " + (d.chance(50) ? "ON" : "OFF") + "; exinf = " + std::to_string(d.in(0, 99)) + "; };\n";
    }
    for (std::size_t k = 0; k < std::size(kinds); ++k) {
        const std::string kind = kinds[k];
        for (int i = 1; i <= counts[k]; ++i) {
            const std::string id = std::to_string(i);
            c += kind + "[] { name = " + name_of("ID_" + kind + id) + ";";
            if (kind == "flag")
                c += std::string(" wait_multi = ") + (d.chance(50) ? "TA_WMUL" : "TA_WSGL") +
                     "; initial_pattern = " + std::to_string(d.in(0, 65535)) + ";";
            if (kind == "semaphore") {
                const int max = d.in(1, 100);
                c += " max_count = " + std::to_string(max) + "; initial_count = " + std::to_string(d.in(0, max)) + ";";
            }
            if (kind == "mailbox") c += " max_pri = " + std::to_string(d.in(1, 8)) + ";";
            if (kind == "memorypool" && big == 2 && i == 1)
                c += " num_block = 255; siz_block = " + std::to_string(big_area / 255) + ";" + section("section");
            else if (kind == "memorypool")
                c += " num_block = " + std::to_string(d.in(1, 20)) + "; siz_block = " + std::to_string(d.in(4, 64)) + ";" +
                     section("section");
            if (kind == "variable_memorypool")
                c += " max_memsize = " + std::to_string(d.in(1, 256)) + "; heap_size = " +
                     hex(big == 3 && i == 1 ? big_area : d.in(16, 4096)) + ";" + section("mpl_section");
            if (kind == "cyclic_hand")
                c += " entry_address = cyc" + id + "(); interval_counter = " + std::to_string(d.in(1, 1000)) + ";";
            if (kind == "alarm_hand") c += " entry_address = alm" + id + "();";
            // A buffer size of 0 is among the draws.
            if (kind == "dataqueue" || kind == "vdataqueue") c += " buffer_size = " + std::to_string(d.in(0, 32)) + ";";
            c += " };\n";
        }
    }

    // A timer of the application's own may take the system timer's handler.
    if (timer.name == std::string("OTHER") && d.chance(50)) {
        const int v = d.in(0, 63);
        // The handler is written only when its drawn vector is still free.
        if (taken.insert(v).second)
            c += "interrupt_vector[" + std::to_string(v) + "] { entry_address = __SYS_STMR_INH; os_int = YES; };\n";
    }

    // Handlers; now and then one function on a second vector in the same
    // role (os_int and switches alike).
    const int handlers = d.in(0, 6);
    std::string last_handler, last_role;
    for (int h = 0; h < handlers; ++h) {
        // Mostly a vector in 0 to 63, and otherwise 247 to 254. A drawn vector that is already
        // taken is skipped, so fewer than `handlers` entries may be written.
        int v = d.chance(80) ? d.in(0, 63) : d.in(247, 254);
        // Vector 250 is kept free while task_pause is YES.
        if (taken.count(v) || (v == 250 && pause)) continue;
        taken.insert(v);
        // With system_IPL 7 every handler is os_int.
        const bool os_int = ipl == 7 || d.chance(50);
        std::string role = std::string(" os_int = ") + (os_int ? "YES" : "NO") + ";";
        // An os_int handler only ever gets switch E.
        if (d.chance(30)) role += std::string(" pragma_switch = ") + (os_int ? "E" : d.chance(50) ? "B" : "E") + ";";
        std::string entry = "isr" + std::to_string(v) + "()";
        if (!last_handler.empty() && d.chance(25)) {
            entry = last_handler;
            role = last_role;
        }
        // The last entry is updated even when it was reused, so a chain of reuses keeps one
        // function and one role.
        last_handler = entry;
        last_role = role;
        c += "interrupt_vector[" + std::to_string(v) + "] { entry_address = " + entry + ";" + role + " };\n";
    }
    return c;
}

}  // namespace ruz::test
