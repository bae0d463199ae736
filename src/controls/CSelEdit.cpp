/*
 * Frames the text part in the button face colour, set again after the base class reloads its
 * colours.
 */
#include "controls/CSelEdit.h"

#include "platform/values/ColorRef.h"

CSelEdit::CSelEdit(QWidget* parent)
    : CFlatComboBox(parent)
{
    SetBkColor(systemColorRef(SystemColor::ButtonFace));
}

void CSelEdit::OnSysColorChange()
{
    CFlatComboBox::OnSysColorChange();
    SetBkColor(systemColorRef(SystemColor::ButtonFace));
}
