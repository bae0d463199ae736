#pragma once

#include <QRect>
#include <QWidget>

// The palette that drops down from a colour picker: 40 named colours in 8 columns below a box
// that opens the system's colour dialog. It is steered with the mouse and the arrow keys; Enter
// or a release inside it accepts, Escape or a release outside it cancels. It reports every step
// with its signals (colours as COLORREF values) and deletes itself when the choice ends.
class CColourPopup : public QWidget
{
    Q_OBJECT
public:
    // Opens at topLeft (in screen coordinates), moved to stay on the screen; when it would pass
    // the bottom it opens above the owner instead. A null customText leaves out the box.
    CColourPopup(const QPoint& topLeft, quint32 initialColour, QWidget* owner,
                 const QString& customText);

    static int ColourCount();
    static quint32 Colour(int index);
    static QString ColourName(int index);

signals:
    // The cell under the pointer or the keyboard changed: its colour (the initial colour for
    // the custom box).
    void hotColourChanged(quint32 colour);
    void selectionAccepted(quint32 colour);
    void selectionCancelled(quint32 initialColour);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    static constexpr int kCustomBox = -2;
    static constexpr int kNone = -1;

    struct Cell
    {
        int row = kNone;
        int column = kNone;
        bool operator==(const Cell&) const = default;
        bool isCustomBox() const { return row == kCustomBox; }
        bool isColour() const { return row >= 0; }
    };

    void layOut(const QPoint& topLeft, int ownerHeight);
    QRect cellRect(const Cell& cell) const;
    int indexOf(const Cell& cell) const;
    Cell cellAt(const QPoint& position) const;
    void drawCell(QPainter& painter, const Cell& cell) const;
    void drawCustomBox(QPainter& painter) const;
    void changeHot(const Cell& cell);
    void moveHot(int key);
    void endSelection(bool accepted);

    int m_rows;
    int m_cellSize;
    int m_margin;
    Cell m_hot;
    Cell m_start;
    QString m_customText;
    QRect m_customRect;
    quint32 m_initialColour;
    quint32 m_currentColour;
    bool m_ended = false;
};
