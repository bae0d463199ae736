#include "app/AppGlobals.h"
#include "offer/COffer.h"
#include "sections/mixing/CCamereMiscela.h"
#include "sections/mixing/MixingChamberCodes.h"
#include "sections/other/CGiunzioneSect.h"
#include "support/SourceTree.h"
#include "support/TestArtefacts.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

TEST(CGiunzioneSect, ItIsTwoFrameProfilesLongOnceItKnowsTheModel)
{
    COffer offer;
    CBaseSect* junction = offer.CreateSection(25, -1);
    ASSERT_NE(junction, nullptr);
    EXPECT_EQ(junction->GetLength(), -1.0);
    EXPECT_FALSE(junction->IsComplete());

    junction->LoadMachineData(7);
    EXPECT_TRUE(junction->IsComplete()) << "no table to read: the model is enough";
    EXPECT_EQ(junction->m_catalogue.idModelLoaded, 7);
    // 40 mm profiles of the first series, 50 mm of the second, none of another
    const struct
    {
        qint16 series;
        double length;
    } cases[] = {{1, 80.0}, {2, 100.0}, {3, 0.0}};
    for (const auto& c : cases) {
        offer.EditUnit().m_nProfileSeries = c.series;
        EXPECT_EQ(junction->GetLength(), c.length) << c.series;
        EXPECT_EQ(junction->m_dLength, c.length) << "stored too";
    }

    // the production-data editor's fixed length holds while it works
    junction->m_casing.fixedLengthMm = 120.0;
    offer.EditSession().m_bProductionMode = true;
    EXPECT_EQ(junction->GetLength(), 120.0);
}

TEST(CGiunzioneSect, NoModuleEndsAfterAJunction)
{
    COffer offer;
    offer.CreateSection(25, -1);
    // before a plate recuperator any other section would end its module
    offer.CreateSection(22, -1);
    CBaseSect* junction = offer.GetSection(0);
    junction->LoadMachineData(1);
    EXPECT_FALSE(junction->IsModuleBreakAfter(99999.0, 5));
}

namespace {

using namespace SectionType;

// A unit row of real offer sections, the junction among them, drawn with the shipped pictures.
class JunctionDrawingTest : public testing::Test
{
protected:
    void SetUp() override
    {
        savedDrawingsPath = g_DrawingsPath;
        g_DrawingsPath = DataPath(QStringLiteral("/DWG/"));
    }
    void TearDown() override { g_DrawingsPath = savedDrawingsPath; }

    // The sections of these types in order; the first junction among them.
    CGiunzioneSect& Row(const QList<int>& types)
    {
        offer.ClearSections();
        offer.EditUnit().m_nSplitIndex = -1;
        for (const int type : types)
            offer.CreateSection(type, -1);
        offer.RenumberSections(false);
        CGiunzioneSect* junction = nullptr;
        for (int i = 0; i < offer.GetSectionCount() && !junction; ++i)
            junction = dynamic_cast<CGiunzioneSect*>(offer.GetSection(i));
        EXPECT_NE(junction, nullptr);
        return *junction;
    }

    // the width the junction takes in a row 100 high; 0 when it draws nothing
    static int Draw(CGiunzioneSect& junction)
    {
        return junction.DrawSection(nullptr, 10, 0, 0, 100, false);
    }

    QString savedDrawingsPath;
    COffer offer;
};

} // namespace

// What the junction draws by its neighbours: recuperators and the three-damper chamber break the
// casing, a section with the double-unit flag starts the stacked part.
TEST_F(JunctionDrawingTest, ItsPictureFollowsTheSectionsBeforeAndAfterIt)
{
    const int kNone = -2; // the chamber's execution left unset
    const struct
    {
        const char* what;
        QList<int> types;
        bool doubleUnitBefore;
        int chamberWall;      // of a one-damper chamber after the junction; 0 none
        int chamberExecution; // its damper execution, kNone unset
        const char* picture;  // nullptr: nothing drawn
    } cases[] = {
        {"between two filters", {PanelFilter, Junction, PanelFilter}, false, 0, kNone, "giunzione"},
        {"between a fan and a coil", {Fan, Junction, HeatingWaterCoil}, false, 0, kNone, "giunzione"},
        {"first in the row", {Junction, PanelFilter}, false, 0, kNone, "Apre"},
        {"after a plate recuperator", {PlateRecovery, Junction, PanelFilter}, false, 0, kNone, "Apre"},
        {"after a rotary recuperator", {RotaryRecovery, Junction, PanelFilter}, false, 0, kNone, "Apre"},
        {"after a three-damper chamber", {ThreeDamperChamber, Junction, PanelFilter}, false, 0, kNone, "Apre"},
        {"after a two-damper chamber, which breaks nothing", {TwoDamperChamber, Junction, PanelFilter}, false, 0,
         kNone, "giunzione"},
        {"after a double unit", {PanelFilter, Junction, PanelFilter}, true, 0, kNone, "Apre"},
        {"after a double unit, before a front-damper chamber of another execution",
         {PanelFilter, Junction, MixingChamber}, true, MixingChamberCode::kFrontWall, 51, nullptr},
        {"after a double recuperator, before that chamber", {PlateRecovery, Junction, MixingChamber}, true,
         MixingChamberCode::kFrontWall, 51, nullptr},
        {"after a double unit, before a front-damper chamber of the standard execution",
         {PanelFilter, Junction, MixingChamber}, true, MixingChamberCode::kFrontWall, 52, "Apre"},
        {"after a double unit, before a front-damper chamber without execution",
         {PanelFilter, Junction, MixingChamber}, true, MixingChamberCode::kFrontWall, kNone, "Apre"},
        {"after a double unit, before a side-damper chamber", {PanelFilter, Junction, MixingChamber}, true,
         MixingChamberCode::kSideWall, 51, "Apre"},
        {"after a double unit, before a two-damper chamber", {PanelFilter, Junction, TwoDamperChamber}, true,
         MixingChamberCode::kFrontWall, 51, "Apre"},
        {"without double unit, before the front-damper chamber", {PanelFilter, Junction, MixingChamber}, false,
         MixingChamberCode::kFrontWall, 51, "giunzione"},
        {"last, after a filter", {PanelFilter, Junction}, false, 0, kNone, "Chiude"},
        {"before a plate recuperator", {PanelFilter, Junction, PlateRecovery}, false, 0, kNone, "Chiude"},
        {"before a rotary recuperator", {PanelFilter, Junction, RotaryRecovery}, false, 0, kNone, "Chiude"},
        {"before a three-damper chamber", {PanelFilter, Junction, ThreeDamperChamber}, false, 0, kNone, "Chiude"},
        {"last, after a double unit", {PanelFilter, Junction}, true, 0, kNone, nullptr},
        {"last, after a recuperator", {PlateRecovery, Junction}, false, 0, kNone, nullptr},
        {"between two recuperators", {PlateRecovery, Junction, RotaryRecovery}, false, 0, kNone, nullptr},
        {"alone", {Junction}, false, 0, kNone, nullptr},
    };
    for (const int arrangement : {2, 3}) {
        offer.EditUnit().m_nArrangement = arrangement;
        const bool onBaseFrame = arrangement == 3;
        for (const auto& c : cases) {
            const QString what = QStringLiteral("%1, arrangement %2").arg(QString::fromLatin1(c.what)).arg(arrangement);
            CGiunzioneSect& junction = Row(c.types);
            const int at = junction.GetPosition();
            if (CBaseSect* before = offer.GetPrevSection(at, 1))
                before->m_place.doubleUnit = c.doubleUnitBefore;
            if (c.chamberWall != 0) {
                CBaseSect* chamber = offer.GetNextSection(at, 1);
                chamber->SetAccessoryValue(MixingChamberCode::kWallKind, c.chamberWall);
                if (c.chamberExecution != kNone)
                    chamber->SetAccessoryValue(MixingChamberCode::kDamperExecutionKind, c.chamberExecution);
            }
            junction.m_symbol.openingDoor = true;
            const int width = Draw(junction);
            EXPECT_FALSE(junction.m_symbol.openingDoor) << qPrintable(what);
            if (!c.picture) {
                EXPECT_EQ(width, 0) << qPrintable(what);
                continue;
            }
            const QString picture = QString::fromLatin1(c.picture) + (onBaseFrame ? "P" : "") + ".emf";
            EXPECT_GT(width, 0) << qPrintable(what);
            EXPECT_EQ(junction.m_symbol.fileName, picture) << qPrintable(what);
            EXPECT_TRUE(junction.m_symbol.picture.IsLoaded()) << qPrintable(what);
            // the base-frame pictures reach 4 below the row
            EXPECT_EQ(junction.m_symbol.rect.bottom(), onBaseFrame ? 104 : 100) << qPrintable(what);
            // its closing door is the row's: no second door after it
            EXPECT_EQ(junction.m_symbol.closingDoor, QString::fromLatin1(c.picture) != "Chiude") << qPrintable(what);
        }
    }
}

TEST_F(JunctionDrawingTest, OnTheUpperLevelItKeepsThePlainPicturesOnABaseFrame)
{
    offer.EditUnit().m_nArrangement = 3;
    CGiunzioneSect& junction = Row({PanelFilter, Junction, PanelFilter});
    for (int i = 0; i < offer.GetSectionCount(); ++i)
        offer.GetSection(i)->m_place.onTop = true;
    ASSERT_GT(Draw(junction), 0);
    EXPECT_EQ(junction.m_symbol.fileName, "giunzione.emf");
}

// The picture of each name is loaded, so that a door gives way to the joint again.
TEST_F(JunctionDrawingTest, AJunctionThatDrewADoorDrawsItsJointOnceASectionFollows)
{
    CGiunzioneSect& junction = Row({PanelFilter, Junction});
    ASSERT_GT(Draw(junction), 0);
    EXPECT_EQ(junction.m_symbol.fileName, "Chiude.emf");
    // the door pictures are 40 px wide, the joint 24 px, both 200 px high
    EXPECT_NEAR(junction.m_symbol.picture.GetAspectRatio(), 200.0 / 40.0, 0.01);

    offer.CreateSection(PanelFilter, -1);
    offer.RenumberSections(false);
    ASSERT_GT(Draw(junction), 0);
    EXPECT_EQ(junction.m_symbol.fileName, "giunzione.emf");
    EXPECT_NEAR(junction.m_symbol.picture.GetAspectRatio(), 200.0 / 24.0, 0.01);
    // the base's composition from the type's symbol (SEZ25) does not replace it
    junction.UpdateSymbolName(false);
    EXPECT_EQ(junction.m_symbol.fileName, "giunzione.emf");
}

// The doors and joints on a base frame and on feet, side by side, for people to look at.
TEST_F(JunctionDrawingTest, ThePicturesOnABaseFrameAreKeptAsAScreenshot)
{
    QImage sheet(700, 260, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    int left = 20;
    for (const int arrangement : {2, 3}) {
        offer.EditUnit().m_nArrangement = arrangement;
        for (const QList<int>& types : {QList<int>{Junction, PanelFilter}, QList<int>{PanelFilter, Junction, PanelFilter},
                                        QList<int>{PanelFilter, Junction}}) {
            CGiunzioneSect& junction = Row(types);
            const int width = junction.DrawSection(&painter, left, 30, 0, 230, true);
            EXPECT_GT(width, 0);
            painter.drawLine(left - 5, 230, left + width + 5, 230); // the row's bottom
            left += width + 30;
        }
        left += 40;
    }
    painter.end();
    ASSERT_TRUE(sheet.save(TestArtefactPath(QStringLiteral("junction-pictures.png"))));
}

TEST_F(JunctionDrawingTest, ItWeighsAndCostsNothingAndNamesNoNeighbourKind)
{
    CGiunzioneSect& junction = Row({PanelFilter, Junction, PanelFilter});
    junction.LoadMachineData(1);
    EXPECT_EQ(junction.GetWeight(), 0.0);
    EXPECT_EQ(junction.GetNeighbourKind(1), 0);
    EXPECT_EQ(junction.GetNeighbourKind(2), 0);
    EXPECT_EQ(junction.m_price.lines.size(), 2);
    EXPECT_FALSE(junction.m_casing.door.hasHandles);
    EXPECT_FALSE(junction.m_casing.door.hasHinges);
    Currency total(1, 0);
    junction.ComputePrice(total);
    EXPECT_EQ(total, Currency());
    EXPECT_TRUE(junction.HasOwnPriceLines()) << "priced, at nothing";

    // "/d" numbers are texts, not accessory kinds as on other grid sections
    QString text;
    junction.ExpandTextCode(0, QStringLiteral("/d0"), text);
    EXPECT_EQ(text, QStringLiteral("2"));
    junction.ExpandTextCode(0, QStringLiteral("/d22"), text);
    EXPECT_NE(text, QStringLiteral("Err#3")) << "no accessory kind 22 asked for";
}
