/*
 * Keeps the column headings of an editor table by column and role: setHeaderData stores them and
 * tells the views, headerData reads them back, and vertical headings are left to the Qt base
 * class.
 */
#include "casing/ProductionTableModel.h"

QVariant ProductionTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    // A column or role that was never set gives an invalid QVariant, and reading it adds no entry
    // to the hash.
    return m_headers.value(section).value(role);
}

bool ProductionTableModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return false;
    m_headers[section][role == Qt::EditRole ? int(Qt::DisplayRole) : role] = value;
    emit headerDataChanged(orientation, section, section);
    return true;
}
