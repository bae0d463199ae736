/*
 * Places controls on a form and finds them again by control id, which is kept as the object name
 * (id 1004 becomes "1004"), and moves numbers between edits and variables.
 */
#include "sections/base/widgets/FormControls.h"

#include "app/widgets/NumberField.h"
#include "platform/uikit/DialogTextFit.h"
#include "platform/uikit/DialogUnits.h"
#include "platform/values/LocaleNumbers.h"

#include <QLineEdit>
#include <QWidget>

void PlaceControl(QWidget& form, const platform::DialogUnits& units, QWidget& control, int id, QRect rect,
                  bool visible)
{
    control.setObjectName(QString::number(id));
    platform::DialogTextFit::Place(form, control, units.toPixels(rect.x(), rect.y(), rect.width(), rect.height()));
    control.setHidden(!visible);
}

QWidget* FormControl(const QWidget& form, int id)
{
    // Only direct children are searched, so a control nested inside another widget of the form is
    // not found.
    return form.findChild<QWidget*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

void ExchangeNumber(QLineEdit& edit, double& value, bool save)
{
    if (!save) {
        edit.setText(TypedNumberText(value));
        return;
    }
    if (const std::optional<double> typed = TypedFieldValue(edit))
        value = *typed;
}
