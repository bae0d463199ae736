/*
 * Keeps the rows of an accessory grid in step with the accessory records of a section. Loading
 * lays out the catalogue's kinds with their default values, and LoadAccessoryValues then overlays
 * what the section holds; neither writes row values to the section. Writing goes through
 * ApplyRowValue, which stores the value and then unlocks or locks other rows, and a locked row is
 * applied in its turn, so one choice can run through several rows. Views follow through rowsReset
 * and rowChanged.
 */
#include "sections/base/AccessoryRowsModel.h"

#include "app/CLanguage.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/CBaseSect.h"

AccessoryRowsModel::AccessoryRowsModel(QObject* parent) : QObject(parent)
{
}

void AccessoryRowsModel::SetSection(CBaseSect* section)
{
    m_section = section;
    m_loaded = false;
    // Also drops rows that a longer catalogue had added: with a row count of 8 and 10 loaded rows,
    // 8 empty ones remain.
    SetRowCount(m_rowCount);
}

void AccessoryRowsModel::SetRowCount(int rows)
{
    m_rowCount = qMax(0, rows);
    m_rows.resize(m_rowCount);
    for (Row& row : m_rows)
        row = Row();
    emit rowsReset();
}

void AccessoryRowsModel::LoadAccessoryRows(CCachedRecordset& accessories, int catalogueType)
{
    if (!m_loadEnabled || !m_section)
        return;
    LoadAccessoryRows(m_section->LoadAccessoryCatalogue(accessories, catalogueType));
}

void AccessoryRowsModel::LoadAccessoryRows(const QList<AccessoryKindRow>& kinds)
{
    if (!m_loadEnabled || !m_section)
        return;
    // With a row count of 8, 5 kinds leave 3 empty rows at the end, while 10 kinds give 10 rows.
    // m_rowCount itself stays at 8.
    m_rows.resize(qMax(m_rowCount, int(kinds.size())));
    for (int i = 0; i < m_rows.size(); ++i) {
        Row& row = m_rows[i];
        row = Row();
        if (i < kinds.size()) {
            row.kind = kinds.at(i);
            row.filled = true;
            // This is -2 for a kind without a default.
            row.value = row.kind.defaultValue;
            row.locked = row.kind.locked != 0;
        }
    }
    m_loaded = true;
    emit rowsReset();
}

void AccessoryRowsModel::LoadAccessoryValues()
{
    if (!m_section)
        return;
    for (int row = 1; row <= GetRowCount(); ++row) {
        Row& r = m_rows[row - 1];
        if (!r.filled)
            continue;
        const int value = m_section->GetAccessoryValue(r.kind.kind);
        // A negative answer leaves the row's value as loaded. Only the display changes here: the
        // enable and disable lists are not followed.
        if (value >= 0 && value != r.value) {
            r.value = value;
            emit rowChanged(row);
        }
    }
}

QString AccessoryRowsModel::ChoiceList(int row) const
{
    const Row& r = GetRow(row);
    if (!r.filled || !m_section)
        return {};
    // Takes two steps: the section's texts map turns the value id into a text key, and g_Language
    // turns that into the text.
    const auto text = [this](int value) {
        QString text;
        g_Language.GetText(m_section->m_accessories.texts.value(value), text);
        return text;
    };
    if (r.kind.kindType == 1)
        return r.kind.defaultValue == -2 ? QString() : text(r.kind.defaultValue);
    QString list;
    for (int value : r.kind.values)
        list += text(value) + QStringLiteral("\t%1\n").arg(value);
    return list;
}

bool AccessoryRowsModel::IsRowChanged(int row) const
{
    const Row& r = GetRow(row);
    if (!r.filled || !m_section)
        return false;
    const CAccessorioInfo choice = m_section->m_accessories.choices.value(r.kind.kind);
    // Compares the section's own record, not the row's value, so a value that is set in the row
    // but not yet applied does not count.
    return choice.value != choice.defaultValue;
}

bool AccessoryRowsModel::ChooseValue(int row, int value)
{
    // The range test must come first, because GetRow indexes the list directly. The value is not
    // compared with the kind's list, so callers should pass one of its values.
    if (row < 1 || row > GetRowCount() || !GetRow(row).filled || GetRow(row).locked)
        return false;
    m_rows[row - 1].value = value;
    ApplyRowValue(row, true);
    return true;
}

void AccessoryRowsModel::ApplyRowValue(int row, bool notify)
{
    if (!m_section || row < 1 || row > GetRowCount() || !GetRow(row).filled || m_applying.contains(row))
        return;
    m_applying.insert(row);
    // A copy, so that the value written and the value whose lists are followed stay the same even
    // if the row changes in between.
    const Row r = GetRow(row);
    m_section->ApplyAccessoryValue(r.kind.kind, r.value, notify);
    const CValAccessorioInfo chosen = m_section->m_accessories.values.value(r.value);
    // Unlocking runs before locking, so a kind named in both lists ends up locked.
    for (int kind : ListedKinds(chosen.enables))
        UnlockAccessoryRow(kind);
    for (int kind : ListedKinds(chosen.disables))
        LockAccessoryRow(kind);
    // Taken out before the signal, so that a slot may apply this row again.
    m_applying.remove(row);
    emit rowChanged(row);
}

void AccessoryRowsModel::FormatAllRows()
{
    // Runs from the top down, so where two rows' values affect the same kind, the lower row has
    // the last word on its lock.
    for (int row = 1; row <= GetRowCount(); ++row)
        ApplyRowValue(row, false);
}

int AccessoryRowsModel::SetAccessoryValue(int kind, int value)
{
    if (const int row = FindKindRow(kind)) {
        // The lock is not consulted, unlike in ChooseValue: code may set a row that the user
        // cannot change.
        m_rows[row - 1].value = value;
        ApplyRowValue(row, false);
    }
    return GetRowCount();
}

void AccessoryRowsModel::LockAccessoryRow(int kind)
{
    const int row = FindKindRow(kind);
    if (!row || !m_section)
        return;
    Row& r = m_rows[row - 1];
    r.locked = true;
    const auto choice = m_section->m_accessories.choices.constFind(kind);
    // The default comes from the section's record of the kind, not from the row's catalogue data.
    r.value = choice == m_section->m_accessories.choices.constEnd() ? -2 : choice->defaultValue;
    // Writes the default into the section and follows that value's own lists, which may lock
    // further rows.
    ApplyRowValue(row, false);
}

void AccessoryRowsModel::UnlockAccessoryRow(int kind)
{
    if (const int row = FindKindRow(kind)) {
        // Only the lock changes; the row keeps the value it has, whereas EnableAccessoryRow reads
        // it again from the section.
        m_rows[row - 1].locked = false;
        emit rowChanged(row);
    }
}

bool AccessoryRowsModel::IsAccessoryRowFree(int kind) const
{
    const int row = FindKindRow(kind);
    // A kind without a row is neither free nor disabled: this and IsAccessoryRowDisabled both
    // return false for it, so one is not the negation of the other.
    return row && !GetRow(row).locked;
}

void AccessoryRowsModel::DisableAccessoryRow(int kind)
{
    if (const int row = FindKindRow(kind)) {
        // Unlike LockAccessoryRow, this neither writes to the section nor follows any lists.
        m_rows[row - 1].locked = true;
        emit rowChanged(row);
    }
}

void AccessoryRowsModel::EnableAccessoryRow(int kind)
{
    const int row = FindKindRow(kind);
    if (!row || !m_section)
        return;
    Row& r = m_rows[row - 1];
    r.locked = false;
    const int value = m_section->GetAccessoryValue(kind);
    if (value >= 0)
        r.value = value;
    emit rowChanged(row);
}

bool AccessoryRowsModel::IsAccessoryRowDisabled(int kind) const
{
    const int row = FindKindRow(kind);
    return row && GetRow(row).locked;
}

int AccessoryRowsModel::FindKindRow(int kind) const
{
    for (int row = 1; row <= GetRowCount(); ++row) {
        if (GetRow(row).filled && GetRow(row).kind.kind == kind)
            return row;
    }
    // Rows start at 1, so 0 can mean "no row" and callers can test the result directly as a
    // condition.
    return 0;
}

QList<int> AccessoryRowsModel::ListedKinds(const QString& list)
{
    QList<int> kinds;
    for (const QString& entry : list.split(u';')) {
        const int kind = StringToInt(entry);
        // Ends the whole list instead of skipping one entry: "12;7;0;9" gives 12 and 7, and 9 is
        // not read. A negative entry ends it too.
        if (kind <= 0)
            break;
        kinds.append(kind);
    }
    return kinds;
}
