#pragma once

#include "app/widgets/NumberField.h"
#include "offer/COffer.h"

#include <QHash>
#include <functional>
#include <initializer_list>
#include <QWidget>

class CEditHNum;
class CLabel;
class CZEFDoc;
class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;

// What the winter and the summer page of the air treatment sheet share: edits and check boxes
// bound to values and flags of the offer by their control ids, rows of air states with their
// units, and the calculation that ends both pages' "Calculate" (the fan sections select again).
// The pages keep no treatment data of their own: every value is the offer's.
class TreatmentPage : public QWidget
{
    Q_OBJECT
public:
    TreatmentPage(COffer& offer, CZEFDoc& document, QWidget* parent);

    // first showing, every showing, and leaving the page (the controls into the offer)
    virtual void OnInitDialog() = 0;
    virtual void OnSetActive() = 0;
    void OnKillActive() { TakeControls(); }
    bool IsInitialised() const { return m_bInitialised; }

    CEditHNum* Edit(int id) const { return m_edits.value(id); }
    QCheckBox* Check(int id) const { return m_checks.value(id); }
    QPushButton* Button(int id) const { return m_buttons.value(id); }

    // the controls into the offer while the user types (read-only fields are the offer's results
    // and stay); a text that does not read, or a value outside its range, is not taken, nor a
    // text the offer's value was shown or taken with
    void ReadControls();
    // The controls into the offer when the values are used (Calculate, leaving the page): the
    // first field that does not read or lies outside its range is refused with a message and
    // keeps its last valid value; false then.
    bool TakeControls();
    // the offer's values into the controls, except the one being typed into and those whose
    // text does not read
    void ShowControls(const QWidget* typedInto = nullptr);

protected:
    // What a check box stands for: an offer flag, ticked when it is set or, for the boxes that
    // say the opposite, when it is clear.
    struct Flag
    {
        qint32* flag;
        bool tickedWhenClear;
    };
    virtual double& Value(int id) = 0;
    virtual Flag CheckFlag(int id) = 0;

    // The page's title in bold and its colour.
    void AddTitle(int textNumber, quint32 colorRef);
    // A row of edits under a caption (text 0: none), each edit followed by its unit. Read-only
    // rows show the offer's results in bold in their colour and leave the Tab and Enter keys.
    struct Field
    {
        int id;
        const char* unit;
    };
    void AddRow(int textNumber, std::initializer_list<Field> fields, bool readOnly = false,
                quint32 colorRef = 0);
    QCheckBox* AddCheck(int id, int textNumber);
    // the row of the "?", "Reset" and "Calculate" buttons, below everything
    void AddButtons();
    void SetEnabled(std::initializer_list<int> ids, bool enabled);
    // edits with their units and their row's caption, and check boxes
    void SetShown(std::initializer_list<int> ids, bool shown);

    // Typing into an edit runs the handler, with the controls read first and shown afterwards.
    void OnEdited(int id, std::function<void()> handler);
    // Typing the outlet temperature clears the power of the same coil, and the other way round.
    void ClearOnEdit(int id, std::function<double&()> partner);
    // Typing a flow balances the four flows (without a split). A number still being typed
    // ("2.") waits; with emptyShowsZero an emptied field becomes a selected "0".
    void BalanceOnEdit(int id, COffer::TreatmentFlow flow, bool emptyShowsZero = false);
    // after the flows changed
    virtual void OnFlowsBalanced() {}
    // The mixture's edits: the air the coils take, worked out anew from the outdoor and the
    // recirculated air as they stand (never a figure left from before), shown where the unit
    // mixes. With a split the outdoor and recirculated flows (the flow edits) are the unit's to
    // share out, a three-damper chamber's shares among them: they are shown again too.
    void ShowMixture(std::initializer_list<int> mixture, std::initializer_list<int> flows);

    // "Calculate" is offered for a unit with a model and an air flow.
    void EnableCalculation();
    // the last steps of both calculations: the fan sections select again, then the controls
    // show the offer's values
    void ReselectFans();
    // The treatment's mixtures are new: each section's form, in unit order, takes its inlet air
    // from them (a coil rated again when it was complete); then the coil rows show the coils.
    void TakeTreatmentAir();
    void UpdateAllViews(int hint);

    COffer& m_offer;
    CZEFDoc& m_document;
    bool m_bInitialised = false;

private:
    // Enter: the next edit of the page, round to the first. Buttons and boxes are left to Tab
    // and the mouse, so that a run of Enter never lands on "Reset" and presses it.
    void FocusNextField();
    // the offer's value into its edit, unless the edit's text does not read
    void ShowValue(int id);
    void AddCell(QWidget* widget, int column, int columnSpan = 1);

    QGridLayout* m_layout;
    int m_nRow = 0;
    QHash<int, CEditHNum*> m_edits;
    QHash<int, bool> m_readOnly;
    // the read-only results are shown to these decimals, not as typed numbers
    QHash<int, int> m_resultDecimals;
    // each field named by its row and unit; the air states and flows take what the humid-air
    // model and the units hold
    QHash<int, InputField> m_fields;
    // what each field was last given to show: a refused value goes back to it
    QHash<int, double> m_shownValues;
    // the text of each field whose value the offer holds, as shown or as taken: a field still
    // showing it is not read again (a figure read again could come out otherwise, in another
    // language's marks)
    QHash<int, QString> m_takenTexts;
    QHash<int, QLabel*> m_units;
    QHash<int, CLabel*> m_captions;
    QHash<int, QCheckBox*> m_checks;
    QHash<int, QPushButton*> m_buttons;
};
