#pragma once

#include "controls/CFlatComboBox.h"

// The plain list of the coil views: a flat combo box whose text part is framed in the button
// face colour.
class CSelEdit : public CFlatComboBox
{
    Q_OBJECT
public:
    explicit CSelEdit(QWidget* parent = nullptr);

protected:
    void OnSysColorChange() override;
};
