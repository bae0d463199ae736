#pragma once

#include "platform/values/Currency.h"

#include <QString>

// One extra price line of a unit (EXTRA_PREZZI).
struct przextra
{
    QString DESCR;
    Currency PREZZO;

    bool operator==(const przextra&) const = default;
};
