#pragma once

#include <any>

#include "engine/content/asset.h"
#include "foundation/contexts/context_holder.h"
#include "foundation/values/dynamic_value.h"

namespace Ostrello {

/// The smallest selection holder: one context, falling back to a default while it is empty. It
/// starts each run empty.
class ContextBasic : public Engine::Asset, public IContextManager {
public:
    static void Describe(Engine::TypeBuilder<ContextBasic>& type);

    CallbackList& onContextChanged() override { return onContextChanged_; }
    /// The set context, or the default's value while none is set.
    std::any Context() override;
    /// Sets the context without raising the change.
    void SetContext(const std::any& value) { context = value; }
    /// Equal to the context; for none, whether the context is none.
    bool IsInContext(const std::any& value) override;
    void Set(const std::any& value) override;
    /// `Set`, for bound events.
    void SetObject(Engine::Object* value) { Set(Boxed::Object(value)); }
    void Clear() override;

    DynamicValue defaultContext;
    std::any context;

protected:
    const std::any* GetContextMatching(Match matches) override;
    /// Empties the context and raises the change.
    void OnEnabled() override { Clear(); }

private:
    CallbackList onContextChanged_;
    std::any matched_;  // what GetContextMatching last found, when it is not a stored item
};

}  // namespace Ostrello
