#pragma once

#include <QString>
#include <QStringList>

#include <ostream>

class CMainFrame;

// The loaded unit's figures as the user meets them: the unit bar's size, weight and price, the
// property pane's transport modules, and the unit page of the print ("Length (mm)", "Weight
// (kg)"), laid out on the shipped report page in the print language.
struct ShownUnitFigures
{
    QString dimensions;
    QString weight;
    QString price;
    QStringList modules;
    QString printedLength;
    QString printedWeight;

    friend bool operator==(const ShownUnitFigures&, const ShownUnitFigures&) = default;

    static ShownUnitFigures Of(CMainFrame& window);
    // The bar's length, "L<mm>x" cut down to the millimetres without group marks, as the print
    // writes it; empty without one.
    QString BarLength() const;
};

std::ostream& operator<<(std::ostream& os, const ShownUnitFigures& figures);
void PrintTo(const ShownUnitFigures& figures, std::ostream* os);
