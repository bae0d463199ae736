#pragma once

// The Word choices of a print: write the specification document, and then stop without printing;
// the second goes with the first.
class WordDocumentChoice
{
public:
    void SetWordDocument(bool on);
    void SetDoNotPrint(bool on);
    bool WordDocument() const { return m_bWordDocument; }
    bool DoNotPrint() const { return m_bDoNotPrint; }

private:
    bool m_bWordDocument = false;
    bool m_bDoNotPrint = false;
};
