// Arbitrary text as an RTF description: read into a document, inserted into the middle of
// another, written out and read again. None may crash, hang, read outside its text or ask for
// unbounded memory.
// Run: scripts/fuzz.sh rtf_reader
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"

#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static int argc = 1;
    static char name[] = "rtf_reader";
    static char* argv[] = {name, nullptr};
    static const bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    (void)offscreen;

    using platform::rtf::RtfReader;
    using platform::rtf::RtfWriter;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    QTextDocument document;
    RtfReader::Read(text, document);

    QTextDocument other;
    other.setPlainText(QStringLiteral("before\nafter"));
    QTextCursor middle(&other);
    middle.setPosition(3);
    RtfReader::Insert(text, middle);

    QTextDocument again;
    RtfReader::Read(RtfWriter::Write(document), again);
    RtfWriter::Write(other, 2, other.characterCount() - 2);
    return 0;
}
