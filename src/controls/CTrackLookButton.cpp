#include "controls/CTrackLookButton.h"

#include "platform/uikit/KeptPicture.h"

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QPixmapCache>
#include <QStandardPaths>
#include <QStyleOptionToolButton>
#include <QStylePainter>

#include <utility>

namespace {

// A picture read as an image: QPixmap::load keys its cache by the file's time in local time, which
// reads the time-zone file again for every picture. One of the program's resources, which cannot
// change while it runs, is read once a process (a window made again finds its pictures rendered),
// and an SVG is drawn once and kept for the next start, as the start picture is.
QPixmap ReadPicture(const QString& file)
{
    const bool resource = file.startsWith(QLatin1Char(':'));
    const QString key = QStringLiteral("CTrackLookButton") + file;
    QPixmap picture;
    if (resource && QPixmapCache::find(key, &picture))
        return picture;
    const QImage image = file.endsWith(QLatin1StringView(".svg"), Qt::CaseInsensitive)
                             ? platform::KeptPicture::Load(file, 1.0,
                                                           QStandardPaths::writableLocation(QStandardPaths::CacheLocation),
                                                           Qt::transparent)
                             : QImage(file);
    if (image.isNull())
        return picture;
    picture = QPixmap::fromImage(image);
    if (resource)
        QPixmapCache::insert(key, picture);
    return picture;
}

} // namespace

CTrackLookButton::CTrackLookButton(QWidget* parent)
    : QToolButton(parent)
{
    setAutoRaise(true);
    setAttribute(Qt::WA_Hover);
    // a click gives the focus, as on any push button of a dialog
    setFocusPolicy(Qt::StrongFocus);
    changeLayout();
}

bool CTrackLookButton::LoadBitmaps(const QString& normal, const QString& hot, const QString& disabled)
{
    // without a disabled picture the style greys the normal one
    const std::pair<QString, QIcon::Mode> files[] = {
        {normal, QIcon::Normal}, {hot, QIcon::Active}, {disabled, QIcon::Disabled}};
    QIcon pictures;
    setIcon(pictures);
    changeLayout();
    // a file named for more than one mode (the normal picture as the disabled one) is read once
    QHash<QString, QPixmap> read;
    for (const auto& [file, mode] : files) {
        if (file.isEmpty() && mode != QIcon::Normal)
            continue;
        QPixmap picture = read.value(file);
        if (picture.isNull()) {
            picture = ReadPicture(file);
            if (picture.isNull())
                return false;
        }
        read.insert(file, picture);
        pictures.addPixmap(picture, mode);
        setIcon(pictures);
        if (mode == QIcon::Normal) {
            setIconSize(picture.size());
            changeLayout();
        }
    }
    return true;
}

void CTrackLookButton::SetNoMargin(bool noMargin)
{
    m_noMargin = noMargin;
    updateGeometry();
    update();
}

void CTrackLookButton::SetTextAlign(int align)
{
    m_textAlign = align;
    changeLayout();
    update();
}

void CTrackLookButton::changeLayout()
{
    if (icon().isNull())
        setToolButtonStyle(Qt::ToolButtonTextOnly);
    else if (m_textAlign == CaptionBelow || m_textAlign == CaptionAbove)
        setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    else
        setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

QSize CTrackLookButton::sizeHint() const
{
    if (m_noMargin && text().isEmpty() && !icon().isNull())
        return iconSize().grownBy(QMargins(1, 1, 1, 1));
    return QToolButton::sizeHint();
}

void CTrackLookButton::initStyleOption(QStyleOptionToolButton* option) const
{
    QToolButton::initStyleOption(option);
    if (option->toolButtonStyle != Qt::ToolButtonTextOnly && option->text.isEmpty())
        option->toolButtonStyle = Qt::ToolButtonIconOnly;
    // the style puts the picture first; mirrored, the caption comes first
    if (option->toolButtonStyle == Qt::ToolButtonTextBesideIcon && m_textAlign == CaptionThenPicture)
        option->direction = option->direction == Qt::LeftToRight ? Qt::RightToLeft : Qt::LeftToRight;
    if (hasFocus()) {
        // the focused button looks as under the mouse, with its hot picture and a blue caption
        option->state |= QStyle::State_MouseOver;
        option->palette.setColor(QPalette::ButtonText, QColor(0, 0, 255));
    }
}

void CTrackLookButton::paintEvent(QPaintEvent* event)
{
    QStyleOptionToolButton option;
    initStyleOption(&option);
    const bool captionAbove = m_textAlign == CaptionAbove && option.toolButtonStyle == Qt::ToolButtonTextUnderIcon;
    const bool bare = m_noMargin && option.toolButtonStyle == Qt::ToolButtonIconOnly;
    if (!captionAbove && !bare) {
        QToolButton::paintEvent(event);
        return;
    }
    // The style places a caption only below its picture and shrinks a picture larger than the
    // button: it draws the frame here, and picture and caption are drawn as labels of their own.
    QStylePainter painter(this);
    QStyleOptionToolButton frame = option;
    frame.text.clear();
    frame.icon = QIcon();
    painter.drawComplexControl(QStyle::CC_ToolButton, frame);
    if (bare)
        paintPictureCut(painter, option);
    else
        paintCaptionAbove(painter, option);
}

// The picture at its own size in the middle of the button, cut evenly where it is larger.
void CTrackLookButton::paintPictureCut(QStylePainter& painter, const QStyleOptionToolButton& option)
{
    const QRect inside = option.rect.adjusted(1, 1, -1, -1);
    QStyleOptionToolButton picture = option;
    picture.rect = QStyle::alignedRect(option.direction, Qt::AlignCenter, option.iconSize, inside);
    painter.setClipRect(inside);
    painter.drawControl(QStyle::CE_ToolButtonLabel, picture);
}

void CTrackLookButton::paintCaptionAbove(QStylePainter& painter, const QStyleOptionToolButton& option)
{
    const int frameWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    const QRect content = option.rect.adjusted(frameWidth, frameWidth, -frameWidth, -frameWidth);
    const int captionHeight = fontMetrics().height();
    const int gap = 4;
    const int top = content.top() + (content.height() - captionHeight - gap - option.iconSize.height()) / 2;

    QStyleOptionToolButton caption = option;
    caption.toolButtonStyle = Qt::ToolButtonTextOnly;
    caption.icon = QIcon();
    caption.rect = QRect(content.left(), top, content.width(), captionHeight);
    painter.drawControl(QStyle::CE_ToolButtonLabel, caption);

    QStyleOptionToolButton picture = option;
    picture.toolButtonStyle = Qt::ToolButtonIconOnly;
    picture.text.clear();
    picture.rect = QRect(content.left(), top + captionHeight + gap, content.width(), option.iconSize.height());
    painter.drawControl(QStyle::CE_ToolButtonLabel, picture);
}

void CTrackLookButton::enterEvent(QEnterEvent* event)
{
    QToolButton::enterEvent(event);
    emit buttonEnter(this);
}

void CTrackLookButton::leaveEvent(QEvent* event)
{
    QToolButton::leaveEvent(event);
    emit buttonLeave(this);
}
