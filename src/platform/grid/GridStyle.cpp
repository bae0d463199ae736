/*
 * Lays one style over another attribute by attribute and turns a cell font into a QFont. The
 * merges rest on one rule: an attribute set in the upper style wins, an unset one leaves the lower
 * style as it was.
 */
#include "platform/grid/GridStyle.h"

#include <QFont>
#include <QGuiApplication>

namespace {

template <typename T>
void mergeAttribute(std::optional<T>& target, const std::optional<T>& over)
{
    // Tests whether the attribute is set, not its value: bold false laid over bold true gives
    // false. A merge can therefore never return an attribute to unset.
    if (over)
        target = over;
}

} // namespace

void GridFont::Merge(const GridFont& over)
{
    mergeAttribute(face, over.face);
    mergeAttribute(size, over.size);
    mergeAttribute(bold, over.bold);
    mergeAttribute(italic, over.italic);
    mergeAttribute(underline, over.underline);
}

QFont GridFont::ToQFont() const
{
    QFont font = QGuiApplication::font();
    if (face)
        font.setFamilies({*face});
    // Qt accepts only point sizes above zero, so a size of 0 or less keeps the application font's
    // size.
    if (size && *size > 0)
        font.setPointSizeF(*size);
    if (bold)
        font.setBold(*bold);
    if (italic)
        font.setItalic(*italic);
    if (underline)
        font.setUnderline(*underline);
    return font;
}

void GridStyle::SetBorders(const GridBorder& border)
{
    borders.fill(border);
}

void GridStyle::Merge(const GridStyle& over)
{
    mergeAttribute(value, over.value);
    font.Merge(over.font);
    mergeAttribute(textColor, over.textColor);
    mergeAttribute(interior, over.interior);
    mergeAttribute(horizontalAlignment, over.horizontalAlignment);
    mergeAttribute(verticalAlignment, over.verticalAlignment);
    mergeAttribute(wrapText, over.wrapText);
    for (size_t side = 0; side < borders.size(); ++side)
        mergeAttribute(borders[side], over.borders[side]);
    mergeAttribute(readOnly, over.readOnly);
    mergeAttribute(control, over.control);
    mergeAttribute(choiceList, over.choiceList);
    mergeAttribute(choiceKeyColumn, over.choiceKeyColumn);
    mergeAttribute(choiceTextColumn, over.choiceTextColumn);
    mergeAttribute(checkedValue, over.checkedValue);
    mergeAttribute(uncheckedValue, over.uncheckedValue);
}
