#include "offer/widgets/CDlgImportOfferta.h"

#include "offer/OfferTablesFixture.h"

#include <QDate>
#include <QLineEdit>

namespace {

class ImportDialogTest : public OfferTablesTest
{
protected:
    int NextNumber()
    {
        CDlgImportOfferta dialog(Offers());
        EXPECT_TRUE(dialog.OnInitDialog());
        return dialog.m_nProgr;
    }
};

} // namespace

TEST_P(ImportDialogTest, OffersTheNextNumberOfTheYear)
{
    const int year = QDate::currentDate().year();
    EXPECT_EQ(NextNumber(), 1);
    AddOffer(Offers(), {{QStringLiteral("ANNO"), year}, {QStringLiteral("PROGR"), 41}});
    AddOffer(Offers(), {{QStringLiteral("ANNO"), year - 1}, {QStringLiteral("PROGR"), 90}});
    EXPECT_EQ(NextNumber(), 42);
    // a number beyond any plausible one counts as none
    AddOffer(Offers(), {{QStringLiteral("ANNO"), year}, {QStringLiteral("PROGR"), 20000}});
    EXPECT_EQ(NextNumber(), 1);
}

TEST_P(ImportDialogTest, OkTakesTheFileAndTheNumber)
{
    CDlgImportOfferta dialog(Offers());
    ASSERT_TRUE(dialog.OnInitDialog());
    dialog.findChild<QLineEdit*>(QStringLiteral("File"))->setText(QStringLiteral(" /in/anna2024-7.txp "));
    dialog.findChild<QLineEdit*>(QStringLiteral("Number"))->setText(QStringLiteral("O'8"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_strFilePath, QStringLiteral("/in/anna2024-7.txp"));
    EXPECT_EQ(dialog.m_strProgrs, QStringLiteral("O'8"));
    EXPECT_EQ(dialog.m_nIdAgenzia, 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, ImportDialogTest, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         EngineTestName);
