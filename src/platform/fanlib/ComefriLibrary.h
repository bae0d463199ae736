#pragma once

#include "platform/fanlib/FanRecords.h"

#include <QString>

// The record library of housed fans: the series "PTE", "NPL" and "NPA" in speed classes, and a few
// EC variants. At start-up LoadArchives reads the fan catalogue (kCatalogueFile, our own sample
// data) from the data folder ("./database" in the working folder) and Initialise prepares the
// per-model tables; both answer a negative number on failure. Then Search rates every fan of a
// series at a duty, Candidate hands out the results one by one, and Dimensions gives the housing
// sizes of a model. Calls come from one thread at a time.
class ComefriLibrary
{
public:
    static constexpr const char* kCatalogueFile = "comefri.json";
    static constexpr int kMissing = -1;      // no catalogue file in the folder
    static constexpr int kMalformed = -2;    // a catalogue file that is no catalogue
    static constexpr int kInconsistent = -3; // a catalogue that fails its checks

    static constexpr int kNotInitialised = -1;
    static constexpr int kInvalidRequest = -2;
    static constexpr int kUnknownSeries = -3;
    static constexpr int kUnknownModel = -1;
    static constexpr int kUnknownUnit = -2;
    static constexpr int kDimensionRows = 14;
    static constexpr int kNoChart = -3;

    // 0 when the folder holds a sound catalogue, kMissing, kMalformed or kInconsistent otherwise.
    static int LoadArchives(const QString& dataFolder);
    // 0 once the archives are loaded, kNotInitialised before.
    static int Initialise();

    // The number of fans of the request's series that reach the duty within their range, over-speed
    // and over-power ones included; kept for Candidate. kNotInitialised, kInvalidRequest (flow or
    // pressure not above 0 or not finite, density outside 0.5 to 2.0 kg/m3) or kUnknownSeries.
    static int Search(const fanlib::FanSearchRequest& request);
    // Fills candidate index of the last search and answers 0; -1, candidate untouched, when there
    // is no such candidate.
    static int Candidate(fanlib::FanCandidate& candidate, int index);
    // 0 and kDimensionRows rows in mm; kUnknownModel (also before Initialise) or kUnknownUnit.
    static int Dimensions(const fanlib::FanDimensionRequest& request, fanlib::FanDimensionReply& reply);

    // The chart curve sets of a model: 0 with status 0.0; kUnknownModel, -2 before Initialise or
    // kNoChart, with the same value as the set's status.
    static int SpeedCurves(const std::string& model, fanlib::FanCurveSet& set);
    static int EfficiencyLines(const std::string& model, fanlib::FanCurveSet& set);
    static int PowerLines(const std::string& model, fanlib::FanCurveSet& set);
    // seriesFlag: 1 for one series of the program's that has its own sound lines; ours have none
    static int SoundLines(const std::string& model, int seriesFlag, fanlib::FanCurveSet& set);
};
