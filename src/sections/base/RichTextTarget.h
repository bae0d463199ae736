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
};
