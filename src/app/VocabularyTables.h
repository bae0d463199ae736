#pragma once

#include <QString>
#include <array>

// Constant tables shared by the whole program.

struct PipeSize
{
    const char16_t* label;          // the connection as users and the catalogue write it
    const char16_t* outerDiameter;  // mm, written as a number
};

// Pipe sizes of coil connections, read front to back; "128 mm" stands twice.
extern const std::array<PipeSize, 39> g_PipeSizes;

// Outer diameter (mm) of the first row whose label equals the text exactly; -1 when none does.
double PipeOuterDiameter(const QString& label);

struct HumidifierModelCode
{
    const char16_t* model;
    const char16_t* first;
    const char16_t* second;
};

extern const std::array<HumidifierModelCode, 6> g_HumidifierModelCodes;
