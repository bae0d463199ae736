/*
 * Checks that a label starts out with the application's font and text colour, and that its chained
 * setters change only what they name. Backgrounds are read from a grab of the parent form, since a
 * label without its own lets the form show through.
 */
#include "controls/CLabel.h"
#include "platform/values/ColorRef.h"
#include "support/ScopedPalette.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

TEST(CLabel, UnchangedLooksLikeAPlainStaticText)
{
    ScopedPalette palette;
    QWidget form;
    form.setAutoFillBackground(true);
    auto* label = new CLabel(&form);
    label->setGeometry(0, 0, 80, 20);
    EXPECT_EQ(label->font(), QApplication::font());
    EXPECT_EQ(label->palette().color(QPalette::WindowText),
              colorFromColorRef(systemColorRef(SystemColor::WindowText)));
    // no background of its own: the form's shows through
    EXPECT_EQ(form.grab().toImage().pixelColor(79, 19), form.palette().color(QPalette::Window));
}

TEST(CLabel, ColoursKeepTheirColorRefMeaning)
{
    QWidget form;
    auto* label = new CLabel(&form);
    label->setGeometry(0, 0, 80, 20);
    // Red is the low byte here, so 0xFF0000 is blue and 0x0000FF is red. Pixel (79, 19) is the
    // label's last corner, clear of any text.
    label->SetTextColor(0xFF0000).SetBkColor(0x0000FF);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(form.grab().toImage().pixelColor(79, 19), QColor(Qt::red));
}

TEST(CLabel, FontChangesChain)
{
    CLabel label;
    label.SetFontSize(14).SetFontBold(true).SetFontItalic(true).SetFontName(QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(label.font().pixelSize(), 14);
    EXPECT_TRUE(label.font().bold());
    EXPECT_TRUE(label.font().italic());
    EXPECT_EQ(label.font().family(), u"DejaVu Sans");
    // Taking bold away must leave the size of 14 set earlier.
    label.SetFontBold(false);
    EXPECT_EQ(label.font().weight(), QFont::Normal);
    EXPECT_EQ(label.font().pixelSize(), 14);
}

} // namespace
