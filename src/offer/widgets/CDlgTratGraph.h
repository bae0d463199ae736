#pragma once

#include <QWidget>

class COffer;
class MollierChartWidget;
class QTableWidget;

// The chart page of the air treatment sheet: the air states of the unit's sections and its
// mixing lines on the psychrometric chart, and below it what each section does to each season's
// air (its inlet and outlet states), collected again each time the page shows.
class CDlgTratGraph : public QWidget
{
    Q_OBJECT
public:
    explicit CDlgTratGraph(COffer& offer, QWidget* parent = nullptr);

    void OnInitDialog();
    void OnSetActive();

    MollierChartWidget& Chart() const { return *m_chart; }
    QTableWidget& Treatments() const { return *m_treatments; }

private:
    void FillTreatments();

    COffer& m_offer;
    MollierChartWidget* m_chart;
    QTableWidget* m_treatments;
};
