#include "ui/SavingFrameFixture.h"

#include "app/CZEFApp.h"
#include "app/InterfaceText.h"
#include "offer/COffer.h"
#include "offer/SampleTemplates.h"
#include "offer/widgets/CGXOfferWnd.h"
#include "offer/widgets/CSelOfferDlg.h"
#include "platform/messages/MessageBox.h"
#include "platform/uikit/CommandRouter.h"
#include "platform/uikit/PropertyList.h"
#include "sections/base/CBaseSect.h"
#include "sections/base/SectionTypeCodes.h"
#include "ui/CDlgStart.h"
#include "ui/CMyDialogBar.h"
#include "ui/CWorkspacePropsBar.h"
#include "ui/CommandIds.h"
#include "ui/SizeSelectionAnswer.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int kAddPanelFilter = 31010;
constexpr int kAddBagFilter = 31012;
// why a unit without sections is not saved as a template
constexpr int kTextTemplateNeedsASection = 994250;

class OfferCommandsTest : public SavingFrameTest
{
protected:
    COffer& Offer() const { return *document.GetOffer(); }
    bool Enabled(int command) { return frame->Commands().state(command).enabled; }
    bool Run(int command) { return frame->Commands().execute(command); }

    int Count(const char* sql) { return SavingFrameTest::Count(appSessions().m_dbOfferte, sql); }

    // a filter and a fan with its plenum, as the palette's commands add them, then a price
    void AddPricedSections()
    {
        for (const int command : {31010, 31015})
            ASSERT_TRUE(Run(command)) << command;
        Offer().EditFigures().m_curUnitPrice = Currency(9800, 0);
    }
};

TEST_P(OfferCommandsTest, AnOfferFromNewToDeleted)
{
    platform::MessageCapture capture;
    EXPECT_TRUE(Run(CommandId::NewOffer));
    EXPECT_FALSE(Enabled(CommandId::NewUnit)) << "an offer that is not stored takes no second unit";
    EXPECT_FALSE(Enabled(CommandId::SizeSelection)) << "the wizard sizes sections, and there are none";
    EXPECT_FALSE(Enabled(CommandId::DeleteUnit));
    EXPECT_FALSE(Enabled(CommandId::DeleteOffer));

    for (const int command : {31010, 31015})
        ASSERT_TRUE(Run(command)) << command;
    EXPECT_TRUE(Enabled(CommandId::SizeSelection));
    EXPECT_FALSE(Enabled(CommandId::SaveOffer)) << "no price yet";
    view.hints.clear();
    frame->ApplySelectedModel(4);
    EXPECT_EQ(Offer().Unit().m_nIdModel, 4);
    EXPECT_EQ(view.hints.value(0), 3) << "the views write their controls first";
    EXPECT_TRUE(view.hints.contains(4));
    EXPECT_GT(Offer().Figures().m_dUnitLength, 0.0);

    Offer().EditFigures().m_curUnitPrice = Currency(9800, 0);
    ASSERT_TRUE(Run(CommandId::SaveOffer));
    const qint32 idOffer = Offer().Header().m_nIdOffer;
    ASSERT_NE(idOffer, -1);

    // a new unit stays in the offer, and its save adds a unit row there
    EXPECT_TRUE(Enabled(CommandId::NewUnit));
    EXPECT_TRUE(Run(CommandId::NewUnit));
    EXPECT_EQ(Offer().Header().m_nIdOffer, idOffer);
    EXPECT_EQ(Offer().Units().m_nIdUnitRow, -1);
    EXPECT_EQ(Offer().GetSectionCount(), 0);
    EXPECT_TRUE(frame->GetSectionViews().isEmpty());
    AddPricedSections();
    ASSERT_TRUE(Run(CommandId::SaveOffer));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM OFFERTE"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM OFFERTE_RIGHE"), 2);

    // opened again at its first unit, which is deleted: a new unit of the same offer follows
    ASSERT_TRUE(frame->OnOpenOfferById(idOffer));
    const qint32 firstUnit = Offer().Units().m_arrUnitRows.first().IDOFFERRIGHE;
    EXPECT_EQ(Offer().Units().m_nIdUnitRow, firstUnit);
    EXPECT_GT(Offer().GetSectionCount(), 0);
    const QString unitEntry = frame->GetUnitCombo()->currentText();
    capture.answerNext(platform::MessageAnswer::Yes);
    EXPECT_TRUE(Run(CommandId::DeleteUnit));
    EXPECT_TRUE(capture.texts().contains(InterfaceText(25130) + u'\n' + unitEntry + QStringLiteral(" ?")))
        << qPrintable(capture.texts().join(u'|'));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM OFFERTE_RIGHE"), 1);
    EXPECT_EQ(Offer().Header().m_nIdOffer, idOffer);
    EXPECT_EQ(Offer().Units().m_nIdUnitRow, -1);
    EXPECT_EQ(Offer().Units().m_arrUnitRows.size(), 1);
    EXPECT_TRUE(frame->GetSectionViews().isEmpty());

    // No keeps the offer; Yes deletes its units, then an empty new offer
    capture.answerNext(platform::MessageAnswer::No);
    EXPECT_TRUE(Run(CommandId::DeleteOffer));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM OFFERTE_RIGHE"), 1);
    const OfferHeader& header = Offer().Header();
    ASSERT_FALSE(header.m_strCustomer.isEmpty());
    EXPECT_EQ(capture.texts().last(), QStringLiteral("Delete the whole offer %1/%2 (%3)?")
                                          .arg(header.m_strProgrs.trimmed())
                                          .arg(header.m_nYear)
                                          .arg(header.m_strCustomer))
        << qPrintable(capture.texts().last());
    capture.answerNext(platform::MessageAnswer::Yes);
    EXPECT_TRUE(Run(CommandId::DeleteOffer));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM OFFERTE_RIGHE"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM OFFERTE"), 0);
    EXPECT_EQ(Offer().Header().m_nIdOffer, -1);
    EXPECT_TRUE(Offer().Units().m_arrUnitRows.isEmpty());
    EXPECT_FALSE(Enabled(CommandId::DeleteOffer));
}

// A unit without sections, after Delete unit, New unit or New offer, shows nothing of the unit
// before it: the unit list keeps the offer's other units, the property pane has none of its fan
// figures, and there is nothing to price.
TEST_P(OfferCommandsTest, AUnitWithoutSectionsShowsNothingOfTheUnitBefore)
{
    platform::MessageCapture capture;
    const platform::PropertyList& pane = *frame->GetPropertiesPane()->GetPropertyList();
    // the minimum fan efficiency computed for the last complete fan
    const QString fanEfficiency = InterfaceText(911125);
    const auto shows = [&pane](const QString& caption) {
        for (int group = 0; group < pane.GetGroupCount(); ++group)
            for (int row = 0; row < pane.GetPropertyCount(group); ++row)
                if (pane.GetPropertyCaption(group, row) == caption)
                    return true;
        return false;
    };
    const auto expectNothingOfTheUnitBefore = [&](const char* after) {
        SCOPED_TRACE(after);
        EXPECT_EQ(Offer().GetSectionCount(), 0);
        EXPECT_FALSE(shows(fanEfficiency));
        EXPECT_FALSE(Enabled(CommandId::PriceCalculation));
        EXPECT_TRUE(frame->GetUnitBar()->Text(CMyDialogBar::Price).isEmpty());
    };
    ASSERT_TRUE(Run(CommandId::NewOffer));
    for (int unit = 0; unit < 2; ++unit) {
        if (unit > 0)
            ASSERT_TRUE(Run(CommandId::NewUnit));
        ASSERT_TRUE(Run(31010));
        frame->ApplySelectedModel(4);
        // the filter complete, as its form makes it once it has read its catalogue rows
        CBaseSect& filter = *Offer().GetSection(0);
        filter.LoadAccessoryCatalogue(theApp.m_pRsAccessories);
        filter.LoadMachineData(Offer().Unit().m_nIdModel);
        filter.m_state.loaded = true;
        filter.m_state.calculated = true;
        filter.SetCalcError(0);
        ASSERT_TRUE(Offer().AreAllSectionsReady()) << int(Offer().FirstIncompleteSection().lack);
        Offer().EditFigures().m_curUnitPrice = Currency(9800, 0);
        ASSERT_TRUE(Run(CommandId::SaveOffer)) << qPrintable(capture.texts().join(u'|'));
    }
    const qint32 idOffer = Offer().Header().m_nIdOffer;
    // the figures a unit with a supply fan left
    Offer().EditEcodesign().m_dLastFanEff = 62.0;
    Offer().EditEcodesign().m_dMinFanEffTier1 = 55.3;
    frame->UpdateUnitBar();
    ASSERT_TRUE(shows(fanEfficiency));
    ASSERT_TRUE(Run(CommandId::NewUnit));
    expectNothingOfTheUnitBefore("new unit");

    ASSERT_TRUE(frame->OnOpenOfferById(idOffer));
    Offer().EditEcodesign().m_dLastFanEff = 62.0;
    Offer().EditEcodesign().m_dMinFanEffTier1 = 55.3;
    capture.answerNext(platform::MessageAnswer::Yes);
    ASSERT_TRUE(Run(CommandId::DeleteUnit));
    expectNothingOfTheUnitBefore("delete unit");
    EXPECT_EQ(frame->GetUnitCombo()->count(), 1) << "the offer's other unit";

    Offer().EditEcodesign().m_dLastFanEff = 62.0;
    Offer().EditEcodesign().m_dMinFanEffTier1 = 55.3;
    ASSERT_TRUE(Run(CommandId::NewOffer));
    expectNothingOfTheUnitBefore("new offer");
}

TEST_P(OfferCommandsTest, DeletingTheLastUnitStartsANewOfferOfItsMode)
{
    platform::MessageCapture capture;
    for (const bool templateMode : {false, true}) {
        EXPECT_TRUE(Run(templateMode ? CommandId::NewTemplateOffer : CommandId::NewOffer));
        EXPECT_EQ(Enabled(CommandId::NewTemplateUnit), templateMode);
        AddPricedSections();
        ASSERT_TRUE(Run(templateMode ? CommandId::SaveUnitAsTemplate : CommandId::SaveOffer)) << templateMode;
        ASSERT_EQ(Offer().Units().m_arrUnitRows.size(), 1) << templateMode;
        capture.answerNext(platform::MessageAnswer::Yes);
        EXPECT_TRUE(Run(CommandId::DeleteUnit));
        EXPECT_TRUE(capture.texts().join(u'|').contains(
            QStringLiteral(" ?\nIt is the last unit of the offer: the offer is deleted with it.")))
            << qPrintable(capture.texts().join(u'|'));
        EXPECT_EQ(Offer().Header().m_nIdOffer, -1) << templateMode;
        EXPECT_EQ(Offer().Session().m_bTemplateMode, templateMode);
        EXPECT_TRUE(Offer().Session().m_bNewOffer);
    }
}

// A template made from nothing: the new template unit is empty and stays a template while the
// palette builds it and the size selection gives it its model; saved, it opens again as the
// template it was.
TEST_P(OfferCommandsTest, ATemplateUnitBuiltAndSizedStaysATemplate)
{
    platform::MessageCapture capture;
    EXPECT_TRUE(Run(CommandId::NewTemplateOffer));
    EXPECT_TRUE(Run(CommandId::NewTemplateUnit));
    EXPECT_TRUE(Offer().Session().m_bTemplateMode);
    EXPECT_EQ(Offer().GetSectionCount(), 0);
    EXPECT_TRUE(frame->GetSectionViews().isEmpty());
    EXPECT_EQ(Offer().Units().m_nIdUnitRow, -1);

    for (const int command : {31010, 31015})
        ASSERT_TRUE(Run(command)) << command;
    const int sections = Offer().GetSectionCount();
    ASSERT_GT(sections, 0);
    frame->ApplySelectedModel(4);
    EXPECT_EQ(Offer().Unit().m_nIdModel, 4);
    EXPECT_EQ(Offer().GetSectionCount(), sections) << "the palette's sections stay";
    EXPECT_TRUE(Offer().Session().m_bTemplateMode);
    EXPECT_TRUE(Enabled(CommandId::SaveUnitAsTemplate));

    ASSERT_TRUE(Run(CommandId::SaveUnitAsTemplate)) << qPrintable(capture.texts().join(u'|'));
    ASSERT_EQ(Offer().Units().m_arrUnitRows.size(), 1) << qPrintable(capture.texts().join(u'|'));
    const qint32 idTemplate = Offer().Header().m_nIdOffer;

    EXPECT_TRUE(Run(CommandId::NewTemplateOffer));
    EXPECT_EQ(Offer().GetSectionCount(), 0);
    ASSERT_TRUE(frame->OnOpenOfferById(idTemplate)) << qPrintable(capture.texts().join(u'|'));
    EXPECT_TRUE(Offer().Session().m_bTemplateMode);
    EXPECT_EQ(Offer().Unit().m_nIdModel, 4);
    EXPECT_EQ(Offer().GetSectionCount(), sections);

    // a stored template sized again is taken from the templates database and is then the offer's:
    // with no offer of the offers database open, a new one
    frame->ApplySelectedModel(5);
    EXPECT_FALSE(Offer().Session().m_bTemplateMode);
    EXPECT_EQ(Offer().GetSectionCount(), sections);
    EXPECT_EQ(Offer().Header().m_nIdOffer, -1);
    EXPECT_EQ(Offer().Units().m_nIdUnitRow, -1);
    EXPECT_TRUE(Offer().Session().m_bNewOffer);
}

// A unit template holds at least one section: the save of an empty unit says why it stores
// nothing. A new template starts without the model of the unit before it, so that a template
// saved before it is sized is listed without one.
TEST_P(OfferCommandsTest, AnEmptyUnitIsNoTemplateAndANewOneHasNoModelOfTheUnitBefore)
{
    platform::MessageCapture capture;
    ASSERT_TRUE(Run(CommandId::NewOffer));
    ASSERT_TRUE(Run(kAddPanelFilter));
    bool sized = false;
    AnswerSizeSelection(6000, QStringLiteral("SAMPLE 06"), sized);
    ASSERT_TRUE(Run(CommandId::SizeSelection));
    ASSERT_TRUE(sized);
    capture.answerNext(platform::MessageAnswer::No);
    ASSERT_TRUE(Run(CommandId::NewTemplateOffer));
    EXPECT_TRUE(Offer().Unit().m_strModelCode.isEmpty());
    const int templates = SavingFrameTest::Count(appSessions().m_dbTemplate, "SELECT COUNT(*) FROM OFFERTE_RIGHE");
    capture.clear();

    EXPECT_TRUE(Enabled(CommandId::SaveUnitAsTemplate));
    ASSERT_TRUE(Run(CommandId::SaveUnitAsTemplate));
    EXPECT_EQ(capture.texts(), QStringList{InterfaceText(kTextTemplateNeedsASection)});
    EXPECT_TRUE(sheet.modes.isEmpty()) << "nothing to describe";
    EXPECT_EQ(SavingFrameTest::Count(appSessions().m_dbTemplate, "SELECT COUNT(*) FROM OFFERTE_RIGHE"), templates);
    EXPECT_EQ(Offer().Units().m_nIdUnitRow, -1);
    EXPECT_TRUE(Offer().Session().m_bTemplateMode);

    // with a section it is stored, without the model the unit before had
    ASSERT_TRUE(Run(kAddPanelFilter));
    capture.clear();
    ASSERT_TRUE(Run(CommandId::SaveUnitAsTemplate));
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'|'));
    ASSERT_NE(Offer().Units().m_nIdUnitRow, -1);
    CRowset stored;
    ASSERT_TRUE(appSessions().m_dbTemplate.query(QStringLiteral("SELECT sigla FROM OFFERTE_RIGHE WHERE IDOFFERRIGHE = ?"),
                                                 {Offer().Units().m_nIdUnitRow}, stored));
    ASSERT_TRUE(stored.hasRow());
    EXPECT_TRUE(stored.text(1).isEmpty()) << qPrintable(stored.text(1));
}

// A stored template the user goes on building: the size selection (F2) resizes the unit on the
// screen, the sections added since the save included, and takes it into an offer as before.
TEST_P(OfferCommandsTest, SizingAStoredTemplateKeepsWhatWasAddedSinceItsSave)
{
    platform::MessageCapture capture;
    ASSERT_TRUE(Run(CommandId::NewTemplateOffer));
    ASSERT_TRUE(Run(kAddPanelFilter));
    ASSERT_TRUE(Run(CommandId::SaveUnitAsTemplate)) << qPrintable(capture.texts().join(u'|'));
    ASSERT_NE(Offer().Units().m_nIdUnitRow, -1);
    ASSERT_TRUE(Run(kAddBagFilter));

    bool sized = false;
    AnswerSizeSelection(6000, QStringLiteral("SAMPLE 06"), sized);
    ASSERT_TRUE(Run(CommandId::SizeSelection));
    ASSERT_TRUE(sized);
    EXPECT_EQ(Offer().Unit().m_strModelCode, u"SAMPLE 06");
    EXPECT_EQ(Offer().GetAirFlow(99), 6000);
    QList<int> types;
    for (int i = 0; i < Offer().GetSectionCount(); ++i)
        types.append(Offer().GetSection(i)->GetTypeCode());
    EXPECT_EQ(types, (QList<int>{SectionType::PanelFilter, SectionType::BagFilter}));
    EXPECT_EQ(frame->GetSectionViews().size(), 2);
    // the bar gives the length of the two filters in their frame, not the frame alone
    const double lengthMm = Offer().Figures().m_dUnitLength;
    EXPECT_GT(lengthMm, 2.0 * Offer().GetProfileSize());
    EXPECT_TRUE(frame->GetUnitBar()->Text(CMyDialogBar::Dimensions).startsWith(QStringLiteral("L%1x").arg(lengthMm)))
        << qPrintable(frame->GetUnitBar()->Text(CMyDialogBar::Dimensions));
    EXPECT_FALSE(Offer().Session().m_bTemplateMode);
    EXPECT_EQ(Offer().Units().m_nIdUnitRow, -1);
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'|'));
}

// A unit taken from a unit template opened with File > Open template joins the offer that was
// open, as a new unit: the template is the one chosen in the list, and its save touches neither
// another offer of the offers database nor the template.
TEST_P(OfferCommandsTest, AUnitFromAnOpenedTemplateJoinsTheOpenOfferAndTouchesNoOther)
{
    platform::MessageCapture capture;
    ASSERT_TRUE(SampleTemplates::Add());
    // two stored offers of a unit each; in fresh databases the first has the keys of the
    // templates' offer and of its first template
    QList<qint32> offers;
    for (const char* customer : {"First customer", "Second customer"}) {
        ASSERT_TRUE(Run(CommandId::NewOffer));
        AddPricedSections();
        frame->ApplySelectedModel(4);
        Offer().EditFigures().m_curUnitPrice = Currency(9800, 0);
        sheet.customer = QString::fromLatin1(customer);
        ASSERT_TRUE(Run(CommandId::SaveOffer)) << qPrintable(capture.texts().join(u'|'));
        offers.append(Offer().Header().m_nIdOffer);
    }
    const auto storedUnits = [](qint32 idOffer) {
        CRowset rows;
        EXPECT_TRUE(appSessions().m_dbOfferte.query(
            QStringLiteral("SELECT IDOFFERRIGHE, RIFERIMENTO, IDSALVATAGGIO FROM OFFERTE_RIGHE WHERE IDOFFER = ? "
                           "ORDER BY IDOFFERRIGHE"),
            {idOffer}, rows));
        QStringList units;
        for (bool more = rows.moveFirst(); more; more = rows.moveNext())
            units.append(QStringLiteral("%1 %2 %3").arg(rows.toLong(1)).arg(rows.text(2), rows.text(3)));
        return units;
    };
    const QStringList firstOfferUnits = storedUnits(offers.first());
    const int templateUnits = SavingFrameTest::Count(appSessions().m_dbTemplate, "SELECT COUNT(*) FROM OFFERTE_RIGHE");

    // the second offer opened, a new unit, then the fourth template of the list opened
    ASSERT_TRUE(frame->OnOpenOfferById(offers.last()));
    ASSERT_TRUE(Run(CommandId::NewUnit));
    qint32 chosenTemplate = -1;
    QTimer::singleShot(0, [&chosenTemplate] {
        auto* start = qobject_cast<CDlgStart*>(QApplication::activeModalWidget());
        ASSERT_TRUE(start);
        // the window says what it opens
        EXPECT_EQ(start->windowTitle(), InterfaceText(28001));
        EXPECT_FALSE(start->windowTitle().isEmpty());
        CGXOfferWnd& units = start->OfferPage()->UnitList();
        ASSERT_GE(units.Grid().GetRowCount(), 4);
        chosenTemplate = units.GetRowKey(4);
        units.Grid().SetCurrentCell(4, 1);
        start->OkButton().click();
    });
    ASSERT_TRUE(Run(CommandId::OpenTemplate));
    ASSERT_NE(chosenTemplate, -1);
    EXPECT_EQ(Offer().Units().m_nIdUnitRow, chosenTemplate) << "the template chosen, not the list's first";
    EXPECT_TRUE(Offer().Session().m_bTemplateMode);
    EXPECT_EQ(Offer().Header().m_strCustomer, u"Second customer") << "the open offer's header stays";
    const int sections = Offer().GetSectionCount();
    ASSERT_GT(sections, 0);

    // the size selection takes the template's sections into the offer
    frame->ApplySelectedModel(Offer().Unit().m_nIdModel);
    EXPECT_FALSE(Offer().Session().m_bTemplateMode);
    EXPECT_EQ(Offer().GetSectionCount(), sections);
    EXPECT_EQ(Offer().Header().m_nIdOffer, offers.last());
    EXPECT_EQ(Offer().Header().m_strCustomer, u"Second customer");
    EXPECT_EQ(Offer().Units().m_nIdUnitRow, -1);
    EXPECT_FALSE(Offer().Session().m_bNewOffer);
    EXPECT_FALSE(OfferInfoChoices(Offer(), OfferInfoChoices::Mode::Save).CanChoose(OfferInfoChoices::SaveChoice::ChangeUnit))
        << "the unit is not stored anywhere in the offers database";

    Offer().EditFigures().m_curUnitPrice = Currency(12400, 0);
    sheet.customer = QStringLiteral("Second customer");
    ASSERT_TRUE(Run(CommandId::SaveOffer)) << qPrintable(capture.texts().join(u'|'));
    EXPECT_EQ(sheet.offered.last(), OfferInfoChoices::SaveChoice::NewUnit);
    EXPECT_EQ(Offer().Header().m_nIdOffer, offers.last());
    ASSERT_EQ(storedUnits(offers.last()).size(), 2);
    CRowset stored;
    ASSERT_TRUE(appSessions().m_dbOfferte.query(
        QStringLiteral("SELECT r.IDOFFER, COUNT(*) FROM OFFERTE_RIGHE r JOIN OFFERTA_SEZIONI s "
                       "ON s.IDOfferRighe = r.IDOFFERRIGHE WHERE r.IDOFFERRIGHE = ? AND s.Crea = 0 GROUP BY r.IDOFFER"),
        {Offer().Units().m_nIdUnitRow}, stored));
    EXPECT_EQ(stored.toLong(1), offers.last());
    EXPECT_EQ(stored.toLong(2), sections) << "the template's sections, in the second offer";
    EXPECT_EQ(frame->GetUnitCombo()->count(), 2);
    // nothing of the first offer moved, nor of the templates
    EXPECT_EQ(storedUnits(offers.first()), firstOfferUnits);
    CRowset first;
    ASSERT_TRUE(appSessions().m_dbOfferte.query(QStringLiteral("SELECT CLIENTE FROM OFFERTE WHERE IDOFFER = ?"),
                                                {offers.first()}, first));
    EXPECT_EQ(first.text(1), u"First customer");
    EXPECT_EQ(SavingFrameTest::Count(appSessions().m_dbTemplate, "SELECT COUNT(*) FROM OFFERTE_RIGHE"), templateUnits);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM OFFERTE"), 2);
}

// An extra price line belongs to the unit it was entered for: a unit taken from a template
// opened after it neither shows nor stores it, and the unit that holds it keeps it.
TEST_P(OfferCommandsTest, AnExtraPriceLineStaysWithItsOwnUnit)
{
    platform::MessageCapture capture;
    ASSERT_TRUE(SampleTemplates::Add());
    ASSERT_TRUE(Run(CommandId::NewOffer));
    AddPricedSections();
    frame->ApplySelectedModel(4);
    Offer().EditFigures().m_curUnitPrice = Currency(9800, 0);
    Offer().EditLines().m_arrExtraPrices.append({QStringLiteral("Commissioning"), Currency(500, 0)});
    ASSERT_TRUE(Run(CommandId::SaveOffer)) << qPrintable(capture.texts().join(u'|'));
    const qint32 firstUnit = Offer().Units().m_nIdUnitRow;

    for (int unit = 2; unit <= 3; ++unit) {
        QTimer::singleShot(0, [] {
            auto* start = qobject_cast<CDlgStart*>(QApplication::activeModalWidget());
            ASSERT_TRUE(start);
            start->OfferPage()->UnitList().Grid().SetCurrentCell(1, 1);
            start->OkButton().click();
        });
        ASSERT_TRUE(Run(CommandId::OpenTemplate));
        ASSERT_TRUE(Offer().Session().m_bTemplateMode) << unit;
        EXPECT_TRUE(Offer().Lines().m_arrExtraPrices.isEmpty()) << unit << ": the template has no line of its own";
        frame->ApplySelectedModel(Offer().Unit().m_nIdModel);
        ASSERT_FALSE(Offer().Session().m_bTemplateMode) << unit;
        EXPECT_TRUE(Offer().Lines().m_arrExtraPrices.isEmpty()) << unit;
        Offer().EditFigures().m_curUnitPrice = Currency(12400, 0);
        ASSERT_TRUE(Run(CommandId::SaveOffer)) << qPrintable(capture.texts().join(u'|'));
        EXPECT_EQ(Offer().Units().m_arrUnitRows.size(), unit);
    }
    EXPECT_EQ(Count("SELECT COUNT(*) FROM EXTRA_PREZZI"), 1) << "one line, entered once";

    // the unit it was entered for has it, stored and on reopening
    ASSERT_TRUE(frame->OnOpenOfferById(Offer().Header().m_nIdOffer));
    ASSERT_EQ(Offer().Units().m_nIdUnitRow, firstUnit);
    ASSERT_EQ(Offer().Lines().m_arrExtraPrices.size(), 1);
    EXPECT_EQ(Offer().Lines().m_arrExtraPrices[0].DESCR, u"Commissioning");
    EXPECT_EQ(Offer().Lines().m_arrExtraPrices[0].PREZZO, Currency(500, 0));
}

TEST_P(OfferCommandsTest, AFailedOpenSaysSo)
{
    platform::MessageCapture capture;
    AddPricedSections();
    EXPECT_FALSE(frame->OnOpenOfferById(424242));
    EXPECT_EQ(capture.texts().last(), QStringLiteral("Can't open selected offer"));
    // the window goes on with a new offer
    EXPECT_TRUE(Run(CommandId::NewOffer));
    EXPECT_TRUE(frame->GetSectionViews().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Engines, OfferCommandsTest, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         EngineName);

} // namespace
