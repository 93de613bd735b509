/*
 * Turns parsed YAML nodes into values in memory, steered by run-time type descriptions rather than
 * by code for each class. ReadFields looks up the names of a mapping and hands them to ReadField,
 * which goes through ReadValue; ReadValue switches on the kind of value and recurses into lists,
 * records, forms, references and events, counting depth as it goes. Small helpers decode numbers,
 * characters, vectors and colours and only answer true or false, while the member functions turn a
 * failure into a message with a line through Fail. Objects named or embedded in content come from
 * the callbacks given to the constructor, and those report their own failures. A bad field, list
 * element or event call does not stop the reading of its siblings, so one pass can report several
 * mistakes.
 */
#include "engine/content/value_reader.h"

#include <yaml-cpp/yaml.h>

#include <limits>
#include <optional>

#include "base/date_time.h"
#include "engine/object/event.h"
#include "engine/object/temporary_value.h"
#include "engine/object/type_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

// Describes a node for the tail of an "expected ..., found ..." message. Null and undefined nodes
// both come out as "nothing", so a key written without a value reads naturally there.
std::string Found(const YAML::Node& node) {
    switch (node.Type()) {
        case YAML::NodeType::Scalar:
            return "'" + node.Scalar() + "'";
        case YAML::NodeType::Sequence:
            return "a sequence";
        case YAML::NodeType::Map:
            return "a mapping";
        default:
            return "nothing";
    }
}

// Falls back to the demangled C++ name when the registry does not know the type, so a message can
// name the wanted type either way.
std::string TargetName(const ValueType& type) {
    const TypeInfo* target = TypeRegistry::Find(type.cppType);
    return target ? target->name : Detail::Demangle(type.cppType.name());
}

// Reads one number and leaves `out` untouched on failure. Whole numbers are decoded as long long
// first, whatever the width of N, so that a byte is parsed as a number and the range can be
// checked before narrowing.
template <class N>
bool ReadNumber(const YAML::Node& node, N& out) {
    if (!node.IsScalar()) return false;
    if constexpr (std::is_integral_v<N>) {
        long long number = 0;
        if (!YAML::convert<long long>::decode(node, number)) return false;
        // Must come before the cast: 300 read into an 8-bit unsigned value is refused here, where
        // the cast alone would quietly give 44.
        if (number < std::numeric_limits<N>::min() || number > std::numeric_limits<N>::max()) return false;
        out = static_cast<N>(number);
    } else {
        double number = 0;
        if (!YAML::convert<double>::decode(node, number)) return false;
        out = static_cast<N>(number);
    }
    return true;
}

// A 16-bit character is written as text of exactly one character (UTF-8, below U+10000).
bool ReadCharacter(const YAML::Node& node, char16_t& out) {
    if (!node.IsScalar()) return false;
    const std::string& text = node.Scalar();
    if (text.empty()) return false;
    auto lead = static_cast<unsigned char>(text[0]);
    // The lead byte tells how many bytes the character takes: 0xxxxxxx one, 110xxxxx two, 1110xxxx
    // three. Four-byte leads and stray continuation bytes give 0 and are refused, since the result
    // has to fit in 16 bits. Comparing with the size of the text then rejects a second character
    // or a cut-off one.
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 0;
    if (length == 0 || text.size() != length) return false;
    // Keeps the payload bits of the lead byte; the loop appends six bits from each continuation
    // byte. For the euro sign, E2 82 AC: 2, then 2 * 64 + 2 = 130, then 130 * 64 + 44 = 8364,
    // which is U+20AC.
    char32_t code = length == 1 ? lead : length == 2 ? (lead & 0x1Fu) : (lead & 0x0Fu);
    for (std::size_t i = 1; i < length; ++i) {
        auto next = static_cast<unsigned char>(text[i]);
        if ((next >> 6) != 0x2) return false;
        code = (code << 6) | (next & 0x3Fu);
    }
    out = static_cast<char16_t>(code);
    return true;
}

// Vectors and quaternions are written as sequences of numbers.
template <class N>
bool ReadNumbers(const YAML::Node& node, N* out, std::size_t count) {
    // The length must match exactly, and it is checked before anything is written. After a bad
    // element, though, the numbers before it are already in `out`, so callers that must not leave
    // a half-read value pass a local array.
    if (!node.IsSequence() || node.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i)
        if (!ReadNumber(node[i], out[i])) return false;
    return true;
}

// Reads into a local vector and copies it over only when complete, so a failed read keeps the old
// value. The component type of V selects the branch of ReadNumber, which is why an integer vector
// refuses fractions. `&vector[0]` relies on the components lying next to each other.
template <class V>
bool ReadVector(const YAML::Node& node, void* value) {
    V vector{};
    if (!ReadNumbers(node, &vector[0], static_cast<std::size_t>(V::length()))) return false;
    *static_cast<V*>(value) = vector;
    return true;
}

// Text goes to the hex parser; otherwise exactly four numbers are needed, so the alpha cannot be
// left out of the list form. `out` changes only on success.
bool ReadColor(const YAML::Node& node, Color& out) {
    if (node.IsScalar()) {
        std::optional<Color> parsed = Color::ParseHex(node.Scalar());
        if (!parsed) return false;
        out = *parsed;
        return true;
    }
    float channels[4];
    if (!ReadNumbers(node, channels, 4)) return false;
    out = Color{channels[0], channels[1], channels[2], channels[3]};
    return true;
}

}  // namespace

// A curve is a list of keys, each [time, value] or {time, value, inTangent, outTangent}. The short
// form joins its neighbours in straight lines; the long form's missing tangents are flat.
bool ValueReader::ReadCurve(const YAML::Node& node, AnimationCurve& out) const {
    if (!node.IsSequence()) return Fail(node, "expected a list of curve keys, found " + Found(node));
    std::vector<Keyframe> keys(node.size());
    // Marks the keys written in the short form. Their tangents depend on both neighbours, so they
    // can be worked out only after the whole list has been read and its order checked.
    std::vector<bool> straight(node.size(), false);
    for (std::size_t i = 0; i < node.size(); ++i) {
        const YAML::Node& entry = node[i];
        Keyframe& key = keys[i];
        if (entry.IsSequence()) {
            float pair[2];
            if (!ReadNumbers(entry, pair, 2)) return Fail(entry, "a curve key is [time, value]");
            key.time = pair[0];
            key.value = pair[1];
            straight[i] = true;
            continue;
        }
        if (!entry.IsMap())
            return Fail(entry, "a curve key is [time, value] or {time, value, inTangent, outTangent}");
        for (const auto& part : entry) {
            const std::string& name = part.first.Scalar();
            // Picks the field that the name stands for. A name that matches none gives null, which
            // is reported below, so a misspelt tangent is not silently ignored.
            float* slot = name == "time"         ? &key.time
                          : name == "value"      ? &key.value
                          : name == "inTangent"  ? &key.inTangent
                          : name == "outTangent" ? &key.outTangent
                                                 : nullptr;
            if (!slot) return Fail(part.first, "a curve key has no '" + name + "'");
            if (!ReadNumber(part.second, *slot))
                return Fail(part.second, "expected a number, found " + Found(part.second));
        }
        if (!entry["time"] || !entry["value"]) return Fail(entry, "a curve key needs a time and a value");
    }
    // Only a step backwards is refused. Two keys may share a time, as in 0, 1, 1, which is why the
    // slope below has to cope with a span of zero.
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (keys[i].time < keys[i - 1].time) return Fail(node[i], "curve keys go forward in time");
    // Rise over run between two keys: from [0, 0] to [2, 1] it is 0.5. Keys at the same time have
    // no slope, and 0 stands in to avoid dividing by zero.
    auto slope = [&](std::size_t from, std::size_t to) {
        float span = keys[to].time - keys[from].time;
        return span > 0 ? (keys[to].value - keys[from].value) / span : 0.0f;
    };
    // For [0, 0], [1, 2], [3, 2] the tangents (in, out) become (0, 2), (2, 0) and (0, 0); the
    // outer side of the first and last key is flat. A long-form key keeps its own tangents, so a
    // stretch between a short and a long key follows the straight line only at the short key's
    // end.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!straight[i]) continue;
        keys[i].inTangent = i > 0 ? slope(i - 1, i) : 0.0f;
        keys[i].outTangent = i + 1 < keys.size() ? slope(i, i + 1) : 0.0f;
    }
    // The curve is replaced as a whole and only here, so the failures above leave it as it was.
    out.SetKeys(std::move(keys));
    return true;
}

// A gradient is {colors: [[time, colour]...], alphas: [[time, alpha]...], mode: Blend or Fixed}.
bool ValueReader::ReadGradient(const YAML::Node& node, Gradient& out) const {
    if (!node.IsMap()) return Fail(node, "expected a gradient {colors, alphas, mode}, found " + Found(node));
    // Everything is gathered in locals and handed over at the end, so a failure leaves `out`
    // unchanged. The gradient is also replaced rather than merged: a missing list is passed on
    // empty, and a missing mode becomes Blend even if `out` was Fixed before.
    std::vector<GradientColorKey> colors;
    std::vector<GradientAlphaKey> alphas;
    GradientMode mode = GradientMode::Blend;
    for (const auto& part : node) {
        const std::string& name = part.first.Scalar();
        const YAML::Node& keys = part.second;
        if (name == "mode") {
            if (!keys.IsScalar() || (keys.Scalar() != "Blend" && keys.Scalar() != "Fixed"))
                return Fail(keys, "a gradient's mode is Blend or Fixed, not " + Found(keys));
            mode = keys.Scalar() == "Fixed" ? GradientMode::Fixed : GradientMode::Blend;
            continue;
        }
        if (name != "colors" && name != "alphas")
            return Fail(part.first, "a gradient has no '" + name + "' (only colors, alphas and mode)");
        if (!keys.IsSequence())
            return Fail(keys, "expected a list of [time, " +
                                  std::string(name == "colors" ? "colour" : "alpha") + "], found " +
                                  Found(keys));
        for (const auto& key : keys) {
            float time = 0;
            if (!key.IsSequence() || key.size() != 2 || !ReadNumber(key[0], time))
                return Fail(key, "a gradient key is [time, " +
                                     std::string(name == "colors" ? "colour" : "alpha") + "]");
            if (name == "colors") {
                Color color;
                if (!ReadColor(key[1], color))
                    return Fail(key[1],
                                "expected a colour \"#RRGGBB\" or [r, g, b, a], found " + Found(key[1]));
                // The key holds its colour first and its time second, the reverse of the written
                // [time, colour]; the alpha keys below do the same.
                colors.push_back({color, time});
            } else {
                float alpha = 0;
                if (!ReadNumber(key[1], alpha))
                    return Fail(key[1], "expected a number, found " + Found(key[1]));
                alphas.push_back({alpha, time});
            }
        }
    }
    out.SetKeys(std::move(colors), std::move(alphas));
    out.mode = mode;
    return true;
}

// yaml-cpp counts lines from 0 and gives -1 to a node that was not parsed from text, so adding 1
// yields 0 for "no line". The test for an undefined node comes first because asking the mark of a
// missing key's node can throw.
int ValueReader::LineOf(const YAML::Node& node) { return node.IsDefined() ? node.Mark().line + 1 : 0; }

std::string ValueReader::TooDeep() {
    return "nesting deeper than " + std::to_string(MaxContentDepth) + " levels";
}

// Returns false in every case, so that callers can report and leave in one statement. It calls
// `report_` without testing it, so a reader needs a working report callback; `resolve_` is
// likewise called untested, while `embed_` may be empty.
bool ValueReader::Fail(const YAML::Node& node, const std::string& what) const {
    report_(LineOf(node), what);
    return false;
}

// Returns nothing: problems are reported and the remaining entries are still read. A null node
// counts as an empty mapping and changes nothing, and fields that are not mentioned keep their
// present values.
void ValueReader::ReadFields(const TypeInfo& type, void* self, const YAML::Node& fields, int depth) const {
    if (fields.IsNull()) return;
    if (depth > MaxContentDepth) {
        Fail(fields, TooDeep());
        return;
    }
    if (!fields.IsMap()) {
        Fail(fields,
             "the fields of " + type.name + " are a mapping of names to values, not " + Found(fields));
        return;
    }
    for (const auto& entry : fields) {
        std::string fieldName = entry.first.Scalar();
        const FieldInfo* field = type.FindField(fieldName);
        if (!field) {
            Fail(entry.first, type.name + " has no field '" + fieldName + "'");
            continue;
        }
        // The result is dropped on purpose of the loop: the reason has already been reported, and
        // the next field does not depend on this one.
        ReadField(*field, self, entry.second, depth);
    }
}

// A field with an address is read in place, so a failed read can leave it partly written. A
// property goes through a temporary, and its setter runs only when ReadValue succeeds.
bool ValueReader::ReadField(const FieldInfo& field, void* self, const YAML::Node& node, int depth) const {
    if (field.address) return ReadValue(*field.type, field.Address(self), node, depth);
    // A property: start from its current value, so that a record is only changed where stated.
    TemporaryValue value(*field.type);
    field.Read(self, value.Address());
    if (!ReadValue(*field.type, value.Address(), node, depth)) return false;
    field.Write(self, value.Address());
    return true;
}

// `value` must point at an object of the C++ type that `type` describes, because the kind alone
// decides the casts below. Elements, records, forms and event calls go one level deeper; depth 64
// is still read and 65 is refused.
bool ValueReader::ReadValue(const ValueType& type, void* value, const YAML::Node& node, int depth) const {
    if (depth > MaxContentDepth) return Fail(node, TooDeep());
    auto expected = [&](const std::string& what) {
        return Fail(node, "expected " + what + ", found " + Found(node));
    };
    switch (type.kind) {
        case ValueKind::Bool:
            // yaml-cpp decides what counts as a truth value here, so yes, no, on and off work
            // besides true and false.
            return (node.IsScalar() && YAML::convert<bool>::decode(node, *static_cast<bool*>(value))) ||
                   expected("true or false");
        case ValueKind::Int:
            return ReadNumber(node, *static_cast<int*>(value)) || expected("a whole number");
        case ValueKind::Int64:
            return ReadNumber(node, *static_cast<std::int64_t*>(value)) || expected("a whole number");
        case ValueKind::Byte:
            return ReadNumber(node, *static_cast<std::uint8_t*>(value)) ||
                   expected("a whole number from 0 to 255");
        case ValueKind::Char:
            return ReadCharacter(node, *static_cast<char16_t*>(value)) || expected("one character");
        case ValueKind::Float:
            return ReadNumber(node, *static_cast<float*>(value)) || expected("a number");
        case ValueKind::Double:
            return ReadNumber(node, *static_cast<double*>(value)) || expected("a number");
        case ValueKind::String:
            // The text is taken as written, so 007 stays "007". A key with nothing after it is a
            // null node, not a scalar, and is refused; an empty string has to be written with
            // quotes.
            if (!node.IsScalar()) return expected("a string");
            *static_cast<std::string*>(value) = node.Scalar();
            return true;
        case ValueKind::Enum: {
            const EnumInfo* info = type.Enum();
            if (!info) return Fail(node, "the enumeration " + type.name + " is not described");
            std::int64_t number = 0;
            // Values are written by name. On a miss the message lists the names that would fit, so
            // the content can be corrected without opening the code.
            if (!node.IsScalar() || !info->NumberOf(node.Scalar(), number)) {
                std::string names;
                for (const auto& each : info->values) names += (names.empty() ? "" : ", ") + each.first;
                return Fail(node, Found(node) + " is not a value of " + info->name + " (" + names + ")");
            }
            type.enumWrite(value, number);
            return true;
        }
        case ValueKind::Vec2:
            return ReadVector<Vector2>(node, value) || expected("[x, y]");
        case ValueKind::Vec3:
            return ReadVector<Vector3>(node, value) || expected("[x, y, z]");
        case ValueKind::Vec4:
            return ReadVector<Vector4>(node, value) || expected("[x, y, z, w]");
        case ValueKind::Vec2Int:
            return ReadVector<Vector2Int>(node, value) || expected("[x, y] in whole numbers");
        case ValueKind::Vec3Int:
            return ReadVector<Vector3Int>(node, value) || expected("[x, y, z] in whole numbers");
        case ValueKind::Quat: {
            float numbers[4];
            auto& rotation = *static_cast<Quaternion*>(value);
            // Three numbers are tried first; a list of four fails that attempt on its length alone
            // and falls through to the quaternion form.
            if (ReadNumbers(node, numbers, 3)) {
                rotation = Transform::RotationFromEuler({numbers[0], numbers[1], numbers[2]});
            } else if (ReadNumbers(node, numbers, 4)) {
                // Content puts w last but the constructor takes it first, so [0, 0, 0, 1] becomes
                // Quaternion(1, 0, 0, 0), the identity. Passing the numbers in their written order
                // would give a different rotation.
                rotation = Quaternion(numbers[3], numbers[0], numbers[1], numbers[2]);
            } else {
                return expected("Euler degrees [x, y, z] or a quaternion [x, y, z, w]");
            }
            return true;
        }
        case ValueKind::Color:
            return ReadColor(node, *static_cast<Color*>(value)) ||
                   expected("a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
        case ValueKind::Rect: {
            float numbers[4];
            if (!ReadNumbers(node, numbers, 4)) return expected("[x, y, width, height]");
            *static_cast<Rect*>(value) = Rect{numbers[0], numbers[1], numbers[2], numbers[3]};
            return true;
        }
        case ValueKind::Box: {
            float numbers[6];
            if (!ReadNumbers(node, numbers, 6)) return expected("[x, y, z, width, height, depth]");
            auto& box = *static_cast<Bounds*>(value);
            // The first three numbers are the middle of the box, not a corner, and the sizes are
            // halved because extents reach from the centre to a face: [0, 1, 0, 2, 2, 4] gives
            // centre (0, 1, 0) and extents (1, 1, 2).
            box.center = {numbers[0], numbers[1], numbers[2]};
            box.extents = Vector3(numbers[3], numbers[4], numbers[5]) * 0.5f;
            return true;
        }
        case ValueKind::Curve:
            return ReadCurve(node, *static_cast<AnimationCurve*>(value));
        case ValueKind::Gradient:
            return ReadGradient(node, *static_cast<Gradient*>(value));
        case ValueKind::DateTime: {
            // A moment on the local clock, as written: a zone would move it by the offset.
            std::optional<DateTimeOffset> read;
            // Stays empty for a node that is not a scalar, so that case and unreadable text share
            // the message below.
            if (node.IsScalar()) read = ParseIso8601Offset(node.Scalar());
            if (!read || read->hasZone)
                return expected("a date and time \"YYYY-MM-DD\" or \"YYYY-MM-DDThh:mm:ss\"");
            *static_cast<DateTime*>(value) = read->AsWritten();
            return true;
        }
        case ValueKind::Reference:
            return ReadReference(type, value, node, depth);
        case ValueKind::List: {
            // A null empties the list, unlike a null record, which keeps its values.
            if (node.IsNull()) {
                type.listResize(value, 0);
                return true;
            }
            if (!node.IsSequence()) return expected("a sequence");
            // Every element starts from its defaults, not from what a template's list held there.
            type.listResize(value, 0);
            type.listResize(value, node.size());
            // `&=` does not short-circuit, so elements after a bad one are still read and checked.
            // In a list of whole numbers [1, x, 3], the first and last are stored, x is reported
            // and the result is false.
            bool ok = true;
            for (std::size_t i = 0; i < node.size(); ++i)
                ok &= ReadValue(*type.element, type.listAt(value, i), node[i], depth + 1);
            return ok;
        }
        case ValueKind::Record: {
            const TypeInfo* record = type.Record();
            if (!record) return Fail(node, "the record " + type.name + " is not described");
            if (!node.IsMap() && !node.IsNull())
                return expected("a mapping of " + record->name + "'s fields");
            // A mapping with a single entry may be a shorthand for the whole record instead of a
            // field. A real field of the same name wins, so adding a form cannot change the
            // meaning of content that sets that field.
            if (node.IsMap() && node.size() == 1) {
                const auto entry = *node.begin();
                const std::string& name = entry.first.Scalar();
                const ContentForm* form = record->FindForm(name);
                if (form && !record->FindField(name)) return ReadForm(*form, value, entry.second, depth + 1);
            }
            // Faults inside the record are reported but not passed up: the result is true
            // regardless. A property of record type is therefore still written back, with the
            // fields that did fit.
            ReadFields(*record, value, node, depth + 1);
            return true;
        }
        case ValueKind::Event:
            return ReadEvent(type, value, node, depth);
        case ValueKind::Optional:
        case ValueKind::Dictionary:
        case ValueKind::DateTimeOffset:
            break;  // the backend's wire records, which content does not write
    }
    return Fail(node, "values of type " + type.name + " cannot be read from content");
}

// The form has a type of its own, which may differ from the record's, so its value is read into a
// temporary and then applied. On failure Apply is not called and the record stays as it was.
bool ValueReader::ReadForm(const ContentForm& form, void* value, const YAML::Node& node, int depth) const {
    TemporaryValue read(*form.type);
    if (!ReadValue(*form.type, read.Address(), node, depth)) return false;
    form.Apply(value, read.Address());
    return true;
}

bool ValueReader::ReadReference(const ValueType& type, void* value, const YAML::Node& node, int depth) const {
    if (node.IsNull()) return type.setReference(value, nullptr);
    // A mapping is an object written in place, and is accepted only where the reader was given an
    // embed callback; elsewhere it falls through to the "expected a path" message.
    if (node.IsMap() && embed_) {
        // Tested with >= because the embedded object is read at depth + 1: at depth 64 its
        // contents would already be past the limit, so it is refused before anything is made.
        if (depth >= MaxContentDepth) return Fail(node, TooDeep());
        Object* object = embed_(node, depth + 1);
        if (!object) return false;
        if (type.setReference(value, object)) return true;
        return Fail(node, "a " + object->GetType().name + " is not a " + TargetName(type));
    }
    if (!node.IsScalar())
        return Fail(node, "expected a path to a " + TargetName(type) + ", found " + Found(node));
    const std::string& path = node.Scalar();
    Object* object = resolve_(path, LineOf(node));
    // The resolver has already given the reason, so calling Fail here would report the same
    // mistake twice.
    if (!object) return false;
    // The object itself is tried first, so a reference that accepts a scene object gets that
    // object; its components are searched only when it does not fit.
    if (type.setReference(value, object)) return true;
    // A path to a scene object stands for its first component of the wanted class or interface.
    if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) {
        for (const auto& component : sceneObject->Components())
            if (type.setReference(value, component.get())) return true;
        return Fail(node, "'" + path + "' has no " + TargetName(type) + " component");
    }
    return Fail(node, "'" + path + "' is a " + object->GetType().name + ", not a " + TargetName(type));
}

bool ValueReader::ReadEvent(const ValueType& type, void* value, const YAML::Node& node, int depth) const {
    EventBase& event = *type.asEvent(value);
    // Cleared before the node is looked at, so the calls in content replace those the event
    // already held, and a null leaves it with none.
    event.calls.clear();
    if (node.IsNull()) return true;
    if (!node.IsSequence())
        return Fail(node, "expected a sequence of {target, call, argument}, found " + Found(node));
    // As with lists, a call that fails is reported and left out while the others are still bound.
    bool ok = true;
    for (const auto& entry : node) ok &= ReadCall(event, entry, depth + 1);
    return ok;
}

namespace {

/// Of an operation's overloads, the first whose parameter an event can store (a truth value, a
/// number, a text or a reference), which is the one a call with an argument binds: an operation that
/// takes a choice beside its text form (`Login(LoginType)` and `Login(text)`) is bound by its text.
/// `first` when no overload fits, so that its parameter is the one reported.
const MethodInfo* StorableOverload(const Object& object, std::string_view operation,
                                   const MethodInfo* first) {
    // Goes from the object's own class up through its bases, so an overload in a derived class is
    // chosen before one it inherits.
    for (const TypeInfo* type = &object.GetType(); type; type = type->base) {
        for (const MethodInfo& candidate : type->methods) {
            if (candidate.name != operation || !candidate.parameter) continue;
            switch (candidate.parameter->kind) {
                case ValueKind::Bool:
                case ValueKind::Int:
                case ValueKind::Float:
                case ValueKind::String:
                case ValueKind::Reference:
                    return &candidate;
                default:
                    break;
            }
        }
    }
    return first;
}

}  // namespace

// Checks the keys, resolves the target, finds the operation there or on a component, picks the
// overload, then stores the argument. The call is built in a local and reaches the event only
// through Bind at the end, so an earlier failure adds nothing to it.
bool ValueReader::ReadCall(EventBase& event, const YAML::Node& entry, int depth) const {
    if (!entry.IsMap())
        return Fail(entry, "an event call is a mapping {target, call, argument}, not " + Found(entry));
    for (const auto& key : entry) {
        const std::string& name = key.first.Scalar();
        if (name != "target" && name != "call" && name != "argument" && name != "arguments")
            return Fail(key.first,
                        "an event call has no '" + name + "' (only target, call and argument or arguments)");
    }
    // `arguments: [a, b]` stores both arguments of an operation that takes two; it picks that
    // overload where the name has several.
    const YAML::Node pair = entry["arguments"];
    if (pair && entry["argument"]) return Fail(pair, "an event call has either argument or arguments");
    if (pair && (!pair.IsSequence() || pair.size() != 2))
        return Fail(pair, "arguments are a sequence of two values, not " + Found(pair));
    const YAML::Node target = entry["target"];
    const YAML::Node call = entry["call"];
    if (!target || !target.IsScalar()) return Fail(entry, "an event call needs a target path");
    if (!call || !call.IsScalar()) return Fail(entry, "an event call needs the operation to call");

    Object* object = resolve_(target.Scalar(), LineOf(target));
    if (!object) return false;
    // "Class.Operation" names the component of a scene object that takes the call, where several
    // have the operation (every component can be switched on and off).
    std::string operation = call.Scalar();
    const TypeInfo* component = nullptr;
    // Splits at the last dot: "Door.Open" gives the class "Door" and the operation "Open". The
    // class is looked up before the prefix is erased, as both it and the message need the text in
    // front of the dot.
    if (std::size_t dot = operation.rfind('.'); dot != std::string::npos) {
        component = TypeRegistry::Find(std::string_view(operation).substr(0, dot));
        if (!component) return Fail(call, "no class is named '" + operation.substr(0, dot) + "'");
        operation.erase(0, dot + 1);
    }
    // With two arguments the search asks for an overload that takes two parameters, which is what
    // allows `parameter2` to be used further down.
    const auto find = [&](const TypeInfo& type) {
        return pair ? type.FindMethod(operation, 2) : type.FindMethod(operation);
    };
    // A named class skips the target's own operations and leaves the search to the components
    // below. If the target is not a scene object there are none to search, and the call is
    // reported as having no such operation.
    const MethodInfo* method = component ? nullptr : find(object->GetType());
    // On a scene object, the call goes to the first of its components (of the class named) that has
    // the operation.
    if (auto* sceneObject = dynamic_cast<SceneObject*>(object); sceneObject && !method) {
        for (const auto& each : sceneObject->Components()) {
            // IsA also accepts classes derived from the named one. The first component that
            // matches and has the operation wins, in the order of the component list.
            if (component && !each->GetType().IsA(*component)) continue;
            if ((method = find(each->GetType()))) {
                // From here on the component is the target: the overload is looked up on its
                // class, and it is what the call is bound to.
                object = each.get();
                break;
            }
        }
    }
    if (!method) return Fail(call, "'" + target.Scalar() + "' has no operation '" + call.Scalar() + "'");

    using Argument = PersistentCall::Argument;
    // Needs the final `object`, so it has to follow the component search. An argument written as
    // null is still a defined node and counts as given.
    if (entry["argument"]) method = StorableOverload(*object, operation, method);
    PersistentCall bound;
    bound.target = object;
    bound.method = operation;
    // Taken after the overload has been settled; read any earlier, it could type the argument by a
    // different overload.
    const ValueType* parameter = method->parameter;
    if (pair) {
        // Both are stored plain values, typed by the operation's parameters.
        auto store = [&](const ValueType& type, const YAML::Node& value, Argument& kind, bool& b, int& i,
                         float& f, std::string& text) {
            // Fills the slots of either argument, depending on which fields are passed in.
            // References are not among the kinds accepted for a pair, though a single argument may
            // be one.
            switch (type.kind) {
                case ValueKind::Bool:
                    kind = Argument::Bool;
                    return ReadValue(type, &b, value, depth);
                case ValueKind::Int:
                    kind = Argument::Int;
                    return ReadValue(type, &i, value, depth);
                case ValueKind::Float:
                    kind = Argument::Float;
                    return ReadValue(type, &f, value, depth);
                case ValueKind::String:
                    kind = Argument::String;
                    return ReadValue(type, &text, value, depth);
                default:
                    return Fail(value, "an event cannot store a " + type.name + " argument for " + operation);
            }
        };
        // The second argument is read only if the first one succeeded, so at most one of the two
        // is reported at a time.
        if (!store(*method->parameter, pair[0], bound.argument, bound.boolValue, bound.intValue,
                   bound.floatValue, bound.stringValue) ||
            !store(*method->parameter2, pair[1], bound.secondArgument, bound.secondBoolValue,
                   bound.secondIntValue, bound.secondFloatValue, bound.secondStringValue))
            return false;
    } else if (const YAML::Node argument = entry["argument"]) {
        if (!parameter) return Fail(argument, "the operation " + operation + " takes no argument");
        // A stored argument is typed by the operation's parameter.
        auto stored = [&](Argument kind, void* at) {
            // The kind is set before the read is known to succeed, which does no harm because
            // `bound` is thrown away when it fails.
            bound.argument = kind;
            return ReadValue(*parameter, at, argument, depth);
        };
        switch (parameter->kind) {
            case ValueKind::Bool:
                if (!stored(Argument::Bool, &bound.boolValue)) return false;
                break;
            case ValueKind::Int:
                if (!stored(Argument::Int, &bound.intValue)) return false;
                break;
            case ValueKind::Float:
                if (!stored(Argument::Float, &bound.floatValue)) return false;
                break;
            case ValueKind::String:
                if (!stored(Argument::String, &bound.stringValue)) return false;
                break;
            case ValueKind::Reference: {
                bound.argument = Argument::Object;
                // Read like a reference field, so a path to a scene object can stand for its
                // component here too. The temporary has the parameter's own type, and
                // `getReference` turns it into the plain object pointer that the call stores.
                TemporaryValue reference(*parameter);
                if (!ReadReference(*parameter, reference.Address(), argument)) return false;
                bound.objectValue = parameter->getReference(reference.Address());
                break;
            }
            default:
                return Fail(argument,
                            "an event cannot store a " + parameter->name + " argument for " + operation);
        }
    } else if (parameter) {
        // The operation wants an argument and content gives none, so the value has to come from
        // the event when it is raised. That works only for an event that carries one.
        if (!event.ArgumentType())
            return Fail(call,
                        "the operation " + operation + " needs an argument, and this event passes none");
        bound.argument = Argument::Dynamic;
    }
    std::string why;
    // Bind has the last word on whether the call fits the event. Its reason is reported at the
    // line of the `call` entry.
    if (!event.Bind(std::move(bound), &why)) return Fail(call, why);
    return true;
}

}  // namespace Engine
