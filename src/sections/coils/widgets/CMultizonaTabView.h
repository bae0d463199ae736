#pragma once

#include "sections/base/widgets/CBaseView.h"
#include "sections/base/widgets/CTabFormView.h"

class CMultizonaSect;
class CZEFDoc;

// The view of a multi-zone section: its own page, then the water coil form of its heating coil and
// that of its cooling coil. The main frame sets the section before the initial update; the pages
// borrow the section and its coils and follow the document themselves. Every tab can be chosen.
class CMultizonaTabView : public CTabFormView, public CBaseView
{
    Q_OBJECT
public:
    static constexpr const char* kClassName = "CMultizonaTabView";
    static constexpr int kSectionText = 10340;
    static constexpr int kHeatingCoilText = 13020;
    static constexpr int kCoolingCoilText = 13030;
    enum Page { SectionPage, HeatingCoilPage, CoolingCoilPage };

    // The document may be null.
    explicit CMultizonaTabView(CZEFDoc* document, QWidget* parent = nullptr);

    // The three pages, each set up with its object, the tab images and the first tab chosen. A
    // page that cannot be made says "Unable to create tabview" and ends the set-up.
    void OnInitialUpdate() override;
    // Loading and saving go to every page.
    bool UpdateData(bool save) override;
    // every page hears that the section pane shows the view
    // what the user typed on any page stays with the sections when another form takes the pane
    void OnPaneViewHidden(int) override { UpdateData(true); }
    void OnPaneViewShown(int code) override;
    // the pages keep their own titles
    void OnRefreshGrid(qint16, bool) override {}

private:
    CZEFDoc* m_pDocument;
};
