#pragma once

#include <QComboBox>

namespace platform {

// A combo box whose list opens wider than the box. The list is made when it first opens, not
// with the box: a combo box on a toolbar is built with every window, its list opened seldom.
class WidePopupComboBox : public QComboBox
{
public:
    WidePopupComboBox(int popupMinimumWidth, QWidget* parent = nullptr);

    void showPopup() override;

private:
    int m_popupMinimumWidth;
};

} // namespace platform
