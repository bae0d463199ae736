#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <vector>

// One entry of a coil form list. A tube or fin entry carries its material code and thickness, and
// packs both into its item data (CoilItemData).
struct CoilListEntry
{
    QString text;
    qint32 itemData = 0;
    int textNumber = 0;        // 0 for entries with a fixed text (geometries, fin pitches)
    int material = 0;
    double thicknessMm = 0.0;
};

// Item data of a tube or fin entry: the material code in the high 16 bits, the wall or fin
// thickness in µm in the low 16 bits.
constexpr qint32 CoilItemData(int material, int thicknessUm)
{
    return material * 65536 + thicknessUm;
}
constexpr int CoilItemMaterial(qint32 itemData)
{
    return itemData >> 16;
}
constexpr int CoilItemThicknessUm(qint32 itemData)
{
    return itemData & 0xFFFF;
}
// The thickness in mm as the coil library reads it: to 2 decimals.
double CoilItemThicknessMm(qint32 itemData);

// A coil form list as its combo box holds it: the entries in order, at most one of them selected,
// and whether the user may change it.
class CoilList
{
public:
    void clear();
    void add(CoilListEntry entry);
    // the entry's text in place (another language); std::out_of_range outside the list
    void setText(int index, const QString& text);

    int count() const { return int(m_entries.size()); }
    // std::out_of_range outside the list
    const CoilListEntry& at(int index) const;
    const std::vector<CoilListEntry>& entries() const { return m_entries; }

    // -1 when nothing is selected
    int selection() const { return m_selection; }
    // An index outside the list leaves nothing selected.
    void select(int index);
    const CoilListEntry* selected() const;
    // Empty, -1 and 0 when nothing is selected.
    QString selectedText() const;
    qint32 selectedData() const;
    // the number the selected text begins with: "2.5 mm" reads 2.5
    double selectedNumber() const;

    // The first entry meeting the test, or -1.
    int findFirst(const std::function<bool(const CoilListEntry&)>& test) const;
    // The first entry whose text begins with `text` without regard to case, as a combo box's string
    // selection finds it; -1 for an empty text or when none does.
    int findText(const QString& text) const;
    int findData(qint32 itemData) const;
    // the first entry whose text reads as that number
    int findNumber(double value) const;

    // Selects the first entry meeting the test; nothing stays selected when none does. Answers the
    // index, -1 for none.
    int selectFirst(const std::function<bool(const CoilListEntry&)>& test);
    // Selects the entry that findText finds, else the entry at `fallback`.
    void selectText(const QString& text, int fallback);

    bool enabled = true;

private:
    std::vector<CoilListEntry> m_entries;
    int m_selection = -1;
};
