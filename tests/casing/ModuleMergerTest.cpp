#include "casing/ModuleMerger.h"
#include "offer/COffer.h"
#include "production/CasingModel.h"
#include "sections/base/CBaseSectGrid.h"
#include "sections/base/SectionTypeCodes.h"

#include <gtest/gtest.h>

namespace {

infoDwg BlockDrawing(qint16 view, double x, double fraction = 0.0, qint16 step = 0)
{
    infoDwg drawing;
    drawing.view = view;
    drawing.insertX = x;
    drawing.reserved1 = fraction;
    drawing.mode1 = step;
    return drawing;
}

infoOggettiCad CadObject(qint16 view, qint32 kind, double x1, double x2)
{
    infoOggettiCad object;
    object.view = view;
    object.kind = kind;
    object.x1 = x1;
    object.x2 = x2;
    return object;
}

void AddOmega(infoPannelliSezione& module, int face, double x)
{
    module.faces[face - 1].AddOmega(x, 0.0, 500.0, false, 0, -1, -1, false, false, 0, 0, 0.0, -1);
}

QList<double> OmegaXs(const infoPannelliSezione& module, int face)
{
    QList<double> xs;
    for (const infoOmega& omega : module.faces[face - 1].omegas)
        xs.append(omega.positionX);
    return xs;
}

QList<double> DrawingXs(const infoPannelliSezione& module)
{
    QList<double> xs;
    for (const infoDwg& drawing : module.drawings)
        xs.append(drawing.insertX);
    return xs;
}

QList<std::pair<double, double>> CadXs(const infoPannelliSezione& module)
{
    QList<std::pair<double, double>> xs;
    for (const infoOggettiCad& object : module.cadObjects)
        xs.append({object.x1, object.x2});
    return xs;
}

// The x of each drawing record of a module below after a join moved it: views 1 and 4 move, the
// end views and the locked record stay, and the record not yet placed (x -1) moves unless only
// placed records do.
QList<double> MovedDrawingXs(double by, bool placedOnly)
{
    return {100.0 + by, 100.0, 100.0, 100.0, 100.0 + by, placedOnly ? -1.0 : -1.0 + by};
}

// x1 and x2 of each CAD object of a module below after a join moved it: a line's two ends, only
// x1 of a rectangle, a chain and kind 9, nothing in the end views.
QList<std::pair<double, double>> MovedCadXs(double by)
{
    return {{10.0 + by, 20.0 + by}, {10.0 + by, 300.0}, {10.0 + by, 300.0},
            {10.0 + by, 300.0},     {10.0, 20.0},       {10.0, 20.0}};
}

// Two modules along a row: a 1000 mm one of sections 1 and 2 at 200 mm that starts the second
// part, and an 800 mm one of sections 3 and 4. Each holds drawing content of every kind a join
// treats apart: the end views 0 and 2, a record placed after another (locked), one with a
// reference step but no fraction (free), rectangles and chains that keep a size in x2.
class ModuleMerge : public ::testing::Test
{
protected:
    void SetUp() override
    {
        infoPannelliSezione first;
        first.length = 1000.0;
        first.weight = 50.0;
        first.position = 200.0;
        first.firstSection = 1;
        first.lastSection = 2;
        first.splitStart = 1;
        first.faceTakesPanels = {1, 1, 0, 1, 1, 1};
        first.value3 = 7.0;
        first.sections = {&m_sectionA};
        infoPannelliSezione second = first;
        second.length = 800.0;
        second.weight = 30.0;
        second.position = 1300.0;
        second.firstSection = 3;
        second.lastSection = 4;
        second.splitStart = 0;
        second.faceTakesPanels = {0, 1, 1, 1, 1, 1};
        second.sections = {&m_sectionB};
        for (infoPannelliSezione* module : {&first, &second}) {
            module->drawings = {BlockDrawing(1, 100.0), BlockDrawing(0, 100.0), BlockDrawing(2, 100.0),
                                BlockDrawing(3, 100.0, 0.0, 1), BlockDrawing(4, 100.0, -1.0, 1), BlockDrawing(5, -1.0)};
            module->cadObjects.append(CadObject(1, 1, 10.0, 20.0));
            module->cadObjects.append(CadObject(4, 2, 10.0, 300.0));
            module->cadObjects.append(CadObject(5, 5, 10.0, 300.0));
            module->cadObjects.append(CadObject(3, 9, 10.0, 300.0));
            module->cadObjects.append(CadObject(0, 1, 10.0, 20.0));
            module->cadObjects.append(CadObject(2, 7, 10.0, 20.0));
            for (const int face : {1, 2, 3, 4, 5, 6})
                AddOmega(*module, face, 10.0 * face);
        }
        m_offer.UnitCasing().m_arrModulePanels = {first, second};
        m_offer.UnitCasing().m_nModuleCounter = 2;
    }

    const infoPannelliSezione& Joined() const { return m_offer.UnitCasing().m_arrModulePanels.first(); }

    COffer m_offer;
    CBaseSectGrid m_sectionA{SectionType::PanelFilter};
    CBaseSectGrid m_sectionB{SectionType::Silencer};
};

} // namespace

TEST_F(ModuleMerge, ASourceBeforeItsTargetLeadsTheJoinedModule)
{
    for (const bool shift : {false, true}) {
        SetUp();
        ModuleMerger(m_offer.UnitCasing()).Merge(0, 1, shift);
        ASSERT_EQ(m_offer.UnitCasing().m_arrModulePanels.size(), 1);
        EXPECT_EQ(m_offer.UnitCasing().m_nModuleCounter, 1);
        const infoPannelliSezione& joined = Joined();
        // the target's content moves past the source's 1000 mm, 950 mm with the shift
        const double by = shift ? 950.0 : 1000.0;
        EXPECT_EQ(DrawingXs(joined), MovedDrawingXs(by, false) + MovedDrawingXs(0.0, false)) << "shift " << shift;
        EXPECT_EQ(CadXs(joined), MovedCadXs(by) + MovedCadXs(0.0)) << "shift " << shift;
        // the source's omegas in front; the target's on the sides, top and bottom 1000 mm on
        EXPECT_EQ(OmegaXs(joined, 1), (QList<double>{10.0, 10.0}));
        EXPECT_EQ(OmegaXs(joined, 2), (QList<double>{20.0, 1020.0}));
        EXPECT_EQ(OmegaXs(joined, 3), (QList<double>{30.0, 30.0}));
        EXPECT_EQ(OmegaXs(joined, 6), (QList<double>{60.0, 1060.0}));
        EXPECT_EQ(joined.faceTakesPanels[0], 1) << "the source's start";
        EXPECT_EQ(joined.faceTakesPanels[2], 1) << "the target's end";
        EXPECT_DOUBLE_EQ(joined.value3, 7.0);
        EXPECT_EQ(joined.sections, (QList<CBaseSect*>{&m_sectionA, &m_sectionB}));
        EXPECT_DOUBLE_EQ(joined.length, 1800.0);
        EXPECT_DOUBLE_EQ(joined.weight, 80.0);
        EXPECT_DOUBLE_EQ(joined.position, 200.0) << "where the source stood";
        EXPECT_EQ(joined.firstSection, 1);
        EXPECT_EQ(joined.lastSection, 4);
        EXPECT_EQ(joined.splitStart, 1) << "the source's";
    }
}

TEST_F(ModuleMerge, ASourceAfterItsTargetFollowsIt)
{
    for (const bool shift : {false, true}) {
        SetUp();
        std::swap(m_offer.UnitCasing().m_arrModulePanels[0], m_offer.UnitCasing().m_arrModulePanels[1]);
        // the 800 mm module first, the 1000 mm one after it
        ModuleMerger(m_offer.UnitCasing()).Merge(1, 0, shift);
        ASSERT_EQ(m_offer.UnitCasing().m_arrModulePanels.size(), 1);
        EXPECT_EQ(m_offer.UnitCasing().m_nModuleCounter, 1);
        const infoPannelliSezione& joined = Joined();
        // the source's placed content moves past the target's 800 mm, 850 mm with the shift;
        // a record not yet placed (x -1) stays
        const double by = shift ? 850.0 : 800.0;
        EXPECT_EQ(DrawingXs(joined), MovedDrawingXs(0.0, true) + MovedDrawingXs(by, true)) << "shift " << shift;
        EXPECT_EQ(CadXs(joined), MovedCadXs(0.0) + MovedCadXs(by)) << "shift " << shift;
        EXPECT_EQ(OmegaXs(joined, 1), (QList<double>{10.0, 10.0}));
        EXPECT_EQ(OmegaXs(joined, 4), (QList<double>{40.0, 840.0}));
        EXPECT_EQ(OmegaXs(joined, 5), (QList<double>{50.0, 850.0}));
        EXPECT_EQ(joined.faceTakesPanels[0], 0) << "the target's start";
        EXPECT_EQ(joined.faceTakesPanels[2], 0) << "the source's end";
        EXPECT_DOUBLE_EQ(joined.value3, 0.0);
        EXPECT_EQ(joined.sections, (QList<CBaseSect*>{&m_sectionB, &m_sectionA}));
        EXPECT_DOUBLE_EQ(joined.length, 1800.0);
        EXPECT_DOUBLE_EQ(joined.weight, 80.0);
        EXPECT_DOUBLE_EQ(joined.position, 1300.0) << "the target's own";
        EXPECT_EQ(joined.firstSection, 1);
        EXPECT_EQ(joined.lastSection, 4);
        EXPECT_EQ(joined.splitStart, 1) << "the source's";
    }
}

TEST_F(ModuleMerge, IndicesOutsideTheListChangeNothing)
{
    for (const auto& [source, target] : {std::pair{-1, 0}, {0, 2}, {2, 1}, {1, -1}, {1, 1}}) {
        SetUp();
        ModuleMerger(m_offer.UnitCasing()).Merge(source, target, true);
        ASSERT_EQ(m_offer.UnitCasing().m_arrModulePanels.size(), 2) << source << " into " << target;
        EXPECT_EQ(m_offer.UnitCasing().m_nModuleCounter, 2);
        EXPECT_DOUBLE_EQ(m_offer.UnitCasing().m_arrModulePanels[0].length, 1000.0);
        EXPECT_DOUBLE_EQ(m_offer.UnitCasing().m_arrModulePanels[1].length, 800.0);
        EXPECT_EQ(DrawingXs(m_offer.UnitCasing().m_arrModulePanels[1]).first(), 100.0);
    }
}
