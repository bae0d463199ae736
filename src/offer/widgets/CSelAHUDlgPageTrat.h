#pragma once

#include "app/widgets/NumberField.h"

#include <QHash>
#include <QWidget>

class CEditHNum;
class COffer;
class QCheckBox;

// Page 2 of the size selection: the summer and winter design air (temperature, relative
// humidity and flow of the outdoor and the recirculated air) and three calculation switches,
// bound to the offer's values.
class CSelAHUDlgPageTrat : public QWidget
{
    Q_OBJECT
public:
    explicit CSelAHUDlgPageTrat(COffer& offer, QWidget* parent = nullptr);

    void OnInitDialog();
    void OnSetActive();
    // The controls into the offer; false after a message when a field does not read or lies
    // outside what the humid-air model holds (the field keeps its last valid value).
    bool OnKillActive();

    CEditHNum* Edit(int id) const { return m_edits.value(id); }
    QCheckBox* Check(int id) const { return m_checks.value(id); }

private:
    // the edit's offer value
    double& Value(int id) const;
    void ReadControls();
    void ShowControls(const QWidget* typedInto = nullptr);
    void OnSummerOutdoorFlowChange();
    void OnSummerRecircFlowChange();

    COffer& m_offer;
    QHash<int, CEditHNum*> m_edits;
    // each field's name and the air states and flows the humid-air model and the units hold
    QHash<int, InputField> m_fields;
    // what each field was last given to show
    QHash<int, double> m_shownValues;
    QHash<int, QCheckBox*> m_checks;
};
