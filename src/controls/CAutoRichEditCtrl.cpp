/*
 * Moves content between the edit box's document and RTF or plain text. Every change of content
 * passes through Load, which holds back painting and undo recording while it runs the change.
 */
#include "controls/CAutoRichEditCtrl.h"

#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"

#include <QTextCursor>
#include <QTextDocument>

using platform::rtf::RtfReader;
using platform::rtf::RtfWriter;

CAutoRichEditCtrl::CAutoRichEditCtrl(QWidget* parent)
    : QTextEdit(parent)
{
}

QString CAutoRichEditCtrl::GetRTF() const
{
    return RtfWriter::Write(*document());
}

void CAutoRichEditCtrl::SetRTF(const QString& rtf, bool append)
{
    // The lambda may hold rtf by reference because Load calls it before returning.
    Load([this, &rtf, append] {
        if (!append) {
            RtfReader::Read(rtf, *document());
            moveCursor(QTextCursor::Start);
            return;
        }
        QTextCursor end(document());
        end.movePosition(QTextCursor::End);
        // An empty document already has one blank paragraph; another block would leave an empty
        // line above the text.
        if (!document()->isEmpty())
            end.insertBlock();
        RtfReader::Insert(rtf, end);
        setTextCursor(end);
    });
}

void CAutoRichEditCtrl::ReplaceWithRichText(const QString& rtf)
{
    SetRTF(rtf);
}

void CAutoRichEditCtrl::ReplaceWithPlainText(const QString& text)
{
    Load([this, &text] { setPlainText(text); });
}

QString CAutoRichEditCtrl::GetRichText() const
{
    return GetRTF();
}

// Updates stay off while the content changes, so a long text is laid out and painted once.
void CAutoRichEditCtrl::Load(const std::function<void()>& change)
{
    setUpdatesEnabled(false);
    // Switching undo off also clears the undo history, so edits made before the load can't be
    // undone either.
    document()->setUndoRedoEnabled(false);
    change();
    document()->setUndoRedoEnabled(true);
    setUpdatesEnabled(true);
    viewport()->update();
}
