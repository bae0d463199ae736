#pragma once

#include "controls/CLabel.h"
#include "sections/base/widgets/SectionViewMessage.h"

class CBaseSect;
class QWidget;

// What every section form view has beside its window: the section it edits and a title label
// that a concrete view places into its form, and the view messages as virtual calls. A view
// inherits its window class first and CBaseView second.
class CBaseView
{
public:
    CBaseView();
    virtual ~CBaseView();

    // The title from the section's message: mode 1 the section's status text, any other mode the
    // interface text of its calculation error. highlight draws it dark red and bold, else dark
    // blue. A filter section's title keeps its text.
    void UpdateTitleLabel(qint16 mode, bool highlight);
    // "name length mm - weight kg" of the section into window; empty for no section.
    static void FormatCaption(QWidget& window, CBaseSect* section);

    // WM_INITIALUPDATE
    virtual void OnInitialUpdate() {}
    // UM_REFRESHGRID
    virtual void OnRefreshGrid(qint16 mode, bool highlight) { UpdateTitleLabel(mode, highlight); }
    // The section changed under the view: the controls are written from it, then refreshed.
    void RefreshFromSection(qint16 mode, bool highlight)
    {
        UpdateData(false);
        OnRefreshGrid(mode, highlight);
    }
    // UM_GRIDVALUECHANGED
    virtual void OnGridValueChanged(int, int) {}
    // UM_TABPAGELEAVING and UM_TABPAGEACTIVATED
    virtual void OnTabPageLeaving() {}
    virtual void OnTabPageActivated() {}
    // UM_PANEVIEWHIDDEN and UM_PANEVIEWSHOWN: the section pane hides the view or shows it; code
    // is the index of the section shown, 1000 the pane's default view, 1002 the production views.
    virtual void OnPaneViewHidden(int /*code*/) {}
    virtual void OnPaneViewShown(int /*code*/) {}
    // UM_WRITEPANECAPTION: the caption of the pane that shows the view.
    virtual void WritePaneCaption(QWidget& pane) { FormatCaption(pane, m_pSect); }
    // The controls from the section (false) or the section from the controls (true); false when
    // a control holds a value the section refuses.
    virtual bool UpdateData(bool /*saveAndValidate*/) { return true; }

    qint32 m_nTypeCode = 0;
    CBaseSect* m_pSect = nullptr; // borrowed from the offer
    CLabel m_title;
    bool m_bHighlighted = false;
};
