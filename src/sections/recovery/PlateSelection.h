#pragma once

#include "platform/recoverylib/RecoveryRecords.h"
#include "sections/recovery/RecoveryMessage.h"
#include "sections/recovery/SRecuResult.h"

#include <QList>
#include <QString>

#include <optional>

class CRecupStaticoSect;
class RecoveryEngine;

// The plate exchanger selection of a plate section: one request to the recovery library per
// catalogue pack of the unit's model, every solution it answers as a result row, the rows by
// thermal efficiency and the choice of one of them into the section. The plate form owns it and
// shows its rows; it works without windows.
class PlateSelection
{
public:
    // The engine is not owned; without one the program's library answers.
    explicit PlateSelection(CRecupStaticoSect& section, RecoveryEngine* engine = nullptr);

    // The library's request for catalogue pack `row`; std::out_of_range for a row outside the list.
    RecSelInput BuildInput(int row) const;
    // The result row of a solution for catalogue pack `row`, with the model name the library gave
    // it. The section's bypass text number follows the coefficient lookup.
    SRecuResult BuildRow(const RecRecord& out, const QString& modelName, int row);

    // The bypass coefficient of an installation width for a unit model: the first coefficient row
    // in catalogue order for that width whose model range holds the model, or that serves every
    // model. None when the catalogue has no such row.
    struct BypassCoefficient
    {
        double factor = 0.0;
        int textNumber = 0;
    };
    static std::optional<BypassCoefficient> FindBypassCoefficient(int widthMm, int idModel);

    // Checks the design data (a message for each fault but a missing flow), asks for every
    // catalogue pack and keeps every solution; orders the rows by thermal efficiency and chooses
    // the best, or with the keep-choice flag keeps the chosen index and re-sizes the built-in
    // filter. False when the catalogue is not loaded, a check failed or no row is shown.
    bool Calculate();
    // Takes row `index` into the section, gives the unit its recovery air and re-sizes the first
    // built-in filter; the views hear of it and the warnings follow the chosen pack.
    // std::out_of_range for an index outside the rows.
    void Choose(int index);
    // After a reload with the keep-choice flag: the stored index taken again from the new rows
    // (the section, the unit's air) and the warnings; false when the index lies outside the
    // rows or no row is shown.
    bool ChooseAgain();
    // An accessory choice of the form: the section takes it, the unit is told, the selection runs
    // again unless the choice only changes the price or the drawing, and the unit's price total is
    // void. True when the bypass must become the second bypass variant (face and bypass control).
    bool OnAccessoryChanged(int kind, int value);
    // A zone of the form's list: its outdoor temperature, then a new selection.
    void ApplyZone(int index);
    // The pack's arrangement that the unit's fans ask for; none without such a fan.
    std::optional<int> ArrangementFromFans() const;
    // That arrangement into the section; the value it took, or none without such a fan.
    std::optional<int> DeriveArrangementFromFans();

    // While set, a selection keeps the section's chosen index (a reload chooses it again).
    void SetKeepChoice(bool keep) { m_keepChoice = keep; }
    bool KeepChoice() const { return m_keepChoice; }
    // Every solution in request order; the section's chosen index points into it.
    const QList<SRecuResult>& Rows() const { return m_rows; }
    // Indexes of the rows shown (those with a unit count), best thermal efficiency first; equal
    // efficiencies keep the request order.
    const QList<int>& ShownRows() const { return m_shown; }
    // The form's warning lines after the last choice; empty without warning.
    const RecoveryMessage& Warning() const { return m_warning; }
    QString WarningText() const { return m_warning.Text(); }
    // Why the last selection chose nothing, when no design-data message said it: no air on a
    // side, or no pack that meets the efficiency within the pressure drop. Empty otherwise.
    const RecoveryMessage& Refusal() const { return m_refusal; }
    QString RefusalText() const { return m_refusal.Text(); }

private:
    // The checks before a request, with their messages; false at the first that fails.
    bool CheckDesignData() const;
    void ZeroRows();
    void OrderRows();
    // The section takes the row and the unit its recovery air.
    void TakeRow(int index);
    void ResizeFilter();
    void UpdateWarning();

    CRecupStaticoSect& m_section;
    RecoveryEngine& m_engine;
    // four empty rows until the first selection
    QList<SRecuResult> m_rows{4};
    QList<int> m_shown;
    RecoveryMessage m_warning;
    RecoveryMessage m_refusal;
    bool m_keepChoice = false;
};
