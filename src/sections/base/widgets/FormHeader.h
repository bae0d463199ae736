#pragma once

#include <QRect>

class CLabel;
class CSectionGrid;
class QWidget;

namespace platform {
class DialogUnits;
}

// The header that the section forms share: the accessory grid, the section length (read only)
// beside its caption, the view button (disabled and hidden) and the title label. Each form gives
// the places of its own dialog template, in dialog units.
struct FormHeader
{
    // Control ids of the header, the same on every form that has one.
    enum ControlId {
        IDC_GRID = 1004,
        IDC_LENGTH = 1009,
        IDC_LENGTH_CAPTION = 1082,
        IDC_TITLE = 1149,
        IDC_VIEW = 1157,
    };

    QRect grid;
    QRect lengthCaption;
    QRect length;
    QRect viewButton;
    QRect title;

    // Puts the header's controls on the form, the grid and the title being the form's own; the
    // length caption in the interface language.
    void Place(QWidget& form, const platform::DialogUnits& units, CSectionGrid& sectionGrid, CLabel& titleLabel) const;
};
