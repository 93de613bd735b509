/*
 * Evaluates a list of conditions against named values in one pass, keeping a single running result
 * for the current group of Ands.
 */
#include "foundation/values/condition.h"

namespace Ostrello {
namespace {

std::any DefaultCheck(const RuntimeType& type) {
    if (type == RuntimeType::Of<std::string>()) return std::string();
    return type.MakeDefault();
}

}  // namespace

void Condition::Describe(Engine::TypeBuilder<Condition>& type) {
    type.Field("key", &Condition::key).Field("mode", &Condition::mode).Field("value", &Condition::value);
}

void Criteria::Describe(Engine::TypeBuilder<Criteria>& type) {
    type.Field("conditionalType", &Criteria::conditionalType).Field("condition", &Criteria::condition);
}

bool Criteria::Check(const std::vector<Criteria>& criteria, const std::map<std::string, std::any>& values) {
    if (criteria.empty()) return false;
    // Starting at true lets a leading And take the result of its own comparison.
    bool result = true;
    for (const Criteria& each : criteria) {
        const Condition& condition = each.condition;
        auto found = values.find(condition.key);
        const std::any check = found != values.end() ? found->second : DefaultCheck(condition.ValueType());
        if (each.conditionalType == ConditionalType::Or) {
            // For A and B or C with A false, B is not compared and C alone decides. With A and B
            // true, the Or returns before C is read.
            if (result) return true;
            result = condition.Compare(check);
        } else if (result) {
            result = condition.Compare(check);
        }
    }
    return result;
}

}  // namespace Ostrello
