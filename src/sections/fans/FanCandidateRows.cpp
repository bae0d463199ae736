/*
 * Holds the candidate list and turns the callers' 1-based rows and columns into 0-based positions
 * after checking them. Tick and sort numbers live in the same record as the texts, so sorting
 * moves them together.
 */
#include "sections/fans/FanCandidateRows.h"

#include <algorithm>

int FanCandidateRows::Append()
{
    m_rows.append(Row());
    return Count();
}

QString FanCandidateRows::Text(int row, int column) const
{
    if (!Holds(row) || column < 1 || column > kColumns)
        return QString();
    if (column == Chosen)
        return IsTicked(row) ? QStringLiteral("1") : QStringLiteral("0");
    return m_rows[row - 1].texts[column - 1];
}

void FanCandidateRows::SetText(int row, int column, const QString& text)
{
    // The tick column is refused because Text derives it from the flag that Tick sets.
    if (!Holds(row) || column < 1 || column > kColumns || column == Chosen)
        return;
    m_rows[row - 1].texts[column - 1] = text;
}

void FanCandidateRows::Tick(int row)
{
    // A number outside the list, such as 0, clears every tick.
    for (int i = 1; i <= Count(); ++i)
        m_rows[i - 1].ticked = i == row;
}

bool FanCandidateRows::IsTicked(int row) const
{
    return Holds(row) && m_rows[row - 1].ticked;
}

void FanCandidateRows::SetSortNumbers(int row, double sortKey, double inputKw)
{
    if (!Holds(row))
        return;
    m_rows[row - 1].sortKey = sortKey;
    m_rows[row - 1].inputKw = inputKw;
}

void FanCandidateRows::Sort()
{
    std::stable_sort(m_rows.begin(), m_rows.end(), [](const Row& a, const Row& b) {
        // Key 3 at 5 kW comes before key 103 at 1 kW; power only separates equal keys.
        if (a.sortKey != b.sortKey)
            return a.sortKey < b.sortKey;
        return a.inputKw < b.inputKw;
    });
}
