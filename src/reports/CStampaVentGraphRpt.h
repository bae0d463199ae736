#pragma once

#include "reports/CPrnGridView.h"

class CVentMandata;

// The data sheet of one fan section: a report of the single page "skventilatore.ogl" that takes
// the fan's chart, answers value tags from 1000 on with the fan's own values and writes a file
// named after the fan.
class CStampaVentGraphRpt : public CPrnGridView
{
public:
    static constexpr int kFirstFanTag = 1000;

    // The fan is borrowed; the sheet is built for the fan's offer.
    explicit CStampaVentGraphRpt(CVentMandata& fan);

    // "<user><offer><unit letters>VENT1.PDF" for a supply fan, "...dVENT2.PDF" for a return
    // fan; the output folder comes before it.
    QString GetOutputFileName() override;
    // the fan's curves, or the name of its chart picture
    void FillFanChart(CGXFanGraphControl& chart) override;
    // Below 1000 the offer's value; from 1000 on the fan's value code n - 1000.
    void ResolveValueTag(int position, const QString& cellText, QString& text) override;

private:
    CVentMandata& m_fan;
};
