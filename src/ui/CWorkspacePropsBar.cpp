/*
 * Fills a property list with the offer's customer, the unit's modules and its ecodesign figures.
 * FillUnitProperties is the full pass: it builds the unit groups when all sections are ready,
 * stores them in m_unitGroups and has ShowUnitGroups write them to the list. FillModuleRows is the
 * short pass, which rewrites the module rows in place and falls back to the full one when their
 * number changes. Stored rows hold functions instead of strings, so a later fill writes kept
 * figures in the current interface language.
 */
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

QString Kilowatt(double value)
{
    return TwoDecimals(value) + QStringLiteral(" kW");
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
    // This group and its one row are made once; later fills only rewrite them and replace the
    // groups from ModuleGroup on.
    const int group = m_pList->AddGroup(InterfaceText(kFirstGroupCaption));
    m_pList->AddProperty(group, InterfaceText(kFirstPropertyCaption), QString());
}

void CWorkspacePropsBar::FillUnitProperties()
{
    COffer* offer = m_document.GetOffer();
    if (!offer)
        return;
    // Lives until the method returns, so it spans the rebuilding in ShowUnitGroups too.
    const platform::PropertyList::Filling filling(*m_pList);
    // captions too: the interface language may have changed since the last fill
    m_pList->SetGroupCaption(OfferGroup, InterfaceText(kOfferCaption));
    m_pList->SetPropertyCaption(OfferGroup, 0, InterfaceText(kFirstPropertyCaption));
    m_pList->SetPropertyValue(OfferGroup, 0, offer->Header().m_strCustomer);
    // the modules and the ecodesign figures are those of a unit whose sections are all complete;
    // a unit being edited keeps those it had, another unit shows none of the unit before
    const quint64 unit = offer->UnitGeneration();
    if (!offer->AreAllSectionsReady()) {
        // Say the groups shown belong to unit 7. While 7 is incomplete they stay; if the offer now
        // holds an incomplete unit 8, they are cleared and stay away until a unit is complete.
        if (unit != m_shownUnit)
            m_unitGroups.clear();
    } else {
        m_shownUnit = unit;
        // The modules must come first: FillModuleRows takes the first entry as the module group.
        m_unitGroups = {BuildModuleRows(), BuildEcodesignRows()};
    }
    // Also needed when the groups were kept, since it writes their captions and values anew.
    ShowUnitGroups();
    m_pList->viewport()->update();
}

void CWorkspacePropsBar::ShowUnitGroups()
{
    QList<bool> expanded;
    // The expanded states are read before the groups are removed, in the order in which they are
    // added again. A group not yet in the list starts expanded.
    for (int group = ModuleGroup; group < ModuleGroup + int(m_unitGroups.size()); ++group)
        expanded.append(group >= m_pList->GetGroupCount() || m_pList->IsGroupExpanded(group));
    m_pList->RemoveGroupsFrom(ModuleGroup);
    for (qsizetype i = 0; i < m_unitGroups.size(); ++i) {
        const int group = m_pList->AddGroup(InterfaceText(m_unitGroups[i].captionText));
        // The row functions are called here, so the texts are made at this moment.
        for (const ShownRow& row : std::as_const(m_unitGroups[i].rows))
            m_pList->AddProperty(group, row.caption(), row.value(), row.editable);
        m_pList->SetGroupExpanded(group, expanded[i]);
    }
}

void CWorkspacePropsBar::FillModuleRows()
{
    const COffer* offer = m_document.GetOffer();
    // With no stored groups there are no module rows to refresh; a full fill has to come first.
    if (!offer || !offer->AreAllSectionsReady() || m_unitGroups.isEmpty())
        return;
    ShownGroup modules = BuildModuleRows();
    // Rows are rewritten by index, so the counts must agree. If three listed modules become four,
    // the full fill rebuilds the groups, ecodesign figures included.
    if (modules.rows.size() != m_unitGroups.first().rows.size()) {
        FillUnitProperties();
        return;
    }
    // Stored as well as shown, so that a later ShowUnitGroups does not bring back the old sizes.
    m_unitGroups.first() = std::move(modules);
    const platform::PropertyList::Filling filling(*m_pList);
    const QList<ShownRow>& rows = m_unitGroups.first().rows;
    for (int row = 0; row < int(rows.size()); ++row) {
        m_pList->SetPropertyCaption(ModuleGroup, row, rows[row].caption());
        m_pList->SetPropertyValue(ModuleGroup, row, rows[row].value());
    }
}

// Modules count from 1 whether the pane lists them or not.
CWorkspacePropsBar::ShownGroup CWorkspacePropsBar::BuildModuleRows() const
{
    // Dereferenced without a test: both callers have already made sure that there is an offer and
    // that its sections are ready.
    const COffer& offer = *m_document.GetOffer();
    ShownGroup group{kModulesCaption, {}};
    const QList<infoPannelliSezione>& modules = offer.UnitCasing().m_arrModulePanels;
    for (qsizetype i = 0; i < modules.size(); ++i) {
        const infoPannelliSezione& module = modules[i];
        if (!module.listed)
            continue;
        // The number comes from the position in the full list: if the second of three modules is
        // not listed, the pane shows 1 and 3.
        const int number = int(i + 1);
        const bool compartment = ModuleCaptions::IsTechnicalCompartment(offer, number);
        const double lengthMm = ModuleCaptions::OuterLengthMm(offer, module);
        const bool labelled = ModuleCaptions::IsLabelled(module);
        // The captures are plain values, so the row stays usable after the module list changes.
        group.rows.append({[=] { return ModuleCaptions::Heading(number, compartment); },
                           [=] { return ModuleCaptions::SizeText(lengthMm, labelled); }});
    }
    return group;
}

CWorkspacePropsBar::ShownGroup CWorkspacePropsBar::BuildEcodesignRows()
{
    // The caller guarantees an offer. Unlike the module rows, this runs calculations on it, so the
    // order of the calls matters.
    COffer& offer = *m_document.GetOffer();
    // the limits first: they also store the heat recovery's thermal efficiency
    offer.CheckEcodesignTier1();
    offer.CheckEcodesignTier2();
    const bool recovery = offer.HasHeatRecovery();
    // Called before the figures are read for the rows below.
    const double sfpInt = offer.ComputeEcodesignValues();

    ShownGroup group{kEcodesignCaption, {}};
    using Text = std::function<QString()>;
    const auto row = [&group](Text caption, Text value, bool editable = false) {
        group.rows.append({std::move(caption), std::move(value), editable});
    };
    // Keeps the text number and looks the text up when the row is written, which lets a kept row
    // follow a change of language.
    const auto text = [](int number) { return [number] { return InterfaceText(number); }; };
    const auto joined = [](int first, int second) { return [first, second] { return Joined(first, second); }; };
    // The value is fixed when the row is built; only its formatting waits until the row is
    // written.
    const auto shown = [](QString (*write)(double), double value) { return [write, value] { return write(value); }; };
    const EcodesignFigures& figures = offer.Ecodesign();
    row(text(911082), [recovery] {
        return QStringLiteral("%1;%2").arg(InterfaceText(911101), InterfaceText(recovery ? 911103 : 911102));
    });
    // A figure that is not above 0 gets no row here or in the similar tests below, so the number
    // of rows varies from unit to unit.
    if (recovery && figures.m_dRecoveryEfficiency > 0.0)
        row(text(911116), shown(Percent, figures.m_dRecoveryEfficiency));
    // The one row in this group marked editable.
    if (figures.m_dSfpLimitTier1 > 0.0)
        row(text(911117), shown(SpecificFanPower, figures.m_dSfpLimitTier1), true);
    if (figures.m_dSfpLimitTier2 > 0.0)
        row(text(911118), shown(SpecificFanPower, figures.m_dSfpLimitTier2));
    // This row is present in any case, with a dash in place of a value that is not above 0. The
    // Text wrapper gives both branches a common type, as two different lambdas have none.
    row(text(911119), sfpInt > 0.0 ? shown(SpecificFanPower, sfpInt) : Text([] { return QStringLiteral("- W/(m³/s)"); }));
    if (figures.m_dFanPowerSupply > 0.0)
        row(joined(102302, 44000), shown(Kilowatt, figures.m_dFanPowerSupply));
    if (recovery && figures.m_dFanPowerReturn > 0.0)
        row(joined(102302, 44010), shown(Kilowatt, figures.m_dFanPowerReturn));
    // Fan efficiencies are stored as fractions: 0.62 is shown as 62 percent. The recovery and
    // minimum efficiencies go to Percent unscaled.
    if (figures.m_dFanEffSupply > 0.0)
        row(joined(911093, 44000), shown(Percent, 100.0 * figures.m_dFanEffSupply));
    if (recovery && figures.m_dFanEffReturn > 0.0)
        row(joined(911093, 44010), shown(Percent, 100.0 * figures.m_dFanEffReturn));
    // the minimum fan efficiencies of the first complete fan; without one the stored figures
    for (int i = 0; i < offer.GetSectionCount(); ++i) {
        auto* fan = dynamic_cast<CVentMandata*>(offer.GetSection(i));
        // The class alone is not enough: the type code must be that of a fan, and an incomplete
        // fan is passed over in favour of the next.
        if (fan && fan->GetTypeCode() == SectionType::Fan && fan->IsComplete()) {
            offer.ComputeFanEfficiencyLimits(*fan);
            break;
        }
    }
    // Has to follow the loop above, which updates the minimum efficiencies. The rows appear only
    // for a unit without heat recovery whose last fan efficiency is known.
    if (!recovery && figures.m_dLastFanEff > 0.0) {
        if (figures.m_dMinFanEffTier1 > 0.0)
            row(text(911125), shown(Percent, figures.m_dMinFanEffTier1));
        if (figures.m_dMinFanEffTier2 > 0.0)
            row(text(911126), shown(Percent, figures.m_dMinFanEffTier2));
    }
    // F5 needs both a split index of -1 and swapped parts; every other combination gives F7.
    const QString filter = offer.Unit().m_nSplitIndex == -1 && offer.Unit().m_bSwapParts != 0 ? QStringLiteral(" F5")
                                                                                                 : QStringLiteral(" F7");
    // The pressure drop is computed now and kept, while the caption is put together each time the
    // row is written.
    row([filter] { return InterfaceText(14630) + filter; }, shown(Pascal, offer.GetSupplyInternalPressureDrop()));
    if (recovery)
        row([] { return InterfaceText(14630) + QStringLiteral(" M5"); }, shown(Pascal, offer.GetReturnInternalPressureDrop()));
    row([] { return QStringLiteral("PDint"); }, shown(Pascal, figures.m_dInternalDropSupply));
    if (recovery)
        row([] { return QStringLiteral("PDint-rip"); }, shown(Pascal, figures.m_dInternalDropReturn));
    return group;
}
