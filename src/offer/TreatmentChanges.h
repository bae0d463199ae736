#pragma once

#include <QList>
#include <QString>

class CBaseSect;
class COffer;

// What the calculation of the air treatment changed in the sections of the unit, told to the user:
// each coil's (a multizone's coils too) and humidifier's inlet air, and each coil's rows and
// capacity, before and after.
class TreatmentChanges
{
public:
    // the figures of the offer's unit before the calculation
    explicit TreatmentChanges(const COffer& offer);

    // One line for each section whose figures changed, under a heading, in the interface
    // language: its inlet air, and a coil's rows and capacity when they changed; empty when
    // nothing changed.
    QString Describe(const COffer& offer) const;

private:
    struct Figures
    {
        const CBaseSect* section = nullptr;
        int place = 0;      // 1-based: a multizone's coil has the multizone's
        QString name;       // a multizone's coil is named after it
        double inletTempC = 0.0;
        bool coil = false;
        int rows = 0;
        double capacityKw = 0.0;
    };
    static QList<Figures> Take(const COffer& offer);

    QList<Figures> m_before;
};
