#pragma once

class CBaseSect;
class COffer;
class QString;

// The structure formulas of the catalogue with the offer's own variables (panel counts and
// sizes, panel thickness, unit width and length), and the development of sheet-metal pieces.
class StructureFormulas
{
public:
    explicit StructureFormulas(COffer& offer) : m_offer(offer) {}

    // The value of a catalogue formula whose variables stand between at-signs, each answered by
    // the section, or by Variable without one; a leading "=" is dropped. -999 after an at-sign
    // without its partner has been shown.
    double Evaluate(const QString& formula, CBaseSect* section) const;
    // The offer's own formula variables, by name without regard to case; -1 for any other name.
    double Variable(const QString& name) const;
    // Develops the section's sheet-metal pieces (the offer's own without a section): count,
    // developed width and height, area; a piece wider than a sheet is halved once, and one
    // taller too. Answers the area of the bent pieces, m2, or -999 after a formula error has
    // been shown, the pieces before it keeping their results.
    double EvaluateSheetPieces(CBaseSect* section) const;

private:
    COffer& m_offer;
};
