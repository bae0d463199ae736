#include "platform/rtf/RtfText.h"

namespace platform::rtf {

QString escapeText(QStringView text)
{
    QString rtf;
    rtf.reserve(text.size() + text.size() / 8);
    bool inUnicode = false;
    const auto closeUnicode = [&rtf, &inUnicode] {
        if (inUnicode)
            rtf += QLatin1Char('}');
        inUnicode = false;
    };
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        // ASCII and the characters written as control words end a group of \u characters
        if (code < 0x80 || code == 0xa0 || code == 0xad || code == 0x2011 || code == 0x2028)
            closeUnicode();
        switch (code) {
        case u'\\':
        case u'{':
        case u'}':
            rtf += QLatin1Char('\\');
            rtf += c;
            continue;
        case u'\t':
            rtf += QLatin1String("\\tab ");
            continue;
        case u'\n':
        case u'\x2028':  // a line break inside a paragraph
            rtf += QLatin1String("\\line ");
            continue;
        case u'\x00a0':
            rtf += QLatin1String("\\~");
            continue;
        case u'\x00ad':
            rtf += QLatin1String("\\-");
            continue;
        case u'\x2011':
            rtf += QLatin1String("\\_");
            continue;
        default:
            break;
        }
        if (code >= 0x20 && code < 0x80) {
            rtf += c;
        } else if (code >= 0x80) {
            // \u takes a signed 16-bit number; surrogate pairs go as their two halves
            if (!inUnicode)
                rtf += QLatin1Char('{');
            inUnicode = true;
            rtf += QLatin1String("\\u") + QString::number(int(qint16(code))) + QLatin1Char('?');
        }
        // other control characters carry nothing a reader could show
    }
    closeUnicode();
    return rtf;
}

} // namespace platform::rtf
