#pragma once

#include <QString>

struct infoPannelliSezione;
struct infoPareteSezione;

// Test pictures of production geometry, written as SVG (millimetres, y up): not the production
// drawing, only enough of it to see what a producer appended.
//
// A module in one view shows its CAD objects and drawing records of that view: lines and
// rectangles (pen 2 dashed), dimensions with their measured value (or their text), block
// insertions as marked rectangles with the block's name. A face shows its outline, its panels
// and its omega profiles (excluded ones dashed). Each layer has its own colour.
namespace CadSvgPicture {

bool WriteModuleView(const infoPannelliSezione& module, int view, const QString& path);
bool WriteFace(const infoPareteSezione& face, const QString& path);

} // namespace CadSvgPicture
