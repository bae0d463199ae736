#include "app/AppGlobals.h"
#include "app/CLanguage.h"
#include "app/InterfaceLanguage.h"
#include "offer/DumpGrid.h"
#include "offer/OfferTransfer.h"
#include "platform/uikit/CommandRouter.h"
#include "reports/CompleteOfferChoices.h"
#include "reports/CompleteOfferPrompt.h"
#include "reports/PdfProbe.h"
#include "reports/PrintedPageFaults.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/CMultizonaSect.h"
#include "support/CompletedSections.h"
#include "support/FixedOfferNumber.h"
#include "support/PriceDetailTesting.h"
#include "support/SampleTemplateUnit.h"
#include "support/SourceTree.h"
#include "support/TestArtefacts.h"
#include "ui/CommandIds.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cmath>

// An offer of one unit of every sample template, discounted 10 + 5 %, charged 20 € a cubic metre
// of packing for transport, the rotary unit with an extra line of 500 € and the mixing box twice,
// printed whole with its price summary as the user prints it; then grown to 20 units. Every sum
// the print-out shows is the sum of what it sums, read back from the PDF in the print language's
// own marks, and each unit's price detail adds up to its price.

namespace {

constexpr double kDiscount = 10.0;
constexpr double kSecondDiscount = 5.0;

class PdfSummaryPrompt : public CompleteOfferPrompt
{
public:
    bool AskCompleteOffer(CompleteOfferChoices& choices) override
    {
        choices.pdf = true;
        choices.SetPrintSummary(true);
        choices.discounts = {kDiscount, kSecondDiscount, 0.0};
        choices.Apply();
        return true;
    }
};

// What a unit was priced at when it was saved.
struct PricedUnit
{
    QString reference;
    double price = 0.0;
    double transport = 0.0;
    int count = 1;
    double returnAirFlowM3h = 0.0;
};

// The amount of a figure printed in the locale's marks ("9.001,00", "9 001,00").
double AmountOf(QString text, const QLocale& locale)
{
    text.remove(locale.groupSeparator());
    text.remove(QChar(0x00A0));
    text.remove(QChar(0x202F));
    text.remove(u' ');
    text.replace(locale.decimalPoint(), QStringLiteral("."));
    return text.toDouble();
}

// The amounts after "€" on a line of the PDF text, in order.
QList<double> AmountsOn(const QString& line, const QLocale& locale)
{
    static const QRegularExpression amount(QStringLiteral("€\\s*(-?[0-9][0-9.,\\x{00A0}\\x{202F} ]*[0-9])"));
    QList<double> amounts;
    for (QRegularExpressionMatchIterator it = amount.globalMatch(line); it.hasNext();)
        amounts.append(AmountOf(it.next().captured(1), locale));
    return amounts;
}

class WholeOfferPrint : public testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        if (!PdfProbe::Available())
            GTEST_SKIP() << "poppler-utils are not installed";
        ZEF_REQUIRE_DATABASES(folder);
        ASSERT_NO_FATAL_FAILURE(StartWithSampleTemplates(capture));
        theApp.m_strReportPath = DataPath(QStringLiteral("/rpt/"));
        theApp.m_strBmpPath = DataPath(QStringLiteral("/bmp/"));
        m_savedUser = std::exchange(g_UserName, QStringLiteral("Sales"));
        g_bPdfAvailable = true;
        document.OnNewDocument();
        frame = std::make_unique<CMainFrame>(document);
        frame->SetCompleteOfferPrompt(&prompt);
        // the report's unit picture is the drawing as the window last drew it
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        started = true;
    }
    void TearDown() override
    {
        if (!started)
            return;
        frame.reset();
        g_bPdfAvailable = false;
        g_UserName = m_savedUser;
        theApp.ExitInstance();
    }

    COffer& Offer() { return *document.GetOffer(); }
    QString PrintText(int number) const
    {
        QString text;
        return g_PrintLanguage.GetText(number, text).trimmed();
    }

    // Every sample template completed and priced as a unit of an offer of its own, then copied
    // into the first offer, which is opened with its first unit.
    void MakeOffer()
    {
        const QStringList references = SampleTemplates::References();
        qint32 firstOffer = -1;
        QList<qint32> unitKeys;
        for (qsizetype i = 0; i < references.size(); ++i) {
            COffer& offer = Offer();
            ASSERT_NO_FATAL_FAILURE(OpenSampleTemplate(offer, *frame, references[i]));
            ASSERT_EQ(CompleteSections(offer), QList<int>()) << qPrintable(capture.texts().join(u'\n'));
            offer.EditSession().m_bTemplateMode = false;
            offer.EditSession().m_bNewOffer = true;
            offer.EditSession().m_bNewUnit = true;
            offer.EditUnit().m_dDiscount = kDiscount;
            offer.EditUnit().m_dDiscount1 = kSecondDiscount;
            offer.EditUnit().m_curTransport = Currency(20, 0);
            if (i == 1)
                offer.EditUnit().m_nUnitCount = 2;
            if (i == 2)
                offer.EditLines().m_arrExtraPrices.append(przextra{QStringLiteral("Crane"), Currency(500, 0)});
            offer.ComputeUnitLength();
            // as the price command prices it
            frame->ArrangeJunctions();
            offer.PriceLoadedUnit();
            ASSERT_TRUE(offer.HasPrice());
            FixedOfferNumber number(QStringLiteral("501"));
            ASSERT_TRUE(offer.SaveOffer(number)) << qPrintable(capture.texts().join(u'\n'));
            if (i == 0)
                firstOffer = offer.Header().m_nIdOffer;
            unitKeys.append(offer.Units().m_nIdUnitRow);
            units.append({references[i], 0.0, 0.0, offer.Unit().m_nUnitCount});
        }
        for (qsizetype i = 1; i < unitKeys.size(); ++i)
            ASSERT_NE(OfferTransfer::CopyUnitIntoOffer(Offer().GetSession(), unitKeys[i], firstOffer), -1);
        ASSERT_NO_FATAL_FAILURE(OpenUnit(firstOffer, -1));
        ASSERT_EQ(Offer().Units().m_arrUnitRows.size(), units.size());
        // each unit's price and transport as the window shows them when the unit is opened
        for (qsizetype i = units.size() - 1; i >= 0; --i) {
            ASSERT_NO_FATAL_FAILURE(OpenUnit(firstOffer, Offer().Units().m_arrUnitRows[i].IDOFFERRIGHE));
            units[i].price = Offer().Figures().m_curUnitPrice.toDouble();
            units[i].transport = Offer().Figures().m_curTransportCost.toDouble();
            units[i].returnAirFlowM3h = Offer().Unit().m_nReturnAirFlow;
            TakeDesignations();
        }
    }

    // The designations of the loaded unit's coils, as the coils built them.
    void TakeDesignations()
    {
        const auto take = [this](const CBatteriaSect& coil) {
            if (!coil.rating.designation.isEmpty())
                designations.append(coil.rating.designation);
        };
        for (int i = 0; i < Offer().GetSectionCount(); ++i) {
            if (auto* multizone = dynamic_cast<CMultizonaSect*>(Offer().GetSection(i))) {
                take(multizone->HeatingCoil());
                take(multizone->CoolingCoil());
            } else if (const auto* coil = dynamic_cast<const CBatteriaSect*>(Offer().GetSection(i))) {
                take(*coil);
            }
        }
    }

    // A unit of the offer opened in the window and priced as the price command prices it.
    void OpenUnit(qint32 offerKey, qint32 unitKey)
    {
        ASSERT_TRUE(Offer().LoadOffer(offerKey, unitKey));
        ASSERT_TRUE(frame->LoadUnitSections(nullptr));
        frame->ArrangeJunctions();
        Offer().PriceLoadedUnit();
        ASSERT_TRUE(Offer().HasPrice()) << qPrintable(Offer().Unit().m_strReference);
    }

    // The unit at that place of the offer stored again with another quantity.
    void SetCount(int place, int count)
    {
        ASSERT_NO_FATAL_FAILURE(OpenUnit(Offer().Header().m_nIdOffer, Offer().Units().m_arrUnitRows[place].IDOFFERRIGHE));
        Offer().EditUnit().m_nUnitCount = qint16(count);
        Offer().MarkChanged();
        FixedOfferNumber number(QStringLiteral("501"));
        ASSERT_TRUE(Offer().SaveOffer(number)) << qPrintable(capture.texts().join(u'\n'));
        units[place].count = count;
    }

    // The complete offer printed to PDF in the print language; the PDF's text. Checked, each word
    // of its pages stands whole and apart.
    QString PrintCompleteOffer(const QString& name, bool checked = false)
    {
        QDir(QStringLiteral("PDF")).removeRecursively();
        QDir().mkpath(QStringLiteral("PDF"));
        EXPECT_TRUE(frame->Commands().execute(CommandId::PrintCompleteOffer));
        const QStringList files = QDir(QStringLiteral("PDF")).entryList(QDir::Files);
        if (files.size() != 1) {
            ADD_FAILURE() << "one PDF file: " << qPrintable(files.join(u' ')) << qPrintable(capture.texts().join(u'\n'));
            return {};
        }
        const QString pdf = QDir(QStringLiteral("PDF")).absoluteFilePath(files.first());
        const QString text = PdfProbe::Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        if (checked) {
            const QStringList faults = PrintedPageFaults::Of(pdf, 0.0, QRectF(), PrintedPageFaults::kTypeDpi);
            EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(u'\n'));
        }
        QFile kept(TestArtefactPath(QStringLiteral("whole-offer-%1-%2.txt").arg(QString::fromLatin1(GetParam()), name)));
        if (kept.open(QIODevice::WriteOnly | QIODevice::Truncate))
            kept.write(text.toUtf8());
        return text;
    }

    // The summary's rows, totals and the offer totals of the PDF text against the units' prices,
    // quantities and transports.
    void ExpectSumsAddUp(const QString& text)
    {
        const QLocale locale = InterfaceLocale(QString::fromLatin1(GetParam()));
        const QStringList lines = text.split(u'\n');
        static const QRegularExpression unitRow(QStringLiteral("^\\s*([A-Z])\\.(\\s|$)"));
        double amounts = 0.0;
        double transports = 0.0;
        int count = 0;
        int rows = 0;
        // a unit's letter and reference on a line of their own, its figures on the next
        for (qsizetype at = 0; at + 1 < lines.size(); ++at) {
            const QRegularExpressionMatch row = unitRow.match(lines[at]);
            const qsizetype i = at + 1;
            const QList<double> figures = AmountsOn(lines[i], locale);
            if (!row.hasMatch() || figures.size() != 2)
                continue;
            EXPECT_TRUE(AmountsOn(lines[at], locale).isEmpty()) << "the reference's line holds no amount";
            const qsizetype place = row.captured(1).at(0).unicode() - u'A';
            ASSERT_LT(place, units.size()) << qPrintable(lines[i]);
            const PricedUnit& unit = units[place];
            SCOPED_TRACE(qPrintable(lines[i]));
            ++rows;
            // the price in the language's marks, as the window writes it
            EXPECT_TRUE(lines[i].contains(locale.toString(unit.price, 'f', 2).replace(QChar(0x202F), QChar(0x00A0)))
                        || lines[i].contains(locale.toString(unit.price, 'f', 2).replace(QChar(0x00A0), u' ')));
            EXPECT_DOUBLE_EQ(figures[0], unit.price);
            EXPECT_DOUBLE_EQ(figures[1], unit.price * unit.count) << "the row's amount counts its units";
            EXPECT_TRUE(lines[i].contains(QStringLiteral(" %1 ").arg(unit.count)));
            amounts += figures[1];
            count += unit.count;
            // the row's transport below it: the unit's own, for each of its units
            const qsizetype below = i + 1 < lines.size() && lines[i + 1].trimmed().isEmpty() ? i + 2 : i + 1;
            ASSERT_LT(below, lines.size());
            ASSERT_TRUE(lines[below].contains(NoteLead(994310))) << qPrintable(lines[below]);
            const QList<double> transport = AmountsOn(lines[below], locale);
            ASSERT_EQ(transport.size(), 1) << qPrintable(lines[below]);
            EXPECT_GT(unit.transport, 0.0);
            EXPECT_DOUBLE_EQ(transport[0], unit.transport * unit.count);
            transports += transport[0];
        }
        EXPECT_EQ(rows, units.size());

        int offerTotals = 0;
        for (const QString& line : lines) {
            const QList<double> figures = AmountsOn(line, locale);
            if (figures.size() != 1)
                continue;
            const QString label = line.trimmed();
            if (label.startsWith(PrintText(994169))) {
                EXPECT_DOUBLE_EQ(figures[0], amounts) << qPrintable(line);
                EXPECT_TRUE(line.contains(QStringLiteral(" %1 ").arg(count))) << qPrintable(line);
            } else if (label.startsWith(NoteLead(994311))) {
                EXPECT_DOUBLE_EQ(figures[0], transports) << qPrintable(line);
            } else if (label.startsWith(PrintText(994170)) || label.startsWith(PrintText(994173))) {
                EXPECT_DOUBLE_EQ(figures[0], amounts) << "the offer's total is its units' " << qPrintable(line);
                ++offerTotals;
            }
        }
        EXPECT_EQ(offerTotals, 2) << "the summary's and the last unit's footer";

        // from the summary's column heads to its total with VAT, an amount stands on a unit's row,
        // a total's line, or a note that says the price holds it
        const auto start = std::find_if(lines.cbegin(), lines.cend(),
                                        [this](const QString& line) { return line.contains(PrintText(994164)); });
        const auto end = std::find_if(start, lines.cend(),
                                      [this](const QString& line) { return line.trimmed().startsWith(PrintText(994172)); });
        ASSERT_NE(end, lines.cend());
        const QStringList totalLabels{PrintText(994169), PrintText(994171), PrintText(994172)};
        for (auto line = start; line != end; ++line) {
            const QString shown = line->trimmed();
            // a unit's figures stand on the line below its letter and reference
            const bool unitFigures = line != start && unitRow.match(*std::prev(line)).hasMatch();
            if (AmountsOn(shown, locale).isEmpty() || unitFigures)
                continue;
            const bool total = std::any_of(totalLabels.cbegin(), totalLabels.cend(),
                                           [&shown](const QString& label) { return shown.startsWith(label); });
            EXPECT_TRUE(total || shown.startsWith(NoteLead(994310)) || shown.startsWith(NoteLead(994311))) << qPrintable(shown);
        }
    }

    // A note's words before the amount it names.
    QString NoteLead(int number) const { return PrintText(number).section(QStringLiteral("%1"), 0, 0).trimmed(); }

    // No figure of the text is written the C way ("2.78") where the language writes "2,78". A
    // coil's designation is a code, the same in every language, not a figure.
    void ExpectLanguageMarks(QString text)
    {
        const QLocale locale = InterfaceLocale(QString::fromLatin1(GetParam()));
        if (locale.decimalPoint() == u'.')
            return;
        for (const QString& designation : designations)
            text.replace(designation, QStringLiteral("code"));
        static const QRegularExpression cDecimal(QStringLiteral(R"((?<![\w.,/-])\d+\.\d+(?!\w|[.,]\d))"));
        const QStringList lines = text.split(u'\n');
        for (const QString& line : lines)
            EXPECT_FALSE(cDecimal.match(line).hasMatch()) << qPrintable(line);
    }

    // What each unit's pages say of it: its own base frame, an ecodesign block that names the
    // tiers it misses and why, no empty brackets, no "+ and", a motor class said once. In English.
    void ExpectUnitPagesAgree(const QString& text)
    {
        EXPECT_EQ(text.count(QStringLiteral("base frame 250 mm, feet 50-100 mm")), units.size()) << "the sample units' frame";
        EXPECT_FALSE(text.contains(QStringLiteral("base frame 150 mm")));
        EXPECT_EQ(text.count(QStringLiteral("SFPint limit 2016")), units.size());
        EXPECT_FALSE(text.contains(QStringLiteral("extract side"))) << "the tiers hold for the whole unit";
        // the plate and the wheel below the 73 % of 2018
        EXPECT_EQ(text.count(QStringLiteral("below the 73.0 % required from 2018: the unit does not meet the requirements of 2018.")), 2);
        for (const QString& line : text.split(u'\n')) {
            const QString shown = line.simplified();
            if (shown.startsWith(QStringLiteral("Internal specific fan power SFPint")))
                EXPECT_NE(shown, QStringLiteral("Internal specific fan power SFPint")) << "a figure or \"-\"";
            EXPECT_FALSE(shown.contains(QStringLiteral("()"))) << qPrintable(line);
            EXPECT_FALSE(shown.contains(QStringLiteral("+ and"))) << qPrintable(line);
            if (shown.startsWith(QStringLiteral("Motor ")))
                EXPECT_LE(shown.count(QStringLiteral("IE")), 1) << qPrintable(line);
        }
    }

    platform::MessageCapture capture;
    TestWorkingFolder folder;
    CZEFDoc document;
    std::unique_ptr<CMainFrame> frame;
    PdfSummaryPrompt prompt;
    QList<PricedUnit> units;
    QStringList designations;
    QString m_savedUser;
    bool started = false;
};

// The complete offer of every sample template prints its sums as the sums of what they sum, also
// grown to 20 units; every word of the 8 units' pages stands whole and apart.
TEST_P(WholeOfferPrint, EveryPrintedSumIsTheSumOfWhatItSumsAlsoWith20Units)
{
    ASSERT_NO_FATAL_FAILURE(MakeOffer());
    ASSERT_TRUE(g_PrintLanguage.Open(QString::fromLatin1(GetParam())));
    const QString printed = PrintCompleteOffer(QStringLiteral("8-units"), true);
    ASSERT_NO_FATAL_FAILURE(ExpectSumsAddUp(printed));
    ExpectLanguageMarks(printed);
    if (QString::fromLatin1(GetParam()) == u"English")
        ExpectUnitPagesAgree(printed);

    // a copy of the offer grown to 20 units
    ASSERT_NO_FATAL_FAILURE(SetCount(2, 13));
    const QString grown = PrintCompleteOffer(QStringLiteral("20-units"));
    ASSERT_NO_FATAL_FAILURE(ExpectSumsAddUp(grown));
    // the summary's totals stand on one page, down to the last currency's total with VAT
    const QStringList pages = grown.split(u'\f');
    const auto pageOf = [this, &pages](int text, bool last) {
        const QString label = PrintText(text).trimmed();
        const auto holds = [&label](const QString& page) { return page.contains(label); };
        return last ? pages.size() - 1 - (std::find_if(pages.crbegin(), pages.crend(), holds) - pages.crbegin())
                    : std::find_if(pages.cbegin(), pages.cend(), holds) - pages.cbegin();
    };
    EXPECT_LT(pageOf(994169, false), pages.size());
    EXPECT_EQ(pageOf(994169, false), pageOf(994172, true)) << "the units in all and the last total with VAT";
    int all = 0;
    for (const PricedUnit& unit : units)
        all += unit.count;
    EXPECT_EQ(all, 20);
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}

// Each unit's cover gives its return flow, "//" for a unit that takes no return air, and no
// damper is printed without a flow; each coil's sheet gives its designation as the coil built it,
// in every language.
TEST_P(WholeOfferPrint, CoversGiveTheReturnFlowsAndSheetsTheCoilDesignationsAsBuilt)
{
    ASSERT_NO_FATAL_FAILURE(MakeOffer());
    ASSERT_TRUE(g_PrintLanguage.Open(QString::fromLatin1(GetParam())));
    const QString printed = PrintCompleteOffer(QStringLiteral("covers"));
    const QLocale locale = InterfaceLocale(QString::fromLatin1(GetParam()));

    const QString label = PrintText(994112);
    ASSERT_FALSE(label.isEmpty());
    QStringList returnFlows;
    for (const QString& line : printed.split(u'\n')) {
        if (const qsizetype at = line.indexOf(label); at >= 0)
            returnFlows.append(line.mid(at + label.size()).trimmed());
    }
    ASSERT_EQ(returnFlows.size(), units.size()) << "a cover for each unit";
    for (qsizetype i = 0; i < units.size(); ++i) {
        const double flowM3h = units[i].returnAirFlowM3h;
        EXPECT_EQ(returnFlows[i], flowM3h > 0.0 ? locale.toString(flowM3h / 3600.0, 'f', 2) : QStringLiteral("//"))
            << qPrintable(units[i].reference);
    }
    EXPECT_GT(std::count_if(units.cbegin(), units.cend(), [](const PricedUnit& unit) { return unit.returnAirFlowM3h > 0.0; }), 2)
        << "the three-damper mixing box takes return air";
    EXPECT_FALSE(printed.contains(QStringLiteral(" %1 m³/s").arg(locale.toString(0.0, 'f', 2)))) << "a damper without a flow";

    ASSERT_GE(designations.size(), 4);
    for (const QString& designation : designations)
        EXPECT_TRUE(printed.contains(designation)) << qPrintable(designation);
}

// Each unit's price detail, in the print language under the English interface: the total before
// the discounts is the sum of the sections, the extra lines and the transport, and the discounts of
// that total give the unit's price; no line twice.
TEST_P(WholeOfferPrint, EachUnitsPriceDetailAddsUpToItsPrice)
{
    ASSERT_NO_FATAL_FAILURE(MakeOffer());
    ASSERT_TRUE(g_PrintLanguage.Open(QString::fromLatin1(GetParam())));
    ScopedDumpFolders folders;
    ASSERT_TRUE(folders.ready);
    const QLocale locale = InterfaceLocale(QString::fromLatin1(GetParam()));
    for (qsizetype place = 0; place < units.size(); ++place) {
        SCOPED_TRACE(units[place].reference.toStdString());
        ASSERT_NO_FATAL_FAILURE(OpenUnit(Offer().Header().m_nIdOffer, Offer().Units().m_arrUnitRows[place].IDOFFERRIGHE));
        Offer().CreateDetailDump(true);
        QFile copy(QStringLiteral("dmp/") + DumpGrid::FileName(Offer(), true));
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(copy.readAll());
        QFile kept(TestArtefactPath(QStringLiteral("whole-offer-detail-%1-%2.txt").arg(QLatin1String(GetParam())).arg(place + 1)));
        if (kept.open(QIODevice::WriteOnly | QIODevice::Truncate))
            kept.write(text.toUtf8());

        QHash<QString, double> values;
        double extras = 0.0;
        QStringList previous;
        for (const QString& row : text.split(u'\n')) {
            QStringList cells = row.split(u'\t');
            for (QString& cell : cells)
                cell = cell.trimmed();
            cells.removeAll(QString());
            if (!cells.isEmpty() && cells == previous && AmountsOn(row, locale).size() > 0)
                ADD_FAILURE() << "a priced line twice in a row: " << qPrintable(row);
            previous = cells;
            const QList<double> amounts = AmountsOn(row, locale);
            if (cells.size() < 2 || amounts.isEmpty())
                continue;
            values.insert(cells.first().section(u',', 0, 0), amounts.last());
            if (cells.first() == QStringLiteral("Crane"))
                extras += amounts.last();
        }
        const double sections = values.value(PrintText(70640));
        const double transport = values.value(PrintText(70630).section(u',', 0, 0));
        const double total = values.value(PrintText(79120));
        EXPECT_GT(sections, 0.0);
        EXPECT_DOUBLE_EQ(values.value(PrintText(70600)), extras);
        EXPECT_NEAR(transport, units[place].transport, 0.005);
        EXPECT_NEAR(total, sections + extras + transport, 0.005) << "the total holds what is listed above it";
        // each discount cut to cents, the price rounded up from five cents
        qint64 cents = std::llround(total * 100.0);
        cents = cents * qint64(100.0 - kDiscount) / 100;
        cents = cents * qint64(100.0 - kSecondDiscount) / 100;
        EXPECT_EQ(values.value(PrintText(70620)), double((cents + 45 + 50) / 100));
        EXPECT_DOUBLE_EQ(values.value(PrintText(70620)), units[place].price);
    }
}

INSTANTIATE_TEST_SUITE_P(PrintLanguages, WholeOfferPrint, testing::Values("English", "Italiano", "Finnish"));

} // namespace
