/*
 * Runs whole saves of an offer on SQLite and on PostgreSQL and checks the rows, the keys and the
 * offer in memory that each save leaves. The usual path is to fill an offer, save it with a
 * scripted answer to the number question, then load it into a second object or count rows by SQL,
 * so that what is stored is judged apart from what is in memory. Scripted sections make a save
 * fail or pause at a chosen place. The crash and several-process tests start child processes that
 * run the disabled tests here, with their target passed in an environment variable.
 */
#include "offer/COffer.h"
#include "offer/OfferTablesFixture.h"

#include "app/AppGlobals.h"
#include "app/InterfaceText.h"
#include "platform/messages/ProgressIndicator.h"
#include "offer/OfferNumberPrompt.h"
#include "offer/OfferTransfer.h"
#include "offer/UnitTables.h"
#include "platform/db/DatabaseSchema.h"
#include "platform/messages/MessageBox.h"
#include "sections/base/CBaseSectGrid.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/other/CGiunzioneSect.h"
#include "sections/other/CIspezione.h"
#include "support/ChildProcesses.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <functional>
#include <memory>

using platform::MessageCapture;

namespace {

// Answers the number dialog as the test says, and counts the questions.
class ScriptedPrompt : public OfferNumberPrompt
{
public:
    // With accept false the prompt acts as a user who cancels: the answer is then not used.
    explicit ScriptedPrompt(QString answer = QStringLiteral("17"), bool accept = true)
        : m_answer(std::move(answer)), m_accept(accept)
    {
    }
    bool AskOfferNumber(QString& number) override
    {
        ++asked;
        // The number comes in as the proposal and goes out as the answer, so the proposal is kept
        // before it is overwritten. Only the last proposal is held.
        shown = number;
        if (m_accept)
            number = m_answer;
        return m_accept;
    }

    // Counts over the life of the prompt. Tests that use one prompt for several saves rely on
    // this: a stored offer is not asked again, so the count stays at 1.
    int asked = 0;
    QString shown;

private:
    QString m_answer;
    bool m_accept;
};

// Takes any range and keeps only the steps and texts, which the round trip compares with the
// number of sections.
class CountingProgress : public ProgressIndicator
{
public:
    bool SetRangeAndStep(int, int, int) override { return true; }
    void SetStep(int) override {}
    void StepIt() override { ++steps; }
    void SetText(const QString& text) override { texts.append(text); }

    int steps = 0;
    QStringList texts;
};

// A section whose own save and completeness answers the test sets.
class ScriptedSection : public CBaseSectGrid
{
public:
    explicit ScriptedSection(int typeCode) : CBaseSectGrid(typeCode) {}

    // A set failSave returns before this section writes anything, while the sections before it in
    // the row have written theirs, so a failure leaves work to undo. The afterSave hook runs once
    // the section's own save is over but still inside the save of the offer, whatever that save
    // returned.
    bool SaveToOffer(int idOfferRighe, int idSezOfferta, int index, CDBCmdBase& session) override
    {
        if (failSave)
            return false;
        const bool saved = CBaseSectGrid::SaveToOffer(idOfferRighe, idSezOfferta, index, session);
        if (afterSave)
            afterSave();
        return saved;
    }
    // Answers each direction from its own switch and notes the question, so a test can see both
    // which directions were asked and in which order.
    bool CanChangeTo(bool flag) override
    {
        asked.append(flag);
        return flag ? forward : backward;
    }
    bool IsCompleteAsIs() const override { return complete; }

    bool failSave = false;
    std::function<void()> afterSave;
    bool forward = true;
    bool backward = true;
    bool complete = true;
    QList<bool> asked;
};

// Gives the types in row order, so comparing the list checks number, kind and order of the
// sections at once.
QList<int> TypesOf(const COffer& offer)
{
    QList<int> types;
    for (int i = 0; i < offer.GetSectionCount(); ++i)
        types.append(offer.GetSection(i)->GetTypeCode());
    return types;
}

// Puts a scripted section of that type at the end of the offer's row.
ScriptedSection& AddScripted(COffer& offer, int typeCode)
{
    // The factory makes the place in the row first, and the section standing there is then
    // replaced by the scripted one.
    offer.CreateSection(typeCode, -1);
    auto section = std::make_unique<ScriptedSection>(typeCode);
    // A section made outside the factory has to be given its unit by hand.
    section->m_pUnit = &offer;
    // Taken before the move, which empties the pointer. The object itself stays where it is and
    // belongs to the offer from then on, so the reference is good only while the section stays in
    // the row.
    ScriptedSection& added = *section;
    offer.ReplaceSectionAt(offer.GetSectionCount() - 1, std::move(section));
    return added;
}

class OfferSaveTest : public OfferTablesTest
{
protected:
    // An offers database of an older version, under a name of its own: the scripts before the
    // one whose name ends so have run.
    bool OpenOlderDatabase(CDataSource& source, CDBCmdBase& session, QStringView lastScriptNotRun)
    {
        // Scripts are taken in the order of the list. If the name matches the third one, the first
        // two run; if it matches none, the result is false and no database is created.
        const QStringList scripts = DatabaseSchema::scripts(QStringLiteral("offerte"));
        const auto upgrade = std::find_if(scripts.begin(), scripts.end(),
                                          [&](const QString& path) { return path.endsWith(lastScriptNotRun); });
        // The steps depend on each other and stop at the first failure: create, open the source,
        // open the session on it, run the scripts. The name glossario keeps this database apart
        // from the offers database that the fixture uses.
        return upgrade != scripts.end() && databases->createDatabase(QStringLiteral("glossario"))
            && OpenDatabase(QStringLiteral("glossario"), source, databases->settings()) && session.Open(source)
            && DatabaseSchema::runScripts(session, QStringList(scripts.begin(), upgrade));
    }

    // A new offer of one unit with sections, extras and a value in every stored member.
    static void FillOffer(COffer& offer)
    {
        // The time of day is set on purpose, so that the round trip can show that it is dropped.
        offer.EditHeader().m_dtOffer = QDateTime(QDate(2024, 3, 5), QTime(16, 45));
        // The apostrophe would end a text literal in SQL, so this value also tests that texts
        // reach the statement unharmed.
        offer.EditHeader().m_strCustomer = QStringLiteral("Rossi & Figli's");
        offer.EditHeader().m_strLocality = QStringLiteral("Milano");
        offer.EditHeader().m_strCustomerRef = QStringLiteral("their ref");
        offer.EditHeader().m_strAttention = QStringLiteral("Ing. Bianchi");
        offer.EditHeader().m_strCopyTo = QStringLiteral("site office");
        offer.EditHeader().m_dOfferDiscount1 = 5.5;
        offer.EditHeader().m_dOfferDiscount2 = 2.25;
        offer.EditHeader().m_dOfferDiscount3 = 1.125;
        offer.EditHeader().m_strHeaderLines = {QStringLiteral("line 1"), QStringLiteral("line 2"), QString(),
                                  QStringLiteral("line 4"), QStringLiteral("line 5")};
        offer.EditHeader().m_bHeaderFlag = true;
        offer.EditHeader().m_strValidity = QStringLiteral("30 days");
        offer.EditHeader().m_strDelivery = QStringLiteral("8 weeks");
        offer.EditHeader().m_strPayment = QStringLiteral("60 days");
        offer.EditHeader().m_strWarranty = QStringLiteral("2 years");
        offer.EditHeader().m_strTransport = QStringLiteral("ex works");
        // Six characters 2000 times make 12000, far longer than the other texts, to show that the
        // notes are not cut.
        offer.EditHeader().m_strNotes = QStringLiteral("notes ").repeated(2000);

        offer.EditUnit().m_nIdModel = -1;
        offer.EditUnit().m_strReference = QStringLiteral("AHU 'roof'");
        offer.EditUnit().m_nIdCurrency = 3;
        offer.EditUnit().m_dExchangeRate = 1.0835;
        offer.EditUnit().m_nAirFlow = 12500;
        offer.EditUnit().m_nModelNumber = 14;
        offer.EditUnit().m_strModelCode = QStringLiteral("ZX-14");
        offer.EditUnit().m_dWidth = 1520.5;
        offer.EditUnit().m_dHeight = 1310.25;
        offer.EditUnit().m_nInnerHeight = 1210;
        offer.EditUnit().m_nInnerWidth = 1420;
        offer.EditUnit().m_dUnitHeight = 1460.0;
        offer.EditUnit().m_nIdReturnModel = -1;
        offer.EditUnit().m_nReturnAirFlow = 11000;
        offer.EditUnit().m_nReturnModelNumber = 12;
        offer.EditUnit().m_strReturnModelCode = QStringLiteral("ZX-12");
        offer.EditUnit().m_dReturnWidth = 1320.0;
        offer.EditUnit().m_dReturnHeight = 1110.0;
        offer.EditUnit().m_nReturnInnerHeight = 1000;
        offer.EditUnit().m_nReturnInnerWidth = 1200;
        offer.EditUnit().m_bVertical = true;
        offer.EditUnit().m_nInnerMaterial = 3;
        offer.EditUnit().m_nOuterMaterial = 4;
        offer.EditUnit().m_nInsulation = 5;
        offer.EditUnit().m_nPanelThicknessCode = 1;
        offer.EditUnit().m_nConstruction = 2;
        offer.EditUnit().m_nScrews = 3;
        offer.EditUnit().m_nInfill = 2;
        offer.EditUnit().m_nProfileSeries = 1;
        offer.EditUnit().m_dMultiplier = 1.3;
        offer.EditUnit().m_dFaceVelocity = 2.27;
        offer.EditUnit().m_nTechCompartment = 600;
        offer.EditUnit().m_dDiscount = 7.5;
        offer.EditUnit().m_nUnitCount = 2;
        offer.EditUnit().m_nExecution = 1;
        offer.EditUnit().m_nBaseType = 1;
        offer.EditUnit().m_nInspectionSide = 0;
        offer.EditUnit().m_nConnectionSide = 1;
        offer.EditUnit().m_nAutoJunction = 0;
        offer.EditUnit().m_nDrainPanMaterial = 2;
        offer.EditUnit().m_nDamperMaterial = 3;
        offer.EditUnit().m_nPacking = 1;
        offer.EditUnit().m_dDiscount1 = 3.5;
        offer.EditUnit().m_dDiscount2 = 1.5;
        offer.EditUnit().m_dMaxFaceVelocity = 2.8;
        offer.EditUnit().m_dPreviousPrice = 45210.75;
        offer.EditUnit().m_nMonoblock = 1;
        offer.EditUnit().m_curTransport = Currency(1250, 5000);
        offer.EditUnit().m_bSwapParts = 1;
        // These four are globals of the process and not members of the offer, but they are stored
        // with the unit and set again by a load. A test that fills an offer therefore changes them
        // for the tests after it.
        g_nZoomFactor = 80;
        g_dRatioYX = 1.25;
        g_bPrintScaledPrn = false;
        g_bDrawXScaledPrn = true;

        // The order matters below: the section at index 0 must be a junction and the one at index
        // 3 an inspection, or the casts give null pointers.
        for (const int type : {25, 21, 10, 26})
            offer.CreateSection(type, -1);
        offer.RenumberSections(false);
        offer.GetSection(1)->SetAccessoryValue(4, 41);
        // Only this section is on top, so the round trip can tell a stored flag from one given to
        // the whole row.
        offer.GetSection(2)->m_place.onTop = true;
        // The extras point at sections of this offer's own row. They do not survive the section
        // they name, and after a load they must point into the loaded offer instead.
        offer.EditLines().m_arrExtraJunctions = {dynamic_cast<CGiunzioneSect*>(offer.GetSection(0))};
        offer.EditLines().m_arrExtraInspections = {dynamic_cast<CIspezione*>(offer.GetSection(3))};
        offer.EditLines().m_arrExtraPrices = {{QStringLiteral("crane"), Currency(850, 2500)},
                                  {QStringLiteral("start-up"), Currency(300, 0)}};
        offer.EditLines().m_arrGlossaryLines = {{QStringLiteral("damper motor"), Currency(12, 5000), 10, 2, QStringLiteral("G-12")}};
    }

    // rows that hold the unit's key, in every table of the unit
    int RowsOfUnit(CDBCmdBase& session, qint32 unit)
    {
        // Adds up one count per table, so 0 means that nothing of the unit is left anywhere. An
        // equal sum before and after shows that no row was lost or added, not that the contents
        // are the same.
        int rows = 0;
        // Table and column names go into the text because SQL cannot bind them; the key is bound.
        for (const UnitTable& table : UnitTables())
            rows += Count(session, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(table.sqlName(), table.unitColumn),
                          {unit});
        return rows;
    }

    // where a child process finds the test's databases
    QString Location() const
    {
        // PostgreSQL databases are found by name, the others by the folder that holds them.
        const DbConnectionSettings& settings = databases->settings();
        return GetParam() == DbEngine::PostgreSQL ? settings.database : settings.folder;
    }

    // Saves the offer as a new one and loads it back whole into `loaded`.
    void SaveAndLoad(COffer& offer, COffer& loaded)
    {
        // A failed assertion ends this helper but not the calling test, which then goes on with an
        // incomplete offer.
        ScriptedPrompt prompt;
        ASSERT_TRUE(offer.SaveOffer(prompt));
        // The tests pass -1 instead of a unit key where the offer has a single unit.
        ASSERT_TRUE(loaded.LoadOffer(offer.Header().m_nIdOffer, -1));
        ASSERT_TRUE(loaded.LoadUnitSections());
    }
};

} // namespace

// --- Round trip ---------------------------------------------------------------------------------------

TEST_P(OfferSaveTest, ANewOfferReadsBackEveryMemberItStores)
{
    COffer offer;
    FillOffer(offer);
    // The user's name is a global too; the save writes it into OPER, which is checked further
    // down.
    g_UserName = QStringLiteral("anna");
    ScriptedPrompt prompt(QStringLiteral("A-17"));
    CountingProgress progress;
    MessageCapture capture;
    ASSERT_TRUE(offer.SaveOffer(prompt, &progress));
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
    EXPECT_EQ(prompt.asked, 1);
    // An offer that has no number yet proposes none.
    EXPECT_TRUE(prompt.shown.isEmpty());
    EXPECT_NE(offer.Header().m_nIdOffer, -1);
    EXPECT_FALSE(offer.Session().m_bNewOffer);
    EXPECT_FALSE(offer.Session().m_bNewUnit) << "the unit saved is the stored one";
    EXPECT_EQ(offer.Header().m_nYear, QDate::currentDate().year());
    // Only the answer is the stored number. The shown one puts the year before it, so A-17 given
    // in 2024 reads 2024-A-17.
    EXPECT_EQ(offer.Header().m_strOfferNumber, QStringLiteral("%1-A-17").arg(QDate::currentDate().year()));
    EXPECT_EQ(offer.Header().m_dtOffer, QDateTime(QDate(2024, 3, 5), QTime(0, 0))) << "only the day is stored";
    ASSERT_EQ(offer.Units().m_arrUnitRows.size(), 1);
    EXPECT_EQ(offer.Units().m_arrUnitRows[0].IDOFFERRIGHE, offer.Units().m_nIdUnitRow);
    EXPECT_EQ(offer.Unit().m_nUnitPos, 1);
    // One step for the offer row and one for each of four sections make 5; the texts come with the
    // sections only, so there are 4.
    EXPECT_EQ(progress.steps, 5) << "the offer row and each section";
    EXPECT_EQ(progress.texts.size(), 4);
    for (int i = 0; i < offer.GetSectionCount(); ++i)
        EXPECT_GT(offer.GetSection(i)->m_nIdSezOfferta, 0);

    // the members the offer model writes but never reads back
    CRowset stored;
    // Read by SQL because a load does not bring these columns back, so comparing two offers could
    // not show a wrong value. Columns count from 1 in the order of the SELECT.
    ASSERT_TRUE(Offers().query(QStringLiteral("SELECT OPER, IDCliente, IDAGENZIA FROM OFFERTE WHERE IDOFFER = ?"),
                               {offer.Header().m_nIdOffer}, stored));
    EXPECT_EQ(stored.text(1), u"anna");
    EXPECT_EQ(stored.toLong(2), 0);
    EXPECT_EQ(stored.toLong(3), 1);
    ASSERT_TRUE(Offers().query(QStringLiteral("SELECT PosRipresa, Moltiplicatore, IDOffer FROM OFFERTE_RIGHE "
                                              "WHERE IDOFFERRIGHE = ?"),
                               {offer.Units().m_nIdUnitRow}, stored));
    EXPECT_EQ(stored.toLong(1), offer.Unit().m_nSplitIndex);
    EXPECT_DOUBLE_EQ(stored.toDouble(2), 1.3);
    EXPECT_EQ(stored.toLong(3), offer.Header().m_nIdOffer);

    // The global still holds 80 from the filling. Without this reset the check for 80 after the
    // load would pass even if the load never set it.
    g_nZoomFactor = 0;
    COffer loaded;
    ASSERT_TRUE(loaded.LoadOffer(offer.Header().m_nIdOffer, -1));
    ASSERT_TRUE(loaded.LoadUnitSections());
    EXPECT_EQ(loaded.Units().m_nIdUnitRow, offer.Units().m_nIdUnitRow);
    EXPECT_EQ(loaded.Header().m_dtOffer, offer.Header().m_dtOffer);
    EXPECT_EQ(loaded.Header().m_nYear, offer.Header().m_nYear);
    // The number comes back without its year, as it was typed.
    EXPECT_EQ(loaded.Header().m_strProgrs, u"A-17");
    EXPECT_EQ(loaded.Header().m_strOfferNumber, offer.Header().m_strOfferNumber);
    EXPECT_EQ(loaded.Header().m_strCustomer, offer.Header().m_strCustomer);
    EXPECT_EQ(loaded.Header().m_strLocality, offer.Header().m_strLocality);
    EXPECT_EQ(loaded.Header().m_strCustomerRef, offer.Header().m_strCustomerRef);
    EXPECT_EQ(loaded.Header().m_strAttention, offer.Header().m_strAttention);
    EXPECT_EQ(loaded.Header().m_strCopyTo, offer.Header().m_strCopyTo);
    // These three compare exactly because 5.5, 2.25 and 1.125 have exact binary values; figures
    // such as 1.0835 further down have none and use the tolerant comparison.
    EXPECT_EQ(loaded.Header().m_dOfferDiscount1, 5.5);
    EXPECT_EQ(loaded.Header().m_dOfferDiscount2, 2.25);
    EXPECT_EQ(loaded.Header().m_dOfferDiscount3, 1.125);
    EXPECT_EQ(loaded.Header().m_strHeaderLines, offer.Header().m_strHeaderLines);
    EXPECT_TRUE(loaded.Header().m_bHeaderFlag);
    EXPECT_EQ(loaded.Header().m_strValidity, offer.Header().m_strValidity);
    EXPECT_EQ(loaded.Header().m_strDelivery, offer.Header().m_strDelivery);
    EXPECT_EQ(loaded.Header().m_strPayment, offer.Header().m_strPayment);
    EXPECT_EQ(loaded.Header().m_strWarranty, offer.Header().m_strWarranty);
    EXPECT_EQ(loaded.Header().m_strTransport, offer.Header().m_strTransport);
    EXPECT_EQ(loaded.Header().m_strNotes, offer.Header().m_strNotes) << "the notes are kept whole";

    EXPECT_EQ(loaded.Unit().m_nIdModel, offer.Unit().m_nIdModel);
    EXPECT_EQ(loaded.Unit().m_strReference, offer.Unit().m_strReference);
    EXPECT_EQ(loaded.Unit().m_nIdCurrency, 3);
    EXPECT_DOUBLE_EQ(loaded.Unit().m_dExchangeRate, 1.0835);
    EXPECT_EQ(loaded.Unit().m_nAirFlow, 12500);
    EXPECT_EQ(loaded.Unit().m_nModelNumber, 14);
    EXPECT_EQ(loaded.Unit().m_strModelCode, u"ZX-14");
    EXPECT_DOUBLE_EQ(loaded.Unit().m_dWidth, 1520.5);
    EXPECT_DOUBLE_EQ(loaded.Unit().m_dHeight, 1310.25);
    EXPECT_EQ(loaded.Unit().m_nInnerHeight, 1210);
    EXPECT_EQ(loaded.Unit().m_nInnerWidth, 1420);
    EXPECT_DOUBLE_EQ(loaded.Unit().m_dUnitHeight, 1460.0);
    EXPECT_EQ(loaded.Unit().m_nIdReturnModel, -1);
    EXPECT_EQ(loaded.Unit().m_nReturnAirFlow, 11000);
    EXPECT_EQ(loaded.Unit().m_nReturnModelNumber, 12);
    EXPECT_EQ(loaded.Unit().m_strReturnModelCode, u"ZX-12");
    EXPECT_DOUBLE_EQ(loaded.Unit().m_dReturnWidth, 1320.0);
    EXPECT_DOUBLE_EQ(loaded.Unit().m_dReturnHeight, 1110.0);
    EXPECT_EQ(loaded.Unit().m_nReturnInnerHeight, 1000);
    EXPECT_EQ(loaded.Unit().m_nReturnInnerWidth, 1200);
    // No stored value is set for this in the filling: the load works it out. The inner return size
    // of 1000 by 1200 mm is 1.2 square metres, and 11000 per hour through it, divided by 3600
    // seconds, gives about 2.55 metres per second.
    EXPECT_DOUBLE_EQ(loaded.Figures().m_dReturnFaceVelocity, 11000 / 1.2 / 3600.0);
    EXPECT_TRUE(loaded.Unit().m_bVertical);
    EXPECT_EQ(g_nZoomFactor, 80);
    EXPECT_DOUBLE_EQ(g_dRatioYX, 1.25);
    EXPECT_FALSE(g_bPrintScaledPrn);
    EXPECT_TRUE(g_bDrawXScaledPrn);
    EXPECT_EQ(loaded.Unit().m_nInnerMaterial, 3);
    EXPECT_EQ(loaded.Unit().m_nOuterMaterial, 4);
    EXPECT_EQ(loaded.Unit().m_nInsulation, 5);
    EXPECT_EQ(loaded.Unit().m_nPanelThicknessCode, 1);
    EXPECT_EQ(loaded.Unit().m_nConstruction, 2);
    EXPECT_EQ(loaded.Unit().m_nScrews, 3);
    EXPECT_EQ(loaded.Unit().m_nInfill, 2);
    EXPECT_EQ(loaded.Unit().m_nProfileSeries, 1);
    EXPECT_DOUBLE_EQ(loaded.Unit().m_dFaceVelocity, 2.27);
    EXPECT_EQ(loaded.Unit().m_nTechCompartment, 600);
    EXPECT_DOUBLE_EQ(loaded.Unit().m_dDiscount, 7.5);
    EXPECT_EQ(loaded.Unit().m_nUnitCount, 2);
    EXPECT_EQ(loaded.Unit().m_nUnitPos, 1);
    EXPECT_EQ(loaded.Unit().m_nExecution, 1);
    EXPECT_EQ(loaded.Unit().m_nBaseType, 1);
    EXPECT_EQ(loaded.Unit().m_nInspectionSide, 0);
    EXPECT_EQ(loaded.Unit().m_nConnectionSide, 1);
    EXPECT_EQ(loaded.Unit().m_nAutoJunction, 0);
    EXPECT_EQ(loaded.Unit().m_nDrainPanMaterial, 2);
    EXPECT_EQ(loaded.Unit().m_nDamperMaterial, 3);
    EXPECT_EQ(loaded.Unit().m_nPacking, 1);
    EXPECT_DOUBLE_EQ(loaded.Unit().m_dDiscount1, 3.5);
    EXPECT_DOUBLE_EQ(loaded.Unit().m_dDiscount2, 1.5);
    EXPECT_DOUBLE_EQ(loaded.Unit().m_dMaxFaceVelocity, 2.8);
    EXPECT_DOUBLE_EQ(loaded.Unit().m_dPreviousPrice, 45210.75);
    EXPECT_EQ(loaded.Unit().m_nMonoblock, 1);
    EXPECT_EQ(loaded.Unit().m_curTransport, Currency(1250, 5000));
    EXPECT_EQ(loaded.Unit().m_bSwapParts, 1);

    EXPECT_EQ(TypesOf(loaded), (QList<int>{25, 21, 10, 26}));
    EXPECT_EQ(loaded.GetSection(1)->GetAccessoryValue(4), 41);
    EXPECT_TRUE(loaded.GetSection(2)->m_place.onTop);
    EXPECT_FALSE(loaded.GetSection(1)->m_place.onTop);
    // Compared with the loaded offer's own section. A pointer to the section of the saved offer
    // would be wrong here, even though both describe the same junction.
    EXPECT_EQ(loaded.Lines().m_arrExtraJunctions, QList<CGiunzioneSect*>{dynamic_cast<CGiunzioneSect*>(loaded.GetSection(0))});
    EXPECT_EQ(loaded.Lines().m_arrExtraInspections, QList<CIspezione*>{dynamic_cast<CIspezione*>(loaded.GetSection(3))});
    ASSERT_EQ(loaded.Lines().m_arrExtraPrices.size(), 2);
    EXPECT_EQ(loaded.Lines().m_arrExtraPrices[0].DESCR, u"crane");
    EXPECT_EQ(loaded.Lines().m_arrExtraPrices[0].PREZZO, Currency(850, 2500));
    EXPECT_EQ(loaded.Lines().m_arrExtraPrices[1].DESCR, u"start-up");
    ASSERT_EQ(loaded.Lines().m_arrGlossaryLines.size(), 1);
    const przgloss& glossary = loaded.Lines().m_arrGlossaryLines[0];
    EXPECT_EQ(glossary.DESCR, u"damper motor");
    EXPECT_EQ(glossary.PREZZO, Currency(12, 5000)) << "a glossary price keeps its cents";
    EXPECT_EQ(glossary.SCONTO, 10);
    EXPECT_EQ(glossary.NUMERO, 2);
    EXPECT_EQ(glossary.GLOSSARIO, u"G-12");
}

TEST_P(OfferSaveTest, TextsAreCutToTheirColumns)
{
    // Each text is longer than its column and has a letter of its own, so the checks show both
    // where it was cut and that it came back from the right column.
    COffer offer;
    offer.EditHeader().m_strCustomer = QString(200, u'c');
    offer.EditHeader().m_strHeaderLines[0] = QString(90, u'h');
    offer.EditUnit().m_strReference = QString(100, u'r');
    offer.EditUnit().m_strModelCode = QString(30, u'm');
    offer.EditLines().m_arrExtraPrices = {{QString(300, u'd'), Currency(1, 0)}};
    ScriptedPrompt prompt(QString(40, u'7'));
    MessageCapture capture;
    ASSERT_TRUE(offer.SaveOffer(prompt));
    // The number is cut in memory too, from 40 characters to 25, so the offer on screen and the
    // stored row carry the same number without a reload.
    EXPECT_EQ(offer.Header().m_strProgrs, QString(25, u'7')) << "the number as its column holds it";

    COffer loaded;
    ASSERT_TRUE(loaded.LoadOffer(offer.Header().m_nIdOffer, -1));
    EXPECT_EQ(loaded.Header().m_strProgrs, QString(25, u'7'));
    // 200 characters come back as 80. A text that is too long is shortened without a message and
    // does not make the save fail, on either engine.
    EXPECT_EQ(loaded.Header().m_strCustomer, QString(80, u'c'));
    EXPECT_EQ(loaded.Header().m_strHeaderLines[0], QString(50, u'h'));
    EXPECT_EQ(loaded.Unit().m_strReference, QString(80, u'r'));
    EXPECT_EQ(loaded.Unit().m_strModelCode, QString(20, u'm'));
    ASSERT_EQ(loaded.Lines().m_arrExtraPrices.size(), 1);
    EXPECT_EQ(loaded.Lines().m_arrExtraPrices[0].DESCR, QString(255, u'd'));
}

// --- Change the unit, add a unit ----------------------------------------------------------------------

TEST_P(OfferSaveTest, SavingAChangedUnitLeavesNothingOfItsPreviousVersion)
{
    COffer offer;
    FillOffer(offer);
    ScriptedPrompt prompt;
    ASSERT_TRUE(offer.SaveOffer(prompt));
    const qint32 offerKey = offer.Header().m_nIdOffer;
    // The key of the version about to be replaced, kept because the save gives the unit a new one.
    const qint32 previous = offer.Units().m_nIdUnitRow;
    // production data of the unit, which the save does not write
    Insert(Offers(), QStringLiteral("OFFERTE_ESECUTIVO"), QStringLiteral("IDESECUTIVO"),
           {{QStringLiteral("IDOFFERRIGHE"), previous}, {QStringLiteral("LENGTH"), 3200.0}});

    // The first save has already left this false; setting it again stands for the user's choice to
    // change the current unit.
    offer.EditSession().m_bNewUnit = false;
    // Index 2 is the section of type 10, so 25, 21 and 26 must remain.
    offer.DeleteSectionAt(2);
    offer.EditUnit().m_strReference = QStringLiteral("changed");
    offer.EditLines().m_arrGlossaryLines.clear();
    ASSERT_TRUE(offer.SaveOffer(prompt));
    EXPECT_EQ(prompt.asked, 1) << "a stored offer keeps its number";
    EXPECT_EQ(offer.Header().m_nIdOffer, offerKey);
    // A change does not update the unit's row. It stores the unit under a new key and removes the
    // rows of the old one, so code that keeps a unit key across a save must take the new one from
    // the offer.
    EXPECT_NE(offer.Units().m_nIdUnitRow, previous);
    EXPECT_EQ(RowsOfUnit(Offers(), previous), 0);
    // These rows are not written by the save but hold the unit's key. They must be moved to the
    // new key, or they would be lost with the old unit.
    EXPECT_EQ(Count(Offers(), QStringLiteral("SELECT COUNT(*) FROM OFFERTE_ESECUTIVO WHERE IDOFFERRIGHE = ?"),
                    {offer.Units().m_nIdUnitRow}),
              1)
        << "the production rows follow the unit";
    EXPECT_EQ(Count(Offers(), QStringLiteral("SELECT COUNT(*) FROM OFFERTE"), {}), 1);
    ASSERT_EQ(offer.Units().m_arrUnitRows.size(), 1);
    // The list in memory already shows the new reference, with no load in between.
    EXPECT_EQ(offer.Units().m_arrUnitRows[0].RIFERIMENTO, u"changed");

    COffer loaded;
    ASSERT_TRUE(loaded.LoadOffer(offerKey, -1));
    ASSERT_TRUE(loaded.LoadUnitSections());
    EXPECT_EQ(TypesOf(loaded), (QList<int>{25, 21, 26}));
    EXPECT_TRUE(loaded.Lines().m_arrGlossaryLines.isEmpty());
    EXPECT_EQ(loaded.Lines().m_arrExtraPrices.size(), 2);
}

// The unit a save stored, or a load read whole, is the stored one: the next save changes it where
// it stands, without the offer information sheet's choice in between too.
TEST_P(OfferSaveTest, SavingAgainOrAfterAReopenChangesTheStoredUnitWhereItStands)
{
    COffer offer;
    FillOffer(offer);
    ScriptedPrompt prompt;
    ASSERT_TRUE(offer.SaveOffer(prompt));
    const qint32 offerKey = offer.Header().m_nIdOffer;
    // Counts the units of this offer only. Called after each save, it gives 2 if a save added a
    // unit where it should have changed one.
    const auto units = [&] {
        return Count(Offers(), QStringLiteral("SELECT COUNT(*) FROM OFFERTE_RIGHE WHERE IDOffer = ?"), {offerKey});
    };
    // The new-unit flag is left alone on purpose: the save before must have cleared it by itself.
    offer.EditUnit().m_strReference = QStringLiteral("saved twice");
    ASSERT_TRUE(offer.SaveOffer(prompt));
    EXPECT_EQ(units(), 1);
    EXPECT_EQ(offer.Unit().m_nUnitPos, 1);

    COffer reopened;
    ASSERT_TRUE(reopened.LoadOffer(offerKey, -1));
    // Both steps are needed for a whole unit; the section deleted below is one of those rebuilt
    // here.
    ASSERT_TRUE(reopened.LoadUnitSections());
    reopened.EditUnit().m_strReference = QStringLiteral("changed after the reopen");
    reopened.DeleteSectionAt(2);
    MessageCapture capture;
    ASSERT_TRUE(reopened.SaveOffer(prompt)) << qPrintable(capture.texts().join(u'\n'));
    EXPECT_TRUE(capture.messages().isEmpty());
    EXPECT_EQ(prompt.asked, 1) << "a stored offer keeps its number";
    EXPECT_EQ(units(), 1);
    EXPECT_EQ(Count(Offers(), QStringLiteral("SELECT COUNT(*) FROM OFFERTE"), {}), 1);

    COffer loaded;
    ASSERT_TRUE(loaded.LoadOffer(offerKey, -1));
    ASSERT_TRUE(loaded.LoadUnitSections());
    // The key that the reopened offer holds after its save is the key of the stored row, although
    // the save changed it.
    EXPECT_EQ(loaded.Units().m_nIdUnitRow, reopened.Units().m_nIdUnitRow);
    EXPECT_EQ(loaded.Unit().m_strReference, u"changed after the reopen");
    EXPECT_EQ(TypesOf(loaded), (QList<int>{25, 21, 26}));
    EXPECT_EQ(loaded.Unit().m_nUnitPos, 1);
}

TEST_P(OfferSaveTest, ANewUnitTakesTheNextPlaceAndLeavesTheOthers)
{
    COffer offer;
    FillOffer(offer);
    ScriptedPrompt prompt;
    ASSERT_TRUE(offer.SaveOffer(prompt));
    // The unit that the later ones are made from; its key must still be in use at the end.
    const qint32 first = offer.Units().m_nIdUnitRow;
    for (int unit = 2; unit <= 3; ++unit) {
        // Set before every save because each save clears it. Without it the second round would
        // change unit 2 instead of adding unit 3.
        offer.EditSession().m_bNewUnit = true;
        offer.EditUnit().m_strReference = QStringLiteral("AHU %1").arg(unit);
        ASSERT_TRUE(offer.SaveOffer(prompt));
    }
    // Taken just before the last save, as the figure that this save must leave unchanged.
    const int rowsOfFirst = RowsOfUnit(Offers(), first);

    offer.EditSession().m_bNewUnit = true;
    offer.EditUnit().m_strReference = QStringLiteral("AHU 4");
    ASSERT_TRUE(offer.SaveOffer(prompt));
    EXPECT_EQ(offer.Unit().m_nUnitPos, 4);
    ASSERT_EQ(offer.Units().m_arrUnitRows.size(), 4);
    // Places count from 1 and the list from 0, so the unit at place 4 is entry 3.
    EXPECT_EQ(offer.Units().m_arrUnitRows[3].POSMACCHINA, 4);
    EXPECT_EQ(offer.Units().m_arrUnitRows[3].IDOFFERRIGHE, offer.Units().m_nIdUnitRow);
    EXPECT_EQ(offer.Units().m_arrUnitRows[0].IDOFFERRIGHE, first);
    EXPECT_EQ(RowsOfUnit(Offers(), first), rowsOfFirst) << "the unit it started from is untouched";

    // the terms belong to the offer: the first unit gives them
    COffer loaded;
    loaded.EditHeader().m_strValidity.clear();
    ASSERT_TRUE(loaded.LoadOffer(offer.Header().m_nIdOffer, offer.Units().m_nIdUnitRow));
    EXPECT_EQ(loaded.Unit().m_nUnitPos, 4);
    EXPECT_EQ(loaded.Unit().m_strReference, u"AHU 4");
}

// The unit list a save leaves in memory is the one stored, without reading it after each save; when
// the place the save finds shows that another user changed the units, the list is read anew.
TEST_P(OfferSaveTest, TheUnitListAfterEachSaveIsTheStoredOne)
{
    COffer offer;
    FillOffer(offer);
    ScriptedPrompt prompt;
    // Turns each entry into one text of key, reference and place, so two lists compare in one step
    // and a difference can be read in the failure.
    const auto listed = [](const QList<RigheOffertaS>& rows) {
        QStringList texts;
        for (const RigheOffertaS& row : rows)
            texts.append(QStringLiteral("%1|%2|%3").arg(row.IDOFFERRIGHE).arg(row.RIFERIMENTO).arg(row.POSMACCHINA));
        return texts;
    };
    const auto stored = [&] {
        // A fresh offer reads the list from the database, so it shares nothing with the list that
        // the save kept in memory.
        COffer reader;
        EXPECT_TRUE(reader.LoadUnitList(offer.Header().m_nIdOffer));
        return listed(reader.Units().m_arrUnitRows);
    };
    // a reference longer than its column is listed as stored
    offer.EditUnit().m_strReference = QString(100, u'R');
    ASSERT_TRUE(offer.SaveOffer(prompt));
    // 100 characters are stored as 80, so a list that kept the typed text would differ here.
    EXPECT_EQ(listed(offer.Units().m_arrUnitRows), stored());
    for (int unit = 2; unit <= 4; ++unit) {
        offer.EditSession().m_bNewUnit = true;
        offer.EditUnit().m_strReference = QStringLiteral("AHU %1").arg(unit);
        ASSERT_TRUE(offer.SaveOffer(prompt));
        EXPECT_EQ(listed(offer.Units().m_arrUnitRows), stored()) << unit;
    }
    ASSERT_EQ(offer.Units().m_arrUnitRows.size(), 4);

    // a unit in the middle changed where it stands, twice
    const qint32 second = offer.Units().m_arrUnitRows[1].IDOFFERRIGHE;
    ASSERT_TRUE(offer.LoadOffer(offer.Header().m_nIdOffer, second));
    ASSERT_TRUE(offer.LoadUnitSections());
    // The second round matters: the first save gives the unit a new key, and the next one finds
    // the stored unit only if that key was taken over into the offer.
    for (const QString& reference : {QStringLiteral("changed"), QStringLiteral("changed again")}) {
        offer.EditUnit().m_strReference = reference;
        ASSERT_TRUE(offer.SaveOffer(prompt));
        EXPECT_EQ(offer.Unit().m_nUnitPos, 2);
        EXPECT_EQ(listed(offer.Units().m_arrUnitRows), stored()) << qPrintable(reference);
    }

    // another user adds a unit, and deletes the first one: both show after the next saves
    AddUnit(Offers(), offer.Header().m_nIdOffer, 5);
    offer.EditSession().m_bNewUnit = true;
    offer.EditUnit().m_strReference = QStringLiteral("after theirs");
    ASSERT_TRUE(offer.SaveOffer(prompt));
    // The offer knows of four units and another one now stands at 5, so the next free place is 6.
    // Counting from the list in memory would have given 5, which is taken.
    EXPECT_EQ(offer.Unit().m_nUnitPos, 6);
    EXPECT_EQ(listed(offer.Units().m_arrUnitRows), stored());
    ASSERT_EQ(offer.Units().m_arrUnitRows.size(), 6);

    // Entry 2 stands at place 3. When the unit at place 1 is deleted below it moves to place 2,
    // and six units become five.
    ASSERT_TRUE(offer.LoadOffer(offer.Header().m_nIdOffer, offer.Units().m_arrUnitRows[2].IDOFFERRIGHE));
    ASSERT_TRUE(offer.LoadUnitSections());
    COffer theirs;
    // The other user's copy is a separate object on the same database, so this offer is not told
    // of the delete.
    ASSERT_TRUE(theirs.LoadOffer(offer.Header().m_nIdOffer, offer.Units().m_arrUnitRows[0].IDOFFERRIGHE));
    ASSERT_TRUE(theirs.DeleteUnit());
    offer.EditUnit().m_strReference = QStringLiteral("moved up");
    ASSERT_TRUE(offer.SaveOffer(prompt));
    EXPECT_EQ(offer.Unit().m_nUnitPos, 2);
    EXPECT_EQ(listed(offer.Units().m_arrUnitRows), stored());
    EXPECT_EQ(offer.Units().m_arrUnitRows.size(), 5);
}

TEST_P(OfferSaveTest, ChangingAUnitNeverStoredSavesItAsANewUnit)
{
    COffer offer;
    FillOffer(offer);
    ScriptedPrompt prompt;
    ASSERT_TRUE(offer.SaveOffer(prompt));
    const qint32 first = offer.Units().m_nIdUnitRow;
    const int rowsOfFirst = RowsOfUnit(Offers(), first);

    // From here the offer holds a unit that has no row yet, while the offer itself is stored.
    offer.StartNewUnit(false);
    offer.EditSession().m_bNewUnit = false;  // "change the current unit"
    offer.EditUnit().m_strReference = QStringLiteral("AHU 2");
    ASSERT_TRUE(offer.SaveOffer(prompt));
    // There is no stored row to replace, so the unit is added at place 2. Taking the first unit as
    // the one to change would have destroyed it.
    EXPECT_NE(offer.Units().m_nIdUnitRow, first);
    EXPECT_EQ(offer.Unit().m_nUnitPos, 2);
    ASSERT_EQ(offer.Units().m_arrUnitRows.size(), 2);
    EXPECT_EQ(offer.Units().m_arrUnitRows[0].IDOFFERRIGHE, first);
    EXPECT_EQ(offer.Units().m_arrUnitRows[0].POSMACCHINA, 1);
    EXPECT_EQ(offer.Units().m_arrUnitRows[1].POSMACCHINA, 2);
    EXPECT_EQ(RowsOfUnit(Offers(), first), rowsOfFirst);
}

TEST_P(OfferSaveTest, AUnitWithoutSectionsIsStoredWithItsRowAndExtras)
{
    // Not filled, so it has no section and just one extra price.
    COffer offer;
    offer.EditLines().m_arrExtraPrices = {{QStringLiteral("crane"), Currency(100, 0)}};
    ScriptedPrompt prompt;
    ASSERT_TRUE(offer.SaveOffer(prompt));
    EXPECT_EQ(Count(Offers(), QStringLiteral("SELECT COUNT(*) FROM OFFERTA_SEZIONI"), {}), 0);
    // In this table the column IDOFFERTA holds the key of the unit row, not that of the offer.
    EXPECT_EQ(Count(Offers(), QStringLiteral("SELECT COUNT(*) FROM EXTRA_PREZZI WHERE IDOFFERTA = ?"),
                    {offer.Units().m_nIdUnitRow}),
              1);
}

// --- Failures and cancelling ----------------------------------------------------------------------------

TEST_P(OfferSaveTest, CancellingTheNumberWritesNothingAndChangesNothing)
{
    COffer offer;
    // Old values are set beforehand so that a save which cleared them, or filled in the new year
    // before asking, would be seen.
    offer.EditHeader().m_nYear = 1999;
    offer.EditHeader().m_strProgrs = QStringLiteral("old");
    offer.EditHeader().m_strOfferNumber = QStringLiteral("1999-old");
    ScriptedPrompt prompt(QString(), false);
    MessageCapture capture;
    EXPECT_FALSE(offer.SaveOffer(prompt));
    EXPECT_EQ(prompt.asked, 1);
    EXPECT_EQ(offer.Header().m_nYear, 1999);
    EXPECT_EQ(offer.Header().m_strProgrs, u"old");
    EXPECT_EQ(offer.Header().m_strOfferNumber, u"1999-old");
    // The offer counts as new still, so the next save asks for the number again.
    EXPECT_TRUE(offer.Session().m_bNewOffer);
    EXPECT_EQ(Count(Offers(), QStringLiteral("SELECT COUNT(*) FROM OFFERTE"), {}), 0);
    EXPECT_TRUE(capture.messages().isEmpty());
}

TEST_P(OfferSaveTest, AFailingSectionUndoesTheWholeSaveAndTheNextSaveWorks)
{
    COffer offer;
    FillOffer(offer);
    // Placed at the end of the row: four sections, the offer row and the unit row come before it,
    // so the failure happens with work to undo.
    ScriptedSection& failing = AddScripted(offer, 20);
    failing.failSave = true;
    ScriptedPrompt prompt;
    MessageCapture capture;
    EXPECT_FALSE(offer.SaveOffer(prompt));
    EXPECT_FALSE(capture.messages().isEmpty()) << "the failure is reported";
    // The keys handed out inside the failed save must go back to -1 in memory as well. If they
    // stayed, the next save would take the offer for a stored one and look for a row that does not
    // exist.
    EXPECT_EQ(offer.Header().m_nIdOffer, -1);
    EXPECT_EQ(offer.Units().m_nIdUnitRow, -1);
    EXPECT_TRUE(offer.Session().m_bNewOffer);
    for (int i = 0; i < offer.GetSectionCount(); ++i)
        EXPECT_EQ(offer.GetSection(i)->m_nIdSezOfferta, 0) << "no section keeps a key that was undone";
    // Counts whole tables, which works because this test has stored nothing else.
    for (const char* table : {"OFFERTE", "OFFERTE_RIGHE", "OFFERTA_SEZIONI", "SEZIONE_ACCESSORI", "EXTRA_PREZZI"})
        EXPECT_EQ(Count(Offers(), QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(table), {}), 0) << table;

    failing.failSave = false;
    ASSERT_TRUE(offer.SaveOffer(prompt));
    // The number is asked for once by the failed save and once by this one: an answer given to a
    // save that was undone is not kept.
    EXPECT_EQ(prompt.asked, 2);
    EXPECT_EQ(Count(Offers(), QStringLiteral("SELECT COUNT(*) FROM OFFERTE"), {}), 1);
    EXPECT_EQ(Count(Offers(), QStringLiteral("SELECT COUNT(*) FROM OFFERTE_RIGHE"), {}), 1);
    // The four sections of the filled offer and the scripted one.
    EXPECT_EQ(Count(Offers(), QStringLiteral("SELECT COUNT(*) FROM OFFERTA_SEZIONI"), {}), 5);
}

TEST_P(OfferSaveTest, AFailedChangeKeepsTheStoredUnitAndTheKeys)
{
    COffer offer;
    FillOffer(offer);
    // The section saves normally at first, so a stored unit exists before the failure is switched
    // on.
    ScriptedSection& failing = AddScripted(offer, 20);
    ScriptedPrompt prompt;
    ASSERT_TRUE(offer.SaveOffer(prompt));
    const qint32 unit = offer.Units().m_nIdUnitRow;
    const int stored = RowsOfUnit(Offers(), unit);
    // A change gives sections new keys, so this one is kept to show that a failed change puts the
    // old key back.
    const qint32 sectionKey = offer.GetSection(0)->m_nIdSezOfferta;

    offer.EditSession().m_bNewUnit = false;
    offer.EditUnit().m_strReference = QStringLiteral("changed");
    failing.failSave = true;
    MessageCapture capture;
    EXPECT_FALSE(offer.SaveOffer(prompt));
    // The offer must name the unit that is still stored, or the next save could not find it.
    EXPECT_EQ(offer.Units().m_nIdUnitRow, unit);
    EXPECT_EQ(offer.Unit().m_nUnitPos, 1);
    EXPECT_EQ(offer.GetSection(0)->m_nIdSezOfferta, sectionKey);
    EXPECT_EQ(RowsOfUnit(Offers(), unit), stored);
    EXPECT_EQ(Count(Offers(), QStringLiteral("SELECT COUNT(*) FROM OFFERTE_RIGHE"), {}), 1);

    // the next save replaces the stored unit, not a unit that never was
    failing.failSave = false;
    ASSERT_TRUE(offer.SaveOffer(prompt));
    // No row is left under the old key, which shows that this save did replace the unit the offer
    // named.
    EXPECT_EQ(RowsOfUnit(Offers(), unit), 0);
    EXPECT_EQ(Count(Offers(), QStringLiteral("SELECT COUNT(*) FROM OFFERTE_RIGHE"), {}), 1);
}

TEST_P(OfferSaveTest, AnOfferDeletedMeanwhileIsNotSavedInto)
{
    COffer offer;
    ScriptedPrompt prompt;
    ASSERT_TRUE(offer.SaveOffer(prompt));
    // Deleted by SQL behind the offer's back, so the offer in memory still believes it is stored.
    ASSERT_TRUE(Offers().ExecuteSQL(QStringLiteral("DELETE FROM OFFERTE WHERE IDOFFER = ?"), {offer.Header().m_nIdOffer}));
    // Counted after the delete, so the check below holds whether or not the delete took the units
    // with it.
    const int units = Count(Offers(), QStringLiteral("SELECT COUNT(*) FROM OFFERTE_RIGHE"), {});

    MessageCapture capture;
    EXPECT_FALSE(offer.SaveOffer(prompt));
    // Asking for value 0 gives an empty text when there is no message, so the comparison fails
    // normally instead of reading past the end.
    EXPECT_EQ(capture.texts().value(0), InterfaceText(907010)) << "the user learns what happened";
    EXPECT_EQ(Count(Offers(), QStringLiteral("SELECT COUNT(*) FROM OFFERTE_RIGHE"), {}), units);
}

// A unit opened without its sections gets them from its stored rows when it is saved; one that
// was given sections meanwhile, or whose load failed, is refused: its stored rows would be lost.
TEST_P(OfferSaveTest, AUnitOpenedWithoutItsSectionsIsSavedWholeOrNotAtAll)
{
    COffer stored;
    FillOffer(stored);
    ScriptedPrompt prompt;
    ASSERT_TRUE(stored.SaveOffer(prompt));
    const qint32 offerKey = stored.Header().m_nIdOffer;
    // Counts the units of the whole database; one offer with one unit is stored, so it must stay 1
    // throughout.
    const auto unitRows = [&] { return Count(Offers(), QStringLiteral("SELECT COUNT(*) FROM OFFERTE_RIGHE"), {}); };

    COffer offer;
    ASSERT_TRUE(offer.LoadOffer(offerKey, -1));  // its sections not rebuilt
    ASSERT_EQ(offer.GetSectionCount(), 0);
    offer.EditUnit().m_strReference = QStringLiteral("saved right after the open");
    MessageCapture capture;
    ASSERT_TRUE(offer.SaveOffer(prompt)) << qPrintable(capture.texts().join(u'\n'));
    // The save has rebuilt the missing sections in this object too, not just kept them in the
    // database.
    EXPECT_EQ(TypesOf(offer), (QList<int>{25, 21, 10, 26}));
    EXPECT_EQ(unitRows(), 1);
    COffer loaded;
    ASSERT_TRUE(loaded.LoadOffer(offerKey, -1));
    ASSERT_TRUE(loaded.LoadUnitSections());
    EXPECT_EQ(loaded.Unit().m_strReference, u"saved right after the open");
    EXPECT_EQ(TypesOf(loaded), (QList<int>{25, 21, 10, 26}));

    // a section added to the half-opened unit would take the place of the stored ones
    ASSERT_TRUE(offer.LoadOffer(offerKey, -1));
    // The row now has one section while the stored unit has four. Saving it as it stands would
    // replace the four with the one.
    offer.CreateSection(21, -1);
    EXPECT_FALSE(offer.SaveOffer(prompt));
    // a unit whose sections could not be rebuilt is not written over its stored rows
    RecordingViews views;
    views.refuseView = 1;
    // The offer holds only the address of these views, which are local to the test and are
    // destroyed before the offer is, so they are taken away again below.
    offer.SetViews(&views);
    ASSERT_TRUE(offer.LoadOffer(offerKey, -1));
    EXPECT_FALSE(offer.SaveOffer(prompt));
    offer.SetViews(nullptr);
    // One message for each of the two refusals. The same capture was already there for the save
    // that worked, which added none.
    EXPECT_EQ(capture.messages().size(), 2);
    EXPECT_EQ(unitRows(), 1);
    // The reference of the earlier save is still there, so neither refused save replaced the row.
    EXPECT_EQ(Count(Offers(), QStringLiteral("SELECT COUNT(*) FROM OFFERTE_RIGHE WHERE Riferimento = ?"),
                    {QStringLiteral("saved right after the open")}),
              1);
}

TEST_P(OfferSaveTest, ASectionTheLoadCannotBuildAgainIsNotDroppedButRefused)
{
    COffer offer;
    FillOffer(offer);
    // a water coil made outside the factory, without its kind, before the inspection that an
    // extra row names
    ASSERT_TRUE(offer.CreateSection(4, 3));
    auto kindless = std::make_unique<CBatteriaSect>();
    kindless->m_pUnit = &offer;
    // Positions count from 1, so the section at index 3 has position 4.
    kindless->SetPosition(4);
    offer.ReplaceSectionAt(3, std::move(kindless));
    // A coil without its kind reports type 0, which a load could not turn back into a section.
    ASSERT_EQ(offer.GetSection(3)->GetTypeCode(), 0);
    ScriptedPrompt prompt;
    MessageCapture capture;
    EXPECT_FALSE(offer.SaveOffer(prompt));
    ASSERT_EQ(capture.messages().size(), 1);
    // The check comes first, so the user is not asked for a number for a save that cannot be done.
    EXPECT_EQ(prompt.asked, 0) << "refused before anything is asked";
    EXPECT_EQ(Count(Offers(), QStringLiteral("SELECT COUNT(*) FROM OFFERTE"), {}), 0);
    EXPECT_EQ(Count(Offers(), QStringLiteral("SELECT COUNT(*) FROM OFFERTA_SEZIONI"), {}), 0);

    // without it the unit is stored, and its extra inspection stays on the inspection
    offer.DeleteSectionAt(3);
    COffer loaded;
    SaveAndLoad(offer, loaded);
    EXPECT_EQ(TypesOf(loaded), (QList<int>{25, 21, 10, 26}));
    ASSERT_EQ(loaded.Lines().m_arrExtraInspections.size(), 1);
    // The extra must stay on the inspection, which is back at index 3. If it were tied to the
    // place it had while the coil stood before it, it would name another section or none.
    EXPECT_EQ(loaded.Lines().m_arrExtraInspections[0], loaded.GetSection(3));
}

// The factory gives each water coil its kind as it places it, so a unit built without any
// window stores its water coils and opens with them.
TEST_P(OfferSaveTest, WaterCoilsOfTheFactoryAreStoredWithTheirKinds)
{
    COffer offer;
    FillOffer(offer);
    // Put in at index 3 and then 4, which moves the inspection from 3 to 5. The heating coil has
    // type 4 and the cooling coil type 3, hence the order 25, 21, 10, 4, 3, 26 below.
    ASSERT_TRUE(offer.CreateSection(SectionType::HeatingWaterCoil, 3));
    ASSERT_TRUE(offer.CreateSection(SectionType::CoolingWaterCoil, 4));
    offer.RenumberSections(false);
    // A cast to a reference throws if the section is of another class; after the load pointers are
    // used instead, so that the test can check them for null first.
    const auto& heating = dynamic_cast<const CBatteriaSect&>(*offer.GetSection(3));
    const auto& cooling = dynamic_cast<const CBatteriaSect&>(*offer.GetSection(4));
    EXPECT_EQ(heating.GetTypeCode(), SectionType::HeatingWaterCoil);
    // The two kinds start with different inlet temperatures, 60 and 7, so this shows that the kind
    // had its effect when the coil was placed and not only when it was saved.
    EXPECT_EQ(heating.inputs.fluidInletTempC, 60.0);
    EXPECT_EQ(cooling.GetTypeCode(), SectionType::CoolingWaterCoil);
    EXPECT_EQ(cooling.inputs.fluidInletTempC, 7.0);

    MessageCapture capture;
    COffer loaded;
    SaveAndLoad(offer, loaded);
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'|'));
    EXPECT_EQ(TypesOf(loaded), (QList<int>{25, 21, 10, 4, 3, 26}));
    const auto* heatingBack = dynamic_cast<const CBatteriaSect*>(loaded.GetSection(3));
    const auto* coolingBack = dynamic_cast<const CBatteriaSect*>(loaded.GetSection(4));
    ASSERT_TRUE(heatingBack && coolingBack);
    // After the load the kind is checked by its function and its name text too, since the type
    // code alone could be right while the inputs are not.
    EXPECT_EQ(heatingBack->inputs.function, 1);
    EXPECT_EQ(heatingBack->m_nNameText, 10230);
    EXPECT_EQ(coolingBack->inputs.function, 2);
    EXPECT_EQ(coolingBack->m_nNameText, 10220);
}

TEST_P(OfferSaveTest, TemplateModeWritesOnlyTheTemplatesDatabase)
{
    COffer offer;
    // Set before anything is saved, because the mode decides which database the save writes to.
    offer.EditSession().m_bTemplateMode = true;
    FillOffer(offer);
    ScriptedPrompt prompt;
    ASSERT_TRUE(offer.SaveOffer(prompt));
    CDBCmdBase& templates = appSessions().m_dbTemplate;
    EXPECT_EQ(Count(templates, QStringLiteral("SELECT COUNT(*) FROM OFFERTE WHERE IDOFFER = ?"), {offer.Header().m_nIdOffer}), 1);
    EXPECT_EQ(Count(templates, QStringLiteral("SELECT COUNT(*) FROM OFFERTA_SEZIONI WHERE IDOfferRighe = ?"),
                    {offer.Units().m_nIdUnitRow}),
              4);
    // Both databases have the same tables, so a save that took the wrong session would succeed
    // without a message; only these counts show it.
    EXPECT_EQ(Count(Offers(), QStringLiteral("SELECT COUNT(*) FROM OFFERTE"), {}), 0);
    EXPECT_EQ(Count(Offers(), QStringLiteral("SELECT COUNT(*) FROM OFFERTE_RIGHE"), {}), 0);

    offer.EditSession().m_bNewUnit = false;
    ASSERT_TRUE(offer.SaveOffer(prompt));
    // The second save, too, changes the unit in the templates database and does not add another.
    EXPECT_EQ(Count(templates, QStringLiteral("SELECT COUNT(*) FROM OFFERTE_RIGHE"), {}), 1);
}

// --- A commit whose answer is lost ---------------------------------------------------------------------

// The server commits the save and goes away before it answers: the save runs again on a new
// connection, finds its own work stored and stores nothing twice, whatever it was saving.
TEST_P(OfferSaveTest, ASaveWhoseCommitAnswerIsLostStoresNothingTwice)
{
    // One snapshot of the three tables. Two of them are subtracted to see what a save added.
    struct Rows
    {
        int offers;
        int units;
        int sections;
    };
    const struct
    {
        // Names the case in failures and is also stored as the unit's reference, which shows later
        // whose work was read back.
        const char* what;
        bool templateMode;
        // Runs after the first save where the case has one, and sets the offer up for the save
        // under test.
        std::function<void(COffer&)> prepare;  // before the save whose answer is lost
        // The change in row counts, not the totals. For the changed unit, four section rows are
        // replaced by three, hence -1, while offers and units stay the same.
        Rows added;
    } cases[] = {
        {"a new offer", false, [](COffer&) {}, {1, 1, 4}},
        {"the stored unit changed", false,
         [](COffer& offer) {
             offer.EditSession().m_bNewUnit = false;
             offer.DeleteSectionAt(2);
         },
         {0, 0, -1}},
        {"a new unit of the stored offer", false, [](COffer& offer) { offer.EditSession().m_bNewUnit = true; }, {0, 1, 4}},
        {"a new template", true, [](COffer&) {}, {1, 1, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        COffer offer;
        offer.EditSession().m_bTemplateMode = c.templateMode;
        FillOffer(offer);
        ScriptedPrompt prompt;
        // A case that adds no offer needs a stored one to start from, so it saves once normally
        // before the connection is broken.
        if (c.added.offers == 0) {
            ASSERT_TRUE(offer.SaveOffer(prompt));
        }
        c.prepare(offer);
        offer.EditUnit().m_strReference = QString::fromLatin1(c.what);
        // The same session that the offer will use, since the break must happen on the connection
        // that commits the save.
        CDBCmdBase& session = c.templateMode ? appSessions().m_dbTemplate : Offers();
        const auto rows = [&] {
            return Rows{Count(session, QStringLiteral("SELECT COUNT(*) FROM OFFERTE"), {}),
                        Count(session, QStringLiteral("SELECT COUNT(*) FROM OFFERTE_RIGHE"), {}),
                        Count(session, QStringLiteral("SELECT COUNT(*) FROM OFFERTA_SEZIONI"), {})};
        };
        // The cases share the databases and earlier ones leave their rows, so only differences can
        // be compared.
        const Rows before = rows();
        const int lostBefore = session.lostConnections();

        // Set last, after the first save and the counts, so that the commit it waits for is the
        // one of the save under test.
        session.breakConnectionAfterNextCommit();
        MessageCapture capture;
        ASSERT_TRUE(offer.SaveOffer(prompt)) << qPrintable(capture.texts().join(u'\n'));
        EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
        // Shows that the connection really was lost once. Without this check the test would also
        // pass if the break had never taken place.
        ASSERT_EQ(session.lostConnections(), lostBefore + 1) << "the commit's answer was lost";
        const Rows after = rows();
        EXPECT_EQ(after.offers - before.offers, c.added.offers);
        EXPECT_EQ(after.units - before.units, c.added.units);
        EXPECT_EQ(after.sections - before.sections, c.added.sections);

        // the offer in memory holds the keys of what is stored: the next save changes it in place
        COffer loaded;
        loaded.EditSession().m_bTemplateMode = c.templateMode;
        ASSERT_TRUE(loaded.LoadOffer(offer.Header().m_nIdOffer, offer.Units().m_nIdUnitRow));
        ASSERT_TRUE(loaded.LoadUnitSections());
        EXPECT_EQ(loaded.Units().m_nIdUnitRow, offer.Units().m_nIdUnitRow);
        // a template opens without the reference of its unit
        if (!c.templateMode)
            EXPECT_EQ(loaded.Unit().m_strReference, QString::fromLatin1(c.what));
        EXPECT_EQ(loaded.GetSectionCount(), offer.GetSectionCount());
        CRowset stored;
        // Ordered by position so that the keys line up with the sections in memory, which are read
        // in row order.
        ASSERT_TRUE(session.query(
            QStringLiteral("SELECT IDSezOfferta FROM OFFERTA_SEZIONI WHERE IDOfferRighe = ? ORDER BY Posizione"),
            {offer.Units().m_nIdUnitRow}, stored));
        QList<qint32> storedKeys;
        QList<qint32> keysInMemory;
        // The cursor starts with moveFirst, so a unit without sections would give an empty list.
        for (bool row = stored.moveFirst(); row; row = stored.moveNext())
            storedKeys.append(stored.toLong(1));
        for (int i = 0; i < offer.GetSectionCount(); ++i)
            keysInMemory.append(offer.GetSection(i)->m_nIdSezOfferta);
        // If the second run had handed the sections new keys without storing them, the counts
        // would still be right and only this comparison would fail.
        EXPECT_EQ(keysInMemory, storedKeys);
        offer.EditUnit().m_strReference = QStringLiteral("saved once more");
        ASSERT_TRUE(offer.SaveOffer(prompt));
        // The keys in memory led to the stored unit: nothing was added by saving again.
        EXPECT_EQ(rows().units, after.units);
        EXPECT_EQ(rows().sections, after.sections);
    }
}

// --- Crash safety ---------------------------------------------------------------------------------------

namespace {

// Carries engine, location and offer key to the child as one text, with a bar between the parts.
constexpr char kChildEnvironment[] = "ZEF_SAVE_CHILD_DATABASE";
// Printed by the child and looked for by the parent, so both sides must use this constant.
constexpr char kPausedMark[] = "zef-save-paused";

} // namespace

// The child side of the crash test (run only by it): changes the unit of the stored offer and
// stops in the middle of its save, after some of the new rows are written, until it is killed.
TEST(OfferSaveChild, DISABLED_SavesUntilKilled)
{
    // When the variable is not set there are not three parts, and the test stops before it opens a
    // database.
    const QStringList target = qEnvironmentVariable(kChildEnvironment).split(u'|');
    ASSERT_EQ(target.size(), 3) << "run by the crash test only";
    ASSERT_TRUE(OpenChildDatabases(target[0], target[1]));

    COffer offer;
    ASSERT_TRUE(offer.LoadOffer(target[2].toInt(), -1));
    ASSERT_TRUE(offer.LoadUnitSections());
    offer.EditSession().m_bNewUnit = false;
    offer.EditUnit().m_strReference = QStringLiteral("new version");
    // The stored unit has four sections. This one is the fifth, the pausing one the sixth and
    // another follows as the seventh, so the child stops with rows already written and one still
    // to come.
    offer.CreateSection(21, -1);
    ScriptedSection& pausing = AddScripted(offer, 20);
    offer.CreateSection(10, -1);
    pausing.afterSave = [] {
        std::fputs(kPausedMark, stdout);
        std::fputs("\n", stdout);
        // Output to a pipe is held back in a buffer; without the flush the parent would not see
        // the mark while the child sleeps.
        std::fflush(stdout);
        // killed here; the bound keeps a forgotten child from living on
        QThread::sleep(60);
        // Leaves at once without running destructors, so the unfinished save is neither completed
        // nor cleaned up here either. The code 3 tells this end from a normal one.
        std::_Exit(3);
    };
    ScriptedPrompt prompt;
    // The result is not looked at, because the pausing section ends the process before the save
    // can return.
    offer.SaveOffer(prompt);
}

TEST_P(OfferSaveTest, AKilledSaveLeavesTheOldOfferWhole)
{
    COffer offer;
    FillOffer(offer);
    ScriptedPrompt prompt;
    ASSERT_TRUE(offer.SaveOffer(prompt));
    const qint32 unit = offer.Units().m_nIdUnitRow;
    // Taken together with the section count before the child starts, as the state that must be
    // found again after it is killed.
    const int rows = RowsOfUnit(Offers(), unit);
    const int sections = Count(Offers(), QStringLiteral("SELECT COUNT(*) FROM OFFERTA_SEZIONI"), {});

    const std::unique_ptr<QProcess> child =
        StartChild(kChildEnvironment, {TestDatabases::engineName(GetParam()), Location(), QString::number(offer.Header().m_nIdOffer)},
                   "OfferSaveChild.DISABLED_SavesUntilKilled");
    ASSERT_TRUE(child->waitForStarted(10000));
    QByteArray output;
    // The output is collected because the mark may arrive in two pieces. The loop ends when the
    // mark is there, when 30 seconds pass with nothing new, or when the child ends; the next line
    // tells these apart.
    while (!output.contains(kPausedMark) && child->waitForReadyRead(30000))
        output += child->readAllStandardOutput();
    ASSERT_TRUE(output.contains(kPausedMark)) << output.constData();
    // The child gets no chance to close its databases, as in a real crash.
    child->kill();
    // The databases are read only after the process is gone, so what is found is the state it left
    // and not one it still holds open.
    ASSERT_TRUE(child->waitForFinished(10000));

    COffer loaded;
    ASSERT_TRUE(loaded.LoadOffer(offer.Header().m_nIdOffer, -1));
    ASSERT_TRUE(loaded.LoadUnitSections());
    // The old key is the proof: a change stores the unit under a new one, so a save that went
    // through would show here.
    EXPECT_EQ(loaded.Units().m_nIdUnitRow, unit);
    EXPECT_EQ(loaded.Unit().m_strReference, offer.Unit().m_strReference);
    EXPECT_EQ(TypesOf(loaded), (QList<int>{25, 21, 10, 26}));
    EXPECT_EQ(RowsOfUnit(Offers(), unit), rows);
    EXPECT_EQ(Count(Offers(), QStringLiteral("SELECT COUNT(*) FROM OFFERTE_RIGHE"), {}), 1);
    // Counts all sections and not just those of the unit, so rows left under the key of the
    // unfinished version would be found.
    EXPECT_EQ(Count(Offers(), QStringLiteral("SELECT COUNT(*) FROM OFFERTA_SEZIONI"), {}), sections);
}

// --- Several users -----------------------------------------------------------------------------------------

TEST_P(OfferSaveTest, AUnitSavedOrDeletedMeanwhileByAnotherUserIsNotWrittenOver)
{
    COffer offer;
    FillOffer(offer);
    ScriptedPrompt prompt;
    ASSERT_TRUE(offer.SaveOffer(prompt));
    const qint32 unit = offer.Units().m_nIdUnitRow;
    COffer mine;
    COffer theirs;
    // Both users load the same stored version before either of them saves; that is what makes the
    // second save a conflict.
    for (COffer* user : {&mine, &theirs}) {
        ASSERT_TRUE(user->LoadOffer(offer.Header().m_nIdOffer, -1));
        ASSERT_TRUE(user->LoadUnitSections());
        user->EditSession().m_bNewUnit = false;
    }
    theirs.EditUnit().m_strReference = QStringLiteral("theirs");
    // This save replaces the unit under a new key, so the key that the other offer still holds has
    // no row any more.
    ASSERT_TRUE(theirs.SaveOffer(prompt));

    mine.EditUnit().m_strReference = QStringLiteral("mine");
    MessageCapture capture;
    // The answer has to be waiting before the save, because the question comes up inside it.
    capture.answerNext(platform::MessageAnswer::No);
    EXPECT_FALSE(mine.SaveOffer(prompt));
    ASSERT_EQ(capture.messages().size(), 1);
    EXPECT_EQ(capture.messages()[0].buttons, platform::MessageButtons::YesNo);
    // After a No the offer keeps its old key and its text, so the user can still decide otherwise
    // on the next save.
    EXPECT_EQ(mine.Units().m_nIdUnitRow, unit);
    EXPECT_EQ(mine.Unit().m_strReference, u"mine");
    EXPECT_EQ(TypesOf(mine), (QList<int>{25, 21, 10, 26}));
    EXPECT_EQ(Count(Offers(), QStringLiteral("SELECT COUNT(*) FROM OFFERTE_RIGHE"), {}), 1);
    EXPECT_EQ(Count(Offers(), QStringLiteral("SELECT COUNT(*) FROM OFFERTE_RIGHE WHERE Riferimento = 'theirs'"), {}), 1);

    // saved as a new unit, both versions are kept, each at its own place
    capture.answerNext(platform::MessageAnswer::Yes);
    // The unit is still gone from the database, so the question comes again; with Yes the work is
    // stored as a second unit behind theirs.
    ASSERT_TRUE(mine.SaveOffer(prompt));
    EXPECT_EQ(capture.messages().size(), 2);
    ASSERT_EQ(mine.Units().m_arrUnitRows.size(), 2);
    EXPECT_EQ(mine.Units().m_arrUnitRows[0].RIFERIMENTO, u"theirs");
    EXPECT_EQ(mine.Units().m_arrUnitRows[1].RIFERIMENTO, u"mine");
    EXPECT_EQ(mine.Units().m_arrUnitRows[1].POSMACCHINA, 2);

    // a unit another user deleted is not brought back unasked
    ASSERT_TRUE(Offers().ExecuteSQL(QStringLiteral("DELETE FROM OFFERTE_RIGHE WHERE IDOFFERRIGHE = ?"), {mine.Units().m_nIdUnitRow}));
    // The user asks to change the unit, not to add one, so the missing row has to lead to the
    // question.
    mine.EditSession().m_bNewUnit = false;
    capture.answerNext(platform::MessageAnswer::No);
    EXPECT_FALSE(mine.SaveOffer(prompt));
    // Only their unit is left: the deleted one stays deleted.
    EXPECT_EQ(Count(Offers(), QStringLiteral("SELECT COUNT(*) FROM OFFERTE_RIGHE"), {}), 1);
}

namespace {

constexpr char kNumberingChild[] = "ZEF_NUMBERING_CHILD";
// Used by the children for their rounds and by the parent for the totals it expects, so a change
// here needs no other change.
constexpr int kNumberingRounds = 12;
constexpr char kImportChild[] = "ZEF_IMPORT_CHILD";
constexpr int kImportRounds = 10;

} // namespace

// The child side of the numbering test (run only by it): copies a unit into the offer, saves a
// new unit of it, changes that unit in place, deletes the copy and saves a template, round after
// round, while another child does the same.
TEST(OfferSaveChild, DISABLED_NumbersUnitsAndTemplates)
{
    // Four parts this time: engine, location, offer key and the key of the unit to copy.
    const QStringList target = qEnvironmentVariable(kNumberingChild).split(u'|');
    ASSERT_EQ(target.size(), 4) << "run by the numbering test only";
    ASSERT_TRUE(OpenChildDatabases(target[0], target[1]));
    const qint32 offerKey = target[2].toInt();
    const qint32 unit = target[3].toInt();
    ScriptedPrompt prompt;
    for (int round = 0; round < kNumberingRounds; ++round) {
        // The copy goes in through the transfer code, so this way of taking a place runs against
        // the save's own way in the other process.
        const qint32 copy = OfferTransfer::CopyUnitIntoOffer(appSessions().m_dbOfferte, unit, offerKey);
        ASSERT_NE(copy, -1);
        COffer offer;
        ASSERT_TRUE(offer.LoadOffer(offerKey, unit));
        // Leaves the stored unit alone and starts a separate one in the same offer, so the save
        // below has to find a free place.
        offer.StartNewUnit(false);
        offer.CreateSection(21, -1);
        ASSERT_TRUE(offer.SaveOffer(prompt));
        // changed in place, while the other child's deletes move the places after it
        offer.EditSession().m_bNewUnit = false;
        // A failed save in either child would stop its rounds, so the conflict with the other
        // child must be settled inside the save.
        offer.EditUnit().m_strReference = QStringLiteral("changed in round %1").arg(round);
        ASSERT_TRUE(offer.SaveOffer(prompt));
        COffer copied;
        ASSERT_TRUE(copied.LoadOffer(offerKey, copy));
        // Deleting the copy closes the gap it leaves, which moves units that the other child may
        // be saving at that moment.
        ASSERT_TRUE(copied.DeleteUnit());
        COffer unitTemplate;
        unitTemplate.StartNewOffer(true);
        unitTemplate.CreateSection(21, -1);
        // No number is given here; the save of the template finds the next one itself, which is
        // what the two children compete for.
        ASSERT_TRUE(unitTemplate.SaveUnitAsTemplate());
    }
    CloseDatabases();
}

TEST_P(OfferSaveTest, TwoProcessesNeverTakeOnePlaceOrOneTemplateNumber)
{
    COffer offer;
    FillOffer(offer);
    ScriptedPrompt prompt;
    ASSERT_TRUE(offer.SaveOffer(prompt));
    // The order must match what the child reads: engine, location, offer, unit.
    const QStringList target{TestDatabases::engineName(GetParam()), Location(), QString::number(offer.Header().m_nIdOffer),
                             QString::number(offer.Units().m_nIdUnitRow)};
    RunTwoChildren(kNumberingChild, target, "OfferSaveChild.DISABLED_NumbersUnitsAndTemplates");

    CRowset rows;
    ASSERT_TRUE(Offers().query(QStringLiteral("SELECT POSMACCHINA FROM OFFERTE_RIGHE WHERE IDOffer = ? ORDER BY POSMACCHINA"),
                               {offer.Header().m_nIdOffer}, rows));
    QList<int> places;
    for (bool row = rows.moveFirst(); row; row = rows.moveNext())
        places.append(rows.toLong(1));
    // each round of each child leaves one unit more
    QList<int> expected;
    // One unit from the start and one left by each of 12 rounds in two children make 25, so the
    // places must be 1 to 25 exactly. A twin or a gap would both break the comparison.
    for (int place = 1; place <= 1 + 2 * kNumberingRounds; ++place)
        expected.append(place);
    EXPECT_EQ(places, expected);

    // With 24 templates, a distinct count of 24 means that no number was given twice, and a
    // highest number of 24 means that none was skipped.
    ASSERT_TRUE(appSessions().m_dbTemplate.query(QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT PROGR), MAX(PROGR) FROM OFFERTE"),
                                                 {}, rows));
    EXPECT_EQ(rows.toLong(1), 2 * kNumberingRounds);
    EXPECT_EQ(rows.toLong(2), 2 * kNumberingRounds);
    EXPECT_EQ(rows.toLong(3), 2 * kNumberingRounds);
}

// The child side of the import numbering test (run only by it): imports an offer's transfer
// file round after round, while another child does the same.
TEST(OfferSaveChild, DISABLED_ImportsOffers)
{
    const QStringList target = qEnvironmentVariable(kImportChild).split(u'|');
    ASSERT_EQ(target.size(), 3) << "run by the import numbering test only";
    ASSERT_TRUE(OpenChildDatabases(target[0], target[1]));
    QFile input(target[2]);
    ASSERT_TRUE(input.open(QIODevice::ReadOnly));
    // Read once and imported in every round, so the same offer comes in again and again and only
    // its number can tell the imports apart.
    const std::optional<TransferFile> file = TransferFile::read(input.readAll());
    ASSERT_TRUE(file);
    for (int round = 0; round < kImportRounds; ++round) {
        // A new transfer for each round, so nothing is carried over from the import before.
        OfferTransfer transfer(appSessions().m_dbOfferte);
        ASSERT_NE(transfer.ImportOffer(*file, {}), -1) << qPrintable(transfer.error());
    }
    CloseDatabases();
}

TEST_P(OfferSaveTest, TwoProcessesImportingNeverTakeOneOfferNumber)
{
    COffer offer;
    FillOffer(offer);
    ScriptedPrompt prompt;
    ASSERT_TRUE(offer.SaveOffer(prompt));
    // The folder is removed at the end of the test, so the file in it lasts as long as the
    // children need it.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("offer.txp"));
    ASSERT_TRUE(OfferTransfer(Offers()).ExportToFile(offer.Header().m_nIdOffer, -1, path));
    RunTwoChildren(kImportChild, {TestDatabases::engineName(GetParam()), Location(), path},
                   "OfferSaveChild.DISABLED_ImportsOffers");

    CRowset rows;
    // Leaves out the exported offer, whose number came from the prompt and not from an import.
    ASSERT_TRUE(Offers().query(QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT PROGR) FROM OFFERTE WHERE IDOFFER <> ?"),
                               {offer.Header().m_nIdOffer}, rows));
    // Ten rounds in two children give 20 imports, and as many different numbers.
    EXPECT_EQ(rows.toLong(1), 2 * kImportRounds);
    EXPECT_EQ(rows.toLong(2), 2 * kImportRounds);
}

TEST_P(OfferSaveTest, AChangedUnitKeepsTheStoredPlaceAfterAnotherUserDeletedTheUnitBeforeIt)
{
    const qint32 offerKey = AddOffer(Offers());
    const qint32 first = AddUnit(Offers(), offerKey, 1);
    const qint32 second = AddUnit(Offers(), offerKey, 2);
    AddUnit(Offers(), offerKey, 3);
    COffer mine;
    // The middle one of three units, so there is one before it to delete and one after it that
    // could be pushed aside.
    ASSERT_TRUE(mine.LoadOffer(offerKey, second));
    ASSERT_TRUE(mine.LoadUnitSections());
    mine.EditSession().m_bNewUnit = false;
    COffer theirs;
    ASSERT_TRUE(theirs.LoadOffer(offerKey, first));
    // The units at 2 and 3 move to 1 and 2, while the other offer still has place 2 in memory.
    ASSERT_TRUE(theirs.DeleteUnit());

    // loaded at place 2, stored now at place 1: the unit that is at 2 now keeps its place
    mine.EditUnit().m_strReference = QStringLiteral("changed");
    ScriptedPrompt prompt;
    ASSERT_TRUE(mine.SaveOffer(prompt));
    ASSERT_EQ(mine.Units().m_arrUnitRows.size(), 2);
    EXPECT_EQ(mine.Units().m_arrUnitRows[0].RIFERIMENTO, u"changed");
    // The save takes the place from the database. Writing the remembered 2 would have met the unit
    // that has just moved there.
    EXPECT_EQ(mine.Units().m_arrUnitRows[0].POSMACCHINA, 1);
    EXPECT_EQ(mine.Units().m_arrUnitRows[1].RIFERIMENTO, u"AHU 3");
    EXPECT_EQ(mine.Units().m_arrUnitRows[1].POSMACCHINA, 2);
    EXPECT_EQ(mine.Unit().m_nUnitPos, 1);
}

TEST_P(OfferSaveTest, TheDatabaseRefusesASecondUnitAtOnePlaceAndASecondTemplateWithOneNumber)
{
    const qint32 offerKey = AddOffer(Offers());
    AddUnit(Offers(), offerKey, 1);
    CDBCmdBase& templates = appSessions().m_dbTemplate;
    AddOffer(templates, {{QStringLiteral("ANNO"), 2026}, {QStringLiteral("PROGR"), 3}});
    // A map gives its values in the order of its keys, so the statement must name the columns in
    // that same order.
    const QVariantMap twinUnit{{QStringLiteral("IDOffer"), offerKey}, {QStringLiteral("POSMACCHINA"), 1}};
    const QVariantMap twinNumber{{QStringLiteral("ANNO"), 2026}, {QStringLiteral("PROGR"), 3}};
    MessageCapture capture;
    // The row is inserted directly, without the offer code that looks for a free place, so it is
    // the database itself that has to refuse it. A refused insert gives -1 as its key.
    EXPECT_EQ(Offers().InsertAndGetNewId(InsertSql(QStringLiteral("OFFERTE_RIGHE"), twinUnit), QStringLiteral("OFFERTE_RIGHE"),
                                         QStringLiteral("IDOFFERRIGHE"), twinUnit.values()),
              -1);
    EXPECT_EQ(templates.InsertAndGetNewId(InsertSql(QStringLiteral("OFFERTE"), twinNumber), QStringLiteral("OFFERTE"),
                                          QStringLiteral("IDOFFER"), twinNumber.values()),
              -1);
    EXPECT_EQ(capture.messages().size(), 2) << "each refusal is shown";
    // an imported offer keeps the sender's year beside a number of this database's: not one of its own
    EXPECT_NE(AddOffer(templates, {{QStringLiteral("ANNO"), 2026}, {QStringLiteral("PROGR"), 3},
                                   {QStringLiteral("CODICEIMPORT"), QStringLiteral("anna-1")}}),
              -1);
    EXPECT_EQ(Count(Offers(), QStringLiteral("SELECT COUNT(*) FROM OFFERTE_RIGHE"), {}), 1);
}

TEST_P(OfferSaveTest, AnOlderDatabaseWithTwinPlacesAndNumbersIsNumberedAgainOnItsUpgrade)
{
    CDataSource source;
    CDBCmdBase session;
    // The script named here is the one that brings the rule in, so without it the database still
    // accepts the twins stored below.
    ASSERT_TRUE(OpenOlderDatabase(source, session, u"-unique-places-and-numbers.sql"));
    // Columns in the second argument are added to year and number and win over them when they have
    // the same name.
    const auto offerNumbered = [&session](int progr, const QVariantMap& more = {}) {
        QVariantMap columns{{QStringLiteral("ANNO"), 2025}, {QStringLiteral("PROGR"), progr}};
        columns.insert(more);
        return AddOffer(session, columns);
    };
    // The order of these calls is the order of the keys, which decides who keeps number 4 and who
    // gets which new one.
    const qint32 twins = offerNumbered(4);
    const qint32 twin = offerNumbered(4);
    const qint32 other = offerNumbered(7);
    const qint32 imported = offerNumbered(4, {{QStringLiteral("CODICEIMPORT"), QStringLiteral("anna-1")}});
    const qint32 third = offerNumbered(4);
    // Two units at place 2 and a gap before 5: the upgrade must turn 1, 2, 2, 5 into 1, 2, 3, 4.
    for (const int place : {1, 2, 2, 5})
        AddUnit(session, twins, place);
    // A gap but no twins, so this offer shows that a gap alone is not a reason to number again.
    for (const int place : {1, 3})
        AddUnit(session, other, place);

    // The whole list is given again, including the scripts that ran when the older database was
    // set up.
    ASSERT_TRUE(DatabaseSchema::runScripts(session, DatabaseSchema::scripts(QStringLiteral("offerte"))));
    // Reads one column over all rows found, so the same helper serves the list of places and the
    // single number.
    const auto column = [&session](const QString& sql, qint32 key) {
        CRowset rows;
        EXPECT_TRUE(session.query(sql, {key}, rows));
        QList<int> values;
        for (bool row = rows.moveFirst(); row; row = rows.moveNext())
            values.append(rows.toLong(1));
        return values;
    };
    const QString places = QStringLiteral("SELECT POSMACCHINA FROM OFFERTE_RIGHE WHERE IDOffer = ? ORDER BY IDOFFERRIGHE");
    // the order the offer always showed, without gaps; an offer without twins keeps its places
    EXPECT_EQ(column(places, twins), (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(column(places, other), (QList<int>{1, 3}));
    // the first of a number keeps it; the others take the next free ones of the year in key order
    const QString number = QStringLiteral("SELECT PROGR FROM OFFERTE WHERE IDOFFER = ?");
    EXPECT_EQ(column(number, twins), QList<int>{4});
    // The highest number in use is 7, so the second 4 becomes 8 and the last one 9. The unused 5
    // and 6 are not filled.
    EXPECT_EQ(column(number, twin), QList<int>{8});
    EXPECT_EQ(column(number, other), QList<int>{7});
    // Carries a sender's code and so is not compared with the numbers of this database: it keeps
    // its 4 beside the first offer's.
    EXPECT_EQ(column(number, imported), QList<int>{4});
    EXPECT_EQ(column(number, third), QList<int>{9});
}

// --- Completeness ----------------------------------------------------------------------------------------

TEST(OfferSectionsComplete, EverySectionIsAskedBothWaysAndEveryNoCounts)
{
    struct Case
    {
        const char* name;
        bool forward, backward, complete;
        // The expected result of the full check and of the recheck. They differ where a section
        // refuses a change but is complete as it stands.
        bool check, recheck;
    };
    const Case cases[] = {
        {"all yes", true, true, true, true, true},
        {"no forward", false, true, true, false, true},
        {"no backward", true, false, true, false, true},
        {"not ready", true, true, false, false, false},
    };
    for (const Case& c : cases) {
        COffer offer;
        // Says yes to everything, so the result of each case comes from the second section alone.
        // A check that looked only at the first would pass all four cases and fail the test.
        ScriptedSection& first = AddScripted(offer, 21);
        ScriptedSection& second = AddScripted(offer, 10);
        second.forward = c.forward;
        second.backward = c.backward;
        second.complete = c.complete;
        EXPECT_EQ(offer.CheckSectionsComplete(), c.check) << c.name;
        EXPECT_EQ(offer.Session().m_bAllComplete, c.check) << c.name;
        // Asked for true and then false, once each. The question goes to the first section even
        // when the second is the one that says no.
        EXPECT_EQ(first.asked, (QList<bool>{true, false})) << c.name;
        // The recheck goes by completeness alone: in the case without forward it gives true
        // although the full check gave false.
        EXPECT_EQ(offer.RecheckSectionsComplete(), c.recheck) << c.name;
        // The recheck leaves the remembered answer as the full check set it, also where its own
        // result is different.
        EXPECT_EQ(offer.Session().m_bAllComplete, c.check) << c.name;
    }
}

// --- The glossary price column ------------------------------------------------------------------------------

TEST_P(OfferSaveTest, AnOlderDatabaseKeepsItsGlossaryLinesWhenPricesGetCents)
{
    CDataSource source;
    CDBCmdBase session;
    // Stops before the script that changes the price column, so the line below is stored with a
    // whole price as older databases have it.
    ASSERT_TRUE(OpenOlderDatabase(source, session, u"-glossary-price-cents.sql"));
    // The table name has a space in it and must stay in double quotes in every statement.
    const qint32 line = Insert(session, QStringLiteral("\"OFFERTE GLOSSARIO\""), QStringLiteral("IDGLOSSARIO"),
                               {{QStringLiteral("IDSEZOFFERTA"), 7},
                                {QStringLiteral("DESCR"), QStringLiteral("damper motor")},
                                {QStringLiteral("PREZZO"), 12}});

    ASSERT_TRUE(DatabaseSchema::runScripts(session, DatabaseSchema::scripts(QStringLiteral("offerte"))));
    CRowset rows;
    ASSERT_TRUE(session.query(QStringLiteral("SELECT IDGLOSSARIO, DESCR, PREZZO FROM \"OFFERTE GLOSSARIO\""), {}, rows));
    ASSERT_EQ(rows.rowCount(), 1);
    // The same key as before the upgrade, so whatever refers to the line still finds it.
    EXPECT_EQ(rows.toLong(1), line);
    EXPECT_EQ(rows.text(2), u"damper motor");
    // A whole 12 must come back as exactly 12 and not be taken for a number of cents.
    EXPECT_EQ(rows.toCurrency(3), Currency(12, 0));
    // Stored after the upgrade with a fraction, to see that the changed table still takes new
    // lines and gives them keys of its own.
    const qint32 next = Insert(session, QStringLiteral("\"OFFERTE GLOSSARIO\""), QStringLiteral("IDGLOSSARIO"),
                               {{QStringLiteral("IDSEZOFFERTA"), 7}, {QStringLiteral("PREZZO"), QVariant::fromValue(Currency(3, 2500))}});
    EXPECT_GT(next, line) << "keys go on after the kept ones";
}

// Runs each parameterized test once per engine; the plain tests, among them those for the child
// processes, are not part of this.
INSTANTIATE_TEST_SUITE_P(Engines, OfferSaveTest, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         EngineTestName);
