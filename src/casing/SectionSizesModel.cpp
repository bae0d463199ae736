/*
 * Backs an editable table of section lengths and heights, one row for each section of the offer.
 * Fill copies the names, places and sizes out of the sections; edits then change only these copies
 * and set the modified flag. Sizes hands the values back in row order. Nothing here writes to the
 * offer, so taking the sizes over is up to the caller.
 */
#include "casing/SectionSizesModel.h"

#include "app/InputField.h"
#include "offer/COffer.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/CBaseSect.h"

#include <QColor>
#include <algorithm>

SectionSizesModel::SectionSizesModel(QObject* parent)
    : ProductionTableModel(kColumnCount, parent)
{
}

// Replaces all rows, so sizes typed before are lost. The modified flag is left as it is.
void SectionSizesModel::Fill(COffer& offer)
{
    beginResetModel();
    m_rows.clear();
    for (int i = 0; i < offer.GetSectionCount(); ++i) {
        CBaseSect* section = offer.GetSection(i);
        Row row;
        // the editor is a window: the section's name in the interface language
        row.name = section->m_strName;
        // Row 0 is tested first: a section left out counts as such even when it stands on top.
        row.place = section->m_casing.editorRow == 0 ? Place::LeftOut
                    : section->m_place.onTop             ? Place::SecondPath
                                                    : Place::FirstPath;
        row.size = {section->GetLength(), section->GetHeight()};
        m_rows.append(row);
    }
    endResetModel();
}

// Renews the names alone and keeps the sizes, typed ones included. Rows and sections are matched
// by index, up to the shorter of the two counts.
void SectionSizesModel::Rename(const COffer& offer)
{
    const int count = std::min(int(m_rows.size()), offer.GetSectionCount());
    for (int i = 0; i < count; ++i)
        m_rows[i].name = offer.GetSection(i)->m_strName;
    if (count > 0)
        emit dataChanged(index(0, Name), index(count - 1, Name));
}

// Answers -1 when there are no rows or every section is left out.
int SectionSizesModel::FirstEditedRow() const
{
    const auto first = std::find_if(m_rows.begin(), m_rows.end(), [](const Row& row) { return row.place != Place::LeftOut; });
    return first == m_rows.end() ? -1 : int(first - m_rows.begin());
}

QList<SectionProductionSize> SectionSizesModel::Sizes() const
{
    QList<SectionProductionSize> sizes;
    for (const Row& row : m_rows)
        sizes.append(row.size);
    return sizes;
}

// Does not set the modified flag, unlike an edit in a cell. Surplus sizes are ignored, and rows
// beyond the list keep theirs.
void SectionSizesModel::SetSizes(const QList<SectionProductionSize>& sizes)
{
    const int count = std::min(int(sizes.size()), int(m_rows.size()));
    for (int i = 0; i < count; ++i)
        m_rows[i].size = sizes[i];
    // Without this test an empty list would report a range ending at row -1.
    if (count > 0)
        emit dataChanged(index(0, Length), index(count - 1, Height));
}

int SectionSizesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant SectionSizesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row& row = m_rows[index.row()];
    // Name cells are answered before the background is looked at, so only the two size columns are
    // coloured.
    if (index.column() == Name)
        return role == Qt::DisplayRole || role == Qt::EditRole ? QVariant(row.name) : QVariant();
    if (role == Qt::BackgroundRole) {
        switch (row.place) {
        case Place::LeftOut:
            return QColor(0xD8, 0xD8, 0xD8);
        case Place::SecondPath:
            return QColor(0xD6, 0xE8, 0xFF);
        case Place::FirstPath:
            return QColor(0xFF, 0xFF, 0xE0);
        }
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    // Showing and editing use the same text, so an editor opens with exactly the number seen in
    // the cell.
    return Number(index.column() == Length ? row.size.length : row.size.height);
}

bool SectionSizesModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() == Name || role != Qt::EditRole)
        return false;
    SectionProductionSize& size = m_rows[index.row()].size;
    double& edited = index.column() == Length ? size.length : size.height;
    // letters are no size: refused with the message of every number field, the size kept
    const std::optional<double> typed = AcceptTypedNumber(value.toString());
    if (!typed)
        return false;
    // Typing the same number again is accepted but does not mark the table as modified.
    if (*typed != edited) {
        edited = *typed;
        m_modified = true;
        emit dataChanged(index, index);
    }
    return true;
}

Qt::ItemFlags SectionSizesModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Both size columns can be edited in each row, including the rows of sections left out.
    const Qt::ItemFlags cell = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return index.column() == Name ? cell : cell | Qt::ItemIsEditable;
}
