#pragma once

#include "production/infoOmega.h"

#include <QList>

// The omega profiles of one module face.
class CSortingArray : public QList<infoOmega>
{
public:
    // Puts the profiles in the order of infoOmega::Compare; equal profiles keep their order.
    void Sort();
};
