/*
 * Lays children out in equal cells, working one axis at a time. CalculateLayout turns the child
 * count into a total size per axis, and SetLayout turns each child's index into a column or row
 * and places it. Both share the column count, which in the flexible case comes from the element's
 * current width, so the width has to be settled before the height is calculated.
 */
#include "engine/ui/layout/grid_layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace Engine {

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& type) {
    type.Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

bool GridLayoutGroup::TakeLayoutSettings() {
    bool changed = LayoutGroup::TakeLayoutSettings();
    return Note(seen_, {cellSize, spacing, constraint, constraintCount}) || changed;
}

int GridLayoutGroup::Columns(int count) const {
    int limit = std::max(1, constraintCount);
    if (constraint == GridConstraint::FixedColumnCount) return limit;
    // Rounds up so that the rows suffice: 7 children in 3 rows give (7 + 2) / 3 = 3 columns.
    if (constraint == GridConstraint::FixedRowCount) return std::max(1, (count + limit - 1) / limit);
    float width = Rect().Size().x - padding.left - padding.right;
    // The last column has no gap after it, so one spacing is added to the width: 320 wide with
    // cells of 100 and gaps of 10 gives 330 / 110 = 3. The small extra keeps an exact fit from
    // rounding down to 2.
    return std::max(1, static_cast<int>(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
}

void GridLayoutGroup::CalculateLayout(int axis) {
    auto count = static_cast<int>(Children().size());
    // The flexible width can't depend on itself, so it prefers a near-square grid: 10 children ask
    // for 4 columns.
    int columns = axis == 0 ? (constraint == GridConstraint::Flexible
                                   ? std::max(1, static_cast<int>(std::ceil(std::sqrt(count))))
                                   : Columns(count))
                            : Columns(count);
    int lines = axis == 0 ? columns : (count + columns - 1) / std::max(1, columns);
    float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    float size = pad + static_cast<float>(lines) * cellSize[axis] +
                 static_cast<float>(std::max(0, lines - 1)) * spacing[axis];
    // A flexible grid can wrap down to a single column, so its minimum width is one cell plus
    // padding.
    totals_[axis] = {axis == 0 && constraint == GridConstraint::Flexible ? pad + cellSize.x : size, size, 0};
}

void GridLayoutGroup::SetLayout(int axis) {
    std::vector<RectTransform*> children = Children();
    auto count = static_cast<int>(children.size());
    int columns = Columns(count);
    int rows = (count + columns - 1) / columns;
    // With fewer children than columns only the occupied cells count, so a short single row is
    // aligned by its real width.
    int lines = axis == 0 ? std::min(columns, count) : rows;
    float used = static_cast<float>(lines) * cellSize[axis] +
                 static_cast<float>(std::max(0, lines - 1)) * spacing[axis];
    float start = StartOffset(axis, used);
    for (int i = 0; i < count; ++i) {
        // With 3 columns, child 5 lands in column 2 of row 1.
        int cell = axis == 0 ? i % columns : i / columns;
        children[static_cast<std::size_t>(i)]->PlaceAlongAxis(
            axis, start + static_cast<float>(cell) * (cellSize[axis] + spacing[axis]), cellSize[axis]);
    }
}

}  // namespace Engine
