#pragma once

#include <QTreeWidget>

namespace platform {

// A list of named values in groups that fold open and shut, one row per value: the name on the
// left, the value on the right. The values are for reading: nothing the user does changes them.
class PropertyList : public QTreeWidget
{
    Q_OBJECT
public:
    explicit PropertyList(QWidget* parent = nullptr);

    // While one lives, the list's changes fit its columns once, when the last one ends: a fill
    // measures its rows once, not once a row.
    class Filling
    {
    public:
        explicit Filling(PropertyList& list) : m_list(list) { ++m_list.m_fillings; }
        ~Filling();
        Q_DISABLE_COPY_MOVE(Filling)

    private:
        PropertyList& m_list;
    };

    // A new, open group at the end; its index.
    int AddGroup(const QString& caption);
    // A row at the end of a group; editable marks a row the program would let the user change.
    void AddProperty(int group, const QString& caption, const QString& value, bool editable = false);
    int GetGroupCount() const { return topLevelItemCount(); }
    QString GetGroupCaption(int group) const;
    void SetGroupCaption(int group, const QString& caption);
    bool IsGroupExpanded(int group) const;
    void SetGroupExpanded(int group, bool expanded);
    // Removes every group from the index on.
    void RemoveGroupsFrom(int group);
    int GetPropertyCount(int group) const;
    QString GetPropertyCaption(int group, int row) const;
    void SetPropertyCaption(int group, int row, const QString& caption);
    QString GetPropertyValue(int group, int row) const;
    void SetPropertyValue(int group, int row, const QString& value);
    bool IsPropertyEditable(int group, int row) const;

protected:
    // the values take the width the names leave
    void resizeEvent(QResizeEvent* event) override;
    // a new font measures the texts anew
    void changeEvent(QEvent* event) override;

private:
    // the names' column as wide as the widest name, the values' the rest and at least the widest value
    void FitColumns();
    void FitColumnsToChange(const QModelIndex&, const QModelIndex&, const QList<int>& roles);

    int m_fillings = 0;
};

} // namespace platform
