/*
 * Checks a combo box whose list is made on first opening and may be wider than the box.
 */
#include "platform/uikit/WidePopupComboBox.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QTest>

TEST(WidePopupComboBox, TheListIsMadeWhenFirstOpenedAndOpensAtLeastItsWidth)
{
    constexpr int kListWidth = 300;
    platform::WidePopupComboBox box(kListWidth);
    box.setFixedWidth(120);
    box.addItem(QStringLiteral("TMP0 - roof unit"));
    box.addItem(QStringLiteral("TMP1"));
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    // Looked up with findChild, because view() would itself make the list and so spoil the check.
    EXPECT_EQ(box.findChild<QAbstractItemView*>(), nullptr) << "no list before it opens";

    box.showPopup();
    const QAbstractItemView* list = box.view();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    EXPECT_GE(list->width(), kListWidth);
    EXPECT_EQ(box.width(), 120) << "the box keeps its own width";
    box.hidePopup();
}
