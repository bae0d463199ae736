#pragma once

#include "platform/values/Currency.h"
#include "production/TempiStrut.h"

#include <QString>
#include <QtGlobal>

// A structure component row: a slot of a module's structure bill, a structure component template
// of the offer (then the total price holds the catalogue's unit price), or a sheet-metal row. A
// new one has empty texts, numbers and prices 0.
struct infoCompStrut
{
    qint32 code = 0;            // its low 16 bits are the slot or sort value of the structure bill
    QString codeText;
    QString componentCode;      // the work-time code
    qint32 codeValue = 0;
    qint32 value1 = 0;
    qint32 value2 = 0;
    double unitWeight = 0.0;    // kg per unit of the component
    TempiStrut times;
    double quantity = 0.0;      // base quantity
    double value3 = 0.0;
    double value4 = 0.0;
    Currency totalPrice;
    QString reference;
    Currency unitPrice;
    double shownQuantity = 0.0; // the priced quantity
    QString description;
    qint32 value5 = 0;
    QString unit;               // "MQ", "ML", "NR" or "KG"
    qint32 value6 = 0;
};
