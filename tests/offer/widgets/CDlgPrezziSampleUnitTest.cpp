#include "offer/widgets/CDlgPrezziSheet.h"

#include "app/CZEFApp.h"
#include "offer/CZEFDoc.h"
#include "platform/values/NumberHelpers.h"
#include "offer/COffer.h"
#include "offer/widgets/CDlgPrezzi.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"
#include "sections/base/AccessoryKindRow.h"
#include "sections/base/CBaseSectGrid.h"
#include "support/SectionRow.h"
#include "support/TestArtefacts.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLocale>
#include <QTest>

namespace {

// A complete section of the sample catalogue, priced from its accessories and door hardware.
class CompleteSection : public CBaseSectGrid
{
public:
    using CBaseSectGrid::CBaseSectGrid;
    bool IsCompleteAsIs() const override { return true; }
};

// The sheet over a sized unit of the program started on the sample databases, in each sample
// language: the sections' accessory prices add up, the sheet names what is not priced yet, and a
// picture of it is kept for people to look at.
class PriceSheetSampleUnit : public testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        platform::profile().writeText(QStringLiteral("Options"), QStringLiteral("Language"), QString::fromLatin1(GetParam()));
        ASSERT_TRUE(theApp.InitInstance()) << qPrintable(capture.texts().join(u'\n'));
        document.OnNewDocument();
    }
    // The program takes the language's locale as the default; later tests expect theirs back.
    void TearDown() override
    {
        theApp.ExitInstance();
        QLocale::setDefault(previousLocale);
    }

    const QLocale previousLocale;
    platform::MessageCapture capture;
    TestWorkingFolder folder;
    CZEFDoc document;
};

TEST_P(PriceSheetSampleUnit, PricesASizedUnitAndNamesWhatIsNotPricedYet)
{
    COffer& offer = *document.GetOffer();
    // SAMPLE 03, 880 x 720 mm, 100 mm panels: a fan and a bag filter, each with a door
    offer.EditUnit().m_nIdModel = 3;
    offer.EditUnit().m_dWidth = 880;
    offer.EditUnit().m_dHeight = 720;
    offer.EditUnit().m_nInnerWidth = 780;
    offer.EditUnit().m_nInnerHeight = 520;
    offer.EditUnit().m_nPanelThicknessCode = 2;
    // the model's limits and structure templates, as a unit load reads them
    offer.LoadMachinePanelLimits();
    BuildSectionRow<CompleteSection>(offer, {{21}, {11}});
    Currency sum;
    for (int i = 0; i < 2; ++i) {
        CBaseSect& section = *offer.GetSection(i);
        section.SetNameText(i == 0 ? 10400 : 10310);  // as the fan and the bag filter name themselves
        section.LoadAccessoryCatalogue(theApp.m_pRsAccessories);
        section.LoadSheetMetalPieces();
        section.ComputeSheetMetalArea();
        section.m_casing.door.hasHandles = section.m_casing.door.hasHinges = true;
        Currency price;
        section.ComputePrice(price);
        ASSERT_GT(price, Currency());
        sum += price;
    }
    offer.EditUnit().m_dDiscount = 5.0;

    CDlgPrezziSheet sheet(QStringLiteral("Calcolo prezzi"), document);
    ASSERT_TRUE(sheet.OnInitDialog());
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    CDlgPrezzi& page = sheet.Page();

    EXPECT_TRUE(offer.HasPrice());
    EXPECT_GE(offer.Figures().m_curListPrice, sum);
    EXPECT_LT(offer.Figures().m_curListPrice - sum, Currency(1, 0));
    EXPECT_EQ(page.Value(CDlgPrezzi::UnitPrice).text(), FormatCurrency(offer.Figures().m_curUnitPrice));
    EXPECT_EQ(offer.SectionsWithoutOwnPrice(), (QList<int>{0, 1}));
    const QString notes = page.Value(CDlgPrezzi::Notes).text();
    EXPECT_TRUE(notes.contains(QStringLiteral("1. ") + offer.GetSection(0)->m_strName)) << qPrintable(notes);
    EXPECT_TRUE(notes.contains(QStringLiteral("2. ") + offer.GetSection(1)->m_strName)) << qPrintable(notes);
    EXPECT_FALSE(offer.GetSection(0)->m_strName.trimmed().isEmpty());
    EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
    sheet.grab().save(TestArtefactPath(QStringLiteral("unit-price-sheet-%1.png").arg(QString::fromLatin1(GetParam()))));
}

INSTANTIATE_TEST_SUITE_P(Languages, PriceSheetSampleUnit, testing::Values("English", "Italiano", "Finnish"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
