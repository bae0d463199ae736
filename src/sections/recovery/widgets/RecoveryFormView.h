#pragma once

#include "app/DocumentView.h"
#include "sections/base/widgets/CBaseView.h"
#include "sections/base/widgets/CSectionGrid.h"
#include "sections/recovery/CRecuperatoreSect.h"
#include "sections/recovery/RecoveryMessage.h"
#include "sections/recovery/widgets/CGXGridWndRec.h"

#include <QRect>
#include <QWidget>

#include <initializer_list>
#include <memory>

class CDAOCombo;
class CEditHNum;
class CZEFDoc;
class QPushButton;

namespace platform {
class DialogUnits;
}

// What the heat wheel and the plate exchanger forms share: the design air of the two streams,
// the zone list, "Calcola", the accessory grid, the result grid and the warning line, laid out
// by dialog units and found by their control ids, and the two sections a recovery brings along
// when its option asks for them. The concrete form lays its dialog out and runs its selection.
// It never owns the section.
class RecoveryFormView : public QWidget, public CBaseView, public DocumentView
{
    Q_OBJECT
public:
    // Control ids both dialogs give the same control.
    enum ControlId {
        IDC_OUTDOOR_FLOW = 1009,
        IDC_EXHAUST_FLOW = 1010,
        IDC_OUTDOOR_TEMP = 1011,
        IDC_EXHAUST_TEMP = 1012,
        IDC_MAX_DROP = 1017,
        IDC_ZONE = 1022,
        IDC_CALCULATE = 1045,
        IDC_MESSAGE = 1063,
        IDC_AIR_CAPTION = 1069,
        IDC_EXHAUST_CAPTION = 1070,
        IDC_OUTDOOR_CAPTION = 1071,
        IDC_FLOW_CAPTION = 1072,
        IDC_TEMP_CAPTION = 1073,
        IDC_FRAME = 1082,
        IDC_DROP_CAPTION = 1159,
        IDC_ACCESSORIES = 10101,
        IDC_RESULTS = 10102,
    };
    static constexpr int kAccessoryValueWidth = 300;
    // the header of the result grids' exchanger model column
    static constexpr int kModelHeaderText = 14629;

    ~RecoveryFormView() override;

    CSectionGrid& Grid() { return m_grid; }
    CGXGridWndRec& Results() { return m_results; }
    // the control of that id, null when the dialog has none
    QWidget* Control(int id) const;
    QPushButton& CalculateButton() const;
    CLabel& MessageLine() { return m_message; }

    // "Calcola": the controls into the section, then the selection.
    virtual void OnCalculate() = 0;

protected:
    RecoveryFormView(CZEFDoc* document, QWidget* parent);

    CZEFDoc* Document() const { return m_pDocument; }
    CRecuperatoreSect* Recovery() const;

    // --- Laying out ------------------------------------------------------------------------------
    // The form's font and size, in dialog units.
    const platform::DialogUnits& BeginLayout(int widthDu, int heightDu);
    // Places the controls both forms have: the frame, the captions, the four air edits (flows
    // and temperatures with a decimal point), the zone list, "Calcola", the grids and the line.
    // Each form places its humidities, pressure drop and efficiency itself.
    struct SharedPlaces
    {
        QRect frame, airCaption, outdoorCaption, exhaustCaption, flowCaption, tempCaption, outdoorFlow, exhaustFlow,
            outdoorTemp, exhaustTemp, dropCaption, zone, calculate, message, accessories, results;
    };
    void PlaceShared(const SharedPlaces& places);
    CLabel& PlaceLabel(int id, QRect rect);
    CEditHNum& PlaceNumber(int id, QRect rect, bool decimals);
    void PlaceUnit(const QString& unit, QRect rect);
    // Captions and colours: the air caption bold yellow and the column captions in white on the
    // grey-text colour, the warning line bold dark red on light grey.
    void StyleCaptions(std::initializer_list<int> whiteCaptions);
    void SetCaption(int id, int textNumber);
    // The accessory grid on the section's kinds, the captions of the design air, the pressure
    // drop (the humidity column's at its id) and the efficiency, "Calcola", the zone list's four
    // items (the first selected); the built-in filter's choices reach the section through this form.
    void SetUpControls(int humidityCaptionId, int efficiencyCaptionId, int efficiencyText, int calculateText);

    // --- Exchange ------------------------------------------------------------------------------------
    // The two streams' flows, temperatures and humidities with their edits; the zone with the
    // list; the grid rows formatted (save) or loaded. False when a typed value was refused.
    bool ExchangeAir(bool save, int outdoorRhId, int exhaustRhId);
    // One design input of the section with its edit (ExchangeInput); false when refused.
    bool ExchangeInput(int id, CRecuperatoreSect::Field field, bool save);

    // --- Behaviour -------------------------------------------------------------------------------
    // Why the selection chose nothing, on the warning line; in a message too when the user asked
    // for the calculation with the button.
    void TellRefusal(const RecoveryMessage& reason);
    // The selection's warning on the warning line; an empty one clears it.
    void ShowWarning(const RecoveryMessage& warning);
    // What the warning line says, written again in the interface language.
    void ShowMessageLineAgain() { m_message.setText(m_shownMessage.Text()); }
    // The option asked for the companions (or no longer): they go in or out of the unit and the
    // views load their values again.
    void AddCompanions();
    void RemoveCompanions();
    void FixCompanions();
    // The companions' option chose value: on adds them, off takes them out.
    void FollowCompanionChoice(int value, int on, int off);
    void TellAllViews(int hint);
    // The update comes from the size selection.
    static bool IsSizeSelection(const UpdateHint* object);
    // The unit's flows into the streams without one, then "Calcola".
    void CalculateWithUnitFlows();

    virtual void OnZoneChosen(int index) = 0;
    virtual void OnModelChosen(int index) = 0;

    CLabel m_message;
    CDAOCombo* m_zone;

private:
    // while "Calcola" is answered
    bool m_bCalculateClicked = false;
    // what the warning line says
    RecoveryMessage m_shownMessage;
    void ConnectShared();

    CZEFDoc* m_pDocument;
    CSectionGrid m_grid;
    CGXGridWndRec m_results;
    std::unique_ptr<platform::DialogUnits> m_units;
};
