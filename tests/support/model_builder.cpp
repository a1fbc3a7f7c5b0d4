/*
 * Builds model objects for tests. add_object copies its kind's default, sets the ID and the given
 * fields, and appends the object to the kind's list and count. add_next takes its ID from that
 * count, and set_fields marks each field in the given mask.
 */
#include "model_builder.h"

#include "model/fields.h"

namespace ruz::test {

Word text(const char* s) { return new_text(s); }

void set_fields(ObjectDef& obj, Kind k, FieldValues fields) {
    for (auto [field, value] : fields) {
        obj.fields[static_cast<std::size_t>(field)] = value;
        // Only a field that a statement can set is marked, on its mask bit.
        if (field_desc(k, field).check != Check::none) obj.given |= Word{1} << mask_field(k, field);
    }
}

ObjectDef* add_object(Kind k, Word id, FieldValues fields) {
    KindState& ks = model.kind(k);
    ObjectDef obj = ks.kind_default;
    obj.id = id;
    // Given starts with only closed_bit before the fields are marked.
    obj.given = closed_bit;
    set_fields(obj, k, fields);
    ObjectDef* p = new_object(obj);
    ks.list.push_back(p);
    ++ks.count;
    return p;
}

// IDs run 1, 2, 3… as long as objects of the kind are added only through add_next.
ObjectDef* add_next(Kind k, FieldValues fields) { return add_object(k, model.kind(k).count + 1, fields); }

}  // namespace ruz::test
