#pragma once

#include "platform/fanlib/FanRecords.h"
#include "platform/fanlib/FanSelectLibrary.h"
#include "sections/fans/CMotoriAccessor.h"
#include "sections/fans/FanCandidateRows.h"
#include "sections/fans/infoMotore.h"

#include <QList>
#include <QString>

#include <vector>

class CVentMandata;
class FanAccessoryRows;

// What the fan selection shows through its form: the accessory grid, control texts, the title
// line and the form's controls as a whole.
class FanSelectionHost
{
public:
    virtual ~FanSelectionHost() = default;
    virtual FanAccessoryRows& AccessoryRows() = 0;
    virtual void SetControlText(int control, const QString& text) = 0;
    virtual void ShowControl(int control, bool shown) = 0;
    // the title line shows the section's calculation error (mode 0) or its status (mode 1)
    virtual void UpdateTitleLabel(qint16 mode, bool highlight) = 0;
    // writes the section's values into the form's controls
    virtual void SectionToControls() = 0;
    // reads the form's controls into the section; false when the form refused a value (it said
    // why, and the field keeps what was typed)
    virtual bool ControlsToSection() = 0;
    // the program's main window takes input (false while a search runs)
    virtual void EnableMainWindow(bool enabled) = 0;
    // While busy the candidate grid holds its redrawing, the wait cursor shows and the search
    // button is off; leaving busy shows the candidate rows as they stand.
    virtual void SetSearchBusy(bool busy) = 0;
};

// The operating and the largest inverter frequency of a fan's motor, whole Hz.
struct MotorFrequencies
{
    double operatingHz = 0.0;
    double maximumHz = 0.0;
};

// The motor an EC model code of the first fan library names: "NPL400EC-M90L101-2.2" carries
// the motor "M90", 2.2 kW, on the slide rails "L101-2.2".
struct ComefriEcMotor
{
    QString designation;
    double ratedPowerKw = 0.0;
    QString railPriceCode;

    static ComefriEcMotor Of(const QString& modelCode);
};

// The fan form's logic without its widgets: the candidates of the last search, the motors the
// motor selection built, and the choices of the form's lists. It borrows the section.
class FanSelection
{
public:
    // controls the selection writes
    static constexpr int kMotorTextControl = 1140;
    static constexpr int kPoleTypeControl = 1016;
    static constexpr int kSupplyTextControl = 1279;         // voltage/phases/50 of a plug fan
    static constexpr int kArrayInputTextControl = 1285;     // the input power of all fans
    static constexpr int kInternalDropControl = 1169;       // the section's internal pressure drop, Pa
    // the two frequencies with their captions and units; no use with an EC motor
    static constexpr int kFrequencyControls[] = {1189, 1190, 1261, 1262, 1277, 1278};
    // interface texts of the fan array's input power: the caption and the unit
    static constexpr int kArrayInputText = 135790;
    static constexpr int kKilowattText = 14900;
    // pole types the pole-type list offers; -1 selects no entry
    static constexpr int kNoPoleType = -1;
    // calculation errors of the motor selection
    static constexpr int kNoMotorStrongEnoughText = 104070;
    static constexpr int kMotorsTooBigText = 104080;
    static constexpr int kLowFrequencyText = 104090;
    // "Error %1": the first fan library refused a search request, with its code
    static constexpr int kSearchErrorText = 991800;
    // why no fan fits a duty: no pressure to give (the pressure), a pressure above the families'
    // range (the pressure, the largest), a flow per fan above it (the flow, the largest), no
    // fan of the families reaching the duty (the pressure, the flow per fan)
    static constexpr int kNoPressureText = 975210;
    static constexpr int kPressureAboveRangeText = 975211;
    static constexpr int kFlowAboveRangeText = 975212;
    static constexpr int kNoFanReachesText = 975213;
    // no pressure to search at while a section of the air path cannot give its drop (its place, its name)
    static constexpr int kDropUnknownText = 975214;
    // below this operating frequency a motor runs too slow for its own cooling
    static constexpr double kMinimumFrequencyHz = 46.0;

    // The form's state besides the section.
    struct ViewState
    {
        std::vector<fanlib::FanCandidate> candidates;
        FanCandidateRows rows;          // the candidate grid's rows; column 8 indexes candidates
        QList<infoMotore> motors;       // built by the motor selection; at most the accepted one
        int poleType = 1;               // the pole-type list's choice
        int technology = 3;             // the motor technology list's choice
        int fanCount = 1;               // the number-of-fans list's choice
        bool fanCountRefill = false;    // the number-of-fans list is refilled; keep the section's count
        bool rememberedI = false;       // what the accessory rules last answered
    };

    // fanSelect: the second fan library's entry point (the library's own when empty)
    FanSelection(CVentMandata& fan, FanSelectionHost& host, FanSelectLibrary::Entry fanSelect = {});

    ViewState& State() { return m_state; }
    const ViewState& State() const { return m_state; }

    // Empties the candidate and motor lists and forgets the motor rows read for the last search.
    void ClearCandidateLists();

    // The search of the form's search button: the candidates of the section's duty from the
    // fan library of its motor technology, listed, sorted and one of them chosen again (the
    // stored row). When no fan fits the duty a message says why, the fan has no choice and the
    // unit's price no longer holds. A call while a search runs, in any form, returns at once.
    void SearchFans();
    // why the last search had no pressure to search at: the section of the air path without its
    // drop yet; empty when there is none
    QString UnknownDropReason() const;
    // The list of the search that found the section's stored fan as its unit opened, shown as the
    // last search's with the section's fan as it is: nothing is searched or chosen again. False
    // when the section holds no such list.
    bool ShowRestoredList();
    // Why no fan of the libraries can give that pressure (Pa) and flow per fan (m³/h), in the
    // interface language; empty when a search may find one.
    static QString DutyRefusal(double pressurePa, double flowPerFanM3h);
    static bool IsSearchRunning();
    // The second fan library's search request for the section's duty and choices; numbers are
    // written with ".".
    QString FanSelectSearchRequest() const;
    // The second library's fans for the section's duty that its unit model allows and that run
    // below their top speed, each with its select values, appended to the candidate list. No
    // other search reaches the library between the search and its last select. Nothing for the
    // first library's maker; a reply the program cannot use lists nothing. Returns true.
    bool SearchFanSelect();
    // The select of block blockNumber of the last search into candidate: its motor, electrical
    // and sound values. False, with -999 as its input and its largest motor power and nothing
    // else changed, when the library refuses it.
    bool SelectFanSelectResult(fanlib::FanCandidate& candidate, qint16 blockNumber);
    // The first fan library's filter: whether a candidate of a series is listed, given the
    // diameter of the last one listed in that series (0 none yet) and the largest impeller the
    // unit model takes (mm).
    static bool KeepsComefriCandidate(const fanlib::FanCandidate& candidate, int lastKeptDiameterMm,
                                      int maxImpellerMm);
    // The candidate grid's columns that take a dimension row of the first fan library, for a
    // candidate of that series, impeller diameter and type text.
    static QList<int> DimensionColumns(const QString& letterCode, const QString& series, int diameterMm,
                                       const QString& typeText);

    // The chosen fan's motor: derived from the fan for an integrated motor, else the first
    // catalogue motor strong enough, not above the fan's largest motor and fast enough, with
    // fallbacks over the efficiency class. Sets the reason on the section when none fits.
    // Nothing while the section has no completed search.
    void SelectMotor();
    // The accepted motor of the chosen pole type into the section, its text and frequencies.
    void OnMotorTypeChanged();
    // The motor line: the chosen fan's motor by designation and rated output (and the fan's
    // name but for the first library's); empty while no motor is chosen.
    QString MotorText() const;
    // The chosen fan's lines that put words and figures together (the motor line, the fan
    // array's input) written again from the section in the interface language; nothing while no
    // fan is chosen.
    void ShowChoiceTexts();
    // The chosen first-library fan's electrical input with the motor it has now, into the
    // section, its grid row and the fan array's text; nothing for the second library's fans,
    // which bring their own.
    void TakeInputPower();
    // Candidate candidateIndex, listed in the grid's row, becomes the section's fan: its sizes
    // from the row, weight, K factor and price from the catalogue, the efficiency class for its
    // speed, its motor and frequencies, and the accessory rows. Throws std::out_of_range for an
    // index outside the candidate list, before anything changes. Returns 1.
    int OnFanRowChosen(int candidateIndex, int row);

    // The motor's frequencies at the fan's speed and absorbed power; 0 and 0 without a motor.
    static MotorFrequencies FrequenciesOf(const infoMotore& motor, double fanSpeedRpm, double absorbedPowerKw);
    // Pole type of a pole digit of a fan's type designation.
    static int PoleTypeOfDigit(QChar digit);
    // The motor maker that an efficiency class choice (accessory 54) stands for.
    static int MotorMakerOf(int efficiencyItem);

private:
    struct PassFlags
    {
        bool noneStrongEnough = true;
        bool tooBig = false;
        bool lowFrequency = false;
    };

    bool HasIntegratedMotor() const;
    void SelectIntegratedMotor(int maker);
    void SelectSeparateMotor(double requiredKw, int maker, int firstMaker, int firstOption);
    PassFlags RunPass(int maker, double requiredKw, bool retry, QString& rememberedPoles);
    void AcceptMotor(const infoMotore& motor);
    void ReportMissingMotor(const PassFlags& flags, bool retry);
    void SetEfficiency(int item);
    void SelectPoleType(int poleType);
    void ShowMotorText();

    // the steps of the fan choice
    void ShowFanKind();
    void TakeDimensions(int row);
    double LookUpWeight(int row);
    double LookUpKFactor() const;
    void LookUpPrice(int row);
    // a first-library fan's choice starts from the class asked for, whatever an earlier fan
    // lowered it to
    void StartFromAskedEfficiency();
    void MatchEfficiencyToSpeed();
    // one first-library fan's electrical input at that shaft power with the section's motor, kW
    double ComefriInputKw(double absorbedKw) const;
    QString ArrayInputText() const;
    // the supply line of the chosen fan's motor: volts/phases/50 for the second library's fans
    QString SupplyText() const;
    // the frequency controls, shown for a motor that has them
    void ShowFrequencyControls();
    void ResetOfferPrice();

    // the steps of the search
    // the search of SearchFans: why no fan fits the duty, or empty (also with nothing to search)
    QString RunSearch();
    bool HasUnitModel() const;
    // the section's air flow shared among the fans of the form's count, m³/h
    double FlowPerFanM3h() const;
    // no fan fits: none chosen, the unit's price gone, the form and the main window told
    void ShowNoFanFits();
    bool TakeInternalPressureDrop();
    int FindComefriCandidates();
    void FillFanGrid();
    void FillComefriDimensions(const fanlib::FanCandidate& candidate, int row);
    double EstimateInputPower(fanlib::FanCandidate& candidate);
    // The stored row while a unit opens; with a stored fan the row that lists that fan, -1 none.
    void ChooseRowAgain();
    int StoredChoiceRow() const;

    CVentMandata& m_fan;
    FanSelectionHost& m_host;
    FanSelectLibrary::Entry m_fanSelect;
    ViewState m_state;
    CMotoriAccessor m_catalogue;
};
