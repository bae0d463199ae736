#include "app/AppDatabases.h"
#include "app/DocumentHint.h"
#include "app/CZEFApp.h"
#include "casing/ProductionBuild.h"
#include "drawings/BlockCatalogue.h"
#include "drawings/ProductionDrawing.h"
#include "drawings/SampleUnitDrawingFixture.h"
#include "drawings/ScopedDrawingsFolder.h"
#include "drawings/ViewType.h"
#include "drawings/widgets/CProduzioneDwgView.h"
#include "drawings/DrawnDimensions.h"
#include "offer/CZEFDoc.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadDrawingFile.h"
#include "platform/cad/CadBlock.h"
#include "platform/cad/CadDimensionPicture.h"
#include "platform/cad/CadMatrix.h"
#include "platform/cad/CadExtents.h"
#include "platform/cad/CadGraphicList.h"
#include "platform/cad/CadGraphic.h"
#include "platform/cad/CadInk.h"
#include "platform/cad/CadLayer.h"
#include "platform/cad/CadRenderer.h"
#include "platform/messages/MessageBox.h"
#include "platform/messages/Notice.h"
#include "production/CasingModel.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/recovery/CRecupStaticoSect.h"
#include "sections/recovery/CRecuperatoreSect.h"
#include "ui/CMainFrame.h"

#include "support/CompletedSections.h"
#include "support/EzdxfReader.h"
#include "support/FakeUnit.h"
#include "support/FixedOfferNumber.h"
#include "support/SampleTemplateUnit.h"
#include "support/SourceTree.h"
#include "support/TestArtefacts.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <QJsonArray>
#include <QSet>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>

namespace {

constexpr double kProfile = 50.0;
constexpr double kCornerInset = 20.0;

// A unit 2000 mm high and 1500 wide (net 1400 x 1900) of 50 mm profiles.
class TallUnit : public COffer
{
public:
    TallUnit() { EditUnit().m_nProfileSeries = 2; }
    double GetWidth(int) const override { return 1500; }
    double GetHeight(int) const override { return 2000; }
    double GetNetWidth(int) const override { return 1400; }
    double GetNetHeight(int) const override { return 1900; }
};

// Where a module frame was drawn: its left outer edge, its right end (the module's length on), its
// base and the view band it stands in.
struct Frame
{
    double xStart, xEnd, yBase;
    friend bool operator==(const Frame&, const Frame&) = default;
};
void PrintTo(const Frame& f, std::ostream* os)
{
    *os << "{" << f.xStart << ".." << f.xEnd << " at " << f.yBase << "}";
}

// The module frames of a drawing in drawing order, found by their four vertical outlines on
// "profili": at xEnd + P, xEnd + 2P, xStart and xStart + P, all of one height.
QList<Frame> FramesOf(const CadDrawing& cad, double profile)
{
    QList<CadExtents> lines;
    for (int i = 0; i < cad.Graphics().Count(); ++i) {
        const CadGraphic* graphic = cad.Graphics().Item(i);
        if (graphic->Layer()->Name() == QLatin1String("profili") && graphic->Kind() == CadGraphicKind::Line)
            lines << graphic->Extents();
    }
    QList<Frame> frames;
    for (qsizetype i = 0; i + 3 < lines.size(); ++i) {
        const auto vertical = [&](qsizetype k) {
            return lines[k].Min().x == lines[k].Max().x && lines[k].Min().y == lines[i].Min().y
                   && lines[k].Max().y == lines[i].Max().y;
        };
        if (vertical(i) && vertical(i + 1) && vertical(i + 2) && vertical(i + 3)
            && lines[i + 1].Min().x - lines[i].Min().x == profile
            && lines[i + 3].Min().x - lines[i + 2].Min().x == profile) {
            frames << Frame{lines[i + 2].Min().x, lines[i].Min().x - profile,
                            lines[i].Min().y - profile - kCornerInset};
            i += 3;
        }
    }
    return frames;
}

// The sample catalogue's corner blocks and a drawing with every layer the views draw on, for the
// modules of a unit the test lays out itself.
class ViewDrawing : public testing::Test
{
protected:
    static void SetUpTestSuite() { BlockCatalogue::Build(); }
    static void TearDownTestSuite() { BlockCatalogue::Drop(); }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(BlockCatalogue::OpenDrawingFiles());
        for (const char* name : {"int", "quote", "profili", "QUOTEESECUTIVO", "QUOTEPANNELLI", "Struttura",
                                 "PROFILIOMEGA", "OMEGA"})
            cad.AddLayer(QLatin1String(name));
        cad.Layer(QStringLiteral("profili"))->SetColor(Qt::blue);
        drawing.TakeDrawing(&cad, 7);
    }
    void TearDown() override
    {
        BlockCatalogue::CloseDrawingFiles();
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    }

    // A module of one section of that type, its end faces closed; the unit gets the section.
    infoPannelliSezione& AddModule(double length, int typeCode = SectionType::PanelFilter)
    {
        // a new section empties the casing: the modules so far are put back
        const QList<infoPannelliSezione> modules = unit.UnitCasing().m_arrModulePanels;
        unit.CreateSection(typeCode, -1);
        auto own = std::make_unique<FakeSection>(typeCode, length);
        own->m_pUnit = &unit;
        CBaseSect* section = own.get();
        unit.ReplaceSectionAt(unit.GetSectionCount() - 1, std::move(own));
        unit.UnitCasing().m_arrModulePanels = modules;
        infoPannelliSezione module;
        module.length = length;
        module.width = 1400;
        module.height = 2000;
        module.firstSection = module.lastSection = qint16(unit.GetSectionCount());
        module.faceTakesPanels = {1, 1, 1, 1, 1, 1};
        module.sections.append(section);
        unit.UnitCasing().m_arrModulePanels.append(module);
        return unit.UnitCasing().m_arrModulePanels.last();
    }

    void Draw(int view)
    {
        drawing.m_nCurrentViewType = view;
        drawing.DrawView(view, 0, unit.UnitCasing().m_dVerticalOffset);
    }

    QList<Frame> Frames() const { return FramesOf(cad, kProfile); }
    int OnLayer(const char* layer) const
    {
        int n = 0;
        for (int i = 0; i < cad.Graphics().Count(); ++i)
            n += cad.Graphics().Item(i)->Layer()->Name() == QLatin1String(layer);
        return n;
    }
    void SavePicture(const QString& name) const
    {
        EXPECT_TRUE(CadRenderer(cad).ToImage(QSize(1600, 1000)).save(TestArtefactPath(name + QStringLiteral(".png"))));
    }

    ScopedDrawingsFolder drawingsFolder{DataPath(QStringLiteral("/DWG"))};
    platform::MessageCapture messages;
    TallUnit unit;
    double documentTextHeight = 0.0;
    CadDrawing cad;
    ProductionDrawing drawing{unit, documentTextHeight};
};

TEST_F(ViewDrawing, AUnitOfOneModuleIsFramedInEveryViewAndTheRowMovesOnByItsLength)
{
    AddModule(2000);
    for (int view = 0; view < 6; ++view) {
        SCOPED_TRACE(view);
        cad.Graphics().RemoveAll();
        drawing.m_dLowerLevelOffset = 0;
        Draw(view);
        const bool endView = view == 0 || view == 2;
        const QList<Frame> expected{endView ? Frame{0, 1400, 0} : Frame{0, 2000, 0}};
        EXPECT_EQ(Frames(), expected) << "framed once";
        EXPECT_EQ(drawing.m_dLowerLevelOffset, endView ? 0 : 2100);
    }
    SavePicture(QStringLiteral("views-one-module-plan"));
}

TEST_F(ViewDrawing, ModulesFollowEachOtherAGapApartAndTheUpperRowAddsUp)
{
    AddModule(2000);
    AddModule(1500);
    unit.EditUnit().m_nBaseType = 2;
    Draw(1);
    EXPECT_EQ(Frames(), (QList<Frame>{{0, 2000, 0}, {2100, 3600, 0}}));
    EXPECT_EQ(drawing.m_dLowerLevelOffset, 3700);
    EXPECT_EQ(drawing.m_dDimensionChains[0], 0) << "no upper row";
    EXPECT_EQ(OnLayer("int"), 11) << "a single view has the base frame under the row";

    // the second deck of a unit with sections on top: in the side view beside the first, one band up
    cad.Graphics().RemoveAll();
    drawing.m_dLowerLevelOffset = drawing.m_dUpperLevelOffset = 0;
    unit.UnitCasing().m_arrModulePanels[1].upperRow = 1;
    Draw(1);
    EXPECT_EQ(Frames(), (QList<Frame>{{0, 2000, 0}, {0, 1500, 1900 + 100}}));
    EXPECT_EQ(drawing.m_dDimensionChains[0], 1500);
}

TEST_F(ViewDrawing, TheReturnPartOfAVerticalUnitRunsLeftFromTheMirrorStart)
{
    unit.EditUnit().m_bVertical = true;
    unit.UnitCasing().m_dVerticalOffset = 4000;
    AddModule(2000);
    // the return side stands on the first part, one panel thickness of 100 mm above it
    for (const double length : {1000.0, 1500.0}) {
        infoPannelliSezione& module = AddModule(length);
        module.returnSide = 1;
        module.extraHeight = 2100;
    }
    Draw(1);
    EXPECT_EQ(Frames(), (QList<Frame>{{0, 2000, 0}, {2900, 3900, 2100}, {1300, 2800, 2100}}));
}

// The six views of a unit of one module: each view as it is drawn alone (its frame, its base, its
// module and overall dimensions), in the order of the bands and at least as high as its band (the
// bands of a unit 2000 high and 1500 wide are 2300 apart, the plan's 1800), each clear above the
// one below it, the views starting from the same level offsets, and the title block around them
// when the editor's last options asked for it.
class SixViews : public ViewDrawing
{
protected:
    void ExpectBands(const QList<double>& bands)
    {
        drawing.RegenerateDrawing();
        EXPECT_TRUE(drawing.m_bAllViews);
        const QList<ProductionDrawing::DrawnView> views = drawing.SixViews();
        ASSERT_EQ(views.size(), 6);
        QList<int> types;
        for (const ProductionDrawing::DrawnView& view : views)
            types << view.viewType;
        EXPECT_EQ(types, (QList<int>{0, 2, 1, 3, 4, 5}));
        QList<double> frameBases;
        for (const Frame& frame : Frames())
            frameBases << frame.yBase;
        ASSERT_GE(frameBases.size(), 6);
        for (qsizetype i = 0; i < views.size(); ++i) {
            SCOPED_TRACE(views[i].viewType);
            EXPECT_GE(views[i].base, bands[i]) << "at least as high as its band";
            EXPECT_EQ(views[i].base, std::round(views[i].base)) << "on a whole millimetre";
            EXPECT_TRUE(frameBases.contains(views[i].base)) << "a frame on the view's base";
            if (i > 0)
                EXPECT_GT(views[i].extents.Min().y, views[i - 1].extents.Max().y) << "clear of the view below";
        }
        EXPECT_GT(OnLayer("int"), 0) << "the base";
        EXPECT_GT(OnLayer("quote"), 0) << "the module and overall dimensions";
        const double lower = drawing.m_dLowerLevelOffset;
        const double upper = drawing.m_dUpperLevelOffset;
        drawing.m_dLowerLevelOffset = drawing.m_dUpperLevelOffset = 0;
        drawing.ComputeLevelOffsets();
        EXPECT_EQ(lower, drawing.m_dLowerLevelOffset) << "the level offsets back as computed";
        EXPECT_EQ(upper, drawing.m_dUpperLevelOffset);
    }
    bool HasTitleBlock() const
    {
        for (int i = 0; i < cad.Graphics().Count(); ++i)
            if (cad.Graphics().Item(i)->Kind() == CadGraphicKind::Group)
                return true;
        return false;
    }
};

TEST_F(SixViews, OneDeckStandsInSixBands)
{
    unit.EditUnit().m_nBaseType = 2;
    AddModule(2000);
    ExpectBands({0, 2300, 4600, 6900, 9200, 11000});
    SavePicture(QStringLiteral("views-six-one-deck"));
}

TEST_F(SixViews, AVerticalUnitsPlanTakesTwoBands)
{
    unit.EditUnit().m_bVertical = true;
    AddModule(2000).splitStart = 1;
    ExpectBands({0, 2300, 4600, 6900, 9200, 13550});
    SavePicture(QStringLiteral("views-six-vertical"));
}

TEST_F(SixViews, TheTitleBlockFramesThemWhenTheEditorsOptionsAskForIt)
{
    AddModule(2000);
    cad.Graphics().Add(CadGraphicKind::Line);
    drawing.PrepareTitleBlock();
    struct Case
    {
        const char* what;
        qint32 options;
        bool titleBlock;
    };
    const Case cases[] = {{"no options yet", -1, false},
                          {"the title block", 1000, true},
                          {"the plan and the title block", 1001, true},
                          {"the plan alone", 1, false},
                          {"the compartment alone", 11000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.options >= 0)
            drawing.ApplyHint(HintProductionCurrentView, (c.options << 16) | 1);
        drawing.RegenerateDrawing();
        EXPECT_EQ(HasTitleBlock(), c.titleBlock);
        EXPECT_EQ(drawing.SixViews().size(), 6);
    }
}

TEST_F(ViewDrawing, TheCompartmentIsDrawnLastInThePlanBesideItsConnectionSide)
{
    AddModule(2000);
    infoPannelliSezione& compartment = AddModule(800);
    compartment.name = QStringLiteral("Vano Tecnico");
    compartment.width = 1000;
    unit.EditUnit().m_nTechCompartment = 1;
    Draw(1);
    EXPECT_EQ(Frames().size(), 1) << "the side view walks the unit's own modules";

    struct Case
    {
        qint32 connectionSide;
        double y;
    };
    for (const Case& c : {Case{0, 1400 + 2 * kProfile}, Case{1, -(1000 + 2 * kProfile)}}) {
        SCOPED_TRACE(c.connectionSide);
        unit.EditUnit().m_nConnectionSide = c.connectionSide;
        cad.Graphics().RemoveAll();
        drawing.m_dLowerLevelOffset = 0;
        Draw(4);
        const double x = drawing.GetUnitDrawingLength();
        EXPECT_EQ(Frames(), (QList<Frame>{{0, 2000, 0}, {x, x + 800, c.y}}));
        EXPECT_EQ(unit.UnitCasing().m_arrModulePanels.last().position, x);
    }
    SavePicture(QStringLiteral("views-compartment-plan"));
}

TEST_F(ViewDrawing, AModuleWiderThanTheUnitStandsOutOnBothSidesInThePlan)
{
    AddModule(2000).width = 1400 + 200;
    Draw(4);
    EXPECT_EQ(unit.UnitCasing().m_arrModulePanels[0].sideOffset, 100) << "kept in the record";
    EXPECT_EQ(Frames(), (QList<Frame>{{0, 2000, -100}}));
}

TEST_F(ViewDrawing, APlanModuleWithoutSectionsIsRefused)
{
    AddModule(2000).sections.clear();
    EXPECT_THROW(Draw(4), std::out_of_range);
}

// The sample unit templates drawn in six views into the shipped template and, alone, in the side
// view and the plan.
class SampleUnitViews : public SampleUnitDrawingTest
{
protected:
    // the template opened out of production, completed and divided, then started in production
    // as the editor starts it
    void OpenInProduction(const char* reference)
    {
        Offer().EditSession().m_bProductionMode = false;
        ASSERT_NO_FATAL_FAILURE(OpenAndBuild(reference));
        BuildInProduction(Offer());
    }

    // one view alone, from the rows' offsets
    QList<Frame> DrawAlone(ProductionDrawing& drawing, int view)
    {
        drawing.m_pDrawing->Graphics().RemoveAll();
        drawing.m_dLowerLevelOffset = drawing.m_dUpperLevelOffset = 0;
        drawing.ComputeLevelOffsets();
        drawing.m_nCurrentViewType = view;
        drawing.DrawView(view, 0, Offer().UnitCasing().m_dVerticalOffset);
        return FramesOf(*drawing.m_pDrawing, Offer().GetProfileSize());
    }

    // the template in production as the editor starts it, its six views drawn
    void DrawSixViewsInProduction(const QString& reference, std::unique_ptr<ProductionDrawing>& drawing)
    {
        ASSERT_NO_FATAL_FAILURE(OpenInProduction(qPrintable(reference)));
        drawing = std::make_unique<ProductionDrawing>(Offer(), m_textHeight);
        ASSERT_TRUE(drawing->StartCadEngine());
        drawing->RegenerateDrawing();
    }

private:
    double m_textHeight = 0;
};

TEST_F(SampleUnitViews, TheModulesStandWhereTheCasingPlacedThem)
{
    int number = 0;
    for (const QString& reference : SampleTemplates::References()) {
        SCOPED_TRACE(qPrintable(reference));
        ++number;
        ASSERT_NO_FATAL_FAILURE(OpenAndBuild(qPrintable(reference)));
        double textHeight = 0;
        ProductionDrawing drawing(Offer(), textHeight);
        ASSERT_TRUE(drawing.StartCadEngine());
        drawing.RegenerateDrawing();
        EXPECT_TRUE(CadRenderer(*drawing.m_pDrawing)
                        .ToImage(QSize(1600, 1000))
                        .save(TestArtefactPath(QStringLiteral("views-sample-%1.png").arg(number))));
        const QList<infoPannelliSezione>& modules = Offer().UnitCasing().m_arrModulePanels;
        const QList<Frame> frames = FramesOf(*drawing.m_pDrawing, Offer().GetProfileSize());
        EXPECT_GE(frames.size(), 4) << "the sides and the plan from above and below frame every module";

        // each module framed once in the side view and at least once in the plan, as long as
        // it is, a row's modules as far apart as the casing placed them
        for (const int view : {1, 4}) {
            SCOPED_TRACE(view);
            const QList<Frame> placed = DrawAlone(drawing, view);
            ASSERT_GE(placed.size(), modules.size());
            if (view == 1)
                ASSERT_EQ(placed.size(), modules.size());
            for (qsizetype m = 0; m < modules.size(); ++m) {
                const bool found = std::any_of(placed.cbegin(), placed.cend(), [&](const Frame& f) {
                    return f.xEnd - f.xStart == modules[m].length;
                });
                EXPECT_TRUE(found) << "module " << m;
            }
            if (view == 1 && !Offer().Unit().m_bVertical) {
                for (qsizetype m = 1; m < modules.size(); ++m) {
                    if (modules[m].upperRow == modules[0].upperRow)
                        EXPECT_EQ(placed[m].xStart - placed[0].xStart, modules[m].position - modules[0].position) << m;
                }
            }
        }
        EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
    }
}

// In the side view each module's length dimension spans its frame: from the frame's start to the
// outer edge of its closing profile, whatever the unit's profile size (the samples' is 40 mm).
TEST_F(SampleUnitViews, EachModulesLengthDimensionSpansItsFrame)
{
    for (const char* reference : kSampleUnitReferences) {
        SCOPED_TRACE(reference);
        ASSERT_NO_FATAL_FAILURE(OpenAndBuild(reference));
        double textHeight = 0;
        ProductionDrawing drawing(Offer(), textHeight);
        ASSERT_TRUE(drawing.StartCadEngine());
        drawing.RegenerateDrawing();
        const double profile = Offer().GetProfileSize();
        const QList<Frame> frames = DrawAlone(drawing, 1);
        ASSERT_EQ(frames.size(), Offer().UnitCasing().m_arrModulePanels.size());
        std::vector<std::pair<double, double>> lengths;
        for (const Span& span : HorizontalSpans(*drawing.m_pDrawing, 0, {0, 0})) {
            if (span.layer.isEmpty() || span.layer == QLatin1String("quote"))
                lengths.emplace_back(span.from, span.to);
        }
        for (const Frame& frame : frames) {
            const std::pair<double, double> outer{frame.xStart, frame.xEnd + 2 * profile};
            EXPECT_NE(std::find(lengths.cbegin(), lengths.cend(), outer), lengths.cend())
                << "a dimension from " << outer.first << " to " << outer.second;
        }
    }
}

TEST_F(SampleUnitViews, TheDrawingIsSavedAsDxfAndAsOurDrawing)
{
    ASSERT_NO_FATAL_FAILURE(OpenAndBuild("Supply and return unit with rotary heat recovery (sample)"));
    double textHeight = 0;
    ProductionDrawing drawing(Offer(), textHeight);
    ASSERT_TRUE(drawing.StartCadEngine());
    drawing.RegenerateDrawing();

    ASSERT_TRUE(drawing.SaveDrawingAs(QStringLiteral("six")));
    const std::unique_ptr<CadDrawing> native = CadDrawingFile::Read(QStringLiteral("six.tcw"));
    ASSERT_TRUE(native);
    EXPECT_EQ(CadDrawingFile::ToText(*native), CadDrawingFile::ToText(*drawing.m_pDrawing));

    // the six views place the blocks; the side view alone has the unit's dimensions
    const QString six = TestArtefactPath(QStringLiteral("views-sample-six.dxf"));
    ASSERT_TRUE(drawing.SaveDrawingAs(six));
    drawing.m_nCurrentViewType = 1;
    drawing.DrawCurrentView();
    const QString side = TestArtefactPath(QStringLiteral("views-sample-side.dxf"));
    ASSERT_TRUE(drawing.SaveDrawingAs(side));
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));

    const QJsonObject sixRead = ReadWithEzdxf(six, TestArtefactPath(QStringLiteral("views-sample-six-ezdxf.png")));
    if (sixRead.isEmpty())
        GTEST_SKIP() << "python3-ezdxf is not installed: the DXF files were not read back";
    EXPECT_EQ(sixRead.value(QLatin1String("version")).toString(), QStringLiteral("AC1015"));
    EXPECT_EQ(sixRead.value(QLatin1String("audit_errors")).toArray(), QJsonArray());
    const QJsonObject layers = sixRead.value(QLatin1String("layers")).toObject();
    for (const char* layer : {"profili", "quote", "QUOTEPANNELLI", "OMEGA"})
        EXPECT_TRUE(layers.contains(QLatin1String(layer))) << layer;
    EXPECT_FALSE(sixRead.value(QLatin1String("inserts")).toArray().isEmpty()) << "the blocks placed";

    const QJsonObject sideRead = ReadWithEzdxf(side, TestArtefactPath(QStringLiteral("views-sample-side-ezdxf.png")));
    EXPECT_EQ(sideRead.value(QLatin1String("audit_errors")).toArray(), QJsonArray());
    EXPECT_FALSE(sideRead.value(QLatin1String("dimensions")).toArray().isEmpty());

    // nothing for a reader to repair, and the header's extents those of what is drawn
    for (const auto& [view, read] : {std::pair{"six views", sixRead}, std::pair{"side view", sideRead}}) {
        EXPECT_EQ(read.value(QLatin1String("audit_fixes")).toArray(), QJsonArray()) << view;
        const QJsonObject extents = read.value(QLatin1String("extents")).toObject();
        const QJsonArray header = extents.value(QLatin1String("header")).toArray();
        const QJsonArray found = extents.value(QLatin1String("found")).toArray();
        ASSERT_EQ(found.size(), 2) << view;
        for (int corner = 0; corner < 2; ++corner) {
            for (int axis = 0; axis < 2; ++axis) {
                // ezdxf measures texts by its own font: a few millimetres either way
                EXPECT_NEAR(header[corner].toArray()[axis].toDouble(), found[corner].toArray()[axis].toDouble(), 20.0)
                    << view << (corner == 0 ? " min " : " max ") << (axis == 0 ? "x" : "y");
            }
        }
    }
}

// Blocks the block list lacks (the filter cells, the corner pieces and the feet taken out of it):
// the six views and each redraw by the editor's hint leave them out and tell them once, in one
// notice that waits for no answer, each block listed once.
TEST_F(SampleUnitViews, MissingBlocksAreToldOnceForEachDrawing)
{
    ASSERT_NO_FATAL_FAILURE(OpenAndBuild("Supply unit: filter, cooling coil, fan (sample)"));
    ASSERT_TRUE(appSessions().m_dbMacchine.ExecuteSQL(
        QStringLiteral("DELETE FROM FILEDWG WHERE NOMEBLOCCO LIKE ? OR NOMEBLOCCO LIKE ? OR NOMEBLOCCO LIKE ?"),
        {QStringLiteral("SMP-%"), QStringLiteral("ANG%"), QStringLiteral("PIED%")}));
    ASSERT_TRUE(theApp.m_pRsDrawingFiles.Open(appSessions().m_dbMacchine,
                                              QStringLiteral("SELECT * FROM FILEDWG ORDER BY 1")));
    theApp.m_pRsDrawingFiles.Bind(theApp.m_accDrawingFiles);
    double textHeight = 0;
    ProductionDrawing drawing(Offer(), textHeight);
    ASSERT_TRUE(drawing.StartCadEngine());
    capture.clear();
    platform::NoticeCapture notices;

    drawing.RegenerateDrawing();
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
    ASSERT_EQ(notices.notices().size(), 1) << qPrintable(notices.texts().join(u'\n'));
    const QStringList lines = notices.texts().front().split(u'\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.front(), QStringLiteral("These blocks are not in the block list (FILEDWG) and were left out of "
                                            "the drawing:"));
    const QStringList blocks = lines.mid(1);
    EXPECT_EQ(QSet<QString>(blocks.cbegin(), blocks.cend()).size(), blocks.size()) << "each block once";
    EXPECT_TRUE(std::any_of(blocks.cbegin(), blocks.cend(), [](const QString& b) { return b.startsWith(u"ANG"); }))
        << qPrintable(blocks.join(u' '));

    drawing.ApplyHint(HintProductionView, (ProductionDrawing::kOptionPlanAndTitleBlock << 16) | 1);
    EXPECT_TRUE(capture.messages().isEmpty());
    EXPECT_EQ(notices.notices().size(), 2) << "the view and its plan below tell together";
}

// The sample units in production, as the production data editor starts it (the sections keep
// their computed lengths and heights as production values, and the parts are built again with
// the sections' drawing records): the side view and the plan, each with the plan below it and the
// title block, find every block they name and draw nothing beyond the unit's own size; pictures
// of them and of the six views are kept among the test artefacts.
TEST_F(SampleUnitViews, InProductionEveryBlockIsFoundAndNothingStandsFarOut)
{
    int number = 0;
    for (const char* reference : kSampleUnitReferences) {
        SCOPED_TRACE(reference);
        ++number;
        ASSERT_NO_FATAL_FAILURE(OpenInProduction(reference));
        double textHeight = 0;
        ProductionDrawing drawing(Offer(), textHeight);
        ASSERT_TRUE(drawing.StartCadEngine());
        drawing.RegenerateDrawing();
        EXPECT_TRUE(CadRenderer(*drawing.m_pDrawing)
                        .ToImage(QSize(1600, 1000))
                        .save(TestArtefactPath(QStringLiteral("production-sample-%1-six-views.png").arg(number))));
        // no graphic of the unit larger than the unit's length and two heights and widths
        const double room = Offer().Figures().m_dUnitLength + 2 * (Offer().GetHeightForSection(99) + Offer().GetWidth(99));
        for (const int view : {1, 4}) {
            SCOPED_TRACE(view);
            drawing.ApplyHint(HintProductionView, (ProductionDrawing::kOptionPlanAndTitleBlock << 16) | view);
            EXPECT_TRUE(CadRenderer(*drawing.m_pDrawing)
                            .ToImage(QSize(1600, 1000))
                            .save(TestArtefactPath(
                                QStringLiteral("production-sample-%1-view-%2.png").arg(number).arg(view))));
            for (int g = 0; g < drawing.m_pDrawing->Graphics().Count(); ++g) {
                const CadGraphic* graphic = drawing.m_pDrawing->Graphics().Item(g);
                if (graphic->Kind() == CadGraphicKind::Group)
                    continue;   // the title block
                const CadExtents extents = graphic->Extents();
                EXPECT_LT(std::max(extents.Width(), extents.Height()), room)
                    << "graphic " << g << " on " << qPrintable(graphic->Layer()->Name());
            }
        }
        EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
        capture.clear();
    }
    Offer().EditSession().m_bProductionMode = false;
}

// Every block a section places in the side view and the plan stands inside the frame of a module
// of that view, on every sample template in production: the fan of the filter, heating and cooling
// template reached past the end of its casing, and a multi-zone section at a unit's end drew a
// casing of its own beyond it.
TEST_F(SampleUnitViews, EverySectionsBlocksStandInsideAModuleFrame)
{
    for (const QString& reference : SampleTemplates::References()) {
        SCOPED_TRACE(qPrintable(reference));
        std::unique_ptr<ProductionDrawing> drawing;
        ASSERT_NO_FATAL_FAILURE(DrawSixViewsInProduction(reference, drawing));
        const double profile = Offer().GetProfileSize();
        for (const int view : {1, 4}) {
            SCOPED_TRACE(view);
            const QList<Frame> frames = DrawAlone(*drawing, view);
            if (view == 1)
                EXPECT_EQ(frames.size(), Offer().UnitCasing().m_arrModulePanels.size()) << "a frame for each module";
            const CadGraphicList& graphics = drawing->m_pDrawing->Graphics();
            for (int g = 0; g < graphics.Count(); ++g) {
                const CadGraphic* graphic = graphics.Item(g);
                const std::optional<CadValue> section = graphic->Property(QStringLiteral("IDSECTION"));
                if (graphic->Kind() != CadGraphicKind::BlockReference || !section)
                    continue;
                const CadExtents e = graphic->Extents();
                const bool inside = std::any_of(frames.cbegin(), frames.cend(), [&](const Frame& f) {
                    return e.Min().x >= f.xStart - 0.5 && e.Max().x <= f.xEnd + 2 * profile + 0.5;
                });
                EXPECT_TRUE(inside) << qPrintable(graphic->BlockName()) << " from " << e.Min().x << " to "
                                    << e.Max().x << ::testing::PrintToString(frames);
            }
        }
        capture.clear();
    }
    Offer().EditSession().m_bProductionMode = false;
}

// The six views of every sample template, in production as the editor draws them: a box for each
// of the six views (the end views too, whether their end faces take panels or not), one above
// the other, none reaching into another, and every graphic drawn inside one of them (so that
// nothing of one view stands over another; the rotary template's plan reaches higher than its
// band).
TEST_F(SampleUnitViews, TheSixViewsStandClearOfEachOther)
{
    for (const QString& reference : SampleTemplates::References()) {
        SCOPED_TRACE(qPrintable(reference));
        std::unique_ptr<ProductionDrawing> drawing;
        ASSERT_NO_FATAL_FAILURE(DrawSixViewsInProduction(reference, drawing));
        QList<CadExtents> views;
        for (const ProductionDrawing::DrawnView& view : drawing->SixViews())
            views << view.extents;
        ASSERT_EQ(views.size(), 6);
        for (qsizetype i = 1; i < views.size(); ++i)
            EXPECT_GT(views[i].Min().y, views[i - 1].Max().y) << "view " << i << " above view " << i - 1;
        const CadGraphicList& graphics = drawing->m_pDrawing->Graphics();
        for (int g = 0; g < graphics.Count(); ++g) {
            const CadExtents e = graphics.Item(g)->Extents();
            if (e.IsEmpty())
                continue;
            const bool inOne = std::any_of(views.cbegin(), views.cend(), [&](const CadExtents& v) {
                return e.Min().x >= v.Min().x && e.Max().x <= v.Max().x && e.Min().y >= v.Min().y
                       && e.Max().y <= v.Max().y;
            });
            EXPECT_TRUE(inOne) << "graphic " << g << " on " << qPrintable(graphics.Item(g)->Layer()->Name());
        }
        EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
        capture.clear();
    }
    Offer().EditSession().m_bProductionMode = false;
}

// The panel dimensions of each of the six views stand where they stand in that view drawn alone,
// moved up by the view's band; the lowest row of a view, there as alone. On the rotary template
// the upper deck's base panels stood once more below the lowest view, placed from the drawing's
// 0 and not from their view's base.
TEST_F(SampleUnitViews, EachViewsPanelRowsStandAsInTheViewDrawnAlone)
{
    const auto panelSpans = [](const CadDrawing& cad) {
        std::vector<Span> spans = HorizontalSpans(cad, 0, {0, 0});
        std::erase_if(spans, [](const Span& s) { return s.layer != QLatin1String("QUOTEPANNELLI"); });
        return spans;
    };
    const auto lowest = [](const std::vector<Span>& spans) {
        return std::min_element(spans.cbegin(), spans.cend(), [](const Span& a, const Span& b) { return a.at < b.at; })
            ->at;
    };
    for (const QString& reference : SampleTemplates::References()) {
        SCOPED_TRACE(qPrintable(reference));
        std::unique_ptr<ProductionDrawing> drawing;
        ASSERT_NO_FATAL_FAILURE(DrawSixViewsInProduction(reference, drawing));
        const QList<ProductionDrawing::DrawnView> views = drawing->SixViews();
        ASSERT_GE(views.size(), 4);
        const std::vector<Span> six = panelSpans(*drawing->m_pDrawing);
        const double bottom = views.front().extents.Min().y;
        for (const Span& span : six)
            EXPECT_GE(span.at, bottom) << span << " below the lowest view";
        for (const ProductionDrawing::DrawnView& view : views) {
            SCOPED_TRACE(view.viewType);
            std::vector<Span> inView;
            for (const Span& span : six) {
                if (span.at >= view.extents.Min().y && span.at <= view.extents.Max().y)
                    inView.push_back({span.from, span.to, span.at - view.base, span.side, span.layer});
            }
            DrawAlone(*drawing, view.viewType);
            const std::vector<Span> alone = panelSpans(*drawing->m_pDrawing);
            for (const Span& span : inView) {
                EXPECT_NE(std::find(alone.cbegin(), alone.cend(), span), alone.cend()) << span << " not drawn alone";
            }
            if (!inView.empty() && !alone.empty())
                EXPECT_EQ(lowest(inView), lowest(alone));
        }
        EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
        capture.clear();
    }
    Offer().EditSession().m_bProductionMode = false;
}

} // namespace

// The side view as the production mode shows it, on every sample template and on the stacked
// sample with a heating coil and a mixing chamber added and its junctions placed: the module
// lengths along a row make a chain, one frame after the other, whose parts add up to the overall
// dimension below it (the unit length; above a vertical unit, its first part: the wheel and the
// upper deck), the frames span the overall dimension, and in none of the six views do two
// dimension texts overlap (a text as wide as 0.8 of its height for each character, as the drawing
// file writes its box); in the two side views and the two plans no dimension text sits over a
// section's label (the upper deck's base measured inside the deck below it stood over its heater's,
// a vertical unit's return fan outlet over the fan's in the plan).
class SampleUnitSideView : public SampleUnitViews
{
protected:
    struct TextBox
    {
        QString text;
        QRectF box;
    };

    // the texts of the dimensions, of those on shown layers only when visibleOnly
    static QList<TextBox> DimensionTexts(const CadDrawing& cad, bool visibleOnly = false)
    {
        QList<TextBox> texts;
        for (int i = 0; i < cad.Graphics().Count(); ++i) {
            CadDimensionPicture picture;
            const CadGraphic& graphic = *cad.Graphics().Item(i);
            if (!CadDimensionPicture::Of(graphic, &picture) || (visibleOnly && !graphic.Layer()->IsVisible()))
                continue;
            texts.append({picture.label.text.trimmed(), picture.label.Box()});
        }
        return texts;
    }

    // No two of the texts over each other.
    static void ExpectApart(const QList<TextBox>& texts)
    {
        for (qsizetype i = 0; i < texts.size(); ++i) {
            for (qsizetype j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(texts[i].box.intersects(texts[j].box))
                    << qPrintable(texts[i].text) << " and " << qPrintable(texts[j].text) << " at "
                    << texts[i].box.x() << "," << texts[i].box.y() << " and " << texts[j].box.x() << ","
                    << texts[j].box.y();
        }
    }

    // Whether the segment passes through the inside of the box (touching its border does not).
    static bool Crosses(const QLineF& line, const QRectF& box)
    {
        return CadDimensionPicture::CrossesInside(line, box.adjusted(0.5, 0.5, -0.5, -0.5));
    }

    // No dimension's text crossed by another dimension's lines (its dimension line, extension
    // lines or the line run on to a text beside it), nor touched by one running along it: a line
    // nearer than 0.4 of the text's height above or below it (the next row's line pressed against
    // the texts of a row), and no two dimension lines along each other: two chains over the same
    // place. A text longer than its dimension (a profile's 40, a damper's 160) stands beside it,
    // clear of the others.
    static void ExpectNoLineOverAnotherText(const CadDrawing& cad)
    {
        QList<CadDimensionPicture> shown;
        for (int i = 0; i < cad.Graphics().Count(); ++i) {
            CadDimensionPicture picture;
            const CadGraphic& graphic = *cad.Graphics().Item(i);
            if (CadDimensionPicture::Of(graphic, &picture) && graphic.Layer()->IsVisible()
                && !picture.label.text.trimmed().isEmpty())
                shown.append(picture);
        }
        for (qsizetype i = 0; i < shown.size(); ++i) {
            const CadDimensionPicture::Label& label = shown[i].label;
            const double near = 0.4 * label.height;
            const bool across = std::abs(std::remainder(label.angleDeg, 180.0)) > 45;
            const QRectF box = label.Box().adjusted(across ? -near : 0, across ? 0 : -near, across ? near : 0,
                                                    across ? 0 : near);
            for (qsizetype j = 0; j < shown.size(); ++j) {
                if (i == j)
                    continue;
                for (const QLineF& line : shown[j].lines)
                    EXPECT_FALSE(Crosses(line, box)) << qPrintable(shown[i].label.text.trimmed()) << " crossed by a line of "
                                                     << qPrintable(shown[j].label.text.trimmed());
                if (j < i || shown[i].lines.isEmpty() || shown[j].lines.isEmpty())
                    continue;
                const QLineF a = shown[i].lines.last();
                const QLineF b = shown[j].lines.last();
                const bool alongX = a.dy() == 0 && b.dy() == 0 && std::abs(a.y1() - b.y1()) < 1;
                const bool alongY = a.dx() == 0 && b.dx() == 0 && std::abs(a.x1() - b.x1()) < 1;
                const double common =
                    alongX   ? std::min(std::max(a.x1(), a.x2()), std::max(b.x1(), b.x2()))
                                   - std::max(std::min(a.x1(), a.x2()), std::min(b.x1(), b.x2()))
                    : alongY ? std::min(std::max(a.y1(), a.y2()), std::max(b.y1(), b.y2()))
                                   - std::max(std::min(a.y1(), a.y2()), std::min(b.y1(), b.y2()))
                             : 0.0;
                EXPECT_LE(common, 1.0) << qPrintable(shown[i].label.text.trimmed()) << " and "
                                       << qPrintable(shown[j].label.text.trimmed()) << " along the same line";
            }
        }
    }

    // Every graphic of the drawing and every text inside the title block, its last graphic.
    static void ExpectInsideTheFrame(const CadDrawing& cad, const QList<TextBox>& texts)
    {
        const CadGraphic* titleBlock = cad.Graphics().Item(cad.Graphics().Count() - 1);
        ASSERT_EQ(titleBlock->Kind(), CadGraphicKind::Group) << "the title block last";
        const CadExtents frame = titleBlock->Extents();
        // borders included; a line has no area
        const auto inside = [&frame](double left, double bottom, double right, double top) {
            return left >= frame.Min().x && right <= frame.Max().x && bottom >= frame.Min().y && top <= frame.Max().y;
        };
        for (int g = 0; g + 1 < cad.Graphics().Count(); ++g) {
            const CadExtents e = cad.Graphics().Item(g)->Extents();
            if (!e.IsEmpty())
                EXPECT_TRUE(inside(e.Min().x, e.Min().y, e.Max().x, e.Max().y))
                    << "graphic " << g << " on " << qPrintable(cad.Graphics().Item(g)->Layer()->Name());
        }
        for (const TextBox& text : texts)
            EXPECT_TRUE(inside(text.box.left(), text.box.top(), text.box.right(), text.box.bottom()))
                << qPrintable(text.text) << " outside the frame";
    }

    // The texts of the blocks (the section labels) and of the drawing itself, each in the box it
    // takes (a text as wide as 0.8 of its height for each character) and the margin of the label's
    // frame around it, placed as its block is.
    static void AddLabels(const CadDrawing& cad, const CadGraphicList& graphics, const CadMatrix& placed,
                          QList<TextBox>& labels)
    {
        for (int i = 0; i < graphics.Count(); ++i) {
            const CadGraphic& graphic = *graphics.Item(i);
            if (graphic.Kind() == CadGraphicKind::BlockReference) {
                if (const CadBlock* block = cad.Block(graphic.BlockName()))
                    AddLabels(cad, block->Graphics(), placed * graphic.Placement(), labels);
            } else if (graphic.Kind() == CadGraphicKind::Text) {
                const std::optional<CadDimensionPicture::Label> label = CadDimensionPicture::TextLabel(graphic);
                if (!label || label->text.trimmed().isEmpty())
                    continue;
                const double w = 0.8 * label->height * double(label->text.trimmed().size());
                const double left = label->alignment & Qt::AlignHCenter ? -w / 2
                                    : label->alignment & Qt::AlignRight ? -w
                                                                         : 0.0;
                const double rad = label->angleDeg * std::numbers::pi / 180;
                CadExtents box;
                for (const QPointF corner : {QPointF(left, 0), QPointF(left + w, 0), QPointF(left, label->height),
                                             QPointF(left + w, label->height)}) {
                    const QPointF turned(corner.x() * std::cos(rad) - corner.y() * std::sin(rad),
                                         corner.x() * std::sin(rad) + corner.y() * std::cos(rad));
                    box.Add(placed.Map({label->anchor.x() + turned.x(), label->anchor.y() + turned.y(), 0}));
                }
                // a label's frame stands about its height off it
                const double h = label->height;
                labels.append({label->text.trimmed(), QRectF(QPointF(box.Min().x - h, box.Min().y - h),
                                                             QPointF(box.Max().x + h, box.Max().y + h))});
            }
            AddLabels(cad, graphic.Children(), placed, labels);
        }
    }

    // the module lengths of one side (side 3 below, 4 above) on the default layer: the chain at
    // the row nearest the unit, the overall dimension at the farthest
    static void ExpectChainAddsUp(const std::vector<Span>& spans, int side, double overallFrom, double overallTo)
    {
        SCOPED_TRACE(side);
        std::vector<Span> mine;
        for (const Span& span : spans) {
            if (span.layer == QLatin1String("quote") && span.side == side)
                mine.push_back(span);
        }
        ASSERT_FALSE(mine.empty());
        const auto nearer = [side](const Span& a, const Span& b) { return side == 3 ? a.at > b.at : a.at < b.at; };
        std::sort(mine.begin(), mine.end(), [&](const Span& a, const Span& b) {
            return a.at != b.at ? nearer(a, b) : a.from < b.from;
        });
        const Span overall = *std::min_element(mine.begin(), mine.end(), [&](const Span& a, const Span& b) {
            return nearer(b, a);
        });
        EXPECT_EQ(overall.from, overallFrom);
        EXPECT_EQ(overall.to, overallTo);
        double reached = overall.from;
        for (const Span& span : mine) {
            if (span.at != mine.front().at)
                break;
            EXPECT_EQ(span.from, reached) << span;
            reached = span.to;
        }
        EXPECT_EQ(reached, overall.to) << "the chain ends where the overall dimension does";
    }

    // the inner height of a frame: its left outline's length and the two corner insets
    static double FrameHeight(const CadDrawing& cad, const Frame& f)
    {
        for (int i = 0; i < cad.Graphics().Count(); ++i) {
            const CadExtents e = cad.Graphics().Item(i)->Extents();
            if (cad.Graphics().Item(i)->Layer()->Name() == QLatin1String("profili") && e.Min().x == f.xStart
                && e.Max().x == f.xStart && e.Min().y > f.yBase && e.Min().y < f.yBase + 100)
                return e.Height() + 2 * kCornerInset;
        }
        return 0;
    }

    // picture: the file name of the side view's picture among the test artefacts
    void ExpectSideView(const QString& picture)
    {
        BuildInProduction(Offer());
        double textHeight = 0;
        ProductionDrawing drawing(Offer(), textHeight);
        ASSERT_TRUE(drawing.StartCadEngine());
        drawing.m_nCurrentViewType = 1;
        drawing.DrawCurrentView();
        const CadDrawing& cad = *drawing.m_pDrawing;
        const double profile = Offer().GetProfileSize();
        const double length = Offer().Figures().m_dUnitLength;
        EXPECT_TRUE(CadRenderer(cad).ToImage(QSize(1600, 1000)).save(TestArtefactPath(picture)));
        const std::vector<Span> spans = HorizontalSpans(cad, 0, {0, 0});
        ExpectChainAddsUp(spans, 3, 0, length);

        double upperEnd = 0;
        double lowerEnd = 0;
        double start = length;
        for (const Frame& f : FramesOf(cad, profile)) {
            start = std::min(start, f.xStart);
            (f.yBase > 0 ? upperEnd : lowerEnd) = std::max(f.yBase > 0 ? upperEnd : lowerEnd, f.xEnd + 2 * profile);
        }
        EXPECT_EQ(start, 0);
        EXPECT_EQ(std::max(lowerEnd, upperEnd), length) << "the frames span the overall dimension";
        if (Offer().Unit().m_bVertical)
            ExpectChainAddsUp(spans, 4, 0, upperEnd);

        for (int view = 0; view <= 5; ++view) {
            SCOPED_TRACE(view);
            ProductionDrawing alone(Offer(), textHeight);
            ASSERT_TRUE(alone.StartCadEngine());
            alone.m_nCurrentViewType = view;
            alone.DrawCurrentView();
            const QList<TextBox> texts = DimensionTexts(*alone.m_pDrawing);
            ExpectApart(texts);
            if (IsEndView(view))
                continue;
            // the chains stand outside the decks and the plan, none inside a module's frame (a
            // plate's dampers' chains stood across the plan over the pack)
            for (const Frame& f : FramesOf(*alone.m_pDrawing, profile)) {
                const QRectF deck(QPointF(f.xStart + profile, f.yBase + profile),
                                  QPointF(f.xEnd + profile, f.yBase + profile + FrameHeight(*alone.m_pDrawing, f)));
                for (const TextBox& text : texts)
                    EXPECT_FALSE(deck.intersects(text.box)) << qPrintable(text.text) << " inside the frame at "
                                                            << f.xStart << ", " << f.yBase;
            }
            QList<TextBox> labels;
            AddLabels(*alone.m_pDrawing, alone.m_pDrawing->Graphics(), CadMatrix(), labels);
            for (const TextBox& text : texts) {
                for (const TextBox& label : labels)
                    EXPECT_FALSE(text.box.intersects(label.box)) << qPrintable(text.text) << " over the label "
                                                                 << qPrintable(label.text);
            }
        }
        Offer().EditSession().m_bProductionMode = false;
        EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
    }
};

// The six views of every sample template in production with the title block asked for: each of
// the six views there, no two dimension texts over each other anywhere in the drawing, each side
// view's module lengths adding up to the unit length below it, and every graphic and dimension
// text inside the title block's frame.
TEST_F(SampleUnitSideView, EveryTemplatesSixViewsWithTheirChainsInsideTheFrame)
{
    int number = 0;
    for (const QString& reference : SampleTemplates::References()) {
        SCOPED_TRACE(qPrintable(reference));
        ASSERT_NO_FATAL_FAILURE(OpenInProduction(qPrintable(reference)));
        double textHeight = 0;
        ProductionDrawing drawing(Offer(), textHeight);
        ASSERT_TRUE(drawing.StartCadEngine());
        drawing.ApplyHint(HintProductionCurrentView, (ProductionDrawing::kOptionTitleBlock << 16) | 1);
        drawing.RegenerateDrawing();
        const CadDrawing& cad = *drawing.m_pDrawing;
        EXPECT_TRUE(CadRenderer(cad).ToImage(QSize(1600, 2000)).save(
            TestArtefactPath(QStringLiteral("six-views-sample-%1.png").arg(++number))));

        QList<int> types;
        for (const ProductionDrawing::DrawnView& view : drawing.SixViews())
            types << view.viewType;
        EXPECT_EQ(types, (QList<int>{0, 2, 1, 3, 4, 5})) << "every view";

        const QList<TextBox> texts = DimensionTexts(cad);
        ExpectApart(texts);

        const double length = Offer().Figures().m_dUnitLength;
        const std::vector<Span> spans = HorizontalSpans(cad, 0, {0, 0});
        for (const ProductionDrawing::DrawnView& view : drawing.SixViews()) {
            if (!IsSideView(view.viewType))
                continue;
            SCOPED_TRACE(view.viewType);
            std::vector<Span> inView;
            for (const Span& span : spans) {
                if (span.at >= view.extents.Min().y && span.at <= view.extents.Max().y)
                    inView.push_back({span.from, span.to, span.at - view.base, span.side, span.layer});
            }
            ExpectChainAddsUp(inView, 3, 0, length);
        }

        ExpectInsideTheFrame(cad, texts);
        EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
        capture.clear();
    }
    Offer().EditSession().m_bProductionMode = false;
}

// The drawing a printed offer shows of every sample template, as production leaves its layers
// (the panel dimensions hidden) and with them shown: the side view with the plan below it and the
// title block. No two shown dimension texts over each other (the plan's upper band with its
// lengths stood in the chains below the side view), and everything inside the frame (the top
// chain's texts stood above it).
TEST_F(SampleUnitSideView, EveryTemplatesPrintedDrawingKeepsItsTextsApartInsideTheFrame)
{
    int number = 0;
    for (const QString& reference : SampleTemplates::References()) {
        SCOPED_TRACE(qPrintable(reference));
        ++number;
        ASSERT_NO_FATAL_FAILURE(OpenInProduction(qPrintable(reference)));
        for (const bool panelDimensions : {false, true}) {
            SCOPED_TRACE(panelDimensions ? "panel dimensions shown" : "panel dimensions hidden");
            double textHeight = 0;
            ProductionDrawing drawing(Offer(), textHeight);
            ASSERT_TRUE(drawing.StartCadEngine());
            drawing.m_dDimensionTextHeight = CProduzioneDwgView::DimensionTextHeight(
                Offer().GetSectionCount(), Offer().Figures().m_dUnitLength);
            drawing.ApplyHint(HintProductionProfilesOnly, 0);
            if (panelDimensions)
                drawing.SetLayerVisible(1, true);
            drawing.ApplyHint(HintProductionView, (ProductionDrawing::kOptionPlanAndTitleBlock << 16) | 1);
            const CadDrawing& cad = *drawing.m_pDrawing;
            EXPECT_TRUE(CadRenderer(cad).ToImage(QSize(1600, 1000)).save(TestArtefactPath(
                QStringLiteral("printed-drawing-sample-%1%2.png").arg(number).arg(panelDimensions ? "-panels" : ""))));
            const QList<TextBox> texts = DimensionTexts(cad, true);
            ExpectApart(texts);
            ExpectNoLineOverAnotherText(cad);
            ExpectInsideTheFrame(cad, texts);
        }
        EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
        capture.clear();
    }
    Offer().EditSession().m_bProductionMode = false;
}

namespace {

// The texts of a drawing where they stand on paper (the names of the blocks, the title block's)
// crossed by a stroke of its graphics, each told with the stroke; named counts the texts that are
// not the title block's.
QStringList TextsCrossed(const CadDrawing& cad, int* named)
{
    struct Shown
    {
        QString text;
        QRectF box;
        bool titleBlock;
    };
    QList<Shown> texts;
    const std::function<void(const CadGraphicList&, const CadMatrix&)> collect = [&](const CadGraphicList& graphics,
                                                                                    const CadMatrix& placed) {
        for (int i = 0; i < graphics.Count(); ++i) {
            const CadGraphic& graphic = *graphics.Item(i);
            if (graphic.Kind() == CadGraphicKind::BlockReference) {
                if (const CadBlock* block = cad.Block(graphic.BlockName()))
                    collect(block->Graphics(), placed * graphic.Placement());
            } else if (graphic.Kind() == CadGraphicKind::Text) {
                const std::optional<CadDimensionPicture::Label> label = CadDimensionPicture::TextLabel(graphic);
                if (label && !label->text.trimmed().isEmpty())
                    texts.append({label->text.trimmed(), cadink::TextBox(*label, placed).boundingRect(),
                                  graphic.Layer()->Name() == QLatin1String("Cartiglio")});
            }
            collect(graphic.Children(), placed);
        }
    };
    collect(cad.Graphics(), CadMatrix());
    QList<QLineF> strokes;
    for (int i = 0; i < cad.Graphics().Count(); ++i)
        strokes.append(cadink::Strokes(cad, *cad.Graphics().Item(i)));
    QStringList crossed;
    *named = 0;
    for (const auto& [text, box, titleBlock] : texts) {
        *named += titleBlock ? 0 : 1;
        for (const QLineF& line : strokes) {
            if (CadDimensionPicture::CrossesInside(line, box)) {
                crossed.append(QStringLiteral("%1 at %2, %3 crossed by (%4, %5) to (%6, %7)")
                                   .arg(text)
                                   .arg(box.left())
                                   .arg(box.top())
                                   .arg(line.x1())
                                   .arg(line.y1())
                                   .arg(line.x2())
                                   .arg(line.y2()));
                break;
            }
        }
    }
    return crossed;
}

} // namespace

// The names of the blocks on every sample template's production drawings, and the title block's
// texts, stand clear of every line of the drawing (the module's frame and omega profiles, the
// other blocks, the dimensions, their own block's outline): each view drawn alone, the six views
// with the title block, and the printed drawing (the side view with the plan below it and the
// title block) with the panel dimensions shown. Each text's box is as long as the renderer's font
// or a reader's makes it, from its descent up to its capitals.
TEST_F(SampleUnitSideView, EveryTemplatesBlockNamesStandClearOfEveryLine)
{
    int number = 0;
    for (const QString& reference : SampleTemplates::References()) {
        SCOPED_TRACE(qPrintable(reference));
        ++number;
        ASSERT_NO_FATAL_FAILURE(OpenInProduction(qPrintable(reference)));
        int namesSeen = 0;
        const auto expectClear = [&](const ProductionDrawing& drawing, const QString& what) {
            int named = 0;
            const QStringList crossed = TextsCrossed(*drawing.m_pDrawing, &named);
            EXPECT_TRUE(crossed.isEmpty()) << qPrintable(what) << ": " << qPrintable(crossed.join(u'\n'));
            namesSeen += named;
        };
        for (int view = 0; view <= 5; ++view) {
            double textHeight = 0;
            ProductionDrawing alone(Offer(), textHeight);
            ASSERT_TRUE(alone.StartCadEngine());
            alone.m_nCurrentViewType = view;
            alone.DrawCurrentView();
            expectClear(alone, QStringLiteral("view %1 alone").arg(view));
        }
        double textHeight = 0;
        ProductionDrawing six(Offer(), textHeight);
        ASSERT_TRUE(six.StartCadEngine());
        six.ApplyHint(HintProductionCurrentView, (ProductionDrawing::kOptionTitleBlock << 16) | 1);
        six.RegenerateDrawing();
        expectClear(six, QStringLiteral("the six views"));

        ProductionDrawing printed(Offer(), textHeight);
        ASSERT_TRUE(printed.StartCadEngine());
        printed.ApplyHint(HintProductionProfilesOnly, 0);
        printed.SetLayerVisible(1, true);
        printed.ApplyHint(HintProductionView, (ProductionDrawing::kOptionPlanAndTitleBlock << 16) | 1);
        expectClear(printed, QStringLiteral("the printed drawing"));
        EXPECT_TRUE(CadRenderer(*printed.m_pDrawing)
                        .ToImage(QSize(1600, 1000))
                        .save(TestArtefactPath(QStringLiteral("block-names-sample-%1.png").arg(number))));
        EXPECT_GT(namesSeen, 0) << "the blocks' names are drawn";
        EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
        capture.clear();
    }
    Offer().EditSession().m_bProductionMode = false;
}

// The plate sample made a unit of two levels as a user makes it (its parts one above the other,
// the pack through both levels), its sections completed and its casing divided.
class TwoLevelPlateUnit : public SampleUnitSideView
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SampleUnitSideView::SetUp());
        ASSERT_NO_FATAL_FAILURE(
            OpenSampleTemplate(Offer(), *frame, "Supply and return unit with plate heat recovery (sample)"));
        Offer().EditUnit().m_bVertical = true;
        for (int i = 0; i < Offer().GetSectionCount(); ++i) {
            if ((plate = dynamic_cast<CRecupStaticoSect*>(Offer().GetSection(i))))
                break;
        }
        ASSERT_NE(plate, nullptr);
        plate->SetAccessoryValue(CRecupStaticoSect::kLevelsOption, CRecupStaticoSect::kTwoLevels);
        plate->OnAccessoryChanged(CRecupStaticoSect::kLevelsOption, CRecupStaticoSect::kTwoLevels);
        ASSERT_EQ(CompleteSections(Offer()), QList<int>()) << qPrintable(capture.texts().join(u'\n'));
        ProductionBuild(Offer()).Build(true);
    }

    // the first pack diagonal of the module in the side view
    static const infoOggettiCad* PackDiagonal(const infoPannelliSezione& module)
    {
        for (const infoOggettiCad& object : module.cadObjects) {
            if (object.kind == 8 && object.view == 1)
                return &object;
        }
        return nullptr;
    }

    CRecupStaticoSect* plate = nullptr;
};

// The pack's section stands through both levels in a module of its own; after it the casing keeps
// a module of the upper level, as long as the section and as high as the upper level (the
// section's height above the lower level's net height and the profiles between the levels), which
// shows the pack where it stands: hanging from the unit's top, its lines where those of the module
// through both levels have them. Drawn in production it stands over the pack's module on the
// upper row with the pack in it, and the side view keeps its chains adding up with no two texts
// over each other.
TEST_F(TwoLevelPlateUnit, ThePackShowsOnTheUpperLevelInAModuleOfItsOwn)
{
    BuildInProduction(Offer());
    const QList<infoPannelliSezione>& modules = Offer().UnitCasing().m_arrModulePanels;
    qsizetype through = -1;
    for (qsizetype m = 0; m < modules.size(); ++m) {
        if (modules[m].firstSection == plate->GetPosition() && modules[m].slot == 0)
            through = m;
    }
    ASSERT_NE(through, -1);
    ASSERT_LT(through + 1, modules.size());
    const infoPannelliSezione& lower = modules[through];
    const infoPannelliSezione& upper = modules[through + 1];
    EXPECT_FALSE(lower.upperRow);
    EXPECT_EQ(lower.height, plate->GetHeight()) << "through both levels";
    EXPECT_EQ(upper.slot, 2);
    EXPECT_TRUE(upper.upperRow);
    EXPECT_EQ(upper.firstSection, plate->GetPosition());
    EXPECT_GT(upper.length, 0.0);
    EXPECT_EQ(upper.length, plate->GetLength());
    const double upperLevel = plate->GetHeight() - Offer().GetNetHeight(99) - 100.0;
    EXPECT_EQ(upper.height, upperLevel);
    EXPECT_EQ(upper.extraHeight, Offer().GetNetHeight(99) + 100.0) << "on the lower level";

    const infoOggettiCad* lowerPack = PackDiagonal(lower);
    const infoOggettiCad* upperPack = PackDiagonal(upper);
    ASSERT_NE(lowerPack, nullptr);
    ASSERT_NE(upperPack, nullptr) << "the upper level shows the pack";
    EXPECT_EQ(upperPack->x1, lowerPack->x1);
    EXPECT_EQ(upperPack->x2, lowerPack->x2);
    EXPECT_DOUBLE_EQ(upperPack->y1 + upper.extraHeight, lowerPack->y1) << "the upper tip where it stands";
    EXPECT_DOUBLE_EQ(upperPack->y2 + upper.extraHeight, lowerPack->y2);
    EXPECT_LT(upperPack->y1, upperLevel) << "below the upper level's top";

    // the upper level's frame over the pack's module, the pack's upper tip drawn inside it
    double textHeight = 0;
    ProductionDrawing drawing(Offer(), textHeight);
    ASSERT_TRUE(drawing.StartCadEngine());
    drawing.m_nCurrentViewType = 1;
    drawing.DrawCurrentView();
    const double profile = Offer().GetProfileSize();
    const QList<Frame> frames = FramesOf(*drawing.m_pDrawing, profile);
    const auto lowerFrame = std::find_if(frames.cbegin(), frames.cend(), [&](const Frame& f) {
        return f.yBase == 0 && f.xEnd - f.xStart == lower.length;
    });
    ASSERT_NE(lowerFrame, frames.cend());
    const auto upperFrame = std::find_if(frames.cbegin(), frames.cend(), [&](const Frame& f) {
        return f.yBase == upper.extraHeight && f.xStart == lowerFrame->xStart && f.xEnd == lowerFrame->xEnd;
    });
    EXPECT_NE(upperFrame, frames.cend()) << "the upper level's frame over the pack's module";
    const QString dxf = TestArtefactPath(QStringLiteral("side-view-two-level-plate.dxf"));
    ASSERT_TRUE(drawing.SaveDrawingAs(dxf));
    QFile file(dxf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("LINE"));

    ExpectSideView(QStringLiteral("side-view-two-level-plate.png"));
}

TEST_F(SampleUnitSideView, EveryTemplatesLengthsAddUpWithoutOverlappingTexts)
{
    int number = 0;
    for (const QString& reference : SampleTemplates::References()) {
        SCOPED_TRACE(qPrintable(reference));
        ASSERT_NO_FATAL_FAILURE(OpenAndBuild(qPrintable(reference)));
        ExpectSideView(QStringLiteral("side-view-sample-%1.png").arg(++number));
    }
}

// A panel chain above a stacked unit measures what stands at the unit's top: the roof of the
// lower level under the upper deck is divided as its floor, whose chain below the unit measures
// it, and no row above the unit repeats it (it took a fourth row above the unit, reaching past
// the upper deck's end).
TEST_F(SampleUnitSideView, AStackedUnitsChainsAboveItMeasureItsTop)
{
    ASSERT_NO_FATAL_FAILURE(OpenAndBuild("Supply and return unit with rotary heat recovery (sample)"));
    BuildInProduction(Offer());
    double textHeight = 0;
    ProductionDrawing drawing(Offer(), textHeight);
    ASSERT_TRUE(drawing.StartCadEngine());
    drawing.SetLayerVisible(1, true);
    const double profile = Offer().GetProfileSize();
    for (const int view : {1, 3}) {
        SCOPED_TRACE(view);
        drawing.m_nCurrentViewType = view;
        drawing.DrawCurrentView();
        const CadDrawing& cad = *drawing.m_pDrawing;
        // the frames no other frame stands on, and the highest point of the modules
        const QList<Frame> frames = FramesOf(cad, profile);
        QList<std::pair<double, double>> topFrames;
        double unitTop = 0;
        for (const Frame& f : frames) {
            unitTop = std::max(unitTop, f.yBase + FrameHeight(cad, f));
            const bool covered = std::any_of(frames.cbegin(), frames.cend(), [&f](const Frame& g) {
                return g.yBase > f.yBase && g.xStart < f.xEnd && g.xEnd > f.xStart;
            });
            if (!covered)
                topFrames.append({f.xStart, f.xEnd + 2 * profile});
        }
        ASSERT_FALSE(topFrames.isEmpty());
        int above = 0;
        for (const Span& span : HorizontalSpans(cad, 0, {0, 0})) {
            if (span.layer != QStringLiteral("QUOTEPANNELLI") || span.at <= unitTop)
                continue;
            ++above;
            const bool overTheTop = std::any_of(topFrames.cbegin(), topFrames.cend(), [&](const auto& frame) {
                return span.from >= frame.first && span.to <= frame.second;
            });
            EXPECT_TRUE(overTheTop) << span << " above the unit measures no module at its top";
        }
        EXPECT_GT(above, 0) << "the top's own chains stand above the unit";
    }
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}

TEST_F(SampleUnitSideView, AStackedUnitWithAddedSectionsAndItsJunctions)
{
    ASSERT_NO_FATAL_FAILURE(OpenAndBuild("Supply and return unit with rotary heat recovery (sample)"));
    frame->OnAddSection(CMainFrame::kOwnAddition | SectionType::HeatingWaterCoil, 6);
    frame->OnAddSection(CMainFrame::kOwnAddition | SectionType::MixingChamber, 4);
    ASSERT_EQ(CompleteSections(Offer()), QList<int>());
    frame->ArrangeJunctions();
    ASSERT_EQ(Offer().Lines().m_arrJunctions.size(), 2);
    ProductionBuild(Offer()).Build(true);
    // the wheel 340 mm and the supply deck 3060 mm, each in two 40 mm profiles
    EXPECT_EQ(Offer().Figures().m_dUnitLength, 420.0 + 3140.0);
    ExpectSideView(QStringLiteral("side-view-stacked-offer.png"));
}

namespace {

// The texts of the side view's damper dimensions (the dimension layer of dampers on a top).
QStringList DamperDimensionTexts(COffer& offer)
{
    BuildInProduction(offer);
    double textHeight = 0;
    ProductionDrawing drawing(offer, textHeight);
    EXPECT_TRUE(drawing.StartCadEngine());
    drawing.m_nCurrentViewType = 1;
    drawing.DrawCurrentView();
    const CadDrawing& cad = *drawing.m_pDrawing;
    QStringList texts;
    for (int i = 0; i < cad.Graphics().Count(); ++i) {
        CadDimensionPicture picture;
        const CadGraphic& graphic = *cad.Graphics().Item(i);
        if (CadDimensionPicture::Of(graphic, &picture) && graphic.Layer()->Name() == QLatin1String("QUOTE"))
            texts.append(picture.label.text.trimmed());
    }
    offer.EditSession().m_bProductionMode = false;
    return texts;
}

CRecuperatoreSect* RecoveryOf(COffer& offer)
{
    for (int i = 0; i < offer.GetSectionCount(); ++i) {
        if (auto* recovery = dynamic_cast<CRecuperatoreSect*>(offer.GetSection(i)))
            return recovery;
    }
    return nullptr;
}

} // namespace

// A recovery section's dampers take the sizes their flows need when the section is calculated:
// the production drawing made right after it, before anything is printed, draws them so (the
// standard 200 x 100 mm dampers were drawn until a data sheet line sized them), and so does the
// drawing of the unit opened again from its offer, which keeps no damper sizes. The plate's side
// view measures its two dampers on the top in one chain: the outdoor-air damper's depth, the gap to
// the exhaust-air damper (not from the section's start, over the first damper), its depth.
TEST_F(SampleUnitSideView, ARecoveryUnitsDampersTakeTheirFlowSizesWithTheCalculation)
{
    for (const char* reference : {"Supply and return unit with rotary heat recovery (sample)",
                                  "Supply and return unit with plate heat recovery (sample)"}) {
        SCOPED_TRACE(reference);
        ASSERT_NO_FATAL_FAILURE(OpenAndBuild(reference));
        CRecuperatoreSect* recovery = RecoveryOf(Offer());
        ASSERT_NE(recovery, nullptr);
        for (const CSerrandeSect* damper : {&recovery->m_outdoorDamper, &recovery->m_exhaustDamper}) {
            const infoSerranda& record = damper->m_casing.dampers[0];
            EXPECT_GT(record.sizeA, 200.0);
            EXPECT_GT(record.sizeB, 100.0);
            EXPECT_EQ(record.text, QStringLiteral("%1x%2").arg(record.sizeA).arg(record.sizeB));
        }
    }

    const infoSerranda outdoor = RecoveryOf(Offer())->m_outdoorDamper.m_casing.dampers[0];
    const infoSerranda exhaust = RecoveryOf(Offer())->m_exhaustDamper.m_casing.dampers[0];
    const QStringList drawn = DamperDimensionTexts(Offer());
    // the outdoor-air damper 40 mm after the section's start, the exhaust-air one at L + P - A
    const double length = RecoveryOf(Offer())->GetLength();
    const double gap = length + 40.0 - exhaust.sizeA - (40.0 + outdoor.sizeB);
    ASSERT_GT(gap, 0.0) << "the case is not met";
    EXPECT_EQ(drawn, (QStringList{QString::number(outdoor.sizeB), QStringLiteral("40"), QString::number(exhaust.sizeB),
                                  QString::number(gap)}));

    Offer().EditSession().m_bTemplateMode = false;
    Offer().EditSession().m_bNewOffer = true;
    Offer().EditSession().m_bNewUnit = true;
    Offer().PriceLoadedUnit();
    FixedOfferNumber number(QStringLiteral("12"));
    ASSERT_TRUE(Offer().SaveOffer(number)) << qPrintable(capture.texts().join(u'\n'));
    const qint32 offerKey = Offer().Header().m_nIdOffer;
    CZEFDoc reopened;
    std::unique_ptr<CMainFrame> reopenedFrame;
    ASSERT_NO_FATAL_FAILURE(RestartProgram(frame, reopened, reopenedFrame, capture));
    ASSERT_TRUE(reopenedFrame->OnOpenOfferById(offerKey));
    EXPECT_EQ(DamperDimensionTexts(*reopened.GetOffer()), drawn);
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}
