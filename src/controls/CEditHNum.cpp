#include "controls/CEditHNum.h"

void CEditHNum::OnChar(QChar c, QKeyEvent* event)
{
    // No length limit here, and neither a second point or minus sign nor the sign's place is
    // checked. The clipboard shortcuts type control characters and are swallowed too.
    if ((c >= u'0' && c <= u'9') || c == QChar(0x08) || c == u'-' || (c == u'.' && m_bAllowDecimal))
        DefaultKeyProcessing(event);
    else if (c == u',')
        SendCharToSelf(u'.');
}
