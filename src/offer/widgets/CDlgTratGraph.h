#pragma once

#include <QWidget>

class COffer;
class MollierChartWidget;

// The chart page of the air treatment sheet: the air states of the unit's sections and its
// mixing lines on the psychrometric chart, collected again each time the page shows.
class CDlgTratGraph : public QWidget
{
    Q_OBJECT
public:
    explicit CDlgTratGraph(COffer& offer, QWidget* parent = nullptr);

    void OnInitDialog();
    void OnSetActive();

    MollierChartWidget& Chart() const { return *m_chart; }

private:
    COffer& m_offer;
    MollierChartWidget* m_chart;
};
