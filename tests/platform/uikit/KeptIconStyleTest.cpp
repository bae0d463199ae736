/*
 * Checks an application style that keeps the standard icons it hands out. Both tests install the
 * style on the running application and then fetch it back from QApplication, so they work on one
 * process-wide object. Icons are compared as pixels through Picture, and as objects through their
 * cache keys.
 */
#include "platform/uikit/KeptIconStyle.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QStyleFactory>
#include <QStyleOption>

#include <memory>

namespace {

// QIcon has no equality of its own, so icons are compared as 16 x 16 images. Both go to one format
// first, because images of different formats compare unequal.
QImage Picture(const QIcon& icon)
{
    return icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TEST(KeptIconStyle, EachStandardIconIsMadeOnceAndLooksAsTheStyleUnderItDrawsIt)
{
    // Read before Install, which replaces the application's style; the plain style made from this
    // name below supplies the pictures to compare with.
    const QString baseName = QApplication::style()->name();
    platform::KeptIconStyle::Install();
    QStyle* kept = QApplication::style();
    ASSERT_NE(dynamic_cast<platform::KeptIconStyle*>(kept), nullptr);
    platform::KeptIconStyle::Install();
    EXPECT_EQ(QApplication::style(), kept) << "installed once a process";

    const std::unique_ptr<QStyle> base(QStyleFactory::create(baseName));
    ASSERT_NE(base, nullptr);
    const struct
    {
        const char* what;
        QStyle::StandardPixmap icon;
    } cases[] = {
        {"a docking pane's close button", QStyle::SP_TitleBarCloseButton},
        {"a docking pane's float button", QStyle::SP_TitleBarNormalButton},
        {"a toolbar's extension button", QStyle::SP_ToolBarHorizontalExtensionButton},
        {"a message box's warning", QStyle::SP_MessageBoxWarning},
    };
    for (const auto& row : cases) {
        const QIcon first = kept->standardIcon(row.icon);
        ASSERT_FALSE(first.isNull()) << row.what;
        // Equal cache keys mean that the second call returned the same icon, not a new one that
        // looks alike.
        EXPECT_EQ(kept->standardIcon(row.icon).cacheKey(), first.cacheKey()) << row.what;
        EXPECT_EQ(Picture(first), Picture(base->standardIcon(row.icon))) << row.what;
    }
}

TEST(KeptIconStyle, AnIconThatPointsTheWayTheTextRunsIsKeptForEachDirection)
{
    platform::KeptIconStyle::Install();
    QStyle* kept = QApplication::style();
    QStyleOption leftToRight;
    leftToRight.direction = Qt::LeftToRight;
    QStyleOption rightToLeft;
    rightToLeft.direction = Qt::RightToLeft;

    const QImage forward = Picture(kept->standardIcon(QStyle::SP_ArrowBack, &leftToRight));
    const QImage backward = Picture(kept->standardIcon(QStyle::SP_ArrowBack, &rightToLeft));
    EXPECT_NE(forward, backward);
    // Asked again after the other direction: an icon kept by its number alone would show the wrong
    // arrow in one of these two checks.
    EXPECT_EQ(Picture(kept->standardIcon(QStyle::SP_ArrowBack, &leftToRight)), forward);
    EXPECT_EQ(Picture(kept->standardIcon(QStyle::SP_ArrowBack, &rightToLeft)), backward);
}
