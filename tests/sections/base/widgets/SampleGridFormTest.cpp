#include "app/CLanguage.h"
#include "app/CZEFApp.h"
#include "offer/CZEFDoc.h"
#include "offer/COffer.h"
#include "app/DocumentHint.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"
#include "sections/base/widgets/CBaseGrid.h"
#include "sections/base/widgets/CPlenumView.h"
#include "sections/mixing/widgets/CBaseGridRT.h"
#include "sections/other/widgets/CFiltriView.h"
#include "sections/other/CFiltri.h"
#include "support/GridChoice.h"
#include "support/ReviewImages.h"
#include "support/TestArtefacts.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// The section forms as the program shows them: the application on the sample databases, the
// sections made by the offer's factory, each form at its natural size.
class SampleGridForm : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        folder = new TestWorkingFolder;
        if (!folder->ready())
            return;
        platform::profile().writeText(QStringLiteral("Options"), QStringLiteral("Language"), QStringLiteral("English"));
        platform::MessageCapture capture;
        started = theApp.InitInstance();
        startupMessages = capture.texts().join(u'\n');
    }
    static void TearDownTestSuite()
    {
        theApp.ExitInstance();
        delete folder;
        folder = nullptr;
    }

    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(*folder);
        ASSERT_TRUE(started) << qPrintable(startupMessages);
        platform::profile().writeInt(QStringLiteral("Options"), QStringLiteral("Uso interno"), 10);
        document.OnNewDocument();
    }
    void TearDown() override { g_Language.Open(QStringLiteral("English")); }

    template <class View = CBaseGrid>
    std::unique_ptr<View> Open(int type)
    {
        CBaseSect* section = document.GetOffer()->CreateSection(type, -1);
        section->m_state.loaded = true;
        auto view = std::make_unique<View>(&document);
        view->m_pSect = section;
        view->m_nTypeCode = type;
        view->OnInitialUpdate();
        return view;
    }

    static void Choose(CBaseGrid& view, int kind, int value) { ASSERT_TRUE(ChooseInGrid(view.Grid(), kind, value)); }

    // The form at its natural size, kept in the test artefacts and for review.
    static void Picture(QWidget& view, const QString& name)
    {
        view.resize(view.minimumSize());
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        QApplication::processEvents();
        const QImage image = view.grab().toImage();
        image.save(TestArtefactPath(name + QStringLiteral(".png")));
        SaveImageForReview(image, name);
    }

    static inline TestWorkingFolder* folder = nullptr;
    static inline bool started = false;
    static inline QString startupMessages;
    CZEFDoc document;
};

} // namespace

// Both plenums show the rows of type 16, loaded at the end of the initial update and not before.
TEST_F(SampleGridForm, BothPlenumsShowTheRowsOfType16)
{
    for (int type : {16, 24}) {
        CBaseSect* plenum = document.GetOffer()->CreateSection(type, -1);
        CPlenumView view(&document);
        view.m_pSect = plenum;
        view.Grid().SetSection(plenum);
        view.Grid().SetupGrid(CBaseGrid::kValueColumnWidth);
        EXPECT_FALSE(view.Grid().Rows().IsLoaded()) << type;

        view.OnInitialUpdate();
        QList<int> kinds;
        for (int row = 1; row <= view.Grid().Rows().GetRowCount(); ++row)
            kinds.append(view.Grid().Rows().GetRow(row).kind.kind);
        EXPECT_EQ(kinds, (QList<int>{161, 162, 227, 232})) << type;
        EXPECT_EQ(plenum->GetTypeCode(), type);
        EXPECT_EQ(plenum->GetAccessoryValue(232), 617) << type;
    }
}

// The catalogue holds the values that the filter rules name, and the view follows them.
TEST_F(SampleGridForm, TheSampleBagFilterFollowsTheRules)
{
    auto view = Open<CFiltriView>(11);
    CBaseSect& bag = *view->m_pSect;
    Choose(*view, 6, 840);
    Choose(*view, 252, 841);
    EXPECT_EQ(bag.GetAccessoryValue(252), 668);
    Choose(*view, 6, 752);
    EXPECT_FALSE(bag.m_state.calculated);
    EXPECT_FALSE(view->Control(CFiltriView::IDC_PRICE)->isHidden());
    EXPECT_EQ(qobject_cast<QLabel*>(view->Control(CFiltriView::IDC_PRICE_CAPTION))->text(),
              u"Total list price for one filter set");
}

// A recompute of the unit arranges the filter's cells for the unit as it is before the summary
// reads them: the first line is the clean drop of the sample bag's law at the face velocity, the
// fourth the main cells' bag length.
TEST_F(SampleGridForm, TheFilterSummaryShowsTheDropOfTheUnitsCells)
{
    COffer& unit = *document.GetOffer();
    unit.EditUnit().m_nIdModel = 9;
    unit.EditUnit().m_dWidth = 1320.0;
    unit.EditUnit().m_dHeight = 1010.0;
    unit.EditUnit().m_nAirFlow = 8000;
    auto view = Open<CFiltriView>(11);
    auto& bag = dynamic_cast<CFiltri&>(*view->m_pSect);
    bag.LoadMachineData(unit.Unit().m_nIdModel);
    ASSERT_EQ(bag.m_arrangement.faceAreaM2, 0.0) << "the model's data give no cells yet";

    view->OnUpdate(nullptr, HintRecompute, nullptr);
    ASSERT_GT(bag.m_arrangement.faceAreaM2, 0.0);
    const FilterStage& cells = bag.m_arrangement.stages[0];
    // the bag's law: coefficient x (0.350464 x face velocity)^exponent
    const double velocityMs = 8000.0 / 3600.0 / bag.m_arrangement.faceAreaM2;
    const double cleanDropPa = cells.dropCoefficient * std::pow(0.350464 * velocityMs, cells.dropExponent);
    ASSERT_GT(cleanDropPa, 1.0);
    const QStringList lines = view->m_title.text().split(u'\n');
    EXPECT_EQ(lines.value(0), QStringLiteral("Pressure drop, clean filter: %1 Pa").arg(qRound(cleanDropPa)));
    EXPECT_EQ(lines.value(3), QStringLiteral("Bag length %1").arg(cells.depthMm));
}

// The fan shows every accessory kind of the catalogue until its own form comes; a bare fan
// component greys the inlet diaphragm.
TEST_F(SampleGridForm, TheFanShowsAllItsAccessoryRows)
{
    auto view = Open(21);
    const AccessoryRowsModel& rows = view->Grid().Rows();
    EXPECT_EQ(rows.GetRowCount(), view->m_pSect->GetAccessoryCount());
    EXPECT_GE(rows.GetRowCount(), 30);
    for (int row = 1; row <= rows.GetRowCount(); ++row)
        EXPECT_TRUE(rows.GetRow(row).filled) << row;
    EXPECT_EQ(view->m_pSect->GetAccessoryValue(52), 148);
    EXPECT_TRUE(view->Grid().IsAccessoryRowFree(296));
    Choose(*view, 298, 828);
    EXPECT_TRUE(view->Grid().IsAccessoryRowDisabled(296));
    EXPECT_EQ(view->m_pSect->GetAccessoryValue(296), rows.GetRow(rows.FindKindRow(296)).kind.defaultValue);
}

namespace {

struct LanguageCase
{
    const char* language;
    const char* calculate;
};

void PrintTo(const LanguageCase& value, std::ostream* out)
{
    *out << value.language;
}

class SampleGridFormPictures : public SampleGridForm, public testing::WithParamInterface<LanguageCase>
{
};

} // namespace

// A bag filter from the catalogue, the same filter with data typed by hand, a plenum and a mixing
// chamber page.
TEST_P(SampleGridFormPictures, FilterAndPlenumForms)
{
    const QString language = QString::fromLatin1(GetParam().language);
    ASSERT_TRUE(g_Language.Open(language));

    auto bag = Open<CFiltriView>(11);
    bag->OnUpdate(nullptr, HintSectionsLoaded, nullptr);
    EXPECT_FALSE(bag->Control(CFiltriView::IDC_VARIANT)->isHidden());
    EXPECT_TRUE(bag->Control(CFiltriView::IDC_CALCULATE)->isHidden());
    Picture(*bag, QStringLiteral("grid-form-bag-filter-%1").arg(language));

    Choose(*bag, 6, 752);
    FilterTypedData& typed = dynamic_cast<CFiltri&>(*bag->m_pSect).m_typed;
    typed.cleanPressureDropPa = 80;
    typed.finalPressureDropPa = 250;
    typed.setPrice = 420.0;
    typed.description = QStringLiteral("ePM1 55%");
    typed.bagLengthMm = 600;
    typed.energyClass = QStringLiteral("B");
    typed.pockets = QStringLiteral("8");
    bag->OnUpdate(nullptr, HintRecompute, nullptr);
    auto* calculate = qobject_cast<QAbstractButton*>(bag->Control(CFiltriView::IDC_CALCULATE));
    EXPECT_FALSE(calculate->isHidden());
    EXPECT_EQ(calculate->text(), QString::fromUtf8(GetParam().calculate));
    Picture(*bag, QStringLiteral("grid-form-bag-filter-typed-%1").arg(language));

    auto plenum = Open<CPlenumView>(24);
    Picture(*plenum, QStringLiteral("grid-form-plenum-%1").arg(language));
    EXPECT_GE(plenum->Grid().Rows().GetRowCount(), 4);

    // the page of a three-damper chamber in its tabbed view
    auto chamber = Open<CBaseGridRT>(8);
    chamber->OnUpdate(nullptr, 5, nullptr);
    EXPECT_EQ(chamber->m_pSect->GetAccessoryValue(41), 93);
    EXPECT_GT(chamber->Grid().Rows().FindKindRow(263), 0);
    Picture(*chamber, QStringLiteral("chamber-page-%1").arg(language));

    auto fan = Open(21);
    Choose(*fan, 298, 828);
    Picture(*fan, QStringLiteral("grid-form-fan-%1").arg(language));
}

INSTANTIATE_TEST_SUITE_P(Languages, SampleGridFormPictures,
                         testing::Values(LanguageCase{"English", "Calculate"}, LanguageCase{"Italiano", "Calcola"}));
