#pragma once

#include "platform/values/Currency.h"

#include <QString>

// One glossary price line of a unit ("OFFERTE GLOSSARIO").
struct przgloss
{
    QString DESCR;
    Currency PREZZO;
    qint16 SCONTO = 0;
    qint16 NUMERO = 0;
    QString GLOSSARIO;
};
