#include "foundation/keys/key_field.h"

#include "foundation/keys/key.h"
#include "foundation/serialization/value_records.h"

namespace Ostrello {

void KeyField::Describe(Engine::TypeBuilder<KeyField>& type) {
    type.Field("name", &KeyField::name).Field("guid", &KeyField::guid).Field("keyID", &KeyField::keyID);
}

void KeyField::Describe(Serialization::StorableBuilder<KeyField>& type) {
    type.Name("Ostrello.KeyField", Serialization::FrameworkLibrary)
        .Member<&KeyField::name>("name")
        .Member<&KeyField::guid>("guid")
        .Member<&KeyField::keyID>("keyID");
}

Key* KeyField::GetKey() const { return Key::GetKey(keyID); }

bool operator==(const KeyField& a, const KeyField& b) { return &a == &b || a.GetKey() == b.GetKey(); }

bool KeyField::Equals(const KeyField* a, const KeyField* b) {
    if (a == b) return true;
    if (!a || !b) return false;
    return *a == *b;
}

}  // namespace Ostrello

std::size_t std::hash<Ostrello::KeyField>::operator()(const Ostrello::KeyField& field) const noexcept {
    // An unresolved field hashes as none, as equality treats it.
    return std::hash<const void*>{}(field.GetKey());
}
