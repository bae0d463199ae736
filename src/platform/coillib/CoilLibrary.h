#pragma once

#include <QString>

// The coil-rating library. Initialise tells it its data folder once at start-up; the coil
// calculations come with the coil sections.
class CoilLibrary
{
public:
    static void Initialise(const QString& dataFolder);
    static QString DataFolder();
};
