#pragma once

// Evaluates the catalogue's formulas for a section. Stand-in: no language yet.
class CFormulaParser
{
};
