#include "model/defaults.h"

#include "driver/diag.h"
#include "model/model.h"

namespace ruz {

void init_model() {
    model = Model{};
    model.chgvec.values.fill(static_cast<Word>(-1));
    model.vector_template = VectorDef{};
    model.vector_template.entry_address = new_text("__SYS_DMY_INH");
    model.vectors.fill(model.vector_template);
    model.working_vector = model.vector_template;
    model.vector_count = 0;
    model.default_mode = true;
}

void complete_defaults() {}

void reset_for_user_file() {
    model.system.given = 0;
    model.maxdefine.given = 0;
    model.chgvec.given = 0;
    model.clock.given = 0;
    for (Word i = 0; i < model.vector_count && i < model.vectors.size(); ++i)
        model.vectors[i].given &= static_cast<uint8_t>(~defined_bit);
}

}  // namespace ruz
