#pragma once

#include "casing/PanelMachining.h"
#include "platform/uikit/Dialog.h"

#include <QHash>
#include <optional>

class CEditHNum;
class CMyGridLavWnd;
class ProductionHost;
class QAbstractButton;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;

// The panel machining dialog: whether one panel of a module face is a plain panel, a door or a
// removable door, the side a door is hinged on, and the panel's cut-outs. Cut-outs added,
// deleted or edited change the panel at once, so Cancel keeps them; the kind and the hinge
// change only with OK.
class CDlgLavorazioni : public platform::Dialog
{
    Q_OBJECT
public:
    enum Control {
        AddButton = 3,
        DeleteButton = 4,
        CutoutGrid = 1129,
        ShapeCircular = 10128,
        ShapeRectangular = 10129,
        DimX = 10131,
        DimY = 10132,
        PosX = 10133,
        PosY = 10134,
        AddCutout = 10163,
        KindPanel = 10165,
        KindDoor = 10166,
        KindRemovableDoor = 10167,
        HingedRight = 10168,
    };

    // faceIndex: the panel's face in the module's face list (the editor's face choice)
    CDlgLavorazioni(COffer& offer, infoPannelliSezione& module, svilPann& panel, int faceIndex,
                    QWidget* parent = nullptr);

    // The dialog on the panel the user picked in the production drawing (the offer's selected
    // module and panel) on the face index. After OK the production data follow the panel
    // (PanelMachining::ApplyConfirmed) and the host refreshes the production panes. False, with
    // nothing shown, when the selection names no panel; false after Cancel.
    static bool EditSelectedPanel(COffer& offer, int faceIndex, ProductionHost* host, QWidget* parent);

    bool OnInitDialog() override;
    void OnAdd();
    void OnDelete();
    // The user ended an edit in the cut-out grid: a changed row rewrites its cut-out.
    void OnEditEnded(int row, int state);
    void OnPanelKind();
    void OnAddCutout();
    void OnOK();

    const PanelMachining& Rules() const { return m_rules; }
    QAbstractButton& Button(int id) const { return *m_buttons.value(id); }
    CEditHNum& Edit(int id) const { return *m_edits.value(id); }
    CMyGridLavWnd& Grid() const { return *m_grid; }
    QPushButton& OkButton() const { return *m_ok; }
    QPushButton& CancelButton() const { return *m_cancel; }

private:
    // The cut-out the controls give; nullopt, said to the user, when an edit holds no number.
    std::optional<PanelMachining::Cutout> ReadControls();
    void FillGrid();
    void EnableCutoutControls();
    void EnableHinge();

    PanelMachining m_rules;
    QHash<int, QAbstractButton*> m_buttons;
    QHash<int, CEditHNum*> m_edits;
    QButtonGroup* m_kinds;
    CMyGridLavWnd* m_grid;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QGroupBox* m_panelFrame;
    QGroupBox* m_cutoutFrame;
    QGroupBox* m_positionFrame;
    QLabel* m_shapeLabel;
    QLabel* m_sizeLabel;
    QLabel* m_posXLabel;
    QLabel* m_posYLabel;
};
