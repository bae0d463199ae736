#pragma once

#include "controls/CFlatComboBox.h"
#include "controls/ChoiceItem.h"

#include <QVariant>
#include <memory>

class CDBCmdBase;
class CDataSource;

// The list box of the forms: filled from a query, one item per row with the row's key as item
// data, or filled by the form itself with texts and item data. The lists bound to one data
// source share one read session, so a form of many lists holds one connection, not one each.
// Lookups by item data, by number or by text never fail.
class CDAOCombo : public CFlatComboBox
{
    Q_OBJECT
public:
    explicit CDAOCombo(QWidget* parent = nullptr);
    ~CDAOCombo() override;

    // Binds the list to a database once: later calls change nothing. A data source closed or
    // opened again elsewhere is a new one. Columns are 1-based
    // positions in the rows of the queries: the key becomes the item data, the text is shown.
    void OpenSession(const CDataSource* dataSource, int keyColumn = 1, int textColumn = 2);
    // Runs a query on the list's session; "?" in the text takes the values in order. The rows
    // of the previous query are dropped first. A failure is shown and answers false.
    bool OpenQuery(const QString& sql, const QVariantList& values = {});
    // Refills the list from the rows of the last query and selects the first item. With columns
    // given, each item joins those columns' texts, each framed by its format "prefix;suffix".
    void FillFromRowset(const QList<int>& columns = {}, const QStringList& formats = {});
    // the current row's value of a column as text, formatted by the column's declared type
    virtual QString GetColumnText(int ordinal) const;
    // The value of a column in the row whose key is the selected item's data, as the column's
    // type; -999.9 when nothing is selected, no row has the key or the type is not a number or
    // a text.
    QVariant GetSelectedValue(int ordinal);

    using Item = ChoiceItem;
    // Empties the list and adds the items in their order; the first is selected.
    void FillItems(const QList<Item>& items);

    // the selected item's text; empty when none is selected
    QString GetCurText() const;
    // the selected item's data; -1 when none is selected
    qint32 GetCurItemData() const;
    // Selects the first item with that data, none when no item has it; answers the index.
    int SelectItemData(qint32 value);
    // Selects the first item whose text begins with that number, none when no item does.
    void SelectNumber(double value);
    // Selects the first item with exactly that text; when none has it the text goes into the
    // edit field and the selection stays.
    void SelectTextOrSet(const QString& text);

protected:
    void OnSysColorChange() override;

private:
    struct Query;

    void ApplyColors();

    bool m_bBound = false;
    int m_nKeyColumn = 1;
    int m_nTextColumn = 2;
    std::shared_ptr<CDBCmdBase> m_session;  // shared by the lists of its data source
    std::unique_ptr<Query> m_query;
};
