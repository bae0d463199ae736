#pragma once

#include <QList>
#include <QString>

#include <array>

// The rows of the fan form's candidate grid, kept apart from the grid: one row per listed
// candidate with the texts of its cells, the tick of the chosen row and the two numbers the rows
// are sorted by. The search writes them, the grid shows them, and the fan choice reads the chosen
// fan's sizes, weight and price back from them. Rows count from 1, as the grid's do (row 0 is its
// header); a row or column outside the rows reads empty and takes no writes.
class FanCandidateRows
{
public:
    static constexpr int kColumns = 32;
    // the grid's columns that the search and the choice name
    enum Column : int {
        Chosen = 1,             // the tick: "1" on the chosen row, "0" on the others
        Name = 2,
        AbsorbedPower = 3,      // kW
        Speed = 4,              // rpm
        Pressure = 5,           // Pa
        SoundPower = 6,
        StaticEfficiency = 7,
        CandidateIndex = 8,     // the candidate's index in the search's candidate list
        Weight = 10,            // kg; -1 where the catalogue gives it
        Price = 11,             // -1 where the price table gives it, "NA" when it has none
        Listed = 15,
        OutletLength = 16,      // sizes, mm
        OutletHeight = 17,
        Lalto = 18,
        FanHeight = 19,
        Dimension20 = 20,
        Dimension21 = 21,
        C1 = 22,
        Dimension25 = 25,
        Dimension26 = 26,
        C2 = 27,
        Dimension29 = 29,
        SecondPressure = 30,    // Pa
        InputPower = 31,        // electric input, kW, in the user's locale
        SortKey = 32,           // maker code, plus 100 for a fan with an EC motor
    };

    int Count() const { return int(m_rows.size()); }
    void Clear() { m_rows.clear(); }
    // a new empty row after the last; returns its number
    int Append();

    QString Text(int row, int column) const;
    void SetText(int row, int column, const QString& text);
    // ticks that row and no other
    void Tick(int row);
    bool IsTicked(int row) const;
    // the numbers behind the texts of the sort key and the input power
    void SetSortNumbers(int row, double sortKey, double inputKw);
    // by sort key, then by electric input power, both ascending; equal rows keep their order
    void Sort();

private:
    struct Row
    {
        std::array<QString, kColumns> texts;   // by column - 1; the tick's text unused
        bool ticked = false;
        double sortKey = 0.0;
        double inputKw = 0.0;
    };
    bool Holds(int row) const { return row >= 1 && row <= Count(); }

    QList<Row> m_rows;
};
