#pragma once

// What a section form asks of the main window when one of its choices brings sections into the
// unit or takes them out again. The main window installs itself while it lives; without a host
// the row stays as it is.
class SectionRowHost
{
public:
    virtual ~SectionRowHost() = default;

    // A new section of the type code at the 0-based index, with its view; it stays there.
    virtual void InsertSectionAt(int type, int index) = 0;
    // The section at the 0-based index and its view are deleted.
    virtual void RemoveSectionAt(int index) = 0;
};

// Installs the host (null for none) and returns the previous one.
SectionRowHost* SetSectionRowHost(SectionRowHost* host);
SectionRowHost* CurrentSectionRowHost();
