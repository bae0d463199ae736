#include "ui/SavingFrameFixture.h"

#include "app/AppDatabases.h"
#include "app/AppGlobals.h"
#include "offer/COffer.h"
#include "offer/CSizeSelection.h"
#include "offer/SampleTemplates.h"
#include "offer/TreatmentDesign.h"
#include "offer/widgets/CGXOfferWnd.h"
#include "offer/widgets/CSelOfferDlg.h"
#include "offer/widgets/CDlgTratPage1.h"
#include "offer/widgets/CDlgTratSheet.h"
#include "offer/widgets/CDlgPrezzi.h"
#include "offer/widgets/CDlgPrezziSheet.h"
#include "offer/widgets/CSelAHUDlgPage1.h"
#include "offer/widgets/CSelAHUDlgSheet.h"
#include "app/InterfaceText.h"
#include "controls/CEditHNum.h"
#include "platform/messages/MessageBox.h"
#include "platform/uikit/CommandRouter.h"
#include "platform/uikit/PropertyList.h"
#include "platform/values/LocaleNumbers.h"
#include "platform/values/NumberHelpers.h"
#include "platform/values/Currency.h"
#include "production/CasingModel.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/widgets/CSectionGrid.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/base/widgets/CBaseGrid.h"
#include "sections/other/CPlenum.h"
#include "sections/coils/CBatteriaElettricaSect.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/CMultizonaSect.h"
#include "sections/coils/widgets/CBatteriaElettricaView.h"
#include "sections/other/CFiltri.h"
#include "sections/other/widgets/CFiltriView.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/FanAccessoryCodes.h"
#include "sections/fans/widgets/CVentilView.h"
#include "sections/coils/widgets/CBatteriaBaseView.h"
#include "sections/coils/widgets/CoilFormView.h"
#include "sections/coils/widgets/CBatteriaCondView.h"
#include "sections/coils/CoilCalculation.h"
#include "sections/humidifiers/CUmidificatore.h"
#include "sections/mixing/widgets/CBaseGridRT.h"
#include "sections/mixing/widgets/CCameraMiscelaView.h"
#include "support/CompletedSections.h"
#include "support/GridChoice.h"
#include "support/ShownUnitFigures.h"
#include "support/SampleModelUnit.h"
#include "ui/CDlgStart.h"
#include "ui/CDlgStartPage2.h"
#include "controls/CGrid1.h"
#include "offer/widgets/CTemplateTree.h"
#include "ui/CMyDialogBar.h"
#include "ui/CWorkspacePropsBar.h"
#include "ui/CZEFView.h"
#include "ui/ModuleCaptions.h"
#include "ui/CommandIds.h"
#include "ui/OptionsDialogAnswer.h"
#include "ui/SizeSelectionAnswer.h"

#include <functional>

#include <QAbstractButton>
#include <QComboBox>
#include <QTreeWidget>
#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

// Commands of the main window on a unit whose sections the user added from the palette and whose
// coils the user typed and rated in their forms: what the window shows follows each command.

namespace {

constexpr int kAddFilter = 31010;
constexpr int kAddHeatingCoil = 31031;
constexpr int kAddNozzleHumidifier = 31005;
constexpr int kAddFan = 31015;
constexpr int kAddTwoDamperChamber = 31019;
constexpr int kAddSilencer = 31020;
constexpr int kAddMultiZone = 31023;
// the sample catalogue's other value of the fan's supply
constexpr int kSupplyWithCasing = 9016;

class UnitCommandsFrameTest : public SavingFrameTest
{
protected:
    COffer& Offer() const { return *document.GetOffer(); }
    bool Run(int command) { return frame->Commands().execute(command); }

    // A sample unit of the palette's sections, on its model.
    void Build(const QList<int>& commands)
    {
        ASSERT_TRUE(Run(CommandId::NewOffer));
        ASSERT_NO_FATAL_FAILURE(MakeSampleModelUnit(Offer(), {}));
        for (const int command : commands)
            ASSERT_TRUE(Run(command)) << command;
        frame->ApplySelectedModel(Offer().Unit().m_nIdModel);
    }

    // A unit of the palette's sections on SAMPLE 10 at 10000 m3/h, as the size selection leaves it.
    void BuildSample10(const QList<int>& commands)
    {
        {
            // the unit before is not kept
            platform::MessageCapture capture;
            capture.answerNext(platform::MessageAnswer::No);
            ASSERT_TRUE(Run(CommandId::NewOffer));
        }
        const auto catalogue = StartModelList::ReadCatalogue(appSessions().m_dbMacchine);
        ASSERT_TRUE(catalogue);
        const QList<SizeSelectionModel> models = StartModelList::SelectModels(*catalogue, 10000, 5.0);
        const auto model = std::find_if(models.begin(), models.end(),
                                        [](const SizeSelectionModel& m) { return m.code == u"SAMPLE 10"; });
        ASSERT_NE(model, models.end());
        Offer().EditUnit().m_nIdModel = model->key;
        Offer().SetAirFlow(10000, 99);
        Offer().SetPartModelData(true, model->code, model->faceVelocity, model->height, model->width, model->number,
                                 model->innerHeight, model->innerWidth);
        Offer().LoadMachinePanelLimits();
        for (const int command : commands)
            ASSERT_TRUE(Run(command)) << command;
    }

    // the price sheet's note on a section without room, in the interface language; "%1" and "%2"
    // left for a place of 0
    static QString CasingWithoutRoomText(int place, const QString& name = QString())
    {
        const QString text = InterfaceText(993460);
        return place == 0 ? text.left(text.indexOf(u'%')) : text.arg(place).arg(name);
    }

    template <class Section>
    Section& At(int index) const
    {
        return dynamic_cast<Section&>(*Offer().GetSection(index));
    }

    // The coil's inlet air (with its relative humidity when given) and outlet typed into its
    // form, and "Calculate". A cooling coil's form is the first tab of its view.
    void TypeAndRate(int index, const char* inletTempC, const char* outletTempC, const char* inletRhPct = nullptr)
    {
        frame->OnShowSectionView(index);
        QWidget* shown = frame->GetSectionViews()[index];
        if (auto* tabs = qobject_cast<QTabWidget*>(shown))
            shown = tabs->widget(0);
        TypeAndRateIn(*shown, inletTempC, outletTempC, inletRhPct);
        ASSERT_TRUE(At<CBatteriaSect>(index).IsComplete()) << index;
    }
    // The same typing in a coil form of any kind (the ids its controls share), and "Calculate".
    static void TypeAndRateIn(QWidget& form, const char* inletTempC, const char* outletTempC, const char* inletRhPct)
    {
        QList<std::pair<int, const char*>> typed{{CoilFormView::IDC_INLET_AIR_TEMP, inletTempC},
                                                 {CoilFormView::IDC_DESIGN_VALUE, outletTempC}};
        if (inletRhPct)
            typed.append({CoilFormView::IDC_INLET_HUMIDITY, inletRhPct});
        for (const auto& [id, text] : typed) {
            auto& edit = *form.findChild<QLineEdit*>(QString::number(id));
            edit.selectAll();
            QTest::keyClicks(&edit, QString::fromLatin1(text));
        }
        form.findChild<QAbstractButton*>(QString::number(CoilFormView::IDC_CALCULATE))->click();
    }

    QString Bar(CMyDialogBar::Control control) const { return frame->GetUnitBar()->Text(control); }

    // The unit of that key chosen in the list of the command's open sheet (File > Open, File > Open
    // template), and OK.
    void ChooseInOpenSheet(int command, qint32 key)
    {
        QTimer::singleShot(0, [key] {
            auto* start = qobject_cast<CDlgStart*>(QApplication::activeModalWidget());
            ASSERT_TRUE(start);
            CGXOfferWnd& units = start->OfferPage()->UnitList();
            for (int row = 1; row <= units.Grid().GetRowCount(); ++row) {
                if (units.GetRowKey(row) == key)
                    units.Grid().SetCurrentCell(row, 1);
            }
            start->OkButton().click();
        });
        ASSERT_TRUE(Run(command));
        ASSERT_EQ(Offer().Units().m_nIdUnitRow, key);
    }

    // The sample template of that reference chosen in File > Open template's list, and OK.
    void OpenTemplate(const QString& reference)
    {
        CRowset unit;
        ASSERT_TRUE(appSessions().m_dbTemplate.query(
            QStringLiteral("SELECT IDOFFERRIGHE FROM OFFERTE_RIGHE WHERE Riferimento = ?"), {reference}, unit));
        ASSERT_TRUE(unit.hasRow()) << qPrintable(reference);
        platform::MessageCapture capture;
        // what the last template became is not kept
        capture.answerNext(platform::MessageAnswer::No);
        ASSERT_NO_FATAL_FAILURE(ChooseInOpenSheet(CommandId::OpenTemplate, unit.toLong(1)));
    }

    // A complete unit: the unit bar gives a length no shorter than its sections in a row, and
    // the length, height, weight and fan power of the unit priced as it stands, its length
    // measured again (the price command places the junctions first, which may change the unit).
    void ExpectThePricedFigures(const std::string& what)
    {
        SCOPED_TRACE(what);
        ASSERT_TRUE(Offer().AreAllSectionsReady());
        const QString dimensions = Bar(CMyDialogBar::Dimensions);
        const QString weight = Bar(CMyDialogBar::Weight);
        const QString fanPower = Bar(CMyDialogBar::SpecificFanPower);
        EXPECT_FALSE(fanPower.isEmpty());
        double sections = 0.0;
        for (int i = 0; i < Offer().GetSectionCount(); ++i)
            sections += Offer().GetSection(i)->GetLength();
        const QRegularExpressionMatch length = QRegularExpression(QStringLiteral("^L(\\d+)x")).match(dimensions);
        ASSERT_TRUE(length.hasMatch()) << qPrintable(dimensions);
        EXPECT_GT(length.captured(1).toDouble(), sections) << qPrintable(dimensions);

        ASSERT_TRUE(Offer().CheckSectionsComplete());
        ASSERT_GE(Offer().CreateDetailDump(), Currency());
        Offer().ComputeUnitLength();
        frame->UpdateUnitBar();
        EXPECT_EQ(dimensions.toStdString(), Bar(CMyDialogBar::Dimensions).toStdString());
        EXPECT_EQ(weight.toStdString(), Bar(CMyDialogBar::Weight).toStdString());
        EXPECT_EQ(fanPower.toStdString(), Bar(CMyDialogBar::SpecificFanPower).toStdString());
    }

    // the module rows of the property pane
    QStringList ShownModules() const
    {
        const platform::PropertyList& list = *frame->GetPropertiesPane()->GetPropertyList();
        QStringList rows;
        if (list.GetGroupCount() <= CWorkspacePropsBar::ModuleGroup)
            return rows;
        for (int row = 0; row < list.GetPropertyCount(CWorkspacePropsBar::ModuleGroup); ++row)
            rows.append(list.GetPropertyCaption(CWorkspacePropsBar::ModuleGroup, row) + u' '
                        + list.GetPropertyValue(CWorkspacePropsBar::ModuleGroup, row));
        return rows;
    }
    // the modules the unit's casing divides into as it stands
    QStringList DividedModules() const
    {
        Offer().ComputeUnitWeight(true);
        QStringList rows;
        const QList<infoPannelliSezione>& modules = Offer().UnitCasing().m_arrModulePanels;
        for (qsizetype i = 0; i < modules.size(); ++i) {
            if (modules[i].listed)
                rows.append(ModuleCaptions::Heading(Offer(), int(i + 1)) + u' ' + ModuleCaptions::SizeText(Offer(), modules[i]));
        }
        return rows;
    }

    // the interface language chosen in the options dialog
    void SwitchLanguage(const QString& language)
    {
        AnswerOptionsDialog({{"Language", language}});
        ASSERT_TRUE(Run(CommandId::Options));
        ASSERT_EQ(g_LanguageName, language);
    }

    // the rows of a group of the property pane, "caption: value"
    QStringList ShownRows(int group) const { return RowsOf(*frame->GetPropertiesPane()->GetPropertyList(), group); }
    static QStringList RowsOf(const platform::PropertyList& list, int group)
    {
        QStringList rows;
        for (int row = 0; group < list.GetGroupCount() && row < list.GetPropertyCount(group); ++row)
            rows.append(list.GetPropertyCaption(group, row) + QStringLiteral(": ") + list.GetPropertyValue(group, row));
        return rows;
    }

    void CalculateWinterTreatment()
    {
        ASSERT_TRUE(Run(CommandId::AirTreatment));
        CDlgTratSheet* sheet = frame->GetAirTreatmentSheet();
        ASSERT_NE(sheet, nullptr);
        QTest::mouseClick(sheet->Winter().Button(1082), Qt::LeftButton);
    }

    // The size selection (F2) as a user sizes the unit: the supply flow typed, Select, the list's
    // first model ticked and OK; the design air page is never opened.
    void SizeWithTheSheet(int flowM3h)
    {
        bool sized = false;
        AnswerSizeSelection(flowM3h, QString(), sized);
        ASSERT_TRUE(Run(CommandId::SizeSelection));
        ASSERT_TRUE(sized);
        ASSERT_EQ(Offer().GetAirFlow(99), flowM3h);
    }
};

// Figures written in the other decimal and group marks, "1.234,5" for "1,234.5": what an Italian
// figure is in English.
QString OtherMarks(QString text)
{
    for (QChar& c : text) {
        if (c == u'.')
            c = u',';
        else if (c == u',')
            c = u'.';
    }
    return text;
}

// Two air streams (°C, %, m3/h) mixed by hand at 1.013 bar, °C: each stream's dry air (ideal gas)
// carries its humidity ratio and enthalpy (ASHRAE handbook, Magnus saturation pressure).
struct HandStream
{
    double tempC;
    double relHumidityPct;
    double flowM3h;
};
double MixedByHand(const HandStream& a, const HandStream& b)
{
    constexpr double pressurePa = 101300.0;
    double dryAir = 0.0;
    double water = 0.0;
    double enthalpy = 0.0;
    for (const HandStream& stream : {a, b}) {
        const double vapourPa = stream.relHumidityPct / 100.0 * 610.94 * std::exp(17.625 * stream.tempC / (stream.tempC + 243.04));
        const double ratio = 0.621945 * vapourPa / (pressurePa - vapourPa);
        const double dryAirKgH = stream.flowM3h * (pressurePa - vapourPa) / (287.055 * (stream.tempC + 273.15));
        dryAir += dryAirKgH;
        water += dryAirKgH * ratio;
        enthalpy += dryAirKgH * (1.006 * stream.tempC + ratio * (2501.0 + 1.86 * stream.tempC));
    }
    const double ratio = water / dryAir;
    return (enthalpy / dryAir - 2501.0 * ratio) / (1.006 + 1.86 * ratio);
}

// The figures a form shows in its labels and edits: texts of digits and marks.
QStringList FormFigures(const QWidget& form)
{
    QStringList figures;
    const auto add = [&figures](const QWidget* control, const QString& text) {
        if (!text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit() || QStringLiteral("-.,").contains(c); })
            && std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }))
            figures.append(control->objectName() + u'=' + text);
    };
    for (const QLabel* label : form.findChildren<QLabel*>())
        add(label, label->text());
    for (const QLineEdit* edit : form.findChildren<QLineEdit*>())
        add(edit, edit->text());
    return figures;
}

} // namespace

// The treatment carries the air from section to section: the coil starts from the outdoor air the
// filter passes on and keeps the outlet the user typed; the spray nozzles after it humidify what
// the coil leaves, and the post-heating coil after them reheats what they leave. The sheet says
// what it changed, and the unit bar weighs the coil's new rows.
TEST_P(UnitCommandsFrameTest, TheChainCarriesTheAirThroughCoilsAndSprayNozzles)
{
    ASSERT_NO_FATAL_FAILURE(Build({kAddFilter, kAddHeatingCoil, kAddNozzleHumidifier, kAddHeatingCoil, kAddFan}));
    ASSERT_NO_FATAL_FAILURE(TypeAndRate(1, "10.5", "30.5"));
    ASSERT_NO_FATAL_FAILURE(TypeAndRate(3, "16", "22"));
    auto& coil = At<CBatteriaSect>(1);
    auto& nozzles = At<CUmidificatore>(2);
    auto& postHeater = At<CBatteriaSect>(3);
    const qint16 rowsBefore = coil.rating.rows;
    const QString weightBefore = frame->GetUnitBar()->Text(CMyDialogBar::Weight);
    platform::MessageCapture capture;

    ASSERT_NO_FATAL_FAILURE(CalculateWinterTreatment());

    EXPECT_EQ(coil.inputs.inletAirTempC, Offer().Treatment().m_dWinterOutdoorTemp) << "the outdoor air, through the filter";
    EXPECT_EQ(coil.inputs.dutyValue, 30.5) << "the outlet the user typed";
    EXPECT_GE(coil.rating.outletAirTempC, 30.5 - 0.05) << "the rows reach what was typed";
    EXPECT_GT(coil.rating.rows, rowsBefore) << "colder air takes more rows";
    EXPECT_NEAR(nozzles.duty.inletTempC, coil.rating.outletAirTempC, 0.01);
    EXPECT_NEAR(nozzles.duty.inletRelHumidityPct, coil.rating.outletRhPct, 0.01);
    EXPECT_LT(nozzles.duty.outlet.tempC, nozzles.duty.inletTempC) << "the water evaporates with the air's heat";
    EXPECT_GT(nozzles.duty.outlet.relHumidityPct, nozzles.duty.inletRelHumidityPct);
    EXPECT_NEAR(postHeater.inputs.inletAirTempC, nozzles.duty.outlet.tempC, 0.01);
    EXPECT_EQ(postHeater.inputs.dutyValue, 22.0);
    EXPECT_GE(postHeater.rating.outletAirTempC, 22.0 - 0.05);

    ASSERT_EQ(capture.texts().size(), 1);
    const QString told = capture.texts().first();
    for (const CBaseSect* section : {static_cast<CBaseSect*>(&coil), static_cast<CBaseSect*>(&nozzles),
                                     static_cast<CBaseSect*>(&postHeater)})
        EXPECT_TRUE(told.contains(QStringLiteral("Section %1 (").arg(section->GetPosition()))) << qPrintable(told);
    const QString weight = frame->GetUnitBar()->Text(CMyDialogBar::Weight);
    EXPECT_NE(weight, weightBefore);
    EXPECT_EQ(weight, QString::number(Offer().Figures().m_dUnitWeight, 'f', 0) + QStringLiteral("kg"));
}

// The multi-zone's coils take the treatment's air as the coils of the row do: at the multizone's
// turn the heating coil starts from the air the filter and the fan pass on, keeps the outlet the
// user typed (in the interface language's marks), is rated again and is told in the sheet's
// message; its row of the sheet (a multizone's heating coil reheats) and the air leaving the
// unit show what it does.
TEST_P(UnitCommandsFrameTest, TheMultizonesCoilsKeepTheirTargetsAndAreToldAndShown)
{
    ASSERT_TRUE(SampleTemplates::Add());
    const QString reference = QStringLiteral("Supply unit: filter, fan, multi-zone coils (sample)");
    ASSERT_TRUE(SampleTemplates::References().contains(reference));
    const struct
    {
        const char* language;
        const char* inletTempC;
        const char* outletTempC;
    } cases[] = {{"English", "10.5", "30.5"}, {"Italiano", "10,5", "30,5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        ASSERT_NO_FATAL_FAILURE(OpenTemplate(reference));
        ASSERT_NO_FATAL_FAILURE(SwitchLanguage(QString::fromLatin1(c.language)));
        int place = Offer().GetSectionCount() - 1;
        while (place >= 0 && Offer().GetSection(place)->GetTypeCode() != SectionType::MultiZone)
            --place;
        ASSERT_GE(place, 0);
        auto& multizone = At<CMultizonaSect>(place);
        CBatteriaSect& coil = multizone.HeatingCoil();
        frame->OnShowSectionView(place);
        auto& tabs = dynamic_cast<QTabWidget&>(*frame->GetSectionViews()[place]);
        auto& form = dynamic_cast<CBatteriaBaseView&>(*tabs.widget(1));
        ASSERT_EQ(form.m_pSect, &coil);
        for (const auto& [id, text] : {std::pair{CBatteriaBaseView::IDC_INLET_AIR_TEMP, c.inletTempC},
                                       std::pair{CBatteriaBaseView::IDC_INLET_HUMIDITY, "50"},
                                       std::pair{CBatteriaBaseView::IDC_DESIGN_VALUE, c.outletTempC}}) {
            auto& edit = *qobject_cast<QLineEdit*>(form.Control(id));
            edit.selectAll();
            QTest::keyClicks(&edit, QString::fromLatin1(text));
        }
        qobject_cast<QAbstractButton*>(form.Control(CBatteriaBaseView::IDC_CALCULATE))->click();
        ASSERT_TRUE(coil.IsComplete());
        ASSERT_EQ(coil.inputs.inletAirTempC, 10.5);
        const qint16 rowsBefore = coil.rating.rows;
        platform::MessageCapture capture;

        ASSERT_NO_FATAL_FAILURE(CalculateWinterTreatment());

        const TreatmentDesign& treatment = Offer().Treatment();
        EXPECT_EQ(coil.inputs.inletAirTempC, treatment.m_dTreatWinterTemp) << "the air the filter and the fan pass on";
        EXPECT_EQ(coil.inputs.dutyValue, 30.5) << "the outlet the user typed";
        EXPECT_GE(coil.rating.outletAirTempC, 30.5 - 0.05) << "the rows reach what was typed";
        EXPECT_GT(coil.rating.rows, rowsBefore) << "colder air takes more rows";
        EXPECT_EQ(coil.GetPosition(), 1) << "the coil stands at its own place again";
        ASSERT_EQ(capture.texts().size(), 1);
        const QString told = capture.texts().first();
        EXPECT_TRUE(told.contains(QStringLiteral("%1 (%2: %3)").arg(place + 1).arg(multizone.m_strName, coil.m_strName)))
            << qPrintable(told);
        EXPECT_DOUBLE_EQ(treatment.m_dTreatmentValues[TreatmentDesign::PostHeatingPower], RoundToDecimals(coil.GetDutyKw(), 2));
        EXPECT_GT(treatment.m_dTreatmentValues[TreatmentDesign::PostHeatingPower], 0.0);
        EXPECT_DOUBLE_EQ(treatment.m_dTreatmentValues[TreatmentDesign::PostHeatingTemp], RoundToDecimals(coil.rating.outletAirTempC, 1));
        EXPECT_NEAR(treatment.m_dTreatmentValues[TreatmentDesign::WinterOutletTemp], coil.rating.outletAirTempC, 0.01)
            << "the air leaving the unit";
    }
}

// The treatment sheet's mixture is what the coil after a mixing chamber takes: shown as soon as
// the sheet opens (worked out from the flows the chamber mixes, never a figure left from before),
// and the inlet the coil gets when the treatment is calculated; a three-damper chamber at the
// head of the unit (its own part) and a two-damper chamber alike.
TEST_P(UnitCommandsFrameTest, TheMixtureShownIsTheAirTheCoilAfterTheChamberTakes)
{
    ASSERT_TRUE(SampleTemplates::Add());
    const struct
    {
        const char* what;
        std::function<void()> build;
        int coil;
        bool recirculates;  // as the unit comes
    } cases[] = {
        // the chamber's recirculation damper passes air as it comes
        {"the three-damper template",
         [&] { OpenTemplate(QStringLiteral("Supply unit: three-damper mixing box, filter, heating coil, fan (sample)")); }, 2,
         true},
        {"a two-damper chamber",
         [&] {
             {
                 // the template before is not kept
                 platform::MessageCapture capture;
                 capture.answerNext(platform::MessageAnswer::No);
                 Build({kAddTwoDamperChamber, kAddFilter, kAddHeatingCoil, kAddFan});
             }
             SizeWithTheSheet(Offer().GetAirFlow(99));
         },
         2, false},
    };
    for (const char* language : {"English", "Italiano"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " " + language);
            ASSERT_NO_FATAL_FAILURE(c.build());
            ASSERT_NO_FATAL_FAILURE(SwitchLanguage(QString::fromLatin1(language)));
            ASSERT_EQ(Offer().GetSection(c.coil)->GetTypeCode(), SectionType::HeatingWaterCoil);
            ASSERT_NO_FATAL_FAILURE(TypeAndRate(c.coil, "-5", "30"));
            ASSERT_TRUE(Run(CommandId::AirTreatment));
            CDlgTratSheet* sheet = frame->GetAirTreatmentSheet();
            ASSERT_NE(sheet, nullptr);
            CDlgTratPage1& winter = sheet->Winter();
            const auto shown = [&winter] {
                return QStringList{winter.Edit(1018)->text(), winter.Edit(1019)->text(), winter.Edit(1020)->text()};
            };
            const TreatmentDesign& treatment = Offer().Treatment();
            const QStringList opened = shown();
            ASSERT_FALSE(winter.Edit(1020)->isHidden());
            EXPECT_EQ(opened.at(2), TypedNumberText(Offer().GetAirFlow(c.coil + 1))) << "the flow the chamber passes on";
            if (!c.recirculates)
                EXPECT_EQ(opened.at(0), ShownNumberText(treatment.m_dWinterOutdoorTemp, 1))
                    << "no air is recirculated yet: the outdoor air";

            platform::MessageCapture capture;
            QTest::mouseClick(winter.Button(1082), Qt::LeftButton);
            const auto& coil = At<CBatteriaSect>(c.coil);
            EXPECT_EQ(shown(), opened) << "the calculation mixes what the sheet showed";
            EXPECT_EQ(ShownNumberText(coil.inputs.inletAirTempC, 1), opened.at(0)) << "and the coil takes it";
            EXPECT_NEAR(coil.inputs.inletAirTempC, treatment.m_dTreatWinterTemp, 1e-9);
            sheet->close();
        }
    }
}

// A three-damper chamber at the head of the unit mixes what its dampers let in: the sheet shows
// the shares of the unit's flow that the outdoor and the recirculation dampers pass, their mixture
// as worked out by hand, and "Calculate treatment" designs the hot-water coil after the chamber for
// that mixture and that flow. Dampers whose flows add up to more than the unit's share it out as
// they stand to one another.
TEST_P(UnitCommandsFrameTest, AThreeDamperChamberMixesTheAirItsDampersLetIn)
{
    ASSERT_TRUE(SampleTemplates::Add());
    constexpr int kRecirculationPage = 1;
    constexpr int kOutdoorPage = 2;
    const struct
    {
        const char* language;
        const char* outdoorDamper;
        const char* recirculationDamper;
        double outdoorShare;
    } cases[] = {
        {"English", "3000", "7000", 0.3},
        {"Italiano", "6000", "14000", 0.3},
        {"English", "9000", "0", 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.outdoorDamper + " + " + c.recirculationDamper);
        ASSERT_NO_FATAL_FAILURE(OpenTemplate(QStringLiteral("Supply unit: three-damper mixing box, filter, heating coil, fan (sample)")));
        ASSERT_NO_FATAL_FAILURE(SwitchLanguage(QString::fromLatin1(c.language)));
        ASSERT_EQ(Offer().GetSection(0)->GetTypeCode(), SectionType::ThreeDamperChamber);
        constexpr int kCoil = 2;
        ASSERT_NO_FATAL_FAILURE(TypeAndRate(kCoil, "-5", "30"));

        frame->OnShowSectionView(0);
        auto* chamber = qobject_cast<CCameraMiscelaView*>(frame->GetSectionViews()[0]);
        ASSERT_NE(chamber, nullptr);
        for (const auto& [page, flow] : {std::pair{kOutdoorPage, c.outdoorDamper}, std::pair{kRecirculationPage, c.recirculationDamper}}) {
            auto* form = dynamic_cast<CBaseGridRT*>(chamber->GetTabView(page));
            ASSERT_NE(form, nullptr);
            auto& field = *qobject_cast<QLineEdit*>(form->Control(CBaseGridRT::IDC_AIR_FLOW));
            field.selectAll();
            QTest::keyClicks(&field, QString::fromLatin1(flow));
            QTest::keyClick(&field, Qt::Key_Return);
        }

        ASSERT_TRUE(Run(CommandId::AirTreatment));
        CDlgTratSheet* sheet = frame->GetAirTreatmentSheet();
        ASSERT_NE(sheet, nullptr);
        CDlgTratPage1& winter = sheet->Winter();
        const auto shown = [&winter](int id) { return ReadTypedNumber(winter.Edit(id)->text()).value_or(-999.0); };
        const double unitFlow = Offer().GetAirFlow(kCoil + 1);
        const TreatmentDesign& treatment = Offer().Treatment();
        EXPECT_EQ(shown(1032), unitFlow * c.outdoorShare) << "the outdoor damper's share";
        EXPECT_EQ(shown(1026), unitFlow * (1.0 - c.outdoorShare)) << "the recirculation damper's share";
        EXPECT_EQ(shown(1020), unitFlow) << "the flow the chamber passes on";
        const double byHand = MixedByHand({treatment.m_dWinterOutdoorTemp, treatment.m_dWinterOutdoorRH, unitFlow * c.outdoorShare},
                                          {treatment.m_dWinterRecircTemp, treatment.m_dWinterRecircRH, unitFlow * (1.0 - c.outdoorShare)});
        EXPECT_NEAR(shown(1018), byHand, 0.15);

        platform::MessageCapture capture;
        QTest::mouseClick(winter.Button(1082), Qt::LeftButton);
        auto& coil = At<CBatteriaSect>(kCoil);
        EXPECT_EQ(ShownNumberText(coil.inputs.inletAirTempC, 1), winter.Edit(1018)->text()) << "the coil takes the mixture";
        EXPECT_EQ(coil.inputs.airFlowM3h, shown(1020)) << "at the mixture's flow";
        EXPECT_TRUE(coil.IsComplete());
        sheet->close();
    }
}

// Each unit takes the treatment's flows of its own size, sized with F2 and never opening the
// design air page: the outdoor and the recirculated air make up its flow in both seasons, the
// share of recirculated air the user gave is kept while it fits, and the sheet mixes that flow. A
// unit without a mixing part takes outdoor air only.
TEST_P(UnitCommandsFrameTest, TheTreatmentFlowsFollowEachUnitSizedWithoutItsDesignAirPage)
{
    const struct
    {
        const char* what;
        QList<int> sections;
        bool mixes;
    } units[] = {
        {"a two-damper chamber", {kAddTwoDamperChamber, kAddFilter, kAddHeatingCoil, kAddFan}, true},
        {"no mixing part", {kAddFilter, kAddHeatingCoil, kAddFan}, false},
    };
    for (const auto& unit : units) {
        SCOPED_TRACE(unit.what);
        {
            // the unit before is not kept
            platform::MessageCapture capture;
            capture.answerNext(platform::MessageAnswer::No);
            ASSERT_NO_FATAL_FAILURE(Build(unit.sections));
        }
        double recirculated = 0.0;
        for (const int flow : {10000, 6000}) {
            SCOPED_TRACE(flow);
            ASSERT_NO_FATAL_FAILURE(SizeWithTheSheet(flow));
            const TreatmentDesign& treatment = Offer().Treatment();
            const double outdoor = unit.mixes ? flow - recirculated : flow;
            EXPECT_EQ(treatment.m_dWinterOutdoorFlow, outdoor);
            EXPECT_EQ(treatment.m_dSummerOutdoorFlow, outdoor);
            // the outdoor and the recirculated air make up the supply flow
            EXPECT_EQ(treatment.m_dWinterRecircFlow, flow - outdoor);
            EXPECT_EQ(treatment.m_dSummerRecircFlow, flow - outdoor);

            ASSERT_TRUE(Run(CommandId::AirTreatment));
            CDlgTratSheet* sheet = frame->GetAirTreatmentSheet();
            ASSERT_NE(sheet, nullptr);
            CDlgTratPage1& winter = sheet->Winter();
            EXPECT_EQ(ReadTypedNumber(winter.Edit(1032)->text()), std::optional<double>(outdoor));
            EXPECT_EQ(winter.Edit(1020)->isHidden(), !unit.mixes);
            EXPECT_EQ(ReadTypedNumber(winter.Edit(1026)->text()), std::optional<double>(flow - outdoor));
            if (unit.mixes) {
                EXPECT_EQ(winter.Edit(1020)->text(), TypedNumberText(flow)) << "the unit's flow is mixed, written as the outdoor flow";
                EXPECT_EQ(winter.Edit(1032)->text(), TypedNumberText(outdoor));
            }
            if (unit.mixes && recirculated == 0.0) {
                // the user takes 6000 m3/h of outdoor air into the first unit: 4000 recirculated
                QLineEdit& outdoorTyped = *winter.Edit(1032);
                outdoorTyped.selectAll();
                QTest::keyClicks(&outdoorTyped, QStringLiteral("6000"));
                recirculated = flow - 6000.0;
                EXPECT_EQ(treatment.m_dSummerRecircFlow, recirculated);
                EXPECT_EQ(winter.Edit(1020)->text(), TypedNumberText(flow));
            }
            sheet->close();
        }
    }
}

// A unit calculated in Italian, switched to English with the coil's form and the treatment sheet
// open: the form and the sheet, opened again, show the figures they showed in English marks at
// once, and no value of the coil or of the treatment changes, nor when another form is shown.
TEST_P(UnitCommandsFrameTest, AChangedLanguageShowsTheSameFiguresInItsMarks)
{
    ASSERT_NO_FATAL_FAILURE(Build({kAddFilter, kAddHeatingCoil, kAddFan}));
    ASSERT_NO_FATAL_FAILURE(SwitchLanguage(QStringLiteral("Italiano")));
    ASSERT_NO_FATAL_FAILURE(TypeAndRate(1, "10,5", "30,5"));
    platform::MessageCapture capture;
    ASSERT_NO_FATAL_FAILURE(CalculateWinterTreatment());
    auto& coil = At<CBatteriaSect>(1);
    ASSERT_TRUE(coil.IsComplete());
    const QWidget& form = *frame->GetSectionViews()[1];
    const QStringList italianFigures = FormFigures(form);
    ASSERT_TRUE(italianFigures.join(u'|').contains(u',')) << qPrintable(italianFigures.join(u'|'));
    ASSERT_NE(frame->GetAirTreatmentSheet()->Winter().Edit(1011)->text(), QStringLiteral("0")) << "the coil's outlet";
    // a power typed to the watt, which English would read as thousands of kilowatts
    CEditHNum& power = *frame->GetAirTreatmentSheet()->Winter().Edit(1014);
    power.selectAll();
    QTest::keyClicks(&power, QStringLiteral("136,775"));
    ASSERT_EQ(Offer().Treatment().m_dTreatmentValues[TreatmentDesign::HeatingCoilPower], 136.775);
    const QList<int> sheetFields{1021, 1011, 1014, 1030, 1031};
    QStringList italianSheet;
    for (const int id : sheetFields)
        italianSheet.append(frame->GetAirTreatmentSheet()->Winter().Edit(id)->text());
    const auto treatment = Offer().Treatment().m_dTreatmentValues;
    const auto inputs = coil.inputs;
    const double outletC = coil.rating.outletAirTempC;
    const qsizetype told = capture.texts().size();
    // the options are the main window's menu: the sheet is at the back, as it went with what was typed
    frame->activateWindow();
    QApplication::processEvents();

    ASSERT_NO_FATAL_FAILURE(SwitchLanguage(QStringLiteral("English")));

    QStringList expected;
    for (const QString& figure : italianFigures)
        expected.append(OtherMarks(figure));
    EXPECT_EQ(FormFigures(form).join(u'|').toStdString(), expected.join(u'|').toStdString());
    ASSERT_NE(frame->GetAirTreatmentSheet(), nullptr) << "the sheet opens again";
    for (qsizetype i = 0; i < sheetFields.size(); ++i)
        EXPECT_EQ(frame->GetAirTreatmentSheet()->Winter().Edit(sheetFields[i])->text().toStdString(),
                  OtherMarks(italianSheet[i]).toStdString())
            << sheetFields[i];
    frame->OnShowSectionView(0);
    frame->OnShowSectionView(1);
    EXPECT_EQ(Offer().Treatment().m_dTreatmentValues, treatment);
    EXPECT_EQ(coil.inputs.inletAirTempC, inputs.inletAirTempC);
    EXPECT_EQ(coil.inputs.inletHumidity, inputs.inletHumidity);
    EXPECT_EQ(coil.inputs.dutyValue, inputs.dutyValue);
    EXPECT_EQ(coil.inputs.fluidInletTempC, inputs.fluidInletTempC);
    EXPECT_EQ(coil.inputs.fluidSideValue, inputs.fluidSideValue);
    EXPECT_EQ(coil.rating.outletAirTempC, outletC);
    EXPECT_TRUE(coil.IsComplete());
    EXPECT_EQ(FormFigures(form).join(u'|').toStdString(), expected.join(u'|').toStdString());
    EXPECT_EQ(capture.texts().size(), told) << qPrintable(capture.texts().join(u'|'));
}

// The property pane keeps the figures of a complete unit while a section is being edited; a change
// of language writes them anew in its texts and marks.
TEST_P(UnitCommandsFrameTest, TheFiguresKeptForAnIncompleteUnitFollowAChangedLanguage)
{
    ASSERT_NO_FATAL_FAILURE(Build({kAddFilter, kAddSilencer}));
    ASSERT_NO_FATAL_FAILURE(SwitchLanguage(QStringLiteral("Italiano")));
    ASSERT_TRUE(Offer().AreAllSectionsReady());
    frame->UpdateUnitBar();
    const QStringList modules = ShownRows(CWorkspacePropsBar::ModuleGroup);
    const QStringList ecodesign = ShownRows(CWorkspacePropsBar::EcodesignGroup);
    ASSERT_FALSE(modules.isEmpty());
    ASSERT_TRUE(modules.first().startsWith(QStringLiteral("Modulo 1: Lunghezza "))) << qPrintable(modules.first());
    ASSERT_TRUE(ecodesign.join(u'|').contains(QStringLiteral("Limite SFPint, livello 1: 250,00 W/(m³/s)")))
        << qPrintable(ecodesign.join(u'|'));
    ASSERT_TRUE(Run(kAddHeatingCoil));
    ASSERT_FALSE(Offer().AreAllSectionsReady());

    ASSERT_NO_FATAL_FAILURE(SwitchLanguage(QStringLiteral("English")));

    const platform::PropertyList& list = *frame->GetPropertiesPane()->GetPropertyList();
    ASSERT_EQ(list.GetGroupCount(), 3);
    EXPECT_EQ(list.GetGroupCaption(CWorkspacePropsBar::ModuleGroup), QStringLiteral("Modules"));
    QStringList expected;
    for (const QString& row : modules)
        expected.append(OtherMarks(row).replace(QStringLiteral("Modulo"), QStringLiteral("Module")).replace(QStringLiteral("Lunghezza"), QStringLiteral("Length")));
    EXPECT_EQ(ShownRows(CWorkspacePropsBar::ModuleGroup).join(u'|').toStdString(), expected.join(u'|').toStdString());
    const QStringList english = ShownRows(CWorkspacePropsBar::EcodesignGroup);
    ASSERT_EQ(english.size(), ecodesign.size());
    EXPECT_EQ(english.first(), QStringLiteral("Type of ventilation unit: NRVU;UVU"));
    EXPECT_TRUE(english.contains(QStringLiteral("SFPint limit, tier 1: 250.00 W/(m³/s)"))) << qPrintable(english.join(u'|'));
    for (qsizetype i = 1; i < english.size(); ++i)
        EXPECT_EQ(english[i].section(QStringLiteral(": "), 1).toStdString(),
                  OtherMarks(ecodesign[i].section(QStringLiteral(": "), 1)).toStdString())
            << qPrintable(english[i]);
}

// The filter's form in an Italian window whose reports print in English: its drop and class lines,
// which the data sheet prints, are in Italian with the clean filter's drop; the data sheet keeps
// its language.
TEST_P(UnitCommandsFrameTest, TheFilterFormsLinesAreInTheWindowsLanguage)
{
    ASSERT_NO_FATAL_FAILURE(Build({kAddFilter, kAddSilencer}));
    AnswerOptionsDialog({{"Language", QStringLiteral("Italiano")}, {"PrintLanguage", QStringLiteral("English")}});
    ASSERT_TRUE(Run(CommandId::Options));
    frame->OnShowSectionView(0);
    auto& filter = At<CFiltri>(0);
    // the clean filter's drop: two thirds of the mean drop the unit counts
    const long cleanDropPa = std::lround(filter.GetPressureDrop() / 1.5);
    ASSERT_GT(cleanDropPa, 0);
    const auto& view = dynamic_cast<const CFiltriView&>(*frame->GetSectionViews()[0]);
    const QStringList lines = view.m_title.text().split(u'\n');
    EXPECT_EQ(lines.value(0).toStdString(), QStringLiteral("Perdita di carico a filtro pulito: %1 Pa").arg(cleanDropPa).toStdString());
    EXPECT_TRUE(lines.value(1).startsWith(QStringLiteral("Classe di filtrazione "))) << qPrintable(lines.value(1));
    QString printed;
    filter.GetTechnicalDescription(0, QStringLiteral("/v4"), printed);
    EXPECT_EQ(printed.toStdString(), QStringLiteral("Pressure drop, clean filter: %1 Pa").arg(cleanDropPa).toStdString());
}

// A section added to a unit whose sections are complete: the property pane lists the modules its
// casing divides into with the new section, and the unit bar gives the unit's new length.
TEST_P(UnitCommandsFrameTest, TheModulesAndTheLengthShownFollowAnAddedSection)
{
    ASSERT_NO_FATAL_FAILURE(Build({kAddFilter, kAddSilencer}));
    ASSERT_TRUE(Offer().AreAllSectionsReady());
    const QStringList before = ShownModules();
    const QString dimensionsBefore = frame->GetUnitBar()->Text(CMyDialogBar::Dimensions);

    ASSERT_TRUE(Run(kAddSilencer));
    ASSERT_TRUE(Offer().AreAllSectionsReady());

    const QStringList shown = ShownModules();
    const QString dimensions = frame->GetUnitBar()->Text(CMyDialogBar::Dimensions);
    const QStringList divided = DividedModules();
    ASSERT_FALSE(divided.isEmpty());
    EXPECT_EQ(shown.join(u'|'), divided.join(u'|'));
    EXPECT_NE(shown.join(u'|'), before.join(u'|'));
    EXPECT_NE(dimensions, dimensionsBefore);
    EXPECT_TRUE(dimensions.startsWith(QStringLiteral("L%1x").arg(FormatNumber(Offer().ComputeUnitLength(), 1))))
        << qPrintable(dimensions);
}

// A unit is priced with its casing or not at all: an empty section with no length at the end of
// its module leaves no room for the module's closing frame profile, so the casing cannot be built.
// The price sheet names the section and the unit keeps no price; elsewhere the empty section
// takes no room and the unit is priced with its modules.
TEST_P(UnitCommandsFrameTest, AUnitIsPricedWithItsCasingOrNotAtAll)
{
    constexpr int kAddBagFilter = 31012;
    constexpr int kAddPanelBagFilter = 31011;
    constexpr int kAddCarbonFilter = 31009;
    constexpr int kAddEmptySection = 31021;
    const struct
    {
        const char* what;
        QList<int> commands;
        int withoutRoom;  // the 1-based place the sheet names; 0 when the unit is priced
    } cases[] = {
        {"four filters and a fan", {kAddFilter, kAddBagFilter, kAddPanelBagFilter, kAddCarbonFilter, kAddFan}, 0},
        {"the empty section after the bag filter",
         {kAddFilter, kAddBagFilter, kAddEmptySection, kAddPanelBagFilter, kAddCarbonFilter, kAddFan}, 0},
        {"the empty section after the fan closes the module",
         {kAddFilter, kAddBagFilter, kAddPanelBagFilter, kAddCarbonFilter, kAddFan, kAddEmptySection}, 7},
    };
    for (const QString& language : {QStringLiteral("English"), QStringLiteral("Italiano")}) {
        ASSERT_NO_FATAL_FAILURE(SwitchLanguage(language));
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " " + language.toStdString());
            ASSERT_NO_FATAL_FAILURE(BuildSample10(c.commands));
            // the user's junction and inspection section at the unit's end
            frame->OnAddSection(CMainFrame::kOwnAddition | SectionType::Junction,
                                CMainFrame::kAfterSelection + Offer().GetSectionCount());
            frame->OnAddSection(CMainFrame::kOwnAddition | SectionType::Inspection,
                                CMainFrame::kAfterSelection + Offer().GetSectionCount());
            frame->ApplySelectedModel(Offer().Unit().m_nIdModel);
            ASSERT_TRUE(CompleteSections(Offer()).isEmpty());
            QString notes;
            QString price;
            QTimer::singleShot(0, [&notes, &price] {
                auto* sheet = qobject_cast<CDlgPrezziSheet*>(QApplication::activeModalWidget());
                ASSERT_NE(sheet, nullptr);
                notes = sheet->Page().Value(CDlgPrezzi::Notes).text();
                price = sheet->Page().Value(CDlgPrezzi::UnitPrice).text();
                sheet->OkButton().click();
            });
            platform::MessageCapture capture;
            ASSERT_TRUE(Run(CommandId::PriceCalculation));
            if (c.withoutRoom == 0) {
                EXPECT_TRUE(Offer().HasPrice());
                EXPECT_FALSE(Offer().UnitCasing().m_arrModulePanels.isEmpty());
                EXPECT_GT(Offer().Figures().m_dPackingVolume, 0.0);
                EXPECT_FALSE(Bar(CMyDialogBar::Price).isEmpty());
                EXPECT_FALSE(notes.contains(CasingWithoutRoomText(0))) << qPrintable(notes);
                continue;
            }
            const CBaseSect& empty = *Offer().GetSection(c.withoutRoom - 1);
            ASSERT_EQ(empty.GetTypeCode(), SectionType::EmptySection);
            EXPECT_FALSE(Offer().HasPrice());
            EXPECT_TRUE(Bar(CMyDialogBar::Price).isEmpty()) << qPrintable(Bar(CMyDialogBar::Price));
            EXPECT_EQ(notes, CasingWithoutRoomText(c.withoutRoom, empty.m_strName));
            EXPECT_TRUE(price.isEmpty()) << "no figure stands for the price: " << qPrintable(price);
            EXPECT_TRUE(notes.startsWith(language == u"English" ? u"No price" : u"Nessun prezzo")) << qPrintable(notes);
        }
    }
}

// An empty section closing its module holds the module's closing frame profile: its form and
// the pane's caption give the length each choice names all the same, not less the profile (345
// for "395 mm", -50 for no length), and the bar gives the unit's length as the print does.
TEST_P(UnitCommandsFrameTest, AnEmptySectionShowsTheLengthItsChoiceNames)
{
    constexpr int kAddEmptySection = 31021;
    const struct
    {
        int value;
        int lengthMm;
    } choices[] = {{603, 395}, {604, 250}, {605, 700}, {670, 1005}, {671, 1310}, {607, 0}};
    ASSERT_NO_FATAL_FAILURE(Build({kAddFilter, kAddEmptySection}));
    const int empty = Offer().GetSectionCount() - 1;
    ASSERT_EQ(Offer().GetSection(empty)->GetTypeCode(), SectionType::EmptySection);
    ASSERT_TRUE(Offer().GetSection(empty)->IsLastInModule());
    frame->OnShowSectionView(empty);
    auto& form = dynamic_cast<CBaseGrid&>(*frame->GetSectionViews().at(empty));
    for (const auto& c : choices) {
        SCOPED_TRACE(c.value);
        ASSERT_TRUE(ChooseInGrid(form.Grid(), CPlenum::kLengthKind, c.value));
        EXPECT_EQ(qobject_cast<QLineEdit*>(form.Control(CBaseGrid::IDC_LENGTH))->text(), QString::number(c.lengthMm));
        const QString caption = frame->GetSectionFormPane()->windowTitle();
        EXPECT_EQ(caption.contains(QStringLiteral(" %1 mm").arg(c.lengthMm)), c.lengthMm > 0) << qPrintable(caption);
        const ShownUnitFigures shown = ShownUnitFigures::Of(*frame);
        EXPECT_EQ(shown.BarLength(), shown.printedLength) << shown;
    }
}

// The templates whose water coils a user rates in their forms: each rating passes the drop on to
// the fan, which chooses its fan, and the unit bar follows the rating and the choice.
TEST_P(UnitCommandsFrameTest, ATemplateRatedInItsCoilFormsShowsItsFigures)
{
    platform::MessageCapture capture;
    ASSERT_TRUE(SampleTemplates::Add());
    const QStringList references = SampleTemplates::References();
    const struct
    {
        const char* reference;
        int heatingCoil;
        int coolingCoil;  // -1: none
    } cases[] = {
        {"Supply unit: three-damper mixing box, filter, heating coil, fan (sample)", 2, -1},
        {"Supply unit: filter, heating and cooling water coils, fan (sample)", 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reference);
        ASSERT_TRUE(references.contains(QString::fromLatin1(c.reference)));
        ASSERT_NO_FATAL_FAILURE(OpenTemplate(QString::fromLatin1(c.reference)));
        ASSERT_NO_FATAL_FAILURE(TypeAndRate(c.heatingCoil, "-5", "30"));
        if (c.coolingCoil != -1)
            ASSERT_NO_FATAL_FAILURE(TypeAndRate(c.coolingCoil, "28", "14", "50"));
        ExpectThePricedFigures("rated");
    }
}

// Sections added to and taken from a complete unit: the weight shown is the weight pricing gives,
// the silencer's priced pieces and splitters included, before the unit is priced.
TEST_P(UnitCommandsFrameTest, TheWeightShownFollowsAnAddedOrRemovedSectionBeforePricing)
{
    ASSERT_NO_FATAL_FAILURE(Build({kAddFilter, kAddFan}));
    ASSERT_NO_FATAL_FAILURE(ExpectThePricedFigures("built"));
    const QString before = Bar(CMyDialogBar::Weight);

    ASSERT_TRUE(Run(kAddSilencer));
    ASSERT_NO_FATAL_FAILURE(ExpectThePricedFigures("silencer added"));
    const QString added = Bar(CMyDialogBar::Weight);
    EXPECT_NE(added, before);

    Offer().EditRow().m_nSelectedIndex = Offer().GetSectionCount() - 1;
    ASSERT_EQ(Offer().GetSection(-1)->GetTypeCode(), SectionType::Silencer);
    ASSERT_TRUE(Run(CZEFView::kDeleteSectionCommand));
    ASSERT_NO_FATAL_FAILURE(ExpectThePricedFigures("silencer removed"));
    EXPECT_NE(Bar(CMyDialogBar::Weight), added);
}

// A fan supplied as a component only, with its rain hood, saved and opened in a program started
// afresh: the hood is as stored and both rows the component-only supply opens can be changed. A
// fan supplied with its casing has those two rows shut after a reopen, as choosing that supply
// shuts them.
TEST_P(UnitCommandsFrameTest, AReopenedFanKeepsItsSupplyChoices)
{
    using namespace FanAccessory;
    const struct
    {
        const char* what;
        int supply;
        bool rowsOpen;
    } cases[] = {
        {"a component only", ComponentOnly, true},
        {"with its casing", kSupplyWithCasing, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!frame) {
            frame = std::make_unique<CMainFrame>(document);
            frame->SetSavePrompts(&sheet, &number);
        }
        ASSERT_NO_FATAL_FAILURE(Build({kAddFilter, kAddFan}));
        const int index = 1;
        auto& fan = At<CVentMandata>(index);
        ASSERT_TRUE(fan.IsComplete());
        frame->OnShowSectionView(index);
        CSectionGrid& options = dynamic_cast<CVentilView&>(*frame->GetSectionViews()[index]).Grid();
        ASSERT_TRUE(ChooseInGrid(options, Supply, c.supply));
        // the hood can be chosen where that supply opens its row
        EXPECT_EQ(ChooseInGrid(options, RainHood, RainHoodFitted), c.rowsOpen);
        Offer().EditFigures().m_curUnitPrice = Currency(9800, 0);
        platform::MessageCapture capture;
        ASSERT_TRUE(Run(CommandId::SaveOffer)) << qPrintable(capture.texts().join(u'|'));
        const qint32 idOffer = Offer().Header().m_nIdOffer;
        const QMap<qint32, CAccessorioInfo> saved = fan.m_accessories.choices;

        frame.reset();
        theApp.ExitInstance();
        ASSERT_TRUE(theApp.InitInstance());
        CZEFDoc reopened;
        reopened.OnNewDocument();
        frame = std::make_unique<CMainFrame>(reopened);
        frame->SetSavePrompts(&sheet, &number);
        ASSERT_TRUE(frame->OnOpenOfferById(idOffer));
        frame->OnShowSectionView(index);
        auto& view = dynamic_cast<CVentilView&>(*frame->GetSectionViews()[index]);
        const CBaseSect& stored = *reopened.GetOffer()->GetSection(index);
        for (auto it = saved.cbegin(); it != saved.cend(); ++it)
            EXPECT_EQ(stored.GetAccessoryValue(it.key()), it.value().value) << "kind " << it.key();
        if (c.rowsOpen)
            EXPECT_EQ(stored.GetAccessoryValue(RainHood), RainHoodFitted);
        EXPECT_EQ(!view.Grid().IsAccessoryRowDisabled(RainHood), c.rowsOpen);
        EXPECT_EQ(!view.Grid().IsAccessoryRowDisabled(Option160), c.rowsOpen);
        EXPECT_FALSE(reopened.GetOffer()->HasUnsavedChanges()) << "opening and looking change nothing";
        frame.reset();
    }
}

// Every kind of the palette, added and its form shown, then left for another section without a
// key typed: nothing is refused, nothing said. A power typed out of the electric heater's range is
// still refused on leaving, and the heater keeps waiting for its calculation.
TEST_P(UnitCommandsFrameTest, AFormLeftUntouchedRefusesNothing)
{
    const QList<int> paletteCommands = {31003, 31004, 31005, 31006, 31007, 31018, 31019, 31039,
                                        31009, 31010, 31011, 31012, 31013, 31014, 31032, 31031,
                                        31024, 31025, 31027, 31033, 31015, 31020, 31021, 31023};
    ASSERT_NO_FATAL_FAILURE(Build(paletteCommands));
    platform::MessageCapture capture;
    int heaterIndex = -1;
    for (int index = 1; index < Offer().GetSectionCount(); ++index) {
        const CBaseSect& section = *Offer().GetSection(index);
        SCOPED_TRACE(section.GetTypeCode());
        if (section.GetTypeCode() == SectionType::ElectricHeater)
            heaterIndex = index;
        frame->OnShowSectionView(index);
        frame->OnShowSectionView(0);
        EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'|'));
        capture.clear();
    }
    ASSERT_GT(heaterIndex, 0);
    auto& heater = At<CBatteriaElettricaSect>(heaterIndex);
    EXPECT_FALSE(heater.IsComplete()) << "a power not yet given is no calculation";

    frame->OnShowSectionView(heaterIndex);
    auto& view = dynamic_cast<CBatteriaElettricaView&>(*frame->GetSectionViews()[heaterIndex]);
    auto& power = *qobject_cast<QLineEdit*>(view.Control(CBatteriaElettricaView::IDC_POWER));
    power.selectAll();
    QTest::keyClicks(&power, QStringLiteral("100"));
    frame->OnShowSectionView(0);
    ASSERT_EQ(capture.texts().size(), 1);
    EXPECT_TRUE(capture.texts().first().contains(QStringLiteral("100"))) << qPrintable(capture.texts().first());
    EXPECT_EQ(heater.heater.powerKw, 0.0);
    EXPECT_FALSE(heater.IsComplete());
}

// Every command that puts another unit in the loaded one's place, after an Italian unit of a filter
// alone was shown: the property pane lists the modules the loaded unit's casing divides into and
// its own ecodesign figures (a pane that never showed another unit shows the same), or none of
// them while a section of it is incomplete; the unit bar gives the loaded unit's own figures and
// the price command follows the loaded unit.
TEST_P(UnitCommandsFrameTest, EveryCommandThatLoadsAnotherUnitShowsThatUnitsOwnFigures)
{
    platform::MessageCapture capture;
    ASSERT_TRUE(SampleTemplates::Add());
    // the references stored, in the language the templates were added in
    const QString firstTemplate = SampleTemplates::References().first();
    const QString samples = SampleTemplates::OfferName();
    ASSERT_NO_FATAL_FAILURE(SwitchLanguage(QStringLiteral("Italiano")));
    qint32 idOffer = -1;
    qint32 filterAlone = -1;
    qint32 filterAndSilencers = -1;
    // a saved unit of a filter alone, loaded and shown, and a filter with two silencers saved after
    // it in the same offer
    const auto showFilterAlone = [&] {
        ASSERT_NO_FATAL_FAILURE(Build({kAddFilter}));
        sheet.choice.reset();
        ASSERT_GE(Offer().CreateDetailDump(), Currency());
        ASSERT_TRUE(Run(CommandId::SaveOffer)) << qPrintable(capture.texts().join(u'|'));
        idOffer = Offer().Header().m_nIdOffer;
        filterAlone = Offer().Units().m_nIdUnitRow;
        ASSERT_TRUE(Run(CommandId::NewUnit));
        ASSERT_NO_FATAL_FAILURE(MakeSampleModelUnit(Offer(), {}));
        for (const int command : {kAddFilter, kAddSilencer, kAddSilencer})
            ASSERT_TRUE(Run(command));
        frame->ApplySelectedModel(Offer().Unit().m_nIdModel);
        sheet.choice = OfferInfoChoices::SaveChoice::NewUnit;
        ASSERT_GE(Offer().CreateDetailDump(), Currency());
        ASSERT_TRUE(Run(CommandId::SaveOffer)) << qPrintable(capture.texts().join(u'|'));
        filterAndSilencers = Offer().Units().m_nIdUnitRow;
        ASSERT_TRUE(frame->OnOpenOfferById(idOffer));
        ASSERT_EQ(Offer().Units().m_nIdUnitRow, filterAlone);
        ASSERT_EQ(ShownModules().size(), 1);
        ASSERT_TRUE(ShownModules().first().startsWith(QStringLiteral("Modulo 1 Lunghezza "))) << qPrintable(ShownModules().first());
    };
    // the same filter as a new unit of the offer, not saved
    const auto showNewFilter = [&] {
        ASSERT_NO_FATAL_FAILURE(showFilterAlone());
        ASSERT_TRUE(Run(CommandId::NewUnit));
        ASSERT_NO_FATAL_FAILURE(MakeSampleModelUnit(Offer(), {}));
        ASSERT_TRUE(Run(kAddFilter));
        frame->ApplySelectedModel(Offer().Unit().m_nIdModel);
        ASSERT_EQ(ShownModules().size(), 1);
    };
    const struct
    {
        const char* command;
        std::function<void()> before;
        std::function<void()> run;
    } cases[] = {
        {"File > Open template, the first sample", showFilterAlone,
         [&] { ASSERT_NO_FATAL_FAILURE(OpenTemplate(firstTemplate)); }},
        {"File > Open, the offer's other unit", showFilterAlone,
         [&] { ASSERT_NO_FATAL_FAILURE(ChooseInOpenSheet(CommandId::OpenOffer, filterAndSilencers)); }},
        {"the unit list, the offer's other unit", showFilterAlone,
         [&] {
             QComboBox& units = *frame->GetUnitCombo();
             const int entry = units.findData(filterAndSilencers);
             capture.answerNext(platform::MessageAnswer::Yes);
             units.setCurrentIndex(entry);
             emit units.activated(entry);
             ASSERT_EQ(Offer().Units().m_nIdUnitRow, filterAndSilencers);
         }},
        {"New unit", showFilterAlone, [&] { ASSERT_TRUE(Run(CommandId::NewUnit)); }},
        {"New offer", showFilterAlone, [&] { ASSERT_TRUE(Run(CommandId::NewOffer)); }},
        {"Delete unit", showFilterAlone,
         [&] {
             capture.answerNext(platform::MessageAnswer::Yes);
             ASSERT_TRUE(Run(CommandId::DeleteUnit));
         }},
        {"the start sheet's template into the open offer", showNewFilter,
         [&] {
             QTimer::singleShot(0, [&samples] {
                 auto* start = qobject_cast<CDlgStart*>(QApplication::activeModalWidget());
                 ASSERT_TRUE(start);
                 start->SetActivePage(1);
                 CDlgStartPage2& page = *start->NewUnitPage();
                 page.Edit(1009)->setText(QStringLiteral("8000"));
                 page.SelectButton().click();
                 CGrid1& grid = page.ModelGrid();
                 QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(1, 0)).center());
                 QTreeWidgetItem* templates = page.TemplateTree().topLevelItem(1);
                 for (int i = 0; templates && i < templates->childCount(); ++i) {
                     if (templates->child(i)->text(0) == samples)
                         page.TemplateTree().setCurrentItem(templates->child(i)->child(2));
                 }
                 start->OkButton().click();
             });
             // what the new filter became is not kept
             capture.answerNext(platform::MessageAnswer::No);
             ASSERT_TRUE(Run(CommandId::StartSheet));
             ASSERT_EQ(Offer().Header().m_nIdOffer, idOffer);
             ASSERT_GT(Offer().GetSectionCount(), 1);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        ASSERT_NO_FATAL_FAILURE(c.before());
        ASSERT_NO_FATAL_FAILURE(c.run());

        // a unit with an incomplete section has no figures yet
        const bool hasFigures = Offer().AreAllSectionsReady();
        if (!hasFigures)
            EXPECT_TRUE(Bar(CMyDialogBar::Weight).isEmpty()) << qPrintable(Bar(CMyDialogBar::Weight));
        const QStringList modules = ShownModules();
        const QStringList ecodesign = ShownRows(CWorkspacePropsBar::EcodesignGroup);
        const int groups = frame->GetPropertiesPane()->GetPropertyList()->GetGroupCount();
        QStringList bar;
        for (const auto control : {CMyDialogBar::Dimensions, CMyDialogBar::Weight, CMyDialogBar::SpecificFanPower, CMyDialogBar::Price})
            bar.append(Bar(control));
        frame->Commands().updateCommands();
        EXPECT_EQ(frame->Commands().state(CommandId::PriceCalculation).enabled, hasFigures && Offer().GetSectionCount() > 0);

        CWorkspacePropsBar fresh(document);
        fresh.FillUnitProperties();
        const platform::PropertyList& freshList = *fresh.GetPropertyList();
        EXPECT_EQ(groups, hasFigures ? 3 : 1);
        EXPECT_EQ(groups, freshList.GetGroupCount());
        if (hasFigures) {
            EXPECT_EQ(ecodesign.join(u'|').toStdString(), RowsOf(freshList, CWorkspacePropsBar::EcodesignGroup).join(u'|').toStdString());
            EXPECT_EQ(modules.join(u'|').toStdString(), DividedModules().join(u'|').toStdString());
        }
        Offer().ComputeUnitFigures();
        frame->UpdateUnitBar();
        QStringList figures;
        for (const auto control : {CMyDialogBar::Dimensions, CMyDialogBar::Weight, CMyDialogBar::SpecificFanPower, CMyDialogBar::Price})
            figures.append(Bar(control));
        EXPECT_EQ(bar.join(u'|').toStdString(), figures.join(u'|').toStdString());
    }
}

// A template opened after another unit shows the length and weight it shows when opened first:
// its transport modules are its own, not those of the unit before it.
TEST_P(UnitCommandsFrameTest, ATemplateShowsItsOwnFiguresWhateverUnitWasShownBefore)
{
    platform::MessageCapture capture;
    ASSERT_TRUE(SampleTemplates::Add());
    const QString threeDampers = SampleTemplates::References().at(5);
    const auto openCompleted = [&] {
        ASSERT_NO_FATAL_FAILURE(OpenTemplate(threeDampers));
        EXPECT_EQ(CompleteSections(Offer()), QList<int>()) << qPrintable(capture.texts().join(u'|'));
        Offer().ComputeUnitFigures();
    };
    ASSERT_NO_FATAL_FAILURE(openCompleted());
    const double length = Offer().Figures().m_dUnitLength;
    const double weight = Offer().Figures().m_dUnitWeight;
    ASSERT_GT(weight, 0.0);

    // a unit of a model whose transport modules are longer than this unit
    ASSERT_NO_FATAL_FAILURE(Build({kAddFilter}));
    Offer().EditFigures().m_nMaxModuleLength = 100000;
    ASSERT_NO_FATAL_FAILURE(openCompleted());
    EXPECT_EQ(Offer().Figures().m_dUnitLength, length);
    EXPECT_EQ(Offer().Figures().m_dUnitWeight, weight);
}

INSTANTIATE_TEST_SUITE_P(Engines, UnitCommandsFrameTest, testing::Values(DbEngine::SQLite), EngineName);



// The treatment brings the multi-zone's cooling coil the air a direct-expansion coil before it
// has already cooled below the coil's own target: the coil has nothing left to do. It says so
// once, naming its section in the interface language, and keeps the air and the rating it had:
// its form, the sheet's summary, the unit bar and its length agree that it is rated as before.
// Every coil the treatment rates shows its inlet air to the hundredth.
TEST_P(UnitCommandsFrameTest, ACoilTheTreatmentLeavesNothingToDoKeepsWhatItHadAndSaysSo)
{
    ASSERT_TRUE(SampleTemplates::Add());
    const struct
    {
        const char* language;
        const char* directExpansionOutletC;
    } cases[] = {{"English", "12.2"}, {"Italiano", "12,2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        ASSERT_NO_FATAL_FAILURE(OpenTemplate(QStringLiteral("Supply unit: filter, cooling coil, fan (sample)")));
        ASSERT_NO_FATAL_FAILURE(SwitchLanguage(QString::fromLatin1(c.language)));
        platform::MessageCapture capture;
        ASSERT_TRUE(Run(kAddMultiZone));
        const int place = Offer().GetSectionCount() - 1;
        auto& multizone = At<CMultizonaSect>(place);
        CBatteriaSect& cooling = multizone.CoolingCoil();
        frame->OnShowSectionView(1);
        TypeAndRateIn(*frame->GetSectionViews()[1], "28", c.directExpansionOutletC, "50");
        frame->OnShowSectionView(place);
        auto& tabs = dynamic_cast<QTabWidget&>(*frame->GetSectionViews()[place]);
        for (const auto& [tab, outletC] : {std::pair{1, "30"}, std::pair{2, "13"}}) {
            tabs.setCurrentIndex(tab);
            TypeAndRateIn(*tabs.widget(tab), "28", outletC, "50");
        }
        ASSERT_TRUE(multizone.IsComplete()) << qPrintable(capture.texts().join(u'|'));
        capture.clear();
        const CoilRating rated = cooling.rating;
        const double lengthMm = multizone.GetLength();
        QWidget& form = *tabs.widget(2);
        const QString rowsShown = form.findChild<QLabel*>(QString::number(CoilFormView::IDC_ROWS))->text();

        ASSERT_NO_FATAL_FAILURE(CalculateWinterTreatment());

        const QString named = InterfaceText(994350).arg(place + 1).arg(multizone.NameOf(cooling));
        EXPECT_EQ(cooling.m_strName, InterfaceText(cooling.m_nNameText)) << "named in the language";
        const QStringList told = capture.texts();
        ASSERT_EQ(told.size(), 2) << qPrintable(told.join(u'|'));
        const double reachingC = At<CBatteriaSect>(1).rating.outletAirTempC;
        EXPECT_EQ(told[0], named + u' ' + InterfaceText(994351).arg(ShownNumberText(reachingC, 1), ShownNumberText(13.0, 1)));
        EXPECT_FALSE(told[1].contains(multizone.NameOf(cooling))) << "the summary changes nothing of it: " << qPrintable(told[1]);
        EXPECT_EQ(cooling.rating.rows, rated.rows);
        EXPECT_EQ(cooling.rating.capacity, rated.capacity);
        EXPECT_EQ(cooling.inputs.inletAirTempC, 28.0);
        EXPECT_TRUE(multizone.IsComplete());
        EXPECT_EQ(multizone.GetLength(), lengthMm);
        EXPECT_EQ(form.findChild<QLabel*>(QString::number(CoilFormView::IDC_ROWS))->text(), rowsShown);
        EXPECT_EQ(form.findChild<QLineEdit*>(QString::number(CoilFormView::IDC_INLET_AIR_TEMP))->text(), QStringLiteral("28"));
        EXPECT_EQ(Bar(CMyDialogBar::Weight), QString::number(Offer().Figures().m_dUnitWeight, 'f', 0) + QStringLiteral("kg"));
        // the coils the treatment rated show their inlet air as the sheet's states, to the hundredth
        for (QWidget* rated : {frame->GetSectionViews()[1], tabs.widget(1)}) {
            for (const int id : {CoilFormView::IDC_INLET_AIR_TEMP, CoilFormView::IDC_INLET_HUMIDITY}) {
                const QString text = rated->findChild<QLineEdit*>(QString::number(id))->text();
                const qsizetype mark = text.indexOf(QLocale().decimalPoint());
                EXPECT_TRUE(mark < 0 || text.size() - mark - 1 <= 2) << qPrintable(text);
            }
        }
    }
}

// A duty the calculation refuses (a hot-water coil's outlet above its water, a cooling coil's
// above its inlet air) changes nothing: told once, the coil keeps its rating and the duty it had,
// which its form shows again, and the unit bar keeps its weight. Every coil form of the sample
// templates, the multi-zone's two, in English and Italian.
TEST_P(UnitCommandsFrameTest, ARefusedDutyChangesNothing)
{
    ASSERT_TRUE(SampleTemplates::Add());
    const QStringList references = SampleTemplates::References();
    for (const char* language : {"English", "Italiano"}) {
        SCOPED_TRACE(language);
        for (const QString& reference : references) {
            SCOPED_TRACE(qPrintable(reference));
            ASSERT_NO_FATAL_FAILURE(OpenTemplate(reference));
            ASSERT_NO_FATAL_FAILURE(SwitchLanguage(QString::fromLatin1(language)));
            platform::MessageCapture capture;
            ASSERT_EQ(CompleteSections(Offer()), QList<int>());
            QList<std::pair<QWidget*, CBatteriaSect*>> forms;
            for (int i = 0; i < Offer().GetSectionCount(); ++i) {
                frame->OnShowSectionView(i);
                QWidget* view = frame->GetSectionViews()[i];
                auto* tabs = qobject_cast<QTabWidget*>(view);
                for (int tab = 0; tab < (tabs ? tabs->count() : 1); ++tab) {
                    QWidget* page = tabs ? tabs->widget(tab) : view;
                    if (auto* form = dynamic_cast<CoilFormView*>(page))
                        forms.append({page, dynamic_cast<CBatteriaSect*>(form->m_pSect)});
                }
            }
            for (const auto& [form, coil] : forms) {
                SCOPED_TRACE(qPrintable(coil->m_strName));
                if (auto* tabs = qobject_cast<QTabWidget*>(form->parentWidget() ? form->parentWidget()->parentWidget() : nullptr))
                    tabs->setCurrentWidget(form);
                const bool heats = coil->IsHeatingCoil();
                TypeAndRateIn(*form, heats ? "-5" : "28", heats ? "30" : "14", "50");
                ASSERT_GT(coil->rating.rows, 0) << qPrintable(capture.texts().join(u'|'));
                Offer().ComputeUnitFigures();
                frame->UpdateUnitBar();
                const CoilRating rated = coil->rating;
                const QString weight = Bar(CMyDialogBar::Weight);
                auto& duty = *form->findChild<QLineEdit*>(QString::number(CoilFormView::IDC_DESIGN_VALUE));
                const QString dutyShown = duty.text();
                capture.clear();

                TypeAndRateIn(*form, heats ? "-5" : "28", heats ? "70" : "40", "50");

                EXPECT_EQ(capture.texts().size(), 1) << qPrintable(capture.texts().join(u'|'));
                EXPECT_EQ(coil->rating.rows, rated.rows);
                EXPECT_EQ(coil->rating.capacity, rated.capacity);
                EXPECT_EQ(coil->inputs.dutyValue, heats ? 30.0 : 14.0);
                EXPECT_EQ(duty.text(), dutyShown);
                EXPECT_TRUE(coil->IsComplete());
                EXPECT_EQ(Bar(CMyDialogBar::Weight), weight);
            }
        }
    }
}

// A change of the interface language with a template open changes nothing of the unit: the new
// template unit after it asks nothing about the template, and its save sheet starts without a
// reference and with the customer fields open, in either language.
TEST_P(UnitCommandsFrameTest, ANewTemplateUnitAfterALanguageChangeStartsItsSaveSheetAfresh)
{
    struct RecordingSheet : OfferInfoPrompt
    {
        bool AskOfferInfo(OfferInfoChoices& choices) override
        {
            references.append(choices.unitReference);
            customerEditable.append(choices.CustomerEditable());
            return false;
        }
        QStringList references;
        QList<bool> customerEditable;
    } recording;
    frame->SetSavePrompts(&recording, &number);
    ASSERT_TRUE(SampleTemplates::Add());
    // as they were stored, in English
    const QStringList references = SampleTemplates::References();
    for (const auto& [language, other] : {std::pair{"Italiano", "English"}, std::pair{"English", "Italiano"}}) {
        SCOPED_TRACE(language);
        for (const QString& reference : references) {
            SCOPED_TRACE(qPrintable(reference));
            ASSERT_NO_FATAL_FAILURE(SwitchLanguage(QString::fromLatin1(other)));
            ASSERT_NO_FATAL_FAILURE(OpenTemplate(reference));
            ASSERT_NO_FATAL_FAILURE(SwitchLanguage(QString::fromLatin1(language)));
            EXPECT_FALSE(Offer().HasUnsavedChanges());
            platform::MessageCapture capture;
            ASSERT_TRUE(Run(CommandId::NewTemplateUnit));
            EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'|'));
            for (const int command : {kAddFilter, kAddFan})
                ASSERT_TRUE(Run(command));
            frame->ApplySelectedModel(4);
            recording.references.clear();
            recording.customerEditable.clear();
            ASSERT_TRUE(Run(CommandId::SaveUnitAsTemplate));
            EXPECT_EQ(recording.references, QStringList{QString()});
            EXPECT_EQ(recording.customerEditable, QList<bool>{true});
        }
    }
}

// A condenser added from the palette opens on steam with defaults its Calculate rates as they
// stand; a switch to a refrigerant and back gives it that fluid's own condensing temperature,
// rated as well. In English and Italian.
TEST_P(UnitCommandsFrameTest, ANewCondenserIsRatedOnTheDefaultsItOpensWith)
{
    constexpr int kAddCondenser = 31027;
    for (const char* language : {"English", "Italiano"}) {
        SCOPED_TRACE(language);
        ASSERT_NO_FATAL_FAILURE(SwitchLanguage(QString::fromLatin1(language)));
        ASSERT_NO_FATAL_FAILURE(BuildSample10({kAddFilter, kAddCondenser, kAddFan}));
        frame->OnShowSectionView(1);
        QWidget& form = *frame->GetSectionViews()[1];
        auto& coil = At<CBatteriaSect>(1);
        auto& fluid = *form.findChild<QComboBox*>(QString::number(CBatteriaCondView::IDC_FLUID));
        for (const QString& chosen : {InterfaceText(47290), QStringLiteral("R134a"), InterfaceText(47290)}) {
            SCOPED_TRACE(qPrintable(chosen));
            if (fluid.currentText() != chosen) {
                fluid.setCurrentIndex(fluid.findText(chosen));
                emit fluid.activated(fluid.currentIndex());
            }
            platform::MessageCapture capture;
            form.findChild<QAbstractButton*>(QString::number(CoilFormView::IDC_CALCULATE))->click();
            EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'|'));
            EXPECT_GT(coil.rating.rows, 0);
            EXPECT_TRUE(coil.IsComplete());
        }
    }
}

// Every sample template opened: its treatment sheet's outdoor and recirculated air make up its
// supply flow, a unit without a mixing part taking outdoor air only; and the mixture's flow is
// written as the outdoor flow is. In English and Italian.
TEST_P(UnitCommandsFrameTest, EachTemplatesTreatmentFlowsMakeUpItsSupplyFlow)
{
    ASSERT_TRUE(SampleTemplates::Add());
    const QStringList references = SampleTemplates::References();
    for (const char* language : {"English", "Italiano"}) {
        SCOPED_TRACE(language);
        for (const QString& reference : references) {
            SCOPED_TRACE(qPrintable(reference));
            ASSERT_NO_FATAL_FAILURE(OpenTemplate(reference));
            ASSERT_NO_FATAL_FAILURE(SwitchLanguage(QString::fromLatin1(language)));
            ASSERT_TRUE(Run(CommandId::AirTreatment));
            CDlgTratPage1& winter = frame->GetAirTreatmentSheet()->Winter();
            const double supply = Offer().GetAirFlow(99);
            const std::optional<double> outdoor = ReadTypedNumber(winter.Edit(1032)->text());
            const std::optional<double> recirculated = ReadTypedNumber(winter.Edit(1026)->text());
            ASSERT_TRUE(outdoor && recirculated);
            EXPECT_EQ(*outdoor + *recirculated, supply);
            if (!Offer().HasMixingOrRecoveryPart(0))
                EXPECT_EQ(*outdoor, supply) << "outdoor air only";
            else
                EXPECT_EQ(winter.Edit(1020)->text(), TypedNumberText(supply));
            frame->GetAirTreatmentSheet()->close();
        }
    }
}

// Every filter of the palette on SAMPLE 10: its form's lines give a bag length only for a filter
// of bags, and the form pane's header gives each its weight, the roll filter's too. In English
// and Italian.
TEST_P(UnitCommandsFrameTest, EachFiltersFormSaysWhatItHas)
{
    const struct
    {
        int command;
        bool bags;
    } filters[] = {{31009, false}, {kAddFilter, false}, {31011, true}, {31012, true}, {31013, false}, {31014, false}};
    for (const char* language : {"English", "Italiano"}) {
        SCOPED_TRACE(language);
        ASSERT_NO_FATAL_FAILURE(SwitchLanguage(QString::fromLatin1(language)));
        for (const auto& f : filters) {
            SCOPED_TRACE(f.command);
            ASSERT_NO_FATAL_FAILURE(BuildSample10({f.command, kAddFan}));
            Offer().CheckSectionsComplete();
            frame->OnShowSectionView(0);
            const auto& view = dynamic_cast<const CFiltriView&>(*frame->GetSectionViews()[0]);
            const QString bagLength = InterfaceText(90508);
            EXPECT_EQ(view.m_title.text().contains(bagLength), f.bags) << qPrintable(view.m_title.text());
            const double weightKg = At<CBaseSect>(0).GetWeight();
            EXPECT_GT(weightKg, 0.0);
            frame->GetSectionFormPane()->RefreshCaption();
            EXPECT_TRUE(frame->GetSectionFormPane()->windowTitle().contains(ShownNumberText(weightKg, 1) + QStringLiteral(" kg")))
                << qPrintable(frame->GetSectionFormPane()->windowTitle());
        }
    }
}
