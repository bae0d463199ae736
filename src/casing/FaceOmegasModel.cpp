/*
 * Table model over copies of the omegas of all modules, showing those of one face at a time.
 * m_entries holds every copy with the place it came from, and m_shown lists the indexes of the
 * entries on the shown face, one per table row. Edits and removals touch only these copies and set
 * m_modified; the modules change when WriteTo rebuilds their faces. Because m_shown holds indexes,
 * it has to be rebuilt with ShowFace whenever entries are removed.
 */
#include "casing/FaceOmegasModel.h"

#include "app/InputField.h"
#include "platform/values/NumberHelpers.h"
#include "production/FaceLabels.h"
#include "production/infoPannelliSezione.h"

#include <algorithm>

namespace {

// Null means the column is no tick column; data and setData rely on that to tell the kinds of
// column apart.
quint8* CheckField(infoOmega& omega, int column)
{
    switch (column) {
    case FaceOmegasModel::Horizontal:
        return &omega.horizontal;
    case FaceOmegasModel::DivisionOnly:
        return &omega.divisionOnly;
    case FaceOmegasModel::Excluded:
        return &omega.excluded;
    default:
        return nullptr;
    }
}

// The columns answered here must be the ones flags makes editable, and Reread signals them as one
// span from X to Length.
double* NumberField(infoOmega& omega, int column)
{
    switch (column) {
    case FaceOmegasModel::X:
        return &omega.positionX;
    case FaceOmegasModel::Y:
        return &omega.positionY;
    case FaceOmegasModel::Length:
        return &omega.length;
    default:
        return nullptr;
    }
}

// Faces beyond kFaces are left out throughout: Fill does not read them and WriteTo neither clears
// nor writes them. A module with fewer faces is used as far as it goes.
int FaceCount(const infoPannelliSezione& module)
{
    return std::min<int>(FaceOmegasModel::kFaces, module.faces.size());
}

} // namespace

FaceOmegasModel::FaceOmegasModel(QObject* parent)
    : ProductionTableModel(kColumnCount, parent)
{
}

void FaceOmegasModel::Fill(const QList<infoPannelliSezione>& modules, int face)
{
    beginResetModel();
    m_face = face;
    m_entries.clear();
    for (int m = 0; m < modules.size(); ++m) {
        for (int f = 0; f < FaceCount(modules[m]); ++f) {
            const CSortingArray& omegas = modules[m].faces[f].omegas;
            // All faces are copied, not just the shown one, so that WriteTo can rebuild every face
            // from the entries.
            for (int o = 0; o < omegas.size(); ++o)
                m_entries.append({{m, f, o}, omegas[o]});
        }
    }
    ShowFace();
    endResetModel();
}

// Sends no signal of its own, so it has to run between beginResetModel and endResetModel, as in
// both its callers.
void FaceOmegasModel::ShowFace()
{
    m_shown.clear();
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].place.face == m_face)
            m_shown.append(i);
    }
}

void FaceOmegasModel::SetModuleText(const QString& text)
{
    m_moduleText = text;
    // Without rows the last index would be row -1, so nothing is signalled then.
    if (!m_shown.isEmpty())
        emit dataChanged(index(0, ModuleName), index(rowCount() - 1, ModuleName));
}

FaceOmegasModel::Place FaceOmegasModel::PlaceAt(int row) const
{
    return Shown(row).place;
}

// The reference points into m_entries; do not keep it across Fill, Append or RemoveShownRows.
const infoOmega& FaceOmegasModel::OmegaAt(int row) const
{
    return Shown(row).omega;
}

int FaceOmegasModel::RowOf(const Place& place) const
{
    for (int row = 0; row < m_shown.size(); ++row) {
        if (Shown(row).place == place)
            return row;
    }
    return -1;
}

void FaceOmegasModel::Append(int module, int face, const infoOmega& omega)
{
    if (face != m_face) {
        // No omega index yet (-1), as the omega is in no module list. On a face not shown it adds
        // no row, so the view is told nothing.
        m_entries.append({{module, face, -1}, omega});
        return;
    }
    beginInsertRows(QModelIndex(), rowCount(), rowCount());
    m_entries.append({{module, face, -1}, omega});
    // The new entry is the last one, which keeps m_shown ascending; RemoveShownRows depends on
    // that order.
    m_shown.append(m_entries.size() - 1);
    endInsertRows();
}

void FaceOmegasModel::RemoveShownRows(QList<int> rows)
{
    std::sort(rows.begin(), rows.end());
    // A row given twice would otherwise remove a second, unrelated entry.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    beginResetModel();
    // Removed from the highest row down, so the indexes still to be used stay right. With m_shown
    // {2, 5, 7} and rows 0 and 2, entry 7 goes before entry 2; the other way round, entry 7 would
    // already have moved to 6.
    for (auto row = rows.crbegin(); row != rows.crend(); ++row) {
        if (*row >= 0 && *row < m_shown.size())
            m_entries.removeAt(m_shown[*row]);
    }
    ShowFace();
    m_modified = true;
    endResetModel();
}

void FaceOmegasModel::Reread(const QList<infoPannelliSezione>& modules, const Place& place)
{
    // The place must exist in the modules, since at() does no skipping; an appended entry with
    // omega index -1 does not qualify.
    const infoOmega& omega = modules.at(place.module).faces.at(place.face).omegas.at(place.omega);
    for (int i = 0; i < m_entries.size(); ++i) {
        Entry& entry = m_entries[i];
        if (entry.place != place)
            continue;
        entry.omega.positionX = omega.positionX;
        entry.omega.positionY = omega.positionY;
        entry.omega.length = omega.length;
        // Only the position and length are taken over, the flags and profile type stay. An entry
        // of another face is updated too but has no row to signal.
        if (const int row = int(m_shown.indexOf(i)); row >= 0)
            emit dataChanged(index(row, X), index(row, Length));
    }
}

void FaceOmegasModel::WriteTo(QList<infoPannelliSezione>& modules, bool allFaces) const
{
    // Faces are cleared in full before any entry is added, since one face's entries need not be
    // adjacent: appended ones come after all those from Fill.
    for (infoPannelliSezione& module : modules) {
        for (int f = 0; f < FaceCount(module); ++f) {
            if (allFaces || f == m_face)
                module.faces[f].omegas.clear();
        }
    }
    for (const Entry& entry : m_entries) {
        const auto [m, f, o] = entry.place;
        // The module range is checked before modules[m] is read for its face count, so this order
        // of tests matters.
        if ((!allFaces && f != m_face) || m < 0 || m >= modules.size() || f < 0 || f >= FaceCount(modules[m]))
            continue;
        const infoOmega& omega = entry.omega;
        modules[m].faces[f].AddOmega(omega.positionX, omega.positionY, omega.length, omega.horizontal != 0, 0, -1, -1,
                                     omega.divisionOnly != 0, omega.excluded != 0, 0, omega.profileType, 0.0, -1);
    }
}

int FaceOmegasModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_shown.size());
}

QVariant FaceOmegasModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_shown.size())
        return {};
    const Entry& entry = Shown(index.row());
    // A copy, because the field helpers take a changeable omega and this method is const; the
    // pointers they give lead into it and hold until the return.
    infoOmega omega = entry.omega;
    if (const quint8* ticked = CheckField(omega, index.column()))
        return role == Qt::CheckStateRole ? QVariant(*ticked != 0 ? Qt::Checked : Qt::Unchecked) : QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    if (const double* number = NumberField(omega, index.column()))
        return Number(*number);
    // Modules count from 0 inside and from 1 on screen: module 0 fills the text with 1.
    if (index.column() == ModuleName)
        return m_moduleText.arg(entry.place.module + 1);
    if (index.column() == Face)
        return QString::fromLatin1(kFaceLabels.at(size_t(entry.place.face)));
    return {};
}

bool FaceOmegasModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= m_shown.size())
        return false;
    infoOmega& omega = Shown(index.row()).omega;
    // Any state other than Qt::Checked, a partial tick included, is stored as 0. A tick column
    // asked with another role falls through and is refused below, as it has no number field.
    if (quint8* ticked = CheckField(omega, index.column()); ticked && role == Qt::CheckStateRole) {
        *ticked = value.toInt() == Qt::Checked ? 1 : 0;
        m_modified = true;
        emit dataChanged(index, index, {Qt::CheckStateRole});
        return true;
    }
    double* number = NumberField(omega, index.column());
    if (!number || role != Qt::EditRole)
        return false;
    // letters are no position: refused with the message of every number field, the omega kept
    const std::optional<double> typed = AcceptTypedNumber(value.toString());
    if (!typed)
        return false;
    // Confirming an unchanged number counts as accepted, but neither marks the model modified nor
    // emits positionEdited.
    if (*typed == *number)
        return true;
    *number = *typed;
    m_modified = true;
    emit dataChanged(index, index);
    // Emitted last, when the entry already holds the new number, so a receiver can read it through
    // OmegaAt. A changed length is announced this way too.
    emit positionEdited(index.row());
    return true;
}

Qt::ItemFlags FaceOmegasModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags cell = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Tick cells are not marked user-checkable, so Qt's standard delegate does not toggle them; a
    // tick changes through setData with the check state role.
    return index.column() == X || index.column() == Y || index.column() == Length ? cell | Qt::ItemIsEditable : cell;
}
