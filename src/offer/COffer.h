#pragma once

// The offer that owns a unit's sections. Stand-in: only what the section framework reads so far.
class COffer
{
public:
    // set while a unit's sections are rebuilt from stored rows; sections then stay quiet
    bool m_bLoading = false;
    // set while the production-data editor works on the unit
    bool m_bProductionMode = false;
};
