/*
 * Builds a bar of label panes kept in one list, whose position is the index callers use. The
 * constructor puts the stretching prompt in first, so it holds index 0, and each later pane takes
 * the next number. The text and icon calls look a pane up by index and do nothing, or return an
 * empty value, when there is none. An icon lives in a dynamic property of its label, which the
 * painting and the icon getter both read.
 */
#include "platform/uikit/StatusBar.h"

#include "platform/messages/UiTexts.h"

#include <QFileInfo>
#include <QLabel>
#include <QPainter>

namespace platform {

namespace {

const char* const kIconProperty = "paneIcon";
constexpr int kIconSize = 16;
constexpr int kTextWritten = 994000;

// A pane: its text, after its image when it has one.
class Pane : public QLabel
{
public:
    // a pane shows what the user typed (the user name, a file name) as typed, never as markup
    explicit Pane(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

    void setIcon(const QIcon& icon)
    {
        setProperty(kIconProperty, icon);
        // With an image the text starts 20 pixels in, 16 for the image and a gap of 4; -1 gives
        // the label back its default indent.
        setIndent(icon.isNull() ? -1 : kIconSize + 4);
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // The label paints first, so the image lands on top, in the space the indent kept free.
        QLabel::paintEvent(event);
        const auto icon = property(kIconProperty).value<QIcon>();
        if (icon.isNull())
            return;
        QPainter painter(this);
        const QRect frame = frameRect().adjusted(frameWidth(), frameWidth(), 0, -frameWidth());
        icon.paint(&painter, QRect(frame.left() + 1, frame.top() + (frame.height() - kIconSize) / 2,
                                   kIconSize, kIconSize));
    }
};

} // namespace

StatusBar::StatusBar(QWidget* parent)
    : QStatusBar(parent)
{
    auto* prompt = new Pane(this);
    // a long prompt is cut, it never widens the window
    prompt->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    addWidget(prompt, 1);
    m_panes.append(prompt);
}

int StatusBar::addPane(int width)
{
    auto* pane = new Pane(this);
    pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pane->setFixedWidth(width);
    addPermanentWidget(pane);
    m_panes.append(pane);
    return int(m_panes.size()) - 1;
}

QLabel* StatusBar::paneWidget(int pane) const
{
    return pane >= 0 && pane < m_panes.size() ? m_panes[pane] : nullptr;
}

QRect StatusBar::paneRect(int pane) const
{
    const QLabel* widget = paneWidget(pane);
    return widget ? widget->geometry() : QRect();
}

QString StatusBar::paneText(int pane) const
{
    const QLabel* widget = paneWidget(pane);
    return widget ? widget->text() : QString();
}

void StatusBar::setPaneText(int pane, const QString& text)
{
    if (QLabel* widget = paneWidget(pane))
        widget->setText(text);
}

void StatusBar::setPaneIcon(int pane, const QIcon& icon)
{
    // The cast holds because the constructor and addPane put only Pane objects in the list.
    if (QLabel* widget = paneWidget(pane))
        static_cast<Pane*>(widget)->setIcon(icon);
}

QIcon StatusBar::paneIcon(int pane) const
{
    const QLabel* widget = paneWidget(pane);
    return widget ? widget->property(kIconProperty).value<QIcon>() : QIcon();
}

void StatusBar::showWrittenFile(const QString& path)
{
    setPaneText(0, uiText(kTextWritten, QStringLiteral("Written: %1")).arg(QFileInfo(path).absoluteFilePath()));
}

} // namespace platform
