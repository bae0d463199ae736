#pragma once

#include "sections/base/AccessoryKindRow.h"

#include <QList>
#include <QObject>
#include <QSet>

class CBaseSect;
class CCachedRecordset;

// The accessory choices of one section as the rows of its accessory grid: one row per accessory
// kind of the section's type, in catalogue order. A chosen value goes into the section's accessory
// records and locks or unlocks other rows through the value's enable and disable lists; a locked
// row holds its kind's default value and the user cannot change it. Rows are numbered from 1.
class AccessoryRowsModel : public QObject
{
    Q_OBJECT
public:
    struct Row
    {
        AccessoryKindRow kind;  // catalogue data; an empty row has no kind
        bool filled = false;    // false: the catalogue listed fewer kinds than the grid has rows
        qint32 value = 0;       // chosen value id
        bool locked = false;
    };

    explicit AccessoryRowsModel(QObject* parent = nullptr);

    // Borrowed; the rows are cleared.
    void SetSection(CBaseSect* section);
    CBaseSect* Section() const { return m_section; }
    // The rows the grid shows (the section kind's accessory count); rows the catalogue leaves
    // unfilled stay empty, and a catalogue that lists more kinds adds rows for them.
    void SetRowCount(int rows);
    int GetRowCount() const { return int(m_rows.size()); }
    const Row& GetRow(int row) const { return m_rows.at(row - 1); }
    bool IsLoaded() const { return m_loaded; }
    void SetLoadEnabled(bool enabled) { m_loadEnabled = enabled; }

    // Fills the section's accessory maps from the catalogue and lays its kinds out as rows; a
    // catalogue type other than -1 takes the kinds of that type.
    void LoadAccessoryRows(CCachedRecordset& accessories, int catalogueType = -1);
    void LoadAccessoryRows(const QList<AccessoryKindRow>& kinds);
    // Section to rows: every row whose kind holds a value of 0 or more shows it.
    void LoadAccessoryValues();

    // The row's drop-down entries "text\tvalue\n" in the interface language; for a check box
    // kind the text of its default value alone.
    QString ChoiceList(int row) const;
    // drawn bold: the section's choice differs from the kind's default
    bool IsRowChanged(int row) const;

    // The user's choice; false (and nothing changed) for a locked or empty row.
    bool ChooseValue(int row, int value);
    // Writes the row's value into the section and follows its enable and disable lists; notify
    // tells the section through OnAccessoryChanged.
    void ApplyRowValue(int row, bool notify);
    void FormatAllRows();
    // Writes and applies the value in the kind's row without notice; returns the row count.
    int SetAccessoryValue(int kind, int value);
    // Locks the kind's row and resets it to the kind's default (-2 when the section has none).
    void LockAccessoryRow(int kind);
    void UnlockAccessoryRow(int kind);
    // true when the kind has a row and that row is free
    bool IsAccessoryRowFree(int kind) const;
    // Locks the kind's row and keeps its value: a rule that sets a value and then takes the row
    // out of the user's hands.
    void DisableAccessoryRow(int kind);
    // Unlocks the kind's row, which shows the section's choice again.
    void EnableAccessoryRow(int kind);
    // true when the kind has a row and that row is locked
    bool IsAccessoryRowDisabled(int kind) const;
    // the row of the kind, 0 when none
    int FindKindRow(int kind) const;

signals:
    void rowsReset();
    // the row's value, lock or weight changed
    void rowChanged(int row);

private:
    // The kinds a ";"-separated list names, up to the first entry that reads as 0.
    static QList<int> ListedKinds(const QString& list);

    CBaseSect* m_section = nullptr;
    QList<Row> m_rows;
    int m_rowCount = 0;
    bool m_loaded = false;
    bool m_loadEnabled = true;
    // rows being applied: a disable list that leads back to its own row stops there
    QSet<int> m_applying;
};
