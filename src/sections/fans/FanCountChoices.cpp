/*
 * Gives the fixed fan counts for a motor technology, in rising order.
 */
#include "sections/fans/FanCountChoices.h"

#include "sections/fans/CVentMandata.h"

QList<FanCountChoice> FanCountChoices(int technology)
{
    // Permanent-magnet motors also get this short list, though the accessory rules group them with
    // EC.
    if (technology != CVentMandata::kEcMotor)
        return {{12430, 1}, {12440, 2}};
    return {{135710, 1},  {135720, 2},  {135721, 3},  {135730, 4},  {135731, 5},
            {135740, 6},  {135750, 8},  {135725, 9},  {135755, 10}, {135760, 12},
            {135771, 15}, {135770, 16}, {135772, 18}, {135773, 20}, {135774, 24}};
}
