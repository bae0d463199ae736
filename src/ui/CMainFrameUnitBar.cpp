// The unit data bar and the unit list of the main toolbar.
#include "ui/CMainFrame.h"

#include "air/UnitFactors.h"
#include "offer/CZEFDoc.h"
#include "app/Currencies.h"
#include "app/InterfaceText.h"
#include "platform/values/LocaleNumbers.h"
#include "platform/values/NumberHelpers.h"
#include "offer/COffer.h"
#include "offer/UnitLetters.h"
#include "platform/messages/MessageBox.h"
#include "sections/base/CBaseSect.h"
#include "sections/recovery/CRecupStaticoSect.h"
#include "ui/CMyDialogBar.h"
#include "ui/CZEFView.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace {

constexpr int kSupplyPart = 99;       // the position that stands for the supply part
constexpr double kMaxAirFlowM3s = 999.0;

QString AirFlowText(int airFlowM3h)
{
    const double m3s = airFlowM3h / kSecondsPerHour;
    if (airFlowM3h < 1 || m3s > kMaxAirFlowM3s)
        return QString();
    return ShownNumberText(m3s, 2) + QStringLiteral(" m³/s");
}

// "+<mm> EXT" when the split section is a plate recuperator reaching past the casing
QString ExtensionText(const COffer& offer)
{
    const auto* plate = dynamic_cast<const CRecupStaticoSect*>(offer.GetSection(offer.Unit().m_nSplitIndex));
    if (!plate || plate->GetTypeCode() != SectionType::PlateRecovery || offer.Unit().m_nSplitIndex < 0)
        return QString();
    const int extension = plate->GetExtensionLength(-1);
    return extension > 0 ? QStringLiteral("+%1 EXT").arg(extension) : QString();
}

// A section whose length is not known yet (a fan before its selection) counts as long as its kind;
// one whose kind gives no length either leaves the unit's length unknown: its part then counts as
// nothing, and the unit would read as its two end profiles.
bool IsUnitLengthKnown(const COffer& offer)
{
    for (int i = 0; i < offer.GetSectionCount(); ++i) {
        if (CBaseSect* section = offer.GetSection(i); section && section->GetCountedLength() < 0.0)
            return false;
    }
    return true;
}

// "LxWxH mm", without the length while it is unknown
QString DimensionsText(const COffer& offer)
{
    const QString length = IsUnitLengthKnown(offer) ? QStringLiteral("L%1x").arg(FormatNumber(offer.Figures().m_dUnitLength, 1))
                                                    : QString();
    return length
           + QStringLiteral("W%1%2xH%3 mm")
                 .arg(FormatNumber(offer.GetWidth(kSupplyPart) + offer.PanelThicknessFromCode(-1), 1),
                      ExtensionText(offer), FormatNumber(offer.Unit().m_dUnitHeight, 1));
}

QString WeightText(const COffer& offer)
{
    return QString::number(offer.Figures().m_dUnitWeight, 'f', 0) + QStringLiteral("kg");
}

QString TwoDecimals(double value)
{
    return ShownNumberText(RoundToDecimals(value, 2), 2);
}

// the unit price in the loaded unit's currency; empty without a price
QString PriceText(const COffer& offer)
{
    if (!offer.HasPrice())
        return QString();
    return FormatCurrency(offer.Figures().m_curUnitPrice) + u' ' + CurrencySymbol(offer.Unit().m_nIdCurrency);
}

bool HasFilterSection(const COffer& offer)
{
    for (int i = 0; i < offer.GetSectionCount(); ++i) {
        if (COffer::IsFilterSection(offer.GetSection(i)))
            return true;
    }
    return false;
}

QString SpecificFanPowerText(COffer& offer)
{
    const double sfp = offer.ComputeSpecificFanPower(0);
    if (!(sfp > 0))
        return QString();
    QString value;
    if (HasFilterSection(offer)) {
        value = QStringLiteral("%1 kW/(m³/s) (%2 %3)")
                    .arg(TwoDecimals(sfp), InterfaceText(166146), TwoDecimals(offer.ComputeSpecificFanPower(1)));
    } else {
        value = TwoDecimals(sfp);
    }
    return QStringLiteral("SFP = %1 kW/(m³/s)").arg(value);
}

} // namespace

void CMainFrame::UpdateUnitBar()
{
    COffer& offer = *m_document.GetOffer();
    if (offer.Session().m_bLoading)
        return;
    m_unitBar->SetText(CMyDialogBar::AirFlow, AirFlowText(offer.GetAirFlow(kSupplyPart)));
    m_unitBar->SetText(CMyDialogBar::ModelCode, offer.GetWidth(kSupplyPart) < 1 ? InterfaceText(15236)
                                                                                : offer.BuildUnitCode(kSupplyPart));
    const bool model = offer.Unit().m_nIdModel > 0;
    m_unitBar->SetText(CMyDialogBar::Dimensions, model ? DimensionsText(offer) : QString());
    // the weight of the sections known so far is not the unit's
    m_unitBar->SetText(CMyDialogBar::Weight, model && offer.AreAllSectionsReady() ? WeightText(offer) : QString());
    m_unitBar->SetText(CMyDialogBar::SpecificFanPower, model ? SpecificFanPowerText(offer) : QString());
    m_unitBar->SetText(CMyDialogBar::Price, PriceText(offer));

    const QSignalBlocker quiet(m_unitCombo);
    m_unitCombo->clear();
    for (qsizetype i = 0; i < offer.Units().m_arrUnitRows.size(); ++i) {
        const RigheOffertaS& unit = offer.Units().m_arrUnitRows[i];
        const QString text = offer.Session().m_bTemplateMode
            ? QStringLiteral("TMP%1 - %2").arg(i).arg(unit.RIFERIMENTO)
            : QStringLiteral("%1:%2/%3 - %4")
                  .arg(QString::number(i + 1), offer.Header().m_strOfferNumber, UnitLetters(unit.POSMACCHINA), unit.RIFERIMENTO);
        m_unitCombo->addItem(text, unit.IDOFFERRIGHE);
    }
    m_unitCombo->setCurrentIndex(m_unitCombo->findData(offer.Units().m_nIdUnitRow));
    m_propertiesPane->FillUnitProperties();
    // the pane's caption gives the shown section's length and weight, which change with the unit's
    m_sectionFormPane->RefreshCaption();
}

void CMainFrame::ShowUnitLengthAndWeight()
{
    COffer& offer = *m_document.GetOffer();
    if (offer.Session().m_bLoading || offer.Unit().m_nIdModel <= 0)
        return;
    m_unitBar->SetText(CMyDialogBar::Dimensions, DimensionsText(offer));
    // the casing items as the rebuild weighed them, without building the casing once more
    offer.WeighBuiltUnit();
    m_unitBar->SetText(CMyDialogBar::Weight, WeightText(offer));
    m_propertiesPane->FillModuleRows();
}

void CMainFrame::ShowUnitPrice()
{
    const COffer& offer = *m_document.GetOffer();
    if (!offer.Session().m_bLoading)
        m_unitBar->SetText(CMyDialogBar::Price, PriceText(offer));
}

void CMainFrame::OnUnitComboSelChange(int entry)
{
    COffer& offer = *m_document.GetOffer();
    const qint32 idUnitRow = m_unitCombo->itemData(entry).toInt();
    if (entry < 0 || idUnitRow == offer.Units().m_nIdUnitRow)
        return;
    const QString question = InterfaceText(25120) + u'\n' + m_unitCombo->itemText(entry) + QStringLiteral(" ?");
    if (platform::showMessage(question, QString(), platform::MessageButtons::YesNo, platform::MessageIcon::Question)
            != platform::MessageAnswer::Yes
        || !AskToSaveChanges()) {
        // the list names the unit that stays loaded, which the next command works on
        const QSignalBlocker quiet(m_unitCombo);
        m_unitCombo->setCurrentIndex(m_unitCombo->findData(offer.Units().m_nIdUnitRow));
        return;
    }
    // another user may have saved the unit again (a new key at its place) or deleted it
    const qint32 place = offer.Units().m_arrUnitRows.value(entry).POSMACCHINA;
    const qint32 stored = offer.StoredUnitKey(idUnitRow, place);
    if (stored != -1 && offer.LoadUnit(stored)) {
        LoadUnitSections(nullptr);
    } else {
        if (stored == -1)
            platform::showMessage(COffer::UnitNoLongerStoredText(), QString(), platform::MessageButtons::Ok,
                                  platform::MessageIcon::Warning);
        UpdateUnitBar();
    }
    m_pMainView->update();
}
