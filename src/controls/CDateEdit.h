#pragma once

#include "controls/CMaskEdit.h"

class QDate;

// A date typed over the mask "00/00/0000": day, month and year, whatever the user's locale.
class CDateEdit : public CMaskEdit
{
    Q_OBJECT
public:
    explicit CDateEdit(QWidget* parent = nullptr);

    // An invalid date empties the field.
    void SetDate(const QDate& date);
    // An invalid date when the text is no complete date.
    QDate GetDate() const;
};
