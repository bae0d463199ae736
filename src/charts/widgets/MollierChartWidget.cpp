/*
 * Each paint lays down the white ground first, then the chart over the full widget rectangle.
 */
#include "charts/widgets/MollierChartWidget.h"

#include <QPainter>

MollierChartWidget::MollierChartWidget(QWidget* parent)
    : QWidget(parent)
{
}

void MollierChartWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect().adjusted(3, 3, -3, -3), Qt::white);
    m_chart.DrawChart(painter, rect());
}
