#include "ui/SavingFrameFixture.h"
#include "ui/HumidifierForms.h"

#include "app/AppDatabases.h"
#include "offer/COffer.h"
#include "platform/messages/MessageBox.h"
#include "platform/uikit/CommandRouter.h"
#include "platform/uikit/StatusBar.h"
#include "sections/base/CBaseSect.h"
#include "sections/other/CSilenziatore.h"
#include "sections/other/widgets/CSilenziatoreView.h"
#include "support/GridChoice.h"
#include "platform/uikit/PropertyList.h"
#include "ui/CMyDialogBar.h"
#include "ui/CWorkspaceBar.h"
#include "ui/CWorkspacePropsBar.h"
#include "ui/CommandIds.h"

#include <QAction>
#include <QComboBox>
#include <QRegularExpression>

using platform::MessageAnswer;
using platform::MessageCapture;

namespace {

// the palette's commands of a pack humidifier, which is complete on a model once calculated, and
// of a multizone section, which reads no catalogue data yet
constexpr int kAddPackHumidifier = 31006;
constexpr int kAddMultizone = 31023;
constexpr int kAddSilencer = 31020;
constexpr int kSampleModel = 4;

class UnitFiguresTest : public SavingFrameTest
{
protected:
    COffer& Offer() const { return *document.GetOffer(); }
    bool Run(int command) { return frame->Commands().execute(command); }
    QString Bar(CMyDialogBar::Control control) const { return frame->GetUnitBar()->Text(control); }

    // A unit of pack humidifiers on the sample model with an extra price line, priced as the
    // price sheet prices it and saved; its weight and price as the unit bar then shows them.
    void SavePricedUnit(int humidifiers, const Currency& extra, QString& weight, QString& price)
    {
        for (int i = 0; i < humidifiers; ++i)
            ASSERT_TRUE(Run(kAddPackHumidifier));
        frame->ApplySelectedModel(kSampleModel);
        ASSERT_NO_FATAL_FAILURE(CalculateHumidifiersInTheirForms(*frame, Offer()));
        ASSERT_TRUE(Offer().AreAllSectionsReady());
        Offer().EditLines().m_arrExtraPrices.append({QStringLiteral("Commissioning"), extra});
        Offer().CreateDetailDump();
        ASSERT_TRUE(Offer().HasPrice());
        frame->UpdateUnitBar();
        weight = Bar(CMyDialogBar::Weight);
        price = Bar(CMyDialogBar::Price);
        ASSERT_TRUE(Run(CommandId::SaveOffer));
    }

    // the unit's length in the unit bar's "LxWxH mm"
    int BarLength() const
    {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^L(\\d+)x")).match(Bar(CMyDialogBar::Dimensions));
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }

    QAction* Price() const { return frame->Commands().action(CommandId::PriceCalculation); }
    QString StatusPrompt() const { return frame->GetStatusBar()->paneText(0); }
};

TEST_P(UnitFiguresTest, AnOpenedUnitShowsItsOwnPriceAndWeight)
{
    QString lightWeight, lightPrice, heavyWeight, heavyPrice;
    SavePricedUnit(1, Currency(100, 0), lightWeight, lightPrice);
    const qint32 offer = Offer().Header().m_nIdOffer;
    ASSERT_TRUE(Run(CommandId::NewUnit));
    SavePricedUnit(3, Currency(250, 0), heavyWeight, heavyPrice);
    ASSERT_NE(lightWeight, heavyWeight);
    ASSERT_NE(lightPrice, heavyPrice);

    // the heavy unit is shown; the offer opens at its first unit, the light one
    ASSERT_TRUE(frame->OnOpenOfferById(offer));
    EXPECT_EQ(Bar(CMyDialogBar::Weight), lightWeight);
    EXPECT_EQ(Bar(CMyDialogBar::Price), lightPrice);
    EXPECT_FALSE(Offer().HasUnsavedChanges());

    // and the unit list switches back to the heavy one
    MessageCapture capture;
    capture.answerNext(MessageAnswer::Yes);
    QComboBox& units = *frame->GetUnitCombo();
    ASSERT_EQ(units.count(), 2);
    units.setCurrentIndex(1);
    emit units.activated(1);
    EXPECT_EQ(Bar(CMyDialogBar::Weight), heavyWeight);
    EXPECT_EQ(Bar(CMyDialogBar::Price), heavyPrice);
}

TEST_P(UnitFiguresTest, TheGreyedPriceCommandNamesTheFirstIncompleteSectionAndWhatItLacks)
{
    frame->Commands().updateCommands();
    EXPECT_FALSE(Price()->isEnabled()) << "a unit without sections has nothing to price";
    const QString tip = Price()->toolTip();
    EXPECT_TRUE(StatusPrompt().isEmpty()) << "and no section lacks anything";

    const auto expectGreyed = [&](const QString& section, const QString& lack, const char* what) {
        frame->Commands().updateCommands();
        const QString reason =
            QStringLiteral("No price until section %1 is complete: %2").arg(section, lack);
        EXPECT_FALSE(Price()->isEnabled()) << what;
        EXPECT_EQ(Price()->toolTip(), tip + u'\n' + reason) << what;
        EXPECT_EQ(StatusPrompt(), reason) << what;
    };

    ASSERT_TRUE(Run(kAddPackHumidifier));
    const QString first = QStringLiteral("1 (%1)").arg(Offer().GetSection(0)->m_strName);
    expectGreyed(first, QStringLiteral("the unit has no model yet (size selection)"), "no model");

    frame->ApplySelectedModel(kSampleModel);
    // on its model the humidifier still waits for its form's Calculate
    expectGreyed(first, QStringLiteral("not calculated"), "humidifier not calculated");

    ASSERT_NO_FATAL_FAILURE(CalculateHumidifiersInTheirForms(*frame, Offer()));
    frame->Commands().updateCommands();
    EXPECT_TRUE(Price()->isEnabled());
    EXPECT_EQ(Price()->toolTip(), tip);
    EXPECT_TRUE(StatusPrompt().isEmpty());

    Offer().GetSection(0)->m_state.calculated = false;
    expectGreyed(first, QStringLiteral("not calculated"), "not calculated");

    Offer().GetSection(0)->m_state.calculated = true;
    // a multi-zone section on a model the catalogue gives it no row for
    ASSERT_TRUE(appSessions().m_dbMacchine.ExecuteSQL(QStringLiteral("DELETE FROM MULTIZONA WHERE IDMacchina = ?"),
                                                      {kSampleModel}));
    ASSERT_TRUE(Run(kAddMultizone));
    const int multizone = Offer().GetSectionCount() - 1;
    expectGreyed(QStringLiteral("%1 (%2)").arg(multizone + 1).arg(Offer().GetSection(multizone)->m_strName),
                 QStringLiteral("no catalogue data for the unit's model"), "no catalogue data");
}

// A silencer from the palette on a unit with a model: its own form, its length choice in the unit's
// length, priced, saved and opened again with the length chosen.
TEST_P(UnitFiguresTest, TheSilencersLengthChoiceReachesTheUnitAndIsStored)
{
    ASSERT_TRUE(Run(kAddPackHumidifier));
    ASSERT_TRUE(Run(kAddSilencer));
    // the humidifier calculated before the size selection
    ASSERT_NO_FATAL_FAILURE(CalculateHumidifiersInTheirForms(*frame, Offer()));
    frame->ApplySelectedModel(kSampleModel);
    ASSERT_TRUE(Offer().AreAllSectionsReady()) << "the silencer is complete on a model";
    // the junctions placed around it
    QList<int> types;
    for (int i = 0; i < Offer().GetSectionCount(); ++i)
        types.append(Offer().GetSection(i)->GetTypeCode());
    ASSERT_EQ(types, (QList<int>{18, 25, 20, 25}));
    const int silencer = 2;
    auto* view = qobject_cast<CSilenziatoreView*>(frame->GetSectionViews().value(silencer));
    ASSERT_NE(view, nullptr) << "its own form, not the plain grid form";

    frame->OnShowSectionView(silencer);
    const int before = BarLength();
    ASSERT_GT(before, 0);
    ASSERT_TRUE(ChooseInGrid(view->Grid(), CSilenziatore::kLengthKind, CSilenziatore::kLength1500));
    // 1600 mm of section in place of 1000 mm
    EXPECT_EQ(BarLength(), before + 600);
    const double length = Offer().GetSection(silencer)->GetLength();
    EXPECT_TRUE(frame->GetSectionFormPane()->windowTitle().contains(QStringLiteral(" %1 mm").arg(length)))
        << qPrintable(frame->GetSectionFormPane()->windowTitle());

    Offer().CreateDetailDump();
    EXPECT_TRUE(Offer().HasPrice());
    ASSERT_TRUE(Run(CommandId::SaveOffer));
    const qint32 offer = Offer().Header().m_nIdOffer;
    ASSERT_TRUE(Run(CommandId::NewUnit));
    ASSERT_TRUE(frame->OnOpenOfferById(offer));
    ASSERT_EQ(Offer().GetSectionCount(), 4);
    CBaseSect* reopened = Offer().GetSection(silencer);
    ASSERT_EQ(reopened->GetTypeCode(), 20);
    EXPECT_EQ(reopened->GetAccessoryValue(CSilenziatore::kLengthKind), CSilenziatore::kLength1500);
    EXPECT_EQ(reopened->GetLength(), length);
}

// The pane's caption gives the shown section's length and weight; the silencer's priced pieces
// weigh as their articles before pricing as after, and the caption follows as the unit bar does.
TEST_P(UnitFiguresTest, ThePanesCaptionShowsTheSectionsWeightBeforeAndAfterPricing)
{
    ASSERT_TRUE(Run(kAddPackHumidifier));
    ASSERT_TRUE(Run(kAddSilencer));
    ASSERT_NO_FATAL_FAILURE(CalculateHumidifiersInTheirForms(*frame, Offer()));
    frame->ApplySelectedModel(kSampleModel);
    const int silencer = 2;
    ASSERT_EQ(Offer().GetSectionCount(), 4) << "junctions around the silencer";
    frame->OnShowSectionView(silencer);
    const double before = Offer().GetSection(silencer)->GetWeight();
    EXPECT_GT(before, 0.0);
    const QString shown = frame->GetSectionFormPane()->windowTitle();
    EXPECT_TRUE(shown.contains(QStringLiteral(" %1 kg").arg(before, 0, 'f', 1))) << qPrintable(shown);

    Offer().CreateDetailDump();
    ASSERT_TRUE(Offer().HasPrice());
    frame->UpdateUnitBar();
    const double priced = Offer().GetSection(silencer)->GetWeight();
    EXPECT_EQ(priced, before);
    const QString caption = frame->GetSectionFormPane()->windowTitle();
    EXPECT_TRUE(caption.contains(QStringLiteral(" %1 kg").arg(priced, 0, 'f', 1))) << qPrintable(caption);
}

// The property pane shows the customer of the offer opened and the figures of the unit loaded:
// nothing of the unit shown before stays, also when the unit loaded is not complete.
TEST_P(UnitFiguresTest, ThePropertyPaneShowsTheLoadedUnitsCustomerAndFiguresOnly)
{
    platform::PropertyList& pane = *frame->GetPropertiesPane()->GetPropertyList();
    const auto rows = [&pane](int group) {
        QStringList captions;
        for (int row = 0; group < pane.GetGroupCount() && row < pane.GetPropertyCount(group); ++row)
            captions.append(pane.GetPropertyCaption(group, row));
        return captions;
    };
    const QString minimumEfficiency = QStringLiteral("Minimum fan efficiency, tier 1");

    // offer 1: a complete unit whose fan efficiencies were worked out
    sheet.customer = QStringLiteral("Aalto Ltd");
    QString weight, price;
    SavePricedUnit(1, Currency(100, 0), weight, price);
    const qint32 complete = Offer().Header().m_nIdOffer;
    // offer 2: a unit with a section not complete yet, kept with its extra price
    ASSERT_TRUE(Run(CommandId::NewOffer));
    sheet.customer = QStringLiteral("Botnia Oy");
    ASSERT_TRUE(Run(kAddPackHumidifier));
    ASSERT_TRUE(Run(kAddMultizone));
    Offer().EditLines().m_arrExtraPrices.append({QStringLiteral("Commissioning"), Currency(50, 0)});
    ASSERT_TRUE(Run(CommandId::SaveOffer));
    const qint32 incomplete = Offer().Header().m_nIdOffer;

    ASSERT_TRUE(frame->OnOpenOfferById(complete));
    EXPECT_EQ(pane.GetPropertyValue(CWorkspacePropsBar::OfferGroup, 0), QStringLiteral("Aalto Ltd"));
    ASSERT_GT(pane.GetGroupCount(), CWorkspacePropsBar::EcodesignGroup);
    // the figures its fan efficiencies gave
    Offer().EditEcodesign().m_dLastFanEff = 55.0;
    Offer().EditEcodesign().m_dMinFanEffTier1 = 48.25;
    frame->UpdateUnitBar();
    ASSERT_TRUE(rows(CWorkspacePropsBar::EcodesignGroup).contains(minimumEfficiency));

    ASSERT_TRUE(frame->OnOpenOfferById(incomplete));
    EXPECT_EQ(pane.GetPropertyValue(CWorkspacePropsBar::OfferGroup, 0), QStringLiteral("Botnia Oy"));
    EXPECT_TRUE(rows(CWorkspacePropsBar::ModuleGroup).isEmpty()) << "no modules of the unit before";
    EXPECT_TRUE(rows(CWorkspacePropsBar::EcodesignGroup).isEmpty()) << "no ecodesign figures of the unit before";

    ASSERT_TRUE(frame->OnOpenOfferById(complete));
    EXPECT_EQ(pane.GetPropertyValue(CWorkspacePropsBar::OfferGroup, 0), QStringLiteral("Aalto Ltd"));
    EXPECT_FALSE(rows(CWorkspacePropsBar::EcodesignGroup).contains(minimumEfficiency))
        << "the unit has no fan: no fan efficiencies of another unit";
    EXPECT_FALSE(rows(CWorkspacePropsBar::EcodesignGroup).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Engines, UnitFiguresTest, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         EngineName);

} // namespace
