#pragma once

#include "casing/ProductionTableModel.h"
#include "production/infoOmega.h"

#include <QList>
#include <QString>

struct infoPannelliSezione;

// The omega profiles of the production data editor as a table: a row for every omega of the
// shown face of every module, in the casing's order. The model keeps its own copy of the omegas
// of the faces 1 to 6, taken from the casing's modules by Fill and written back by WriteTo: the
// user's omegas outlast a new division of the casing, which lays the faces out anew, until they
// are written back over it. Each row knows the place of its omega in the casing.
//
// What the user changes through the model stays in the copy: a ticked box until the omegas are
// applied, a typed position or length until the editor, told by positionEdited, has moved what
// follows the omega.
class FaceOmegasModel : public ProductionTableModel
{
    Q_OBJECT
public:
    enum Column { ModuleName, Face, X, Y, Length, Horizontal, DivisionOnly, Excluded, kColumnCount };
    // the faces 1 to 6 of a module; a partition wall's faces come after them
    static constexpr int kFaces = 6;

    // An omega's place in the casing: module index, face index (0 to 5) and index in the face's
    // omega list; omega -1 for an omega added to the model that the casing does not hold yet.
    struct Place
    {
        int module = -1;
        int face = -1;
        int omega = -1;

        friend bool operator==(const Place&, const Place&) = default;
    };

    explicit FaceOmegasModel(QObject* parent = nullptr);

    // The model's omegas become those of the modules' faces 1 to 6, and its rows those of one
    // face index.
    void Fill(const QList<infoPannelliSezione>& modules, int face);
    int ShownFace() const { return m_face; }
    // The module column's text, "%1" the module number.
    void SetModuleText(const QString& text);

    // the place and the values of the omega of a shown row
    Place PlaceAt(int row) const;
    const infoOmega& OmegaAt(int row) const;
    // the shown row of the omega at that place; -1 when none
    int RowOf(const Place& place) const;

    // An omega added after the others of a module face.
    void Append(int module, int face, const infoOmega& omega);
    // Removes shown rows; modified.
    void RemoveShownRows(QList<int> rows);
    // The position and length of the omega at that place as the casing's modules hold them now.
    void Reread(const QList<infoPannelliSezione>& modules, const Place& place);

    // Writes the omegas into the modules' faces in their order: those of every face, or of the
    // shown face only. The faces written lose the omegas they had; a partition wall's faces keep
    // theirs. An omega of a module or face the modules no longer have is left out. Each omega
    // written keeps its place, size, direction, flags and profile type; what the casing derives
    // from it (its panels, its part flags) starts anew.
    void WriteTo(QList<infoPannelliSezione>& modules, bool allFaces) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // The user typed another position or length into a row.
    void positionEdited(int row);

private:
    struct Entry
    {
        Place place;
        infoOmega omega;
    };

    void ShowFace();
    Entry& Shown(int row) { return m_entries[m_shown.at(row)]; }
    const Entry& Shown(int row) const { return m_entries[m_shown.at(row)]; }

    QList<Entry> m_entries;  // the omegas of every face
    QList<int> m_shown;      // the entries of the shown face, in order
    int m_face = 0;
    QString m_moduleText = QStringLiteral("%1");
};
