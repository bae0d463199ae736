#pragma once

#include "sections/base/widgets/CBaseGrid.h"

// The form of the spray-nozzle humidifier (type 19) on dialog 132: the accessory grid with the
// nozzle rules (the nozzle type 546 needs the pump, option 71 = 193) and, for a pack, the
// separator for the face velocity of the unit part.
class CUmidificatoriView : public CBaseGrid
{
    Q_OBJECT
public:
    static constexpr const char* kClassName = "CUmidificatoriView";

    explicit CUmidificatoriView(CZEFDoc* document, QWidget* parent = nullptr);

    void OnUpdate(DocumentView* sender, int hint, const UpdateHint* object) override;
    // The nozzle and pack rules in place of the base handling.
    void OnGridValueChanged(int row, int parameter) override;
};
