/*
 * Fills in the header of a section form from the rectangles the form supplies: the grid and the
 * title come from the caller, while the caption, the length edit and the button are created here.
 * No pointer to the created ones is kept; they are reached later through FormControl with their
 * ids.
 */
#include "sections/base/widgets/FormHeader.h"

#include "controls/CEditH.h"
#include "controls/CLabel.h"
#include "sections/base/widgets/CSectionGrid.h"
#include "sections/base/widgets/FormControls.h"
#include "sections/base/widgets/FormTexts.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kLengthText = 90110;

} // namespace

void FormHeader::Place(QWidget& form, const platform::DialogUnits& units, CSectionGrid& sectionGrid,
                       CLabel& titleLabel) const
{
    PlaceControl(form, units, sectionGrid, IDC_GRID, grid, true);
    PlaceControl(form, units, MakeTextControl<QLabel>(kLengthText), IDC_LENGTH_CAPTION, lengthCaption, true);
    auto* lengthEdit = new CEditH;
    lengthEdit->setReadOnly(true);
    lengthEdit->KeepArrowCursor();
    lengthEdit->setAlignment(Qt::AlignCenter);
    PlaceControl(form, units, *lengthEdit, IDC_LENGTH, length, true);
    // A fixed text with no text number kept, so TranslateForm leaves it as it is.
    auto* view = new QPushButton(QStringLiteral("View"));
    view->setEnabled(false);
    PlaceControl(form, units, *view, IDC_VIEW, viewButton, false);
    titleLabel.setWordWrap(true);
    titleLabel.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceControl(form, units, titleLabel, IDC_TITLE, title, true);
}
