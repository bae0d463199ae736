/*
 * Saves an offer holding a fan section, opens it again in a second COffer and compares what came
 * back with what went in, on SQLite and on PostgreSQL. The fixture starts the program, captures
 * its messages and supplies the steps that the tests share: filling a fan, reopening it and
 * counting its rows. Two databases are involved, one for offers and one for templates, and the
 * session's template flag must agree between the saving and the loading offer. Some tests also
 * read or rewrite the table row with SQL between saving and loading, so that writing and reading
 * are checked apart.
 */
#include "sections/fans/CVentMandata.h"

#include "app/CZEFApp.h"
#include "offer/COffer.h"
#include "offer/OfferNumberPrompt.h"
#include "platform/db/CRowset.h"
#include "platform/messages/MessageBox.h"

#include "sections/base/RefusedInputs.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QVariantMap>

#include <limits>
#include <utility>

namespace {

// Answers the number request of SaveOffer with a fixed number and accepts it, so that saving runs
// without a user.
class AcceptingPrompt : public OfferNumberPrompt
{
public:
    bool AskOfferNumber(QString& number) override
    {
        number = QStringLiteral("94");
        return true;
    }
};

// The program started on the sample databases of one engine; units are saved and opened through
// the offer as the user does it.
class FanStorageTest : public testing::TestWithParam<DbEngine>
{
protected:
    // The engine is the test parameter, so the folder is set up for it before SetUp starts the
    // program.
    FanStorageTest() : folder(GetParam()) {}
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        ASSERT_TRUE(theApp.InitInstance()) << qPrintable(capture.texts().join(u'\n'));
    }
    // GoogleTest calls this even when SetUp ended with a fatal failure or a skip, so ExitInstance
    // can run without a successful InitInstance before it.
    void TearDown() override { theApp.ExitInstance(); }

    // A fan with a value of its own in every stored member, complete unless asked otherwise.
    static CVentMandata& AddFan(COffer& offer, bool complete = true)
    {
        // The section belongs to the offer, so the returned reference is good only while that
        // offer lives. Position -1 puts it after the existing sections: the plenum that another
        // test adds this way is found at index 1.
        auto* fan = dynamic_cast<CVentMandata*>(offer.CreateSection(SectionType::Fan, -1));
        EXPECT_NE(fan, nullptr);
        // Completeness is set directly here, without a fan search. In an offer it decides whether
        // the saved row names the selected fan.
        fan->m_state.loaded = complete;
        // Not kept in storage: after reopening it reads -1, which is why even a fan saved as
        // complete comes back incomplete.
        fan->motor.rowNumber = 12;
        fan->motor.poleType = 3;
        fan->selection.selectedRow = 4;
        // The fractions here and in the motor margin are deliberate. Written straight to the
        // members they bypass SetInput, so the tests can see what storing does to them: 250.7
        // becomes 250 and 15.5 becomes 15.
        fan->staticautile = 250.7;
        fan->selection.motorMarginPercent = 15.5;
        fan->extrapress = 50;
        fan->selection.maker = CVentMandata::kMakerZiehlAbegg;
        fan->selection.technology = CVentMandata::kPermanentMagnetMotor;
        fan->m_bReversed = true;
        fan->m_nFanCount = 4;
        fan->selection.askedEfficiency = CVentMandata::kEfficiencyIE3;
        return *fan;
    }

    // Opens the saved unit in another offer and returns its section at the index. The reference
    // points into the loaded offer, which the caller must keep alive.
    static CVentMandata& Reopened(COffer& loaded, const COffer& saved, int index = 0)
    {
        // Has to come before LoadOffer: the keys of a template exist in the template database,
        // those of an offer in the offers database.
        loaded.EditSession().m_bTemplateMode = saved.Session().m_bTemplateMode;
        EXPECT_TRUE(loaded.LoadOffer(saved.Header().m_nIdOffer, saved.Units().m_nIdUnitRow));
        EXPECT_TRUE(loaded.LoadUnitSections());
        auto* fan = dynamic_cast<CVentMandata*>(loaded.GetSection(index));
        EXPECT_NE(fan, nullptr);
        return *fan;
    }

    // Counts fan rows by unit, not by section, so a unit with one fan must give 1. COUNT(*) yields
    // a single row, and CRowset numbers its columns from 1.
    static int StoredRows(CDBCmdBase& session, qint32 unit)
    {
        CRowset rows;
        EXPECT_TRUE(session.query(QStringLiteral("SELECT COUNT(*) FROM SEZIONE_VENTILATORI WHERE IDOfferRighe = ?"),
                                  {unit}, rows));
        return rows.toLong(1);
    }

    // Declared first, so it is built before the folder and the prompt and destroyed after them.
    platform::MessageCapture capture;
    TestWorkingFolder folder;
    AcceptingPrompt prompt;
};

TEST_P(FanStorageTest, TheStoredInputsReadBackInOffersAndTemplates)
{
    for (const bool templateMode : {false, true}) {
        SCOPED_TRACE(templateMode ? "template" : "offer");
        // The cast gives both branches the common base type, so the reference binds to the chosen
        // database object itself.
        CDBCmdBase& own = templateMode ? static_cast<CDBCmdBase&>(theApp.m_dbTemplate) : theApp.m_dbOfferte;
        COffer offer;
        offer.EditSession().m_bTemplateMode = templateMode;
        AddFan(offer);
        ASSERT_TRUE(offer.SaveOffer(prompt)) << qPrintable(capture.texts().join(u'\n'));
        ASSERT_EQ(StoredRows(own, offer.Units().m_nIdUnitRow), 1);
        CRowset row;
        ASSERT_TRUE(own.query(QStringLiteral("SELECT staticautile, incrpotenza, extrapress FROM SEZIONE_VENTILATORI "
                                             "WHERE IDOfferRighe = ?"),
                              {offer.Units().m_nIdUnitRow}, row));
        // 250.7 and 15.5 are cut, not rounded, which would have given 251 and 16.
        EXPECT_EQ(row.toLong("staticautile"), 250);
        EXPECT_EQ(row.toLong("incrpotenza"), 15);
        EXPECT_EQ(row.toDouble("extrapress"), 50.0);

        COffer loaded;
        CVentMandata& fan = Reopened(loaded, offer);
        // The section keeps its key through loading.
        EXPECT_EQ(fan.m_nIdSezOfferta, offer.GetSection(0)->m_nIdSezOfferta);
        EXPECT_EQ(fan.motor.poleType, 3);
        EXPECT_EQ(fan.selection.selectedRow, 4);
        EXPECT_EQ(fan.staticautile, 250.0);
        EXPECT_EQ(fan.selection.motorMarginPercent, 15.0);
        EXPECT_EQ(fan.extrapress, 50);
        // Plain numbers instead of the constants: they pin the codes that existing rows hold, so
        // renumbering a constant fails here.
        EXPECT_EQ(fan.selection.maker, 3);
        EXPECT_EQ(fan.selection.technology, 4);
        EXPECT_TRUE(fan.m_bReversed);
        EXPECT_EQ(fan.m_nFanCount, 4);
        EXPECT_EQ(fan.selection.askedEfficiency, CVentMandata::kEfficiencyIE3);
        // the fan and its motor come again from the view's search
        EXPECT_EQ(fan.motor.rowNumber, -1);
        EXPECT_FALSE(fan.IsComplete());
    }
}

// Each case changes the stored row of a saved fan and opens the unit again.
TEST_P(FanStorageTest, StoredValuesAreReadWithTheirRules)
{
    // Column values to overwrite in the saved row, followed by what the fan must hold once the
    // unit is opened.
    struct Case
    {
        const char* what;
        QVariantMap stored;
        double staticPa;
        double marginPercent;
        int selectedRow;
        int maker;
        int technology;
        bool reversed;
        int extraPa;
        int fans;
    };
    // A stored 0 often means absent: static pressure then reads 150, the margin 25, the technology
    // 3 and the selected row -1. The maker cases depend on the row as well: with maker 1 and row
    // 4, SERIE 2 is replaced by technology 5, but with row 0 there is no fan, and SERIE 3 stays 3.
    const Case cases[] = {
        {"as saved", {}, 250, 15, 4, 3, 4, true, 50, 4},
        {"no useful static pressure", {{"staticautile", 0}}, 150, 15, 4, 3, 4, true, 50, 4},
        {"no motor margin", {{"incrpotenza", 0}}, 250, 25, 4, 3, 4, true, 50, 4},
        {"row 0", {{"rigaselezionata", 0}}, 250, 15, -1, 3, 4, true, 50, 4},
        {"row 1", {{"rigaselezionata", 1}}, 250, 15, 1, 3, 4, true, 50, 4},
        {"COMEFRI takes its own technology", {{"MARCAVENT", 1}, {"SERIE", 2}}, 250, 15, 4, 1, 5, true, 50, 4},
        {"a row naming no fan keeps the technology typed", {{"MARCAVENT", 1}, {"SERIE", 3}, {"rigaselezionata", 0}},
         250, 15, -1, 1, 3, true, 50, 4},
        {"no technology", {{"SERIE", 0}}, 250, 15, 4, 3, 3, true, 50, 4},
        {"inverted only by 1", {{"INVERTI", 2}}, 250, 15, 4, 3, 4, false, 50, 4},
        {"extra pressure cut to whole pascals", {{"extrapress", 50.75}}, 250, 15, 4, 3, 4, true, 50, 4},
        {"a wall of one fan", {{"ZWALL", 1}}, 250, 15, 4, 3, 4, true, 50, 1},
    };
    COffer offer;
    AddFan(offer);
    ASSERT_TRUE(offer.SaveOffer(prompt)) << qPrintable(capture.texts().join(u'\n'));
    const qint32 key = offer.GetSection(0)->m_nIdSezOfferta;
    CRowset saved;
    ASSERT_TRUE(theApp.m_dbOfferte.query(QStringLiteral("SELECT * FROM SEZIONE_VENTILATORI WHERE IDSezOfferta = ?"),
                                         {key}, saved));
    ASSERT_TRUE(saved.hasRow());
    QVariantMap asSaved;
    // Must list each column that a case changes. The cases share one row, and a column left out
    // would carry its value from one case into the next.
    for (const char* column : {"tipo", "rigaselezionata", "staticautile", "incrpotenza", "extrapress", "MARCAVENT",
                               "INVERTI", "SERIE", "ZWALL"})
        asSaved.insert(QString::fromLatin1(column), saved.value(column));

    for (const Case& c : cases) {
        QVariantMap values = asSaved;
        // Replaces the saved values under equal keys. Map keys are case-sensitive, so a case must
        // spell a column as the list above does, or the UPDATE would name it twice.
        values.insert(c.stored);
        QStringList sets;
        for (const QString& column : values.keys())
            sets.append(column + QStringLiteral(" = ?"));
        // keys() and values() of a QMap run in the same key order, so each bound value meets its
        // own placeholder. The section key goes last, for the WHERE clause.
        QVariantList bound = values.values();
        bound.append(key);
        ASSERT_TRUE(theApp.m_dbOfferte.ExecuteSQL(
            QStringLiteral("UPDATE SEZIONE_VENTILATORI SET %1 WHERE IDSezOfferta = ?").arg(sets.join(u',')), bound));
        // A new offer for each case, so nothing read for the previous case can remain.
        COffer loaded;
        const CVentMandata& fan = Reopened(loaded, offer);
        EXPECT_EQ(fan.staticautile, c.staticPa) << c.what;
        EXPECT_EQ(fan.selection.motorMarginPercent, c.marginPercent) << c.what;
        EXPECT_EQ(fan.selection.selectedRow, c.selectedRow) << c.what;
        EXPECT_EQ(fan.selection.maker, c.maker) << c.what;
        EXPECT_EQ(fan.selection.technology, c.technology) << c.what;
        EXPECT_EQ(fan.m_bReversed, c.reversed) << c.what;
        EXPECT_EQ(fan.extrapress, c.extraPa) << c.what;
        EXPECT_EQ(fan.m_nFanCount, c.fans) << c.what;
    }
}

// An incomplete fan keeps its typed inputs in its row; in an offer the row names no chosen fan.
TEST_P(FanStorageTest, AnIncompleteFanKeepsItsRowWithoutAChoiceInAnOffer)
{
    for (const bool templateMode : {false, true}) {
        COffer offer;
        offer.EditSession().m_bTemplateMode = templateMode;
        AddFan(offer, false);
        ASSERT_TRUE(offer.SaveOffer(prompt)) << qPrintable(capture.texts().join(u'\n'));
        CDBCmdBase& own = templateMode ? static_cast<CDBCmdBase&>(theApp.m_dbTemplate) : theApp.m_dbOfferte;
        EXPECT_EQ(StoredRows(own, offer.Units().m_nIdUnitRow), 1) << templateMode;
        CRowset row;
        ASSERT_TRUE(own.query(QStringLiteral("SELECT rigaselezionata FROM SEZIONE_VENTILATORI WHERE IDOfferRighe = ?"),
                              {offer.Units().m_nIdUnitRow}, row));
        // The fan had row 4 selected in both rounds. A template stores it as it is, an offer
        // stores -1 because the fan is incomplete.
        EXPECT_EQ(row.toLong(1), templateMode ? 4 : -1) << templateMode;
    }
}

TEST_P(FanStorageTest, AUnitWithAnIncompleteFanOpensAgainWithItsChoices)
{
    COffer offer;
    CVentMandata& fan = AddFan(offer, false);
    fan.SetAccessoryValue(CVentMandata::kEfficiencyKind, CVentMandata::kEfficiencyIE3);
    // A second section behind the incomplete fan shows that the fan does not stop the rest of the
    // unit from loading.
    offer.CreateSection(SectionType::Plenum, -1);
    ASSERT_TRUE(offer.SaveOffer(prompt)) << qPrintable(capture.texts().join(u'\n'));

    COffer loaded;
    const CVentMandata& reopened = Reopened(loaded, offer);
    EXPECT_EQ(loaded.GetSectionCount(), 2);
    ASSERT_NE(loaded.GetSection(1), nullptr);
    EXPECT_EQ(loaded.GetSection(1)->GetTypeCode(), SectionType::Plenum);
    EXPECT_EQ(reopened.GetAccessoryValue(CVentMandata::kEfficiencyKind), CVentMandata::kEfficiencyIE3);
    // what the user typed, and still no fan chosen
    EXPECT_EQ(reopened.motor.poleType, 3);
    EXPECT_EQ(reopened.selection.selectedRow, -1);
    EXPECT_EQ(reopened.staticautile, 250.0);
    EXPECT_EQ(reopened.selection.motorMarginPercent, 15.0);
    EXPECT_EQ(reopened.selection.technology, CVentMandata::kPermanentMagnetMotor);
    EXPECT_EQ(reopened.m_nFanCount, 4);
    // IsComplete is not a const method, hence the cast.
    EXPECT_FALSE(const_cast<CVentMandata&>(reopened).IsComplete());
    // The capture has been running since the fixture was built, so start-up, saving and opening
    // must all have stayed silent.
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}

// The unit loads the model into the fan before its row: the allowed fans must still follow the
// stored technology and efficiency class (sample model 3, basic IE2 motors).
TEST_P(FanStorageTest, AStoredFanOfAnotherTechnologyListsItsOwnFans)
{
    COffer offer;
    offer.EditUnit().m_nIdModel = 3;
    CVentMandata& fan = AddFan(offer);
    // Replaces the permanent magnet technology set by AddFan, so the list expected below depends
    // on the stored choice.
    fan.selection.technology = CVentMandata::kBasicMotor;
    fan.SetAccessoryValue(CVentMandata::kEfficiencyKind, CVentMandata::kEfficiencyIE2);
    ASSERT_TRUE(offer.SaveOffer(prompt)) << qPrintable(capture.texts().join(u'\n'));

    COffer loaded;
    const CVentMandata& reopened = Reopened(loaded, offer);
    EXPECT_EQ(reopened.m_catalogue.idModelLoaded, 3);
    QStringList codes;
    for (const infoVentTabella& allowed : reopened.allowedFans)
        codes.append(allowed.code);
    // Compared in order, so the same codes in another sequence fail too.
    EXPECT_EQ(codes, (QStringList{"S3-62311", "S3-62351", "S3-64351"}));
    EXPECT_EQ(reopened.selection.selectedRow, 4) << "the offer was loading";
}

// A fan's refused inputs, on both sides of each range: neither the section nor its stored row
// takes them.
TEST_P(FanStorageTest, RefusedInputsReachNeitherTheFanNorItsStoredRow)
{
    using Field = CVentMandata::Field;
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    COffer offer;
    // Only the first entry names std::pair; the element type of the list is deduced from it and
    // the others convert to it.
    CVentMandata& fan = AddFan(offer);
    // the ends of the ranges are taken
    for (const auto& [field, value] : {std::pair{Field::UsefulStaticPressure, 0.0}, {Field::UsefulStaticPressure, 5000.0},
                                       {Field::ExtraPressure, 5000.0}, {Field::MotorMargin, 100.0},
                                       {Field::AirTemperature, -50.0}, {Field::Altitude, -500.0},
                                       {Field::AirFlow, 1.0}, {Field::AirFlow, 1000000.0}}) {
        EXPECT_TRUE(fan.SetInput(field, value)) << value;
        EXPECT_EQ(fan.Input(field), value);
    }
    // The loop left the inputs at their limits, so ordinary values are set before saving. SetInput
    // rounds, 250.7 to 251 and 15.5 to 16, unlike the cut seen when members are written directly.
    ASSERT_TRUE(fan.SetInput(Field::UsefulStaticPressure, 250.7));
    EXPECT_EQ(fan.Input(Field::UsefulStaticPressure), 251.0) << "taken whole, as it is stored";
    ASSERT_TRUE(fan.SetInput(Field::ExtraPressure, 50.0));
    ASSERT_TRUE(fan.SetInput(Field::MotorMargin, 15.5));
    EXPECT_EQ(fan.Input(Field::MotorMargin), 16.0);
    ASSERT_TRUE(fan.SetInput(Field::AirTemperature, 20.0));
    ASSERT_TRUE(fan.SetInput(Field::Altitude, 300.0));
    ASSERT_TRUE(fan.SetInput(Field::AirFlow, 8000.0));
    ASSERT_TRUE(offer.SaveOffer(prompt)) << qPrintable(capture.texts().join(u'\n'));

    // Finite values lie mostly half a unit outside a limit, such as 100.5 or -0.5. NaN needs its
    // own entries because every ordered comparison with it is false, so a test for "below minimum
    // or above maximum" alone would let it pass. The texts also fix how infinity, NaN and very
    // large numbers are shown.
    ExpectRefused<CVentMandata>(
        fan,
        {{Field::UsefulStaticPressure, nan, "Useful static pressure (Pa) must lie between 0 and 5000; a value that is no number cannot be taken."},
         {Field::UsefulStaticPressure, inf, "Useful static pressure (Pa) must lie between 0 and 5000; ∞ cannot be taken."},
         {Field::UsefulStaticPressure, 5000.5, "Useful static pressure (Pa) must lie between 0 and 5000; 5000.5 cannot be taken."},
         {Field::UsefulStaticPressure, -0.5, "Useful static pressure (Pa) must lie between 0 and 5000; -0.5 cannot be taken."},
         {Field::ExtraPressure, 1e300, "Additional pressure (Pa) must lie between 0 and 5000; 1 × 10³⁰⁰ cannot be taken."},
         {Field::MotorMargin, nan, "Motor power margin (%) must lie between 0 and 100; a value that is no number cannot be taken."},
         {Field::MotorMargin, 100.5, "Motor power margin (%) must lie between 0 and 100; 100.5 cannot be taken."},
         {Field::AirTemperature, -inf, "Air temperature (°C) must lie between -50 and 80; -∞ cannot be taken."},
         {Field::AirTemperature, 80.5, "Air temperature (°C) must lie between -50 and 80; 80.5 cannot be taken."},
         {Field::Altitude, 5000.5, "Altitude (m) must lie between -500 and 5000; 5000.5 cannot be taken."},
         {Field::AirFlow, nan, "Air flow (m³/h) must lie between 1 and 1000000; a value that is no number cannot be taken."},
         {Field::AirFlow, 0.5, "Air flow (m³/h) must lie between 1 and 1000000; 0.5 cannot be taken."},
         {Field::AirFlow, 1e300, "Air flow (m³/h) must lie between 1 and 1000000; 1 × 10³⁰⁰ cannot be taken."}},
        capture);
    // Saved again after the refusals: a refused value that had slipped into the fan would now
    // reach the row and show up on reopening.
    ASSERT_TRUE(offer.SaveOffer(prompt)) << qPrintable(capture.texts().join(u'\n'));

    COffer loaded;
    const CVentMandata& reopened = Reopened(loaded, offer);
    // Already whole when saved, so the cut on storing changes nothing.
    EXPECT_EQ(reopened.staticautile, 251.0) << "reopened as the form showed it";
    EXPECT_EQ(reopened.extrapress, 50);
    EXPECT_EQ(reopened.selection.motorMarginPercent, 16.0);
}

// Runs each test of the fixture once per engine.
INSTANTIATE_TEST_SUITE_P(Engines, FanStorageTest, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         [](const testing::TestParamInfo<DbEngine>& info) {
                             // Puts the engine's name into the test name instead of an index.
                             // GoogleTest accepts only letters, digits and underscores there, and
                             // the names must differ.
                             return TestDatabases::engineName(info.param).toStdString();
                         });

} // namespace
