#pragma once

#include <QHash>
#include <QWidget>

class QLabel;

// The unit data bar under the toolbars: the current unit's model code, air flow, dimensions,
// specific fan power, weight and price in bold labels, which the unit summary writes.
class CMyDialogBar : public QWidget
{
    Q_OBJECT
public:
    // the labels by the numbers of their controls
    enum Control {
        ModelCode = 1081,
        AirFlow = 1082,
        HeaderText = 1002,  // hidden
        Dimensions = 1160,
        SpecificFanPower = 1161,
        Weight = 1162,
        Price = 1163,       // the unit price of the last price calculation
    };

    explicit CMyDialogBar(QWidget* parent = nullptr);

    void SetText(Control control, const QString& text);
    QString Text(Control control) const;
    QLabel* Label(Control control) const { return m_labels.value(control); }

private:
    QHash<int, QLabel*> m_labels;
};
