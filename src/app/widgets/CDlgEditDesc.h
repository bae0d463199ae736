#pragma once

#include <QDialog>

class CEditH;
class CLanguage;
class QPushButton;

// The text editor: one long text edited in a single-line box that scrolls sideways. The caller
// sets the text before the dialog runs and reads it after OK; Cancel leaves it as it was. Enter
// moves to the next control and never ends the dialog (on a button it presses the button).
class CDlgEditDesc : public QDialog
{
    Q_OBJECT
public:
    // texts: the interface language, for the caption
    explicit CDlgEditDesc(const CLanguage& texts, QWidget* parent = nullptr);

    void SetText(const QString& text);
    const QString& GetText() const { return m_text; }

    CEditH& Edit() { return *m_edit; }
    QPushButton& OkButton() { return *m_ok; }
    QPushButton& CancelButton() { return *m_cancel; }

    void accept() override;

private:
    QString m_text;
    CEditH* m_edit;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};
