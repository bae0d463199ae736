#pragma once

#include <QString>

class CCoreGrid;

// The rows that sections append to their report grid after their accessory rows: each goes at
// the end of the grid with its text in the label column.
namespace detail_rows {

constexpr int kLabelColumn = 3;

// Appends an empty row; answers its number.
int Append(CCoreGrid& grid);
// Appends a row whose label column holds the text; answers the row's number.
int Append(CCoreGrid& grid, const QString& text);
// Writes a value into another column of a row.
void Put(CCoreGrid& grid, int row, int column, const QString& text);
// A damper row's value in the print language: the number of dampers and the air velocity through
// them, m/s, after a blank.
QString DamperVelocity(int count, double velocityMs);

} // namespace detail_rows
