#pragma once

// One item a form puts into a list itself: the number of its text in the interface language (0:
// the fixed text instead) and its item data, the code the form stores.
struct ChoiceItem
{
    int textNumber;
    const char* text;
    int code;
};
