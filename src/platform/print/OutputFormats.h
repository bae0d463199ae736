#pragma once

// The document formats that the print layer can write, which the print dialogs offer.
namespace platform::print {

struct OutputFormats
{
    bool pdf = false;  // through Qt's PDF writer
    bool rtf = false;  // through the print layer's own RTF writer
};

OutputFormats availableOutputFormats();

} // namespace platform::print
