#pragma once

#include <QFont>
#include <QLabel>
#include <optional>

// A static text whose colours and font the window changes at run time. Colours are COLORREF
// values; every setter returns the label, so calls chain.
class CLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CLabel(QWidget* parent = nullptr);

    // repaints at once
    CLabel& SetTextColor(quint32 colorRef);
    // shows at the next repaint
    CLabel& SetBkColor(quint32 colorRef);
    CLabel& SetFontBold(bool bold);
    CLabel& SetFontItalic(bool italic);
    CLabel& SetFontName(const QString& faceName);
    // character height in pixels
    CLabel& SetFontSize(int size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ApplyTextColor();
    void ApplyFont();

    quint32 m_crText;
    // none: the parent's background shows through
    std::optional<quint32> m_crBackground;
    QFont m_logFont;
};
