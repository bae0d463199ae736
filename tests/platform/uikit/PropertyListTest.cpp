#include "platform/uikit/PropertyList.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// A fill of many rows fits the columns once, when it ends, and then every name shows whole; a
// change made later, outside a fill, fits them at once.
TEST(PropertyList, AFillFitsTheColumnsOnceWhenItEnds)
{
    platform::PropertyList list;
    list.resize(300, 400);
    list.show();
    QSignalSpy resized(list.header(), &QHeaderView::sectionResized);
    QString longest;
    {
        const platform::PropertyList::Filling filling(list);
        const int group = list.AddGroup(QStringLiteral("Modules"));
        for (int row = 1; row <= 20; ++row) {
            longest = QStringLiteral("Module %1 ").arg(row) + QString(row, u'm');
            list.AddProperty(group, longest, QStringLiteral("%1 mm").arg(row * 100));
            list.SetPropertyValue(group, row - 1, QStringLiteral("%1 mm").arg(row * 110));
        }
        EXPECT_TRUE(resized.isEmpty()) << "nothing fitted while the rows come";
    }
    const auto namesResized = [&] {
        return std::count_if(resized.cbegin(), resized.cend(), [](const QList<QVariant>& args) { return args[0].toInt() == 0; });
    };
    EXPECT_EQ(namesResized(), 1);
    EXPECT_GE(list.columnWidth(0), list.fontMetrics().horizontalAdvance(longest));
    resized.clear();
    const QString longer = longest + QStringLiteral(" and more");
    list.SetPropertyCaption(0, 0, longer);
    EXPECT_EQ(namesResized(), 1);
    EXPECT_GE(list.columnWidth(0), list.fontMetrics().horizontalAdvance(longer));
}

} // namespace
