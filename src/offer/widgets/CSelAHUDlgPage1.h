#pragma once

#include "app/widgets/NumberField.h"
#include "offer/CSizeSelection.h"

#include <QHash>
#include <QWidget>

class CDAOCombo;
class CDBCmdBase;
class CEditHNum;
class CGrid1;
class CLabel;
class COffer;
class QCheckBox;
class QPushButton;

// Page 1 of the size selection: the unit's air flows, the maximum face velocity, the list of
// catalogue models around it and the casing options. Its controls carry the ids of the page's
// form; the flows and the list are worked out by CSizeSelection.
class CSelAHUDlgPage1 : public QWidget
{
    Q_OBJECT
public:
    CSelAHUDlgPage1(COffer& offer, CDBCmdBase& catalogue, QWidget* parent = nullptr);
    ~CSelAHUDlgPage1() override;

    void OnInitDialog();
    // where the user starts: the supply flow, its text chosen
    void FocusSupplyFlow();
    // The page is left (another page, or OK while it is active): the apply pass; false keeps
    // the page.
    bool OnKillActive();
    // OK: false keeps the sheet open.
    bool OnApply();

    // the key of the model chosen by the last apply pass; -1 none
    int SelectedModel() const { return m_selection.m_nSelectedModel; }
    CSizeSelection& Selection() { return m_selection; }

    CEditHNum* Edit(int id) const { return m_edits.value(id); }
    CDAOCombo* List(int id) const { return m_lists.value(id); }
    QCheckBox* Check(int id) const { return m_checks.value(id); }
    CGrid1& ModelGrid() const { return *m_gridModels; }
    QPushButton& SelectButton() const { return *m_select; }

signals:
    // the plate heat-exchanger rule ends the sheet as cancelled
    void cancelSheet();

private:
    void CreateControls();
    void FillLists();
    void InitModelGrid();
    void FillModelGrid();
    // dialog data exchange: the controls into the members and the offer's bound values, and back
    void ReadControls();
    void ShowControls(const QWidget* typedInto = nullptr);
    SizeSelectionOptions Options() const;
    // The typed flows and face velocity when they are used: the first that does not read, or
    // lies outside its range, is refused with a message; false then.
    bool TakeFlows(NumberRange supplyRange);
    // false when the plate heat-exchanger rule ended the sheet, or a typed value was refused
    bool ApplyToOffer();

    // the list refilled for the flows and face velocity typed
    void OnSelect();
    // "Select": the flows checked, the list refilled, and an empty list explained
    void OnSelectClicked();
    void OnSupplyFlowChange(const QString& text);
    void OnSupplyFlowKillFocus();
    void OnSupplyFlowM3sChange(const QString& text);
    void OnReturnFlowChange();
    void OnReturnFlowM3sChange(const QString& text);
    // A flow typed into one field changes the others as it is typed: when the typing into the
    // field begins, the flows are noted as they stand, for a refusal to put back.
    void NoteFlowsBeforeTyping(int id);
    void SetKeyboardOrder();
    // the flow of a flow field as the page holds it
    double FlowTaken(int id) const;
    // A flow field left with a flow outside its range, or a fraction where it takes whole
    // m3/h, is refused there with its message, and the flows are those before the typing again,
    // every flow field showing them while the message is up; false then.
    bool OnFlowLeft(int id);
    void OnPanelThicknessChange();
    void OnModelChecked(int row);
    void OnNextControl();

    COffer& m_offer;
    CDBCmdBase& m_catalogue;
    CSizeSelection m_selection;
    QHash<int, CEditHNum*> m_edits;
    QHash<int, CDAOCombo*> m_lists;
    QHash<int, QCheckBox*> m_checks;
    QHash<int, CLabel*> m_labels;
    CGrid1* m_gridModels;
    QPushButton* m_select = nullptr;
};
