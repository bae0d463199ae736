#pragma once

#include "platform/uikit/Dialog.h"

class CDAOCombo;
class CVentMandata;
class FanGraphWidget;
class QLabel;
class QPushButton;

// The chart of one fan section, with the fan's data sheet exported to PDF, previewed or printed
// in a print language chosen from a list.
class CDlgVentGraph : public platform::Dialog
{
    Q_OBJECT
public:
    // what PrintFanSheet does with the sheet
    enum SheetOutput { kExport = 1, kPrint = 2, kPreview = 3 };

    explicit CDlgVentGraph(QWidget* parent = nullptr);

    // The languages of print, the setting's one selected; the fan's chart; the texts.
    bool OnInitDialog() override;

    // Builds the fan's sheet in the chosen language, which stays the print language, then
    // writes it to its PDF file, prints it through the print dialog, or closes the dialog and
    // opens the sheet's preview.
    void PrintFanSheet(int kind);

    FanGraphWidget& Chart() const { return *m_chart; }
    CDAOCombo& Languages() const { return *m_language; }

    // the fan section, borrowed; set before the dialog runs
    CVentMandata* m_pFan = nullptr;

private:
    FanGraphWidget* m_chart;
    CDAOCombo* m_language;
    QLabel* m_languageLabel;
    QPushButton* m_export;
    QPushButton* m_preview;
    QPushButton* m_print;
    QPushButton* m_ok;
};
