#include "sections/other/CFiltri.h"

#include "offer/COffer.h"
#include "production/CasingModel.h"
#include "production/infoPannelliSezione.h"

#include "support/CadSvgPicture.h"
#include "support/TestArtefacts.h"

#include <gtest/gtest.h>

#include <QList>
#include <QString>

// The filter wall in the executive drawing, on a unit 1900 mm high and 1300 mm wide with 50 mm
// panels (half a panel: 25 mm) and 40 mm profiles. Expected values are worked by hand from the
// cell sizes: a block every outer size plus the rail allowance, centred in the free space.

namespace {

constexpr qint16 kSide = 1;
constexpr qint16 kPlan = 4;
constexpr double kSectionStart = 500.0;

// A stage of rows x columns cells of a size, framed to an outer size.
void SetStage(FilterStage& stage, int rows, int columns, int count, int cell, int outer, int depth,
              int frameDepth, const char* articleCode)
{
    stage.rows = rows;
    stage.columns = columns;
    stage.cellCount = count;
    stage.cellHeightMm = stage.cellWidthMm = qint16(cell);
    stage.outerHeightMm = stage.outerWidthMm = qint16(outer);
    stage.depthMm = qint16(depth);
    stage.frameDepthMm = qint16(frameDepth);
    stage.articleCode = QString::fromLatin1(articleCode);
}

// A filter of a kind followed by an inspection section, so that its length keeps the closing
// profile; the kind's length option names the test's length.
class FilterProduction : public testing::Test
{
protected:
    FilterProduction()
    {
        unit.EditUnit().m_dHeight = 1900.0;
        unit.EditUnit().m_dWidth = 1300.0;
        unit.EditUnit().m_nPanelThicknessCode = 1;
        unit.EditUnit().m_nProfileSeries = 1;
    }

    CFiltri& AddFilter(int type, double lengthMm)
    {
        auto* filter = dynamic_cast<CFiltri*>(unit.CreateSection(type, -1));
        EXPECT_NE(filter, nullptr);
        CBaseSect* next = unit.CreateSection(26, -1);
        unit.RenumberSections(false);
        next->m_state.loaded = true;
        next->m_catalogue.lengthMm = 400;
        filter->m_state.loaded = true;
        filter->m_catalogue.lengthMm = qint32(lengthMm);
        // absolute and roll filters take the catalogue length, the cell plus bag filter its own
        const int lengthOption = type == CFiltri::CellFilter ? 251
                                 : type == CFiltri::BagFilter ? 252
                                 : type == CFiltri::CarbonFilter ? 307
                                                                 : 0;
        if (lengthOption != 0) {
            CValAccessorioInfo record;
            record.valueId = kTestLength;
            record.kind = lengthOption;
            record.val2 = lengthMm;
            filter->m_accessories.values.insert(kTestLength, record);
            filter->SetAccessoryValue(lengthOption, kTestLength);
        }
        module.length = kSectionStart;
        return *filter;
    }

    QList<const infoDwg*> Blocks(qint16 view) const
    {
        QList<const infoDwg*> blocks;
        for (const infoDwg& block : module.drawings) {
            if (block.view == view)
                blocks.append(&block);
        }
        return blocks;
    }
    QList<const infoOggettiCad*> Objects(qint16 view, qint32 kind) const
    {
        QList<const infoOggettiCad*> objects;
        for (const infoOggettiCad& object : module.cadObjects) {
            if (object.view == view && object.kind == kind)
                objects.append(&object);
        }
        return objects;
    }
    void KeepPictures(const char* name) const
    {
        for (const qint16 view : {kSide, kPlan}) {
            const QString file = QStringLiteral("filter-%1-%2.svg")
                                     .arg(QString::fromLatin1(name), view == kSide ? QStringLiteral("side")
                                                                                   : QStringLiteral("plan"));
            EXPECT_TRUE(CadSvgPicture::WriteModuleView(module, view, TestArtefactPath(file)));
        }
    }

    static constexpr int kTestLength = 9999;
    COffer unit;
    infoPannelliSezione module;
};

// 3 rows x 2 columns of 592 mm cells in 595 mm frames, 48 mm deep.
void SetCellBank(CFiltri& filter)
{
    SetStage(filter.m_arrangement.stages[0], 3, 2, 6, 592, 595, 48, 25, "G4-592X592");
    filter.m_arrangement.bankHeightM = 1.785;
    filter.m_arrangement.bankWidthM = 1.190;
}

} // namespace

TEST_F(FilterProduction, ACellFilterHasARailedBlockPerRowAndColumn)
{
    CFiltri& filter = AddFilter(CFiltri::CellFilter, 200.0);
    SetCellBank(filter);
    filter.BuildProductionParts(module);
    KeepPictures("cell");

    // the cells stand 65 mm into the section; the bank needs 3 x 597 mm of the 1900
    const double x = kSectionStart + 65.0;
    struct ViewCase
    {
        qint16 view;
        const char* suffix;
        double firstY; // half the frame and the allowance, the free space, half a panel
        int blocks;
    };
    const ViewCase views[] = {
        {kSide, "_L", 2.5 + (1900.0 - 1791.0) / 2.0 + 25.0, 3},
        {kPlan, "_P", 2.5 + (1300.0 - 1194.0) / 2.0 + 25.0, 2},
    };
    for (const ViewCase& v : views) {
        SCOPED_TRACE(v.suffix);
        const QList<const infoDwg*> blocks = Blocks(v.view);
        ASSERT_EQ(blocks.size(), v.blocks);
        const QList<const infoOggettiCad*> dimensions = Objects(v.view, 6);
        ASSERT_EQ(dimensions.size(), v.blocks);
        for (int i = 0; i < v.blocks; ++i) {
            const infoDwg& block = *blocks[i];
            EXPECT_EQ(block.blockName, QStringLiteral("G4-592X592") + QString::fromLatin1(v.suffix));
            EXPECT_DOUBLE_EQ(block.insertX, x);
            EXPECT_DOUBLE_EQ(block.insertY, v.firstY + 597.0 * i);
            EXPECT_EQ(block.sectionPos, filter.GetPosition());
            EXPECT_EQ(block.placement, 1);
            EXPECT_EQ(block.mode1, 0);

            const infoOggettiCad& dimension = *dimensions[i];
            EXPECT_DOUBLE_EQ(dimension.x1, x - 120.0);
            EXPECT_DOUBLE_EQ(dimension.x2, x - 120.0);
            EXPECT_DOUBLE_EQ(dimension.y1, block.insertY - 1.5);
            EXPECT_DOUBLE_EQ(dimension.y2, block.insertY - 1.5 + 595.0);
            EXPECT_EQ(dimension.layer, QStringLiteral("QUOTEESECUTIVO"));
            EXPECT_DOUBLE_EQ(dimension.penScale, 1.0);
            EXPECT_EQ(dimension.sectionPos, filter.GetPosition());
        }
        // six rail lines per cell and four frame side lines; no frame rectangles
        const QList<const infoOggettiCad*> lines = Objects(v.view, 1);
        ASSERT_EQ(lines.size(), 4 + 6 * v.blocks);
        EXPECT_TRUE(Objects(v.view, 2).isEmpty());
        // the rails of the first cell: 2 mm wider than the cell depth, 2 mm longer than its frame
        const double railY = v.firstY - 1.5 - (v.view == kPlan ? 1.0 : 0.0);
        const infoOggettiCad& rail = *lines[4];
        EXPECT_DOUBLE_EQ(rail.x1, x - 1.0);
        EXPECT_DOUBLE_EQ(rail.x2, x - 1.0 + 50.0);
        EXPECT_DOUBLE_EQ(rail.y1, railY);
        const infoOggettiCad& upperRail = *lines[7];
        EXPECT_DOUBLE_EQ(upperRail.y1, railY + 597.0);
        EXPECT_DOUBLE_EQ(upperRail.x2 - upperRail.x1, 50.0);
        EXPECT_EQ(rail.layer, QStringLiteral("int"));
    }

    // the frame side in the side view: ticks 30 mm towards the inlet, broken by the bank
    const QList<const infoOggettiCad*> side = Objects(kSide, 1);
    const double sideX = x - 1.0;
    EXPECT_DOUBLE_EQ(side[0]->x1, sideX);
    EXPECT_DOUBLE_EQ(side[0]->x2, sideX - 30.0);
    EXPECT_DOUBLE_EQ(side[0]->y1, 26.5);
    EXPECT_DOUBLE_EQ(side[1]->y1, 1923.5);
    EXPECT_DOUBLE_EQ(side[2]->y1, 25.0);
    EXPECT_DOUBLE_EQ(side[2]->y2, 25.0 + 54.5);
    EXPECT_DOUBLE_EQ(side[3]->y1, 25.0 + 54.5 + 1785.0);
    EXPECT_DOUBLE_EQ(side[3]->y2, 1925.0);
}

TEST_F(FilterProduction, SecondCellsBeyondTheirRowsLieTurnedAfterThePlansBlocks)
{
    struct Case
    {
        const char* articleCode;
        const char* block;
    };
    const Case cases[] = {
        {"BAG-592X287-635", "BAG-287x592-635_P"},
        {"SMP-F7-287-635", "SMP-F7-287-635_P"}, // no size to turn
        {"AX287", "AX287_P"},                   // the "X" names no size before it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.articleCode);
        unit.ClearSections();
        module = infoPannelliSezione();
        unit.EditUnit().m_dWidth = 1600.0;
        CFiltri& filter = AddFilter(CFiltri::BagFilter, 700.0);
        // a row of main cells and a row of second cells above them, with one more lying turned
        SetStage(filter.m_arrangement.stages[0], 2, 2, 2, 592, 595, 635, 25, "BAG-592X592-635");
        SetStage(filter.m_arrangement.stages[1], 1, 0, 3, 287, 290, 635, 25, c.articleCode);
        filter.m_arrangement.stages[1].cellWidthMm = 592;
        filter.m_arrangement.stages[1].outerWidthMm = 595;
        filter.m_arrangement.bankHeightM = 0.885;
        filter.m_arrangement.bankWidthM = 1.19;
        filter.BuildProductionParts(module);
        if (&c == &cases[0])
            KeepPictures("bag");

        const QList<const infoDwg*> plan = Blocks(kPlan);
        ASSERT_EQ(plan.size(), 3);
        EXPECT_EQ(plan[0]->blockName, QStringLiteral("BAG-592X592-635_P"));
        EXPECT_EQ(plan[1]->blockName, QStringLiteral("BAG-592X592-635_P"));
        EXPECT_EQ(plan[2]->blockName, QString::fromLatin1(c.block));
        // the turned cell is as wide as the second cells are high; the width needed grows by it
        const double free = (1600.0 - 1190.0 - 290.0) / 2.0;
        EXPECT_DOUBLE_EQ(plan[0]->insertY, 1.5 + free + 25.0);
        EXPECT_DOUBLE_EQ(plan[2]->insertY, 1.5 + free + 2 * 595.0 + 25.0);
        const QList<const infoOggettiCad*> dimensions = Objects(kPlan, 6);
        ASSERT_EQ(dimensions.size(), 3);
        EXPECT_DOUBLE_EQ(dimensions[2]->y2 - dimensions[2]->y1, 290.0);
        // its frame, 22 mm behind the cells
        const QList<const infoOggettiCad*> frames = Objects(kPlan, 2);
        ASSERT_EQ(frames.size(), 3);
        EXPECT_DOUBLE_EQ(frames[2]->x1, kSectionStart + 44.0 + 25.0 - 25.0 + 22.0);
        EXPECT_DOUBLE_EQ(frames[2]->x2, 25.0);
        // the side view has the rows: the main cells' row, then the second cells' row
        const QList<const infoDwg*> side = Blocks(kSide);
        ASSERT_EQ(side.size(), 2);
        EXPECT_EQ(side[1]->blockName, QString::fromLatin1(c.articleCode) + QStringLiteral("_L"));
    }
}

TEST_F(FilterProduction, ThePrefilterBankHasABlockBesideEachPosition)
{
    CFiltri& filter = AddFilter(CFiltri::CellBagFilter, 700.0);
    // two rows of a main and a narrower second column, a prefilter cell under each
    SetStage(filter.m_arrangement.stages[0], 2, 2, 2, 592, 595, 292, 25, "GF-592");
    SetStage(filter.m_arrangement.stages[1], 0, 1, 2, 592, 595, 292, 25, "GF-287");
    filter.m_arrangement.stages[1].cellWidthMm = 287;
    filter.m_arrangement.stages[1].outerWidthMm = 290;
    SetStage(filter.m_arrangement.stages[2], 0, 0, 2, 592, 592, 48, 0, "PRE-592");
    SetStage(filter.m_arrangement.stages[3], 0, 0, 2, 592, 592, 48, 0, "PRE-287");
    filter.m_choices.secondBank = true;
    filter.m_arrangement.bankHeightM = 1.19;
    filter.m_arrangement.bankWidthM = 0.885;
    filter.BuildProductionParts(module);
    KeepPictures("cell-bag");

    struct ViewCase
    {
        qint16 view;
        QStringList names; // block, prefilter block, by position
    };
    const ViewCase views[] = {
        {kSide, {"GF-592_L", "PRE-592_L", "GF-592_L", "PRE-592_L"}},
        {kPlan, {"GF-592_P", "PRE-592_P", "GF-287_P", "PRE-287_P"}},
    };
    for (const ViewCase& v : views) {
        const QList<const infoDwg*> blocks = Blocks(v.view);
        ASSERT_EQ(blocks.size(), 4);
        for (int i = 0; i < 2; ++i) {
            const infoDwg& block = *blocks[2 * i];
            const infoDwg& prefilter = *blocks[2 * i + 1];
            EXPECT_EQ(block.blockName, v.names[2 * i]);
            EXPECT_EQ(prefilter.blockName, v.names[2 * i + 1]);
            EXPECT_EQ(block.placement, 1);
            EXPECT_EQ(block.mode1, 0);
            EXPECT_DOUBLE_EQ(prefilter.insertX, 0.0);
            EXPECT_DOUBLE_EQ(prefilter.insertY, block.insertY);
            EXPECT_EQ(prefilter.placement, 0);
            EXPECT_EQ(prefilter.mode1, 2 * i + 1) << "placed against the bank's first block";
            EXPECT_EQ(prefilter.sectionPos, filter.GetPosition());
        }
    }
}

TEST_F(FilterProduction, ABankThatFillsTheHeightHasNoFrameSides)
{
    CFiltri& filter = AddFilter(CFiltri::BagFilter, 700.0);
    SetStage(filter.m_arrangement.stages[0], 2, 2, 4, 592, 950, 635, 25, "BAG");
    filter.m_arrangement.bankHeightM = 1.9;
    filter.m_arrangement.bankWidthM = 1.19;
    const qint32 counter = unit.UnitCasing().m_nObjectCounter;
    filter.BuildProductionParts(module);

    EXPECT_EQ(unit.UnitCasing().m_nObjectCounter, counter + 2) << "one number for each view";
    EXPECT_EQ(Blocks(kSide).size(), 2);
    EXPECT_EQ(Objects(kSide, 6).size(), 2);
    EXPECT_EQ(Objects(kSide, 2).size(), 2);
    EXPECT_TRUE(Objects(kSide, 1).isEmpty()) << "no space beside the bank";
    EXPECT_EQ(Objects(kPlan, 1).size(), 4) << "the plan still has its frame sides";

    // the faces beside and behind take nothing, and a bank without rows only its divisions
    for (const int face : {1, 2, 3}) {
        infoPannelliSezione other;
        other.slot = face;
        filter.BuildProductionParts(other);
        EXPECT_TRUE(other.drawings.isEmpty()) << face;
        EXPECT_TRUE(other.cadObjects.isEmpty()) << face;
    }
    EXPECT_EQ(unit.UnitCasing().m_nObjectCounter, counter + 2);
    filter.m_arrangement.stages[0].rows = 0;
    infoPannelliSezione empty;
    filter.BuildProductionParts(empty);
    EXPECT_TRUE(empty.drawings.isEmpty());
    EXPECT_TRUE(empty.cadObjects.isEmpty());
}

TEST_F(FilterProduction, AnAbsoluteFilterStandsAtTheSectionsEnd)
{
    CFiltri& filter = AddFilter(CFiltri::AbsoluteFilter, 600.0);
    SetStage(filter.m_arrangement.stages[0], 3, 2, 6, 592, 595, 292, 25, "H13-592");
    filter.m_arrangement.bankHeightM = 1.785;
    filter.m_arrangement.bankWidthM = 1.19;
    filter.BuildProductionParts(module);
    KeepPictures("absolute");

    // the section's length as the casing gives it (the catalogue's, less a closing profile)
    const double length = filter.GetLength();
    const QList<const infoDwg*> blocks = Blocks(kSide);
    ASSERT_EQ(blocks.size(), 3);
    // the cells end at the section's end: start + length less their depth
    EXPECT_DOUBLE_EQ(blocks[0]->insertX, kSectionStart + length - 292.0);
    const QList<const infoOggettiCad*> frames = Objects(kSide, 2);
    ASSERT_EQ(frames.size(), 3);
    EXPECT_DOUBLE_EQ(frames[0]->x1, length + kSectionStart + 50.0 - 25.0);
    const QList<const infoOggettiCad*> lines = Objects(kSide, 1);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_DOUBLE_EQ(lines[0]->x1, length + kSectionStart + 50.0 - 25.0);
}

TEST_F(FilterProduction, WhereEachKindsCellsStand)
{
    struct Case
    {
        const char* what;
        int type;
        int frameDepth;
        bool loaded;
        double rollOffset;
        double x; // from the section's start; the absolute filter's from its end
    };
    const Case cases[] = {
        {"cell: 65 mm in, whatever its length", CFiltri::CellFilter, 25, true, 0.0, 65.0},
        {"bag: 44 mm and its frame", CFiltri::BagFilter, 25, true, 0.0, 69.0},
        {"carbon", CFiltri::CarbonFilter, 30, true, 0.0, 74.0},
        {"cell plus bag", CFiltri::CellBagFilter, 0, true, 0.0, 44.0},
        {"absolute: its depth before the end", CFiltri::AbsoluteFilter, 25, true, 0.0, -292.0},
        {"roll with a frame", CFiltri::RollFilter, 25, true, 550.0, 69.0},
        {"roll without: at the end", CFiltri::RollFilter, 0, true, 550.0, 44.0 + 50.0 + 550.0 - 5.0},
        {"roll not loaded: no length", CFiltri::RollFilter, 0, false, 550.0, 44.0 - 50.0 - 292.0 + 50.0 + 550.0 - 5.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        unit.ClearSections();
        CFiltri& filter = AddFilter(c.type, 600.0);
        filter.m_state.loaded = c.loaded;
        SetStage(filter.m_arrangement.stages[0], 1, 1, 1, 592, 595, 292, c.frameDepth, "F");
        const double end = c.type == CFiltri::AbsoluteFilter ? filter.GetLength() : 0.0;
        EXPECT_DOUBLE_EQ(filter.GetStageFramePosition(module, 0, c.rollOffset), kSectionStart + end + c.x);
    }

    // the production data's own offset moves every kind
    unit.ClearSections();
    CFiltri& bag = AddFilter(CFiltri::BagFilter, 700.0);
    SetStage(bag.m_arrangement.stages[0], 1, 1, 1, 592, 595, 635, 25, "F");
    unit.EditSession().m_bProductionMode = true;
    bag.m_casing.editedValueA = 7.0;
    EXPECT_DOUBLE_EQ(bag.GetStageFramePosition(module, 0, 0.0), kSectionStart + 69.0 + 7.0);
}
