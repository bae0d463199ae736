/*
 * Grabs a coloured button and reads one pixel near its corner, once enabled and once disabled.
 */
#include "controls/CClrButton.h"

#include "platform/values/ColorRef.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

TEST(CClrButtonTest, FaceColourAndTheSystemFaceWhenDisabled)
{
    CClrButton button;
    button.resize(80, 30);
    // The second value is the face: 0x0000FF is red, with red in the low byte.
    button.SetColors(0xFFFFFF, 0x0000FF);

    EXPECT_EQ(button.grab().toImage().pixel(6, 6), qRgb(255, 0, 0));

    button.setEnabled(false);
    EXPECT_EQ(button.grab().toImage().pixel(6, 6), button.palette().color(QPalette::Button).rgb());
}

} // namespace
