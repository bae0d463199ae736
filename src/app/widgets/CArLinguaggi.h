#pragma once

#include "platform/db/CDBSessions.h"
#include "platform/db/CDataSource.h"

#include <QWidget>

class CDAOCombo;
class CLanguage;
class GridQueryWnd;
class QLabel;
class QPushButton;

// The page of the language editor: for every text number its group, number, English text,
// Finnish text and the text of a third language chosen in the list, side by side in a grid.
// Only the texts can be edited, in the grid or, with the edit button, in the text editor; each
// edit is written to the language's table at once, and a text the language lacks is added with
// the English row's group and number.
class CArLinguaggi : public QWidget
{
    Q_OBJECT
public:
    // languageName: the interface language, shown first; texts: the interface language's texts
    CArLinguaggi(const QString& languageName, const CLanguage& texts, QWidget* parent = nullptr);
    ~CArLinguaggi() override;

    // Opens the language database and shows the texts; false (the failure shown) when they
    // cannot be shown.
    bool OnInitDialog();

    // the third language shown; "English" and "Finnish" show only the two base texts
    const QString& LanguageName() const { return m_languageName; }
    int TextColumnCount() const { return m_textColumns; }
    // whether a text was written since the page opened
    bool TextsEdited() const { return m_textsEdited; }

    CDAOCombo& LanguageList() { return *m_language; }
    GridQueryWnd& Grid() { return *m_grid; }
    QPushButton& EditButton() { return *m_edit; }

private:
    // Shows the texts with that language as the third; false (the grid as it was) when they
    // cannot be read.
    bool OpenTranslations(const QString& language);
    void OnSelchangeLanguage();
    // Opens the text editor on the current text cell; OK writes the text as the user's edit.
    void OnEditText();
    // the edit button works while a text cell is current
    void UpdateEditButton();
    void SetTextColumnWidths();

    const CLanguage& m_texts;
    QString m_languageName;
    int m_textColumns = 2;
    bool m_textsEdited = false;
    CDataSource m_dataSource;
    CDBLanguage m_session;

    QLabel* m_label;
    CDAOCombo* m_language;
    GridQueryWnd* m_grid;
    QPushButton* m_find;
    QPushButton* m_edit;
};
