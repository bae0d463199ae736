#pragma once

#include <QString>

// Where a section shows its description: a rich-text editor on a form, reached through this
// interface so that the section stays free of windows. The description is rich text format.
class RichTextTarget
{
public:
    virtual ~RichTextTarget() = default;
    // Replaces the whole content with the rich text; the target repaints once, afterwards.
    virtual void ReplaceWithRichText(const QString& rtf) = 0;
    // Replaces the whole content with a plain text, taken as it stands.
    virtual void ReplaceWithPlainText(const QString& text) = 0;
    // the whole content as rich text
    virtual QString GetRichText() const = 0;
};
