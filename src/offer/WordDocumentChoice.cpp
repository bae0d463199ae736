/*
 * Keeps the no-print choice from being set without the document choice, whatever the order of
 * calls.
 */
#include "offer/WordDocumentChoice.h"

void WordDocumentChoice::SetWordDocument(bool on)
{
    m_bWordDocument = on;
    if (!on)
        m_bDoNotPrint = false;
}

void WordDocumentChoice::SetDoNotPrint(bool on)
{
    m_bDoNotPrint = on && m_bWordDocument;
}
