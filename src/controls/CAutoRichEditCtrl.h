#pragma once

#include "platform/rtf/RichTextTarget.h"

#include <QTextEdit>
#include <functional>

// The rich-text box of the forms: its content goes in and out as RTF text, and sections show
// their descriptions in it.
class CAutoRichEditCtrl : public QTextEdit, public RichTextTarget
{
    Q_OBJECT
public:
    explicit CAutoRichEditCtrl(QWidget* parent = nullptr);

    // the whole content as RTF text
    QString GetRTF() const;
    // Replaces the whole content with the RTF text; with append the text is read in after the
    // present content, which stays, from a paragraph of its own. The control repaints once,
    // after the whole text is in; what was loaded cannot be undone piece by piece.
    void SetRTF(const QString& rtf, bool append = false);

    void ReplaceWithRichText(const QString& rtf) override;
    void ReplaceWithPlainText(const QString& text) override;
    QString GetRichText() const override;

private:
    void Load(const std::function<void()>& change);
};
