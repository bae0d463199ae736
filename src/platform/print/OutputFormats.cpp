/*
 * Offers RTF in every build and PDF when Qt was built with its PDF feature.
 */
#include "platform/print/OutputFormats.h"

#include <QtGui/qtguiglobal.h>

namespace platform::print {

OutputFormats availableOutputFormats()
{
    OutputFormats formats;
#if QT_CONFIG(pdf)
    formats.pdf = true;
#endif
    formats.rtf = true;
    return formats;
}

} // namespace platform::print
