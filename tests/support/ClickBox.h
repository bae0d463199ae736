#pragma once

#include <QAbstractButton>
#include <QTest>

// A click on the box of a check or radio button, which the button's text may not reach.
inline void ClickBox(QAbstractButton& button)
{
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(8, button.height() / 2));
}
