#pragma once

#include <QList>
#include <QtGlobal>

class CDBCmdBase;
struct MachinedPanel;
struct infoPannelliSezione;

// The production length and height of one section, mm, as the production data editor's section
// grid holds them.
struct SectionProductionSize
{
    double length = 0.0;
    double height = 0.0;

    friend bool operator==(const SectionProductionSize&, const SectionProductionSize&) = default;
};

// A unit's executive data: what the user set in the production data editor, each section's
// production length and height, the omega profiles of every face of every casing module and the
// panels the user machined, stored under the unit's row key (IDOFFERRIGHE) in OFFERTE_ESECUTIVO,
// "OFFERTE RIGHE - MODULI ESECUTIVO", OFFERTA_PANNELLI and OFFERTA_LAVORAZIONI_PANNELLI. Rows
// are read back in the order they were written.
//
// The database layer shows its own failures; the editor tells the user what a false answer
// means. A unit row of -1 (a unit never stored) is refused before anything is read or written.
class ExecutiveData
{
public:
    static constexpr qint32 kUnstoredUnit = -1;

    // Replaces the unit's stored executive data with one row per section, in the order given,
    // and one row per omega of every face of every module (extra faces too), module by module,
    // face by face, in list order, and one row per machined panel with a row per cut-out;
    // positions and lengths rounded to two decimals. Whole or not
    // at all: false when the unit was never stored or any statement fails, the stored rows then
    // as they were.
    static bool Save(CDBCmdBase& session, qint32 unitRow, const QList<SectionProductionSize>& sections,
                     const QList<infoPannelliSezione>& modules);

    // Reads the unit's executive data back. False, with nothing changed, when the unit was never
    // stored or has no section rows (omega rows alone do not count). Otherwise the k-th stored
    // section row gives sections[k], as far as both lists reach (the other entries keep their
    // values); every face of every module loses its omegas and gets those stored for it, in
    // stored order, as new profiles bounding no panel yet. Rows naming a module or face that is
    // not there are skipped; when the omega rows cannot be read the faces keep those read so far.
    static bool Load(CDBCmdBase& session, qint32 unitRow, QList<SectionProductionSize>& sections,
                     QList<infoPannelliSezione>& modules);

    // The machined panels stored for the unit, in the order they were written, each with its
    // cut-outs; none for a unit never stored or when the panel rows cannot be read. The panels
    // they name are those laid out from the loaded lengths and omegas: MachinedPanels::Restore
    // gives them back once the casing is rebuilt.
    static QList<MachinedPanel> LoadMachinedPanels(CDBCmdBase& session, qint32 unitRow);

    // Whether the unit has executive data stored (a section row); a failing query answers false.
    static bool HasSavedData(CDBCmdBase& session, qint32 unitRow);
};
