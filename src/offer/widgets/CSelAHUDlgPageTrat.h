#pragma once

#include <QHash>
#include <QWidget>

class CEditH;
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
    // the controls into the offer
    void OnKillActive();

    CEditH* Edit(int id) const { return m_edits.value(id); }
    QCheckBox* Check(int id) const { return m_checks.value(id); }

private:
    // the edit's offer value
    double& Value(int id) const;
    void ReadControls();
    void ShowControls(const QWidget* typedInto = nullptr);
    void OnSummerOutdoorFlowChange();
    void OnSummerRecircFlowChange();

    COffer& m_offer;
    QHash<int, CEditH*> m_edits;
    QHash<int, QCheckBox*> m_checks;
};
