/*
 * Checks, one tag number at a time, the exact text that ReportValueTags prints for a COffer filled
 * by hand. The base fixture fills the offer, and Tag() wraps a number in a marker and returns the
 * text printed for it. Two tables of cases run through parameterised tests: each case first
 * changes the offer, then reads one tag. Derived fixtures add shipping modules, summary rows, a
 * sound spectrum or fans with recovery on top of the base SetUp. The tests share process-wide
 * state, namely the language database session, the language and user names, the named settings and
 * the profile, so the order of set-up and restoring matters.
 */
#include "offer/COffer.h"
#include "offer/OfferFakes.h"
#include "production/CasingModel.h"

#include "app/AppDatabases.h"
#include "app/AppGlobals.h"
#include "app/CatalogueTables.h"
#include "app/InterfaceText.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"
#include "platform/values/NumberHelpers.h"
#include "reports/ReportValueTags.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/recovery/CRecupRotativoSect.h"
#include "sections/recovery/CRecupStaticoSect.h"
#include "support/SampleLanguages.h"
#include "support/ScopedAttenuationTable.h"
#include "support/ScopedLocale.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// a plate exchanger that reaches past the casing by the given length
class TestPlate : public Fake<CRecupStaticoSect>
{
public:
    // The section type is fixed, so a case varies only the length that the width tag prints before
    // "EXT".
    explicit TestPlate(int extension) : Fake(SectionType::PlateRecovery), m_extension(extension) {}
    // The argument is ignored: the plate gives the same extension whatever it is asked for.
    int GetExtensionLength(int) const override { return m_extension; }

private:
    int m_extension;
};

using TestWheel = Fake<CRecupRotativoSect>;

// A priced unit of a stored offer with a hand-built casing, printed in English (sample texts)
// under a US English locale.
class ReportValuesTest : public ::testing::Test
{
protected:
    // the sample databases are made once for each group of tests
    static void SetUpTestSuite()
    {
        // The sample languages come first because the database is opened only once they are ready.
        // A failure is not reported here; the assertions in SetUp show it for each test.
        s_languages = std::make_unique<SampleLanguages>(QStringLiteral("English"), QStringLiteral("English"));
        s_source = std::make_unique<CDataSource>();
        if (s_languages->ready()
            && OpenDatabase(QStringLiteral("language"), *s_source,
                            DatabaseSettings(platform::profile(), QStringLiteral("language"))))
            appSessions().m_dbLanguage.Open(*s_source);
    }
    static void TearDownTestSuite()
    {
        // The reverse of the set-up order: the databases are closed while their data source still
        // exists, and the sample languages go last.
        CloseDatabases();
        s_source.reset();
        s_languages.reset();
    }

    void SetUp() override
    {
        // These are fatal on purpose: GoogleTest skips the test body after a fatal failure in
        // SetUp, so no test compares texts without an open language database.
        ASSERT_TRUE(s_languages->ready()) << qPrintable(s_languages->problem());
        ASSERT_TRUE(appSessions().m_dbLanguage.isOpen());
        // Tests overwrite these globals, so their values are kept before the body runs and
        // TearDown puts them back.
        m_savedLanguage = g_LanguageName;
        m_savedUser = {g_UserName, g_UserEMail};

        // No two of these texts are alike, so a tag that reads a neighbouring field fails its
        // comparison.
        o.EditHeader().m_strOfferNumber = QStringLiteral("2026-17");
        // Day 5 and month 3 differ, so "05-03-2026" proves that the day comes first.
        o.EditHeader().m_dtOffer = QDateTime(QDate(2026, 3, 5), QTime(10, 30));
        o.EditHeader().m_strCustomer = QStringLiteral("Acme Oy");
        o.EditHeader().m_strLocality = QStringLiteral("Tampere");
        o.EditHeader().m_strCustomerRef = QStringLiteral("PO 4411");
        o.EditHeader().m_strAttention = QStringLiteral("J. Virtanen");
        o.EditUnit().m_strReference = QStringLiteral("AHU-1 office");
        o.EditHeader().m_strValidity = QStringLiteral("60 days");
        o.EditHeader().m_strTransport = QStringLiteral("By truck");
        o.EditHeader().m_strDelivery = QStringLiteral("8 weeks");
        o.EditHeader().m_strPayment = QStringLiteral("30 days net");
        o.EditHeader().m_strNotes = QStringLiteral("Crane on site");
        o.EditHeader().m_strWarranty = QStringLiteral("24 months");
        // The empty first entry means that there is no order confirmation; kConfirmed fills it.
        // Entries 1 to 4 are order texts 2 to 5, read by tags 34 to 37. They are filled from the
        // start, so an empty tag 34 comes from the lacking confirmation and not from a lacking
        // text.
        o.EditHeader().m_strHeaderLines = {QString(), QStringLiteral("line 2"), QStringLiteral("line 3"),
                              QStringLiteral("line 4"), QStringLiteral("line 5")};
        o.EditRow().m_arrTexts = {QStringLiteral("first line"), QStringLiteral("second line"), QStringLiteral("third line")};
        o.EditUnit().m_strModelCode = QStringLiteral("1207");
        // Flows are stored per hour and printed per second: 7200 / 3600 gives "2.00", and the
        // return flow of 5000 / 3600 = 1.389 gives "1.39".
        o.EditUnit().m_nAirFlow = 7200;
        o.EditUnit().m_nReturnAirFlow = 5000;
        // The width tag adds the 100 mm panel to this, which gives 1300. The return width differs,
        // so the two parts cannot be mistaken for each other.
        o.EditUnit().m_dWidth = 1200.0;
        o.EditUnit().m_dReturnWidth = 1000.0;
        o.EditFigures().m_dUnitLength = 4250.0;
        // The decimals test the rounding: 1234.4 prints as "1234", and the velocity 2.456 below
        // prints as "2.46".
        o.EditFigures().m_dUnitWeight = 1234.4;
        o.EditUnit().m_dFaceVelocity = 2.456;
        o.EditUnit().m_nPanelThicknessCode = 2;  // 100 mm panels
        o.EditUnit().m_nProfileSeries = 2;       // 50 mm profiles
        // The second argument counts ten-thousandths, so 6000 is 0.60 and the price prints as
        // 12,345.60.
        o.EditFigures().m_curUnitPrice = Currency(12345, 6000);
        o.EditUnit().m_curTransport = Currency(40, 0);
    }

    // Puts back the language and user globals, which outlive the fixture. A derived fixture that
    // overrides this restores its own state and then calls it.
    void TearDown() override
    {
        g_LanguageName = m_savedLanguage;
        g_UserName = m_savedUser.first;
        g_UserEMail = m_savedUser.second;
    }

    // Returns the text of one tag. The marker stands inside other text, and 4 is the offset of its
    // slash, so a test also shows that the number ends at the blank and that the words around it
    // stay out of the result.
    QString Tag(int tag)
    {
        return tags.TagText(4, QStringLiteral("Ab: /v%1 cd").arg(tag));
    }

    // a supply part from the split index on, behind a return part of `returnSections`
    void SplitAfter(int returnSections)
    {
        for (int i = 0; i < returnSections + 1; ++i)
            Add(o, SectionType::PanelFilter);
        o.EditUnit().m_nSplitIndex = returnSections;
    }

    // Static, so the tests of a group share them; SetUpTestSuite makes both and TearDownTestSuite
    // releases them.
    static inline std::unique_ptr<SampleLanguages> s_languages;
    static inline std::unique_ptr<CDataSource> s_source;
    // Set before the offer and the tags are built and undone after they are destroyed, as members
    // are built in declaration order. The expected prices rely on it for the comma between
    // thousands and the decimal point.
    ScopedLocale locale{"en_US"};
    ScopedAttenuationTable attenuation;
    // Must stay above tags, which is constructed from it. Tests change this same offer between two
    // calls of Tag() and expect the new values to print.
    COffer o;
    ReportValueTags tags{o};

private:
    QString m_savedLanguage;
    std::pair<QString, QString> m_savedUser;
};

// One row of a table: arrange changes the fixture's offer, then the text of the tag must equal
// expected exactly, blanks included.
struct TagCase
{
    // Names the case in failure messages and, through PrintTo, in GoogleTest's own listing.
    const char* what;
    int tag;
    std::function<void(COffer&)> arrange;
    QString expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TagCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const TagCase& c, std::ostream* os)
{
    *os << c.what;
}

// Keeps the offer as SetUp filled it: an offer without a confirmation, of one part and without
// sections.
const auto kAsIs = [](COffer&) {};
// Filling the first header line is all that turns the offer into an order confirmation for the
// tags.
const auto kConfirmed = [](COffer& o) { o.EditHeader().m_strHeaderLines[0] = QStringLiteral("OC-88"); };

// A fixture type of its own, so that the table of header cases below runs with this test alone.
class HeaderTags : public ReportValuesTest, public ::testing::WithParamInterface<TagCase>
{
};

// The arrangement has to run before Tag(), because the text is worked out from the offer at the
// moment of the call.
TEST_P(HeaderTags, PrintTheOfferAndItsConfirmation)
{
    const TagCase& c = GetParam();
    c.arrange(o);
    EXPECT_EQ(Tag(c.tag), c.expected) << c.what;
}

// Many tags are tested as a pair, with and without a confirmation, because it changes which text
// prints. Tags 90000 to 90002 show it best: an offer prints "Offer no.", then nothing twice; a
// confirmation prints its own label, then "Offer no.", then the offer's number "2026-17". Tag
// 29001 instead picks its wording by how many currencies hold a total: none, one or several.
INSTANTIATE_TEST_SUITE_P(
    Offer, HeaderTags,
    ::testing::Values(
        TagCase{"the offer number while there is no confirmation", 1, kAsIs, "2026-17"},
        TagCase{"the confirmation number once there is one", 1, kConfirmed, "OC-88"},
        TagCase{"the offer date, day first", 2, kAsIs, "05-03-2026"},
        TagCase{"customer reference", 4, kAsIs, "PO 4411"}, TagCase{"unit reference", 5, kAsIs, "AHU-1 office"},
        TagCase{"place", 6, kAsIs, "Tampere"}, TagCase{"customer", 7, kAsIs, "Acme Oy"},
        TagCase{"validity of an offer", 24, kAsIs, "60 days"},
        TagCase{"no validity once confirmed", 24, kConfirmed, ""},
        TagCase{"transport", 25, kAsIs, "By truck"}, TagCase{"delivery", 26, kAsIs, "8 weeks"},
        TagCase{"payment", 27, kAsIs, "30 days net"}, TagCase{"notes", 28, kAsIs, "Crane on site"},
        TagCase{"attention of", 701, kAsIs, "J. Virtanen"}, TagCase{"warranty", 28065, kAsIs, "24 months"},
        TagCase{"order text 2 needs a confirmation", 34, kAsIs, ""},
        TagCase{"order text 2 of a confirmation", 34, kConfirmed, "line 2"},
        TagCase{"order text 5 of a confirmation", 37, kConfirmed, "line 5"},
        TagCase{"first description line", 100, kAsIs, "first line"},
        TagCase{"third description line", 102, kAsIs, "third line"},
        TagCase{"past the three description lines", 103, kAsIs, ""},
        TagCase{"the last description tag", 117, kAsIs, ""},
        TagCase{"first stored number after the defaults", 151, kAsIs, "1.0"},
        TagCase{"order wording only with a confirmation", 27053, kAsIs, ""},
        TagCase{"order wording with a confirmation", 27053, kConfirmed, "Order text 2"},
        TagCase{"offer wording of an offer", 27070, kAsIs, "Validity"},
        TagCase{"offer wording gone once confirmed", 27070, kConfirmed, ""},
        TagCase{"27095 of an offer", 27095, kAsIs, "Offer"},
        TagCase{"27095 of a confirmation is text 27100", 27095, kConfirmed, "Delivery"},
        TagCase{"102720 of a confirmation is text 102725", 102720, kConfirmed,
                "We confirm your order for the units described above."},
        TagCase{"the offer number's label of an offer", 90000, kAsIs, "Offer no."},
        TagCase{"the label switches with the number once confirmed", 90000, kConfirmed, "Order confirmation no."},
        TagCase{"90001 of an offer", 90001, kAsIs, ""},
        TagCase{"the offer number's label beside the confirmation's", 90001, kConfirmed, "Offer no."},
        TagCase{"90002 of an offer", 90002, kAsIs, ""},
        TagCase{"90002 of a confirmation", 90002, kConfirmed, "2026-17"},
        TagCase{"offer total wording without a total", 29001, kAsIs, "Prices are given unit by unit."},
        TagCase{"offer total wording with a total", 29001,
                [](COffer& o) { o.m_reportValues.offerTotals.Add(12, Currency(10, 0)); }, "The total of the offer is given below."},
        TagCase{"offer total wording with a total in each of two currencies", 29001,
                [](COffer& o) {
                    // Currency 12 is the sample US dollar and 11 the euro. Two currencies with an
                    // amount call for the plural wording.
                    o.m_reportValues.offerTotals.Add(12, Currency(10, 0));
                    o.m_reportValues.offerTotals.Add(11, Currency(5, 0));
                },
                "The totals of the offer are given below, one for each currency."},
        TagCase{"a currency without a total does not count", 29001,
                [](COffer& o) {
                    o.m_reportValues.offerTotals.Add(12, Currency(10, 0));
                    // This currency is added without an amount, so only the dollar counts and the
                    // wording stays singular.
                    o.m_reportValues.offerTotals.Add(11, Currency());
                },
                "The total of the offer is given below."},
        TagCase{"offer total label without a total", 167120, kAsIs, ""},
        TagCase{"a tag the table does not know", 4711, kAsIs, ""},
        TagCase{"tag 604 works a price out but prints nothing", 604,
                [](COffer& o) {
                    // The line carries a price, so the tag has something to work out, and the
                    // empty result shows that the figure is not printed.
                    o.EditLines().m_arrGlossaryLines = {przgloss{QStringLiteral("x"), Currency(100, 0), 10, 1, QStringLiteral("y")}};
                    o.m_reportValues.glossaryLine = 0;
                },
                ""}));

// A new offer's commercial terms are its interface language's defaults: an English offer printed
// in Italian prints the Italian defaults; terms the user typed print as typed.
TEST_F(ReportValuesTest, DefaultCommercialTermsPrintInThePrintLanguage)
{
    // Only the print language changes; the offer keeps its English texts. The check is fatal
    // because each comparison below depends on it.
    ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("Italiano")));
    // These four texts are defaults of the English interface, so each is recognised by its wording
    // and replaced by its Italian counterpart.
    o.EditHeader().m_strValidity = QStringLiteral("30 days");
    o.EditHeader().m_strWarranty = QStringLiteral("12 months from delivery");
    o.EditHeader().m_strTransport = QStringLiteral("ex works");
    o.EditHeader().m_strDelivery = QStringLiteral("6 weeks from order");
    EXPECT_EQ(Tag(24), "30 giorni");
    EXPECT_EQ(Tag(28065), "12 mesi dalla consegna");
    EXPECT_EQ(Tag(25), "franco fabbrica");
    EXPECT_EQ(Tag(26), "6 settimane dall'ordine");
    // SetUp's payment text matches no default, so it passes through untranslated.
    EXPECT_EQ(Tag(27), "30 days net") << "typed by the user";
    // A Finnish default, though the interface is English and the print language Italian: the match
    // is not limited to those two languages.
    o.EditHeader().m_strPayment = QStringLiteral("60 päivää laskusta");
    EXPECT_EQ(Tag(27), "60 giorni data fattura") << "a default of any language";
    // The same stored term now prints in English, so the translation follows the print language at
    // the time of the call. This also leaves the global print language at English for the tests
    // that follow.
    EXPECT_TRUE(g_PrintLanguage.Open(QStringLiteral("English")));
    EXPECT_EQ(Tag(27), "60 days from invoice");
}

// Separate from HeaderTags, so that the unit cases get their own table and their own test names.
class UnitTags : public ReportValuesTest, public ::testing::WithParamInterface<TagCase>
{
};

// Works as the header test does: arrange first, then read the one tag.
TEST_P(UnitTags, PrintTheUnit)
{
    const TagCase& c = GetParam();
    c.arrange(o);
    EXPECT_EQ(Tag(c.tag), c.expected) << c.what;
}

// fans of the supply and the return part with their available pressures
const auto kFans = [](COffer& o) {
    // The two pressures differ, so 250 or 180 in the result tells which fan the tag took.
    TestFan& supply = Place(o, std::make_unique<TestFan>(SectionType::Fan));
    supply.staticautile = 250.0;
    TestFan& extract = Place(o, std::make_unique<TestFan>(SectionType::Fan));
    // Apart from the pressure, this flag is all that sets the extract fan apart from the supply
    // fan.
    extract.m_bReturnFan = true;
    extract.staticautile = 180.0;
};

// two filters, the split at the second
const auto kSplit = [](COffer& o) {
    // Section 0 makes up one part and section 1 the other. With a single part the return flow
    // prints as "//".
    Add(o, SectionType::PanelFilter);
    Add(o, SectionType::PanelFilter);
    o.EditUnit().m_nSplitIndex = 1;
};

// A value that does not apply prints as "//" or as an empty text, depending on the tag. The
// inverted cases need care: with one part, the swap moves the 2.00 from tag 9 to tag 10, but with
// two parts both flows print as before, since the tag asks the other part and the offer exchanges
// the parts too. The expected blanks, as in " 4250" and "50 ", belong to the printed text.
INSTANTIATE_TEST_SUITE_P(
    Unit, UnitTags,
    ::testing::Values(
        TagCase{"supply flow of a unit of one part", 9, kAsIs, "2.00"},
        TagCase{"return flow of a unit of one part", 10, kAsIs, "//"},
        TagCase{"inverted supply, one part: no flow of the first section's part", 9,
                [](COffer& o) { o.EditUnit().m_bSwapParts = 1; }, "//"},
        TagCase{"inverted supply, one part: the return tag asks the whole unit's part", 10,
                [](COffer& o) { o.EditUnit().m_bSwapParts = 1; }, "2.00"},
        TagCase{"supply flow with a second part", 9, kSplit, "2.00"},
        TagCase{"return flow with a second part, 5000 / 3600 rounded", 10, kSplit, "1.39"},
        TagCase{"inverted supply asks the other part, which the offer also exchanges", 9,
                [](COffer& o) { kSplit(o); o.EditUnit().m_bSwapParts = 1; }, "2.00"},
        TagCase{"inverted supply, return flow", 10, [](COffer& o) { kSplit(o); o.EditUnit().m_bSwapParts = 1; }, "1.39"},
        TagCase{"supply fan's available pressure", 11, kFans, "250"},
        TagCase{"return fan's available pressure", 12, kFans, "180"},
        TagCase{"inverted supply takes the return fan", 11, [](COffer& o) { kFans(o); o.EditUnit().m_bSwapParts = 1; }, "180"},
        TagCase{"no fan", 11, kAsIs, "//"},
        TagCase{"a fan without available pressure", 11,
                [](COffer& o) { Place(o, std::make_unique<TestFan>(SectionType::Fan)).staticautile = 0.0; }, "//"},
        TagCase{"unit length", 13, kAsIs, " 4250"},
        TagCase{"width with the 100 mm panel", 14, kAsIs, "1300"},
        TagCase{"width with a plate extension at the split and a technical room", 14,
                [](COffer& o) {
                    // Takes index 0, so that the plate placed next gets index 1 and stands exactly
                    // at the split.
                    Add(o, SectionType::PanelFilter);
                    // The expected text is built from three items: 1200 + 100 mm of panel = 1300,
                    // the plate's 150 as "EXT", and 600 for the technical room switched on below.
                    Place(o, std::make_unique<TestPlate>(150));
                    o.EditUnit().m_nSplitIndex = 1;
                    o.EditUnit().m_nTechCompartment = 1;
                },
                "1300+150 EXT+600"},
        TagCase{"a wheel before the split adds the return width, its side value and the panel", 14,
                [](COffer& o) {
                    // a 1180 mm wheel's casing stands 100 mm out of the 1200 mm supply part
                    auto wheel = std::make_unique<TestWheel>(SectionType::RotaryRecovery);
                    // The figure after the slash comes from here: 1000 of return width + 100 that
                    // the wheel's casing stands out + 100 of panel = 1200. The figure before it is
                    // the supply part's 1200 + 100.
                    wheel->m_wheel.chosen.diameterMm = 1180;
                    // The wheel becomes section 0, ahead of the split at 1. The offer owns it from
                    // here on, so the local pointer must not be used again.
                    Place(o, std::move(wheel));
                    Add(o, SectionType::PanelFilter);
                    o.EditUnit().m_nSplitIndex = 1;
                },
                "1300/1200"},
        TagCase{"unit weight", 16, kAsIs, "1234"},
        TagCase{"50 mm profiles, a blank after", 17, kAsIs, "50 "},
        TagCase{"profile series unknown", 17, [](COffer& o) { o.EditUnit().m_nProfileSeries = 3; }, " "},
        TagCase{"insulation 1", 18, [](COffer& o) { o.EditUnit().m_nInsulation = 1; }, "Polyurethane foam"},
        TagCase{"insulation 2", 18, kAsIs, "Mineral wool"},
        TagCase{"construction 2", 19, [](COffer& o) { o.EditUnit().m_nConstruction = 2; }, "Outdoor construction with roof"},
        TagCase{"construction 4 has no text", 19, [](COffer& o) { o.EditUnit().m_nConstruction = 4; }, ""},
        TagCase{"panel thickness code 1", 20, [](COffer& o) { o.EditUnit().m_nPanelThicknessCode = 1; }, "23"},
        TagCase{"inner sheet 7", 21, [](COffer& o) { o.EditUnit().m_nInnerMaterial = 7; }, "Stainless steel AISI 316"},
        TagCase{"outer sheet 1", 22, kAsIs, "Galvanised steel"},
        TagCase{"outer sheet 6 has no text", 22, [](COffer& o) { o.EditUnit().m_nOuterMaterial = 6; }, ""},
        TagCase{"no technical room", 23, kAsIs, ""},
        TagCase{"technical room of the whole unit length", 23, [](COffer& o) { o.EditUnit().m_nTechCompartment = 1; },
                "Technical compartment L=4250 mm"},
        TagCase{"unit price", 29, kAsIs, "€ 12,345.60 excluding VAT"},
        TagCase{"unit price in a sample currency", 29, [](COffer& o) { o.EditUnit().m_nIdCurrency = 12; },
                "US dollar (sample rate) 12,345.60 excluding VAT"},
        TagCase{"no unit price without prices printed", 29, [](COffer& o) { o.EditHeader().m_bPrintPrice = false; }, ""},
        TagCase{"inspection side 1", 30, kAsIs, "Left"},
        TagCase{"connection side 0", 31, [](COffer& o) { o.EditUnit().m_nConnectionSide = 0; }, "Right"},
        TagCase{"leakage class", 32, kAsIs, "Casing leakage class 1.0"},
        TagCase{"list price without discounts", 33, kAsIs, "List price"},
        TagCase{"discounted price", 511, [](COffer& o) { o.EditUnit().m_dDiscount2 = 5.0; }, "Discounted price"},
        TagCase{"base frame 2", 118, [](COffer& o) { o.EditUnit().m_nBaseType = 2; }, "Base frame"},
        TagCase{"no base frame", 118, [](COffer& o) { o.EditUnit().m_nBaseType = 1; }, ""},
        TagCase{"gas velocity", 125, kAsIs, "2.46"},
        TagCase{"screws 3", 298, [](COffer& o) { o.EditUnit().m_nScrews = 3; }, "Stainless steel screws"},
        TagCase{"execution 2", 299, [](COffer& o) { o.EditUnit().m_nExecution = 2; }, "Hygienic execution"},
        TagCase{"no extra lines", 300, kAsIs, ""},
        TagCase{"extra lines", 300,
                [](COffer& o) { o.EditLines().m_arrExtraPrices = {przextra{QStringLiteral("Crane"), Currency(500, 0)}}; },
                "Extra items"},
        TagCase{"the first extra line", 301,
                [](COffer& o) { o.EditLines().m_arrExtraPrices = {przextra{QStringLiteral("Crane"), Currency(500, 0)}}; }, "Crane"},
        TagCase{"past the extra lines", 302,
                [](COffer& o) { o.EditLines().m_arrExtraPrices = {przextra{QStringLiteral("Crane"), Currency(500, 0)}}; }, ""},
        TagCase{"packing", 318, [](COffer& o) { o.EditUnit().m_nPacking = 1; }, "Packing included"},
        TagCase{"damper material without a chamber or exchanger", 400, [](COffer& o) { o.EditUnit().m_nDamperMaterial = 2; }, ""},
        TagCase{"damper material of a mixing chamber", 400,
                [](COffer& o) {
                    // The case above sets the same damper material and prints nothing, so the
                    // chamber alone brings the text out.
                    Add(o, SectionType::TwoDamperChamber);
                    o.EditUnit().m_nDamperMaterial = 2;
                },
                "Dampers of aluminium"},
        TagCase{"drain pan of a cooling coil", 401, [](COffer& o) { Add(o, SectionType::CoolingWaterCoil); },
                "Drain pans of aluminium"},
        TagCase{"no drain pan without a wet section", 401, [](COffer& o) { Add(o, SectionType::HeatingWaterCoil); }, ""},
        TagCase{"execution, second wording", 402, kAsIs, "Execution: special"},
        TagCase{"Italian wording only", 331, kAsIs, ""},
        TagCase{"packing volume in Italian", 331,
                [](COffer& o) {
                    // The tag looks at the language name and not at the open texts, which stay
                    // English here; that is why an English sentence is expected from an
                    // Italian-only tag. TearDown restores the name.
                    g_LanguageName = QStringLiteral("Italiano");
                    o.EditFigures().m_dOfferTransportFactor = 2.5;
                },
                "Packing volume 2.5 m³, delivery ex works"},
        TagCase{"transport price only for delivery terms 2", 291,
                [](COffer& o) {
                    // The cost is set but the delivery terms stay at their starting value, so the
                    // empty result is due to the terms alone.
                    g_LanguageName = QStringLiteral("Italiano");
                    o.EditFigures().m_curTransportCost = Currency(90, 0);
                },
                ""},
        TagCase{"the unit's own transport, as its price holds it", 291,
                [](COffer& o) {
                    g_LanguageName = QStringLiteral("Italiano");
                    o.EditFigures().m_dOfferTransportFactor = 2.5;
                    // Differs from the 40.00 that SetUp gives the unit's transport, so "€ 90.00"
                    // proves that the cost among the figures is the one printed.
                    o.EditFigures().m_curTransportCost = Currency(90, 0);
                    o.m_reportValues.deliveryTerms = 2;
                },
                "€ 90.00"},
        TagCase{"a unit without transport charged has none", 291,
                [](COffer& o) {
                    // The language and the terms would both allow the price here; only the
                    // transport cost is lacking.
                    g_LanguageName = QStringLiteral("Italiano");
                    o.m_reportValues.deliveryTerms = 2;
                },
                ""},
        TagCase{"a unit shipped whole has no second volume to state", 331,
                [](COffer& o) { g_LanguageName = QStringLiteral("Italiano"); }, ""}));

TEST_F(ReportValuesTest, BaseFrameTextTakesTheUnitHeightAndTheFanExtras)
{
    o.EditUnit().m_nIdModel = 4;
    // The two heights differ so that the text shows which one it takes: 1500, not the return
    // part's 1400.
    o.EditUnit().m_dHeight = 1500.0;
    o.EditUnit().m_dReturnHeight = 1400.0;
    // The frame type alone changes the wording: 1 gives no frame, 2 a frame of 150 mm, 3 a frame
    // of 250 mm with feet. Each text ends in a blank.
    o.EditUnit().m_nBaseType = 1;
    EXPECT_EQ(Tag(15), "Unit height 1500 mm, without base frame ");
    o.EditUnit().m_nBaseType = 2;
    EXPECT_EQ(Tag(15), "Unit height 1500 mm, base frame 150 mm ");
    o.EditUnit().m_nBaseType = 3;
    EXPECT_EQ(Tag(15), "Unit height 1500 mm, base frame 250 mm, feet 50-100 mm ")
        << "the unit's own frame, as the size selection and the drawing give it";

    // The offer owns the fan; the reference is kept to change its accessories between two reads of
    // the tag.
    TestFan& fan = Place(o, std::make_unique<TestFan>(SectionType::Fan));
    fan.SetAccessoryValue(57, 160);
    EXPECT_EQ(Tag(15), "Unit height 1500 mm, base frame 250 mm, feet 50-100 mm ") << "feet 160 add nothing";
    // One step above the 160 that adds nothing: 161 in accessory 57 adds "fan feet 235 mm", and
    // 157 in accessory 56 adds "fan plinth 150 mm". The feet come first in the text, joined by a
    // plus sign after the blank that ends the plain text.
    fan.SetAccessoryValue(57, 161);
    fan.SetAccessoryValue(56, 157);
    EXPECT_EQ(Tag(15), "Unit height 1500 mm, base frame 250 mm, feet 50-100 mm + fan feet 235 mm + fan plinth 150 mm");
}

TEST_F(ReportValuesTest, UnitCodeIsCompletedOnceWithThePanelSuffix)
{
    // The stored code "1207" has no hyphen at its end, so it prints without a panel suffix.
    EXPECT_EQ(Tag(8), "Unit code KS-1207");
    // The hyphen at the end marks a code still to be completed. With panel thickness code 1 the
    // suffix is "5", which makes "1207-5".
    o.EditUnit().m_strModelCode = QStringLiteral("1207-");
    o.EditUnit().m_nPanelThicknessCode = 1;
    EXPECT_EQ(Tag(8), "Unit code KS-1207-5");
    // Reading tag 8 writes the completed code back into the offer. The stored code then no longer
    // ends in a hyphen, so the next read appends nothing.
    EXPECT_EQ(o.Unit().m_strModelCode, "1207-5");
    EXPECT_EQ(Tag(8), "Unit code KS-1207-5") << "a second report prints the same code";
    o.EditUnit().m_nPanelThicknessCode = 2;
    // The suffix can also be asked for directly, without touching the stored code: thickness code
    // 2 gives "50".
    EXPECT_EQ(ReportValueTags::ThicknessSuffix(o), "50");
}

TEST_F(ReportValuesTest, FirmAndUserLines)
{
    // The name and the address come from these globals, while the firm's details come from the
    // profile; the contact line joins both sources.
    g_UserName = QStringLiteral("Anna");
    g_UserEMail = QStringLiteral("anna@example.com");
    platform::Profile& profile = platform::profile();
    // The key is removed and not just emptied, so this covers a profile that never held a firm
    // name.
    profile.remove(QStringLiteral("Options"), QStringLiteral("DITTA"));
    EXPECT_EQ(Tag(2902), "KIRPOLANDA OY") << "the firm's name while the settings hold none";
    // Written after the default was checked. The next read of tag 2902 must give the new name, so
    // the profile is consulted at each call.
    profile.writeText(QStringLiteral("Options"), QStringLiteral("DITTA"), QStringLiteral("Ilmanvaihto Oy"));
    profile.writeText(QStringLiteral("Options"), QStringLiteral("TEL"), QStringLiteral("+358 3 123"));
    profile.writeText(QStringLiteral("Options"), QStringLiteral("CELL"), QStringLiteral("+358 40 456"));
    profile.writeText(QStringLiteral("Options"), QStringLiteral("WEB"), QStringLiteral("www.example.com"));
    profile.writeText(QStringLiteral("Settings"), QStringLiteral("Version"), QStringLiteral("Rel. 5.00"));

    // Sets the order of the contact line: user, address, firm, telephone, web, mobile. Only the
    // two phone numbers carry a label.
    EXPECT_EQ(Tag(3), "Anna - anna@example.com - Ilmanvaihto Oy - Telephone:+358 3 123 - www.example.com - "
                      "Mobile:+358 40 456");
    EXPECT_EQ(Tag(2901), "Anna");
    EXPECT_EQ(Tag(2902), "Ilmanvaihto Oy");
    // Tag 3056 stops after the user's name and address, although the firm's fields are filled.
    EXPECT_EQ(Tag(3056), "Anna - anna@example.com");
    EXPECT_EQ(Tag(332), "Rel. 5.00-");
}

// Fields the settings leave empty leave no label and no separator; an emptied firm name prints
// the default name, as the page header does.
TEST_F(ReportValuesTest, TheContactLineLeavesOutEmptyFields)
{
    // The name is the only contact detail left filled, so the line should shrink to it and the
    // default firm name.
    g_UserName = QStringLiteral("User");
    g_UserEMail.clear();
    platform::Profile& profile = platform::profile();
    // The keys exist here with an empty value, unlike the removed key in the test before.
    for (const char* key : {"TEL", "CELL", "WEB"})
        profile.writeText(QStringLiteral("Options"), QString::fromLatin1(key), QString());
    // A single blank counts as an empty firm name too, so the default must print in its place.
    profile.writeText(QStringLiteral("Options"), QStringLiteral("DITTA"), QStringLiteral(" "));
    EXPECT_EQ(Tag(3), "User - KIRPOLANDA OY");
    EXPECT_EQ(Tag(2902), "KIRPOLANDA OY");
    // One field filled again brings back just its own label and one separator.
    profile.writeText(QStringLiteral("Options"), QStringLiteral("CELL"), QStringLiteral("+358 40 456"));
    EXPECT_EQ(Tag(3), "User - KIRPOLANDA OY - Mobile:+358 40 456");
}

// Modules of 300, 50 (companion), 200 and 100 kg; 1800, 400, 1500 and 1000 mm long. The first
// module opens with a section 2500 mm long.
class ShippingTags : public ReportValuesTest
{
protected:
    // Adds the modules to the offer that the base fixture has filled; the unit length of 4250 and
    // the 50 mm profiles come from there.
    void SetUp() override
    {
        ReportValuesTest::SetUp();
        // The offer owns the section. The pointer stays usable only while the section remains in
        // the offer, and the tests use it to change the section's size.
        first = &Add(o, SectionType::PanelFilter, 2500.0);
        first->height = 2000.0;
        // Each entry holds weight, length and slot. Slot 1 marks the companion, which belongs to
        // the module before it.
        const std::array<std::tuple<double, double, int>, 4> modules{
            {{300.0, 1800.0, 0}, {50.0, 400.0, 1}, {200.0, 1500.0, 0}, {100.0, 1000.0, 0}}};
        for (const auto& [weight, length, slot] : modules) {
            infoPannelliSezione module;
            module.weight = weight;
            module.length = length;
            module.slot = slot;
            o.UnitCasing().m_arrModulePanels.append(module);
        }
        // The length tags look at the section that opens a module to decide whether another module
        // joins it, so module 0 has to know its section.
        o.UnitCasing().m_arrModulePanels[0].sections = {first};
    }
    // Only the number of junctions matters to these tags, so the entries are left at their
    // defaults.
    void ShippingSections(int count) { o.EditLines().m_arrJunctions = QList<cip>(count); }

    TestSection* first = nullptr;
};

TEST_F(ShippingTags, WithoutShippingSectionsTheWholeUnitIsOne)
{
    // With no junctions the unit travels in one piece: the first tag of each group prints the
    // whole and the second is empty.
    EXPECT_EQ(Tag(200), "Shipping section 1");
    EXPECT_EQ(Tag(201), "");
    // 300 + 50 + 200 + 100, the companion included.
    EXPECT_EQ(Tag(210), "650 kg") << "every module's weight";
    EXPECT_EQ(Tag(211), "");
    // Taken from the unit's own length and not summed: the four modules would give 1800 + 400 +
    // 1500 + 1000 = 4700.
    EXPECT_EQ(Tag(220), "4250 mm") << "the unit length";
    EXPECT_EQ(Tag(221), "");
}

TEST_F(ShippingTags, WeightsWalkTheModulesWithTheirCompanions)
{
    // With three junctions the labels run from 1 to 4, but the weights end after the third: the
    // companion is counted with module 0, so four modules make only three shipping sections.
    ShippingSections(3);
    EXPECT_EQ(Tag(202), "Shipping section 3");
    EXPECT_EQ(Tag(203), "Shipping section 4") << "a count of 3 is not below 3";
    EXPECT_EQ(Tag(204), "");
    // 300 + 50. The next tag therefore skips the companion and starts at the module of 200 kg.
    EXPECT_EQ(Tag(210), "350 kg") << "the companion travels with its module";
    EXPECT_EQ(Tag(211), "200 kg");
    EXPECT_EQ(Tag(212), "100 kg");
    EXPECT_EQ(Tag(213), "") << "past the last module";
    EXPECT_EQ(Tag(214), "") << "a count of 3 is below 4";
}

TEST_F(ShippingTags, LengthsJoinACompanionBehindALongSection)
{
    // One junction is enough for the first length. The opening section is 2500 mm long here, which
    // is long enough for the companion to be joined to its module.
    ShippingSections(1);
    EXPECT_EQ(Tag(220), "2300 mm") << "1800 + 400 + two 50 mm profiles";
    // Only the height changes, from 2000 to 2600, so it alone decides which module is joined to
    // the first.
    first->height = 2600.0;
    EXPECT_EQ(Tag(220), "3400 mm") << "a high section takes the module two places on: 1800 + 1500 + 100";
    // The height is still 2600, so a section that is not long enough travels alone however high it
    // is: 1800 + two profiles of 50 = 1900.
    first->length = 2399.0;
    EXPECT_EQ(Tag(220), "1900 mm") << "a shorter section travels alone";
    EXPECT_EQ(Tag(222), "") << "a count of 1 is below 2";
    // With three junctions, tag 222 reaches the third shipping section, the last module: 1000 +
    // 100.
    ShippingSections(3);
    EXPECT_EQ(Tag(222), "1100 mm") << "the last module";
    EXPECT_EQ(Tag(223), "") << "past the last module";
}

// A row of the shipping table reads its weight and then its length, or the other way round: both
// name the same section, module after module.
TEST_F(ShippingTags, EachRowWeighsAndMeasuresTheSameSection)
{
    ShippingSections(2);
    // Below the length at which modules are joined, so each length is one module and two profiles:
    // 1900, 1600 and 1100. The first weight still includes the companion, 300 + 50.
    first->length = 2399.0;
    QStringList rows;
    // Weight before length in each row, then the reverse in the loop below. A position that moved
    // on with each read would pair a weight with the length of another section in one of the two
    // orders.
    for (int row = 0; row < 3; ++row)
        rows.append(Tag(210 + row) + " / " + Tag(220 + row));
    for (int row = 0; row < 3; ++row)
        rows.append(Tag(220 + row) + " / " + Tag(210 + row));
    // Compared as one list, so that a failure shows all six rows and which of them slipped.
    EXPECT_EQ(rows, (QStringList{"350 kg / 1900 mm", "200 kg / 1600 mm", "100 kg / 1100 mm",
                                 "1900 mm / 350 kg", "1600 mm / 200 kg", "1100 mm / 100 kg"}));
}

TEST_F(ReportValuesTest, CurrentModule)
{
    // These three values come from the report's running state and not from the casing's modules,
    // of which this offer has none. The weight rounds up from 412.6 to 413.
    o.m_reportValues.moduleNumber = 2;
    o.m_reportValues.moduleWeight = 412.6;
    o.m_reportValues.moduleLength = 1800.0;
    EXPECT_EQ(Tag(1001), "2");
    EXPECT_EQ(Tag(1002), "413");
    EXPECT_EQ(Tag(1003), "1900") << "two 50 mm profiles added";
}

// Two summary rows: two euro units at 1,000.00 and one sample-currency unit at 500.00.
class SummaryTags : public ReportValuesTest
{
protected:
    void SetUp() override
    {
        // Has to run first: it fills the offer that the rows and discounts below are added to.
        ReportValuesTest::SetUp();
        cip1 euro;
        euro.m_strReference = QStringLiteral("A AHU-1 office");
        euro.m_strCode = QStringLiteral("KS-1207");
        euro.m_nCount = 2;
        euro.m_curPrice = Currency(1000, 0);
        euro.m_nIdCurrency = 11;
        // Transport for one unit; the tags multiply it by the row's count, 2 × 60.00 = 120.00.
        euro.m_curTransportCost = Currency(60, 0);
        cip1 dollar;
        dollar.m_strReference = QStringLiteral("B AHU-2 store");
        dollar.m_strCode = QStringLiteral("KRS-1510");
        dollar.m_nCount = 1;
        dollar.m_curPrice = Currency(500, 0);
        dollar.m_nIdCurrency = 12;
        dollar.m_curTransportCost = Currency(45, 0);
        o.EditLines().m_arrPriceLines = {euro, dollar};
        // These discounts belong to the loaded unit. They are set only to prove that they do not
        // lower the prices of the rows, which are net already.
        o.EditUnit().m_dDiscount = 10.0;
        o.EditUnit().m_dDiscount1 = 20.0;
        // The copy must be taken before the insert, or the VAT of the test would stay in the
        // settings after it.
        m_savedSettings = g_NamedSettings;
        // A percentage: 22 % of 2,000.00 gives the 440.00 expected of tag 519.
        g_NamedSettings.insert(QStringLiteral("VAT"), 22.0);
    }
    // Restores the settings first and then hands over to the base fixture, which restores the
    // language and the user.
    void TearDown() override
    {
        g_NamedSettings = m_savedSettings;
        ReportValuesTest::TearDown();
    }

private:
    QHash<QString, double> m_savedSettings;
};

TEST_F(SummaryTags, CurrentRowInItsOwnCurrency)
{
    EXPECT_EQ(Tag(512), "") << "no current row";
    // Without a current row the quantity tag falls back on the loaded unit. The 4 differs from the
    // counts of both rows, so the source is plain.
    o.EditUnit().m_nUnitCount = 4;
    EXPECT_EQ(Tag(514), "4") << "a unit's own report: the quantity of the unit printed";
    // From here the tags read the first row, so the quantity changes from the unit's 4 to the
    // row's 2.
    o.m_reportValues.summaryRow = 0;
    EXPECT_EQ(Tag(512), "A AHU-1 office");
    EXPECT_EQ(Tag(513), "KS-1207");
    EXPECT_EQ(Tag(514), "2");
    EXPECT_EQ(Tag(515), "€ 1,000.00") << "the row's price is net already: the loaded unit's discounts stay out";
    // 2 × 1,000.00. The second row below has a count of 1, so its price and its total are the
    // same.
    EXPECT_EQ(Tag(516), "€ 2,000.00");
    EXPECT_EQ(Tag(5160), "Transport, included in the price: € 120.00") << "the unit's own 60.00 for each of the two";

    o.m_reportValues.summaryRow = 1;
    EXPECT_EQ(Tag(515), "US dollar (sample rate) 500.00") << "the row's currency, not the euro";
    EXPECT_EQ(Tag(516), "US dollar (sample rate) 500.00");
    EXPECT_EQ(Tag(5160), "Transport, included in the price: € 45.00")
        << "the transport is charged in euro, whatever the unit's currency";

    // With price printing switched off, both the price and the total of the row disappear.
    o.EditHeader().m_bPrintPrice = false;
    EXPECT_EQ(Tag(515), "");
    EXPECT_EQ(Tag(516), "");
}

// Each currency sums apart, a line each in the order the rows bring them; the loaded unit's
// currency has no say.
TEST_F(SummaryTags, TotalsOverAllRowsEachCurrencyApart)
{
    // Currency 14 occurs in no row, so any trace of it in the totals would show that the loaded
    // unit had been asked. It appears only at the end, once the rows are gone.
    o.EditUnit().m_nIdCurrency = 14;
    // Units, not rows: 2 + 1.
    EXPECT_EQ(Tag(517), "3");
    EXPECT_EQ(Tag(518), "€ 2,000.00\nUS dollar (sample rate) 500.00");
    EXPECT_EQ(Tag(519), "€ 440.00\nUS dollar (sample rate) 110.00") << "22 % of the catalogue's VAT, of each total";
    // Total and VAT of each currency: 2,000.00 + 440.00 and 500.00 + 110.00.
    EXPECT_EQ(Tag(520), "€ 2,440.00\nUS dollar (sample rate) 610.00");
    // 2 × 60.00 + 1 × 45.00, in euro, though the second row is priced in dollars.
    EXPECT_EQ(Tag(5180), "Transport of all units, included in the totals: € 165.00")
        << "each row's transport for each of its units, whatever the loaded unit charges";
    EXPECT_EQ(Tag(521), "") << "no offer total yet";
    EXPECT_EQ(Tag(167120), "");
    // The dollar goes in first and prints first: the lines follow the order of adding, not the
    // currency number.
    o.m_reportValues.offerTotals.Add(12, Currency(500, 0));
    o.m_reportValues.offerTotals.Add(11, Currency(2000, 0));
    EXPECT_EQ(Tag(521), "US dollar (sample rate) 500.00\n€ 2,000.00");
    EXPECT_EQ(Tag(167120), "Total of the offer");

    // one currency prints one line, as a summary always did
    o.EditLines().m_arrPriceLines[1].m_nIdCurrency = 11;
    // Both rows are in euro now and fall into one sum: 2,000.00 + 500.00, then 22 % of it is
    // 550.00, and together 3,050.00.
    EXPECT_EQ(Tag(518), "€ 2,500.00");
    EXPECT_EQ(Tag(519), "€ 550.00");
    EXPECT_EQ(Tag(520), "€ 3,050.00");
    // a summary without a priced row: the zero in the loaded unit's currency
    o.EditLines().m_arrPriceLines.clear();
    EXPECT_EQ(Tag(518), "Swiss franc (sample rate) 0.00");
}

TEST_F(SummaryTags, CurrencyWithoutARowHasNoSymbol)
{
    // No currency is known under 99. The amount still prints, with the blank that would follow the
    // symbol.
    o.EditLines().m_arrPriceLines[1].m_nIdCurrency = 99;
    o.m_reportValues.summaryRow = 1;
    EXPECT_EQ(Tag(516), " 500.00");
}

TEST_F(ReportValuesTest, GlossaryLine)
{
    // The fields print under separate tags: the last text under 600, the first under 601 and the
    // quantity 4 under 611.
    o.EditLines().m_arrGlossaryLines = {przgloss{QStringLiteral("Spare filter set"), Currency(80, 0), 0, 4,
                                     QStringLiteral("F7 bag filters")}};
    EXPECT_EQ(Tag(600), "") << "no current line";
    o.m_reportValues.glossaryLine = 0;
    EXPECT_EQ(Tag(600), "F7 bag filters");
    EXPECT_EQ(Tag(601), "Spare filter set");
    EXPECT_EQ(Tag(611), "(n°4)");
    // The list holds one line, so index 1 is just past its end and must print nothing.
    o.m_reportValues.glossaryLine = 1;
    EXPECT_EQ(Tag(601), "") << "past the last line";
}

// Each band of block b (A to E) holds 40 + 10 b + band + 0.24 dB; the totals 90 + b (linear)
// and 80 + b (A-weighted).
class SoundTags : public ReportValuesTest
{
protected:
    void SetUp() override
    {
        ReportValuesTest::SetUp();
        // Each block takes ten places: 0 to 7 are the bands, 8 is the A-weighted total and 9 the
        // linear one. Block B, band 8 is therefore place 17, with 40 + 10 + 7 + 0.24 = 57.24.
        for (std::size_t block = 0; block < 5; ++block) {
            for (std::size_t band = 0; band < 8; ++band)
                o.EditFigures().m_dSoundSpectrum[block * 10 + band] = 40.0 + 10.0 * double(block) + double(band) + 0.24;
            o.EditFigures().m_dSoundSpectrum[block * 10 + 8] = 80.0 + double(block);
            o.EditFigures().m_dSoundSpectrum[block * 10 + 9] = 90.0 + double(block);
        }
    }
};

TEST_F(SoundTags, BandsAndTotals)
{
    // Band tags run through the blocks eight at a time from 631, so 646 is 631 + 8 + 7, the last
    // band of block B, and 663 opens block E.
    EXPECT_EQ(Tag(631), "40.2") << "block A, first band, to one decimal";
    EXPECT_EQ(Tag(646), "57.2") << "block B, last band";
    EXPECT_EQ(Tag(663), "80.2") << "block E";
    // The totals have one tag for each block: 671 to 675 linear, 771 to 775 A-weighted. They print
    // without decimals.
    EXPECT_EQ(Tag(671), "90") << "linear total of A";
    EXPECT_EQ(Tag(675), "94");
    EXPECT_EQ(Tag(775), "84") << "A-weighted total of E";
    // A level of 0 or less means no sound figure, so the tag stays empty and does not print "0".
    o.EditFigures().m_dSoundSpectrum[0] = 0.0;
    EXPECT_EQ(Tag(631), "") << "a band of 0";
    o.EditFigures().m_dSoundSpectrum[1] = -3.0;
    EXPECT_EQ(Tag(632), "") << "below 0";
}

TEST_F(SoundTags, InvertedSupplyExchangesSupplyAndReturnBlocks)
{
    // Read before the supply is inverted, so the later checks compare each tag with what another
    // block printed before.
    const QString c1 = Tag(647);
    const QString d8 = Tag(662);
    const QString totalC = Tag(673);
    const QString aTotalB = Tag(772);
    o.EditUnit().m_bSwapParts = 1;
    // The exchange is A with C and B with D: tag 631 now shows C's first band, 646 D's last, and
    // 774 the total that B printed under 772.
    EXPECT_EQ(Tag(631), c1);
    EXPECT_EQ(Tag(646), d8);
    EXPECT_EQ(Tag(671), totalC);
    EXPECT_EQ(Tag(774), aTotalB);
    EXPECT_EQ(Tag(663), "80.2") << "the casing block stays";
}

TEST_F(SoundTags, AWeightedBandsSubtractTheSampleRow)
{
    // the sample A-weighting row: 26.2 16.1 8.6 3.2 0.0 -1.2 -1.0 1.1
    ScopedAttenuationTable::Row aWeighting{98.0, 0.0, 26.2, 16.1, 8.6, 3.2, 0.0, -1.2, -1.0, 1.1};
    // Replaces the fixture's table within this test. The flat row stands first on purpose:
    // subtracting its 5 would give 35.2 for tag 731, so the expected 14 proves that the row
    // starting with 98 is looked up.
    ScopedAttenuationTable table({ScopedAttenuationTable::Flat(1.0, 5.0), aWeighting});
    // 14.04 rounds to 14.0 and prints as "14", without a zero decimal.
    EXPECT_EQ(Tag(731), "14") << "40.24 - 26.2";
    EXPECT_EQ(Tag(736), "46.4") << "45.24 + 1.2";
    EXPECT_EQ(Tag(770), "86.1") << "87.24 - 1.1";
    // The weighted bands follow the inversion too: the attenuation stays that of the first band,
    // while the level comes from block C.
    o.EditUnit().m_bSwapParts = 1;
    EXPECT_EQ(Tag(731), "34") << "block C's first band, 60.24 - 26.2";
}

TEST_F(SoundTags, AUnitWithoutFansPrintsNoWeightedBand)
{
    // the sample A-weighting row adds 1.2 dB at 2 kHz and 1.0 dB at 4 kHz
    ScopedAttenuationTable::Row aWeighting{98.0, 0.0, 26.2, 16.1, 8.6, 3.2, 0.0, -1.2, -1.0, 1.1};
    ScopedAttenuationTable table({aWeighting, ScopedAttenuationTable::Flat(99.0, 0.0)});
    // Overwrites the spectrum that SetUp filled in. With no fan there is no sound in any band.
    o.ComputeUnitSoundSpectrum();  // no fan section
    // Covers the weighted bands and the five weighted totals. The test for silence has to look at
    // the level before weighting: at 2 kHz, 0 + 1.2 would otherwise print as "1.2".
    for (int tag = 731; tag <= 775; ++tag)
        EXPECT_EQ(Tag(tag), "") << "tag " << tag << " of a silent unit";
}

TEST_F(SoundTags, MissingAWeightingRowIsShownOncePerRun)
{
    // Neither row starts with 98, which leaves the weighted tags without the row they need.
    ScopedAttenuationTable table({ScopedAttenuationTable::Flat(1.0, 5.0), ScopedAttenuationTable::Flat(99.0, 0.0)});
    platform::MessageCapture messages;
    // Starts a run, within which the message may appear only once.
    tags.BeginRun();
    // The range takes in all forty weighted band tags, so a message for each read would be counted
    // here many times.
    for (int tag = 600; tag < 800; ++tag)
        Tag(tag);
    // Fatal, because front() below needs at least one message.
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(messages.texts().front(), InterfaceText(1200040));
    EXPECT_EQ(Tag(731), "35.2") << "the first row serves: 40.24 - 5";

    // A single header tag after BeginRun is enough for the message to appear again.
    tags.BeginRun();
    Tag(1);
    EXPECT_EQ(messages.texts().size(), 2) << "a new run tells again";
}

TEST_F(ReportValuesTest, EcodesignTagsWithoutFansOrRecovery)
{
    // A unit without a return side is classed "UVU"; the fixture below, with fans on both sides,
    // gets "BVU".
    EXPECT_EQ(Tag(9103), "NRVU;UVU");
    EXPECT_EQ(Tag(9104), "-") << "no internal specific fan power";
    // The limits do not depend on the unit's own figure: they print although tag 9104 has none.
    EXPECT_EQ(Tag(91104), "250 W/(m3/s)") << "the limit without heat recovery";
    EXPECT_EQ(Tag(9105), "230 W/(m3/s)");
    EXPECT_EQ(Tag(9107), "-");
    EXPECT_EQ(Tag(9110), "");
    for (const int tag : {9124, 91124, 9125})
        EXPECT_EQ(Tag(tag), "") << tag << ": nothing to meet without a figure";
}

// Supply 5000 m3/h and return 4500 m3/h, a bag filter and a fan on each side, and a reference bag
// filter that drops 90 Pa: with a 75 % plate exchanger the internal SFP is 531.2 W/(m3/s), the
// limits 1242.08 (first tier) and 962.08 (second); a 70 % wheel meets only the first tier.
class EcodesignTags : public ReportValuesTest
{
protected:
    void SetUp() override
    {
        ReportValuesTest::SetUp();
        o.EditUnit().m_nIdModel = 12;
        o.EditUnit().m_nAirFlow = 5000;
        o.EditUnit().m_nReturnAirFlow = 4500;
        // The offer asks this factory for its reference filter, so each call hands over a new one
        // with the same 90 Pa.
        o.SetReferenceFilterFactory([] { return std::make_unique<TestReferenceFilter>(1.2, 90.0, nullptr); });
        // The return side goes first, which fixes the order: sections 0 and 1 are the return
        // filter and fan, 2 and 3 the supply filter and fan. The test of the tiers relies on these
        // indexes.
        for (const bool returnSide : {true, false}) {
            Add(o, SectionType::BagFilter).m_place.returnSide = returnSide;
            TestFan& fan = Place(o, std::make_unique<TestFan>(SectionType::Fan));
            // Filter and fan record their side in different fields, and both must be set alike.
            fan.m_bReturnFan = returnSide;
            fan.m_dTotalPressure = returnSide ? 500.0 : 600.0;
            fan.m_dFanInputPower = returnSide ? 1.0 : 1.2;
        }
    }
    // Appends the heat recovery behind the four sections of SetUp, at index 4 when no other
    // exchanger is present. The efficiency is in percent, and sideDrops holds one pressure drop
    // for each side.
    void AddExchanger(int code, double efficiency)
    {
        TestExchanger& exchanger = Place(o, std::make_unique<TestExchanger>(code));
        exchanger.efficiency = efficiency;
        exchanger.sideDrops = {120.0, 110.0};
    }
};

TEST_F(EcodesignTags, BothTiersMet)
{
    // 75 % is above both minimums, 67 % and 73 %, so both tiers have a limit to compare with the
    // 531.
    AddExchanger(SectionType::PlateRecovery, 75.0);
    EXPECT_EQ(Tag(9103), "NRVU;BVU");
    EXPECT_EQ(Tag(9104), "531 W/(m3/s)");
    // Each point of efficiency above the tier's minimum adds 30 to the limit: the wheel of 70 % in
    // the next test gets 1092, five points and 150 less than this.
    EXPECT_EQ(Tag(91104), "1242 W/(m3/s)");
    EXPECT_EQ(Tag(9105), "962 W/(m3/s)");
    EXPECT_EQ(Tag(9107), "75.0 %");
    EXPECT_EQ(Tag(9110), "67.0 % / 73.0 %") << "an exchanger's minimum, which the checks ask of it wherever it stands";
    EXPECT_EQ(Tag(9124), "The unit meets the SFPint limit of 2016.");
    EXPECT_EQ(Tag(91124), "The unit meets the SFPint limit of 2018.");
    EXPECT_EQ(Tag(9125), "") << "the tiers hold for the whole unit: no side of its own";
}

// Each case: the heat recovery, the supply fan's input power; what the tags say of the tiers.
TEST_F(EcodesignTags, EachTierSaysWhetherTheUnitMeetsItAndWhyNot)
{
    // The last five texts of a case are the expected tags 9104, 91104, 9105, 9124 and 91124. A
    // missed minimum leaves "-" as the limit, and the verdict then names the efficiency instead of
    // the SFPint. The fan cases grow evenly with the input power, by 216 for each kW: 531.2 + 2.8
    // × 216 = 1136 at 4 kW and 531.2 + 4.8 × 216 = 1568 at 6 kW.
    const struct
    {
        const char* what;
        int exchanger;
        double efficiency;
        double supplyInputKw;
        const char* sfpInt;
        const char* limit2016;
        const char* limit2018;
        const char* verdict2016;
        const char* verdict2018;
    } cases[] = {
        {"a wheel of 70 % misses only the 2018 minimum of 73 %", SectionType::RotaryRecovery, 70.0, 1.2, "531 W/(m3/s)",
         "1092 W/(m3/s)", "-", "The unit meets the SFPint limit of 2016.",
         "The heat recovery's efficiency 70.0 % is below the 73.0 % required from 2018: the unit does not meet the "
         "requirements of 2018."},
        {"a plate of 64.6 % misses both minimums; its SFPint still shows", SectionType::PlateRecovery, 64.6, 1.2,
         "531 W/(m3/s)", "-", "-",
         "The heat recovery's efficiency 64.6 % is below the 67.0 % required from 2016: the unit does not meet the "
         "requirements of 2016.",
         "The heat recovery's efficiency 64.6 % is below the 73.0 % required from 2018: the unit does not meet the "
         "requirements of 2018."},
        {"a supply fan drawing 4 kW passes the 2016 limit and not the 2018 one", SectionType::PlateRecovery, 75.0, 4.0,
         "1136 W/(m3/s)", "1242 W/(m3/s)", "962 W/(m3/s)", "The unit meets the SFPint limit of 2016.",
         "The unit does not meet the SFPint limit of 2018."},
        {"drawing 6 kW it passes neither", SectionType::PlateRecovery, 75.0, 6.0, "1568 W/(m3/s)", "1242 W/(m3/s)",
         "962 W/(m3/s)", "The unit does not meet the SFPint limit of 2016.",
         "The unit does not meet the SFPint limit of 2018."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one offer, so the exchanger of the case before is taken out first; the
        // filters and fans at 0 to 3 stay.
        while (o.GetSectionCount() > 4)
            o.DeleteSectionAt(4);
        AddExchanger(c.exchanger, c.efficiency);
        // Section 3 is the supply fan, by the order in SetUp. The cast to a reference throws if
        // another section stands there, so a changed order cannot pass unnoticed. The power is set
        // for each case because the value of the last one would otherwise remain.
        dynamic_cast<TestFan&>(*o.GetSection(3)).m_dFanInputPower = c.supplyInputKw;
        EXPECT_EQ(Tag(9104), c.sfpInt);
        EXPECT_EQ(Tag(91104), c.limit2016);
        EXPECT_EQ(Tag(9105), c.limit2018);
        EXPECT_EQ(Tag(9124), c.verdict2016);
        EXPECT_EQ(Tag(91124), c.verdict2018);
    }
}

// A supply fan whose side has no reference filter has no SFPint figure: the page shows "-" for it
// and says nothing of the SFPint limits beside it.
TEST_F(ReportValuesTest, ASupplyFanWithoutReferenceFilterHasNoFigureAndNoVerdictOnIt)
{
    o.EditUnit().m_nIdModel = 12;
    o.EditUnit().m_nAirFlow = 5000;
    // This offer gets neither a bag filter nor a reference filter factory, so the fan's pressure
    // and power alone are not enough for a figure.
    Add(o, SectionType::PanelFilter);
    TestFan& fan = Place(o, std::make_unique<TestFan>(SectionType::Fan));
    fan.m_dTotalPressure = 600.0;
    fan.m_dFanInputPower = 1.2;
    EXPECT_EQ(Tag(9104), "-");
    // The limit does not need the figure, so it still prints; only the verdicts, which compare the
    // two, stay empty.
    EXPECT_EQ(Tag(91104), "250 W/(m3/s)");
    EXPECT_EQ(Tag(9124), "");
    EXPECT_EQ(Tag(91124), "");
}

TEST_F(EcodesignTags, SpecificFanPowerWithAndWithoutFilters)
{
    AddExchanger(SectionType::PlateRecovery, 75.0);
    // The expected figures come from the offer itself, so this test checks the wording, the two
    // decimals and the order: the figure for argument 1 stands first, the one for argument 0 in
    // the brackets as that with clean filters.
    const double plain = RoundToDecimals(o.ComputeSpecificFanPower(0), 2);
    const double weighted = RoundToDecimals(o.ComputeSpecificFanPower(1), 2);
    EXPECT_EQ(Tag(569), QString::asprintf("%.2f (with clean filters %.2f)", weighted, plain));
}

} // namespace
