/*
 * Drives the section palette through its real buttons and checks what becomes of the unit in the
 * frame. Each test builds a row of sections from type codes, clicks buttons by their id and
 * compares the row of types that results, or the message that refuses the click. Ids, types and
 * visibility are read from the palette's own table, so the tests that loop over it also cover rows
 * added later. The last tests look at the headings, tips and captions, which change language only
 * when the document sends the matching hint.
 */
#include "ui/UnitFrameFixture.h"

#include "app/CLanguage.h"
#include "app/InterfaceText.h"
#include "controls/CLabel.h"
#include "controls/CTrackLookButton.h"
#include "platform/messages/MessageBox.h"
#include "ui/CSelSectionView.h"
#include "ui/CWorkspaceBar1.h"

#include <QApplication>
#include <QPushButton>

namespace {

class SectionPaletteTest : public UnitFrameTest
{
protected:
    void SetUp() override
    {
        UnitFrameTest::SetUp();
        // The base SetUp has to run first, since frame is dereferenced here.
        frame->SetRecomputeOnChange(false);
    }
    CSelSectionView& Palette() const { return *frame->GetPalettePane()->GetPaletteView(); }
    void Click(int id) const { Palette().GetButton(id)->click(); }
};

} // namespace

TEST_F(SectionPaletteTest, EachOfferedButtonAddsASectionOfItsTypeAFanItsCompanionToo)
{
    for (const CSelSectionView::PaletteButton& row : CSelSectionView::PaletteTable()) {
        if (!row.shown)
            continue;
        // Starting from an empty unit for each row makes the resulting list exactly what one click
        // added.
        Build({});
        Click(row.id);
        // a water coil takes its kind (3 or 4) from the offer's factory
        const QList<int> expected = row.type == 21 ? QList<int>{21, 24} : QList<int>{row.type};
        // A row of type 21 has to give {21, 24}, with the companion directly behind; a row of
        // another type gives a single section.
        EXPECT_EQ(Types(), expected) << row.id;
    }
    // after the selected section, as every palette addition
    Build({10, 5, 16});
    // With index 0 selected the new 10 goes in behind the first section: {10, 5, 16} becomes {10,
    // 10, 5, 16}, where appending at the end would give {10, 5, 16, 10}.
    Offer().EditRow().m_nSelectedIndex = 0;
    Click(1092);
    EXPECT_EQ(Types(), (QList<int>{10, 10, 5, 16}));
}

TEST_F(SectionPaletteTest, AWaterCoilAfterAFilterIsACoolingOrHeatingCoil)
{
    for (const int type : {3, 4}) {
        Build({10});
        for (const CSelSectionView::PaletteButton& row : CSelSectionView::PaletteTable()) {
            if (row.type == type)
                Click(row.id);
        }
        // The loop clicks every row of this type, so the check also requires that the table has
        // exactly one: a second row would add a third section.
        ASSERT_EQ(Types(), (QList<int>{10, type}));
        EXPECT_EQ(Offer().GetSection(1)->m_nNameText, type == 3 ? 10220 : 10230);
    }
}

TEST_F(SectionPaletteTest, HeatRecoveryIsRefusedWithTheReasonOrAdded)
{
    const struct
    {
        const char* name;
        QList<int> unit;
        int model;
        // Written to the unit's split mark; -1 is used for a unit without a second part.
        qint16 secondPartStart;
        int button;
        // Otherwise the number of the interface text that must be the only message shown.
        int refusal;   // 0: added
    } cases[] = {
        {"plate beside a split exchanger", {10, 23}, 4, -1, 1097, 30210},
        {"rotary beside a split exchanger", {10, 22}, 4, -1, 1159, 30210},
        {"plate with a second part", {10}, 4, 3, 1097, 30230},
        {"rotary with a second part", {10}, 4, 3, 1159, 30230},
        {"plate on model 18", {10}, 18, -1, 1097, 30240},
        {"plate on model 16", {10}, 16, -1, 1097, 30240},
        {"rotary on model 18", {10}, 18, -1, 1159, 0},
        {"plate on model 17", {10}, 17, -1, 1097, 0},
    };
    for (const auto& c : cases) {
        Build(c.unit);
        Offer().EditUnit().m_nIdModel = c.model;
        Offer().EditUnit().m_nSplitMarkPos = c.secondPartStart;
        // Declared inside the loop and before the click, so each case starts with an empty list of
        // messages.
        platform::MessageCapture messages;
        Click(c.button);
        if (c.refusal) {
            EXPECT_EQ(messages.texts(), QStringList{InterfaceText(c.refusal)}) << c.name;
            EXPECT_EQ(Types(), c.unit) << c.name;
        } else {
            EXPECT_TRUE(messages.texts().isEmpty()) << c.name;
            // The expected type comes from the table row of the clicked button and stands behind
            // the sections the unit began with.
            EXPECT_EQ(Types(), c.unit + QList<int>{CSelSectionView::FindButton(c.button)->type}) << c.name;
        }
    }
    // The loop takes its expected wording from the same lookup as the program, so two empty texts
    // would agree unnoticed. These lines require that the wording exists and that two different
    // reasons read differently.
    EXPECT_FALSE(InterfaceText(30210).isEmpty());
    EXPECT_NE(InterfaceText(30210), InterfaceText(30230));
}

TEST_F(SectionPaletteTest, ButtonsNotOfferedStayHiddenAfterTheInitialUpdate)
{
    // isVisible() is false for a widget whose window is not shown, so without this the comparison
    // with the table would fail for the offered buttons.
    frame->show();
    Palette().OnInitialUpdate();
    QStringList hidden;
    for (const CSelSectionView::PaletteButton& row : CSelSectionView::PaletteTable()) {
        EXPECT_EQ(Palette().GetButton(row.id)->isVisible(), row.shown) << row.id;
        EXPECT_FALSE(Palette().GetButton(row.id)->icon().isNull()) << row.id;
        if (!row.shown)
            hidden.append(QString::number(row.id));
    }
    // Comparing with an empty list makes a failure print the ids of the rows not offered.
    EXPECT_EQ(hidden, QStringList()) << "every section kind of the palette is built";
    EXPECT_TRUE(Palette().GetTemplateButton()->isVisible()) << "the way to the start sheet";
    // an id without a row adds nothing
    Build({});
    Palette().OnSectionButton(1100);
    EXPECT_TRUE(Types().isEmpty());
}

TEST_F(SectionPaletteTest, HeadingsSpanTheWidthAndFollowTheLanguage)
{
    frame->show();
    CSelSectionView& palette = Palette();
    const int width = palette.width();
    // The new dock width takes effect through the layout, hence the event processing before
    // measuring. The assertion after it makes sure the pane really grew, so that the heading is
    // compared with a changed width.
    frame->resizeDocks({frame->GetPalettePane()}, {width + 100}, Qt::Horizontal);
    QApplication::processEvents();
    ASSERT_GT(palette.width(), width);
    CLabel* filters = palette.GetHeading(CSelSectionView::FiltersHeading);
    EXPECT_EQ(filters->width(), palette.width());
    EXPECT_TRUE(filters->font().bold());
    EXPECT_EQ(filters->text(), QStringLiteral("Filters"));
    EXPECT_EQ(palette.GetHeading(CSelSectionView::HeatRecoveryHeading)->text(), QStringLiteral("Heat recovery"));
    EXPECT_EQ(palette.GetButton(1094)->toolTip(), QStringLiteral("Supply fan"));
    EXPECT_EQ(palette.GetTemplateButton()->text(), QStringLiteral("Templates"));

    // other hints change nothing; hint 6 translates
    ASSERT_TRUE(g_Language.Open(QStringLiteral("Italiano")));
    document.UpdateAllViews(nullptr, HintSectionAdded);
    EXPECT_EQ(filters->text(), QStringLiteral("Filters"));
    document.UpdateAllViews(nullptr, HintLanguageChanged);
    EXPECT_EQ(filters->text(), QStringLiteral("Filtri"));
    EXPECT_EQ(palette.GetHeading(CSelSectionView::MixingChambersHeading)->text(), QStringLiteral("Camere di miscela"));
    EXPECT_EQ(palette.GetButton(1147)->toolTip(), QStringLiteral("Batteria ad acqua refrigerata"));
    EXPECT_EQ(palette.GetTemplateButton()->text(), QStringLiteral("Modelli"));
}

TEST_F(SectionPaletteTest, TipsAreCutTo79Characters)
{
    for (const CSelSectionView::PaletteButton& row : CSelSectionView::PaletteTable()) {
        EXPECT_FALSE(CSelSectionView::ToolTipText(row.id).isEmpty()) << row.id;
        EXPECT_LE(CSelSectionView::ToolTipText(row.id).size(), 79) << row.id;
    }
    EXPECT_TRUE(CSelSectionView::ToolTipText(1184).isEmpty());
}
