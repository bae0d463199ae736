#pragma once

class QCheckBox;
class WordDocumentChoice;

// The two check boxes of a print's Word choices: write the specification document, and the
// document only; the second is enabled with the first and cleared without it.
class WordChoiceChecks
{
public:
    WordChoiceChecks(WordDocumentChoice& choice, QCheckBox& document, QCheckBox& documentOnly);

    void SetTexts();
    // the checks as the choice stands
    void Show();

private:
    WordDocumentChoice& m_choice;
    QCheckBox& m_document;
    QCheckBox& m_documentOnly;
};
