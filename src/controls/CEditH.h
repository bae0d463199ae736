#pragma once

#include "controls/SystemColorChange.h"

#include <QLineEdit>

// The text box of every form: a flat one-pixel frame in place of the sunken edge, its own text
// and background colours (COLORREF values), the whole text selected on focus, and typing
// limited to a maximum length.
class CEditH : public QLineEdit
{
    Q_OBJECT
public:
    explicit CEditH(QWidget* parent = nullptr);

    // Custom background: from now on a change of the system colours keeps all colours.
    void SetBkColor(quint32 colorRef);
    // Text colour only; a change of the system colours brings back the system's.
    void SetTextColor(quint32 colorRef);
    // No text cursor over the field (read-only fields).
    void KeepArrowCursor();
    // A red frame over the field's own: its text is a value the field will not take.
    void SetMarked(bool marked);
    bool IsMarked() const { return m_bMarked; }

protected:
    // Typed characters (letters, digits, backspace, control characters of Ctrl+letter) go to
    // OnChar, every other key to OnKeyDown, as an edit control receives them.
    void keyPressEvent(QKeyEvent* event) override;
    virtual void OnChar(QChar c, QKeyEvent* event);
    virtual void OnKeyDown(QKeyEvent* event);
    // The edit's own handling of a key: inserts, deletes, moves the caret.
    void DefaultKeyProcessing(QKeyEvent* event);
    // The edit types c into itself, through its own key handling.
    void SendCharToSelf(QChar c);

    void focusInEvent(QFocusEvent* event) override;
    // the click that brought the focus would place the caret: the whole text stays chosen
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    SystemColorChange m_systemColors;
    void LoadSystemColors();
    void ApplyColors();

    bool m_bMarked = false;
    bool m_bCustomColors = false;
    bool m_bSelectAllOnRelease = false;
    quint32 m_crBorder = 0;
    quint32 m_crDisabledBorder = 0;
    qint16 m_nMaxLength = 5000;
    quint32 m_crBackground = 0;
    quint32 m_crText = 0;
};
