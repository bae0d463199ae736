#pragma once

#include <QPixmap>
#include <QPushButton>

// A push button with a picture and a caption that stays flat until the mouse comes over it:
// raised under the mouse or with the focus, sunken while pressed. It tells its parent when the
// mouse enters and leaves it; clicks come as the button's clicked() signal.
class CTrackLookButton : public QPushButton
{
    Q_OBJECT
public:
    // Layouts of picture and caption: the caption left and the picture after it, the picture
    // left and the caption after it, the caption at the bottom, the caption at the top.
    enum TextAlign { CaptionThenPicture = 0, PictureThenCaption = 1, CaptionBelow = 2, CaptionAbove = 3 };

    explicit CTrackLookButton(QWidget* parent = nullptr);

    // Reads the pictures from image files or Qt resources: the normal one, then the hot and the
    // disabled one when they are named. False at the first picture that does not load; those
    // loaded before stay.
    bool LoadBitmaps(const QString& normal, const QString& hot = QString(),
                     const QString& disabled = QString());
    // Picture and caption use the whole button instead of a rectangle inset by 5 pixels left
    // and right and 2 pixels top and bottom; the picture is centred.
    void SetNoMargin(bool noMargin);
    void SetTextAlign(int align);

    // Picture and caption side by side or stacked, as the layout places them, with the margins.
    QSize sizeHint() const override;

signals:
    void buttonEnter(CTrackLookButton* button);
    void buttonLeave(CTrackLookButton* button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    enum class Frame { Flat, Sunken, Raised };

    // The look of a button under the mouse; notify says whether the parent hears of it.
    void enter(bool notify);
    void leave();
    void drawPicture(QPainter& painter, const QPixmap& picture, QRect& item, QRect& textRect) const;

    QPixmap m_normal;
    QPixmap m_hotPicture;
    QPixmap m_disabledPicture;
    bool m_noMargin = false;
    bool m_hot = false;
    int m_textAlign = CaptionThenPicture;
    bool m_focused = false;
    bool m_pressed = false;
    Frame m_frame = Frame::Flat;
    bool m_tracking = false;
};
