#pragma once

#include "casing/ExecutiveData.h"
#include "casing/ProductionTableModel.h"

#include <QList>
#include <QString>

class COffer;

// The sections of the production data editor as a table: row i is the unit's section i, with
// its name and the production length and height the user gives it. The sizes are the model's
// until the editor applies them to the sections; the length and height cells are coloured by
// the section's place: one the editor leaves out, one of the second air path, any other.
class SectionSizesModel : public ProductionTableModel
{
    Q_OBJECT
public:
    enum Column { Name, Length, Height, kColumnCount };

    explicit SectionSizesModel(QObject* parent = nullptr);

    // The rows become the offer's sections with the sizes they report now.
    void Fill(COffer& offer);
    // The rows take their sections' names again, as the interface language now gives them; the
    // sizes stay as the user left them.
    void Rename(const COffer& offer);
    // the first row of a section the editor does not leave out; -1 none
    int FirstEditedRow() const;

    QList<SectionProductionSize> Sizes() const;
    // Sizes for the first rows, as far as there are rows (the program's, not the user's change).
    void SetSizes(const QList<SectionProductionSize>& sizes);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    enum class Place { LeftOut, FirstPath, SecondPath };
    struct Row
    {
        QString name;
        Place place = Place::FirstPath;
        SectionProductionSize size;
    };

    QList<Row> m_rows;
};
