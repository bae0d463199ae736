#include "sections/fans/FanSelection.h"

#include "air/UnitFactors.h"
#include "app/InterfaceText.h"
#include "offer/MachineLimits.h"
#include "offer/OfferSession.h"
#include "offer/UnitRow.h"
#include "platform/fanlib/ComefriLibrary.h"
#include "platform/fanlib/FanModel.h"
#include "platform/messages/MessageBox.h"
#include "platform/values/LocaleNumbers.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/base/SectionUnit.h"
#include "sections/fans/CVentMandata.h"

#include <QLocale>

#include <cmath>

namespace {

using Column = FanCandidateRows::Column;

// One search at a time in the whole program: a hint that arrives while a search runs, in this
// form or another, finds nothing to do.
bool g_searchRunning = false;

// the air the first fan library rates its fans in, kg/m3
const char* const kComefriSeries[] = {"PTE", "NPL", "NPA"};
// the dimension reply's row that holds the impeller inlet diameter
constexpr int kInletDiameterRow = 13;
// the motor's slide-rail base that the fan-array fit takes before a motor is chosen, mm
constexpr int kProvisionalRailBaseMm = 60;
// the sort key of a fan with its own EC motor: the maker code plus this
constexpr int kEcSortOffset = 100;
constexpr int kSmallestImpellerMm = 200;

bool Contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

QString WholeNumber(double value)
{
    return QString::number(std::lround(value));
}

// The flag set and the main window disabled for as long as the search runs.
class RunningSearch
{
public:
    explicit RunningSearch(FanSelectionHost& host) : m_host(host)
    {
        g_searchRunning = true;
        m_host.EnableMainWindow(false);
    }
    ~RunningSearch() { End(); }
    void End()
    {
        if (!g_searchRunning)
            return;
        m_host.EnableMainWindow(true);
        g_searchRunning = false;
    }
    RunningSearch(const RunningSearch&) = delete;
    RunningSearch& operator=(const RunningSearch&) = delete;

private:
    FanSelectionHost& m_host;
};

} // namespace

bool FanSelection::IsSearchRunning()
{
    return g_searchRunning;
}

bool FanSelection::KeepsComefriCandidate(const fanlib::FanCandidate& candidate, int lastKeptDiameterMm,
                                         int maxImpellerMm)
{
    const std::string& model = candidate.modelCode;
    const bool s4 = Contains(candidate.typeText, "S4");
    const int d = candidate.diameterMm;
    if (!s4 && Contains(model, "TE"))
        return false;
    if (!s4 && Contains(model, "NPL") && d >= 315)
        return false;
    if (Contains(model, "TE") && d > 450)
        return false;
    if (Contains(model, "NPA") && d < 315)
        return false;
    if (Contains(model, "CL2") && Contains(model, "NPL") && d == 710)
        return false;
    if (d < kSmallestImpellerMm || d > maxImpellerMm || d == lastKeptDiameterMm)
        return false;
    if (candidate.absorbedPowerKw > double(candidate.maxMotorKw))
        return false;
    return candidate.speedRpm <= candidate.maxSpeedRpm;
}

QList<int> FanSelection::DimensionColumns(const QString& code, const QString& series, int diameterMm,
                                          const QString& typeText)
{
    // every rule that holds writes the row's value; the grid keeps the last row's per column
    QList<int> columns;
    const auto add = [&columns](bool holds, int column) {
        if (holds && !columns.contains(column))
            columns.append(column);
    };
    const bool npl = series == u"NPL";
    const bool pte = series == u"PTE";
    const bool nfe = series == u"NFE";
    const bool small = diameterMm <= 630;
    add(code == u"P", Column::OutletHeight);
    add(npl && code == u"D" && small, Column::FanHeight);
    add(pte && code == u"P", Column::FanHeight);
    add(nfe && code == u"D", Column::FanHeight);
    add((npl && code == u"B" && small) || (pte && code == u"B"), Column::Lalto);
    add(nfe && code == u"B", Column::Lalto);
    add(npl && code == u"A" && !small, Column::FanHeight);
    add(npl && code == u"H" && !small, Column::Lalto);
    add(code == u"a", Column::Lalto);
    add(code == u"b", Column::FanHeight);
    add(code == u"e", Column::OutletHeight);
    add(code == u"f", Column::C1);
    add(code == u"k" || code == u"L", Column::OutletLength);
    add(code == u"o" || code == u"n" || code == u"P", Column::Dimension21);
    add(code == u"q1", Column::C2);
    add(code == u"g", 28);
    add(code == u"ød" || code == u"od" || code == u"M", Column::Dimension20);
    add(code == u"p", Column::Dimension25);
    add(code == u"B", Column::Dimension26);
    const bool t = typeText.contains(u'T');
    add((code == u"n2" && t) || (code == u"n" && (!t || typeText.contains(QStringLiteral("T2L")))),
        Column::Dimension29);
    return columns;
}

void FanSelection::SearchFans()
{
    if (g_searchRunning)
        return;
    RunningSearch running(m_host);
    const QString refusal = RunSearch();
    if (refusal.isEmpty())
        return;
    ShowNoFanFits();
    running.End();
    platform::showMessage(refusal);
}

bool FanSelection::ShowRestoredList()
{
    if (!m_fan.restoredList)
        return false;
    CVentMandata::FoundList& found = *m_fan.restoredList;
    m_state.candidates = std::move(found.candidates);
    m_state.rows = std::move(found.rows);
    m_state.motors = std::move(found.motors);
    m_fan.restoredList.reset();
    ShowFrequencyControls();
    ShowFanKind();
    ShowMotorText();
    m_host.SetControlText(kSupplyTextControl, SupplyText());
    m_host.SetControlText(kArrayInputTextControl, ArrayInputText());
    m_host.SetControlText(kInternalDropControl, QString::number(m_fan.internalPressureDrop));
    m_host.SetSearchBusy(false);
    m_host.SectionToControls();
    return true;
}

QString FanSelection::RunSearch()
{
    // a value the form refused stops the search: the fan keeps its duty and its choice
    if (!m_host.ControlsToSection())
        return QString();
    ClearCandidateLists();
    m_state.rows.Clear();
    m_fan.m_state.loaded = false;
    // searched again whenever the unit changes: a section not yet calculated stops it quietly
    // (UnknownDropReason says why when the user asks)
    if (!HasUnitModel() || m_fan.selection.airFlowM3h <= 0.0 || !TakeInternalPressureDrop()) {
        m_host.SetSearchBusy(false);
        return QString();
    }
    m_fan.m_dTotalPressure = m_fan.internalPressureDrop + m_fan.staticautile + m_fan.extrapress;

    m_fan.fanPrice = SectionUnit::kInvalidPrice;
    m_fan.operatingFrequencyHz = 0.0;
    m_fan.maxFrequencyHz = 0.0;
    m_fan.electricInputKw = 0.0;
    m_fan.m_dDynamicPressure = 0.0;
    if (QString refusal = DutyRefusal(m_fan.m_dTotalPressure, FlowPerFanM3h()); !refusal.isEmpty())
        return refusal;
    m_host.SetSearchBusy(true);
    m_host.SectionToControls();
    ClearCandidateLists();

    const bool comefri = m_state.technology == CVentMandata::kComefriFan;
    m_fan.selection.maker = comefri ? CVentMandata::kMakerComefri : CVentMandata::kMakerZiehlAbegg;
    if (comefri) {
        if (const int refused = FindComefriCandidates(); refused < 0)
            return InterfaceText(kSearchErrorText).arg(refused);
    } else {
        SearchFanSelect();
    }
    m_fan.m_state.loaded = true;
    FillFanGrid();
    m_state.rows.Sort();
    ChooseRowAgain();
    if (m_state.rows.Count() == 0)
        return InterfaceText(kNoFanReachesText)
            .arg(ShownNumberText(m_fan.m_dTotalPressure, 0), ShownNumberText(FlowPerFanM3h(), 0));

    m_host.SetSearchBusy(false);
    m_host.SectionToControls();
    NotifySectionChanged();
    return QString();
}

QString FanSelection::DutyRefusal(double pressurePa, double flowPerFanM3h)
{
    using fanlib::FanModel;
    if (!(pressurePa > 0.0))
        return InterfaceText(kNoPressureText).arg(ShownNumberText(pressurePa, 0));
    if (pressurePa > FanModel::kMaxPressurePa)
        return InterfaceText(kPressureAboveRangeText)
            .arg(ShownNumberText(pressurePa, 0), ShownNumberText(FanModel::kMaxPressurePa, 0));
    if (flowPerFanM3h > FanModel::kMaxFlowM3h)
        return InterfaceText(kFlowAboveRangeText)
            .arg(ShownNumberText(flowPerFanM3h, 0), ShownNumberText(FanModel::kMaxFlowM3h, 0));
    return QString();
}

double FanSelection::FlowPerFanM3h() const
{
    const double flowM3h = m_fan.selection.airFlowM3h;
    return m_state.fanCount != 1 ? flowM3h / m_fan.m_nFanCount : flowM3h;
}

void FanSelection::ShowNoFanFits()
{
    ClearCandidateLists();
    m_state.rows.Clear();
    // no fan, no motor: the earlier fan's figures are no longer this duty's
    m_fan.ForgetChosenFan();
    m_fan.fanPrice = SectionUnit::kInvalidPrice;
    m_host.SetControlText(kMotorTextControl, QString());
    ResetOfferPrice();
    m_host.SetSearchBusy(false);
    m_host.SectionToControls();
    NotifySectionChanged();
}

// An offer without the unit model of the section's part has nothing to search in. Only a unit
// with a second part has a first part of its own model: without a split every section is on the
// unit's model.
QString FanSelection::UnknownDropReason() const
{
    const CBaseSect* unknown = m_fan.unknownDropAt >= 0 && m_fan.internalPressureDrop <= 0 && m_fan.m_pUnit
        ? m_fan.m_pUnit->GetSection(m_fan.unknownDropAt)
        : nullptr;
    return unknown ? InterfaceText(kDropUnknownText).arg(m_fan.unknownDropAt + 1).arg(unknown->m_strName) : QString();
}

bool FanSelection::HasUnitModel() const
{
    const SectionUnit* offer = m_fan.m_pUnit;
    if (!offer)
        return false;
    const bool firstPart = m_fan.GetPosition() < offer->Unit().m_nSplitIndex;
    return (firstPart ? offer->Unit().m_nIdReturnModel : offer->Unit().m_nIdModel) != -1;
}

// The drop of the sections on the fan's air path as they stand now, worked out for every search:
// a drop kept from an earlier search would choose the fan at a duty the unit no longer has. False
// when a section of the path cannot give its drop.
bool FanSelection::TakeInternalPressureDrop()
{
    m_fan.ComputeInternalPressureDrop();
    m_host.SectionToControls();
    const bool known = m_fan.internalPressureDrop >= 0;
    if (!known)
        m_fan.internalPressureDrop = 0;
    m_host.SetControlText(kInternalDropControl, QString::number(m_fan.internalPressureDrop));
    return known;
}

// The series one after another into the candidate list: 0, or the library's code, with no
// candidate kept, when it refuses a request.
int FanSelection::FindComefriCandidates()
{
    fanlib::FanSearchRequest request;
    request.flowM3h = FlowPerFanM3h();
    request.pressurePa = m_fan.m_dTotalPressure;
    request.density = kStandardAirDensityKgM3;
    request.secondDensity = kStandardAirDensityKgM3;
    request.reserved[1] = 1;
    for (const char* series : kComefriSeries) {
        request.series = series;
        const int found = ComefriLibrary::Search(request);
        if (found < 0) {
            ClearCandidateLists();
            return found;
        }
        const SectionUnit* offer = m_fan.m_pUnit;
        const QString code = QString::fromLatin1(series);
        const bool atSeries = code.contains(QStringLiteral("CPA")) || code.contains(QStringLiteral("CPL"));
        const int maxImpellerMm = atSeries ? offer->Limits().m_nFanMaxAT : offer->Limits().m_nFanMax;
        int lastKeptDiameterMm = 0;
        for (int index = 0; index < found; ++index) {
            fanlib::FanCandidate candidate;
            ComefriLibrary::Candidate(candidate, index);
            if (!KeepsComefriCandidate(candidate, lastKeptDiameterMm, maxImpellerMm))
                continue;
            lastKeptDiameterMm = candidate.diameterMm;
            m_state.candidates.push_back(candidate);
        }
    }
    return 0;
}

void FanSelection::FillFanGrid()
{
    const bool comefri = m_fan.selection.maker == CVentMandata::kMakerComefri;
    FanCandidateRows& rows = m_state.rows;
    for (std::size_t index = 0; index < m_state.candidates.size(); ++index) {
        fanlib::FanCandidate& candidate = m_state.candidates[index];
        const int d = candidate.diameterMm;
        // the housing's likely sizes, for the fan-array fit before any fan is chosen
        m_fan.dimensions.fanHeight = qint32(d * 1.85);
        m_fan.dimensions.lalto = qint32(d * 1.48);
        m_fan.dimensions.outletHeight = qint32(d * 1.2);
        m_fan.motor.railBaseHeightMm = kProvisionalRailBaseMm;
        if (m_state.fanCount != 1) {
            int fanRows = 1;
            int fanColumns = 1;
            double horizontalGapMm = 1.0;
            double verticalGapMm = 0.0;
            m_fan.CheckFanArrayFit(int(candidate.fanCount), fanRows, fanColumns, d, candidate, horizontalGapMm,
                                   verticalGapMm);
            if (fanRows == 0 || fanColumns == 0)
                continue;
        }
        if (candidate.speedRpm >= candidate.maxSpeedRpm)
            continue;
        const int row = rows.Append();
        if (comefri) {
            FillComefriDimensions(candidate, row);
        } else {
            rows.SetText(row, Column::FanHeight, FormatNumber(candidate.installationLengthMm, 2));
            rows.SetText(row, Column::Lalto, FormatNumber(candidate.installationHeightMm, 2));
            rows.SetText(row, Column::OutletLength, FormatNumber(candidate.motorInputKw, 2));
            rows.SetText(row, Column::OutletHeight, FormatNumber(candidate.motorInputKw, 2));
        }
        rows.SetText(row, Column::Name,
                     QString::fromStdString(comefri ? candidate.displayName : candidate.designation));
        // shown in the interface language, as the other figures of the row
        const QLocale locale;
        rows.SetText(row, Column::AbsorbedPower, locale.toString(RoundToDecimals(candidate.absorbedPowerKw, 2), 'f', 2));
        rows.SetText(row, Column::Speed, QString::number(candidate.speedRpm));
        rows.SetText(row, Column::Pressure, WholeNumber(candidate.requiredPressurePa));

        const double inputKw = EstimateInputPower(candidate);
        const int sortKey = m_fan.selection.maker + (Contains(candidate.modelCode, "EC") ? kEcSortOffset : 0);
        rows.SetText(row, Column::InputPower, locale.toString(inputKw, 'f', 2));
        rows.SetText(row, Column::SortKey, QString::number(sortKey));
        rows.SetSortNumbers(row, sortKey, inputKw);
        rows.SetText(row, Column::SecondPressure, WholeNumber(candidate.dynamicPressurePa));
        const double soundA = candidate.series == "PTE" ? candidate.outletSoundA : candidate.unitSoundA;
        rows.SetText(row, Column::SoundPower, locale.toString(RoundToDecimals(soundA, 1), 'f', 1));
        rows.SetText(row, Column::StaticEfficiency,
                     locale.toString(RoundToDecimals(candidate.staticEfficiencyPercent, 2), 'f', 2));
        rows.SetText(row, Column::CandidateIndex, QString::number(index));
        rows.SetText(row, Column::Listed, QStringLiteral("1"));
        rows.SetText(row, Column::Weight, comefri ? QStringLiteral("-1") : WholeNumber(candidate.weightKg));
        rows.SetText(row, Column::Price, QStringLiteral("-1"));
    }
}

void FanSelection::FillComefriDimensions(const fanlib::FanCandidate& candidate, int row)
{
    fanlib::FanDimensionRequest request;
    request.modelCode = candidate.modelCode;
    request.lengthCode = "LG";
    request.unit = "mm";
    fanlib::FanDimensionReply reply;
    if (ComefriLibrary::Dimensions(request, reply) < 0)
        return;
    const QString series = QString::fromStdString(candidate.series);
    const QString typeText = QString::fromStdString(candidate.typeText);
    for (const fanlib::FanDimensionRow& dimension : reply.rows) {
        const QString value = QString::asprintf("%.0f", dimension.valueMm);
        for (int column : DimensionColumns(QString::fromStdString(dimension.code), series, candidate.diameterMm, typeText))
            m_state.rows.SetText(row, column, value);
    }
    // a shorter reply has no inlet diameter to give
    if (reply.rows.size() > std::size_t(kInletDiameterRow))
        m_state.rows.SetText(row, Column::Dimension20, QString::asprintf("%.0f", reply.rows[kInletDiameterRow].valueMm));
}

// The electric input of one fan at the duty, kW: a separate motor's from the motor that
// choosing the fan would give it (the class asked for, the basic one for a slow fan, the
// selection's fallbacks), an EC fan's its own. The estimate leaves the user's efficiency class
// as it found it.
double FanSelection::EstimateInputPower(fanlib::FanCandidate& candidate)
{
    fanlib::FanCandidate& duty = m_fan.chosenFan;
    duty.modelCode = candidate.modelCode;
    duty.speedRpm = candidate.speedRpm;
    duty.maxMotorKw = candidate.maxMotorKw;
    duty.absorbedPowerKw = candidate.absorbedPowerKw;
    if (m_fan.selection.maker != CVentMandata::kMakerComefri)
        return RoundToDecimals(candidate.fanInputKw, 2);

    double inputKw = RoundToDecimals(candidate.absorbedPowerKw, 2);
    if (!Contains(candidate.modelCode, "EC")) {
        const int efficiencyClass = m_fan.GetAccessoryValue(CVentMandata::kEfficiencyKind);
        StartFromAskedEfficiency();
        MatchEfficiencyToSpeed();
        SelectMotor();
        inputKw = ComefriInputKw(candidate.absorbedPowerKw);
        if (m_fan.GetAccessoryValue(CVentMandata::kEfficiencyKind) != efficiencyClass)
            SetEfficiency(efficiencyClass);
    }
    candidate.fanInputKw = inputKw;
    return inputKw;
}

// The stored row again, or the first row for a fan that has none yet; a unit just opened keeps
// a fan stored without a choice unchosen.
int FanSelection::StoredChoiceRow() const
{
    const FanCandidateRows& rows = m_state.rows;
    for (int row = 1; row <= rows.Count(); ++row) {
        const int index = StringToInt(rows.Text(row, Column::CandidateIndex));
        if (index >= 0 && std::size_t(index) < m_state.candidates.size()
            && m_fan.storedChoice.Names(m_state.candidates[std::size_t(index)]))
            return row;
    }
    return -1;
}

void FanSelection::ChooseRowAgain()
{
    FanCandidateRows& rows = m_state.rows;
    // the motors the estimates found name no fan: a motor shows once a fan is chosen
    m_host.SetControlText(kMotorTextControl, QString());
    if (rows.Count() == 0) {
        m_fan.selection.selectedRow = -1;
        return;
    }
    const SectionUnit* offer = m_fan.m_pUnit;
    const bool loading = offer && offer->Session().m_bLoading;
    int row = m_fan.selection.selectedRow;
    if (loading && !offer->Session().m_bUnitReady)
        row = 1;
    else if (loading && row == -1)
        return;
    else if (loading && !m_fan.storedChoice.IsEmpty()) {
        row = StoredChoiceRow();
        // a stored fan that the search no longer lists: nothing stands in for it
        if (row == -1) {
            m_fan.selection.selectedRow = -1;
            return;
        }
    }
    if (row < 1 || row > rows.Count()) {
        row = 1;
        m_fan.selection.selectedRow = 1;
    }
    rows.Tick(row);
    OnFanRowChosen(StringToInt(rows.Text(row, Column::CandidateIndex)), row);
}
