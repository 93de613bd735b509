#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace YAML {
class Node;
}

namespace Engine {

class AnimationCurve;
class EventBase;
class Gradient;
class Object;
class TypeInfo;
struct ContentForm;
struct FieldInfo;
struct ValueType;

/// How deeply content may nest objects, templates and values before it is refused as absurd.
inline constexpr int MaxContentDepth = 64;

/// Reads YAML values into described fields, reporting whatever does not fit as a content error.
class ValueReader {
public:
    /// Logs `what` at `line` (counted from 1) of the file being read.
    using Report = std::function<void(int line, const std::string& what)>;
    /// The object a reference path names; null once the reason has been reported.
    using Resolve = std::function<Object*(std::string_view path, int line)>;
    /// A data asset written in place of a reference, `{Class: {fields}}`, made and read; null once
    /// the reason has been reported.
    using Embed = std::function<Object*(const YAML::Node& entry, int depth)>;

    ValueReader(Report report, Resolve resolve, Embed embed = {})
        : report_(std::move(report)), resolve_(std::move(resolve)), embed_(std::move(embed)) {}

    /// Reads a mapping of field names to values into `self` (as the field accessors take it).
    void ReadFields(const TypeInfo& type, void* self, const YAML::Node& fields, int depth) const;
    /// False once the reason has been reported; `value` may then be partly written.
    bool ReadValue(const ValueType& type, void* value, const YAML::Node& node, int depth) const;

    /// The node's line, counted from 1; 0 where the node has none.
    static int LineOf(const YAML::Node& node);
    static std::string TooDeep();

private:
    bool ReadField(const FieldInfo& field, void* self, const YAML::Node& node, int depth) const;
    bool ReadForm(const ContentForm& form, void* value, const YAML::Node& node, int depth) const;
    bool ReadReference(const ValueType& type, void* value, const YAML::Node& node, int depth = 0) const;
    bool ReadCurve(const YAML::Node& node, AnimationCurve& out) const;
    bool ReadGradient(const YAML::Node& node, Gradient& out) const;
    bool ReadEvent(const ValueType& type, void* value, const YAML::Node& node, int depth) const;
    bool ReadCall(EventBase& event, const YAML::Node& entry, int depth) const;
    bool Fail(const YAML::Node& node, const std::string& what) const;

    Report report_;
    Resolve resolve_;
    Embed embed_;
};

}  // namespace Engine
