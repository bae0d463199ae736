#pragma once

#include "sections/base/widgets/CBaseView.h"
#include "sections/base/widgets/CTabFormView.h"

class CRecupSerrandeTab;
class CZEFDoc;
class RecoveryFormView;

// The view of a heat recovery section (plate, type 22; heat wheel, type 23): the section's
// selection form, then the page of the three dampers on its top, which shows first. The main
// frame sets the section before the initial update; the pages borrow the section and follow the
// document themselves.
class CRecupTabView : public CTabFormView, public CBaseView
{
    Q_OBJECT
public:
    static constexpr const char* kClassName = "CRecupTabView";
    // tab labels and tool tips (interface texts)
    static constexpr int kPlateText = 10410;
    static constexpr int kWheelText = 10415;
    static constexpr int kDampersText = 15050;
    enum Page { SelectionPage, DamperPage };

    // The document may be null.
    explicit CRecupTabView(CZEFDoc* document, QWidget* parent = nullptr);
    // The plate no longer asks a view that is gone to show its readiness.
    ~CRecupTabView() override;

    // Null before the initial update, or when the page could not be made.
    RecoveryFormView* SelectionForm() const;
    CRecupSerrandeTab* Dampers() const;

    // The selection form, then the damper page (a heat wheel's with its titles), each set up with
    // the section; the tab images; the damper page chosen. A page that cannot be made says
    // "Unable to create tabview" and ends the set-up.
    void OnInitialUpdate() override;
    // Loading and saving go to the selection form; the damper page follows the hints itself.
    bool UpdateData(bool save) override;
    // every page hears that the section pane shows the view
    void OnPaneViewShown(int code) override;
    // The selection form refreshes its title, highlighted whatever was asked: the view's section
    // asks when it has checked its selection.
    void OnRefreshGrid(qint16 mode, bool highlight) override;

private:
    // A page of the class under the label, with the view's section; null after the message when
    // none can be made.
    CBaseView* AddPage(int labelText, const char* viewClass);

    CZEFDoc* m_pDocument;
};
