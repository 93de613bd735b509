#pragma once

#include <cstdint>

#include "engine/ui/layout/layout_group.h"

namespace Engine {

enum class FitMode : std::uint8_t { Unconstrained, MinSize, PreferredSize };

/// Sizes its own element to what its content asks for: a text's lines, a group's children.
class ContentSizeFitter : public LayoutController {
public:
    static void Describe(TypeBuilder<ContentSizeFitter>& type);

    void SetLayout(int axis) override;
    bool TakeLayoutSettings() override;

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

private:
    FitMode seen_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace Engine
