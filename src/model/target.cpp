#include "model/target.h"

namespace ruz::target {

static_assert(std::tuple_size_v<decltype(Model::vectors)> == vector_table_size);

Word context_save_size(Word context) {
    Word size = 0;
    for (const Register& r : registers)
        if (context & r.bit) size += r.bytes_saved;
    return size;
}

const Timer& timer_of(Word code) {
    static constexpr Timer none{"", 0, 0, no_register, no_register, no_register};
    for (const Timer& t : timers)
        if (t.code == code) return t;
    return none;
}

Word timer_start_register(Word code) { return code < 256 ? 0x340 : 0x300; }
Word timer_start_bit(Word code) { return code < 256 ? code - 1 : code / 8 - 1; }

Word service_vector(const ServiceCall& call) {
    const Word configured = model.chgvec.values[static_cast<std::size_t>(call.field)];
    return keeps_kernel_vector(configured) ? call.kernel_vector : configured;
}

Word service_vector(int field) {
    for (const ServiceCall& call : service_calls)
        if (call.field == field) return service_vector(call);
    return 0;
}

}  // namespace ruz::target
