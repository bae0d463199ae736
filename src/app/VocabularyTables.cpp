/*
 * Holds the constant pipe and humidifier tables and looks up a pipe's outer diameter by its label.
 */
#include "app/VocabularyTables.h"

#include "platform/values/NumberHelpers.h"

// Several notations share a diameter: "1/2" and "DN15" both give 21.3. The row count is also part
// of the header's declaration, so a new row changes both; a list shorter than the count would
// still compile and end in rows of null pointers.
const std::array<PipeSize, 39> g_PipeSizes{{
    {u"18 mm", u"18"},      {u"22 mm", u"22"},      {u"28 mm", u"28"},    {u"35 mm", u"35"},
    {u"42 mm", u"42"},      {u"48 mm", u"48"},      {u"54 mm", u"54"},    {u"80 mm", u"80"},
    {u"90 mm", u"90"},      {u"108 mm", u"108"},    {u"128 mm", u"128"},  {u"128 mm", u"128"},
    {u"1/4", u"17.2"},      {u"1/2", u"21.3"},      {u"3/4", u"26.9"},    {u"1", u"33.7"},
    {u"1 1/4", u"42.4"},    {u"1 1/2", u"48.3"},    {u"2", u"60.3"},      {u"2 1/2", u"76.1"},
    {u"3", u"88.9"},        {u"4", u"114.3"},       {u"5", u"141.3"},     {u"6", u"168.3"},
    {u"60 mm", u"60"},      {u"66 mm", u"66"},      {u"76 mm", u"76"},    {u"2x4", u"114.3"},
    {u"DN10", u"17.2"},     {u"DN15", u"21.3"},     {u"DN20", u"26.9"},   {u"DN25", u"33.7"},
    {u"DN32", u"42.4"},     {u"DN40", u"48.3"},     {u"DN50", u"60.3"},   {u"DN65", u"76.1"},
    {u"DN80", u"88.9"},     {u"DN100", u"114.3"},   {u"DN125", u"141.3"},
}};

const std::array<HumidifierModelCode, 6> g_HumidifierModelCodes{{
    {u"SX0", u"0", u"0"},       {u"SX2", u"300", u"27"},    {u"SX3", u"410", u"32"},
    {u"SX4", u"480", u"40"},    {u"TT225", u"800", u"50"},  {u"TT280", u"1000", u"68"},
}};

double PipeOuterDiameter(const QString& label)
{
    // The match is exact, case and spaces included: "DN50" gives 60.3, "dn50" gives -1.
    for (const PipeSize& row : g_PipeSizes) {
        if (label == QStringView(row.label))
            return StringToDouble(QString::fromUtf16(row.outerDiameter));
    }
    return -1;
}
