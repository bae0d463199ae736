#pragma once

#include "app/DocumentView.h"
#include "sections/base/widgets/CBaseView.h"
#include "sections/base/widgets/CTabFormView.h"

class CCamereMiscela;
class CZEFDoc;

// The form of a mixing chamber (types 6, 7 and 8): a tab with the chamber's page, then one for
// each of its damper sections, each page a CBaseGridRT bound to its object. The main frame sets
// the chamber as the view's section before the initial update; the pages only point at the
// chamber and its damper sections, which the offer owns.
class CCameraMiscelaView : public CTabFormView, public CBaseView, public DocumentView
{
    Q_OBJECT
public:
    static constexpr const char* kClassName = "CCameraMiscelaView";
    // Tab labels (interface texts).
    static constexpr int kExhaustDamperText = 15020;       // the chamber of a three-damper chamber
    static constexpr int kOutdoorDamperText = 15000;       // a two-damper chamber; the third damper
    static constexpr int kDamperText = 15010;              // a one-damper chamber outside the supply part
    static constexpr int kSupplyPartDamperText = 15025;    // a one-damper chamber in the supply part
    static constexpr int kReturnDamperText = 15040;        // the second damper of a two-damper chamber
    static constexpr int kRecirculationDamperText = 15015; // the second damper of a three-damper chamber
    // a unit this wide net (mm) or wider takes the chamber's damper execution again on a recompute
    static constexpr double kWideUnitNetWidth = 3350.0;

    // The document may be null.
    explicit CCameraMiscelaView(CZEFDoc* document, QWidget* parent = nullptr);
    ~CCameraMiscelaView() override;

    // The pages in order, each set up with its object; a page that cannot be made ends the
    // set-up with "Unable to create tabview", before the tab images.
    void OnInitialUpdate() override;
    void OnUpdate(DocumentView* sender, int hint, const UpdateHint* object) override;
    // Loading shows every page's object again; the pages save their own controls on the hints
    // that ask for it.
    bool UpdateData(bool save) override;

    CCamereMiscela* Chamber() const { return m_pChamber; }

private:
    // The label of the chamber's own tab at set-up.
    int ChamberTabText() const;
    // The label of a one-damper chamber's tab by its place against the unit's split.
    int OneDamperTabText(bool splitNeighbourInSupplyPart) const;
    // A page of the class for the object under the label; the object reads as pageType while the
    // page sets up. False (after the message) when no page can be made.
    bool AddPage(CCamereMiscela& object, int pageType, int labelText);

    CZEFDoc* m_pDocument;
    CCamereMiscela* m_pChamber = nullptr; // the view's section as a chamber, for its damper sections
};
