#include "charts/widgets/FanGraphWidget.h"

#include <QPainter>

FanGraphWidget::FanGraphWidget(QWidget* parent)
    : QWidget(parent)
{
}

void FanGraphWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect().adjusted(3, 3, -3, -3), Qt::white);
    if (m_chart.nomeImmagine.isEmpty()) {
        m_chart.DrawChart(painter, rect());
        return;
    }
    if (!m_picture.Load(m_chart.nomeImmagine))
        return;
    // the picture is narrowed on both sides by a tenth of its own width
    const int inset = m_picture.GetWidth(this) / 10;
    m_picture.Draw(painter, rect().adjusted(inset, 0, -inset, 0));
}
