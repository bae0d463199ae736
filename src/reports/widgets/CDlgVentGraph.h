#pragma once

#include "platform/uikit/Dialog.h"

class CDAOCombo;
class COffer;
class CVentMandata;
class FanGraphWidget;
class QLabel;
class QPushButton;

// The chart of one fan section, with the fan's data sheet exported to PDF, previewed or printed
// in a print language chosen from a list. The sheet opens with the cover pages of the offer the
// fan belongs to; both are borrowed for the dialog's life.
class CDlgVentGraph : public platform::Dialog
{
    Q_OBJECT
public:
    // what PrintFanSheet does with the sheet
    enum SheetOutput { kExport = 1, kPrint = 2, kPreview = 3 };

    CDlgVentGraph(CVentMandata& fan, COffer& offer, QWidget* parent = nullptr);

    // The languages of print, the setting's one selected; the fan's chart; the texts.
    bool OnInitDialog() override;

    // Builds the fan's sheet in the chosen language, which stays the print language, then
    // writes it to its PDF file, prints it through the print dialog, or closes the dialog and
    // opens the sheet's preview.
    void PrintFanSheet(int kind);

    FanGraphWidget& Chart() const { return *m_chart; }
    CDAOCombo& Languages() const { return *m_language; }

private:
    CVentMandata& m_fan;
    COffer& m_offer;
    FanGraphWidget* m_chart;
    CDAOCombo* m_language;
    QLabel* m_languageLabel;
    QPushButton* m_export;
    QPushButton* m_preview;
    QPushButton* m_print;
    QPushButton* m_ok;
};
