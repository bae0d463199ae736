#include "offer/OfferInfoChoices.h"

#include "OfferTablesFixture.h"
#include "app/AppGlobals.h"
#include "offer/COffer.h"
#include "offer/OfferNumberPrompt.h"
#include "platform/messages/MessageBox.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Mode = OfferInfoChoices::Mode;
using SaveChoice = OfferInfoChoices::SaveChoice;

// The save choices the sheet opens with, and what each writes into the save flags.
TEST(OfferInfoChoices, TheSaveChoiceFollowsTheOfferAndSetsTheSaveFlags)
{
    const struct
    {
        bool newOffer;
        qint32 unitPos;
        qint32 unitKey;
        SaveChoice opensWith;
        bool canChangeUnit;
        bool canAddUnit;
        bool customerEditable;
        bool orderTextsEditable;
    } cases[] = {
        // a new offer can only be saved as one
        {true, 1, -1, SaveChoice::NewOffer, false, false, true, true},
        {true, 1, 12, SaveChoice::NewOffer, false, false, true, true},
        // a new unit of a stored offer has nothing stored to change
        {false, 1, -1, SaveChoice::NewUnit, false, true, true, true},
        // a stored unit is changed where it stands; a later unit keeps the first unit's header
        {false, 1, 12, SaveChoice::ChangeUnit, true, true, true, true},
        {false, 2, 12, SaveChoice::ChangeUnit, true, true, false, false},
        {false, 3, -1, SaveChoice::NewUnit, false, true, false, false},
    };
    for (const auto& c : cases) {
        COffer offer;
        offer.EditSession().m_bNewOffer = c.newOffer;
        offer.EditUnit().m_nUnitPos = c.unitPos;
        offer.EditUnits().m_nIdUnitRow = c.unitKey;
        OfferInfoChoices choices(offer, Mode::Save);
        const QString where = QStringLiteral("new offer %1, place %2, key %3").arg(c.newOffer).arg(c.unitPos).arg(c.unitKey);
        EXPECT_EQ(choices.saveChoice, c.opensWith) << qPrintable(where);
        EXPECT_TRUE(choices.CanChoose(SaveChoice::NewOffer)) << qPrintable(where);
        EXPECT_EQ(choices.CanChoose(SaveChoice::ChangeUnit), c.canChangeUnit) << qPrintable(where);
        EXPECT_EQ(choices.CanChoose(SaveChoice::NewUnit), c.canAddUnit) << qPrintable(where);
        EXPECT_EQ(choices.CustomerEditable(), c.customerEditable) << qPrintable(where);
        EXPECT_EQ(choices.OrderTextsEditable(), c.orderTextsEditable) << qPrintable(where);
        EXPECT_EQ(choices.TermsEditable(), c.unitPos <= 1) << qPrintable(where);
        // a new offer takes the header anew, whatever the unit's place
        choices.saveChoice = SaveChoice::NewOffer;
        EXPECT_TRUE(choices.CustomerEditable()) << qPrintable(where);
        EXPECT_EQ(choices.OrderTextsEditable(), c.orderTextsEditable) << qPrintable(where);

        // printing edits every header field of any unit
        EXPECT_TRUE(OfferInfoChoices(offer, Mode::Print).CustomerEditable()) << qPrintable(where);
        EXPECT_TRUE(OfferInfoChoices(offer, Mode::Preview).OrderTextsEditable()) << qPrintable(where);
    }

    const struct
    {
        SaveChoice choice;
        bool newOffer;
        bool newUnit;
    } flags[] = {{SaveChoice::NewOffer, true, true}, {SaveChoice::ChangeUnit, false, false}, {SaveChoice::NewUnit, false, true}};
    for (const auto& f : flags) {
        COffer offer;
        offer.EditSession().m_bNewOffer = !f.newOffer;
        offer.EditSession().m_bNewUnit = !f.newUnit;
        OfferInfoChoices choices(offer, Mode::SaveTemplate);
        choices.saveChoice = f.choice;
        EXPECT_EQ(offer.Session().m_bNewOffer, !f.newOffer) << "nothing reaches the offer before OK";
        choices.Apply();
        EXPECT_EQ(offer.Session().m_bNewOffer, f.newOffer) << int(f.choice);
        EXPECT_EQ(offer.Session().m_bNewUnit, f.newUnit) << int(f.choice);
    }
}

TEST(OfferInfoChoices, OpeningResetsOnlyTheCadAndScaleFlagsAndOkWritesTheRest)
{
    COffer offer;
    offer.EditHeader().m_dtOffer = QDateTime(QDate(2020, 1, 2), QTime(9, 30));
    offer.EditHeader().m_strCustomer = QStringLiteral("Rossi");
    offer.EditHeader().m_strValidity = QStringLiteral("30 days");
    offer.EditHeader().m_bPrintCadSheet = true;
    offer.EditHeader().m_bSaveCadFile = true;
    g_bPrintScaledPrn = true;
    g_bDrawPrintScaled = true;

    OfferInfoChoices choices(offer, Mode::Print);
    EXPECT_EQ(choices.date, QDate::currentDate()) << "today is proposed, not the stored date";
    EXPECT_EQ(choices.customer, u"Rossi");
    EXPECT_FALSE(offer.Header().m_bPrintCadSheet);
    EXPECT_FALSE(offer.Header().m_bSaveCadFile);
    EXPECT_FALSE(g_bPrintScaledPrn);
    EXPECT_FALSE(g_bDrawPrintScaled);

    choices.customer = QStringLiteral("Bianchi");
    choices.orderTexts[4] = QStringLiteral("fifth");
    choices.quantity = 3;
    choices.printCadSheet = true;
    choices.validity = QStringLiteral("60 days");
    choices.date = QDate(2026, 5, 4);
    EXPECT_EQ(offer.Header().m_strCustomer, u"Rossi") << "a cancelled sheet leaves the offer as it was";
    EXPECT_EQ(offer.Header().m_dtOffer.date(), QDate(2020, 1, 2));
    choices.Apply();
    EXPECT_EQ(offer.Header().m_strCustomer, u"Bianchi");
    EXPECT_EQ(offer.Header().m_strHeaderLines[4], u"fifth");
    EXPECT_EQ(offer.Unit().m_nUnitCount, 3);
    EXPECT_TRUE(offer.Header().m_bPrintCadSheet);
    EXPECT_EQ(offer.Header().m_strValidity, u"60 days");
    EXPECT_EQ(offer.Header().m_dtOffer, QDateTime(QDate(2026, 5, 4), QTime(0, 0)));

    // a unit template has no terms to write; the documents are one at a time
    OfferInfoChoices templateChoices(offer, Mode::SaveTemplate);
    EXPECT_FALSE(templateChoices.HasTermsPage());
    templateChoices.validity = QStringLiteral("never");
    templateChoices.SetPdf(true);
    templateChoices.SetRtf(true);
    EXPECT_FALSE(templateChoices.Pdf());
    EXPECT_TRUE(templateChoices.Rtf());
    templateChoices.SetPdf(true);
    EXPECT_FALSE(templateChoices.Rtf());
    templateChoices.Apply();
    EXPECT_EQ(offer.Header().m_strValidity, u"60 days");

    // a print without the Word specification prints; clearing it clears not printing
    OfferInfoChoices print(offer, Mode::Print);
    EXPECT_TRUE(print.HasWordChoices());
    EXPECT_FALSE(OfferInfoChoices(offer, Mode::Preview).HasWordChoices());
    print.SetDoNotPrint(true);
    EXPECT_FALSE(print.DoNotPrint());
    print.SetWordDocument(true);
    print.SetDoNotPrint(true);
    EXPECT_TRUE(print.DoNotPrint());
    print.SetWordDocument(false);
    EXPECT_FALSE(print.DoNotPrint());
}

class FixedNumber : public OfferNumberPrompt
{
public:
    bool AskOfferNumber(QString& number) override
    {
        number = QStringLiteral("7");
        ++asked;
        return true;
    }
    int asked = 0;
};

using OfferInfoSaveTest = OfferTablesTest;

// What each choice of the sheet stores: the save flags the sheet writes on OK reach the save.
TEST_P(OfferInfoSaveTest, EachSaveChoiceStoresWhatItSays)
{
    FixedNumber number;
    COffer offer;
    offer.CreateSection(21, -1);
    const auto saveAs = [&](COffer& o, std::optional<SaveChoice> choice) {
        OfferInfoChoices choices(o, Mode::Save);
        if (choice)
            choices.saveChoice = *choice;
        choices.Apply();
        platform::MessageCapture capture;
        const bool saved = o.SaveOffer(number);
        EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
        return saved;
    };
    const auto count = [&](const char* sql, const QVariantList& values = {}) {
        return Count(Offers(), QString::fromLatin1(sql), values);
    };

    // a new offer, then saved twice more as the sheet proposes: one offer, one unit
    ASSERT_TRUE(saveAs(offer, std::nullopt));
    const qint32 offerKey = offer.Header().m_nIdOffer;
    ASSERT_TRUE(saveAs(offer, std::nullopt));
    ASSERT_TRUE(saveAs(offer, std::nullopt));
    EXPECT_EQ(number.asked, 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM OFFERTE"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM OFFERTE_RIGHE"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM OFFERTA_SEZIONI WHERE IDOfferRighe = ?", {offer.Units().m_nIdUnitRow}), 1);

    // reopened, changed and saved as proposed: still one unit, at its place
    COffer reopened;
    ASSERT_TRUE(reopened.LoadOffer(offerKey, -1));
    ASSERT_TRUE(reopened.LoadUnitSections());
    reopened.EditUnit().m_strReference = QStringLiteral("changed");
    ASSERT_TRUE(saveAs(reopened, std::nullopt));
    EXPECT_EQ(count("SELECT COUNT(*) FROM OFFERTE_RIGHE"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM OFFERTE_RIGHE WHERE Riferimento = 'changed' AND POSMACCHINA = 1"), 1);

    // a new unit of the offer takes the next place and leaves the first
    const qint32 first = reopened.Units().m_nIdUnitRow;
    reopened.EditUnit().m_strReference = QStringLiteral("second");
    ASSERT_TRUE(saveAs(reopened, SaveChoice::NewUnit));
    EXPECT_EQ(reopened.Header().m_nIdOffer, offerKey);
    EXPECT_NE(reopened.Units().m_nIdUnitRow, first);
    EXPECT_EQ(reopened.Unit().m_nUnitPos, 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM OFFERTE_RIGHE WHERE IDOffer = ?", {offerKey}), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM OFFERTE_RIGHE WHERE IDOFFERRIGHE = ? AND POSMACCHINA = 1", {first}), 1);

    // a new offer asks its number and takes the unit along; the first offer keeps its two units
    ASSERT_TRUE(saveAs(reopened, SaveChoice::NewOffer));
    EXPECT_EQ(number.asked, 2);
    EXPECT_NE(reopened.Header().m_nIdOffer, offerKey);
    EXPECT_EQ(reopened.Unit().m_nUnitPos, 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM OFFERTE"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM OFFERTE_RIGHE WHERE IDOffer = ?", {offerKey}), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM OFFERTE_RIGHE WHERE IDOffer = ?", {reopened.Header().m_nIdOffer}), 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, OfferInfoSaveTest, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         EngineTestName);

} // namespace
