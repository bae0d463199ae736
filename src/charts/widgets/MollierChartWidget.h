#pragma once

#include "charts/CGXMollierControl.h"

#include <QWidget>

// The psychrometric chart as a window: it draws the point list attached to Chart().listaPunti on
// every paint, on white inside a 3-pixel border.
class MollierChartWidget : public QWidget
{
public:
    explicit MollierChartWidget(QWidget* parent = nullptr);

    CGXMollierControl& Chart() { return m_chart; }
    const CGXMollierControl& Chart() const { return m_chart; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CGXMollierControl m_chart;
};
