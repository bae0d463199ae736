#include "app/CZEFApp.h"
#include "casing/ProductionBuild.h"
#include "drawings/DrawingFixture.h"
#include "platform/cad/CadBlock.h"
#include "platform/messages/MessageBox.h"
#include "platform/messages/Notice.h"
#include "production/CasingModel.h"
#include "production/infoDwg.h"
#include "production/infoOggettiCad.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/SectionTypeCodes.h"
#include "support/SampleModelUnit.h"
#include "support/TestWorkingFolder.h"

#include <QSet>

namespace {

using platform::MessageCapture;

constexpr int kSide = 1;
constexpr int kPlan = 4;

// A line of a module's objects in a view, of a section (0: none) and a cluster (-1: none).
infoOggettiCad Line(qint16 view, double x1, double y1, double x2, double y2, qint16 section, qint32 cluster = -1)
{
    infoOggettiCad object = infoOggettiCad::Make(view, 1, x1, x2, y1, y2, section);
    object.groupId = cluster;
    return object;
}

// a module's object list of these objects
CArrayCad Objects(std::initializer_list<infoOggettiCad> objects)
{
    CArrayCad list;
    for (const infoOggettiCad& object : objects)
        list.append(object);
    return list;
}

// The sample unit of 1400 x 1200 with three sections of 500, 600 and 700 mm and a module 2000
// long and 1200 high holding them, drawn in the side view.
class ModuleObjects : public DrawingFixture
{
protected:
    ModuleObjects()
    {
        for (double length : {500.0, 600.0, 700.0})
            module.sections << &unit.Add(SectionType::Silencer, length);
        module.length = 2000;
        module.height = 1200;
        module.width = 1400;
        drawing.m_nCurrentViewType = kSide;
    }

    const CadBlock* Block(const char* name) const { return cad.Block(QLatin1String(name)); }
    bool BlockHolds(const char* name, const CadGraphic* graphic) const
    {
        return Block(name) && Block(name)->Graphics().IndexOf(graphic) >= 0;
    }

    infoPannelliSezione module;
};

TEST_F(ModuleObjects, AnEmptyModuleStillWalksItsSections)
{
    // a fan of the second air path in an upper-row module raises the module to the unit's net width
    FakeSection& fan = unit.Add(SectionType::Fan);
    fan.m_place.onTop = true;
    module.sections = {&fan};
    module.upperRow = 1;
    drawing.DrawModuleObjects(module, 0, 1500, 0, false);
    EXPECT_EQ(module.position, 1500);
    EXPECT_EQ(module.extraHeight, 1300);
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(cad.BlockCount(), 0);
    EXPECT_EQ(cad.Selection().Count(), 0);
}

TEST_F(ModuleObjects, ClustersBecomeBlocksByTheirPlaceInTheList)
{
    module.cadObjects = Objects({Line(kSide, 0, 0, 100, 0, 1, 0), Line(kSide, 0, 10, 100, 10, 1, 0),
                         Line(kSide, 0, 20, 100, 20, 2, 1), Line(kSide, 0, 30, 100, 30, 3, 2),
                         Line(kSide, 0, 40, 100, 40, 3)});
    drawing.DrawModuleObjects(module, 0, 0, 0, false);
    ASSERT_EQ(cad.BlockCount(), 3);
    for (const char* name : {"Gruppo1", "Gruppo2", "Gruppo3"})
        EXPECT_NE(Block(name), nullptr) << name;
    EXPECT_EQ(Block("Gruppo1")->Graphics().Count(), 2);
    // the last line of a cluster is stored with the next too, but a block has taken it already
    EXPECT_EQ(Block("Gruppo2")->Graphics().Count(), 1);
    EXPECT_EQ(Block("Gruppo3")->Graphics().Count(), 1);
    // three references and the line of no cluster stand in the drawing
    EXPECT_EQ(Count(), 4);
    EXPECT_EQ(Prop(Last(), "IDSECTION"), CadValue(qint32(3)));
}

TEST_F(ModuleObjects, AFirstClusterTakesTheFirstEntryAndTheLastGraphicJoinsTheNextCluster)
{
    // pass 0 stores cluster 5 in entry 0; pass 1 (no section) stores cluster 9 in a new entry 1,
    // and its line goes with cluster 0, entry 0, as well, whose block is made first
    module.cadObjects = Objects({Line(kSide, 0, 0, 100, 0, 1, 5), Line(kSide, 0, 50, 100, 50, 0, 9),
                         Line(kSide, 0, 60, 100, 60, 0, 0)});
    drawing.DrawModuleObjects(module, 0, 0, 0, false);
    ASSERT_NE(Block("Gruppo1"), nullptr);
    EXPECT_EQ(Block("Gruppo1")->Graphics().Count(), 1) << "cluster 5 alone in pass 0";
    ASSERT_NE(Block("Gruppo1_2"), nullptr) << "pass 1 makes the entries again; a name once only";
    EXPECT_EQ(Block("Gruppo1_2")->Graphics().Count(), 2) << "cluster 9's line went with cluster 0";
    EXPECT_EQ(Block("Gruppo2"), nullptr) << "cluster 9's entry had nothing left to select";
}

TEST_F(ModuleObjects, TheNextModuleOfTheViewKeepsTheEarlierBlocksAsTheyWere)
{
    module.cadObjects = Objects({Line(kSide, 0, 0, 100, 0, 1, 0)});
    drawing.DrawModuleObjects(module, 0, 0, 0, false);
    const CadGraphic* first = Last();
    const CadExtents before = first->Extents();
    infoPannelliSezione next = module;
    next.cadObjects = Objects({Line(kSide, 0, 0, 300, 200, 2, 0)});
    drawing.DrawModuleObjects(next, 0, 2000, 0, false);
    EXPECT_NE(Block("Gruppo1_2"), nullptr);
    EXPECT_EQ(first->Extents(), before);
    EXPECT_EQ(Last()->Extents().Width(), 300);
}

TEST_F(ModuleObjects, SelectedOnlyPlacesNoRecordAndOnlyTheMarkedObjects)
{
    infoDwg record;
    record.blockName = QStringLiteral("NESSUNO");
    record.view = kSide;
    record.sectionPos = 1;
    module.drawings = {record};
    infoOggettiCad marked = Line(kSide, 0, 0, 100, 0, 1);
    marked.passFlag = 1;
    module.cadObjects = Objects({Line(kSide, 0, 10, 100, 10, 1), marked, Line(kPlan, 0, 20, 100, 20, 1)});

    MessageCapture messages;
    platform::NoticeCapture notices;
    drawing.DrawModuleObjects(module, 0, 0, 0, true);
    EXPECT_TRUE(notices.texts().isEmpty()) << "the record's block was never looked up";
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(Last()->Vertex(0).y, 0);

    // outside a drawing command the block the list lacks is told at once, in a notice
    drawing.DrawModuleObjects(module, 0, 0, 0, false);
    EXPECT_TRUE(messages.texts().isEmpty()) << "no message box";
    ASSERT_EQ(notices.texts().size(), 1);
    EXPECT_TRUE(notices.texts().front().endsWith(QStringLiteral("\nNESSUNO"))) << qPrintable(notices.texts().front());
    EXPECT_EQ(Count(), 3) << "the plan's line is not of this view";
}

TEST_F(ModuleObjects, AReversedSectionEndsAsItsMirrorImageAboutItsMiddle)
{
    // section 1 reversed without width: left alone; section 2 reversed: about its middle x
    // 1000 + 50 + 500 + 300
    unit.At(1).m_symbol.mirrored = true;
    unit.At(1).m_casing.drawingFrame = QRect(QPoint(1200, 0), QPoint(1200, 500));
    unit.At(2).m_symbol.mirrored = true;
    unit.At(2).m_casing.drawingFrame = QRect(QPoint(1600, 100), QPoint(1900, 400));
    const CadGraphic* untagged = cad.Layer(QStringLiteral("int"))->AddLine({1200, 100}, {1200, 300});
    module.cadObjects = Objects({Line(kSide, 600, 100, 650, 400, 2), Line(kSide, 700, 200, 900, 200, 2)});

    drawing.DrawModuleObjects(module, 0, 1000, 150, false);
    EXPECT_EQ(untagged->Vertex(0).x, 1200);
    const double middle = 1850;
    const CadGraphic* slanted = cad.Graphics().Item(1);
    const CadGraphic* level = cad.Graphics().Item(2);
    EXPECT_EQ(slanted->Vertex(0).Point(), (CadPoint{2 * middle - 1600, 100, 0}));
    EXPECT_EQ(slanted->Vertex(1).Point(), (CadPoint{2 * middle - 1650, 400, 0}));
    EXPECT_EQ(level->Extents().Min().x, 2 * middle - 1900);
    EXPECT_EQ(level->Extents().Max().x, 2 * middle - 1700);
    EXPECT_EQ(Prop(slanted, "Mirror"), CadValue(qint32(1)));
}

TEST_F(ModuleObjects, AVerticalUnitsReturnModuleIsMirroredWhole)
{
    unit.EditUnit().m_bVertical = true;
    module.returnSide = 1;
    module.cadObjects = Objects({Line(kSide, 100, 100, 300, 400, 1), Line(kSide, 100, 500, 300, 500, 0)});
    drawing.DrawModuleObjects(module, 0, 1000, 0, false);
    // about 1000 + 50 + 2000 / 2; the line of no section comes after the mirroring
    const CadGraphic* mirrored = cad.Graphics().Item(0);
    EXPECT_EQ(mirrored->Vertex(0).Point(), (CadPoint{2 * 2050 - 1100, 100, 0}));
    EXPECT_EQ(mirrored->Vertex(1).Point(), (CadPoint{2 * 2050 - 1300, 400, 0}));
    EXPECT_EQ(cad.Graphics().Item(1)->Vertex(0).x, 1100);
}

TEST_F(ModuleObjects, TheEndViewsPlaceObjectsAtTheOriginButAVerticalReturnSideOnItsBase)
{
    struct Case
    {
        const char* what;
        bool vertical;
        quint8 returnSide, splitStart, upperRow;
        qint32 slot;
        double y;
    };
    const Case cases[] = {
        {"a unit in one row", false, 1, 0, 0, 0, 0},
        {"the main side of a vertical unit", true, 0, 0, 0, 0, 0},
        {"a vertical unit's return side", true, 1, 0, 0, 0, 500},
        {"its first module beside a main module", true, 1, 1, 0, 1, 0},
        {"split start in the main slot", true, 1, 1, 0, 0, 500},
        {"beside a main module in the upper row", true, 1, 1, 1, 1, 500},
        {"an upper-row module", false, 0, 0, 1, 0, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const int view : {0, 2}) {
            drawing.m_nCurrentViewType = view;
            unit.EditUnit().m_bVertical = c.vertical;
            module.returnSide = c.returnSide;
            module.splitStart = c.splitStart;
            module.upperRow = c.upperRow;
            module.slot = c.slot;
            module.cadObjects = Objects({Line(qint16(view), 10, 20, 110, 20, -1)});
            drawing.DrawModuleObjects(module, 500, 3000, 0, false);
            EXPECT_EQ(Last()->Vertex(0).Point(), (CadPoint{10, 20 + c.y, 0})) << view;
        }
    }
}

using CompartmentObjects = DrawingFixture;

TEST_F(CompartmentObjects, TheTechnicalCompartmentShowsItsObjectsInThePlanOnTheConnectionSide)
{
    // a unit without sections: the compartment stands at the drawing's start, or, drawn alone, at
    // its module's place
    unit.EditUnit().m_nTechCompartment = 1;
    unit.UnitCasing().m_arrModulePanels = {infoPannelliSezione(), infoPannelliSezione()};
    infoPannelliSezione& compartment = unit.UnitCasing().m_arrModulePanels.last();
    compartment.width = 1400;
    compartment.cadObjects = Objects({Line(kSide, 0, 0, 100, 0, 0, 4), Line(kPlan, 10, 10, 100, 10, 0)});
    struct Case
    {
        const char* what;
        qint32 connectionSide;
        bool alone;
        CadPoint origin;
    };
    // 2 x 50 mm profiles + the module's 1400 mm
    const Case cases[] = {
        {"connections above the plan", 0, false, {0, 1500, 0}},
        {"connections below the plan", 1, false, {0, -1500, 0}},
        {"the compartment alone, above", 0, true, {2500, 1500, 0}},
        {"the compartment alone, below", 1, true, {2500, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        unit.EditUnit().m_nConnectionSide = c.connectionSide;
        unit.UnitCasing().m_productionView.compartmentOnly = c.alone;
        drawing.m_nCurrentViewType = kSide;
        cad.Graphics().RemoveAll();
        unit.UnitCasing().m_arrModulePanels.first().cadObjects = Objects({Line(kPlan, 0, 0, 100, 0, 0)});
        drawing.m_nCurrentViewType = kPlan;
        drawing.DrawModuleObjects(unit.UnitCasing().m_arrModulePanels.first(), 0, 0, 0, false);
        EXPECT_EQ(Count(), 1) << "another module is no compartment";
        cad.Graphics().RemoveAll();
        drawing.m_nCurrentViewType = kSide;
        drawing.DrawModuleObjects(compartment, 0, 2500, 0, false);
        EXPECT_EQ(Count(), 0) << "only the plan draws the compartment";
        drawing.m_nCurrentViewType = kPlan;
        drawing.DrawModuleObjects(compartment, 0, 2500, 0, false);
        ASSERT_EQ(Count(), 2) << "every object, whatever its view";
        EXPECT_EQ(cad.Graphics().Item(0)->Vertex(0).Point(), c.origin);
        EXPECT_EQ(cad.BlockCount(), 0) << "no clusters";
    }
}

// --- A sample unit --------------------------------------------------------------------------------------

// A sample supply unit for 8000 m3/h with a two-damper chamber, a panel filter, a pack humidifier,
// a silencer and an inspection section, its production data built and the template open.
class SampleUnitModuleObjects : public SampleModelUnitTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SampleModelUnitTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(MakeSampleSupplyUnit(offer));
        // in production the sections keep the lengths they had
        for (int i = 0; i < offer.GetSectionCount(); ++i)
            offer.GetSection(i)->m_casing.fixedLengthMm = offer.GetSection(i)->GetLength();
        offer.EditSession().m_bProductionMode = true;
        ProductionBuild(offer).Build(true);
        ASSERT_FALSE(offer.UnitCasing().m_arrModulePanels.isEmpty());
        ASSERT_TRUE(TestWorkingFolder::copyDataFolder(QStringLiteral("DWG")));
        ASSERT_TRUE(drawing.StartCadEngine());
        drawing.m_pDrawing->Graphics().RemoveAll();
    }

    // every module of the unit side by side in the view, as the views place them
    void DrawModules(int view)
    {
        drawing.m_nCurrentViewType = view;
        double x = 0;
        for (infoPannelliSezione& module : offer.UnitCasing().m_arrModulePanels) {
            drawing.DrawModuleObjects(module, 0, x, 0, false);
            x += module.length + 2 * offer.GetProfileSize();
        }
    }

    double textHeight = 0;
    ProductionDrawing drawing{offer, textHeight};
};

TEST_F(SampleUnitModuleObjects, TheModulesObjectsAreDrawnInTheSideViewAndThePlan)
{
    CadDrawing& cad = *drawing.m_pDrawing;
    for (const int view : {kSide, kPlan}) {
        SCOPED_TRACE(view);
        cad.Graphics().RemoveAll();
        const int blocksBefore = cad.BlockCount();
        DrawModules(view);
        EXPECT_TRUE(capture.texts().isEmpty()) << capture.texts().join(u'\n').toStdString();
        ASSERT_GT(cad.Graphics().Count(), 0);
        // the humidifier's objects come in clusters, marked with its position
        ASSERT_GT(cad.BlockCount(), blocksBefore);
        const CadBlock* cluster = cad.BlockAt(blocksBefore);
        EXPECT_TRUE(cluster->Name().startsWith(QLatin1String("Gruppo1"))) << cluster->Name().toStdString();
        ASSERT_GT(cluster->Graphics().Count(), 0);
        EXPECT_EQ(Prop(cluster->Graphics().Item(0), "IDSECTION"), CadValue(qint32(3)));
        EXPECT_GT(offer.GetSection(2)->m_casing.drawingFrame.width(), 0) << "its drawn extent";
        EXPECT_TRUE(CadRenderer(cad).ToImage(QSize(1600, 1000))
                        .save(TestArtefactPath(QStringLiteral("module-objects-view-%1.png").arg(view))));
    }
}

TEST_F(SampleUnitModuleObjects, ARecordOnALayerTheTemplateLacksIsToldAndTheNextStillPlaced)
{
    // two records of the humidifier with the first block the catalogue lists, the first on a layer
    // the template lacks
    QList<CFileDwgADOAccessor> blocks;
    ASSERT_TRUE(theApp.m_pRsDrawingFiles.CopyRows(QString(), blocks));
    ASSERT_FALSE(blocks.isEmpty());
    infoDwg record;
    record.blockName = blocks.first().NOMEBLOCCO;
    record.view = kSide;
    record.sectionPos = 3;
    infoPannelliSezione module;
    module.drawings = {record, record};
    module.drawings.first().layer = QStringLiteral("NESSUNO");
    drawing.m_nCurrentViewType = kSide;
    drawing.DrawModuleObjects(module, 0, 0, 0, false);
    EXPECT_EQ(capture.texts(),
              QStringList{QStringLiteral("Adding block %1: Layer NESSUNO does not exist in ESECUTIVO.DWG ?")
                              .arg(record.blockName)});
    const CadGraphicList& graphics = drawing.m_pDrawing->Graphics();
    ASSERT_EQ(graphics.Count(), 2);
    EXPECT_NE(graphics.Item(0)->Layer()->Name(), QStringLiteral("NESSUNO"));
    EXPECT_EQ(graphics.Item(1)->Layer()->Name(), QStringLiteral("int"));
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Prop(graphics.Item(i), "IDSECTION"), CadValue(qint32(record.sectionPos)));
}

} // namespace
