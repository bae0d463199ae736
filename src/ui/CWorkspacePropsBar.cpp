#include "ui/CWorkspacePropsBar.h"

#include "offer/CZEFDoc.h"
#include "app/InterfaceText.h"
#include "offer/COffer.h"
#include "platform/uikit/PropertyList.h"
#include "platform/values/LocaleNumbers.h"
#include "production/CasingModel.h"
#include "sections/fans/CVentMandata.h"
#include "ui/ModuleCaptions.h"

namespace {

constexpr int kFirstGroupCaption = 31000;
constexpr int kFirstPropertyCaption = 31010;
constexpr int kOfferCaption = 190120;
constexpr int kModulesCaption = 31030;
constexpr int kEcodesignCaption = 911115;

// as the interface language writes it, like every number the forms show
QString TwoDecimals(double value)
{
    return ShownNumberText(value, 2);
}

QString Percent(double value)
{
    return TwoDecimals(value) + QStringLiteral(" %");
}

QString SpecificFanPower(double value)
{
    return TwoDecimals(value) + QStringLiteral(" W/(m³/s)");
}

QString Pascal(double value)
{
    return TwoDecimals(value) + QStringLiteral(" Pa");
}

QString Joined(int first, int second)
{
    return InterfaceText(first) + QStringLiteral(" - ") + InterfaceText(second);
}

} // namespace

CWorkspacePropsBar::CWorkspacePropsBar(CZEFDoc& document, QWidget* parent)
    : DockPane(QStringLiteral("Properties"), QStringLiteral("PropertiesPane"),
               DockPane::Gripper | DockPane::CanFloat | DockPane::CanClose, parent)
    , m_document(document)
    , m_pList(new platform::PropertyList(this))
{
    RemoveCloseButton();
    m_pList->setObjectName(QStringLiteral("UnitProperties"));
    SetContent(m_pList);
    const int group = m_pList->AddGroup(InterfaceText(kFirstGroupCaption));
    m_pList->AddProperty(group, InterfaceText(kFirstPropertyCaption), QString());
}

void CWorkspacePropsBar::FillUnitProperties()
{
    COffer* offer = m_document.GetOffer();
    if (!offer)
        return;
    // captions too: the interface language may have changed since the last fill
    m_pList->SetGroupCaption(OfferGroup, InterfaceText(kOfferCaption));
    m_pList->SetPropertyCaption(OfferGroup, 0, InterfaceText(kFirstPropertyCaption));
    m_pList->SetPropertyValue(OfferGroup, 0, offer->Header().m_strCustomer);
    // the modules and the ecodesign figures are those of a unit whose sections are all complete;
    // a unit being edited keeps those it had, another unit shows none of the unit before
    const ShownUnit unit{offer->Header().m_nIdOffer, offer->Units().m_nIdUnitRow};
    if (!offer->AreAllSectionsReady()) {
        if (unit != m_shownUnit)
            m_pList->RemoveGroupsFrom(ModuleGroup);
        m_pList->viewport()->update();
        return;
    }
    m_shownUnit = unit;
    const auto wasExpanded = [this](int group) {
        return group >= m_pList->GetGroupCount() || m_pList->IsGroupExpanded(group);
    };
    const bool modulesExpanded = wasExpanded(ModuleGroup);
    const bool ecodesignExpanded = wasExpanded(EcodesignGroup);
    m_pList->RemoveGroupsFrom(ModuleGroup);
    AddModuleGroup();
    m_pList->SetGroupExpanded(ModuleGroup, modulesExpanded);
    AddEcodesignGroup();
    m_pList->SetGroupExpanded(EcodesignGroup, ecodesignExpanded);
    m_pList->viewport()->update();
}

void CWorkspacePropsBar::FillModuleRows()
{
    const COffer* offer = m_document.GetOffer();
    if (!offer || !offer->AreAllSectionsReady() || m_pList->GetGroupCount() <= ModuleGroup)
        return;
    const QList<infoPannelliSezione>& modules = offer->UnitCasing().m_arrModulePanels;
    const int rows = m_pList->GetPropertyCount(ModuleGroup);
    int row = 0;
    for (qsizetype i = 0; i < modules.size(); ++i) {
        if (!modules[i].listed)
            continue;
        if (row < rows) {
            m_pList->SetPropertyCaption(ModuleGroup, row, ModuleCaptions::Heading(*offer, int(i + 1)));
            m_pList->SetPropertyValue(ModuleGroup, row, ModuleCaptions::SizeText(*offer, modules[i]));
        }
        ++row;
    }
    if (row != rows)
        FillUnitProperties();
}

// Modules count from 1 whether the pane lists them or not.
void CWorkspacePropsBar::AddModuleGroup()
{
    const COffer& offer = *m_document.GetOffer();
    const int group = m_pList->AddGroup(InterfaceText(kModulesCaption));
    const QList<infoPannelliSezione>& modules = offer.UnitCasing().m_arrModulePanels;
    for (qsizetype i = 0; i < modules.size(); ++i) {
        const infoPannelliSezione& module = modules[i];
        if (!module.listed)
            continue;
        m_pList->AddProperty(group, ModuleCaptions::Heading(offer, int(i + 1)), ModuleCaptions::SizeText(offer, module));
    }
}

void CWorkspacePropsBar::AddEcodesignGroup()
{
    COffer& offer = *m_document.GetOffer();
    // the limits first: they also store the heat recovery's thermal efficiency
    offer.CheckEcodesignTier1();
    offer.CheckEcodesignTier2();
    const bool recovery = offer.HasHeatRecovery();
    const double sfpInt = offer.ComputeEcodesignValues();

    const int group = m_pList->AddGroup(InterfaceText(kEcodesignCaption));
    const auto row = [this, group](const QString& caption, const QString& value, bool editable = false) {
        m_pList->AddProperty(group, caption, value, editable);
    };
    row(InterfaceText(911082), QStringLiteral("%1;%2").arg(InterfaceText(911101), InterfaceText(recovery ? 911103 : 911102)));
    if (recovery && offer.Ecodesign().m_dRecoveryEfficiency > 0.0)
        row(InterfaceText(911116), Percent(offer.Ecodesign().m_dRecoveryEfficiency));
    if (offer.Ecodesign().m_dSfpLimitTier1 > 0.0)
        row(InterfaceText(911117), SpecificFanPower(offer.Ecodesign().m_dSfpLimitTier1), true);
    if (offer.Ecodesign().m_dSfpLimitTier2 > 0.0)
        row(InterfaceText(911118), SpecificFanPower(offer.Ecodesign().m_dSfpLimitTier2));
    row(InterfaceText(911119), sfpInt > 0.0 ? SpecificFanPower(sfpInt) : QStringLiteral("- W/(m³/s)"));
    if (offer.Ecodesign().m_dFanPowerSupply > 0.0)
        row(Joined(102302, 44000), TwoDecimals(offer.Ecodesign().m_dFanPowerSupply) + QStringLiteral(" kW"));
    if (recovery && offer.Ecodesign().m_dFanPowerReturn > 0.0)
        row(Joined(102302, 44010), TwoDecimals(offer.Ecodesign().m_dFanPowerReturn) + QStringLiteral(" kW"));
    if (offer.Ecodesign().m_dFanEffSupply > 0.0)
        row(Joined(911093, 44000), Percent(100.0 * offer.Ecodesign().m_dFanEffSupply));
    if (recovery && offer.Ecodesign().m_dFanEffReturn > 0.0)
        row(Joined(911093, 44010), Percent(100.0 * offer.Ecodesign().m_dFanEffReturn));
    // the minimum fan efficiencies of the first complete fan; without one the stored figures
    for (int i = 0; i < offer.GetSectionCount(); ++i) {
        auto* fan = dynamic_cast<CVentMandata*>(offer.GetSection(i));
        if (fan && fan->GetTypeCode() == SectionType::Fan && fan->IsComplete()) {
            offer.ComputeFanEfficiencyLimits(*fan);
            break;
        }
    }
    if (!recovery && offer.Ecodesign().m_dLastFanEff > 0.0) {
        if (offer.Ecodesign().m_dMinFanEffTier1 > 0.0)
            row(InterfaceText(911125), Percent(offer.Ecodesign().m_dMinFanEffTier1));
        if (offer.Ecodesign().m_dMinFanEffTier2 > 0.0)
            row(InterfaceText(911126), Percent(offer.Ecodesign().m_dMinFanEffTier2));
    }
    const bool supplyAlone = offer.Unit().m_nSplitIndex == -1 && offer.Unit().m_bSwapParts != 0;
    row(InterfaceText(14630) + (supplyAlone ? QStringLiteral(" F5") : QStringLiteral(" F7")),
        Pascal(offer.GetSupplyInternalPressureDrop()));
    if (recovery)
        row(InterfaceText(14630) + QStringLiteral(" M5"), Pascal(offer.GetReturnInternalPressureDrop()));
    row(QStringLiteral("PDint"), Pascal(offer.Ecodesign().m_dInternalDropSupply));
    if (recovery)
        row(QStringLiteral("PDint-rip"), Pascal(offer.Ecodesign().m_dInternalDropReturn));
}
