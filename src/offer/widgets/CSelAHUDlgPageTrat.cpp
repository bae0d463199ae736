/*
 * Builds a grid of twelve number edits and three check boxes and carries their values between the
 * controls and the offer's treatment data. The edits are kept by control id and Value maps an id
 * to the offer member behind it, so reading, showing and checking are loops over one map. Typing
 * into a summer flow field reads the page, lets CSizeSelection adjust the offer and shows the
 * result in the other fields. Leaving the page checks the enabled fields one after another, and
 * the first refusal keeps the page.
 */
#include "offer/widgets/CSelAHUDlgPageTrat.h"

#include "app/InterfaceText.h"
#include "app/widgets/NumberField.h"
#include "controls/CEditHNum.h"
#include "controls/CLabel.h"
#include "controls/FormEnterKey.h"
#include "offer/COffer.h"
#include "offer/CSizeSelection.h"
#include "platform/messages/MessageBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <tuple>

namespace {

// The rows of the page: label id and caption, and the ids of the temperature, humidity and
// flow edits.
struct AirRow
{
    int labelId;
    int caption;
    int edits[3];
};

// The rows appear in this order. The constructor puts a season heading above labels 1191 and 1193,
// so each of them has to stay the first row of its season.
constexpr AirRow kAirRows[] = {
    {1191, 21300, {1009, 1010, 1011}},
    {1192, 21310, {1012, 1013, 1014}},
    {1193, 21300, {1015, 1016, 1017}},
    {1194, 21310, {1018, 1019, 1020}},
};

} // namespace

CSelAHUDlgPageTrat::CSelAHUDlgPageTrat(COffer& offer, QWidget* parent)
    : QWidget(parent)
    , m_offer(offer)
{
    auto* layout = new QGridLayout(this);
    // what the three columns of edits hold
    const QStringList units{QStringLiteral("°C"), InterfaceText(908022), QStringLiteral("m³/h")};
    for (int i = 0; i < 3; ++i) {
        layout->addWidget(new QLabel(units[i], this), 0, i + 1, Qt::AlignCenter);
        layout->setColumnStretch(i + 1, 1);
    }
    const auto addSeasonLabel = [&](int textNumber, quint32 color, int row) {
        auto* label = new CLabel(this);
        label->setText(InterfaceText(textNumber));
        label->SetFontBold(true).SetTextColor(color);
        layout->addWidget(label, row, 0, 1, 4);
    };
    int row = 1;
    int season = 0;
    for (const AirRow& air : kAirRows) {
        // The assignment inside the call keeps the season for the row that follows: 1191 and 1192
        // are both named with text 412180, 1193 and 1194 with 412190.
        if (air.labelId == 1191)
            addSeasonLabel(season = 412180, 0x000080, row++);
        else if (air.labelId == 1193)
            addSeasonLabel(season = 412190, 0x800000, row++);
        auto* label = new CLabel(this);
        label->setText(InterfaceText(air.caption));
        layout->addWidget(label, row, 0);
        // a part may take no outdoor or no recirculated air: a flow of 0 is one
        const NumberRange ranges[] = {AirTemperatureRange(), RelativeHumidityRange(), AirFlowOrNoneRange()};
        // named by the season and the row, as the page shows them
        const QString caption = QStringLiteral("%1 – %2").arg(InterfaceText(season), label->text());
        // One index picks the edit id, the unit and the range, so the three arrays must keep the
        // same order. Edit 1010, for example, has i = 1: it gets the humidity range and grid
        // column 2, since column 0 holds the row's label.
        for (int i = 0; i < 3; ++i) {
            auto* edit = new CEditHNum(this);
            edit->m_bAllowDecimal = true;
            m_edits.insert(air.edits[i], edit);
            m_fields.insert(air.edits[i], LabelledField(caption, units[i], ranges[i]));
            layout->addWidget(edit, row, i + 1);
        }
        ++row;
    }
    // the winter flows follow the summer ones
    Edit(1017)->setEnabled(false);
    Edit(1020)->setEnabled(false);
    // Box 1100 is hidden but still in the map, because ReadControls and ShowControls look up all
    // three ids.
    for (const auto& [id, textNumber, hidden] :
         {std::tuple{1107, 412220, false}, std::tuple{1099, 412200, false}, std::tuple{1100, 412210, true}}) {
        auto* check = new QCheckBox(InterfaceText(textNumber), this);
        check->setHidden(hidden);
        m_checks.insert(id, check);
        layout->addWidget(check, row++, 0, 1, 4);
    }
    // the rows keep their height; what the page has to spare stays below them
    layout->setRowStretch(row, 1);

    // textEdited follows the user's typing and not setText, so text set by code does not start the
    // recalculation again.
    connect(Edit(1011), &QLineEdit::textEdited, this,
            [this] { platform::reportExceptions([this] { OnSummerOutdoorFlowChange(); }); });
    connect(Edit(1014), &QLineEdit::textEdited, this,
            [this] { platform::reportExceptions([this] { OnSummerRecircFlowChange(); }); });

    AddFormEnterKey(*this, [this] { focusNextChild(); });
}

// Gives a reference, so one lookup serves both reading and writing. The default branch stands for
// 1020; an edit added to the page needs a case of its own, or it would share that flow.
double& CSelAHUDlgPageTrat::Value(int id) const
{
    COffer& o = m_offer;
    switch (id) {
    case 1009: return o.EditTreatment().m_dSummerOutdoorTemp;
    case 1010: return o.EditTreatment().m_dSummerOutdoorRH;
    case 1011: return o.EditTreatment().m_dSummerOutdoorFlow;
    case 1012: return o.EditTreatment().m_dSummerRecircTemp;
    case 1013: return o.EditTreatment().m_dSummerRecircRH;
    case 1014: return o.EditTreatment().m_dSummerRecircFlow;
    case 1015: return o.EditTreatment().m_dWinterOutdoorTemp;
    case 1016: return o.EditTreatment().m_dWinterOutdoorRH;
    case 1017: return o.EditTreatment().m_dWinterOutdoorFlow;
    case 1018: return o.EditTreatment().m_dWinterRecircTemp;
    case 1019: return o.EditTreatment().m_dWinterRecircRH;
    default: return o.EditTreatment().m_dWinterRecircFlow;
    }
}

// Takes each field on its own and shows no message, so it can run at every keystroke; OnKillActive
// is where a bad entry is refused.
void CSelAHUDlgPageTrat::ReadControls()
{
    // while typing: what does not read, or lies outside its range, leaves the value as it was
    for (auto it = m_edits.cbegin(); it != m_edits.cend(); ++it) {
        if (const std::optional<double> typed = TypedFieldValue(*it.value(), m_fields.value(it.key()).range))
            Value(it.key()) = *typed;
    }
    m_offer.EditTreatment().m_bTreatmentCalc = Check(1107)->isChecked();
    m_offer.EditTreatment().m_bSizeRecovery = Check(1099)->isChecked();
    m_offer.EditTreatment().m_bSizePostHeater = Check(1100)->isChecked();
}

// The field being typed into is left out, so its half-typed text is not rewritten under the
// cursor. Its entry in m_shownValues stays too: the offer may already hold the typed value, and
// OnKillActive needs the one shown before.
void CSelAHUDlgPageTrat::ShowControls(const QWidget* typedInto)
{
    for (auto it = m_edits.cbegin(); it != m_edits.cend(); ++it) {
        if (it.value() != typedInto) {
            it.value()->SetValue(Value(it.key()));
            m_shownValues.insert(it.key(), Value(it.key()));
        }
    }
    Check(1107)->setChecked(m_offer.Treatment().m_bTreatmentCalc != 0);
    Check(1099)->setChecked(m_offer.Treatment().m_bSizeRecovery != 0);
    Check(1100)->setChecked(m_offer.Treatment().m_bSizePostHeater != 0);
}

void CSelAHUDlgPageTrat::OnInitDialog()
{
    ShowControls();
    // Without such a part both summer flows and the recirculated air of both seasons are locked.
    // Outdoor temperature and humidity (1009, 1010, 1015, 1016) stay open.
    if (!m_offer.HasMixingOrRecoveryPart(0)) {
        for (int id : {1011, 1014, 1012, 1013, 1018, 1019})
            Edit(id)->setEnabled(false);
    }
    // a unit with a split takes its outdoor air through its return part
    if (m_offer.Unit().m_nSplitIndex != -1) {
        Edit(1011)->setEnabled(false);
        Edit(1014)->setEnabled(false);
    }
}

void CSelAHUDlgPageTrat::OnSetActive()
{
    // Comes before ShowControls, so that the fields show the flows as this call leaves them in the
    // offer.
    m_offer.ShareTreatmentFlows();
    ShowControls();
}

bool CSelAHUDlgPageTrat::OnKillActive()
{
    for (auto it = m_edits.cbegin(); it != m_edits.cend(); ++it) {
        // The user could not correct a disabled field, so it is not checked here.
        if (!it.value()->isEnabled())
            continue;
        // a refused value goes back to what the field showed before the user typed into it
        const double shown = m_shownValues.value(it.key(), Value(it.key()));
        if (!UseNumberField(*it.value(), shown, m_fields.value(it.key()))) {
            // The refused field is back at its earlier value; what the other fields hold still
            // goes into the offer although the page stays.
            ReadControls();
            return false;
        }
    }
    ReadControls();
    return true;
}

void CSelAHUDlgPageTrat::OnSummerOutdoorFlowChange()
{
    if (m_offer.Unit().m_nSplitIndex != -1)
        return;
    // The order matters: the typed flow must be in the offer before CSizeSelection works on it,
    // and the fields are shown last to pick up what it changed.
    ReadControls();
    CSizeSelection::SummerOutdoorFlowChanged(m_offer);
    ShowControls(Edit(1011));
}

// Same course as for the outdoor flow, with field 1014 as the one left as typed.
void CSelAHUDlgPageTrat::OnSummerRecircFlowChange()
{
    if (m_offer.Unit().m_nSplitIndex != -1)
        return;
    ReadControls();
    CSizeSelection::SummerRecircFlowChanged(m_offer);
    ShowControls(Edit(1014));
}
