/*
 * Checks, on SQLite and PostgreSQL alike, that a unit's section sizes, profile omegas and machined
 * panels survive a trip through the offer tables. Most tests save a sample under a unit key, load
 * it into lists prepared with other contents, and compare both as text, since one line per omega
 * or panel shows order, rounding and flags at once. The sample is built to come back changed:
 * decimals are rounded, flags become 0 or 1 and the panel fields of an omega are reset. The caller
 * sizes the lists before a load, because loading fills the sections, modules and faces it finds
 * and adds none.
 */
#include "casing/ExecutiveData.h"

#include "casing/MachinedPanels.h"
#include "casing/PanelDivision.h"
#include "offer/COffer.h"
#include "offer/OfferTablesFixture.h"
#include "platform/messages/MessageBox.h"
#include "production/CasingModel.h"
#include "sections/base/CBaseSectGrid.h"
#include "sections/base/SectionTypeCodes.h"
#include "support/RefusedExecutiveRows.h"
#include "support/SectionRow.h"

using platform::MessageCapture;

namespace {

// One omega of a module list as a line: module, face, position, length, flags, profile type,
// then the fields a loaded omega starts with (panel count, panels, flag, value, reference).
QStringList OmegaLines(const QList<infoPannelliSezione>& modules)
{
    // Lines follow module, face and list order, so a load that sorted the omegas would fail the
    // comparison. Fifteen significant digits keep unrounded values visible: 1234.567 would not
    // pass for the expected 1234.57.
    QStringList lines;
    for (qsizetype m = 0; m < modules.size(); ++m) {
        for (qsizetype f = 0; f < modules[m].faces.size(); ++f) {
            for (const infoOmega& o : modules[m].faces[f].omegas) {
                lines.append(QStringLiteral("m%1 f%2 x%3 y%4 l%5 h%6 d%7 t%8 e%9 | %10 %11 %12 %13 %14 %15")
                                 .arg(m)
                                 .arg(f)
                                 .arg(o.positionX, 0, 'g', 15)
                                 .arg(o.positionY, 0, 'g', 15)
                                 .arg(o.length, 0, 'g', 15)
                                 .arg(o.horizontal)
                                 .arg(o.divisionOnly)
                                 .arg(o.profileType)
                                 .arg(o.excluded)
                                 .arg(o.panelCount)
                                 .arg(o.lowPanel)
                                 .arg(o.highPanel)
                                 .arg(o.flag)
                                 .arg(o.value)
                                 .arg(o.reference));
            }
        }
    }
    return lines;
}

// Two modules: the first with a partition wall (an extra face), its omegas out of position order
// on one face and one bounding panels already; the second's omega with a raw flag of 7.
QList<infoPannelliSezione> SampleModules()
{
    // A module starts with six faces, so the wall appended here becomes index 6. A list meant to
    // take this sample back needs the same append before loading.
    QList<infoPannelliSezione> modules(2);
    modules[0].faces.append(infoPareteSezione(7));
    // The eleventh argument is the profile type, 2 here and t2 in the loaded line. The values 2,
    // 0, 1 after the first flag and 1, 7.5, 3 further on are not kept: the loaded line ends in 0
    // -1 -1 0 0 -1. The position rounds to 1234.57 and the length to 1180.
    modules[0].faces[1].AddOmega(1234.567, 0.0, 1180.004, false, 2, 0, 1, false, false, 1, 2, 7.5, 3);
    modules[0].faces[1].AddOmega(300.0, 600.5, 900.0, true, 0, -1, -1, false, false, 0, 0, 0.0, -1);
    modules[0].faces[6].AddOmega(0.0, 400.0, 1100.0, false, 0, -1, -1, true, false, 0, 0, 0.0, -1);
    modules[1].faces[4].AddOmega(50.0, 25.25, 1999.996, false, 0, -1, -1, false, true, 0, 4, 0.0, -1);
    // AddOmega is given a bool for this flag, so the 7 has to be set on the stored omega
    // afterwards. It comes back as h1.
    modules[1].faces[4].omegas.last().horizontal = 7;
    // a panel the user did not machine, a door with two cut-outs and a plain panel with one
    svilPann door;
    // The small fractions test the rounding of machined panels too: posy 0.004 comes back as 0 and
    // the cut-out at 300.126 as 300.13. bDoor 1 and inc 0 show up as kind1 side0.
    door.posx = 150.0;
    door.posy = 0.004;
    door.bDoor = 1;
    door.inc = 0;
    door.machined = 1;
    door.machining = {lavPann{1, 1, 40.0, 60.0, 200, 200}, lavPann{2, 1, 300.126, 10.0, 50, 80}};
    // The default panel in front of the door has no machining mark, so nothing of it is expected
    // back, and the door is still found although it is second in the list.
    modules[0].faces[1].panels = {svilPann{}, door};
    svilPann holed;
    // With bDoor and inc left at their defaults this panel comes back as kind0 side-1, the result
    // for a panel that is no door.
    holed.posy = 700.0;
    holed.machined = 1;
    holed.machining = {lavPann{1, 1, 5.0, 5.0, 20, 20}};
    modules[1].faces[3].panels.append(holed);
    return modules;
}

// The machined panels a line each: module, face, place, kind and hinge side, then the cut-outs.
std::string MachinedText(const QList<MachinedPanel>& panels)
{
    QStringList lines;
    for (const MachinedPanel& panel : panels) {
        QString line = QStringLiteral("m%1 f%2 x%3 y%4 kind%5 side%6")
                           .arg(panel.module)
                           .arg(panel.face)
                           .arg(panel.posX, 0, 'g', 15)
                           .arg(panel.posY, 0, 'g', 15)
                           .arg(panel.kind)
                           .arg(panel.hingeSide);
        // Cut-outs stay on their panel's line in list order, so one attached to the wrong panel or
        // swapped with its neighbour changes the text.
        for (const lavPann& cutout : panel.cutouts)
            line += QStringLiteral(" | %1 %2 %3 %4 %5 %6")
                        .arg(cutout.tipo)
                        .arg(cutout.tipoForo)
                        .arg(cutout.x, 0, 'g', 15)
                        .arg(cutout.y, 0, 'g', 15)
                        .arg(cutout.sx)
                        .arg(cutout.sy);
        lines.append(line);
    }
    return lines.join(u'\n').toStdString();
}

// what SampleModules() gives back as machined panels, places two decimals
const std::string kSampleMachined = "m0 f1 x150 y0 kind1 side0 | 1 1 40 60 200 200 | 2 1 300.13 10 50 80\n"
                                    "m1 f3 x0 y700 kind0 side-1 | 1 1 5 5 20 20";

// what SampleModules() loads back as
const QStringList kSampleLoaded{
    QStringLiteral("m0 f1 x1234.57 y0 l1180 h0 d0 t2 e0 | 0 -1 -1 0 0 -1"),
    QStringLiteral("m0 f1 x300 y600.5 l900 h1 d0 t0 e0 | 0 -1 -1 0 0 -1"),
    QStringLiteral("m0 f6 x0 y400 l1100 h0 d1 t0 e0 | 0 -1 -1 0 0 -1"),
    QStringLiteral("m1 f4 x50 y25.25 l2000 h1 d0 t4 e1 | 0 -1 -1 0 0 -1"),
};

// The first values all differ, so rows loaded in the wrong order show. The third length occurs in
// no other entry, which lets a test have that one row refused.
const QList<SectionProductionSize> kThreeSections{{1200.5, 1500.0}, {800.0, 1500.0}, {2300.25, 1610.0}};

// A stand-in section of 1000 mm that puts one profile on its module's top face and a
// vertical one on the long side where it starts.
class ProfiledSection : public CBaseSectGrid
{
public:
    using CBaseSectGrid::CBaseSectGrid;

    double GetLength() override { return 1000.0; }
    double GetHeight() override { return 1500.0; }
    double GetWeight() override { return 100.0; }
    double GetOmegaWidth() override { return 1200.0; }
    double EvaluatePgFormula() override { return 0.0; }
    bool IsCompleteAsIs() const override { return true; }
    void BuildProductionParts(infoPannelliSezione&) override {}
    void ComputeFrameProfiles(infoPannelliSezione& module) override
    {
        // Any slot after the first is reported as not in use and gets no profiles, so each section
        // contributes exactly one pair of omegas.
        if (module.slot > 0) {
            module.inUse = 0;
            return;
        }
        // Both profiles are offset by the length the module already has, so sections sharing a
        // module do not overlap. With a length of 1000 they land at 1500 on face 4 and at 1000 on
        // face 1.
        const double start = module.length;
        module.faces[4].AddOmega(start + 500.0, 0.0, 1100.0, false, 0, -1, -1, false, false, 0, 1, 0.0, -1);
        module.faces[1].AddOmega(start, 0.0, 1400.0, false, 0, -1, -1, true, false, 0, 0, 0.0, -1);
    }
};

class ExecutiveDataTest : public OfferTablesTest
{
protected:
    int Rows(const QString& table, qint32 unit)
    {
        // A table name cannot be bound as a parameter, so it goes into the text, and names with
        // spaces must arrive already quoted. The unit key is bound.
        return Count(Offers(), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE IDOFFERRIGHE = ?").arg(table), {unit});
    }
    int SectionRows(qint32 unit) { return Rows(QStringLiteral("OFFERTE_ESECUTIVO"), unit); }
    int OmegaRows(qint32 unit) { return Rows(QStringLiteral("\"OFFERTE RIGHE - MODULI ESECUTIVO\""), unit); }

    const qint32 unit = 41;
};

} // namespace

TEST_P(ExecutiveDataTest, SavedSectionsAndOmegasLoadBackInTheirOrder)
{
    ASSERT_TRUE(ExecutiveData::Save(Offers(), unit, kThreeSections, SampleModules()));
    EXPECT_TRUE(ExecutiveData::HasSavedData(Offers(), unit));
    // The sample has one omega added as horizontal and one with the raw 7. Had the 7 been written
    // as it is, this count would be 1.
    EXPECT_EQ(Count(Offers(), QStringLiteral("SELECT COUNT(*) FROM \"OFFERTE RIGHE - MODULI ESECUTIVO\" "
                                             "WHERE IDOFFERRIGHE = ? AND ORIZZONTALE = 1"),
                    {unit}),
              2)
        << "flags are stored as 0 or 1";

    // the grid's values and the faces' computed omegas give way to the stored ones
    QList<SectionProductionSize> sections(3, {1.0, 2.0});
    QList<infoPannelliSezione> modules(2);
    modules[0].faces.append(infoPareteSezione(7));
    // No stored row belongs to this face, so the omega disappears only if loading empties the
    // faces without rows as well.
    modules[0].faces[2].AddOmega(10.0, 20.0, 30.0, false, 0, -1, -1, false, false, 0, 0, 0.0, -1);
    ASSERT_TRUE(ExecutiveData::Load(Offers(), unit, sections, modules));
    EXPECT_EQ(sections, kThreeSections);
    EXPECT_EQ(OmegaLines(modules), kSampleLoaded);
    EXPECT_EQ(MachinedText(ExecutiveData::LoadMachinedPanels(Offers(), unit)), kSampleMachined);
}

TEST_P(ExecutiveDataTest, AUnitWithoutOmegasStoresOnlyItsSectionsAndLoadsBackWithout)
{
    ASSERT_TRUE(ExecutiveData::Save(Offers(), unit, kThreeSections, QList<infoPannelliSezione>(2)));
    EXPECT_EQ(SectionRows(unit), 3);
    EXPECT_EQ(OmegaRows(unit), 0);

    QList<SectionProductionSize> sections(3);
    // The target starts with four omegas. The load succeeds because section rows exist, and the
    // absence of omega rows must then clear all four rather than leave them standing.
    QList<infoPannelliSezione> modules = SampleModules();
    ASSERT_TRUE(ExecutiveData::Load(Offers(), unit, sections, modules));
    EXPECT_EQ(sections, kThreeSections);
    EXPECT_TRUE(OmegaLines(modules).isEmpty());
}

TEST_P(ExecutiveDataTest, OnlyWhatTheUnitStillHasIsLoaded)
{
    ASSERT_TRUE(ExecutiveData::Save(Offers(), unit, kThreeSections.mid(0, 2), SampleModules()));

    // more sections than saved rows: the last keeps its value
    QList<SectionProductionSize> sections{{1.0, 2.0}, {3.0, 4.0}, {5.0, 6.0}};
    // one module without the partition wall: the rows of the wall and of module 2 are skipped
    QList<infoPannelliSezione> modules(1);
    ASSERT_TRUE(ExecutiveData::Load(Offers(), unit, sections, modules));
    EXPECT_EQ(sections, (QList<SectionProductionSize>{kThreeSections[0], kThreeSections[1], {5.0, 6.0}}));
    // The first two expected lines are the omegas of module 0, face 1. The third is on the wall,
    // face 6, and the fourth in module 1, neither of which this target has.
    EXPECT_EQ(OmegaLines(modules), kSampleLoaded.mid(0, 2));

    // fewer sections than saved rows
    QList<SectionProductionSize> one(1);
    // Two rows are stored for a list of one: the extra row is ignored and the list does not grow.
    ASSERT_TRUE(ExecutiveData::Load(Offers(), unit, one, modules));
    EXPECT_EQ(one, kThreeSections.mid(0, 1));
}

TEST_P(ExecutiveDataTest, ASaveReplacesTheUnitsRowsWholeOrNotAtAll)
{
    const qint32 other = unit + 1;
    ASSERT_TRUE(ExecutiveData::Save(Offers(), other, kThreeSections, SampleModules()));
    ASSERT_TRUE(ExecutiveData::Save(Offers(), unit, kThreeSections, SampleModules()));
    const QList<SectionProductionSize> twoSections = kThreeSections.mid(1);
    QList<infoPannelliSezione> oneOmega(1);
    oneOmega[0].faces[3].AddOmega(75.0, 0.0, 1000.0, false, 0, -1, -1, false, false, 0, 0, 0.0, -1);
    // This save has fewer rows than the one before it, so leftovers of the first would show as 3
    // sections and 4 omegas instead of 2 and 1.
    ASSERT_TRUE(ExecutiveData::Save(Offers(), unit, twoSections, oneOmega));
    EXPECT_EQ(SectionRows(unit), 2);
    EXPECT_EQ(OmegaRows(unit), 1);
    EXPECT_EQ(SectionRows(other), 3) << "another unit's rows stay";
    EXPECT_EQ(OmegaRows(other), 4);
    EXPECT_TRUE(ExecutiveData::LoadMachinedPanels(Offers(), unit).isEmpty()) << "no panel machined any more";
    EXPECT_EQ(MachinedText(ExecutiveData::LoadMachinedPanels(Offers(), other)), kSampleMachined);

    // the third section row is refused: nothing of the new save stays
    ASSERT_NO_FATAL_FAILURE(RefuseExecutiveSectionLength(Offers(), GetParam(), kThreeSections[2].length));
    {
        MessageCapture capture;
        EXPECT_FALSE(ExecutiveData::Save(Offers(), unit, kThreeSections, SampleModules()));
        EXPECT_FALSE(capture.messages().isEmpty()) << "the database layer shows the failure";
    }
    QList<SectionProductionSize> sections(3);
    QList<infoPannelliSezione> modules(1);
    ASSERT_TRUE(ExecutiveData::Load(Offers(), unit, sections, modules));
    // The first section must still be the 800.0 one. A partly kept save would have put 1200.5
    // there, and deleting the old rows without restoring them would have made the load fail.
    EXPECT_EQ(sections, (QList<SectionProductionSize>{twoSections[0], twoSections[1], {}}));
    EXPECT_EQ(OmegaLines(modules), QStringList{QStringLiteral("m0 f3 x75 y0 l1000 h0 d0 t0 e0 | 0 -1 -1 0 0 -1")});
    EXPECT_TRUE(ExecutiveData::LoadMachinedPanels(Offers(), unit).isEmpty());
}

TEST_P(ExecutiveDataTest, WithoutSectionRowsOrAStoredUnitNothingIsLoaded)
{
    // omega rows alone are no executive data
    InsertRow(Offers(), QStringLiteral("\"OFFERTE RIGHE - MODULI ESECUTIVO\""),
              {{QStringLiteral("IDOFFERRIGHE"), unit}, {QStringLiteral("MODULO"), 0}, {QStringLiteral("FACCIA"), 1},
               {QStringLiteral("LUNGHEZZA"), 500.0}});
    const QList<SectionProductionSize> before{{1.0, 2.0}};
    QList<SectionProductionSize> sections = before;
    QList<infoPannelliSezione> modules = SampleModules();
    // Taken before the load, so that the comparison shows a failed load leaves the omegas alone,
    // including their panel fields and the raw 7 that a successful load would have changed.
    const QStringList omegas = OmegaLines(modules);
    EXPECT_FALSE(ExecutiveData::HasSavedData(Offers(), unit));
    EXPECT_FALSE(ExecutiveData::Load(Offers(), unit, sections, modules));
    EXPECT_EQ(sections, before);
    EXPECT_EQ(OmegaLines(modules), omegas);

    // a unit never stored: nothing is written or read
    EXPECT_FALSE(ExecutiveData::Save(Offers(), ExecutiveData::kUnstoredUnit, kThreeSections, SampleModules()));
    EXPECT_EQ(SectionRows(ExecutiveData::kUnstoredUnit), 0);
    EXPECT_EQ(OmegaRows(ExecutiveData::kUnstoredUnit), 0);
    EXPECT_FALSE(ExecutiveData::HasSavedData(Offers(), ExecutiveData::kUnstoredUnit));
    EXPECT_FALSE(ExecutiveData::Load(Offers(), ExecutiveData::kUnstoredUnit, sections, modules));
}

TEST_P(ExecutiveDataTest, TheDataFollowTheUnitToItsNewKeyAndGoWithIt)
{
    COffer offer;
    AcceptingOfferNumber prompt;
    ASSERT_TRUE(offer.SaveOffer(prompt));
    const qint32 first = offer.Units().m_nIdUnitRow;
    ASSERT_TRUE(ExecutiveData::Save(Offers(), first, kThreeSections, SampleModules()));

    offer.EditSession().m_bNewUnit = false;
    offer.EditUnit().m_strReference = QStringLiteral("changed");
    ASSERT_TRUE(offer.SaveOffer(prompt));
    // Saving the changed unit must give it a new key, otherwise the checks below would not test a
    // move at all. The old key must then hold nothing and the new one everything.
    ASSERT_NE(offer.Units().m_nIdUnitRow, first);
    EXPECT_FALSE(ExecutiveData::HasSavedData(Offers(), first));
    QList<SectionProductionSize> sections(3);
    QList<infoPannelliSezione> modules(2);
    modules[0].faces.append(infoPareteSezione(7));
    ASSERT_TRUE(ExecutiveData::Load(Offers(), offer.Units().m_nIdUnitRow, sections, modules));
    EXPECT_EQ(sections, kThreeSections);
    EXPECT_EQ(OmegaLines(modules), kSampleLoaded);
    EXPECT_EQ(MachinedText(ExecutiveData::LoadMachinedPanels(Offers(), offer.Units().m_nIdUnitRow)), kSampleMachined);

    // The key is read before the deletion, because the row counts afterwards need the key the data
    // were stored under.
    const qint32 kept = offer.Units().m_nIdUnitRow;
    ASSERT_TRUE(offer.DeleteUnit());
    EXPECT_EQ(SectionRows(kept), 0);
    EXPECT_EQ(OmegaRows(kept), 0);
    // The sample stored two machined panels with three cut-outs between them, so these two tables
    // must be emptied along with the sections and omegas.
    EXPECT_EQ(Rows(QStringLiteral("OFFERTA_PANNELLI"), kept), 0);
    EXPECT_EQ(Rows(QStringLiteral("OFFERTA_LAVORAZIONI_PANNELLI"), kept), 0);
}

// The modules of a unit as the casing computation divides it today go and come back whole.
TEST_P(ExecutiveDataTest, TheComputedModulesOfAUnitComeBackWhole)
{
    using namespace SectionType;
    COffer offer;
    offer.EditUnit().m_nProfileSeries = 2;
    offer.EditUnit().m_nPanelThicknessCode = 2;
    offer.EditUnit().m_dHeight = 1500.0;
    offer.EditUnit().m_dWidth = 1200.0;
    offer.EditFigures().m_nMaxModuleLength = 2000;
    BuildSectionRow<ProfiledSection>(offer, {{PanelFilter}, {PanelFilter}, {PanelFilter}});
    ASSERT_TRUE(PanelDivision(offer).Compute());
    // the division into panels may have recorded panels on the omegas: only the stored fields count
    const auto storedFields = [&] {
        QStringList lines = OmegaLines(offer.UnitCasing().m_arrModulePanels);
        // Cutting at the bar drops the panel fields, which loading resets to 0 -1 -1 0 0 -1 and
        // which could therefore differ from the computed ones without anything being lost.
        for (QString& line : lines)
            line = line.section(QLatin1Char('|'), 0, 0);
        return lines;
    };
    const QStringList computed = storedFields();
    // Three sections with two profiles each give 6. Without this check, a computation that
    // produced no omegas would let the final comparison pass on two empty lists.
    ASSERT_EQ(computed.size(), 6);

    ASSERT_TRUE(ExecutiveData::Save(Offers(), unit, kThreeSections, offer.UnitCasing().m_arrModulePanels));
    QList<SectionProductionSize> sections(3);
    // The load goes into the very modules that were saved, so it has to replace their omegas:
    // adding to them would give 12 lines instead of 6.
    ASSERT_TRUE(ExecutiveData::Load(Offers(), unit, sections, offer.UnitCasing().m_arrModulePanels));
    EXPECT_EQ(storedFields(), computed);
}

// Each test runs once per engine, and GetParam() hands the engine to helpers that need to know it,
// such as the one that has a row refused.
INSTANTIATE_TEST_SUITE_P(Engines, ExecutiveDataTest, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         EngineTestName);
