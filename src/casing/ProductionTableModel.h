#pragma once

#include <QAbstractTableModel>
#include <QHash>

// A table of the production data editor: the column headings its holder gives (texts in the
// interface language, the heading font) and whether the user has changed it since the editor
// last applied it. Numbers show with up to 13 significant digits and always a point.
class ProductionTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    ProductionTableModel(int columnCount, QObject* parent)
        : QAbstractTableModel(parent)
        , m_columnCount(columnCount)
    {
    }

    bool IsModified() const { return m_modified; }
    void SetModified(bool modified) { m_modified = modified; }

    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_columnCount;
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // a heading's text set for editing is the text shown
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;

protected:
    static QString Number(double value) { return QString::asprintf("%.13g", value); }

    bool m_modified = false;

private:
    int m_columnCount;
    QHash<int, QHash<int, QVariant>> m_headers;  // by column, then role
};
