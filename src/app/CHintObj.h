#pragma once

#include "app/DocumentView.h"

// The object of the recompute hint: one value for the views (the main window's recompute gives 1).
class CHintObj : public UpdateHint
{
public:
    explicit CHintObj(int value) : m_nValue(value) {}

    int m_nValue;
};
