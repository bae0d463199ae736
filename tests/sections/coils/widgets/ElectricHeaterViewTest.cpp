/*
 * Works the heater form as a user does, typing a power and pressing the button, and then compares
 * the heater, the unit price, the messages and the notifications sent. Most tests turn on whether
 * the heater counts as calculated: typing voids that state, and the button stores the power and
 * restores it, or refuses the power with a message. The button is disabled until the form has
 * received a recompute hint, so the tests that press it send that hint first. A counter for
 * section changes and a recorder for fan hints show how often each effect occurs.
 */
#include "app/InterfaceText.h"
#include "offer/COffer.h"
#include "offer/CZEFDoc.h"
#include "platform/messages/MessageBox.h"
#include "platform/values/Currency.h"
#include "platform/values/LocaleNumbers.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/coils/CBatteriaElettricaSect.h"
#include "sections/coils/CoilTestUnit.h"
#include "sections/coils/FanHintRecorder.h"
#include "sections/coils/widgets/CBatteriaElettricaView.h"
#include "support/OfferBackedUnit.h"
#include "support/SampleCatalogue.h"
#include "support/SampleEnglishTest.h"
#include "support/ScopedSectionConfig.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

// The electric heater form on a heater of a new offer whose document the form follows.

namespace {

using V = CBatteriaElettricaView;

class ElectricHeaterViewTest : public SampleEnglishTest
{
protected:
    void SetUp() override
    {
        SampleEnglishTest::SetUp();
        ASSERT_TRUE(catalogue.ready());
        document.OnNewDocument();
        offer = std::make_unique<OfferBackedUnit>(*document.GetOffer());
        SizeUnit(*offer);
        // SAMPLE 10 takes heaters of 6 to 68 kW
        offer->EditUnit().m_nIdModel = 10;
        heater = dynamic_cast<CBatteriaElettricaSect*>(offer->CreateSection(SectionType::ElectricHeater, -1));
        ASSERT_NE(heater, nullptr);
        offer->RenumberSections(false);
        // Reads the data of the model set above, so it has to follow that line; the limits of 6
        // and 68 kW in the messages are those of this model.
        heater->LoadMachineData(offer->Unit().m_nIdModel);
        heater->m_state.loaded = true;
        // Two ways out of the form are watched: the handler counts the section changes, and the
        // recorder, added as a view of the document, receives the hints sent to the fans.
        previousHandler = SetSectionChangedHandler([this] { ++sectionChanged; });
        document.AddView(&hints);
    }
    void TearDown() override
    {
        // Both point into this fixture, so they are taken away before its members are destroyed.
        document.RemoveView(&hints);
        SetSectionChangedHandler(previousHandler);
    }

    std::unique_ptr<V> Open()
    {
        auto view = std::make_unique<V>(&document);
        view->m_pSect = heater;
        view->m_nTypeCode = heater->GetTypeCode();
        // Sends no recompute hint, so the form is returned with its button still disabled.
        view->OnInitialUpdate();
        return view;
    }
    static QLineEdit& Edit(const V& view, int id) { return *qobject_cast<QLineEdit*>(view.Control(id)); }
    static QPushButton& Button(const V& view) { return *qobject_cast<QPushButton*>(view.Control(V::IDC_CALCULATE)); }
    // The user replaces the power, key by key.
    static void TypePower(V& view, const QString& text)
    {
        QLineEdit& power = Edit(view, V::IDC_POWER);
        // With the old text selected, the first key replaces it. Real key events are needed
        // because the form tells a user's edit from a text it writes itself.
        power.selectAll();
        QTest::keyClicks(&power, text);
    }

    SampleCatalogue catalogue;
    FanHintRecorder hints;
    ScopedSectionConfig config;
    CZEFDoc document;
    std::unique_ptr<OfferBackedUnit> offer;  // the document's offer
    // Belongs to the offer that created it; the form and the tests only point to it.
    CBatteriaElettricaSect* heater = nullptr;
    SectionChangedHandler previousHandler;
    int sectionChanged = 0;
    platform::MessageCapture capture;
};

TEST_F(ElectricHeaterViewTest, TheFormShowsThePowerItsCaptionsAndADisabledButton)
{
    heater->heater.powerKw = 12.5;
    auto view = Open();
    EXPECT_EQ(ReadTypedNumber(Edit(*view, V::IDC_POWER).text()), 12.5);
    EXPECT_EQ(qobject_cast<QLabel*>(view->Control(V::IDC_POWER_CAPTION))->text(), InterfaceText(V::kPowerText));
    EXPECT_FALSE(InterfaceText(V::kPowerText).trimmed().isEmpty());
    EXPECT_EQ(Button(*view).text(), InterfaceText(V::kCalculateText));
    EXPECT_FALSE(Button(*view).isEnabled());
    // The form is never shown in this test, so isVisible() would be false for each control;
    // isHidden() tells which one was hidden on purpose.
    EXPECT_TRUE(view->Control(V::IDC_STAGES)->isHidden());
    EXPECT_FALSE(view->Control(V::IDC_POWER)->isHidden());
}

TEST_F(ElectricHeaterViewTest, TypingVoidsTheCalculationAndTheButtonMakesItAgain)
{
    heater->heaterResult.calculated = true;
    // The split index and the heater's place in the upper row, set here, decide the pair of flags
    // expected in the fan hint at the end.
    offer->EditUnit().m_nSplitIndex = 3;
    heater->m_place.onTop = true;
    auto view = Open();
    view->OnUpdate(nullptr, HintRecompute, nullptr);
    ASSERT_TRUE(Button(*view).isEnabled());
    EXPECT_TRUE(heater->heaterResult.calculated) << "the form's own writes are no edit";

    // A price has to stand before the edit, or its removal could not be seen.
    offer->EditFigures().m_curUnitPrice = Currency(1000, 0);
    TypePower(*view, QStringLiteral("18.5"));
    EXPECT_FALSE(heater->heaterResult.calculated);
    EXPECT_EQ(heater->heater.powerKw, 0.0) << "typing alone does not store";
    // the drawing, the price and the bar say at once that the heater waits, once per edit
    EXPECT_EQ(offer->Figures().m_curUnitPrice, Currency());
    // "18.5" takes four keys but gives one notification: the first key voids the calculation, and
    // the others find it already void.
    EXPECT_EQ(sectionChanged, 1);
    EXPECT_TRUE(hints.hints.empty()) << "no fan chooses again while the user types";

    // The edit has cleared the price, so it is set again to show that the calculation clears it
    // too.
    offer->EditFigures().m_curUnitPrice = Currency(1000, 0);
    QTest::mouseClick(&Button(*view), Qt::LeftButton);
    EXPECT_TRUE(heater->heaterResult.calculated);
    EXPECT_EQ(heater->heater.powerKw, 18.5);
    EXPECT_TRUE(heater->IsComplete());
    EXPECT_EQ(offer->Figures().m_curUnitPrice, Currency());
    EXPECT_EQ(sectionChanged, 2) << "the unit drawing is repainted";
    ASSERT_EQ(hints.hints.size(), 1);
    EXPECT_EQ(hints.hints[0], std::make_pair(true, true)) << "before the split, upper row";
}

TEST_F(ElectricHeaterViewTest, ANegativePowerIsRefusedAndNothingIsCalculated)
{
    heater->heater.powerKw = 5.0;
    auto view = Open();
    view->OnUpdate(nullptr, HintRecompute, nullptr);
    TypePower(*view, QStringLiteral("-3"));
    QTest::mouseClick(&Button(*view), Qt::LeftButton);
    EXPECT_EQ(capture.texts().size(), 1);
    EXPECT_FALSE(heater->heaterResult.calculated);
    EXPECT_EQ(heater->heater.powerKw, 5.0);
    // The heater was not calculated to begin with, so typing has nothing to void and nobody is
    // notified.
    EXPECT_EQ(sectionChanged, 0);
}

// A calculated heater whose typed power is refused: the field shows the power it holds, and the
// heater, the drawing and the price agree that it waits for Calcola.
TEST_F(ElectricHeaterViewTest, ARefusedPowerLeavesTheHeaterWaitingAndSaysSo)
{
    heater->heater.powerKw = 20.0;
    heater->heaterResult.calculated = true;
    auto view = Open();
    view->OnUpdate(nullptr, HintRecompute, nullptr);
    offer->EditFigures().m_curUnitPrice = Currency(9400, 0);
    // 100 lies above the model's limit of 68 kW.
    TypePower(*view, QStringLiteral("100"));
    QTest::mouseClick(&Button(*view), Qt::LeftButton);
    EXPECT_EQ(capture.texts().size(), 1);
    // The field goes back to the 20 kW the heater holds, but its calculation does not come back,
    // as typing had already voided it.
    EXPECT_EQ(ReadTypedNumber(Edit(*view, V::IDC_POWER).text()), 20.0);
    EXPECT_FALSE(heater->IsComplete());
    EXPECT_FALSE(document.GetOffer()->AreAllSectionsReady());
    EXPECT_FALSE(document.GetOffer()->HasPrice()) << "no price stands for a heater that waits";
    // The one notification comes from the typing; the refused press adds none.
    EXPECT_EQ(sectionChanged, 1) << "the drawing's tick follows";
}

// The form names the field and the model's range in words, and shows the last power taken again.
TEST_F(ElectricHeaterViewTest, APowerOutsideTheModelsRangeIsRefusedInWords)
{
    const struct
    {
        const char* typed;
        const char* message;
    } cases[] = {
        {"0", "Power (kW) must lie between 6 and 68; 0 cannot be taken."},
        {"-5", "Power (kW) must lie between 6 and 68; -5 cannot be taken."},
        {"999999999", "Power (kW) must lie between 6 and 68; 999999999 cannot be taken."},
        {"68.5", "Power (kW) must lie between 6 and 68; 68.5 cannot be taken."},
    };
    // 20 lies within the range and is the last power taken, so each refusal has to leave it in the
    // heater and bring it back to the field.
    heater->heater.powerKw = 20.0;
    auto view = Open();
    view->OnUpdate(nullptr, HintRecompute, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The messages are cleared for each case, so the comparison below sees only its own.
        capture.clear();
        TypePower(*view, QString::fromLatin1(c.typed));
        QTest::mouseClick(&Button(*view), Qt::LeftButton);
        // The refused number is quoted in full: 999999999 appears without an exponent or
        // separators.
        EXPECT_EQ(capture.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_FALSE(heater->heaterResult.calculated);
        EXPECT_FALSE(heater->IsComplete());
        EXPECT_EQ(heater->heater.powerKw, 20.0);
        EXPECT_EQ(ReadTypedNumber(Edit(*view, V::IDC_POWER).text()), 20.0);
    }
    EXPECT_EQ(sectionChanged, 0);
    // The upper limit itself is accepted: 68 is taken, while 68.5 was refused above.
    TypePower(*view, QStringLiteral("68"));
    QTest::mouseClick(&Button(*view), Qt::LeftButton);
    EXPECT_TRUE(heater->IsComplete());
    EXPECT_EQ(heater->heater.powerKw, 68.0);
}

// A new heater's power is not yet given: the form written back as shown stores nothing and says
// nothing, and Calcola refuses the power as if typed.
TEST_F(ElectricHeaterViewTest, APowerNotYetGivenIsRefusedOnlyByCalcola)
{
    auto view = Open();
    view->OnUpdate(nullptr, HintRecompute, nullptr);
    // Writes the fields back into the heater. The 0 shown lies outside 6 to 68 but is still what
    // the heater holds, so it passes without a message.
    EXPECT_TRUE(view->UpdateData(true));
    EXPECT_TRUE(capture.texts().isEmpty());

    QTest::mouseClick(&Button(*view), Qt::LeftButton);
    // The same unchanged 0 is refused here, because the button checks the power even when nobody
    // has typed one.
    EXPECT_EQ(capture.texts(), QStringList{QStringLiteral("Power (kW) must lie between 6 and 68; 0 cannot be taken.")});
    EXPECT_FALSE(heater->heaterResult.calculated);
    EXPECT_EQ(sectionChanged, 0);
}

TEST_F(ElectricHeaterViewTest, EnterMovesTheFocusOnAndDoesNotCalculate)
{
    auto view = Open();
    view->OnUpdate(nullptr, HintRecompute, nullptr);
    view->resize(view->minimumSize());
    view->show();
    QApplication::setActiveWindow(view.get());
    // Keyboard focus needs an active window, and activation may take a while; the test stops here
    // if it does not happen.
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    QWidget* power = view->Control(V::IDC_POWER);
    power->setFocus();
    // 9 lies within the range, so a press of the button by mistake would calculate the heater and
    // could not hide behind a refusal.
    TypePower(*view, QStringLiteral("9"));
    QTest::keyClick(power, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), view->Control(V::IDC_CALCULATE));
    EXPECT_FALSE(heater->heaterResult.calculated);
    EXPECT_EQ(sectionChanged, 0);
}

// Opening a unit calculates its heater in the model: the form's recompute only shows it.
TEST_F(ElectricHeaterViewTest, TheRecomputeHintCalculatesNothing)
{
    // No row expects a calculation, whether the unit is loading or not and whether a power is
    // given or not. Only production mode makes a difference, as it leaves the button disabled.
    const struct
    {
        const char* what;
        double powerKw;
        bool loading;
        bool production;
        bool calculated;
        bool enabled;
    } cases[] = {
        {"a recompute", 30.0, false, false, false, true},
        {"the unit being opened", 30.0, true, false, false, true},
        {"production data being edited", 30.0, true, true, false, false},
        {"a template's heater, its power never typed", 0.0, true, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The heater, the session and the counter are shared by the cases, so each case sets them
        // all anew before opening its own form.
        heater->heaterResult.calculated = false;
        heater->heater.powerKw = c.powerKw;
        offer->EditSession().m_bLoading = c.loading;
        offer->EditSession().m_bProductionMode = c.production;
        sectionChanged = 0;
        auto view = Open();
        view->OnUpdate(nullptr, HintRecompute, nullptr);
        EXPECT_EQ(heater->heaterResult.calculated, c.calculated);
        EXPECT_EQ(sectionChanged, c.calculated ? 1 : 0);
        EXPECT_EQ(Button(*view).isEnabled(), c.enabled);
        EXPECT_EQ(heater->heater.powerKw, c.powerKw);
        EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
    }
    // Puts the session flags back, as the last case leaves the unit marked as loading.
    offer->EditSession().m_bLoading = false;
    offer->EditSession().m_bProductionMode = false;
}

TEST_F(ElectricHeaterViewTest, StoredStagesStayThroughEveryCalculation)
{
    for (const qint32 stages : {1, 3}) {
        heater->heater.stages = stages;
        auto view = Open();
        view->OnUpdate(nullptr, HintRecompute, nullptr);
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(&Button(*view), Qt::LeftButton);
        EXPECT_EQ(heater->heater.stages, stages);
    }
}

TEST_F(ElectricHeaterViewTest, TheLoadedHintShowsTheSectionAndTheWriteHintStoresTheForm)
{
    auto view = Open();
    // Changed after the form was opened, so the field can show 42 only because the hint made it
    // read the heater again.
    heater->heater.powerKw = 42.0;
    view->OnUpdate(nullptr, HintSectionsLoaded, nullptr);
    EXPECT_EQ(ReadTypedNumber(Edit(*view, V::IDC_POWER).text()), 42.0);
    EXPECT_FALSE(heater->heaterResult.calculated);

    // The text is set without key events and the button is not pressed, so it is the write hint
    // alone that stores the 7.
    Edit(*view, V::IDC_POWER).setText(QStringLiteral("7"));
    view->OnUpdate(nullptr, HintWriteGrids, nullptr);
    EXPECT_EQ(heater->heater.powerKw, 7.0);
}

} // namespace
