#pragma once

#include <QList>

// One entry of the number-of-fans list of a fan's view: its text number and the number of fans.
struct FanCountChoice
{
    int textNumber = 0;
    int fans = 0;

    bool operator==(const FanCountChoice&) const = default;
};

// The numbers of fans a motor technology offers: the fan wall sizes of the EC technology, one or
// two fans for every other.
QList<FanCountChoice> FanCountChoices(int technology);
