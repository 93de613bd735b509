#pragma once

#include <cstdint>

#include "engine/ui/layout/layout_group.h"

namespace Engine {

enum class GridConstraint : std::uint8_t { Flexible, FixedColumnCount, FixedRowCount };

/// Places its children in cells of one size, row by row from the top left, as many to a row as
/// fit (or a fixed number of columns or rows).
class GridLayoutGroup : public LayoutGroup {
public:
    static void Describe(TypeBuilder<GridLayoutGroup>& type);

    void CalculateLayout(int axis) override;
    void SetLayout(int axis) override;
    bool TakeLayoutSettings() override;

    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

private:
    struct Settings {
        Vector2 cellSize, spacing;
        GridConstraint constraint;
        int constraintCount;
        friend bool operator==(const Settings&, const Settings&) = default;
    };
    Settings seen_{};

    /// Columns for `count` children in the element's present width.
    int Columns(int count) const;
};

}  // namespace Engine
