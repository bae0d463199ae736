#include "app/CZEFApp.h"
#include "casing/ProductionBuild.h"
#include "offer/COffer.h"
#include "platform/messages/MessageBox.h"
#include "production/CasingModel.h"
#include "sections/base/CBaseSectGrid.h"
#include "sections/base/SectionTypeCodes.h"

#include "support/SectionRow.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

// The production data build of a unit of stand-in sections on the sample catalogue: the
// structure templates and work times are the sample rows, the sections' sizes the test's own.

namespace {

using namespace SectionType;

// A complete section of the length the test sets; everything else is the section framework's.
class BuildSection : public CBaseSectGrid
{
public:
    using CBaseSectGrid::CBaseSectGrid;

    double GetLength() override { return length; }
    double GetHeight() override { return 1500.0; }
    double GetWeight() override { return 100.0; }
    double GetOmegaWidth() override { return 1200.0; }
    bool IsCompleteAsIs() const override { return true; }

    double length = 1000.0;
};

// What a build leaves in the production model, as text, so that two builds compare whole.
std::string Model(const COffer& offer)
{
    QStringList model;
    for (const infoPannelliSezione& module : offer.UnitCasing().m_arrModulePanels) {
        model.append(QStringLiteral("module %1 mm, %2 kg").arg(module.length).arg(module.weight, 0, 'f', 6));
        for (const infoEl& row : module.elements)
            model.append(QStringLiteral(" sheet %1/%2 %3 kg").arg(row.material).arg(row.thickness).arg(row.kilograms, 0, 'f', 6));
        for (const infoCompStrut& row : module.components)
            model.append(QStringLiteral(" row %1 %2 %3").arg(row.description, row.unit).arg(row.quantity, 0, 'f', 6));
        for (const infoPareteSezione& face : module.faces)
            model.append(QStringLiteral(" face %1: %2 omegas, %3 panels").arg(face.number).arg(face.omegas.size()).arg(face.panels.size()));
        model.append(QStringLiteral(" %1 CAD objects").arg(module.cadObjects.size()));
    }
    for (const PannelliDim& panel : offer.UnitCasing().m_arrPanels)
        model.append(QStringLiteral("panel %1 %2x%3 x%4").arg(panel.code).arg(panel.width).arg(panel.height).arg(panel.quantity));
    for (const ProfiliDim& profile : offer.UnitCasing().m_arrStructureProfiles)
        model.append(QStringLiteral("profile %1 %2 %3 x%4").arg(profile.kind).arg(profile.code).arg(profile.key).arg(profile.pieces));
    for (const ProfiliDim& total : offer.UnitCasing().m_arrComponentTotals)
        model.append(QStringLiteral("total %1 %2 %3").arg(total.kind).arg(total.code).arg(total.total, 0, 'f', 6));
    model.append(QStringLiteral("base frame %1 mm").arg(offer.UnitCasing().m_dBaseFrameTotal));
    return model.join(u'\n').toStdString();
}

class ProductionBuildTest : public testing::TestWithParam<DbEngine>
{
protected:
    ProductionBuildTest() : folder(GetParam()) {}
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        ASSERT_TRUE(theApp.InitInstance()) << qPrintable(capture.texts().join(u'\n'));
        offer.EditUnit().m_nIdModel = 1;
        offer.LoadMachinePanelLimits();
        offer.EditUnit().m_nProfileSeries = 2;
        offer.EditUnit().m_nPanelThicknessCode = 2;
        offer.EditUnit().m_dHeight = 1500.0;
        offer.EditUnit().m_dWidth = 1200.0;
        offer.EditFigures().m_nMaxModuleLength = 2000;
        // the panel limits a unit model brings
        offer.UnitCasing().m_dMaxPanelLength = 2400.0;
        offer.UnitCasing().m_dThirdPanelLimit = 1960.0;
        offer.UnitCasing().m_dMaxPanelWidth = 955.0;
    }
    void TearDown() override
    {
        EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
        theApp.ExitInstance();
    }

    // a row of sections of these lengths
    void Unit(std::initializer_list<RowSection> row, std::initializer_list<double> lengths)
    {
        BuildSectionRow<BuildSection>(offer, row);
        int index = 0;
        for (const double length : lengths)
            static_cast<BuildSection&>(*offer.GetSection(index++)).length = length;
    }

    platform::MessageCapture capture;
    TestWorkingFolder folder;
    COffer offer;
};

INSTANTIATE_TEST_SUITE_P(Engines, ProductionBuildTest, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         [](const testing::TestParamInfo<DbEngine>& info) {
                             return TestDatabases::engineName(info.param).toStdString();
                         });

} // namespace

// One module of 1800 mm, 1500 x 1200 mm with 50 mm profiles: its frame is four profiles of each
// outer size less the two 20 mm corners, the height less the 100 mm base rail as well, so cuts
// of 1160, 1360 and 1760 mm; 8 corners.
TEST_P(ProductionBuildTest, OneModuleHasItsFrameCutsAndCorners)
{
    Unit({{Plenum}}, {1800.0});
    ProductionBuild(offer).Build(true);

    ASSERT_EQ(offer.UnitCasing().m_arrModulePanels.size(), 1);
    const infoPannelliSezione& module = offer.UnitCasing().m_arrModulePanels.first();
    EXPECT_EQ(module.length, 1800.0);
    EXPECT_EQ(module.frameProfileCode, u"P150.50");
    QList<std::pair<double, qint32>> frame;
    for (const ProfiliDim& profile : offer.UnitCasing().m_arrStructureProfiles)
        if (profile.kind == 1 && profile.code == module.frameProfileCode)
            frame.append({profile.key, profile.pieces});
    EXPECT_EQ(frame, (QList<std::pair<double, qint32>>{{1160.0, 4}, {1360.0, 4}, {1760.0, 4}}));
    EXPECT_DOUBLE_EQ(module.components.at(0).quantity, 4 * (1160.0 + 1360.0 + 1760.0) / 1000.0) << "frame, m";
    EXPECT_EQ(module.components.at(2).shownQuantity, 8.0) << "corners";
    EXPECT_GT(module.weight, 100.0) << "the structure adds to the section's weight";
    EXPECT_FALSE(offer.UnitCasing().m_arrPanels.isEmpty());
}

// The production view builds without recomputing the casing after every edit: however often,
// the model stays the same, also with a technical compartment, whose door outlines are drawn
// anew each time. (The build that divides the casing draws the compartment's outlines before
// its large panels are divided, so the builds after it may differ from it there.)
TEST_P(ProductionBuildTest, BuildsWithoutRecomputeGiveTheSameModel)
{
    const struct
    {
        const char* what;
        qint16 compartment;
        qint32 baseType;
    } cases[] = {
        {"two modules", 0, 3},
        {"with a technical compartment", 1, 3},
        {"without base frame", 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        offer.ClearSections();
        offer.EditUnit().m_nTechCompartment = c.compartment;
        offer.EditUnit().m_nBaseType = c.baseType;
        Unit({{Plenum}, {Junction}, {Plenum}}, {1200.0, 100.0, 900.0});
        ProductionBuild(offer).Build(true);
        ASSERT_GE(offer.UnitCasing().m_arrModulePanels.size(), 2);
        ProductionBuild(offer).Build(false);
        const std::string first = Model(offer);
        ProductionBuild(offer).Build(false);
        EXPECT_EQ(Model(offer), first);
        ProductionBuild(offer).Build(false);
        EXPECT_EQ(Model(offer), first);
    }
}

// Without a model or sections the build makes nothing and leaves the model it finds.
TEST_P(ProductionBuildTest, NothingIsBuiltWithoutAModelOrSections)
{
    Unit({{Plenum}, {Junction}, {Plenum}}, {1200.0, 100.0, 900.0});
    ProductionBuild(offer).Build(true);
    const std::string built = Model(offer);
    static_cast<BuildSection&>(*offer.GetSection(0)).length = 600.0;

    offer.EditUnit().m_nIdModel = -1;
    ProductionBuild(offer).Build(true);
    EXPECT_EQ(Model(offer), built) << "no model";

    offer.EditUnit().m_nIdModel = 1;
    const QList<infoPannelliSezione> modules = offer.UnitCasing().m_arrModulePanels;
    offer.ClearSections();
    offer.UnitCasing().m_arrModulePanels = modules;
    ProductionBuild(offer).Build(true);
    EXPECT_EQ(offer.UnitCasing().m_arrModulePanels.size(), modules.size()) << "no sections";
}

// With a current module only its faces are made anew and their omegas put in order; the
// structure bill, the weights and the panel list still take every module.
TEST_P(ProductionBuildTest, TheCurrentModuleAloneIsRegenerated)
{
    Unit({{Plenum}, {Junction}, {Plenum}}, {1200.0, 100.0, 900.0});
    ProductionBuild(offer).Build(true);
    ASSERT_EQ(offer.UnitCasing().m_arrModulePanels.size(), 2);
    // marks on the top of each module: a panel made narrower, and two excluded omegas, which
    // divide nothing and sort last by position, out of order
    for (infoPannelliSezione& module : offer.UnitCasing().m_arrModulePanels) {
        infoPareteSezione& top = module.faces[4];
        ASSERT_FALSE(top.panels.isEmpty());
        top.panels.first().lucex -= 1.0;
        infoOmega later;
        later.positionX = 700.0;
        later.excluded = 1;
        later.divisionOnly = 1;
        infoOmega earlier = later;
        earlier.positionX = 300.0;
        top.omegas.append(later);
        top.omegas.append(earlier);
        module.components = QList<infoCompStrut>(infoPannelliSezione::kComponentRows);
    }
    const double firstWidth = offer.UnitCasing().m_arrModulePanels[0].faces[4].panels.first().lucex;
    const double secondWidth = offer.UnitCasing().m_arrModulePanels[1].faces[4].panels.first().lucex;

    offer.UnitCasing().m_productionView.currentModule = 2;
    ProductionBuild(offer).Build(false);

    const auto lastTwo = [](const infoPareteSezione& face) {
        const qsizetype n = face.omegas.size();
        return std::pair(face.omegas.at(n - 2).positionX, face.omegas.at(n - 1).positionX);
    };
    const infoPareteSezione& regenerated = offer.UnitCasing().m_arrModulePanels[1].faces[4];
    EXPECT_EQ(regenerated.panels.first().lucex, secondWidth + 1.0);
    EXPECT_EQ(lastTwo(regenerated), std::pair(300.0, 700.0)) << "sorted";

    const infoPareteSezione& kept = offer.UnitCasing().m_arrModulePanels[0].faces[4];
    EXPECT_EQ(kept.panels.first().lucex, firstWidth);
    EXPECT_EQ(lastTwo(kept), std::pair(700.0, 300.0)) << "left in its order";

    for (int m = 0; m < 2; ++m) {
        SCOPED_TRACE(m);
        EXPECT_FALSE(offer.UnitCasing().m_arrModulePanels[m].components.at(0).description.isEmpty()) << "frame profiles";
        EXPECT_FALSE(offer.UnitCasing().m_arrModulePanels[m].components.at(4).description.isEmpty()) << "panels";
    }
    QStringList labels;
    for (const PannelliDim& panel : offer.UnitCasing().m_arrPanels)
        for (const panelFace& place : panel.faces)
            labels.append(place.name.left(1));
    EXPECT_TRUE(labels.contains(u"1"));
    EXPECT_TRUE(labels.contains(u"2"));
}

// Index errors of the build are the caller's to show: a current module the casing does not have,
// a module without its six faces.
TEST_P(ProductionBuildTest, IndexErrorsThrow)
{
    Unit({{Plenum}, {Junction}, {Plenum}}, {1200.0, 100.0, 900.0});
    ProductionBuild(offer).Build(true);
    offer.UnitCasing().m_productionView.currentModule = 3;
    EXPECT_THROW(ProductionBuild(offer).Build(false), std::out_of_range);
    offer.UnitCasing().m_productionView.currentModule = 1;
    offer.UnitCasing().m_arrModulePanels[0].faces.removeLast();
    EXPECT_THROW(ProductionBuild(offer).Build(false), std::out_of_range);
}
