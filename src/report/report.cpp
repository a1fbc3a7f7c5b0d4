#include "report/report.h"

#include <algorithm>
#include <cctype>
#include <map>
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
#include "report/report_json.h"
#include "report/report_page.h"
#endif

namespace ruz {

#ifndef RUZ950_HAVE_JSON

bool report_built() { return false; }

void check_report_names() {
    check_budget_options();
    if (options.report_files.empty()) return;
    print_message("%s: --report is not built into this program (the JSON library was missing when it was built)\n",
                  program_name);
    end_run(128);
}

void write_reports() {
    if (options.ram_budget || options.rom_budget)
        check_budgets(kernel_ram_bytes(), options.rom_budget ? kernel_rom_bytes().total() : 0);
}

#else

namespace {

bool ends_with(const std::string& name, const char* suffix) {
    const std::size_t n = std::char_traits<char>::length(suffix);
    if (name.size() <= n) return false;
    return std::equal(name.end() - static_cast<std::ptrdiff_t>(n), name.end(), suffix, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

bool is_json_name(const std::string& name) { return ends_with(name, ".json"); }
bool is_html_name(const std::string& name) { return ends_with(name, ".html"); }

using Json = nlohmann::ordered_json;

const char* text_or_empty(Word ref) { return txt(ref); }

// An object with room for `members`; put() adds a member at its end. The
// keys of one object are distinct by construction, so no lookup is made.
Json object(std::size_t members) {
    Json j = Json::object();
    j.get_ref<Json::object_t&>().reserve(members);
    return j;
}
Json array(std::size_t elements) {
    Json j = Json::array();
    j.get_ref<Json::array_t&>().reserve(elements);
    return j;
}
template <class V>
void put(Json& object, const char* key, V&& value) {
    object.get_ref<Json::object_t&>().emplace_back(key, Json(std::forward<V>(value)));
}

// A field of an object as the report shows it.
enum class Show { number, text, on_off };
struct FieldShow {
    const char* key;
    int field;
    Show show;
};

// The fields a reader wants of each kind, besides ID, name and entry address.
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

constexpr Kind object_kinds[] = {Kind::task,       Kind::flag,       Kind::semaphore,
                                 Kind::mailbox,    Kind::memorypool, Kind::variable_memorypool,
                                 Kind::cyclic_hand, Kind::alarm_hand, Kind::dataqueue,
                                 Kind::vdataqueue};

const char* name_of(const ObjectDef* o, Kind k) { return text_or_empty(field(o, kind_info(k).name_field)); }

Json object_entry(const ObjectDef* o, Kind k) {
    Json j = object(3 + shown_fields(k).size());
    put(j, "id", o->id);
    put(j, "name", name_of(o, k));
    const int entry = kind_info(k).entry_field;
    if (entry >= 0) put(j, "entry", text_or_empty(field(o, entry)));
    for (const FieldShow& s : shown_fields(k)) {
        const Word v = field(o, s.field);
        if (s.show == Show::number) put(j, s.key, v);
        else if (s.show == Show::on_off) put(j, s.key, v == 1);
        else put(j, s.key, text_or_empty(v));
    }
    return j;
}

Json objects() {
    Json all = object(std::size(object_kinds));
    for (Kind k : object_kinds) {
        Json kind = object(3);
        put(kind, "capacity", capacity(k));
        put(kind, "count", model.kind(k).count);
        Json list = array(model.kind(k).list.size());
        for (const ObjectDef* o : model.kind(k).list) list.push_back(object_entry(o, k));
        put(kind, "objects", std::move(list));
        put(all, kind_keyword(k), std::move(kind));
    }
    return all;
}

// One RAM item: what it is, its symbol and its bytes.
Json ram_item(const char* group, std::string name, std::string symbol, Word bytes) {
    Json j = object(6);
    put(j, "group", group);
    put(j, "name", std::move(name));
    put(j, "symbol", std::move(symbol));
    put(j, "bytes", bytes);
    return j;
}

Json ram() {
    Json items = Json::array();
    unsigned long long total = 0;
    const auto add = [&](Json item) {
        total += item["bytes"].get<Word>();
        items.push_back(std::move(item));
    };

    const ManagementAreas management = management_areas();
    Json areas = Json::array();
    for (const RamArea& a : management.areas) {
        Json area = object(3);
        put(area, "symbol", a.symbol);
        put(area, "description", a.description);
        put(area, "bytes", a.bytes);
        areas.push_back(std::move(area));
    }
    Json management_json = object(3);
    put(management_json, "total_symbol", "__QX_TOTALRAM");
    put(management_json, "total", management.total);
    put(management_json, "areas", std::move(areas));
    add(ram_item("management", "kernel management areas", "__QX_RAM_TOP", management.total));

    // Each task's stack: the area of its own list position, or the area of the
    // task whose stack it shares (which then holds 0 bytes of its own).
    auto& tasks = model.kind(Kind::task).list;
    std::vector<std::size_t> owner_position;  // 0-based list position of each task's stack owner
    owner_position.reserve(tasks.size());
    for (ObjectDef* t : tasks)
        owner_position.push_back(static_cast<std::size_t>(std::find(tasks.begin(), tasks.end(), stack_owner(t)) -
                                                          tasks.begin()));
    Json stacks = array(tasks.size());
    Word stack_total = 0;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        ObjectDef* t = tasks[i];
        Json s = object(7);
        put(s, "task", name_of(t, Kind::task));
        put(s, "id", t->id);
        put(s, "bytes", task_stack_bytes(t));
        put(s, "size_symbol", "__STKSZ_TASK" + std::to_string(i + 1));
        put(s, "area", "__STK_TASK" + std::to_string(owner_position[i] + 1));
        put(s, "area_bytes", field(t, taskf::stack_size));
        Json sharing = Json::array();
        for (std::size_t o = 0; o < tasks.size(); ++o)
            if (o != i && owner_position[o] == owner_position[i]) sharing.push_back(name_of(tasks[o], Kind::task));
        put(s, "shared_with", std::move(sharing));
        stacks.push_back(std::move(s));
        stack_total += field(t, taskf::stack_size);
        if (owner_position[i] == i)
            add(ram_item("task_stack", name_of(t, Kind::task), "__STK_TASK" + std::to_string(i + 1),
                         field(t, taskf::stack_size)));
    }

    const Word system_stack = model.system.values[sysf::stack_size];
    add(ram_item("system_stack", "system stack", "__SYS_STACK_SIZ", system_stack));

    for (const ObjectDef* p : model.kind(Kind::memorypool).list)
        add(ram_item("memorypool", name_of(p, Kind::memorypool), std::string("_FPOOL_") + name_of(p, Kind::memorypool),
                     fixed_pool_bytes(p)));
    for (const ObjectDef* p : model.kind(Kind::variable_memorypool).list)
        add(ram_item("variable_memorypool", name_of(p, Kind::variable_memorypool),
                     std::string("_VPOOL_") + name_of(p, Kind::variable_memorypool), field(p, mplf::heap_size)));

    for (Kind k : {Kind::dataqueue, Kind::vdataqueue}) {
        const char* buffer = k == Kind::dataqueue ? "__DCB_buffer" : "__VDCB_buffer";
        Word before = 0;
        for (const ObjectDef* q : model.kind(k).list) {
            const Word entries = field(q, dtqf::buffer_size);
            Json item = ram_item(kind_keyword(k), name_of(q, k), buffer, entries * queue_entry_bytes(k));
            put(item, "entries", entries);
            put(item, "offset", before * queue_entry_bytes(k));
            before += entries;
            add(std::move(item));
        }
    }

    Json j = object(12);
    put(j, "total", total);
    put(j, "items", std::move(items));
    put(j, "management", std::move(management_json));
    Json stacks_json = object(4);
    put(stacks_json, "total_symbol", "__TASK_STACK_SIZ");
    put(stacks_json, "total", stack_total);
    put(stacks_json, "system", system_stack);
    put(stacks_json, "tasks", std::move(stacks));
    put(j, "stacks", std::move(stacks_json));
    return j;
}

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

Json vectors() {
    Json list = Json::array();
    const auto add_range = [&](target::VectorRange range, const char* table) {
        for (Word n = range.first; n <= range.last; ++n) {
            const VectorOwner owner = vector_owner(n);
            Json v = object(5);
            put(v, "vector", n);
            put(v, "table", table);
            put(v, "owner", owner_name(owner.kind));
            put(v, "symbol", owner.symbol);
            put(v, "kernel_managed", owner.kernel_managed);
            list.push_back(std::move(v));
        }
    };
    add_range(target::variable_vectors, "variable");
    add_range(target::fixed_vectors, "fixed");
    return list;
}

const char* timer_name(Word code) {
    for (const target::Timer& t : target::timers)
        if (t.code == code) return t.name;
    return "";
}

Json system_timer() {
    const auto& clk = model.clock.values;
    const Word timer = clk[clkf::timer];
    // NOTIMER and OTHER: the kernel programs no timer of its own, so the
    // timer's vector, divisor and count do not apply (null, never 0).
    const bool programmed = timer != target::timer_notimer && timer != target::timer_other;
    Json j = object(12);
    put(j, "timer", timer_name(timer));
    put(j, "in_use", model.system_timer_in_use);
    if (programmed) put(j, "vector", target::timer_of(timer).vector);
    else put(j, "vector", nullptr);
    put(j, "mpu_clock_hz", clk[clkf::mpu_clock]);
    put(j, "tick_ms", model.system.values[sysf::tic_nume]);
    put(j, "tick_denominator", model.system.values[sysf::tic_deno]);
    const ReloadCount r = system_reload_count();
    put(j, "cycles", r.cycles);
    if (programmed) {
        put(j, "divisor", r.divisor);
        put(j, "reload", r.reload());
        put(j, "tick_us", r.unit_time);
        put(j, "exact", !r.inexact);
    } else {
        for (const char* key : {"divisor", "reload", "tick_us", "exact"}) put(j, key, nullptr);
    }
    return j;
}

Json warnings() {
    Json list = Json::array();
    for (const RecordedWarning& w : recorded_warnings()) {
        Json j = object(2);
        put(j, "number", w.number);
        put(j, "text", w.text);
        list.push_back(std::move(j));
    }
    return list;
}

// What each object costs in RAM: its control block and queue heads in the
// management areas, and the area of its own (stack, pool, heap, buffer).
// What no one object owns (the system areas, the bitmaps, the ready queues,
// the control blocks reserved beyond the count, the system stack) is shared.
Json costs(std::uint64_t ram_total) {
    Json list = Json::array();
    std::uint64_t objects_total = 0;
    for (Kind k : object_kinds) {
        const Word cb = control_block_bytes(k), qh = queue_head_bytes(k);
        for (ObjectDef* o : model.kind(k).list) {
            std::uint64_t area = 0;
            switch (k) {
                case Kind::task: area = stack_owner(o) == o ? field(o, taskf::stack_size) : 0; break;
                case Kind::memorypool: area = fixed_pool_bytes(o); break;
                case Kind::variable_memorypool: area = field(o, mplf::heap_size); break;
                case Kind::dataqueue:
                case Kind::vdataqueue: area = std::uint64_t{field(o, dtqf::buffer_size)} * queue_entry_bytes(k); break;
                default: break;
            }
            const std::uint64_t total = cb + qh + area;
            objects_total += total;
            Json j = object(7);
            put(j, "kind", kind_keyword(k));
            put(j, "id", o->id);
            put(j, "name", name_of(o, k));
            put(j, "control_block", cb);
            put(j, "queue_heads", qh);
            put(j, "area", area);
            put(j, "total", total);
            list.push_back(std::move(j));
        }
    }
    Json j = object(3);
    put(j, "objects", std::move(list));
    put(j, "objects_total", objects_total);
    put(j, "shared", ram_total - objects_total);
    return j;
}

Json sections_json(const std::map<std::string, std::uint64_t>& sections) {
    Json list = array(sections.size());
    for (const auto& [name, bytes] : sections) {
        Json j = object(2);
        put(j, "section", name);
        put(j, "bytes", bytes);
        list.push_back(std::move(j));
    }
    return list;
}

std::string read_generated(const char* name) {
    std::string text;
    if (read_text_file(name, text) != 0) emit_error(133, 1, 0, name);
    return text;
}

// RAM per section: each item in the section its symbol stands in, in
// sys_ram.inc as written.
Json ram_sections(const Json& items) {
    const Layout layout = lay_out(read_generated("sys_ram.inc"));
    std::map<std::string, std::uint64_t> sections;
    for (const Json& item : items) {
        const auto at = layout.section_of.find(item["symbol"].get_ref<const std::string&>());
        sections[at == layout.section_of.end() ? std::string() : at->second] += item["bytes"].get<std::uint64_t>();
    }
    return sections_json(sections);
}

// The ROM of the generated tables: each table of sys_rom.inc and the vector
// tables of vector.tpl, with the totals per section.
Json rom() {
    const Layout sys_rom = lay_out(read_generated("sys_rom.inc"));
    const Layout vectors = lay_out(read_generated("vector.tpl"));
    Json tables = array(sys_rom.tables.size() + vectors.tables.size());
    std::map<std::string, std::uint64_t> sections = sys_rom.sections;
    for (const auto& [name, bytes] : vectors.sections) sections[name] += bytes;
    for (const Layout* l : {&sys_rom, &vectors})
        for (const LaidOut& t : l->tables) {
            Json j = object(4);
            put(j, "file", l == &sys_rom ? "sys_rom.inc" : "vector.tpl");
            put(j, "label", t.label);
            put(j, "section", t.section);
            put(j, "bytes", t.bytes);
            tables.push_back(std::move(j));
        }
    Json j = object(5);
    put(j, "total", sys_rom.total + vectors.total);
    put(j, "sys_rom", sys_rom.total);
    put(j, "vector_tables", vectors.total);
    put(j, "tables", std::move(tables));
    put(j, "sections", sections_json(sections));
    return j;
}

Json budget_json(std::uint64_t used, std::optional<std::uint64_t> budget) {
    if (!budget) return nullptr;
    Json j = object(4);
    put(j, "budget", *budget);
    put(j, "used", used);
    put(j, "share", *budget == 0 ? (used == 0 ? 0.0 : 1e308) : static_cast<double>(used) / static_cast<double>(*budget));
    put(j, "over", used > *budget);
    return j;
}

std::string first_line(const std::string& text) { return text.substr(0, text.find_first_of("\r\n")); }

Json build_report() {
    Json j = object(12);
    put(j, "format", "ruz950 resource report");
    put(j, "format_version", 2);
    put(j, "configuration", current_file_name);
    Json program = object(3);
    put(program, "name", program_name);
    put(program, "release", std::string(release) + release_suffix);
    put(program, "date", release_date);
    put(j, "program", std::move(program));
    put(j, "library_version", first_line(read_version_file()));
    Json ram_json = ram();
    const std::uint64_t ram_total = ram_json["total"].get<std::uint64_t>();
    put(ram_json, "sections", ram_sections(ram_json["items"]));
    Json rom_json = rom();
    const std::uint64_t rom_total = rom_json["total"].get<std::uint64_t>();
    put(j, "ram", std::move(ram_json));
    put(j, "rom", std::move(rom_json));
    put(j, "costs", costs(ram_total));
    Json budgets = object(2);
    put(budgets, "ram", budget_json(ram_total, ram_budget()));
    put(budgets, "rom", budget_json(rom_total, rom_budget()));
    put(j, "budgets", std::move(budgets));
    put(j, "objects", objects());
    put(j, "vectors", vectors());
    put(j, "system_timer", system_timer());
    put(j, "warnings", warnings());
    return j;
}

}  // namespace

bool report_built() { return true; }

nlohmann::ordered_json resource_report() { return build_report(); }

void check_report_names() {
    check_budget_options();
    for (const std::string& name : options.report_files)
        if (!is_json_name(name) && !is_html_name(name)) emit_error(130, 1, 0, name);
}

namespace {

// The JSON text goes into the file as the library writes it, without a
// copy of the whole text in memory.
class FileOutput : public nlohmann::detail::output_adapter_protocol<char> {
public:
    explicit FileOutput(OutputFile& f) : f_(f) {}
    void write_character(char c) override { f_.put(&c, 1); }
    void write_characters(const char* s, std::size_t length) override { f_.put(s, length); }

private:
    OutputFile& f_;
};

void write_json(OutputFile& f, const Json& report) {
    nlohmann::detail::serializer<Json> serializer(std::make_shared<FileOutput>(f), ' ',
                                                  Json::error_handler_t::replace);
    serializer.dump(report, true, false, 2);
    f.put("\n");
}

}  // namespace

void write_reports() {
    if (options.report_files.empty()) {
        if (options.ram_budget || options.rom_budget)
            check_budgets(kernel_ram_bytes(), options.rom_budget ? kernel_rom_bytes().total() : 0);
        return;
    }
    const Json report = build_report();
    // Every report's temporary file is made before any is written: a report
    // that cannot be written stops the run with none of them in place.
    std::vector<std::unique_ptr<OutputFile>> files;
    files.reserve(options.report_files.size());
    for (const std::string& name : options.report_files) files.push_back(std::make_unique<OutputFile>(name));
    for (auto& f : files) {
        if (is_json_name(f->name())) write_json(*f, report);
        else f->put(report_page(report));
    }
    for (auto& f : files) f->commit();
    check_budgets(report["ram"]["total"].get<std::uint64_t>(), report["rom"]["total"].get<std::uint64_t>());
}

#endif

}  // namespace ruz
