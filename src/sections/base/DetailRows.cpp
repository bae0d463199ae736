/*
 * Appends rows to the end of a section's report grid, fills single cells and formats the damper
 * text; the text form of Append builds on the empty one and on Put.
 */
#include "sections/base/DetailRows.h"

#include "app/TextMarks.h"
#include "platform/grid/CCoreGrid.h"
#include "platform/values/LocaleNumbers.h"

namespace {

constexpr int kDamperVelocityText = 975803;

} // namespace

namespace detail_rows {

int Append(CCoreGrid& grid)
{
    const int row = grid.GetRowCount() + 1;
    grid.InsertRows(row, 1);
    return row;
}

int Append(CCoreGrid& grid, const QString& text)
{
    const int row = Append(grid);
    Put(grid, row, kLabelColumn, text);
    return row;
}

void Put(CCoreGrid& grid, int row, int column, const QString& text)
{
    grid.SetValueRange(GridRange(row, column), text);
}

QString DamperVelocity(int count, double velocityMs)
{
    // The number is formatted with a decimal point first, 2.5 as 2.50, and LocalDecimalMarks then
    // adapts it.
    return u' ' + PrintTextWith(kDamperVelocityText, {QString::number(count), LocalDecimalMarks(QString::asprintf("%.2f", velocityMs))});
}

} // namespace detail_rows
