#pragma once

#include "platform/uikit/Dialog.h"

#include <QString>

class CDBCmdBase;
class QLabel;
class QLineEdit;

namespace platform {
class BrowseEdit;
}

// The import's questions: the file of an offer to import and the number the offer gets here.
// The next number of the year is read from the offers database when the dialog opens. The offer
// belongs to the installation's own agency (1).
class CDlgImportOfferta : public platform::Dialog
{
public:
    explicit CDlgImportOfferta(CDBCmdBase& offers, QWidget* parent = nullptr);

    bool OnInitDialog() override;
    // OnOK: takes the values of the fields
    void accept() override;

    int m_nProgr = 0;         // PROGR: the next number of the current year
    QString m_strProgrs;      // PROGRS: the offer number as typed
    QString m_strSerieAg;     // SERIEAG: no field edits it
    qint32 m_nIdAgenzia = 1;  // IDAGENZIA
    QString m_strFilePath;    // the file to import

private:
    CDBCmdBase& m_offers;
    QLabel* m_fileLabel;
    platform::BrowseEdit* m_file;
    QLabel* m_numberLabel;
    QLineEdit* m_number;
};
