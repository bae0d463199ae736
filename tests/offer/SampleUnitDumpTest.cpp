/*
 * Prices a sample unit with a section that has no valid price and reads the dump left behind. The
 * dump is loaded from its layout file into a grid, its label column is collected, and the blocks
 * are then found by their printed names. Row order matters here, since the value of the total is
 * looked up from the position of its label.
 */
#include "app/CLanguage.h"
#include "offer/COffer.h"
#include "offer/DumpGrid.h"
#include "platform/grid/CCoreGrid.h"
#include "platform/grid/GridLayoutFile.h"
#include "sections/base/SectionTypeCodes.h"
#include "support/PriceDetailTesting.h"

#include <gtest/gtest.h>

// The price detail of a sample unit whose silencer cannot be priced: its splitters were never
// chosen (its form was not opened), so its pieces come out negative.

namespace {

using namespace SectionType;

constexpr int kDetailLabelColumn = 3;
constexpr int kDetailValueColumn = 18;

using SampleUnitDump = SampleUnitPriceDetailTest;

TEST_F(SampleUnitDump, ASectionThatCannotBePricedLeavesItsBlocksInTheDump)
{
    ASSERT_NO_FATAL_FAILURE(MakeSampleModelUnit(offer, {{PanelFilter}, {Silencer}, {Inspection}}));
    // The dump must be asked for first: this call writes the layout file read below, even though
    // it returns the invalid price.
    EXPECT_EQ(offer.CreateDetailDump(true), COffer::kInvalidPrice);

    std::unique_ptr<GridParam> layout = GridLayoutFile::Read(DumpGrid::LayoutPath(offer));
    ASSERT_TRUE(layout) << "the dump is written";
    CCoreGrid dump;
    dump.SetParam(std::move(layout));
    QStringList labels;
    for (int row = 1; row <= dump.GetRowCount(); ++row)
        labels.append(dump.GetValueRowCol(row, kDetailLabelColumn));
    QString silencer;
    offer.GetSection(1)->GetPrintNameText(silencer);
    QString filter;
    offer.GetSection(0)->GetPrintNameText(filter);
    EXPECT_TRUE(labels.contains(silencer.trimmed())) << qPrintable(labels.join(u'|'));
    EXPECT_FALSE(labels.contains(filter.trimmed())) << "only the section that could not be priced";
    QString totalLabel;
    g_PrintLanguage.GetText(70090, totalLabel);
    // List places count from 0 and grid rows from 1, so a label found at place 4 stands in row 5;
    // hence the + 1 below.
    const qsizetype total = labels.indexOf(totalLabel.trimmed());
    ASSERT_GE(total, 0) << qPrintable(labels.join(u'|'));
    EXPECT_TRUE(dump.GetValueRowCol(int(total) + 1, kDetailValueColumn).startsWith(QStringLiteral("€ -")));
    QString priceHeading;
    g_PrintLanguage.GetText(70270, priceHeading);
    EXPECT_FALSE(labels.contains(priceHeading.trimmed())) << "no price block for a unit without price";
}

} // namespace
