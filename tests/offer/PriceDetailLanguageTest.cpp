#include "app/AppDatabases.h"
#include "app/CLanguage.h"
#include "app/CZEFApp.h"
#include "offer/COffer.h"
#include "offer/DumpGrid.h"
#include "platform/grid/CCoreGrid.h"
#include "platform/grid/GridLayoutFile.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/other/CFiltri.h"
#include "support/PriceDetailTesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

// The catalogue's descriptions in a unit's price detail follow the print language: the price
// table's articles (the silencer's splitters and filler strips, priced as pieces) and the pieces
// costed by their sheet (the panel filter's guide rails). A text the language lacks prints as the
// table stores it.

namespace {

using namespace SectionType;

constexpr int kLabel = 3;

class PriceDetailLanguage : public SampleUnitPriceDetailTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SampleUnitPriceDetailTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(MakeSampleModelUnit(offer, {{PanelFilter}, {Silencer}}));
        // the choices of the sections' forms: the silencer's splitter length
        for (int i = 0; i < offer.GetSectionCount(); ++i)
            offer.GetSection(i)->LoadAccessoryCatalogue(theApp.m_pRsAccessories, -1);
        auto* filter = dynamic_cast<CFiltri*>(offer.GetSection(0));
        ASSERT_TRUE(filter);
        filter->SetAccessoryValue(260, 755);
        ASSERT_TRUE(filter->CanChangeTo(true)) << qPrintable(capture.texts().join(u'\n'));
        ASSERT_TRUE(offer.CheckSectionsComplete()) << qPrintable(capture.texts().join(u'\n'));
    }
    void TearDown() override
    {
        g_PrintLanguage = savedPrintLanguage;
        SampleUnitPriceDetailTest::TearDown();
    }

    // the labels of the price detail printed in that language
    QStringList PrintedLabels(const char* language)
    {
        EXPECT_TRUE(g_PrintLanguage.Open(QString::fromLatin1(language)));
        EXPECT_GT(offer.CreateDetailDump(true), Currency()) << qPrintable(capture.texts().join(u'\n'));
        CCoreGrid dump;
        std::unique_ptr<GridParam> layout = GridLayoutFile::Read(DumpGrid::LayoutPath(offer));
        EXPECT_TRUE(layout) << "the dump's layout is written";
        QStringList labels;
        if (!layout)
            return labels;
        dump.SetParam(std::move(layout));
        for (int row = 1; row <= dump.GetRowCount(); ++row)
            labels.append(dump.GetValueRowCol(row, kLabel));
        return labels;
    }

    const CLanguage savedPrintLanguage = g_PrintLanguage;
};

TEST_F(PriceDetailLanguage, ArticlesAndPiecesPrintInThePrintLanguage)
{
    const struct
    {
        const char* language;
        QStringList articles;
        QString guideRail;
    } cases[] = {
        {"English", {"Silencer splitter, per m2 (sample)", "Silencer filler strip, per m (sample)"},
         "Filter guide rail (sample) "},
        {"Italiano",
         {"Setto del silenziatore, al m2 (esempio)", "Riempimento del silenziatore, al m (esempio)"},
         "Guida dei filtri (esempio) "},
        {"Finnish", {"Äänenvaimentimen rima, m2 (esimerkki)", "Äänenvaimentimen täytelista, m (esimerkki)"},
         "Suodatinkisko (esimerkki) "},
    };
    for (const auto& c : cases) {
        const QStringList labels = PrintedLabels(c.language);
        for (const QString& article : c.articles) {
            EXPECT_TRUE(labels.contains(article)) << c.language << ": " << qPrintable(article);
        }
        // the rail's label goes on with its developed size
        const auto rail = std::find_if(labels.cbegin(), labels.cend(),
                                       [&c](const QString& label) { return label.startsWith(c.guideRail); });
        ASSERT_NE(rail, labels.cend()) << c.language;
        EXPECT_TRUE(rail->endsWith(u" mm")) << qPrintable(*rail);
    }
}

// A language without the texts of an article and of a piece prints what their tables store.
TEST_F(PriceDetailLanguage, WithoutTextInTheLanguageTheStoredDescriptionPrints)
{
    CRowset article;
    ASSERT_TRUE(appSessions().m_dbPrezzi.query(
        QStringLiteral("SELECT IDDESCRDB, DESCRIZIONE FROM PREZZI WHERE CODINTERNO = 'SETTOSIL'"), {}, article));
    ASSERT_TRUE(article.hasRow());
    CRowset piece;
    ASSERT_TRUE(appSessions().m_dbMacchine.query(
        QStringLiteral("SELECT IDDESCRDB, DESCRIZIONE FROM LAMIERATI WHERE IDSEZIONE = 10"), {}, piece));
    ASSERT_TRUE(piece.hasRow());
    for (const CRowset* row : {&article, &piece}) {
        ASSERT_GE(row->toLong(1), 1);
        ASSERT_TRUE(appSessions().m_dbLanguage.ExecuteSQL(QStringLiteral("DELETE FROM \"Italiano\" WHERE IDDESCR = ?"),
                                                          {row->toLong(1)}));
    }
    const QStringList labels = PrintedLabels("Italiano");
    EXPECT_TRUE(labels.contains(article.text(2))) << "the stored description";
    EXPECT_TRUE(labels.contains(QStringLiteral("Riempimento del silenziatore, al m (esempio)")))
        << "the other article keeps its text";
    EXPECT_TRUE(std::any_of(labels.cbegin(), labels.cend(),
                            [&piece](const QString& label) { return label.startsWith(piece.text(2) + u' '); }))
        << qPrintable(piece.text(2));
}

} // namespace
