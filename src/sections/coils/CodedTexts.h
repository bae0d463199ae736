#pragma once

#include "app/InterfaceText.h"

#include <array>
#include <cstddef>

// A print-language text chosen by a coded value of a coil (a material, a kind, a geometry).
struct CodedText
{
    int code;
    int text;
};

// The text of the code's row; a code the table lacks gives no text.
template <std::size_t N>
QString PrintTextOfCode(const std::array<CodedText, N>& table, int code)
{
    for (const CodedText& row : table) {
        if (row.code == code)
            return PrintText(row.text);
    }
    return {};
}
