/*
 * Reports what a calculation changed by comparing two snapshots of the same offer. The constructor
 * must run before the calculation, since Take copies the figures at that moment; Describe takes a
 * second snapshot afterwards and pairs the entries by the address of the coil or section. The
 * section objects must therefore stay in place between the two calls: an entry whose address is
 * new is passed over, and one that has gone is not mentioned.
 */
#include "offer/TreatmentChanges.h"

#include "app/InterfaceText.h"
#include "offer/COffer.h"
#include "platform/values/LocaleNumbers.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/CMultizonaSect.h"
#include "sections/humidifiers/CUmidificatore.h"

#include <QStringList>

#include <algorithm>

namespace {

constexpr int kHeadingText = 975300;   // "The air treatment changed these sections:"
constexpr int kInletText = 975301;     // "Section %1 (%2): inlet air %3 → %4 °C"
constexpr int kCoilText = 975302;      // ", rows %1 → %2, capacity %3 → %4 kW"
// the figures as the forms show them
constexpr int kShownDecimals = 1;

QString Shown(double value)
{
    return ShownNumberText(value, kShownDecimals);
}

} // namespace

TreatmentChanges::TreatmentChanges(const COffer& offer) : m_before(Take(offer))
{
}

QList<TreatmentChanges::Figures> TreatmentChanges::Take(const COffer& offer)
{
    QList<Figures> figures;
    const auto addCoil = [&figures](const CBatteriaSect& coil, int place, const QString& name) {
        figures.append({&coil, place, name, coil.inputs.inletAirTempC, true, coil.rating.rows, coil.GetDutyKw()});
    };
    for (int i = 0; i < offer.GetSectionCount(); ++i) {
        CBaseSect* section = offer.GetSection(i);
        if (const auto* coil = dynamic_cast<const CBatteriaSect*>(section)) {
            addCoil(*coil, i + 1, section->m_strName);
        } else if (auto* multizone = dynamic_cast<CMultizonaSect*>(section)) {
            // Each of the two coils gets its own entry under its own address, so they are compared
            // separately although they share the place.
            for (const CBatteriaSect* coil : {&multizone->HeatingCoil(), &multizone->CoolingCoil()})
                addCoil(*coil, i + 1, multizone->NameOf(*coil));
        } else if (const auto* humidifier = dynamic_cast<const CUmidificatore*>(section)) {
            // The remaining members keep their defaults, so coil is false and Describe compares
            // the inlet air alone.
            figures.append({section, i + 1, section->m_strName, humidifier->duty.inletTempC});
        }
    }
    return figures;
}

QString TreatmentChanges::Describe(const COffer& offer) const
{
    QStringList lines;
    for (const Figures& after : Take(offer)) {
        const auto before = std::find_if(m_before.begin(), m_before.end(),
                                         [&after](const Figures& figures) { return figures.section == after.section; });
        if (before == m_before.end())
            continue;
        // The figures are compared as shown, so a difference lost in rounding, such as 20.01
        // against 20.04, gives no line.
        const bool inletChanged = Shown(before->inletTempC) != Shown(after.inletTempC);
        const bool coilChanged = after.coil && (before->rows != after.rows || Shown(before->capacityKw) != Shown(after.capacityKw));
        if (!inletChanged && !coilChanged)
            continue;
        // This text carries the place and the name, so it starts the line even when only the
        // coil's figures changed.
        QString line = InterfaceText(kInletText)
                           .arg(after.place)
                           .arg(after.name, Shown(before->inletTempC), Shown(after.inletTempC));
        if (coilChanged)
            line += InterfaceText(kCoilText)
                        .arg(before->rows)
                        .arg(after.rows)
                        .arg(Shown(before->capacityKw), Shown(after.capacityKw));
        lines.append(line);
    }
    // Tested before the heading is added, so the heading never stands alone.
    if (lines.isEmpty())
        return QString();
    lines.prepend(InterfaceText(kHeadingText));
    return lines.join(u'\n');
}
