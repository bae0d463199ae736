#pragma once

#include "sections/base/widgets/CBaseGrid.h"

// The form view of the plenums (types 16 and 24) on dialog 132. Both show the accessory rows of
// type 16, loaded at the first activation. A change keeps the inlet option (kind 232) in step
// with the fan before the plenum, and the damper drawn with the recovery (227 = 604) fixes the
// two rows of kinds 161 and 162.
class CPlenumView : public CBaseGrid
{
    Q_OBJECT
public:
    static constexpr const char* kClassName = "CPlenumView";
    // the section type whose accessory rows both plenums show
    static constexpr int kRowsType = 16;

    explicit CPlenumView(CZEFDoc* document, QWidget* parent = nullptr);

    void OnGridValueChanged(int row, int parameter) override;
    void OnUpdate(DocumentView* sender, int hint, const UpdateHint* object) override;

protected:
    void OnFirstActivate() override;
};
