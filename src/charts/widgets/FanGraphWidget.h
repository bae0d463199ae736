#pragma once

#include "app/CEMF.h"
#include "charts/CGXFanGraphControl.h"

#include <QWidget>

// The fan chart as a window: it draws the curves of Chart() on white inside a 3-pixel border, or,
// when Chart().nomeImmagine names a ready chart picture, only that picture.
class FanGraphWidget : public QWidget
{
public:
    explicit FanGraphWidget(QWidget* parent = nullptr);

    CGXFanGraphControl& Chart() { return m_chart; }
    const CGXFanGraphControl& Chart() const { return m_chart; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CGXFanGraphControl m_chart;
    CEMF m_picture;
};
