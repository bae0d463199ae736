#pragma once

#include <QString>

// The fan-calculation library of the first fan maker. At start-up LoadArchives checks and loads
// its data files from the data folder ("./database" in the working folder) and Initialise
// prepares the calculation; both answer a negative number on failure.
//
// The data folder holds the library's fan catalogue, kCatalogueFile: a JSON object whose "fans"
// array lists the fans (our own sample data). The fan calculations themselves come with the fan
// sections.
class ComefriLibrary
{
public:
    static constexpr const char* kCatalogueFile = "comefri.json";
    static constexpr int kMissing = -1;    // no catalogue file in the folder
    static constexpr int kMalformed = -2;  // a catalogue file that is no catalogue

    // 0 when the folder holds a well-formed catalogue, kMissing or kMalformed otherwise.
    static int LoadArchives(const QString& dataFolder);
    // 0 once the archives are loaded, -1 before.
    static int Initialise();
};
