/*
 * Keeps the entries of a form list in a vector together with the index of the selected one, and
 * finds entries by text, number, item data or a test. The selected... readers index the vector
 * without a bounds check, which holds because select stores a valid index or -1, clear resets it,
 * and nothing else removes entries.
 */
#include "sections/coils/CoilList.h"

#include "platform/values/NumberHelpers.h"

#include <stdexcept>

// The item data -1 of an empty selection reads here as about 65.5 mm (low bits 65535), so tests
// for a thickness below a limit fail for it.
double CoilItemThicknessMm(qint32 itemData)
{
    return RoundToDecimals(CoilItemThicknessUm(itemData) / 1000.0, 2);
}

void CoilList::clear()
{
    m_entries.clear();
    m_selection = -1;
}

void CoilList::add(CoilListEntry entry)
{
    m_entries.push_back(std::move(entry));
}

void CoilList::setText(int index, const QString& text)
{
    m_entries.at(std::size_t(index)).text = text;
}

const CoilListEntry& CoilList::at(int index) const
{
    if (index < 0 || index >= count())
        throw std::out_of_range("coil list index");
    return m_entries[std::size_t(index)];
}

void CoilList::select(int index)
{
    m_selection = index >= 0 && index < count() ? index : -1;
}

const CoilListEntry* CoilList::selected() const
{
    return m_selection < 0 ? nullptr : &m_entries[std::size_t(m_selection)];
}

QString CoilList::selectedText() const
{
    return m_selection < 0 ? QString() : m_entries[std::size_t(m_selection)].text;
}

qint32 CoilList::selectedData() const
{
    return m_selection < 0 ? -1 : m_entries[std::size_t(m_selection)].itemData;
}

double CoilList::selectedNumber() const
{
    return StringToDouble(selectedText());
}

int CoilList::findFirst(const std::function<bool(const CoilListEntry&)>& test) const
{
    for (int i = 0; i < count(); ++i) {
        if (test(m_entries[std::size_t(i)]))
            return i;
    }
    return -1;
}

int CoilList::findText(const QString& text) const
{
    // Without this an empty text would match the first entry, since each string starts with it,
    // and selectText would not reach its fallback.
    if (text.isEmpty())
        return -1;
    return findFirst([&](const CoilListEntry& e) { return e.text.startsWith(text, Qt::CaseInsensitive); });
}

int CoilList::findData(qint32 itemData) const
{
    return findFirst([&](const CoilListEntry& e) { return e.itemData == itemData; });
}

int CoilList::findNumber(double value) const
{
    return findFirst([&](const CoilListEntry& e) { return StringToDouble(e.text) == value; });
}

int CoilList::selectFirst(const std::function<bool(const CoilListEntry&)>& test)
{
    select(findFirst(test));
    return m_selection;
}

void CoilList::selectText(const QString& text, int fallback)
{
    const int found = findText(text);
    select(found >= 0 ? found : fallback);
}
