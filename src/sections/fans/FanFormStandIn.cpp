/*
 * Passes accessory values straight to and from the section, whether or not the row is locked.
 */
#include "sections/fans/FanFormStandIn.h"

#include "sections/fans/CVentMandata.h"

void FanFormStandIn::Set(int kind, int value)
{
    m_fan.SetAccessoryValue(kind, value);
}

int FanFormStandIn::Value(int kind) const
{
    return m_fan.GetAccessoryValue(kind);
}
