#pragma once

#include "app/ConfigOptions.h"
#include "platform/db/CDBSessions.h"
#include "platform/db/CDataSource.h"

#include "platform/uikit/Dialog.h"

class CDAOCombo;
class CEditH;
class CEditHNum;
class QAbstractButton;
class QCheckBox;
class QLabel;

namespace platform {
class BrowseEdit;
}

// The options dialog: the user's and the firm's details, the folders, the print margins, the
// interface and print languages and a few switches. It reads the settings when it opens and
// stores them on OK; Cancel stores nothing. Its language lists come from LINGUAGGI of the
// language database, which the dialog opens for as long as it lives.
class CConfigDlg : public platform::Dialog
{
    Q_OBJECT
public:
    // targets: the program's copies of the settings and its text tables, which OK updates
    explicit CConfigDlg(ConfigTargets targets, QWidget* parent = nullptr);
    ~CConfigDlg() override;

    // The opening steps: the settings, the language database, the lists and the texts; false
    // when the language database cannot be opened.
    bool OnInitDialog() override;
    // OK: stores and closes, or shows why not and stays.
    void accept() override;

protected:
    // the printers for the PDF printer list, in the system's order
    virtual QStringList PrinterNames() const;

private:
    // the fields into the options; false (the user told) when a margin is not a whole number
    bool ReadFields(ConfigOptions& options);
    void ShowOptions();
    void FillLanguages(CDAOCombo& combo, const QString& selected);
    void FillPrinters();
    void SetTexts();

    ConfigTargets m_targets;
    ConfigOptions m_options;
    CDataSource m_dataSource;
    CDBLanguage m_session;

    CEditH* m_userName;
    CEditH* m_userEMail;
    CEditH* m_firm;
    CEditH* m_telephone;
    CEditH* m_fax;
    CEditH* m_mobile;
    CEditH* m_web;
    CEditH* m_address;
    platform::BrowseEdit* m_sharedDatabasePath;
    platform::BrowseEdit* m_drawingsPath;
    platform::BrowseEdit* m_reportPath;
    platform::BrowseEdit* m_pdfPath;
    platform::BrowseEdit* m_rtfPath;
    platform::BrowseEdit* m_exportPath;
    QCheckBox* m_askName;
    CDAOCombo* m_language;
    CDAOCombo* m_printLanguage;
    QCheckBox* m_lowFrequencyFans;
    QCheckBox* m_skipDefaultValues;
    CEditHNum* m_topMargin;
    CEditHNum* m_leftMargin;
    CEditHNum* m_bottomMargin;
    CEditHNum* m_rightMargin;
    CDAOCombo* m_pdfPrinter;
    QAbstractButton* m_cancel;
    // the labels whose texts come from the interface language, with their text numbers
    QList<std::pair<QLabel*, int>> m_labels;
};
