#pragma once

#include "platform/recoverylib/RecoveryRecords.h"
#include "sections/recovery/RecoveryMessage.h"
#include "sections/recovery/sRecup.h"

#include <QList>
#include <QString>

class CRecupRotativoSect;
class RecoveryEngine;

// The heat wheel selection of a rotary section: one request to the recovery library per
// candidate diameter of the unit's model, a result row per accepted wheel, and the choice of one
// of them into the section. The wheel form owns it and shows its rows; it works without windows.
class WheelSelection
{
public:
    // The engine is not owned; without one the program's library answers.
    explicit WheelSelection(CRecupRotativoSect& section, RecoveryEngine* engine = nullptr);

    // The library's request for one candidate diameter, mm.
    RecSelInput BuildInput(int diameterMm) const;
    // The result row of an accepted solution, with the model name the library gave it.
    sRecup BuildRow(const RecRecord& out, const QString& modelName) const;
    // The wheel price of the library's price value pe for a wheel of that diameter:
    // trunc(trunc(pe × K) × 1.08), K the wheel's price factor.
    static int WheelPrice(double priceValue, int diameterMm);

    // Asks for every candidate, keeps the accepted wheels and chooses one: the row chosen before
    // when it still exists, else the cheapest. The section's loaded flag is set only when a
    // wheel was chosen; false when none was (or the flows or the pressure drop do not allow a
    // request, which leaves everything else as it was).
    bool Calculate();
    // The wheels of the selection that found the section's stored wheel as its unit opened, as
    // the last calculation's rows, with the section's wheel as it is: nothing is calculated or
    // chosen again. False when the section holds no such rows.
    bool ShowRestoredRows();
    // Drops the rows and the chosen wheel's results (price, drops, supply air, powers).
    void Clear();
    // Takes row i (an index of Rows()) into the section and its design air into the unit's air
    // treatment; -1 or an index past the rows keeps the chosen wheel. Then the views hear of
    // it and the warning line follows the chosen efficiency.
    void Choose(int index);
    // An outdoor-temperature preset of the form's zone list, then a new calculation.
    void ApplyPreset(int index);
    // An accessory choice of the form: the section takes it, the choice is made again and the
    // unit's price total is void.
    void OnAccessoryChanged(int kind, int value);

    // The accepted wheels in candidate order; the section's chosen index points into it.
    const QList<sRecup>& Rows() const { return m_rows; }
    // Indexes of Rows() by wheel price, cheapest first; equal prices keep the candidate order.
    const QList<int>& PriceOrder() const { return m_priceOrder; }
    // The form's warning line after the last choice; empty without warning.
    const RecoveryMessage& Warning() const { return m_warning; }
    QString WarningText() const { return m_warning.Text(); }
    // Why the last Calculate chose no wheel, in words; empty when it chose one.
    const RecoveryMessage& Refusal() const { return m_refusal; }
    QString RefusalText() const { return m_refusal.Text(); }

private:
    // Why the section's design allows no request; empty when it does.
    static RecoveryMessage RefusalOf(const CRecupRotativoSect& section);
    // m_priceOrder for the rows
    void SortByPrice();

    CRecupRotativoSect& m_section;
    RecoveryEngine& m_engine;
    QList<sRecup> m_rows;
    QList<int> m_priceOrder;
    RecoveryMessage m_warning;
    RecoveryMessage m_refusal;
};
