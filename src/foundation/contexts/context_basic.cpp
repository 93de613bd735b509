/*
 * Holds a single value and substitutes the default whenever it is read, so the stored context
 * itself stays empty while the default stands in. Set and Clear raise the change even when the
 * value is the same as before.
 */
#include "foundation/contexts/context_basic.h"

#include "foundation/values/runtime_type.h"

namespace Ostrello {

void ContextBasic::Describe(Engine::TypeBuilder<ContextBasic>& type) {
    type.Field("defaultContext", &ContextBasic::defaultContext)
        .Method("SetObject", &ContextBasic::SetObject)
        .Method("Clear", &ContextBasic::Clear);
}

std::any ContextBasic::Context() { return Boxed::IsNone(context) ? defaultContext.Value() : context; }

bool ContextBasic::IsInContext(const std::any& value) {
    if (Boxed::IsNone(value)) return Boxed::IsNone(Context());
    return ValueEquals(value, Context());
}

void ContextBasic::Set(const std::any& value) {
    context = value;
    onContextChanged_.Raise();
}

void ContextBasic::Clear() {
    context.reset();
    onContextChanged_.Raise();
}

const std::any* ContextBasic::GetContextMatching(Match matches) {
    if (!Boxed::IsNone(context)) return matches(context) ? &context : nullptr;
    // Kept in a member because the caller receives a pointer, which a local copy would not
    // outlive.
    matched_ = defaultContext.Value();
    return matches(matched_) ? &matched_ : nullptr;
}

}  // namespace Ostrello
