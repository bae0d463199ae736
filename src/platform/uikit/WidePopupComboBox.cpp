/*
 * Sets the list's minimum width at each opening, before the base class sizes and shows the popup.
 */
#include "platform/uikit/WidePopupComboBox.h"

#include <QAbstractItemView>

namespace platform {

WidePopupComboBox::WidePopupComboBox(int popupMinimumWidth, QWidget* parent)
    : QComboBox(parent)
    , m_popupMinimumWidth(popupMinimumWidth)
{
}

void WidePopupComboBox::showPopup()
{
    view()->setMinimumWidth(m_popupMinimumWidth);
    QComboBox::showPopup();
}

} // namespace platform
