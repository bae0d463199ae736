#pragma once

#include <QString>

// The motor of a fan section with its slide rails and inverter, as the motor selection fills it.
struct infoMotore
{
    static constexpr qint32 kNoMotor = -1;
    static constexpr qint32 kIntegratedMotor = 1111; // the motor is part of the fan

    QString designation;
    double ratedPowerKw = 0.0;      // formula variable MOTOR
    double secondPowerKw = 0.0;     // second speed of a two-speed motor
    QString polesText;
    qint32 rowNumber = kNoMotor;
    qint32 ratedSpeedRpm = 0;
    qint32 presetValue = 0;
    qint32 discountColumn = -1;     // maker code of the motor query; 0 for a motor in the fan
    qint32 poleType = 1;            // 0 to 7, index of the pole texts (tipo)
    double weightKg = 0.0;
    qint16 shortValue = 0;
    qint16 reserved = 0;
    QString priceCode;
    qint32 column12 = 0;
    double currentA = 0.0;          // formula variable MOTCURRENT
    double column14 = 0.0;          // the second current of the technical description
    QString column15;
    qint32 column16 = 0;
    double column17 = 0.0;
    double column18 = 0.0;          // the diameter of the technical description
    qint32 railBaseWidthMm = 0;
    qint32 railBaseHeightMm = 0;
    qint32 reservedInt = 0;
    QString railPriceCode;          // for an EC fan the code text of the technical description
    double railWeightKg = 0.0;
    QString column20;
    QString inverterPriceCode;
    QString column22;
    double efficiencyPercent = 0.0;
    double secondFactorPercent = 0.0;
    QString shortText;              // up to 20 characters
};
