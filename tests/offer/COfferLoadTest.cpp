/*
 * Checks on SQLite and PostgreSQL how a COffer is read back from its stored rows. The load tests
 * insert offer, unit, section and accessory rows through the fixture's helpers, then load in two
 * steps: LoadOffer or LoadUnit takes over the unit row with its extras, and LoadUnitSections
 * rebuilds the sections. They compare return values, the state held by the COffer, captured
 * messages and the events a views object records. The order of the two steps matters: sections can
 * be rebuilt only while a unit is held, and a stored unit may not be saved between the steps. The
 * last test looks at the indexes of the tables instead.
 */
#include "offer/COffer.h"
#include "offer/OfferTablesFixture.h"

#include "app/AppGlobals.h"
#include "platform/messages/ProgressIndicator.h"
#include "offer/UnitTables.h"
#include "platform/messages/MessageBox.h"
#include "sections/other/CGiunzioneSect.h"
#include "sections/other/CIspezione.h"
#include "support/ScopedSectionConfig.h"

#include <optional>

using platform::MessageCapture;

namespace {

// Stands in for the progress display and keeps what the rebuild reports, so that a test can
// compare the announced range with the steps really taken.
class RecordingProgress : public ProgressIndicator
{
public:
    bool SetRangeAndStep(int lower, int upper, int step) override
    {
        range = {lower, upper, step};
        return true;
    }
    // Not recorded: the step size a test compares is the third value given to SetRangeAndStep.
    void SetStep(int) override {}
    void StepIt() override { ++steps; }
    void SetText(const QString& text) override { texts.append(text); }

    // Empty until SetRangeAndStep is called, then lower, upper and step in that order. A later
    // call overwrites it, so a test sees the last range.
    QList<int> range;
    int steps = 0;
    QStringList texts;
};

// Lists the type codes in section order, so that one comparison checks the number, the kind and
// the order of the sections at once. An offer without sections gives an empty list.
QList<int> TypesOf(const COffer& offer)
{
    QList<int> types;
    for (int i = 0; i < offer.GetSectionCount(); ++i)
        types.append(offer.GetSection(i)->GetTypeCode());
    return types;
}

// Adds nothing to the fixture. The class gives these tests a suite name of their own, which the
// instantiation at the end needs to run them on both engines.
class OfferLoadTest : public OfferTablesTest
{
};

} // namespace

// --- Header and unit list -----------------------------------------------------------------------

TEST_P(OfferLoadTest, AnOfferOpensWithItsHeaderAndTheUnitAtTheFirstPlace)
{
    // SCONTO2 and RIGA2 are not among the columns given, and the checks below expect them to read
    // as 0.0 and as empty text.
    const qint32 offer = AddOffer(Offers(), {{QStringLiteral("DataOfferta"), QDate(2024, 3, 5)},
                                             {QStringLiteral("CLIENTE"), QStringLiteral("Rossi & Figli")},
                                             {QStringLiteral("LOCALITA"), QStringLiteral("Milano")},
                                             {QStringLiteral("RIFERIMENTO"), QStringLiteral("their ref")},
                                             {QStringLiteral("ATTENZIONE"), QStringLiteral("Ing. Bianchi")},
                                             {QStringLiteral("COPIA"), QStringLiteral("site office")},
                                             {QStringLiteral("SCONTO1"), 5.0},
                                             {QStringLiteral("SCONTO3"), 1.5},
                                             {QStringLiteral("RIGA1"), QStringLiteral("first line")},
                                             {QStringLiteral("RIGA5"), QStringLiteral("fifth line")},
                                             {QStringLiteral("FLAGTESTATA"), 1}});
    // The unit at place 2 is inserted before the one at place 1. In insertion order the list would
    // come out as second, first, so the checks below hold only if the rows are sorted by
    // POSMACCHINA.
    const qint32 second = AddUnit(Offers(), offer, 2);
    const qint32 first = AddUnit(Offers(), offer, 1);
    // A unit of another offer, also at place 1. It must stay out of the list, which has to have
    // two rows.
    AddUnit(Offers(), AddOffer(Offers()), 1);
    // A leftover value: reading 0 after the load shows that the global was really overwritten, not
    // just never set.
    g_nZoomFactor = 40;

    COffer loaded;
    // -1 asks for no unit in particular, and the load then takes the first one in place order.
    ASSERT_TRUE(loaded.LoadOffer(offer, -1));
    EXPECT_EQ(loaded.Header().m_nIdOffer, offer);
    EXPECT_EQ(loaded.Units().m_nIdUnitRow, first);
    EXPECT_EQ(loaded.Unit().m_strReference, u"AHU 1");
    ASSERT_EQ(loaded.Units().m_arrUnitRows.size(), 2);
    EXPECT_EQ(loaded.Units().m_arrUnitRows[0].IDOFFERRIGHE, first);
    EXPECT_EQ(loaded.Units().m_arrUnitRows[0].POSMACCHINA, 1);
    EXPECT_EQ(loaded.Units().m_arrUnitRows[1].IDOFFERRIGHE, second);
    EXPECT_EQ(loaded.Units().m_arrUnitRows[1].RIFERIMENTO, u"AHU 2");

    // The column was given a date without a time, which reads as midnight of that day.
    EXPECT_EQ(loaded.Header().m_dtOffer, QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    EXPECT_EQ(loaded.Header().m_strCustomer, u"Rossi & Figli");
    EXPECT_EQ(loaded.Header().m_strLocality, u"Milano");
    EXPECT_EQ(loaded.Header().m_strCustomerRef, u"their ref");
    EXPECT_EQ(loaded.Header().m_strAttention, u"Ing. Bianchi");
    EXPECT_EQ(loaded.Header().m_strCopyTo, u"site office");
    EXPECT_EQ(loaded.Header().m_nYear, 2024);
    EXPECT_EQ(loaded.Header().m_strProgrs, u"17");
    // Made of the two values checked before it, joined by a dash: 2024 and 17 give 2024-17.
    EXPECT_EQ(loaded.Header().m_strOfferNumber, u"2024-17");
    EXPECT_EQ(loaded.Header().m_dOfferDiscount1, 5.0);
    EXPECT_EQ(loaded.Header().m_dOfferDiscount2, 0.0);
    EXPECT_EQ(loaded.Header().m_dOfferDiscount3, 1.5);
    // The RIGA columns count from 1 and the array from 0, so RIGA1 is entry 0, the missing RIGA2
    // leaves entry 1 empty and RIGA5 is entry 4.
    EXPECT_EQ(loaded.Header().m_strHeaderLines[0], u"first line");
    EXPECT_TRUE(loaded.Header().m_strHeaderLines[1].isEmpty());
    EXPECT_EQ(loaded.Header().m_strHeaderLines[4], u"fifth line");
    EXPECT_TRUE(loaded.Header().m_bHeaderFlag);
    // These fields take the import columns when a template is read, as the next test shows. Here
    // they stay empty.
    EXPECT_TRUE(loaded.Header().m_strHeaderCode.isEmpty());
    EXPECT_EQ(loaded.Header().m_nHeaderNumber1, 0);
    EXPECT_EQ(g_nZoomFactor, 0) << "the unit row's drawing settings, after the reset";

    // With a key given, that unit is loaded even though it is not the first. The same object is
    // loaded a second time without being reset by the caller.
    ASSERT_TRUE(loaded.LoadOffer(offer, second));
    EXPECT_EQ(loaded.Units().m_nIdUnitRow, second);
    EXPECT_EQ(loaded.Unit().m_nUnitPos, 2);
}

// In template mode the rows come from the template database, and the load takes over the unit's
// model and the origin of an imported offer while customer, reference, terms and place of the open
// offer stay. The values set before the load differ from the stored ones, so a field that was
// overwritten would show.
TEST_P(OfferLoadTest, ATemplateKeepsTheHeaderButReadsWhereAnImportedOfferCameFrom)
{
    CDBCmdBase& templates = appSessions().m_dbTemplate;
    const qint32 offer = AddOffer(templates, {{QStringLiteral("CLIENTE"), QStringLiteral("stored customer")},
                                              {QStringLiteral("CODICEIMPORT"), QStringLiteral("anna-7")},
                                              {QStringLiteral("ANNOIMPORT"), 2023},
                                              {QStringLiteral("PROGRIMPORT"), 12},
                                              {QStringLiteral("FILEIMPORT"), QStringLiteral("/tmp/offer.txp")}});
    // Place 4 and these terms compete with the place 3 and the terms set in the open offer below.
    // Model 6 is the value that has to come through.
    const qint32 unit = AddUnit(templates, offer, 4, {{QStringLiteral("VALIDITA"), QStringLiteral("stored terms")},
                                                      {QStringLiteral("IDMacchina"), 6}});
    // IDOFFERTA holds the key of the unit in this table, not that of the offer. The row exists so
    // that an empty list after the load means it was passed over, not that there was nothing to
    // read.
    InsertRow(templates, QStringLiteral("EXTRA_PREZZI"),
              {{QStringLiteral("DESCR"), QStringLiteral("crane")}, {QStringLiteral("IDOFFERTA"), unit}});

    COffer loaded;
    // Has to be set before LoadOffer, which depends on it for the database it reads and for the
    // fields it leaves alone.
    loaded.EditSession().m_bTemplateMode = true;
    loaded.EditHeader().m_strCustomer = QStringLiteral("customer of the open offer");
    loaded.EditUnit().m_strReference = QStringLiteral("unit of the open offer");
    loaded.EditHeader().m_strValidity = QStringLiteral("terms of the open offer");
    loaded.EditUnit().m_nUnitPos = 3;
    ASSERT_TRUE(loaded.LoadOffer(offer, -1));
    EXPECT_EQ(loaded.Unit().m_nIdModel, 6);
    EXPECT_EQ(loaded.Header().m_strCustomer, u"customer of the open offer");
    EXPECT_EQ(loaded.Unit().m_strReference, u"unit of the open offer");
    EXPECT_EQ(loaded.Header().m_strValidity, u"terms of the open offer");
    EXPECT_EQ(loaded.Unit().m_nUnitPos, 3);
    EXPECT_TRUE(loaded.Lines().m_arrExtraPrices.isEmpty()) << "a template has no extra prices of its own";
    // The four import columns land in general header fields: CODICEIMPORT in the code, ANNOIMPORT
    // in number 1, PROGRIMPORT in number 2 and FILEIMPORT in the description.
    EXPECT_EQ(loaded.Header().m_strHeaderCode, u"anna-7");
    EXPECT_EQ(loaded.Header().m_nHeaderNumber1, 2023);
    EXPECT_EQ(loaded.Header().m_nHeaderNumber2, 12);
    EXPECT_EQ(loaded.Header().m_strHeaderDescr, u"/tmp/offer.txp");
}

// Takes one object through three kinds of missing rows, each with its own outcome. An offer
// without units replaces the header and shows no message, an offer that is not stored shows a
// message and leaves the header as it was, and a unit that is not stored shows a message and drops
// the unit held.
TEST_P(OfferLoadTest, MissingRowsLeaveNoUnitLoaded)
{
    const qint32 empty = AddOffer(Offers());
    const qint32 offer = AddOffer(Offers());
    const qint32 unit = AddUnit(Offers(), offer, 1);
    COffer loaded;
    // Starts from a whole unit that may be saved, so that the refusals below show a change of
    // state and not the defaults of a fresh object.
    ASSERT_TRUE(loaded.LoadOffer(offer, unit));
    ASSERT_TRUE(loaded.LoadUnitSections());
    EXPECT_TRUE(loaded.CanSaveUnit());

    MessageCapture capture;
    EXPECT_FALSE(loaded.LoadOffer(empty, -1)) << "an offer without units";
    // The header is replaced although the load returns false: the object now holds the empty
    // offer, and the unit it held before is gone.
    EXPECT_EQ(loaded.Header().m_nIdOffer, empty);
    EXPECT_TRUE(loaded.Units().m_arrUnitRows.isEmpty());
    EXPECT_EQ(loaded.Units().m_nIdUnitRow, -1);
    EXPECT_FALSE(loaded.CanSaveUnit());
    // An offer without units is no error to the user, so the caller learns of it from the return
    // value alone.
    EXPECT_TRUE(capture.texts().isEmpty());

    // The offset puts the key well past the rows just inserted, so no offer is found.
    EXPECT_FALSE(loaded.LoadOffer(offer + 100, -1));
    EXPECT_EQ(capture.texts(), QStringList{QStringLiteral("Error loading unit...")});
    EXPECT_EQ(loaded.Header().m_nIdOffer, empty) << "the offer whose header is held";

    capture.clear();
    ASSERT_TRUE(loaded.LoadOffer(offer, unit));
    // LoadOffer has just read a valid unit, and the failing LoadUnit takes it away again instead
    // of falling back to it. The unit key returns to -1, which blocks saving and rebuilding.
    EXPECT_FALSE(loaded.LoadUnit(unit + 100));
    EXPECT_EQ(capture.texts(), QStringList{QStringLiteral("The unit is no longer stored: another user may have deleted it.")});
    EXPECT_EQ(loaded.Units().m_nIdUnitRow, -1);
    EXPECT_FALSE(loaded.CanSaveUnit());
    EXPECT_FALSE(loaded.LoadUnitSections()) << "no unit to rebuild";

    // Starting a new unit lifts the block left by the failed load, since there is no stored unit
    // behind it whose rows could have been missed.
    loaded.StartNewUnit(false);
    EXPECT_TRUE(loaded.CanSaveUnit()) << "a new unit may be saved";
}

// A unit asked for by key has to belong to the offer asked for, and this is settled before
// anything held is replaced. A refused LoadOffer therefore keeps the first offer's header and
// unit, whereas a failing LoadUnit drops the unit.
TEST_P(OfferLoadTest, AUnitOfAnotherOfferIsRefusedAndNothingIsReplaced)
{
    const qint32 first = AddOffer(Offers(), {{QStringLiteral("CLIENTE"), QStringLiteral("First")}});
    const qint32 firstUnit = AddUnit(Offers(), first, 1);
    const qint32 second = AddOffer(Offers(), {{QStringLiteral("CLIENTE"), QStringLiteral("Second")}});
    const qint32 secondUnit = AddUnit(Offers(), second, 1);
    COffer loaded;
    ASSERT_TRUE(loaded.LoadOffer(first, firstUnit));

    MessageCapture capture;
    // The unit exists, but under the first offer. Accepting it would pair the second offer's
    // header with a unit of the first.
    EXPECT_FALSE(loaded.LoadOffer(second, firstUnit));
    EXPECT_EQ(capture.texts().size(), 1);
    EXPECT_EQ(loaded.Header().m_nIdOffer, first);
    EXPECT_EQ(loaded.Units().m_nIdUnitRow, firstUnit);
    EXPECT_EQ(loaded.Header().m_strCustomer, u"First");

    EXPECT_FALSE(loaded.LoadOffer(second, secondUnit + 100)) << "a unit that is nowhere";
    // The count runs on, as the capture is not cleared in between: one message for each of the two
    // refusals.
    EXPECT_EQ(capture.texts().size(), 2);
    EXPECT_EQ(loaded.Header().m_nIdOffer, first);

    capture.clear();
    // Offer and unit match this time, and the two refusals before have left nothing behind that
    // stops the load or causes a message.
    ASSERT_TRUE(loaded.LoadOffer(second, secondUnit));
    EXPECT_EQ(loaded.Header().m_strCustomer, u"Second");
    EXPECT_TRUE(capture.texts().isEmpty());
}

// --- The unit row -----------------------------------------------------------------------------------

TEST_P(OfferLoadTest, TheUnitRowIsReadByItsRules)
{
    const qint32 offer = AddOffer(Offers());
    // Place 2 makes this a unit that is not the first, so its VALIDITA must be passed over and the
    // terms set before the load kept. Columns ending in Rip or rip describe the return part and go
    // to the unit's Return fields.
    const qint32 unit = AddUnit(Offers(), offer, 2,
                                {{QStringLiteral("IDMacchina"), 7},
                                 {QStringLiteral("Riferimento"), QStringLiteral("O'Brien's unit")},
                                 {QStringLiteral("VALIDITA"), QStringLiteral("not the first unit's")},
                                 {QStringLiteral("IDValuta"), 3},
                                 {QStringLiteral("cambio"), 1.08},
                                 {QStringLiteral("Portata"), 12000},
                                 {QStringLiteral("NumeroMacchina"), 12},
                                 {QStringLiteral("sigla"), QStringLiteral("SAMPLE 12")},
                                 {QStringLiteral("Base"), 1650.5},
                                 {QStringLiteral("Altezza"), 1400.0},
                                 {QStringLiteral("Alt1"), 1200},
                                 {QStringLiteral("Base1"), 1450},
                                 {QStringLiteral("AltezzaMacchina"), 2950.0},
                                 {QStringLiteral("PosRipresa"), 4},
                                 {QStringLiteral("IDAhuRip"), 5},
                                 {QStringLiteral("Portatarip"), 5400},
                                 {QStringLiteral("NumeroMacchinaRip"), 10},
                                 {QStringLiteral("siglaRip"), QStringLiteral("SAMPLE 10")},
                                 {QStringLiteral("Baserip"), 1200.0},
                                 {QStringLiteral("AltezzaRip"), 800.0},
                                 {QStringLiteral("Alt1Rip"), 599.9},
                                 {QStringLiteral("Base1Rip"), 1000.7},
                                 {QStringLiteral("Verticale"), 3},
                                 {QStringLiteral("Zoomfactor"), 80},
                                 {QStringLiteral("Rappyx"), 1.25},
                                 {QStringLiteral("PrintScaledPrn"), 0},
                                 {QStringLiteral("DrawXScaledPrn"), 1},
                                 {QStringLiteral("MatInterno"), 2},
                                 {QStringLiteral("MatEsterno"), 3},
                                 {QStringLiteral("Isolante"), 1},
                                 {QStringLiteral("SpessorePannelli"), 1},
                                 {QStringLiteral("Costruzione"), 1},
                                 {QStringLiteral("Viteria"), 4},
                                 {QStringLiteral("Tamponamenti"), 2},
                                 {QStringLiteral("Serie"), 1},
                                 {QStringLiteral("Moltiplicatore"), 2.5},
                                 {QStringLiteral("Velgas"), 2.31},
                                 {QStringLiteral("VanoTecnico"), 1},
                                 {QStringLiteral("Sconto"), 7.5},
                                 {QStringLiteral("NMACCHINE"), 3},
                                 {QStringLiteral("ESECUZIONE"), 2},
                                 {QStringLiteral("Basamento"), 1},
                                 {QStringLiteral("IMBALLAGGIO"), 2},
                                 {QStringLiteral("SCONTO1"), 3.0},
                                 {QStringLiteral("SCONTO2"), 4.0},
                                 {QStringLiteral("VELMAXAIR"), 2.8},
                                 {QStringLiteral("PREZZOPREC"), 15400.5},
                                 {QStringLiteral("POSSOVRAPPOSTA"), 3},
                                 {QStringLiteral("MONOBLOCCO"), 1},
                                 {QStringLiteral("PRZTRASP"), 123.45},
                                 {QStringLiteral("INVERTIMANDATA"), 1.9}});
    COffer loaded;
    loaded.EditHeader().m_strValidity = QStringLiteral("the offer's terms");
    ASSERT_TRUE(loaded.LoadOffer(offer, unit));
    EXPECT_EQ(loaded.Unit().m_nIdModel, 7);
    EXPECT_EQ(loaded.Unit().m_strReference, u"O'Brien's unit");
    EXPECT_EQ(loaded.Header().m_strValidity, u"the offer's terms") << "only the first unit holds the terms";
    EXPECT_EQ(loaded.Unit().m_nUnitPos, 2);
    EXPECT_EQ(loaded.Unit().m_nIdCurrency, 3);
    EXPECT_EQ(loaded.Unit().m_dExchangeRate, 1.08);
    EXPECT_EQ(loaded.Unit().m_nAirFlow, 12000);
    EXPECT_EQ(loaded.Unit().m_nModelNumber, 12);
    EXPECT_EQ(loaded.Unit().m_strModelCode, u"SAMPLE 12");
    EXPECT_EQ(loaded.Unit().m_dWidth, 1650.5);
    EXPECT_EQ(loaded.Unit().m_dHeight, 1400.0);
    EXPECT_EQ(loaded.Unit().m_nInnerHeight, 1200);
    EXPECT_EQ(loaded.Unit().m_nInnerWidth, 1450);
    EXPECT_EQ(loaded.Unit().m_dUnitHeight, 2950.0);
    // The row stores PosRipresa as 4, yet -1 is expected. The split index is found while
    // LoadUnitSections runs, and this test does not call it.
    EXPECT_EQ(loaded.Unit().m_nSplitIndex, -1) << "the section row sets it";
    EXPECT_EQ(loaded.Unit().m_nIdReturnModel, 5);
    EXPECT_EQ(loaded.Unit().m_nReturnAirFlow, 5400);
    EXPECT_EQ(loaded.Unit().m_nReturnModelNumber, 10);
    EXPECT_EQ(loaded.Unit().m_strReturnModelCode, u"SAMPLE 10");
    EXPECT_EQ(loaded.Unit().m_dReturnWidth, 1200.0);
    EXPECT_EQ(loaded.Unit().m_dReturnHeight, 800.0);
    // The inner sizes are whole numbers, cut and not rounded: 599.9 reads as 599 and 1000.7 as
    // 1000.
    EXPECT_EQ(loaded.Unit().m_nReturnInnerHeight, 599);
    EXPECT_EQ(loaded.Unit().m_nReturnInnerWidth, 1000);
    // Velocity is hourly flow over inner area, turned into seconds. 599 by 1000 mm is 0.599 square
    // metres, 5400 / 0.599 is about 9015 metres an hour, and dividing by 3600 gives about 2.50
    // metres a second. The cut sizes go into it, so 599.9 by 1000.7 would give a different figure.
    EXPECT_DOUBLE_EQ(loaded.Figures().m_dReturnFaceVelocity, 5400.0 / (599.0 * 1000.0 / 1000000.0) / 3600.0);
    // Stored as 3, so a value other than 1 counts as true as well.
    EXPECT_TRUE(loaded.Unit().m_bVertical);
    // The drawing settings of the row go to globals and not into the COffer, so the unit loaded
    // last decides them for whatever else reads them.
    EXPECT_EQ(g_nZoomFactor, 80);
    EXPECT_EQ(g_dRatioYX, 1.25);
    EXPECT_FALSE(g_bPrintScaledPrn);
    EXPECT_TRUE(g_bDrawXScaledPrn);
    EXPECT_EQ(loaded.Unit().m_nInnerMaterial, 2);
    EXPECT_EQ(loaded.Unit().m_nOuterMaterial, 3);
    EXPECT_EQ(loaded.Unit().m_nInsulation, 1);
    EXPECT_EQ(loaded.Unit().m_nPanelThicknessCode, 1);
    EXPECT_EQ(loaded.Unit().m_nConstruction, 1);
    EXPECT_EQ(loaded.Unit().m_nScrews, 4);
    EXPECT_EQ(loaded.Unit().m_nInfill, 2);
    EXPECT_EQ(loaded.Unit().m_nProfileSeries, 1);
    EXPECT_EQ(loaded.Unit().m_dMultiplier, 1.0) << "written, not read back";
    EXPECT_EQ(loaded.Unit().m_dFaceVelocity, 2.31);
    EXPECT_EQ(loaded.Unit().m_nTechCompartment, 1);
    EXPECT_EQ(loaded.Unit().m_dDiscount, 7.5);
    EXPECT_EQ(loaded.Unit().m_nUnitCount, 3);
    EXPECT_EQ(loaded.Unit().m_nExecution, 2);
    EXPECT_EQ(loaded.Unit().m_nBaseType, 1);
    EXPECT_EQ(loaded.Unit().m_nPacking, 2);
    EXPECT_EQ(loaded.Unit().m_dDiscount1, 3.0);
    EXPECT_EQ(loaded.Unit().m_dDiscount2, 4.0);
    EXPECT_EQ(loaded.Unit().m_dMaxFaceVelocity, 2.8);
    EXPECT_EQ(loaded.Unit().m_dPreviousPrice, 15400.5);
    // Taken as stored at this point. Rebuilding the sections sets it anew, as the sections test
    // shows, where a stored 7 becomes 2.
    EXPECT_EQ(loaded.Unit().m_nSplitMarkPos, 3);
    EXPECT_EQ(loaded.Unit().m_nMonoblock, 1);
    // The second argument counts ten-thousandths, so 123.45 is 123 and 4500.
    EXPECT_EQ(loaded.Unit().m_curTransport, Currency(123, 4500));
    // The column holds 1.9, which is cut to 1 and not rounded to 2.
    EXPECT_EQ(loaded.Unit().m_bSwapParts, 1);
    EXPECT_FALSE(loaded.Session().m_bNewOffer);
}

// Runs a table of cases through one COffer, so a column that is not set afresh could also show the
// value of the unit before. The last part loads a row at place 0 with hardly any columns given.
TEST_P(OfferLoadTest, NullColumnsAndOutOfRangeSidesReadAsTheirDefaults)
{
    struct Case
    {
        std::optional<int> inspectionSide, connectionSide, drainPan, autoJunction, damper;
        // The rule differs by column. Inspection side: 0 and 1 are kept, NULL and 2 give 1.
        // Connection side: NULL gives 0, while the stored 0, 1 and 2 give 1. Drain pan: 1 and 2
        // are kept, NULL and 0 give 3. Auto junction: 0 and 1 are kept, NULL and 5 give 1. Damper:
        // 2 and 5 are kept, NULL, 0 and 6 give 1.
        int expectedInspection, expectedConnection, expectedDrainPan, expectedAutoJunction, expectedDamper;
    };
    // a unit stored before its damper material was has galvanised steel dampers (1)
    const Case cases[] = {
        {std::nullopt, 0, std::nullopt, std::nullopt, std::nullopt, 1, 1, 3, 1, 1},
        {2, 2, 0, 0, 0, 1, 1, 3, 0, 1},
        {0, 1, 2, 5, 5, 0, 1, 2, 1, 5},
        {1, std::nullopt, 1, 1, 6, 1, 0, 1, 1, 1},
        {1, 1, 1, 1, 2, 1, 1, 1, 1, 2},
    };
    const qint32 offer = AddOffer(Offers());
    COffer loaded;
    int place = 0;
    for (const Case& c : cases) {
        QVariantMap columns;
        // An unset value puts nothing in the map, so the insert does not name the column. Writing
        // 0 instead would be another case: a stored 0 in AUTOGIUNZIONE reads as 0, a NULL as 1.
        const auto put = [&columns](const char* column, std::optional<int> value) {
            if (value)
                columns.insert(QString::fromLatin1(column), *value);
        };
        put("latoispezione", c.inspectionSide);
        put("latoattacchi", c.connectionSide);
        put("matBacinella", c.drainPan);
        put("AUTOGIUNZIONE", c.autoJunction);
        put("MATSERRANDE", c.damper);
        // The place is raised before it is used, so the five cases stand at places 1 to 5 and
        // place 0 is free for the row inserted after the loop.
        const qint32 unit = AddUnit(Offers(), offer, ++place, columns);
        ASSERT_TRUE(loaded.LoadUnit(unit));
        EXPECT_EQ(loaded.Unit().m_nInspectionSide, c.expectedInspection) << unit;
        EXPECT_EQ(loaded.Unit().m_nConnectionSide, c.expectedConnection) << unit;
        EXPECT_EQ(loaded.Unit().m_nDrainPanMaterial, c.expectedDrainPan) << unit;
        EXPECT_EQ(loaded.Unit().m_nAutoJunction, c.expectedAutoJunction) << unit;
        EXPECT_EQ(loaded.Unit().m_nDamperMaterial, c.expectedDamper) << unit;
    }

    // a row of NULLs at place 0: the first unit, which holds the offer's terms
    loaded.EditHeader().m_strNotes = QStringLiteral("old notes");
    loaded.EditHeader().m_strValidity = QStringLiteral("old terms");
    // Gives the NULL columns something to clear. If the load skipped them, the unit would keep
    // split mark 4 and a transport price of 9 that are not its own.
    loaded.EditUnit().m_nSplitMarkPos = 4;
    loaded.EditUnit().m_curTransport = Currency(9, 0);
    const qint32 unit = AddUnit(Offers(), offer, 0, {{QStringLiteral("VALIDITA"), QStringLiteral("30 days")}});
    ASSERT_TRUE(loaded.LoadUnit(unit));
    // A stored place of 0 reads as 1. The unit thus counts as the first one, and its terms and its
    // empty notes replace those in the header.
    EXPECT_EQ(loaded.Unit().m_nUnitPos, 1);
    EXPECT_EQ(loaded.Header().m_strValidity, u"30 days");
    EXPECT_TRUE(loaded.Header().m_strNotes.isEmpty());
    // NULL does not mean 0 everywhere: the base type falls back to 3 and the split mark to -1,
    // while packing, discount and monoblock fall back to 0.
    EXPECT_EQ(loaded.Unit().m_nBaseType, 3);
    EXPECT_EQ(loaded.Unit().m_nPacking, 0);
    EXPECT_EQ(loaded.Unit().m_dDiscount1, 0.0);
    EXPECT_EQ(loaded.Unit().m_nSplitMarkPos, -1);
    EXPECT_EQ(loaded.Unit().m_nMonoblock, 0);
    EXPECT_EQ(loaded.Unit().m_curTransport, Currency());
    EXPECT_EQ(loaded.Unit().m_bSwapParts, 0);
}

// --- Extras -------------------------------------------------------------------------------------------

TEST_P(OfferLoadTest, ExtraPricesAndGlossaryLinesOfTheUnit)
{
    const qint32 offer = AddOffer(Offers());
    const qint32 unit = AddUnit(Offers(), offer, 1);
    const qint32 other = AddUnit(Offers(), offer, 2);
    // The last argument becomes ORDINE, the line's place within its unit, counted from 0.
    const auto extraPrice = [this](qint32 owner, const QString& text, double price, int place) {
        InsertRow(Offers(), QStringLiteral("EXTRA_PREZZI"),
                  {{QStringLiteral("DESCR"), text},
                   {QStringLiteral("PREZZO"), price},
                   {QStringLiteral("IDOFFERTA"), owner},
                   {QStringLiteral("ORDINE"), place}});
    };
    // The lines go in out of order and with another unit's line between them, so the result shows
    // both the sorting by ORDINE and the selection by unit.
    extraPrice(unit, QStringLiteral("second line"), 12.3456, 1);
    extraPrice(other, QStringLiteral("another unit's"), 1.0, 0);
    extraPrice(unit, QStringLiteral("first line"), 250.0, 0);
    // The table name contains a space and so needs its quotes in SQL. IDSEZOFFERTA takes the
    // unit's key here.
    Insert(Offers(), QStringLiteral("\"OFFERTE GLOSSARIO\""), QStringLiteral("IDGLOSSARIO"),
           {{QStringLiteral("IDSEZOFFERTA"), unit},
            {QStringLiteral("DESCR"), QStringLiteral("Drain pump")},
            {QStringLiteral("PREZZO"), 12},
            {QStringLiteral("GLOSSARIO"), QStringLiteral("PUMP-1")},
            {QStringLiteral("SCONTO"), 10},
            {QStringLiteral("NUMERO"), 2}});

    COffer loaded;
    ASSERT_TRUE(loaded.LoadOffer(offer, -1));
    ASSERT_EQ(loaded.Lines().m_arrExtraPrices.size(), 2);
    EXPECT_EQ(loaded.Lines().m_arrExtraPrices[0].DESCR, u"first line");
    EXPECT_EQ(loaded.Lines().m_arrExtraPrices[0].PREZZO, Currency(250, 0));
    EXPECT_EQ(loaded.Lines().m_arrExtraPrices[1].DESCR, u"second line");
    // All four decimals have to survive: 12.3456 gives 12 and 3456 ten-thousandths.
    EXPECT_EQ(loaded.Lines().m_arrExtraPrices[1].PREZZO, Currency(12, 3456));
    ASSERT_EQ(loaded.Lines().m_arrGlossaryLines.size(), 1);
    const przgloss& line = loaded.Lines().m_arrGlossaryLines[0];
    EXPECT_EQ(line.DESCR, u"Drain pump");
    EXPECT_EQ(line.PREZZO, Currency(12, 0));
    EXPECT_EQ(line.GLOSSARIO, u"PUMP-1");
    EXPECT_EQ(line.SCONTO, 10);
    EXPECT_EQ(line.NUMERO, 2);

    // The lists are replaced and not added to. Appending would leave three extra prices here, and
    // the first unit's pump would still be there.
    ASSERT_TRUE(loaded.LoadUnit(other));
    ASSERT_EQ(loaded.Lines().m_arrExtraPrices.size(), 1);
    EXPECT_EQ(loaded.Lines().m_arrExtraPrices[0].DESCR, u"another unit's");
    EXPECT_TRUE(loaded.Lines().m_arrGlossaryLines.isEmpty());
}

// Extras that cannot be read must fail the whole load, because an unread list would look the same
// as an empty one.
TEST_P(OfferLoadTest, AUnitWhoseExtrasCannotBeReadIsNotLoaded)
{
    const qint32 offer = AddOffer(Offers());
    const qint32 unit = AddUnit(Offers(), offer, 1);
    // With the table gone the query itself fails, which differs from a query that finds no lines
    // for the unit.
    ASSERT_TRUE(Offers().ExecuteSQL(QStringLiteral("DROP TABLE \"OFFERTE GLOSSARIO\"")));
    COffer loaded;
    MessageCapture capture;
    EXPECT_FALSE(loaded.LoadOffer(offer, unit));
    EXPECT_FALSE(capture.messages().isEmpty()) << "the database error is shown";
    // The unit row could be read, yet the key goes back to -1 so that a unit loaded in part cannot
    // be saved.
    EXPECT_EQ(loaded.Units().m_nIdUnitRow, -1);
    EXPECT_FALSE(loaded.CanSaveUnit());
}

// --- Sections ------------------------------------------------------------------------------------------

TEST_P(OfferLoadTest, TheSectionsAreRebuiltFromTheirRowsWithTheirAccessories)
{
    const qint32 offer = AddOffer(Offers());
    // A stored split mark of 7 does not fit this unit. It is there to be replaced when the
    // sections are rebuilt.
    const qint32 unit = AddUnit(Offers(), offer, 1, {{QStringLiteral("POSSOVRAPPOSTA"), 7}});
    // After the unit come the type code and the position, then the flags for an owned row, for on
    // top and for a double unit. The filter's 10, 2, 0, 1, 1 is thus type 10 at position 2, not
    // owned, on top and a double unit.
    const qint32 fan = AddSection(Offers(), unit, 21, 0);
    // a damper's child row with choices of its own, and a code the factory makes nothing of
    const qint32 damper = AddSection(Offers(), unit, 27, 0, 1);
    AddSection(Offers(), unit, 31, 1);
    const qint32 filter = AddSection(Offers(), unit, 10, 2, 0, 1, 1);
    // The accessories go in against the order of the sections, and each has a kind and a value of
    // its own, so a choice given to the wrong section would show.
    AddAccessory(Offers(), unit, filter, 3, 33);
    AddAccessory(Offers(), unit, damper, 2, 22);
    AddAccessory(Offers(), unit, fan, 1, 11);
    const qint32 otherUnit = AddUnit(Offers(), offer, 2);
    // The same type, position and accessory kind as the fan, but in another unit. A value of 99 in
    // the first section would mean that rows were not kept apart by unit.
    AddAccessory(Offers(), otherUnit, AddSection(Offers(), otherUnit, 21, 0), 1, 99);

    RecordingViews views;  // outlives the offer, which tells it when its sections go
    COffer loaded;
    loaded.SetViews(&views);
    RecordingProgress progress;
    ASSERT_TRUE(loaded.LoadOffer(offer, unit));
    ASSERT_TRUE(loaded.LoadUnitSections(&progress));
    EXPECT_TRUE(loaded.CanSaveUnit());
    EXPECT_EQ(loaded.Units().m_nIdUnitRow, unit);
    // Four rows give two sections. The owned row and the row of type 31 make none, and the rest
    // close up, so the row stored at position 2 becomes section 1.
    EXPECT_EQ(TypesOf(loaded), (QList<int>{21, 10}));
    // Compared from the first view onwards, since a destroy event may come before it.
    EXPECT_EQ(views.events.mid(views.events.indexOf(QStringLiteral("view 21"))),
              (QStringList{QStringLiteral("view 21"), QStringLiteral("view 10"), QStringLiteral("rebuilt")}));
    // The range covers the unit's four rows, while a step is taken for each of the two sections
    // built. The display can therefore end short of its upper limit.
    EXPECT_EQ(progress.range, (QList<int>{0, 4, 1}));
    EXPECT_EQ(progress.steps, 2);

    const CBaseSect* first = loaded.GetSection(0);
    const CBaseSect* second = loaded.GetSection(1);
    // The damper's kind 2 must turn up in neither section: the choices of an owned row are not
    // passed on to its owner.
    EXPECT_EQ(first->m_accessories.kindsRead, QList<qint32>{1});
    EXPECT_EQ(first->GetAccessoryValue(1), 11);
    EXPECT_EQ(second->m_accessories.kindsRead, QList<qint32>{3});
    EXPECT_EQ(second->GetAccessoryValue(3), 33);
    EXPECT_FALSE(first->m_place.onTop);
    EXPECT_TRUE(second->m_place.onTop);
    EXPECT_TRUE(second->m_place.doubleUnit);
    EXPECT_TRUE(loaded.Unit().m_bStacked);
    EXPECT_EQ(loaded.Unit().m_nSplitIndex, 1) << "the double unit starts the second part";
    // One more than the split index, and no longer the stored 7.
    EXPECT_EQ(loaded.Unit().m_nSplitMarkPos, 2);
    EXPECT_FALSE(loaded.Session().m_bLoading);
    EXPECT_TRUE(loaded.Session().m_bUnitReady);
}

// Owned rows carry their owner's place and follow it in the load order, whatever their keys.
TEST_P(OfferLoadTest, ASectionIsGivenTheKeysOfTheRowsItOwns)
{
    const qint32 offer = AddOffer(Offers());
    const qint32 unit = AddUnit(Offers(), offer, 1);
    AddSection(Offers(), unit, 21, 0);
    AddSection(Offers(), unit, 10, 1);
    // An owned row finds its owner through the position they share. The two at position 0 belong
    // to the section of type 21, the one at position 1 to the section of type 10, and the section
    // of type 11 at position 2 owns none.
    const qint32 firstOwned = AddSection(Offers(), unit, 6, 0, 1);
    const qint32 secondOwned = AddSection(Offers(), unit, 6, 0, 1);
    const qint32 filterOwned = AddSection(Offers(), unit, 6, 1, 1);
    AddSection(Offers(), unit, 11, 2);

    COffer loaded;
    ASSERT_TRUE(loaded.LoadOffer(offer, unit));
    // The second pass shows that the key lists are built anew. If they were added to, the first
    // section would hold four keys instead of two.
    for (int pass = 1; pass <= 2; ++pass) {
        ASSERT_TRUE(loaded.LoadUnitSections());
        ASSERT_EQ(TypesOf(loaded), (QList<int>{21, 10, 11}));
        EXPECT_EQ(loaded.GetSection(0)->m_arrChildKeys, (QList<qint32>{firstOwned, secondOwned})) << pass;
        EXPECT_EQ(loaded.GetSection(1)->m_arrChildKeys, QList<qint32>{filterOwned}) << pass;
        EXPECT_TRUE(loaded.GetSection(2)->m_arrChildKeys.isEmpty()) << pass;
    }
}

// Two rebuilds from the same rows must give the same unit. The old sections have to go first, or
// the offer would hold six after the second round instead of three.
TEST_P(OfferLoadTest, LoadingTheSectionsAgainReplacesThem)
{
    const qint32 offer = AddOffer(Offers());
    const qint32 unit = AddUnit(Offers(), offer, 1);
    AddSection(Offers(), unit, 21, 0);
    // A double unit that is not on top. It still starts the second part, so the split index is 1
    // and the split mark 2.
    const qint32 filter = AddSection(Offers(), unit, 10, 1, 0, 0, 1);
    AddAccessory(Offers(), unit, filter, 3, 33);
    AddSection(Offers(), unit, 26, 2);

    RecordingViews views;  // outlives the offer, which tells it when its sections go
    COffer loaded;
    loaded.SetViews(&views);
    ASSERT_TRUE(loaded.LoadOffer(offer, unit));
    for (int load = 1; load <= 2; ++load) {
        views.events.clear();
        ASSERT_TRUE(loaded.LoadUnitSections()) << load;
        EXPECT_EQ(TypesOf(loaded), (QList<int>{21, 10, 26})) << load;
        // The views are told to let go even in the first round, when there are no sections yet.
        // After that comes one view for each section in order, and a single call at the end.
        EXPECT_EQ(views.events, (QStringList{"destroy", "view 21", "view 10", "view 26", "rebuilt"})) << load;
        EXPECT_EQ(loaded.GetSection(1)->GetAccessoryValue(3), 33) << load;
        EXPECT_EQ(loaded.Unit().m_nSplitIndex, 1) << load;
        EXPECT_EQ(loaded.Unit().m_nSplitMarkPos, 2) << load;
        EXPECT_TRUE(loaded.CanSaveUnit()) << load;
    }
}

// LoadUnit takes over the new unit row and its extras but only clears the sections. Between it and
// LoadUnitSections the object holds a stored unit without its sections, and saving has to stay
// blocked for that time.
TEST_P(OfferLoadTest, SwitchingUnitsReplacesTheSectionsAndTheExtras)
{
    const qint32 offer = AddOffer(Offers());
    const qint32 first = AddUnit(Offers(), offer, 1);
    AddSection(Offers(), first, 21, 0);
    AddSection(Offers(), first, 10, 1);
    InsertRow(Offers(), QStringLiteral("EXTRA_PREZZI"),
              {{QStringLiteral("DESCR"), QStringLiteral("crane")}, {QStringLiteral("IDOFFERTA"), first}});
    const qint32 second = AddUnit(Offers(), offer, 2);
    AddSection(Offers(), second, 26, 0);

    RecordingViews views;  // outlives the offer, which tells it when its sections go
    COffer loaded;
    loaded.SetViews(&views);
    ASSERT_TRUE(loaded.LoadOffer(offer, -1));
    ASSERT_TRUE(loaded.LoadUnitSections());
    ASSERT_EQ(loaded.Lines().m_arrExtraPrices.size(), 1);
    // Forgets the events of the first unit, so that the destroy checked next can only come from
    // the switch.
    views.events.clear();

    ASSERT_TRUE(loaded.LoadUnit(second));
    EXPECT_EQ(views.events, QStringList{QStringLiteral("destroy")}) << "the views let go before the sections go";
    EXPECT_EQ(loaded.GetSectionCount(), 0);
    EXPECT_FALSE(loaded.CanSaveUnit()) << "until the sections are rebuilt";
    ASSERT_TRUE(loaded.LoadUnitSections());
    EXPECT_EQ(TypesOf(loaded), QList<int>{26});
    EXPECT_TRUE(loaded.Lines().m_arrExtraPrices.isEmpty());
    EXPECT_EQ(loaded.Units().m_nIdUnitRow, second);
    EXPECT_EQ(loaded.Units().m_arrUnitRows.size(), 2) << "the unit list stays";
    EXPECT_TRUE(loaded.CanSaveUnit());
}

// A unit keeps no air treatment of its own: the one worked out for the unit before (its flows,
// mixture and air leaving it) is not the loaded unit's, which starts from the treatment defaults
// for its own air flow, as a new unit does.
TEST_P(OfferLoadTest, ALoadedUnitStartsItsAirTreatmentFromItsOwnFlow)
{
    const qint32 offer = AddOffer(Offers());
    const qint32 unit = AddUnit(Offers(), offer, 1, {{QStringLiteral("Portata"), 8000}});
    AddSection(Offers(), unit, 10, 0);

    COffer loaded;
    // The unit before has a flow of 10000 and the treatment is reset from it, so a flow that was
    // not renewed would read 10000 where 8000 is expected.
    loaded.EditUnit().m_nAirFlow = 10000;
    loaded.ResetAirDesignData();
    // The values from here to the recovery flag all differ from the defaults checked after the
    // load: -15 against -26, 6.2 against -5, 62.2 against 80, 28.3 against 0, and 0 against 1.
    loaded.EditTreatment().m_dWinterOutdoorTemp = -15.0;
    loaded.EditTreatment().m_dTreatWinterTemp = 6.2;
    loaded.EditTreatment().m_dTreatWinterRH = 62.2;
    loaded.EditTreatment().m_dTreatmentValues[TreatmentDesign::WinterOutletTemp] = 28.3;
    loaded.EditTreatment().m_bSizeRecovery = 0;
    ASSERT_TRUE(loaded.LoadOffer(offer, -1));

    EXPECT_EQ(loaded.Unit().m_nAirFlow, 8000);
    // The treatment starts with outdoor air alone: in winter the whole 8000 comes from outdoors
    // and the recirculated flow is 0.
    EXPECT_EQ(loaded.Treatment().m_dWinterOutdoorFlow, 8000.0);
    EXPECT_EQ(loaded.Treatment().m_dSummerOutdoorFlow, 8000.0);
    EXPECT_EQ(loaded.Treatment().m_dWinterRecircFlow, 0.0);
    EXPECT_EQ(loaded.Treatment().m_dWinterOutdoorTemp, -26.0);
    EXPECT_EQ(loaded.Treatment().m_dTreatWinterTemp, -5.0);
    EXPECT_EQ(loaded.Treatment().m_dTreatWinterRH, 80.0);
    EXPECT_EQ(loaded.Treatment().m_dTreatmentValues[TreatmentDesign::WinterOutletTemp], 0.0);
    EXPECT_EQ(loaded.Treatment().m_bSizeRecovery, 1);
}

// A rebuild that stops partway must not leave a shortened unit behind, because it would look whole
// to a later save. The sections made so far and the unit key are therefore both given up.
TEST_P(OfferLoadTest, AUnitWhoseSectionsCannotAllBeRebuiltIsDropped)
{
    const qint32 offer = AddOffer(Offers());
    const qint32 unit = AddUnit(Offers(), offer, 1);
    for (int position = 0; position < 3; ++position)
        AddSection(Offers(), unit, 21, position);

    RecordingViews views;  // outlives the offer, which tells it when its sections go
    COffer loaded;
    // The refusal comes partway through three sections, so there is already something built that
    // has to be undone.
    views.refuseView = 2;
    loaded.SetViews(&views);
    ASSERT_TRUE(loaded.LoadOffer(offer, unit));
    EXPECT_FALSE(loaded.LoadUnitSections());
    // The views have to be told last of all to let go, since they were shown sections before the
    // refusal.
    EXPECT_EQ(views.events.last(), u"destroy");
    EXPECT_EQ(views.views, 2) << "the rebuild stops at the refused view";
    EXPECT_EQ(loaded.GetSectionCount(), 0);
    EXPECT_EQ(loaded.Units().m_nIdUnitRow, -1);
    EXPECT_FALSE(loaded.CanSaveUnit());
    EXPECT_FALSE(loaded.Session().m_bLoading);
}

// Stored positions count from 1 and sections from 0, so position 3 means GetSection(2). A row
// attaches only if its position lies within the unit and the section there is of the right kind.
// The others are passed over without failing the load.
TEST_P(OfferLoadTest, ExtraJunctionsAndInspectionsAttachOnlyToTheirOwnSections)
{
    const qint32 offer = AddOffer(Offers());
    const qint32 unit = AddUnit(Offers(), offer, 1);
    int position = 0;
    for (const int type : {25, 21, 25, 26})
        AddSection(Offers(), unit, type, position++);
    // stored positions: a junction, none (0 and beyond the row), the fan, another junction
    for (const int stored : {3, 0, 9, 2, 1})
        Insert(Offers(), QStringLiteral("EXTRA_GIUNZIONI"), QStringLiteral("IDGIUNZIONE"),
               {{QStringLiteral("IDOFFERRIGHE"), unit}, {QStringLiteral("POSIZIONE"), stored}});
    // With four sections the valid positions are 1 to 4. Position 4 is the inspection section at
    // index 3, and -1 and 5 fall outside.
    for (const int stored : {4, -1, 5})
        Insert(Offers(), QStringLiteral("EXTRA_ISPEZIONI"), QStringLiteral("IDISPEZIONE"),
               {{QStringLiteral("IDOFFERRIGHE"), unit}, {QStringLiteral("POSIZIONE"), stored}});

    COffer loaded;
    ASSERT_TRUE(loaded.LoadOffer(offer, unit));
    ASSERT_TRUE(loaded.LoadUnitSections());
    ASSERT_EQ(TypesOf(loaded), (QList<int>{25, 21, 25, 26}));
    // The list follows the order of the stored rows, position 3 before position 1, and not the
    // order of the sections.
    EXPECT_EQ(loaded.Lines().m_arrExtraJunctions,
              (QList<CGiunzioneSect*>{dynamic_cast<CGiunzioneSect*>(loaded.GetSection(2)),
                                      dynamic_cast<CGiunzioneSect*>(loaded.GetSection(0))}));
    EXPECT_EQ(loaded.Lines().m_arrExtraInspections,
              QList<CIspezione*>{dynamic_cast<CIspezione*>(loaded.GetSection(3))});
    ASSERT_EQ(loaded.Lines().m_arrJunctions.size(), 2);
    // Named by an extra row, the junction counts as the user's own: it is not standard, and its
    // symbol can be dragged.
    EXPECT_FALSE(loaded.Lines().m_arrJunctions[0].standard);
    EXPECT_TRUE(loaded.GetSection(0)->m_symbol.draggable) << "the user's own junction";
    ASSERT_EQ(loaded.Lines().m_arrInspections.size(), 1);
    EXPECT_FALSE(loaded.Lines().m_arrInspections[0].standard);
}

// Fixes the order at the end of a rebuild: the ready flag is set first and UnitRebuilt is called
// after it. The other way round, a view would be working with a unit still marked as unfinished.
TEST_P(OfferLoadTest, TheViewsHearOfTheRebuiltUnitOnceItIsWhole)
{
    const qint32 offer = AddOffer(Offers());
    const qint32 unit = AddUnit(Offers(), offer, 1);
    AddSection(Offers(), unit, 21, 0);

    // Reads the flag during the call itself, because after LoadUnitSections has returned it is set
    // in either order. The override replaces the recording one, so no event is noted for the
    // rebuild here.
    struct ReadinessViews : RecordingViews
    {
        // Not owned, and used in UnitRebuilt without a null check, so it has to be set before the
        // sections are loaded.
        const COffer* offer = nullptr;
        bool readyWhenRebuilt = false;
        void UnitRebuilt() override { readyWhenRebuilt = offer->Session().m_bUnitReady; }
    } views;
    COffer loaded;
    views.offer = &loaded;
    loaded.SetViews(&views);
    ASSERT_TRUE(loaded.LoadOffer(offer, unit));
    ASSERT_TRUE(loaded.LoadUnitSections());
    EXPECT_TRUE(views.readyWhenRebuilt) << "the recompute after the rebuild acts on the whole unit";
}

// Having no section rows is a valid stored state and not a failed read. The rebuild succeeds
// without a message, the unit key stays and saving is allowed.
TEST_P(OfferLoadTest, AUnitWithoutSectionsLoadsNothingAndCanStillBeSaved)
{
    const qint32 offer = AddOffer(Offers());
    const qint32 unit = AddUnit(Offers(), offer, 1);

    RecordingViews views;
    COffer loaded;
    loaded.SetViews(&views);
    MessageCapture messages;
    ASSERT_TRUE(loaded.LoadOffer(offer, unit));
    EXPECT_TRUE(loaded.LoadUnitSections());
    EXPECT_EQ(loaded.GetSectionCount(), 0);
    EXPECT_EQ(loaded.Units().m_nIdUnitRow, unit);
    EXPECT_TRUE(loaded.CanSaveUnit());
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_P(OfferLoadTest, AUnitWhoseAccessoriesCannotBeReadIsNotLoaded)
{
    const qint32 offer = AddOffer(Offers());
    const qint32 unit = AddUnit(Offers(), offer, 1);
    AddSection(Offers(), unit, 21, 0);
    ASSERT_TRUE(Offers().ExecuteSQL(QStringLiteral("DROP TABLE SEZIONE_ACCESSORI"), {}));

    RecordingViews views;
    COffer loaded;
    loaded.SetViews(&views);
    MessageCapture messages;
    // Succeeds although the accessories table is gone, since that table is not needed until the
    // sections are rebuilt.
    ASSERT_TRUE(loaded.LoadOffer(offer, unit));
    EXPECT_FALSE(loaded.LoadUnitSections()) << "sections without their stored choices would be saved wrong";
    EXPECT_EQ(loaded.GetSectionCount(), 0);
    // No view at all means that the accessories are read before the first section is shown, so
    // nothing has to be taken back from the views.
    EXPECT_EQ(views.views, 0);
    EXPECT_EQ(loaded.Units().m_nIdUnitRow, -1);
    EXPECT_FALSE(loaded.CanSaveUnit());
}

// Sections take the catalogue data of their part's model; a return part without a model has the
// unit's.
TEST_P(OfferLoadTest, RebuiltSectionsTakeTheUnitModelsCatalogueData)
{
    CDataSource catalogue;
    ASSERT_TRUE(DatabaseSchema::prepare(QStringLiteral("macchine"), databases->settings()));
    ASSERT_TRUE(OpenDatabase(QStringLiteral("macchine"), catalogue, databases->settings()));
    // The catalogue has to be open and filled before LoadUnitSections, because the sections take
    // their lengths from it while they are rebuilt.
    ASSERT_TRUE(appSessions().m_dbMacchine.Open(catalogue));
    ASSERT_TRUE(appSessions().m_dbMacchine.ExecuteSQL(
        QStringLiteral("INSERT INTO LUNGHEZZE (IDMacchina, LVENTILATORE) VALUES (?, ?)"), {9001, 1111}));
    ScopedSectionConfig config;
    config[21].POSLEN = 2;

    const qint32 offer = AddOffer(Offers());
    // A return model of 0 means there is none, so the sections of the return part have to fall
    // back to the unit's model 9001.
    const qint32 unit = AddUnit(Offers(), offer, 1,
                                {{QStringLiteral("IDMacchina"), 9001}, {QStringLiteral("IDAhuRip"), 0}});
    int position = 0;
    // The section of type 22 splits the unit at index 1. Section 0 then lies in the return part
    // and section 2 in the supply part, so each part has a section of type 21 to compare.
    for (const int type : {21, 22, 21})
        AddSection(Offers(), unit, type, position++);

    COffer loaded;
    ASSERT_TRUE(loaded.LoadOffer(offer, unit));
    ASSERT_TRUE(loaded.LoadUnitSections());
    ASSERT_EQ(TypesOf(loaded), (QList<int>{21, 22, 21}));
    EXPECT_EQ(loaded.Unit().m_nSplitIndex, 1);
    EXPECT_EQ(loaded.GetSection(0)->m_catalogue.lengthMm, 1111) << "the return part";
    EXPECT_EQ(loaded.GetSection(2)->m_catalogue.lengthMm, 1111) << "the supply part";
}

// The rows of a unit are looked up through these columns, and without an index each lookup would
// have to scan the whole table. The count must be exactly 1, so a second index on the same column
// fails the test too.
TEST_P(OfferLoadTest, EveryColumnThatLinksARowToItsUnitIsIndexed)
{
    // in the offers and the templates database alike
    for (CDBCmdBase* session : std::initializer_list<CDBCmdBase*>{&appSessions().m_dbOfferte, &appSessions().m_dbTemplate}) {
        for (const UnitTable& table : UnitTables()) {
            // This table holds the units themselves and is linked to the offer, so it is checked
            // apart below by its IDOffer column.
            if (table.name == QLatin1String("OFFERTE_RIGHE"))
                continue;
            // Each engine lists its indexes in its own catalogue. PostgreSQL folds unquoted names
            // to lower case and its LIKE minds case, so both sides are lowered; in SQLite LIKE
            // ignores case for ASCII letters.
            const QString sql = GetParam() == DbEngine::PostgreSQL
                ? QStringLiteral("SELECT COUNT(*) FROM pg_indexes WHERE schemaname = current_schema() "
                                 "AND lower(tablename) = lower(?) AND lower(indexdef) LIKE lower(?)")
                : QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' "
                                 "AND lower(tbl_name) = lower(?) AND sql LIKE ?");
            // The pattern wants the column right after the opening bracket and the closing bracket
            // at the very end. An index over several columns does not match, even if this column
            // is one of them.
            EXPECT_EQ(Count(*session, sql, {table.name, QStringLiteral("%(") + table.unitColumn + u')'}), 1) << table.name.toStdString();
        }
        // The names are fixed here, so they are spelled as each engine keeps them: in lower case
        // for PostgreSQL and as written for SQLite.
        EXPECT_EQ(Count(*session,
                        GetParam() == DbEngine::PostgreSQL
                            ? QStringLiteral("SELECT COUNT(*) FROM pg_indexes WHERE schemaname = current_schema() "
                                             "AND tablename = 'offerte_righe' AND indexdef LIKE '%(idoffer)'")
                            : QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' "
                                             "AND tbl_name = 'OFFERTE_RIGHE' AND sql LIKE '%(IDOffer)'"),
                        {}),
                  1);
    }
}

// Runs each test of the suite once per engine. GetParam returns the value listed here, which the
// index test uses to choose its SQL, so a further engine would need a query of its own there.
INSTANTIATE_TEST_SUITE_P(Engines, OfferLoadTest, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         EngineTestName);
