#pragma once

#include <QHash>
#include <QWidget>

class CDAOCombo;
class CDBCmdBase;
class CDisegnoCtl;
class CEditHNum;
class CGrid1;
class CLabel;
class COffer;
class CTemplateTree;
class QPushButton;

// The new-unit page of the start sheet: the unit's air flow and maximum face velocity, the list
// of catalogue models that suit them, the casing options and, when the unit starts from a unit
// template, the template with its picture. Everything chosen stays on the page until the sheet
// ends with OK and ApplyNewUnit gives it to the offer.
class CDlgStartPage2 : public QWidget
{
    Q_OBJECT
public:
    // fromOffer: the page starts from the open unit's flows, sizes and options (the sheet of the
    // new unit alone)
    CDlgStartPage2(COffer& offer, CDBCmdBase& catalogue, bool fromOffer, QWidget* parent = nullptr);
    ~CDlgStartPage2() override;

    void OnInitDialog();
    // The chosen model, options and template into the offer, which becomes a new offer (withOffer:
    // the template's offer is loaded with its unit; else its unit alone). False, shown, without a
    // chosen model, or when the template cannot be loaded.
    bool ApplyNewUnit(bool withOffer);
    // the last ApplyNewUnit started from a template
    bool TemplateUsed() const { return m_bTemplateUsed; }

    // "Select": the model list for the air flow
    void FillModelGrid();

    CEditHNum* Edit(int id) const { return m_edits.value(id); }
    CDAOCombo* List(int id) const { return m_lists.value(id); }
    CGrid1& ModelGrid() const { return *m_gridModels; }
    CTemplateTree& TemplateTree() const { return *m_tree; }
    CDisegnoCtl& Preview() const { return *m_preview; }
    QPushButton& SelectButton() const { return *m_select; }

    int m_nAirFlow = 0;             // m3/h
    int m_nSecondAirFlow = 0;       // m3/h, of the template's second part
    double m_dMaxFaceVelocity = 0.0; // m/s
    qint32 m_nTemplateUnit = -1;    // IDOFFERRIGHE of the chosen template; -1 none
    qint32 m_nTemplateOffer = -1;
    qint32 m_nTemplateSplit = -1;   // where the template's second part starts; -1 none
    qint32 m_nSelectedModel = -1;   // set by ApplyNewUnit
    qint16 m_nFaceHeight = 0;       // inner face of the current row's model, mm
    qint16 m_nFaceWidth = 0;
    int m_nCurrentRow = 0;          // 1-based checked row of the model list; 0 none

protected:
    // the code and the velocity share the model list's width
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    void FitModelColumns();
    void FillLists();
    void SetupModelGrid();
    void ReadControls();
    // The typed flows and face velocity when they are used: the first that does not read, lies
    // outside its range, or holds a fraction where the field takes whole numbers, is refused with
    // its message; false then.
    bool TakeControls();
    void ShowControls();
    // the casing options that the model of the current row needs
    void TakeCurrentRow();
    bool TemplateHasSecondPart() const { return m_nTemplateSplit > 0; }
    QString Cell(int col) const;

    void OnTemplateChanged();
    void OnAirFlowChange();
    void OnModelChecked(int row);

    COffer& m_offer;
    CDBCmdBase& m_catalogue;
    const bool m_bFromOffer;
    bool m_bTemplateUsed = false;
    QHash<int, CEditHNum*> m_edits;
    QHash<int, CDAOCombo*> m_lists;
    QHash<int, CLabel*> m_labels;
    CGrid1* m_gridModels;
    CTemplateTree* m_tree;
    CDisegnoCtl* m_preview;
    QPushButton* m_select;
};
