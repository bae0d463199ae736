#pragma once

#include "sections/base/widgets/CBaseView.h"
#include "sections/base/widgets/CTabFormView.h"

class CBatteriaSect;
class CZEFDoc;

// The view of a cooling water coil: the water coil form in the first tab and, while the coil can
// be checked where it stands, its check page in the second. Both pages borrow the view's coil and
// follow the document themselves. The main frame sets the coil as the view's section before the
// initial update. The view also labels the other coil kinds, which only tests place in it.
class CBatteriaTabView : public CTabFormView, public CBaseView
{
    Q_OBJECT
public:
    static constexpr const char* kClassName = "CBatteriaTabView";
    // Labels of the form's tab by the coil's kind, and of the check tab.
    static constexpr int kDirectExpansionText = 10200;
    static constexpr int kCondenserText = 10210;
    static constexpr int kCoolingWaterText = 10220;
    static constexpr int kHeatingWaterText = 10230;
    static constexpr int kElectricHeaterText = 10240;
    static constexpr int kPostHeatingText = 10235;      // a heating coil with a role in the treatment
    static constexpr int kPostHeatingCheckText = 10237; // the check of a post-heating coil
    static constexpr int kCheckText = 10238;

    // The document may be null.
    explicit CBatteriaTabView(CZEFDoc* document, QWidget* parent = nullptr);

    // The form's tab, the tab images, then the check tab when the coil needs one. A page that
    // cannot be made says so and ends the set-up.
    void OnInitialUpdate() override;
    // The section pane shows the view: the check tab follows the sections around the coil, then
    // the current page is shown.
    // what the user typed on any page stays with the sections when another form takes the pane
    void OnPaneViewHidden(int) override { UpdateData(true); }
    void OnPaneViewShown(int code) override;
    // The view's tab is left: the check page hears that it is hidden.
    void OnTabPageLeaving() override;
    // Loading and saving go to every page; the title is the form's.
    bool UpdateData(bool save) override;
    void OnRefreshGrid(qint16 mode, bool highlight) override;

    // The check tab as the sections around the coil ask: a cooling coil right after a heating
    // water coil or an electric heater has none; a post-heating coil has one until a second
    // post-heating coil follows it; other coils have none.
    void RefreshCheckTab();
    // RefreshCheckTab, then the current page refreshed.
    void RefreshPages();

private:
    CBatteriaSect* Coil() const;
    int FormTabText() const;
    // The check page under the caption; false after errorText when it cannot be made.
    bool AddCheckTab(int captionText, const QString& errorText);
    void RemoveCheckTab();
    bool HasCheckTab() const { return count() > 1; }

    CZEFDoc* m_pDocument;
};
