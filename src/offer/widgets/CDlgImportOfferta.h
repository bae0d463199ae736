#pragma once

#include "platform/uikit/Dialog.h"

#include <QString>

class QLabel;
class QLineEdit;

namespace platform {
class BrowseEdit;
}

// The import's questions: the file of an offer to import and the number the offer gets here, as
// the user sees it (its number within the year is taken when the import stores the offer). The
// offer belongs to the installation's own agency (1).
class CDlgImportOfferta : public platform::Dialog
{
public:
    explicit CDlgImportOfferta(QWidget* parent = nullptr);

    bool OnInitDialog() override;
    // OnOK: takes the values of the fields
    void accept() override;

    QString m_strProgrs;      // PROGRS: the offer number as typed
    QString m_strSerieAg;     // SERIEAG: no field edits it
    qint32 m_nIdAgenzia = 1;  // IDAGENZIA
    QString m_strFilePath;    // the file to import

private:
    QLabel* m_fileLabel;
    platform::BrowseEdit* m_file;
    QLabel* m_numberLabel;
    QLineEdit* m_number;
};
