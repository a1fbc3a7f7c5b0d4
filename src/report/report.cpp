/*
 * Measures what the configured kernel takes in RAM and ROM and writes it out as resource reports.
 * compute() fills a Figures in a fixed order: each object's name, then the RAM items and their
 * sections (read from sys_ram.inc), the ROM tables (from sys_rom.inc and vector.tpl), each
 * object's own cost, the budgets, the vectors and the system timer. The stack ownership and totals
 * that compute_ram leaves in Figures are read by the later steps and by the writers. write_json
 * walks those figures with JsonWriter, which prints text in the library's two-space layout
 * straight into an Out buffer, with shortcuts for plain strings and repeated keys. write_reports
 * computes once, writes every named report, commits them all and checks the budgets; without the
 * JSON library only the budgets are checked and any report request ends the run.
 */
#include "report/report.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/diag.h"
#include "base/run_options.h"
#include "report/budget.h"

#ifdef RUZ950_HAVE_JSON
#include "base/files.h"
#include "base/output_file.h"
#include "model/figures.h"
#include "generate/output.h"
#include "generate/sys_rom.h"
#include "model/kinds.h"
#include "model/model.h"
#include "model/target.h"
#include "report/layout.h"
#include "report/report_data.h"
#include "report/report_json.h"
#endif

namespace ruz {

#ifndef RUZ950_HAVE_JSON

// Tells callers that this build cannot write reports.
bool report_built() { return false; }

// Budget options are checked even here; a --report name is refused only after that, ending the run
// with status 128.
void check_report_names() {
    check_budget_options();
    if (options.report_files.empty()) return;
    print_message("%s: --report is not built into this program (the JSON library was missing when it was built)\n",
                  program_name);
    end_run(128);
}

// Without reports only the budgets remain; the ROM figure is measured only when a ROM budget was
// given, and 0 is passed in its place otherwise.
void write_reports() {
    if (options.ram_budget || options.rom_budget)
        check_budgets(kernel_ram_bytes(), options.rom_budget ? kernel_rom_bytes().total() : 0);
}

#else

namespace report {

// Maps a reference with no text to an empty view, so callers never handle a null string.
std::string_view text_of(Word ref) {
    const std::string* text = ruz::text_of(ref);
    return text ? std::string_view(*text) : std::string_view("");
}

// Which fields of each kind the report shows, and how: as a number, as true/false, or as text. The
// tables are static, so the returned spans stay valid. dataqueue and vdataqueue share one table,
// and a kind without a table gets an empty span, so only its id, name and entry are written. The
// static_assert keeps every table within max_shown_fields, the size of the leads array that
// write_objects fills from them.
std::span<const FieldShow> shown_fields(Kind k) {
    static constexpr FieldShow task[] = {{"priority", taskf::priority, Show::number},
                                         {"stack_size", taskf::stack_size, Show::number},
                                         {"common_stack", taskf::common_stack, Show::text},
                                         {"context", taskf::context, Show::number},
                                         {"initial_start", taskf::initial_start, Show::on_off},
                                         {"stack_section", taskf::stack_section, Show::text},
                                         {"exinf", taskf::exinf, Show::number}};
    static constexpr FieldShow flag[] = {{"wait_queue", flagf::wait_queue, Show::text},
                                         {"wait_multi", flagf::wait_multi, Show::on_off},
                                         {"clear_attribute", flagf::clear_attribute, Show::on_off},
                                         {"initial_pattern", flagf::initial_pattern, Show::number}};
    static constexpr FieldShow semaphore[] = {{"initial_count", semf::initial_count, Show::number},
                                              {"max_count", semf::max_count, Show::number},
                                              {"wait_queue", semf::wait_queue, Show::text}};
    static constexpr FieldShow mailbox[] = {{"wait_queue", mbxf::wait_queue, Show::text},
                                            {"message_queue", mbxf::message_queue, Show::text},
                                            {"max_pri", mbxf::max_pri, Show::number}};
    static constexpr FieldShow memorypool[] = {{"num_block", mpff::num_block, Show::number},
                                               {"siz_block", mpff::siz_block, Show::number},
                                               {"section", mpff::section, Show::text},
                                               {"wait_queue", mpff::wait_queue, Show::text}};
    static constexpr FieldShow variable_memorypool[] = {{"heap_size", mplf::heap_size, Show::number},
                                                        {"max_memsize", mplf::max_memsize, Show::number},
                                                        {"mpl_section", mplf::mpl_section, Show::text}};
    static constexpr FieldShow cyclic[] = {{"interval_counter", cyhf::interval_counter, Show::number},
                                           {"start", cyhf::start, Show::on_off},
                                           {"phsatr", cyhf::phsatr, Show::on_off},
                                           {"phs_counter", cyhf::phs_counter, Show::number},
                                           {"exinf", cyhf::exinf, Show::number}};
    static constexpr FieldShow alarm[] = {{"exinf", alhf::exinf, Show::number}};
    static constexpr FieldShow queue[] = {{"buffer_size", dtqf::buffer_size, Show::number},
                                          {"wait_queue", dtqf::wait_queue, Show::text}};
    static_assert(std::max({std::size(task), std::size(flag), std::size(semaphore), std::size(mailbox),
                            std::size(memorypool), std::size(variable_memorypool), std::size(cyclic),
                            std::size(alarm), std::size(queue)}) <= max_shown_fields);
    switch (k) {
        case Kind::task: return task;
        case Kind::flag: return flag;
        case Kind::semaphore: return semaphore;
        case Kind::mailbox: return mailbox;
        case Kind::memorypool: return memorypool;
        case Kind::variable_memorypool: return variable_memorypool;
        case Kind::cyclic_hand: return cyclic;
        case Kind::alarm_hand: return alarm;
        case Kind::dataqueue:
        case Kind::vdataqueue: return queue;
        default: return {};
    }
}

// Fetches the name through whichever field kind_info gives as the kind's name field.
std::string_view name_of(const ObjectDef* o, Kind k) { return text_of(field(o, kind_info(k).name_field)); }

// Builds a RAM item's symbol: the prefix, then the name when the item has one (a non-null data
// pointer, even if empty), else the number unless it is 0. For example prefix __STK_TASK with
// number 3 gives __STK_TASK3. Twenty-four characters hold any 64-bit number's digits.
void append_symbol(std::string& text, const RamItem& item) {
    text += item.symbol;
    if (item.symbol_name.data()) text += item.symbol_name;
    else if (item.symbol_number != 0) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, item.symbol_number).ptr;
        text.append(digits, end);
    }
}

namespace {

// The return after the switch covers a value outside the listed enumerators.
const char* owner_name(VectorOwnerKind k) {
    switch (k) {
        case VectorOwnerKind::service_call: return "service_call";
        case VectorOwnerKind::system_timer: return "system_timer";
        case VectorOwnerKind::handler: return "handler";
        case VectorOwnerKind::task_pause: return "task_pause";
        case VectorOwnerKind::reset: return "reset";
        case VectorOwnerKind::dummy: return "dummy";
    }
    return "dummy";
}

// Linear search of the target's timers by code; an unknown code gives an empty name rather than
// null.
const char* timer_name(Word code) {
    for (const target::Timer& t : target::timers)
        if (t.code == code) return t.name;
    return "";
}

// Read into a buffer that is not cleared first.
void read_generated(const char* name, GeneratedFile& file) {
    std::size_t size = 0;
    const int error = disk().read_into(name, file.buffer, size, false, nullptr);
    refuse_too_large(error, name);
    // A failed read is reported as error 133 with the file's name, after refuse_too_large has seen
    // the same error.
    if (error != 0) emit_error(133, 1, 0, name);
    // The text views the buffer, so a layout read from it stays valid only as long as this
    // GeneratedFile.
    file.text = std::string_view(file.buffer.data(), size);
}

// The share of the budget used, or nothing when no budget was set. A budget of 0 gives a share of
// 0 when nothing is used and 1e308 otherwise, instead of dividing by zero. For example 3000 bytes
// used of 4000 gives 0.75 with over false; over holds only when used exceeds the budget, not when
// it equals it.
std::optional<BudgetShare> budget_share(std::uint64_t used, std::optional<std::uint64_t> budget) {
    if (!budget) return std::nullopt;
    const double share =
        *budget == 0 ? (used == 0 ? 0.0 : 1e308) : static_cast<double>(used) / static_cast<double>(*budget);
    return BudgetShare{*budget, used, share, used > *budget};
}

// Adds `bytes` to the section `name` of a list kept in name order.
void add_to_section(std::vector<Section>& sections, std::string_view name, std::uint64_t bytes) {
    // Binary search on the name keeps the list sorted and merges a repeated name into one entry
    // whose bytes are summed.
    const auto at = std::lower_bound(sections.begin(), sections.end(), name,
                                     [](const Section& s, std::string_view n) { return s.name < n; });
    if (at != sections.end() && at->name == name) at->bytes += bytes;
    else sections.insert(at, Section{name, bytes});
}

// Cuts at the first CR or LF; text with neither is kept whole, and empty text stays empty.
std::string first_line(const std::string& text) { return text.substr(0, text.find_first_of("\r\n")); }

// Builds the RAM items in report order (management areas, task stacks, system stack, fixed pools,
// variable pools, queues), works out which task owns each stack, totals the bytes and splits them
// by section. f.names must be filled first, since items take their names from it.
void compute_ram(Figures& f) {
    f.management = management_areas();
    auto& tasks = model.kind(Kind::task).list;
    std::vector<RamItem>& items = f.ram_items;
    items.clear();
    // Two for the management and system stack items, plus at most one per task, pool and queue.
    items.reserve(2 + tasks.size() + model.kind(Kind::memorypool).list.size() +
                  model.kind(Kind::variable_memorypool).list.size() + model.kind(Kind::dataqueue).list.size() +
                  model.kind(Kind::vdataqueue).list.size());
    // The management item comes first and carries the total of all management areas.
    items.push_back({"management", "kernel management areas", "__QX_RAM_TOP"});
    items.back().bytes = f.management.total;

    // Each task's stack: the area of its own list position, or the area of the
    // task whose stack it shares (which then holds 0 bytes of its own).
    std::vector<std::pair<const ObjectDef*, std::size_t>> position;
    position.reserve(tasks.size());
    for (std::size_t i = 0; i < tasks.size(); ++i) position.emplace_back(tasks[i], i);
    std::sort(position.begin(), position.end());
    f.stack_owner.clear();
    f.stack_owner.reserve(tasks.size());
    f.stack_bytes.clear();
    f.stack_bytes.reserve(tasks.size());
    for (ObjectDef* t : tasks) {
        // The run has followed every chain of shared stacks (a cycle ends
        // it), so the chain is walked here without marks, and handed to
        // stack_owner() only if it were ever longer than the list.
        const ObjectDef* owner = t;
        std::size_t steps = 0;
        while (field(owner, taskf::stack_size) == 0 && owner->stack_partner != nullptr && steps++ <= tasks.size())
            owner = owner->stack_partner;
        // More steps than tasks means the walk went round a cycle; only then is stack_owner()
        // asked, so the usual case needs no marks.
        if (steps > tasks.size()) owner = stack_owner(t);
        const auto at = std::lower_bound(position.begin(), position.end(), std::make_pair(owner, std::size_t{0}));
        // An owner not in the task list gets the position tasks.size(), one past the last task.
        f.stack_owner.push_back(at != position.end() && at->first == owner ? at->second : tasks.size());
        f.stack_bytes.push_back(field(owner, taskf::stack_size));
    }
    // Positions up to tasks.size() (an owner outside the list), two ahead.
    f.sharers_start.assign(tasks.size() + 3, 0);
    for (std::size_t owner : f.stack_owner) ++f.sharers_start[owner + 2];
    for (std::size_t p = 2; p < f.sharers_start.size(); ++p) f.sharers_start[p] += f.sharers_start[p - 1];
    f.stack_sharers.assign(tasks.size(), 0);
    for (std::size_t i = 0; i < tasks.size(); ++i) f.stack_sharers[f.sharers_start[f.stack_owner[i] + 1]++] = i;
    // The extra last slot served only as a cursor; dropping it leaves tasks.size() + 2 starts,
    // enough for the owner tasks.size().
    f.sharers_start.pop_back();

    f.stack_total = 0;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        ObjectDef* t = tasks[i];
        // Every task's own size counts toward the total, but only an owner gets an item, numbered
        // from 1 so its symbol is __STK_TASK1 and on.
        f.stack_total += field(t, taskf::stack_size);
        if (f.stack_owner[i] == i) {
            items.push_back({"task_stack", f.names_of(Kind::task)[i], "__STK_TASK", {}, i + 1});
            items.back().bytes = field(t, taskf::stack_size);
        }
    }

    f.system_stack = model.system.values[sysf::stack_size];
    items.push_back({"system_stack", "system stack", "__SYS_STACK_SIZ"});
    items.back().bytes = f.system_stack;

    // names_of returns the kind's names in list order, so the pointer is walked in step with the
    // list.
    const std::string_view* name = f.names_of(Kind::memorypool);
    for (const ObjectDef* p : model.kind(Kind::memorypool).list) {
        items.push_back({"memorypool", *name, "_FPOOL_", *name});
        ++name;
        items.back().bytes = fixed_pool_bytes(p);
    }
    name = f.names_of(Kind::variable_memorypool);
    for (const ObjectDef* p : model.kind(Kind::variable_memorypool).list) {
        items.push_back({"variable_memorypool", *name, "_VPOOL_", *name});
        ++name;
        items.back().bytes = field(p, mplf::heap_size);
    }
    for (Kind k : {Kind::dataqueue, Kind::vdataqueue}) {
        const char* buffer = k == Kind::dataqueue ? "__DCB_buffer" : "__VDCB_buffer";
        // Each queue takes its part of its kind's one buffer after the queues before it: with
        // entries 4 and 6 and, say, 2 bytes an entry, the first gets offset 0 and 8 bytes, the
        // second offset 8 and 12 bytes.
        Word before = 0;
        name = f.names_of(k);
        for (const ObjectDef* q : model.kind(k).list) {
            const Word entries = field(q, dtqf::buffer_size);
            // The item's group is the kind's keyword, and every queue of the kind has the buffer's
            // symbol.
            RamItem item{kind_keyword(k), *name++, buffer};
            item.bytes = entries * queue_entry_bytes(k);
            item.queue = true;
            item.entries = entries;
            item.offset = before * queue_entry_bytes(k);
            before += entries;
            items.push_back(item);
        }
    }
    // ram_total covers every item, the management areas included.
    f.ram_total = 0;
    for (const RamItem& item : items) f.ram_total += item.bytes;

    // RAM per section: each item in the section its symbol stands in, in
    // sys_ram.inc as written.
    read_generated("sys_ram.inc", f.sys_ram_file);
    // Places are kept so section_of can find each item's symbol; the layout points into
    // f.sys_ram_file, which outlives it.
    const Layout layout = lay_out(f.sys_ram_file.text);
    f.ram_sections.clear();
    // The queues' items follow each other under one buffer's symbol: it is
    // looked up once. Items that follow each other in one section are added
    // to it together.
    std::string symbol, previous;
    std::string_view section, run_section;
    std::uint64_t run_bytes = 0;
    for (const RamItem& item : items) {
        symbol.clear();
        append_symbol(symbol, item);
        // A symbol is looked up only when it differs from the one before; the empty check forces
        // the lookup for the first item.
        if (symbol != previous || previous.empty()) {
            section = layout.section_of(symbol);
            previous.swap(symbol);
        }
        // A run is flushed when the section changes, never before the first item; a symbol in no
        // section adds its bytes to the section named "".
        if (&item != items.data() && section != run_section) {
            add_to_section(f.ram_sections, run_section, run_bytes);
            run_bytes = 0;
        }
        run_section = section;
        run_bytes += item.bytes;
    }
    // The last run is still open after the loop; with no items there is nothing to add.
    if (!items.empty()) add_to_section(f.ram_sections, run_section, run_bytes);
}

// The ROM of the generated tables: each table of sys_rom.inc and the vector
// tables of vector.tpl, with the totals per section.
void compute_rom(Figures& f) {
    read_generated("sys_rom.inc", f.sys_rom_file);
    read_generated("vector.tpl", f.vector_file);
    // Places are left out, since only the tables and section totals are used here, not section_of.
    f.sys_rom = lay_out(f.sys_rom_file.text, Places::left_out);
    f.vectors_layout = lay_out(f.vector_file.text, Places::left_out);
    f.rom_sections.clear();
    // A section named in both files is summed into one entry by add_to_section.
    for (const Layout* l : {&f.sys_rom, &f.vectors_layout})
        for (const auto& [name, bytes] : l->sections) add_to_section(f.rom_sections, name, bytes);
    f.rom_total = f.sys_rom.total + f.vectors_layout.total;
}

}  // namespace

// Finds the kind's position in object_kinds and returns the start of its names; k must be one of
// object_kinds and compute must have filled the names.
const std::string_view* Figures::names_of(Kind k) const {
    const auto position = std::find(std::begin(object_kinds), std::end(object_kinds), k) - std::begin(object_kinds);
    return names.data() + names_start[position];
}

// Fills every figure the writers use. The order matters: names first, since compute_ram and the
// cost loop read them through names_of; compute_ram before the costs, which need stack_owner and
// ram_total.
void compute(Figures& f) {
    f.library_version = first_line(read_version_file());
    // Every object's name, fetched once for the RAM items and both reports.
    f.names.clear();
    for (std::size_t position = 0; position < std::size(object_kinds); ++position) {
        const Kind k = object_kinds[position];
        // names_start records where each kind's names begin, so all names lie in one vector in
        // object_kinds order.
        f.names_start[position] = f.names.size();
        for (const ObjectDef* o : model.kind(k).list) f.names.push_back(name_of(o, k));
    }
    compute_ram(f);
    compute_rom(f);

    // What each object costs in RAM: its control block and queue heads in the
    // management areas, and the area of its own (stack, pool, heap, buffer).
    // What no one object owns (the system areas, the bitmaps, the ready
    // queues, the control blocks reserved beyond the count, the system stack)
    // is shared.
    f.costs.clear();
    f.objects_total = 0;
    for (Kind k : object_kinds) {
        const Word cb = control_block_bytes(k), qh = queue_head_bytes(k);
        const auto& list = model.kind(k).list;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const ObjectDef* o = list[i];
            std::uint64_t area = 0;
            switch (k) {
                // A task whose stack belongs to another task costs no area; the owner carries the
                // whole stack.
                case Kind::task: area = f.stack_owner[i] == i ? field(o, taskf::stack_size) : 0; break;
                case Kind::memorypool: area = fixed_pool_bytes(o); break;
                case Kind::variable_memorypool: area = field(o, mplf::heap_size); break;
                case Kind::dataqueue:
                // The buffer size is widened to 64 bits before the multiply, so the product is
                // taken in 64 bits.
                case Kind::vdataqueue: area = std::uint64_t{field(o, dtqf::buffer_size)} * queue_entry_bytes(k); break;
                default: break;
            }
            const std::uint64_t total = cb + qh + area;
            f.costs.push_back({cb, qh, area, total});
            f.objects_total += total;
        }
    }
    // What is left of the RAM total after every object's own cost is the shared part.
    f.shared = f.ram_total - f.objects_total;

    f.ram_budget = budget_share(f.ram_total, ram_budget());
    f.rom_budget = budget_share(f.rom_total, rom_budget());

    f.vectors.clear();
    // Both vector ranges are inclusive, hence the +1 on each.
    f.vectors.reserve(target::variable_vectors.last - target::variable_vectors.first + 1 +
                      target::fixed_vectors.last - target::fixed_vectors.first + 1);
    // Each vector number in a range becomes a row with its table's name and the owner vector_owner
    // reports for it.
    const auto add_range = [&](target::VectorRange range, const char* table) {
        for (Word n = range.first; n <= range.last; ++n) {
            const VectorOwner owner = vector_owner(n);
            f.vectors.push_back({n, table, owner_name(owner.kind), owner});
        }
    };
    add_range(target::variable_vectors, "variable");
    add_range(target::fixed_vectors, "fixed");

    const Word timer = model.clock.values[clkf::timer];
    f.timer = timer_name(timer);
    // NOTIMER and OTHER: the kernel programs no timer of its own, so the
    // timer's vector, divisor and count do not apply (null, never 0).
    f.programmed = timer != target::timer_notimer && timer != target::timer_other;
    f.timer_vector = f.programmed ? target::timer_of(timer).vector : 0;
    // The reload figures are taken either way; the writer prints only cycles when no timer is
    // programmed.
    f.reload = system_reload_count();
}

namespace {

// JSON text as the library prints it with an indent of two spaces, written
// as it goes: a member or element is opened with its key, containers are
// closed in turn. The keys are the report's own (plain ASCII); an element
// of an array has none.
class JsonWriter {
public:
    using Key = std::string_view;
    // Writes into out, which must outlive the writer; depth, indent and comma all start at zero.
    explicit JsonWriter(Out& out) : out_(out) {}

    // The document's object, which has no start before it; every other
    // member or element is inside it.
    void begin_document() {
        // The opening brace has no line start before it; the depth of 1 makes long_element write
        // line starts from here on.
        out_ += '{';
        ++depth_;
        indent_ += 2;
        comma_ = 0;
    }
    void begin_object(Key key = {}) { open(key, '{'); }
    void begin_array(Key key = {}) { open(key, '['); }
    void end_object() { close('}'); }
    void end_array() { close(']'); }

    [[gnu::always_inline]] void number(Key key, std::uint64_t n) {
        element(key);
        out_.number(n);
    }
    [[gnu::always_inline]] void boolean(Key key, bool b) {
        element(key);
        out_ += b ? std::string_view("true") : std::string_view("false");
    }
    [[gnu::always_inline]] void null(Key key) {
        element(key);
        out_ += "null";
    }
    [[gnu::always_inline]] void string(Key key, std::string_view s) {
        element(key);
        quoted(s);
    }
    // The library prints the double, so its digits match the library's own output, 1e308 included.
    void real(Key key, double d) {
        element(key);
        out_ += nlohmann::ordered_json(d).dump();
    }
    // A member's start made once for the many objects of one shape in an
    // array: the comma, the line's end, the indent and the key of a member
    // of the objects about to be opened in the current container, copied
    // in one piece for each object.
    struct Lead {
        Key key;
        bool made = false;  // else too long for `text`: element() writes it
        std::size_t size = 0;  // with the comma
        char text[64] = {};
    };
    static constexpr std::size_t lead_piece = 56;
    // Made at the array's depth, before its objects are opened, so the indent is one level deeper
    // than now. The size counts comma, line end, indent, opening quote, key, and the closing
    // quote, colon and space: for key "bytes" at indent_ 4 it is 2 + 6 + 1 + 5 + 3 = 17. Above 56
    // bytes the lead is left unmade.
    Lead lead(Key key) const {
        Lead l{key};
        const std::size_t indent = indent_ + 2;
        l.size = 2 + indent + 1 + key.size() + 3;
        if (l.size > lead_piece) return l;
        char* p = l.text;
        *p++ = ',';
        *p++ = '\n';
        std::memset(p, ' ', indent);
        p += indent;
        *p++ = '"';
        std::memcpy(p, key.data(), key.size());
        p += key.size();
        std::memcpy(p, "\": ", 3);
        l.made = true;
        return l;
    }
    // The same members as the other ones, started by a lead.
    [[gnu::always_inline]] void start(const Lead& l) {
        if (!l.made) return element(l.key);
        // Copies a fixed 56 bytes, which the 64-byte text holds even from its second byte, and
        // keeps only size bytes, or one fewer without the comma; bytes past them are written over
        // by what follows.
        char* p = out_.room(lead_piece);
        // From past the comma when none is due, as in element().
        std::memcpy(p, l.text + 1 - comma_, lead_piece);
        out_.advance(p + l.size - 1 + comma_);
        comma_ = 1;
    }
    [[gnu::always_inline]] void number(const Lead& l, std::uint64_t n) {
        start(l);
        out_.number(n);
    }
    [[gnu::always_inline]] void boolean(const Lead& l, bool b) {
        start(l);
        out_ += b ? std::string_view("true") : std::string_view("false");
    }
    [[gnu::always_inline]] void string(const Lead& l, std::string_view s) {
        start(l);
        quoted(s);
    }

    // A RAM item's symbol, written in place: the report's own prefix, then
    // the name (checked as any string is) or the number.
    void symbol(Key key, const RamItem& item) {
        // Room for the prefix, the name, the quotes and up to 20 digits; a symbol longer than half
        // a block goes through the scratch string and string() instead.
        const std::size_t n = item.symbol.size() + item.symbol_name.size() + 24;
        if (n > Out::block_size / 2) return string_made(key, [&](std::string& s) { append_symbol(s, item); });
        element(key);
        char* const start = out_.room(n);
        out_ += '"';
        out_ += item.symbol;
        if (item.symbol_name.data()) {
            // A name with a byte to escape rewinds to where the symbol began and has the whole
            // symbol printed by the library, so no part is written twice.
            if (!out_.put_plain(item.symbol_name, NeedsEscape())) {
                out_.advance(start);
                scratch_.clear();
                append_symbol(scratch_, item);
                return quoted_by_library(scratch_);
            }
        } else if (item.symbol_number != 0) {
            out_.number(item.symbol_number);
        }
        out_ += '"';
    }
    // A string member whose text is made by `make` into a scratch buffer.
    template <class Make>
    void string_made(Key key, Make&& make) {
        // The scratch string is reused between calls, so its text is written before the next call
        // needs it.
        scratch_.clear();
        make(scratch_);
        string(key, scratch_);
    }

private:
    // A member's or element's start (inside the document): the comma and
    // line end after the one before, the indent, the key. Inlined, so that
    // a key's length is known where it is written.
    [[gnu::always_inline]] void element(Key key) {
        // Deeper than the sixteen spaces the table holds, or with a key over half a block, the
        // same text is written byte by byte.
        if (indent_ > max_indent || key.size() > Out::block_size / 2) return long_element(key);
        // Room for comma, line end, deepest indent, key, quotes, colon and space, so the
        // fixed-size copy below stays inside it.
        char* p = out_.room(2 + max_indent + key.size() + 4);
        // The comma, the line's end and the deepest indent are copied in one
        // piece, from past the comma when none is due, and as much of it
        // kept as the depth needs.
        std::memcpy(p, comma_line_indent + 1 - comma_, 2 + max_indent);
        // Keeps the comma only when comma_ is 1, then the line end and indent_ of the sixteen
        // spaces; for comma_ 1 and indent_ 4 that is ",\n" and four spaces, six bytes.
        p += comma_ + 1 + indent_;
        comma_ = 1;
        if (!key.empty()) {
            *p++ = '"';
            Out::copy(p, key.data(), key.size());
            p += key.size();
            std::memcpy(p, "\": ", 3);
            p += 3;
        }
        out_.advance(p);
    }
    static constexpr std::size_t max_indent = 16;
    // One comma, one line end and sixteen spaces, enough for eight levels of indent.
    static constexpr char comma_line_indent[2 + max_indent + 1] = ",\n                ";
    // The same for a start deeper or longer than that (not met in a report).
    [[gnu::noinline]] void long_element(Key key) {
        // Before the document's brace there is no line to end.
        if (depth_ > 0) {
            if (comma_) out_ += ',';
            out_ += '\n';
            for (std::size_t n = 0; n < indent_; ++n) out_ += ' ';
        }
        comma_ = 1;
        if (!key.empty()) {
            out_ += '"';
            out_ += key;
            out_ += "\": ";
        }
    }
    // The container's key line comes first, then its bracket; the new container has no member yet,
    // so its first one takes no comma.
    [[gnu::always_inline]] void open(Key key, char bracket) {
        element(key);
        out_ += bracket;
        ++depth_;
        indent_ += 2;
        comma_ = 0;
    }
    void close(char bracket) {
        --depth_;
        indent_ -= 2;
        // An empty container closes right after its bracket as "[]" or "{}", as the library prints
        // it; one with members closes on a new line at the parent's indent.
        if (comma_) {
            // The line's end and the indent as in element().
            if (indent_ > max_indent) {
                out_ += '\n';
                for (std::size_t n = 0; n < indent_; ++n) out_ += ' ';
            } else {
                char* p = out_.room(1 + max_indent);
                std::memcpy(p, comma_line_indent + 1, 1 + max_indent);
                out_.advance(p + 1 + indent_);
            }
        }
        out_ += bracket;
        // The closed container is now a member of its parent, so the next member needs a comma.
        comma_ = 1;
    }
    // A string in quotes; one with characters to escape, or bytes outside
    // ASCII, is printed by the library (invalid UTF-8 becomes U+FFFD).
    [[gnu::always_inline]] void quoted(std::string_view s) {
        // Strings within half a block take the fast path: the quote, then the bytes as they stand;
        // if any byte needs escaping, the opening quote is taken back.
        if (s.size() + 2 <= Out::block_size / 2) {
            char* quote = out_.room(s.size() + 2);
            *quote = '"';
            out_.advance(quote + 1);
            if (out_.put_plain(s, NeedsEscape())) {
                out_ += '"';
                return;
            }
            out_.advance(quote);  // the quote taken back
        }
        quoted_by_library(s);
    }
    [[gnu::noinline]] void quoted_by_library(std::string_view s) {
        // Printed with ensure_ascii off, so bytes outside ASCII stay as they are, and with the
        // replace handler for invalid UTF-8.
        out_ += nlohmann::ordered_json(std::string(s))
                    .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }
    // Bytes that JSON escapes (controls, quote, backslash), and DEL and
    // those outside ASCII, which are left to the library.
    struct NeedsEscape {
        // Eight bytes at a time: a byte is plain when its top bit is clear and its low seven bits
        // are at least 0x20, not 0x7F, not a quote and not a backslash; the result, masked with
        // top, marks each byte that is not plain.
        bytes8::Word8 operator()(bytes8::Word8 w) const {
            using namespace bytes8;
            const Word8 x = w & low7;
            const Word8 plain = ~w & at_least(x, 0x20) & not_equal(x, 0x7F) & not_equal(x, '"') & not_equal(x, '\\');
            return ~plain & top;
        }
    };

    Out& out_;
    int depth_ = 0;
    std::size_t indent_ = 0;  // two spaces a level
    std::size_t comma_ = 0;   // 1 once the container has a member or element
    std::string scratch_;
};

// Each section as an object of name and bytes, in the name order add_to_section kept.
void write_sections(JsonWriter& j, const std::vector<Section>& sections) {
    j.begin_array("sections");
    for (const Section& s : sections) {
        j.begin_object();
        j.string("section", s.name);
        j.number("bytes", s.bytes);
        j.end_object();
    }
    j.end_array();
}

void write_ram(JsonWriter& j, const Figures& f) {
    j.begin_object("ram");
    j.number("total", f.ram_total);
    j.begin_array("items");
    {
        // Leads are made inside the items array, before any item is opened, so their indent is
        // that of an item's members.
        const JsonWriter::Lead group = j.lead("group"), name = j.lead("name"), bytes = j.lead("bytes"),
                               entries = j.lead("entries"), offset = j.lead("offset");
        for (const RamItem& item : f.ram_items) {
            j.begin_object();
            j.string(group, item.group);
            j.string(name, item.name);
            // The symbol goes through its own path, not a lead, since its text is assembled from
            // the item.
            j.symbol("symbol", item);
            j.number(bytes, item.bytes);
            // Only queue items carry entries and offset.
            if (item.queue) {
                j.number(entries, item.entries);
                j.number(offset, item.offset);
            }
            j.end_object();
        }
    }
    j.end_array();

    j.begin_object("management");
    j.string("total_symbol", "__QX_TOTALRAM");
    j.number("total", f.management.total);
    j.begin_array("areas");
    for (const RamArea& a : f.management.areas) {
        j.begin_object();
        j.string("symbol", a.symbol);
        j.string("description", a.description);
        j.number("bytes", a.bytes);
        j.end_object();
    }
    j.end_array();
    j.end_object();

    auto& tasks = model.kind(Kind::task).list;
    j.begin_object("stacks");
    j.string("total_symbol", "__TASK_STACK_SIZ");
    j.number("total", f.stack_total);
    j.number("system", f.system_stack);
    j.begin_array("tasks");
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        ObjectDef* t = tasks[i];
        const std::size_t owner = f.stack_owner[i];
        j.begin_object();
        j.string("task", f.names_of(Kind::task)[i]);
        j.number("id", t->id);
        j.number("bytes", f.stack_bytes[i]);
        // The size symbol numbers the task itself, the area symbol its stack's owner, both from 1;
        // an owner outside the list gives tasks.size() + 1.
        j.symbol("size_symbol", RamItem{"", "", "__STKSZ_TASK", {}, i + 1});
        j.symbol("area", RamItem{"", "", "__STK_TASK", {}, owner + 1});
        // bytes is the owner's stack size, the stack the task runs on; area_bytes is the task's
        // own field value.
        j.number("area_bytes", field(t, taskf::stack_size));
        j.begin_array("shared_with");
        // The owner's group from the counting sort, less the task itself; an empty key makes each
        // name a plain array element.
        for (std::size_t k = f.sharers_start[owner]; k < f.sharers_start[owner + 1]; ++k)
            if (f.stack_sharers[k] != i) j.string(std::string_view(), f.names_of(Kind::task)[f.stack_sharers[k]]);
        j.end_array();
        j.end_object();
    }
    j.end_array();
    j.end_object();
    write_sections(j, f.ram_sections);
    j.end_object();
}

void write_rom(JsonWriter& j, const Figures& f) {
    j.begin_object("rom");
    j.number("total", f.rom_total);
    j.number("sys_rom", f.sys_rom.total);
    j.number("vector_tables", f.vectors_layout.total);
    j.begin_array("tables");
    const JsonWriter::Lead file = j.lead("file"), label = j.lead("label"), section = j.lead("section"),
                           bytes = j.lead("bytes");
    for (const Layout* l : {&f.sys_rom, &f.vectors_layout})
        for (const LaidOut& t : l->tables) {
            j.begin_object();
            // The file name follows from which layout the table came from.
            j.string(file, l == &f.sys_rom ? "sys_rom.inc" : "vector.tpl");
            j.string(label, t.label);
            j.string(section, t.section);
            j.number(bytes, t.bytes);
            j.end_object();
        }
    j.end_array();
    write_sections(j, f.rom_sections);
    j.end_object();
}

void write_costs(JsonWriter& j, const Figures& f) {
    j.begin_object("costs");
    j.begin_array("objects");
    // Costs and names are walked by pointer in the same kind and list order compute used to fill
    // them.
    const ObjectCost* cost = f.costs.data();
    const std::string_view* object_name = f.names.data();
    const JsonWriter::Lead kind = j.lead("kind"), id = j.lead("id"), name = j.lead("name"),
                           control_block = j.lead("control_block"), queue_heads = j.lead("queue_heads"),
                           area = j.lead("area"), total = j.lead("total");
    for (Kind k : object_kinds) {
        const char* keyword = kind_keyword(k);
        for (ObjectDef* o : model.kind(k).list) {
            const ObjectCost& c = *cost++;
            j.begin_object();
            j.string(kind, keyword);
            j.number(id, o->id);
            j.string(name, *object_name++);
            j.number(control_block, c.control_block);
            j.number(queue_heads, c.queue_heads);
            j.number(area, c.area);
            j.number(total, c.total);
            j.end_object();
        }
    }
    j.end_array();
    j.number("objects_total", f.objects_total);
    j.number("shared", f.shared);
    j.end_object();
}

void write_budget(JsonWriter& j, const char* key, const std::optional<BudgetShare>& b) {
    // No budget gives null in place of the object.
    if (!b) return j.null(key);
    j.begin_object(key);
    j.number("budget", b->budget);
    j.number("used", b->used);
    j.real("share", b->share);
    j.boolean("over", b->over);
    j.end_object();
}

void write_objects(JsonWriter& j, const Figures& f) {
    j.begin_object("objects");
    for (Kind k : object_kinds) {
        j.begin_object(kind_keyword(k));
        j.number("capacity", capacity(k));
        j.number("count", model.kind(k).count);
        j.begin_array("objects");
        // A negative entry field means the kind has no entry, and that member is left out.
        const int entry = kind_info(k).entry_field;
        const std::string_view* name = f.names_of(k);
        const std::span<const FieldShow> fields = shown_fields(k);
        const JsonWriter::Lead id_lead = j.lead("id"), name_lead = j.lead("name"), entry_lead = j.lead("entry");
        std::array<JsonWriter::Lead, max_shown_fields> leads;
        for (std::size_t i = 0; i < fields.size(); ++i) leads[i] = j.lead(fields[i].key);
        for (const ObjectDef* o : model.kind(k).list) {
            j.begin_object();
            j.number(id_lead, o->id);
            j.string(name_lead, *name++);
            if (entry >= 0) j.string(entry_lead, text_of(field(o, entry)));
            for (std::size_t i = 0; i < fields.size(); ++i) {
                const FieldShow& s = fields[i];
                const Word v = field(o, s.field);
                if (s.show == Show::number) j.number(leads[i], v);
                else if (s.show == Show::on_off) j.boolean(leads[i], v == 1);
                else j.string(leads[i], text_of(v));
            }
            j.end_object();
        }
        j.end_array();
        j.end_object();
    }
    j.end_object();
}

// Writes the whole report; the member order here is the order in the file.
void write_json(Out& out, const Figures& f) {
    JsonWriter j(out);
    j.begin_document();
    j.string("format", "ruz950 resource report");
    j.number("format_version", 2);
    j.string("configuration", current_file_name);
    j.begin_object("program");
    j.string("name", program_name);
    // The release is the release text with its suffix, joined in the scratch string.
    j.string_made("release", [](std::string& s) { (s += release) += release_suffix; });
    j.string("date", release_date);
    j.end_object();
    j.string("library_version", f.library_version);
    write_ram(j, f);
    write_rom(j, f);
    write_costs(j, f);
    j.begin_object("budgets");
    write_budget(j, "ram", f.ram_budget);
    write_budget(j, "rom", f.rom_budget);
    j.end_object();
    write_objects(j, f);

    j.begin_array("vectors");
    const JsonWriter::Lead vector = j.lead("vector"), table = j.lead("table"), owner = j.lead("owner"),
                           symbol = j.lead("symbol"), kernel_managed = j.lead("kernel_managed");
    for (const VectorRow& v : f.vectors) {
        j.begin_object();
        j.number(vector, v.vector);
        j.string(table, v.table);
        j.string(owner, v.owner);
        j.string(symbol, v.owned.symbol);
        j.boolean(kernel_managed, v.owned.kernel_managed);
        j.end_object();
    }
    j.end_array();

    const auto& clk = model.clock.values;
    j.begin_object("system_timer");
    j.string("timer", f.timer);
    j.boolean("in_use", model.system_timer_in_use);
    // Without a programmed timer the vector and the four reload figures are null, not 0; cycles
    // and the tick are written either way.
    if (f.programmed) j.number("vector", f.timer_vector);
    else j.null("vector");
    j.number("mpu_clock_hz", clk[clkf::mpu_clock]);
    j.number("tick_ms", model.system.values[sysf::tic_nume]);
    j.number("tick_denominator", model.system.values[sysf::tic_deno]);
    j.number("cycles", f.reload.cycles);
    if (f.programmed) {
        j.number("divisor", f.reload.divisor);
        j.number("reload", f.reload.reload());
        j.number("tick_us", f.reload.unit_time);
        j.boolean("exact", !f.reload.inexact);
    } else {
        for (const char* key : {"divisor", "reload", "tick_us", "exact"}) j.null(key);
    }
    j.end_object();

    j.begin_array("warnings");
    for (const RecordedWarning& w : recorded_warnings()) {
        j.begin_object();
        j.number("number", static_cast<std::uint64_t>(w.number));
        j.string("text", w.text);
        j.end_object();
    }
    j.end_array();
    j.end_object();
    // The text ends with a line end after the closing brace.
    out += '\n';
}

// True only when the name is longer than the suffix and ends with it, ignoring the case of the
// name's letters; the suffix must be lower case. ".json" alone is no match; "Report.JSON" is.
bool ends_with(const std::string& name, const char* suffix) {
    const std::size_t n = std::char_traits<char>::length(suffix);
    if (name.size() <= n) return false;
    return std::equal(name.end() - static_cast<std::ptrdiff_t>(n), name.end(), suffix, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

}  // namespace
}  // namespace report

namespace {

bool is_json_name(const std::string& name) { return report::ends_with(name, ".json"); }
bool is_html_name(const std::string& name) { return report::ends_with(name, ".html"); }

}  // namespace

bool report_built() { return true; }

// Builds the same JSON text a report file gets and parses it back, so the returned object holds
// the same members in the same order.
nlohmann::ordered_json resource_report() {
    report::Figures figures;
    report::compute(figures);
    report::Out out;
    report::write_json(out, figures);
    return nlohmann::ordered_json::parse(out.text());
}

// Each report name must end in .json or .html; any other raises error 130.
void check_report_names() {
    check_budget_options();
    for (const std::string& name : options.report_files)
        if (!is_json_name(name) && !is_html_name(name)) emit_error(130, 1, 0, name);
}

void write_reports() {
    if (options.report_files.empty()) {
        if (options.ram_budget || options.rom_budget)
            check_budgets(kernel_ram_bytes(), options.rom_budget ? kernel_rom_bytes().total() : 0);
        return;
    }
    // The figures are computed once and shared by every report.
    report::Figures figures;
    report::compute(figures);
    // Every report's temporary file is made before any is written: a report
    // that cannot be written stops the run with none of them in place.
    std::vector<std::unique_ptr<OutputFile>> files;
    files.reserve(options.report_files.size());
    for (const std::string& name : options.report_files) files.push_back(std::make_unique<OutputFile>(name));
    for (auto& f : files) {
        report::Out out(f.get());
        // A name not ending in .json passed check_report_names by ending in .html, so it gets the
        // page.
        if (is_json_name(f->name())) report::write_json(out, figures);
        else report::write_page(out, figures);
        out.flush();
    }
    // Files are committed only after all are written; the budgets are checked last, against the
    // same figures the reports show.
    for (auto& f : files) f->commit();
    check_budgets(figures.ram_total, figures.rom_total);
}

#endif

}  // namespace ruz
