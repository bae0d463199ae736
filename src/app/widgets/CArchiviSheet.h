#pragma once

#include "platform/uikit/Dialog.h"

class CArLinguaggi;
class CLanguage;
class QTabWidget;

// The language editor's sheet ("Gestione archivi"): one page, the texts of the language
// database side by side. The page writes every edit at once; when the sheet closes after edits,
// the program's text tables read their texts again.
class CArchiviSheet : public platform::Dialog
{
    Q_OBJECT
public:
    // languageName: the interface language; language and printLanguage: the program's text
    // tables, the first of which gives the sheet its texts
    CArchiviSheet(const QString& languageName, CLanguage& language, CLanguage& printLanguage,
                  QWidget* parent = nullptr);
    ~CArchiviSheet() override;

    // the sheet's and the page's opening; false when the page cannot show the texts
    bool OnInitDialog() override;
    void done(int result) override;

    CArLinguaggi& Page() { return *m_page; }

private:
    CLanguage& m_language;
    CLanguage& m_printLanguage;
    QTabWidget* m_tabs;
    CArLinguaggi* m_page;
};
