#pragma once

#include "sections/base/CBaseSectGrid.h"

// Supply or return fan section: one fan or a fan array with its motor.
class CVentMandata : public CBaseSectGrid
{
public:
    CVentMandata();
};
