#include "app/AppDatabases.h"
#include "app/CLanguage.h"
#include "app/DocumentHint.h"
#include "casing/ProductionBuild.h"
#include "casing/ProductionListing.h"
#include "drawings/ProductionDrawing.h"
#include "platform/cad/CadDrawing.h"
#include "offer/COffer.h"
#include "offer/CZEFDoc.h"
#include "offer/SampleTemplates.h"
#include "platform/db/CDBCmdBase.h"
#include "platform/grid/CCoreGrid.h"
#include "platform/messages/MessageBox.h"
#include "platform/messages/Notice.h"
#include "platform/settings/Profile.h"
#include "production/CasingModel.h"
#include "reports/CPrnGridView.h"
#include "reports/UnitReport.h"
#include "sections/base/CBaseSect.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/other/CFiltri.h"
#include "sections/other/FilterCodes.h"
#include "ui/CMainFrame.h"

#include "support/CompletedSections.h"
#include "support/GridCellTexts.h"
#include "support/SampleTemplateUnit.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

// Every shipped sample unit template walked the way a new user tries the program, in each sample
// language: opened, every section calculated, priced, printed as data sheets, its production data
// built and listed, its production drawing drawn and written as DXF. Nothing asks or warns, no
// text misses a value, and no text of the English table that the language lacks shows in what
// the unit prints or draws.

namespace {

using namespace SectionType;

// the filter data a customer gives, Pa
constexpr double kTypedCleanDropPa = 150.0;
constexpr double kTypedFinalDropPa = 505.0;

// Sections a maker charges nothing for beyond the casing they add.
bool PricedByCasingOnly(int typeCode)
{
    return typeCode == Junction || typeCode == Inspection || typeCode == EmptySection || typeCode == Plenum;
}

// The texts of the English table that the language has nowhere: shown in that language's output,
// they are English left untranslated. Texts of fewer than four letters (units, symbols) are left
// out: they are alike in every language.
QSet<QString> EnglishOnlyTexts(const QString& language)
{
    const auto texts = [](const QString& table) {
        QSet<QString> all;
        CRowset rows;
        EXPECT_TRUE(appSessions().m_dbLanguage.query(QStringLiteral("SELECT DESCR FROM \"%1\"").arg(table), {}, rows));
        for (bool more = rows.moveFirst(); more; more = rows.moveNext())
            all.insert(rows.value(1).toString().trimmed());
        return all;
    };
    const QSet<QString> own = texts(language);
    QSet<QString> englishOnly;
    for (const QString& text : texts(QStringLiteral("English"))) {
        qsizetype letters = 0;
        for (const QChar c : text)
            letters += c.isLetter() ? 1 : 0;
        if (letters >= 4 && !own.contains(text))
            englishOnly.insert(text);
    }
    return englishOnly;
}

// The texts a DXF file draws: the values (group codes 1 and 3) of the text, attribute and
// dimension entities of its drawing and of the blocks it inserts, not the names of its tables,
// objects and styles, nor the blocks it only keeps.
QStringList DxfTexts(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << qPrintable(path);
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    static const QStringList drawn{QStringLiteral("TEXT"), QStringLiteral("MTEXT"), QStringLiteral("ATTRIB"),
                                   QStringLiteral("DIMENSION")};
    // the texts and the inserted blocks of each block ("" the drawing itself)
    QHash<QString, QStringList> texts;
    QHash<QString, QStringList> inserts;
    QString section;
    QString block;
    QString entity;
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
        const QString code = lines.at(i).trimmed();
        const QString value = lines.at(i + 1).trimmed();
        if (code == u"0") {
            entity = value;
            if (value == u"ENDBLK")
                block = QStringLiteral("-");
            continue;
        }
        if (code == u"2" && entity == u"SECTION") {
            section = value;
            block = section == u"ENTITIES" ? QString() : QStringLiteral("-");
        } else if (code == u"2" && entity == u"BLOCK") {
            block = value;
        } else if (code == u"2" && entity == u"INSERT") {
            inserts[block].append(value);
        } else if ((code == u"1" || (code == u"3" && entity != u"DIMENSION")) && drawn.contains(entity)) {
            texts[block].append(value);
        }
    }
    QStringList found;
    QStringList pending{QString()};
    QSet<QString> seen;
    while (!pending.isEmpty()) {
        const QString name = pending.takeFirst();
        if (seen.contains(name))
            continue;
        seen.insert(name);
        found += texts.value(name);
        pending += inserts.value(name);
    }
    return found;
}

// The English-only texts among the output: a whole cell or text (less a closing colon), or a
// longer text of several words inside one.
QStringList Untranslated(const QStringList& output, const QSet<QString>& englishOnly)
{
    QStringList found;
    for (const QString& shown : output) {
        if (shown.isEmpty())
            continue;
        QString bare = shown;
        if (bare.endsWith(u':'))
            bare.chop(1);
        if (englishOnly.contains(shown) || englishOnly.contains(bare.trimmed())) {
            found.append(shown);
            continue;
        }
        for (const QString& english : englishOnly) {
            if (english.size() >= 16 && english.contains(u' ') && shown.contains(english)) {
                found.append(QStringLiteral("%1 (in \"%2\")").arg(english, shown));
                break;
            }
        }
    }
    found.removeDuplicates();
    return found;
}

// Texts with a value left out ("damper of , air flow"), a placeholder left in ("(V1)") or a
// layout code printed as it stands ("/d915400").
QStringList Unfilled(const QStringList& output)
{
    static const QRegularExpression gap(QStringLiteral(R"(\s,|\(V\d+\)|^/[dvt]\d)"));
    QStringList found;
    for (const QString& shown : output) {
        if (gap.match(shown).hasMatch())
            found.append(shown);
    }
    found.removeDuplicates();
    return found;
}

class SampleTemplateWalk : public testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        ASSERT_NO_FATAL_FAILURE(StartWithSampleTemplates(capture, QString::fromLatin1(GetParam())));
        ASSERT_TRUE(TestWorkingFolder::copyDataFolder(QStringLiteral("DWG")));
        ASSERT_TRUE(TestWorkingFolder::copyDataFolder(QStringLiteral("rpt")));
        document.OnNewDocument();
        frame = std::make_unique<CMainFrame>(document);
    }
    void TearDown() override
    {
        frame.reset();
        theApp.ExitInstance();
    }

    COffer& Offer() const { return *document.GetOffer(); }

    // The template opened, calculated and priced; every section a maker charges for has a price.
    // With `typedFilter` its first panel filter takes the customer's filter data.
    void OpenCalculateAndPrice(const QString& reference, bool typedFilter)
    {
        ASSERT_NO_FATAL_FAILURE(OpenSampleTemplate(Offer(), *frame, reference));
        if (typedFilter) {
            ASSERT_NO_FATAL_FAILURE(TypeFilterData());
        }
        ASSERT_EQ(CompleteSections(Offer()), QList<int>()) << qPrintable(Said());
        Offer().ComputeUnitLength();
        Offer().PriceLoadedUnit();
        EXPECT_TRUE(Offer().HasPrice());
        EXPECT_GT(Offer().Figures().m_curUnitPrice, Currency());
        for (int i = 0; i < Offer().GetSectionCount(); ++i) {
            const CBaseSect& section = *Offer().GetSection(i);
            if (!PricedByCasingOnly(section.GetTypeCode())) {
                EXPECT_GT(section.m_price.total, Currency())
                    << "section " << i + 1 << " (type " << section.GetTypeCode() << ") is free";
            }
        }
    }

    // The first panel filter's data typed by hand, as its form takes them.
    void TypeFilterData()
    {
        for (int i = 0; i < Offer().GetSectionCount(); ++i) {
            auto* filter = dynamic_cast<CFiltri*>(Offer().GetSection(i));
            if (!filter || filter->GetTypeCode() != PanelFilter)
                continue;
            filter->ApplyAccessoryValue(CFiltri::CellModelOption, FilterCode::kTypedCellData, false);
            filter->m_typed.description = QStringLiteral("F7");
            filter->m_typed.pockets = QStringLiteral("2");
            ASSERT_TRUE(filter->SetInput(CFiltri::Field::FinalPressureDrop, kTypedFinalDropPa));
            ASSERT_TRUE(filter->SetInput(CFiltri::Field::PressureDrop, kTypedCleanDropPa));
            ASSERT_TRUE(filter->SetInput(CFiltri::Field::Price, 240.0));
            return;
        }
        FAIL() << "no panel filter";
    }

    // The unit's data sheets, every layout found; their cells.
    QStringList DataSheets()
    {
        CPrnGridView report;
        BuildReport(Offer(), report, 0, nullptr, nullptr);
        EXPECT_GT(report.GetGrid().GetRowCount(), 0);
        EXPECT_TRUE(report.MissingTemplates().isEmpty()) << qPrintable(report.MissingTemplates().join(u' '));
        return GridCellTexts(report.GetGrid());
    }

    // The production data built and listed; the list's cells.
    QStringList ProductionData()
    {
        ProductionBuild(Offer()).Build(true);
        EXPECT_FALSE(Offer().UnitCasing().m_arrModulePanels.isEmpty());
        EXPECT_FALSE(Offer().UnitCasing().m_arrStructureProfiles.isEmpty());
        CCoreGrid grid;
        const int last = ProductionListing(Offer(), g_Language).Fill(grid, 0);
        EXPECT_GT(last, 0);
        return GridCellTexts(grid);
    }

    // The production drawing, its six views and then the side view with the plan and the title
    // block, each written as DXF into the offer's drawing folder; the texts of both files.
    QStringList DrawingAsDxf()
    {
        double textHeight = 0;
        ProductionDrawing drawing(Offer(), textHeight);
        EXPECT_TRUE(drawing.StartCadEngine());
        const QString path = drawing.OfferDrawingPath();
        drawing.RegenerateDrawing();
        EXPECT_GT(drawing.m_pDrawing->Graphics().Count(), 0);
        EXPECT_TRUE(drawing.SaveDrawingToFolder(ProductionDrawing::kSaveToOfferFolder));
        QStringList texts = DxfTexts(path);

        drawing.ApplyHint(HintProductionView, (ProductionDrawing::kOptionPlanAndTitleBlock << 16) | 1);
        EXPECT_TRUE(drawing.SaveDrawingToFolder(ProductionDrawing::kSaveToOfferFolder));
        const QStringList titled = DxfTexts(path);
        EXPECT_TRUE(titled.contains(Offer().Header().m_strCustomer)) << qPrintable(titled.join(u'|'));
        // the title block names the user as the settings call him, whatever the language
        texts += titled;
        texts.removeAll(platform::profile().readText(QStringLiteral("Options"), QStringLiteral("UserName")));
        return texts;
    }

    QString Said() const { return (capture.texts() + notices.texts()).join(u'\n'); }

    platform::MessageCapture capture;
    platform::NoticeCapture notices;
    TestWorkingFolder folder{DbEngine::SQLite};
    CZEFDoc document;
    std::unique_ptr<CMainFrame> frame;
};

INSTANTIATE_TEST_SUITE_P(Languages, SampleTemplateWalk, testing::Values("English", "Italiano", "Finnish"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace

TEST_P(SampleTemplateWalk, EverySampleTemplateWorksEndToEnd)
{
    const QString language = QString::fromLatin1(GetParam());
    const QSet<QString> englishOnly =
        language == u"English" ? QSet<QString>() : EnglishOnlyTexts(language);
    const QStringList references = SampleTemplates::References();
    ASSERT_EQ(references.size(), 7);
    // named in the language, each within the 80 characters of the unit reference column
    EXPECT_TRUE(Untranslated(references, englishOnly).isEmpty()) << qPrintable(references.join(u'\n'));
    for (const QString& reference : references)
        EXPECT_LE(reference.size(), 80) << qPrintable(reference);
    int number = 0;
    for (const QString& reference : references) {
        SCOPED_TRACE(qPrintable(reference));
        // the first template's filter is the customer's, typed by hand
        const bool typedFilter = number == 0;
        ASSERT_NO_FATAL_FAILURE(OpenCalculateAndPrice(reference, typedFilter));
        Offer().EditHeader().m_nYear = 2026;
        Offer().EditHeader().m_strProgrs = QString::number(++number);
        Offer().EditHeader().m_strCustomer = QStringLiteral("Walk");

        const QStringList sheets = DataSheets();
        if (typedFilter) {
            // its drops and class as typed, none of the catalogue's
            for (const double dropPa : {kTypedCleanDropPa, kTypedFinalDropPa}) {
                const QString typed = QStringLiteral(" %1 Pa").arg(dropPa);
                EXPECT_TRUE(std::any_of(sheets.begin(), sheets.end(), [&](const QString& cell) { return cell.contains(typed); }))
                    << dropPa << "\n" << qPrintable(sheets.join(u'|'));
            }
            EXPECT_TRUE(std::any_of(sheets.begin(), sheets.end(), [](const QString& cell) { return cell.contains(u" F7"); }));
        }
        const QStringList production = ProductionData();
        const QStringList drawn = DrawingAsDxf();

        EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(Said());
        EXPECT_TRUE(notices.notices().isEmpty()) << qPrintable(Said());
        const auto none = [](const char* what, const QStringList& found) {
            EXPECT_TRUE(found.isEmpty()) << what << ":\n" << qPrintable(found.join(u'\n'));
        };
        none("values left out", Unfilled(sheets + production + drawn));
        none("English in the data sheets", Untranslated(sheets, englishOnly));
        none("English in the production data", Untranslated(production, englishOnly));
        none("English in the drawing", Untranslated(drawn, englishOnly));
        capture.clear();
    }
}
