#pragma once

#include "platform/uikit/Dialog.h"

#include <memory>

class CDBCmdBase;
class COffer;
class CSelAHUDlgPage1;
class CSelAHUDlgPageTrat;
class QPushButton;
class QTabWidget;
class SizeSelectionSnapshot;

// The size selection of a unit: page 1 chooses the model and the casing options, page 2 the
// design air. The pages write into the offer while the sheet is open; a sheet that ends
// cancelled puts back every value they wrote. After OK the caller reads the chosen model
// (SelectedModel) and applies it to the unit.
class CSelAHUDlgSheet : public platform::Dialog
{
    Q_OBJECT
public:
    // catalogue: the session the model list reads
    CSelAHUDlgSheet(const QString& caption, COffer& offer, CDBCmdBase& catalogue,
                    QWidget* parent = nullptr, int firstPage = 0);
    ~CSelAHUDlgSheet() override;

    bool OnInitDialog() override;
    void done(int result) override;

    // the key of the chosen model; -1 none
    int SelectedModel() const;
    // OK as the sheet's button does it
    void OnOK();

    CSelAHUDlgPage1& Page1() const { return *m_page1; }
    CSelAHUDlgPageTrat& PageTrat() const { return *m_pageTrat; }
    QTabWidget& Tabs() const { return *m_tabs; }
    QPushButton& CancelButton() const { return *m_cancel; }
    QPushButton* OkButton() const { return m_ok; }

private:
    void OnTabChanged(int index);
    // the active page's leave handler; false keeps it
    bool LeavePage(int index);
    void ActivatePage(int index);

    COffer& m_offer;
    std::unique_ptr<SizeSelectionSnapshot> m_snapshot;
    QTabWidget* m_tabs;
    CSelAHUDlgPage1* m_page1;
    CSelAHUDlgPageTrat* m_pageTrat;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel;
    int m_nActivePage = 0;
    int m_nFirstPage;
    bool m_bPageTratShown = false;
};
