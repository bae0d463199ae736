#pragma once

#include "platform/fanlib/FanModel.h"
#include "platform/fanlib/FanMotor.h"

#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The fan catalogue both fan libraries calculate from: fan families, sound rows, the housed-fan
// series of the record library and the plug-fan articles of the JSON library, read from one JSON
// file ("comefri.json", sample data of our own) and checked as a whole. A loaded catalogue is
// immutable; a reload replaces it whole (current() / install()).
namespace fanlib {

// One housed fan of the record library: a series, a size and a speed class, or an EC variant.
struct CatalogueFan
{
    std::string modelCode;
    std::string designation;
    std::string series;
    int diameterMm = 0;
    double maxTipSpeed = 0.0;   // m/s
    int maxSpeedRpm = 0;
    float maxMotorKw = 0.0f;    // AC: the largest IEC motor the fan carries; EC: rated input
    std::optional<FanMotor> ecMotor;
    int kFactor = 0;
    double weightKg = 0.0;
    double priceEur = 0.0;
    FanModel model;
};

enum class ArticleTechnology { Ec, Ac, PermanentMagnet };

// One plug-fan article of the JSON library: an impeller size with its fixed motor.
struct CatalogueArticle
{
    std::string articleNo;
    std::string type;
    std::string design;       // "ER", "WR", "GR"
    std::string range;        // "BR_40", ...
    ArticleTechnology technology = ArticleTechnology::Ec;
    std::string motorLine;    // the request's motor_technology text: "ZAmotbasic IE2", "PMblue IE4", "" (EC)
    std::string tableFlag;    // the motor-line column of the article table ("ACIE2basic", ...)
    int sizeMm = 0;
    int ratedSpeedRpm = 0;
    int polePairs = 0;        // EC motors
    int maxSpeedRpm = 0;
    int kFactor = 0;
    double weightKg = 0.0;
    int widthMm = 0;
    int heightMm = 0;
    int lengthMm = 0;
    std::string protection;
    double priceEur = 0.0;
    FanMotor motor;
    FanModel model;
};

class FanCatalogue
{
public:
    static constexpr int kSchema = 1;
    static constexpr double kMinAmbientC = -25.0;
    static constexpr double kMaxAmbientC = 60.0;

    enum class LoadResult { Loaded, Missing, Malformed, Inconsistent };

    // Reads and checks a catalogue file; the reason of a failure in *why when given.
    static std::shared_ptr<const FanCatalogue> load(const QString& filePath, LoadResult& result,
                                                    QString* why = nullptr);
    static std::shared_ptr<const FanCatalogue> current();
    static void install(std::shared_ptr<const FanCatalogue> catalogue);

    // record-library fans of a series, AC variants by diameter (standard, CL1, CL2), then EC
    std::vector<const CatalogueFan*> series(const std::string& code) const;
    const CatalogueFan* fan(const std::string& modelCode) const;
    const std::vector<CatalogueFan>& fans() const { return m_fans; }
    const std::vector<CatalogueArticle>& articles() const { return m_articles; }
    const CatalogueArticle* article(const std::string& articleNo) const;
    // true when a series of that code exists, even without fans
    bool hasSeries(const std::string& code) const;

private:
    std::vector<std::string> m_seriesCodes;
    std::vector<CatalogueFan> m_fans;
    std::vector<CatalogueArticle> m_articles;

    friend class FanCatalogueReader;
};

} // namespace fanlib
