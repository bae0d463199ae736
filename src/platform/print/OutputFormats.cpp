#include "platform/print/OutputFormats.h"

#include <QtGui/qtguiglobal.h>

namespace platform::print {

OutputFormats availableOutputFormats()
{
    OutputFormats formats;
#if QT_CONFIG(pdf)
    formats.pdf = true;
#endif
    // The RTF writer is not part of the print layer yet.
    formats.rtf = false;
    return formats;
}

} // namespace platform::print
