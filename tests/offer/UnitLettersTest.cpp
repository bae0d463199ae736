/*
 * Checks the letters that stand for a unit's place in an offer, including places below 1, which
 * give an empty text.
 */
#include "offer/UnitLetters.h"

#include <gtest/gtest.h>

TEST(UnitLetters, OneLetterUpToZThenARunOfAsAndALastLetter)
{
    // The last letter repeats every 26 units and each full round adds a leading A: for 53, 52 / 26
    // gives two As and the remainder 0 gives a final A, so "AAA".
    const struct
    {
        int unit;
        const char* letters;
        const char* what;
    } cases[] = {
        {1, "A", "the first unit"},
        {13, "M", "within the alphabet"},
        {26, "Z", "the last single letter"},
        {27, "AA", "the first unit after Z"},
        {52, "AZ", "the last with one leading A"},
        {53, "AAA", "two leading As from 53"},
        {78, "AAZ", "the last with two leading As"},
        {79, "AAAA", "three leading As from 79"},
        {0, "", "no place"},
        {-99, "", "the fixed article line's place"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UnitLetters(c.unit), QString::fromLatin1(c.letters)) << c.what;
}
