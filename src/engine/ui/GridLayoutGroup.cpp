/*
 * Computes how much room a grid of equal cells needs, then sizes and places the children in it.
 * The horizontal input pass begins with the base class, before rectChildren_ is counted; the other
 * passes read that same list. In flexible mode the vertical input depends on the current width, so
 * the width must be settled before that pass. SetLayoutVertical does the placing on both axes.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <climits>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

constexpr const char* kCornerNames[] = {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"};
constexpr const char* kAxisNames[] = {"Horizontal", "Vertical"};
constexpr const char* kConstraintNames[] = {"Flexible", "FixedColumnCount", "FixedRowCount"};

// Division rounded up: 7 children in rows of 3 give (7 + 2) / 3 = 3 rows.
int CeilDiv(int n, int d) {
    return d <= 0 ? 0 : (n + d - 1) / d;
}

}  // namespace

void GridLayoutGroup::Reflect(FieldVisitor& v) {
    LayoutGroup::Reflect(v);
    v.Field("cellSize", cellSize);
    v.Field("spacing", spacing);
    v.Field("startCorner", startCorner, kCornerNames);
    v.Field("startAxis", startAxis, kAxisNames);
    v.Field("constraint", constraint, kConstraintNames);
    v.Field("constraintCount", constraintCount);
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int n = int(rectChildren_.size());
    // A count below 1 is treated as 1, which keeps the divisions valid.
    int count = std::max(1, constraintCount);
    int minColumns, preferredColumns;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = count;
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(n, count);
    } else {
        minColumns = 1;
        // Flexible grids prefer a roughly square shape: 10 children give 4 columns.
        preferredColumns = int(std::ceil(std::sqrt(float(n))));
    }
    float pad = Padding(0);
    // Each column brings one spacing and the last one is taken off again: 3 columns of 100 with
    // spacing 10 need 110 * 3 - 10 = 320, plus padding.
    SetLayoutInputForAxis(pad + (cellSize.x + spacing.x) * minColumns - spacing.x,
                          pad + (cellSize.x + spacing.x) * preferredColumns - spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int n = int(rectChildren_.size());
    int count = std::max(1, constraintCount);
    int minRows;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(n, count);
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = count;
    } else {
        float width = transform().rect().width;
        // Adding one spacing makes up for the last column having none: width 320 without padding
        // gives 330 / 110 = 3. The 0.001 keeps rounding from losing a column that fits exactly.
        int columns = std::max(1, int(std::floor((width - Padding(0) + spacing.x + 0.001f) /
                                                 (cellSize.x + spacing.x))));
        minRows = CeilDiv(n, columns);
    }
    float space = Padding(1) + (cellSize.y + spacing.y) * minRows - spacing.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    // Cells get their size and top-left anchoring here; positions wait for the vertical pass,
    // which knows both dimensions.
    for (RectTransform* c : rectChildren_) {
        // Both anchors sit on one point, so sizeDelta is the cell's actual size.
        c->anchorMin = c->anchorMax = {0, 1};
        c->sizeDelta = cellSize;
    }
}

void GridLayoutGroup::SetLayoutVertical() {
    int n = int(rectChildren_.size());
    // An empty grid stops here because the clamps below need an upper bound of at least 1.
    if (n == 0) return;
    Rect r = transform().rect();
    int count = std::max(1, constraintCount);
    int cellsX = 1, cellsY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = count;
        if (n > cellsX) cellsY = CeilDiv(n, cellsX);
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = count;
        if (n > cellsY) cellsX = CeilDiv(n, cellsY);
    } else {
        cellsX = cellSize.x + spacing.x <= 0
                     ? INT_MAX
                     : std::max(1, int(std::floor((r.width - Padding(0) + spacing.x + 0.001f) /
                                                  (cellSize.x + spacing.x))));
        cellsY = cellSize.y + spacing.y <= 0
                     ? INT_MAX
                     : std::max(1, int(std::floor((r.height - Padding(1) + spacing.y + 0.001f) /
                                                  (cellSize.y + spacing.y))));
    }
    // Relies on the order of Corner: the low bit means right and the high bit lower, so LowerRight
    // (3) gives 1 and 1.
    int cornerX = int(startCorner) % 2, cornerY = int(startCorner) / 2;
    int perMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        perMainAxis = cellsX;
        // Counts just the columns in use, so alignment works on the occupied block: 2 children
        // with room for 5 columns give actualX 2.
        actualX = std::clamp(cellsX, 1, n);
        actualY = std::clamp(cellsY, 1, CeilDiv(n, perMainAxis));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, n);
        actualX = std::clamp(cellsX, 1, CeilDiv(n, perMainAxis));
    }
    Vec2 required{actualX * cellSize.x + (actualX - 1) * spacing.x,
                  actualY * cellSize.y + (actualY - 1) * spacing.y};
    Vec2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        int x, y;
        if (startAxis == Axis::Horizontal) {
            // With 3 cells per row, child 4 lands in column 1 of row 1; a vertical start axis
            // swaps the two roles.
            x = i % perMainAxis;
            y = i / perMainAxis;
        } else {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        // Mirrors the index inside the occupied block: with 3 columns, column 0 becomes 2, so a
        // part-filled last row sits on the right.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(*rectChildren_[i], 0, start.x + (cellSize.x + spacing.x) * x, cellSize.x);
        SetChildAlongAxis(*rectChildren_[i], 1, start.y + (cellSize.y + spacing.y) * y, cellSize.y);
    }
}

}  // namespace engine
