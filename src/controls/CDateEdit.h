#pragma once

#include <QDateEdit>

// A date shown and typed as day/month/year, whatever the user's locale. The field may also hold
// no date: it then shows nothing.
class CDateEdit : public QDateEdit
{
    Q_OBJECT
public:
    explicit CDateEdit(QWidget* parent = nullptr);

    // An invalid date empties the field.
    void SetDate(const QDate& date);
    // An invalid date when the field holds none.
    QDate GetDate() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
