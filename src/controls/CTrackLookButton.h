#pragma once

#include <QToolButton>

class QStylePainter;

// A picture button with a caption that stays flat until the mouse comes over it: raised under the
// mouse or with the focus, sunken while pressed, drawn by the style. Under the mouse or with the
// focus it shows its hot picture; disabled, its disabled picture or, without one, its normal
// picture greyed by the style. It tells its parent when the mouse enters and leaves it; clicks
// come as the button's clicked() signal.
class CTrackLookButton : public QToolButton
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
    // A button with a picture and no caption hugs its picture (one pixel of frame); the picture
    // keeps its size, centred and cut evenly when the button is smaller. The description
    // editor's formatting buttons are made so.
    void SetNoMargin(bool noMargin);
    void SetTextAlign(int align);

    QSize sizeHint() const override;

signals:
    void buttonEnter(CTrackLookButton* button);
    void buttonLeave(CTrackLookButton* button);

protected:
    void initStyleOption(QStyleOptionToolButton* option) const override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void paintPictureCut(QStylePainter& painter, const QStyleOptionToolButton& option);
    void paintCaptionAbove(QStylePainter& painter, const QStyleOptionToolButton& option);
    void changeLayout();

    bool m_noMargin = false;
    int m_textAlign = CaptionThenPicture;
};
