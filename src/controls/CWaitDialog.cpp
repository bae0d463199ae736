/*
 * Shows a top-level progress window during work that keeps the event loop from running by itself.
 * The constructor disables the main window, builds the widgets and shows the dialog; the working
 * code then alternates SetMessageText or SetProgress with Pump, whose nested loop lets a click on
 * Cancel arrive. OnCancel and the destructor both enable the main window again and close the
 * dialog, and a null m_window tells later calls that this is done.
 */
#include "controls/CWaitDialog.h"

#include "platform/messages/UiTexts.h"
#include "platform/uikit/DialogUnits.h"
#include "platform/uikit/MainWindow.h"

#include <QDialog>
#include <QEventLoop>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

void enableMainWindow(bool enable)
{
    if (QMainWindow* main = platform::mainWindow())
        main->setEnabled(enable);
}

QProgressBar* makeBar(QWidget* parent, const char* name)
{
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(QLatin1String(name));
    bar->setTextVisible(false);
    bar->setRange(0, 100);
    bar->setValue(0);
    return bar;
}

QLabel* makeLine(QWidget* parent, const char* name)
{
    auto* line = new QLabel(parent);
    // a line may name a unit by the reference the user typed
    line->setTextFormat(Qt::PlainText);
    line->setObjectName(QLatin1String(name));
    line->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return line;
}

} // namespace

CWaitDialog::CWaitDialog(bool* continueFlag, const QString& caption, const QString& message)
    : m_continue(continueFlag)
{
    // Pump handles user input in the middle of the operation; with the main window disabled, that
    // input cannot start a second operation inside the first.
    enableMainWindow(false);

    auto* window = new QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                            | Qt::WindowCloseButtonHint);
    // No parent owns the dialog, so closing it is what frees it. m_window is a QPointer and turns
    // null if the dialog is deleted.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setFont(QFont(QStringLiteral("Verdana"), 8));
    const platform::DialogUnits units(window->font());

    auto* frame = new QFrame(window);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    m_firstLine = makeLine(frame, "firstLine");
    m_firstBar = makeBar(frame, "firstBar");
    m_secondLine = makeLine(frame, "secondLine");
    m_secondBar = makeBar(frame, "secondBar");
    auto* lines = new QVBoxLayout(frame);
    for (QWidget* part : std::initializer_list<QWidget*>{m_firstLine, m_firstBar, m_secondLine, m_secondBar})
        lines->addWidget(part);
    auto* cancel = new QPushButton(platform::uiText(26005, QStringLiteral("Cancel")), window);
    cancel->setObjectName(QStringLiteral("cancel"));
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(frame);
    layout->addWidget(cancel, 0, Qt::AlignHCenter);
    // at least as wide as the old fixed form, wider where a text needs it
    for (QWidget* part : std::initializer_list<QWidget*>{m_firstLine, m_firstBar, m_secondLine, m_secondBar})
        part->setMinimumWidth(units.toPixels(0, 0, 168, 0).width());
    // The window follows its size hint, so a longer text set later widens it, and the user cannot
    // resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Cancel, Escape and the window's close button all reject the dialog.
    QObject::connect(cancel, &QPushButton::clicked, window, &QDialog::reject);
    // The lambda holds a bare this; closeWindow drops the connection before this object can go
    // away.
    QObject::connect(window, &QDialog::rejected, window, [this] { OnCancel(); });

    // Only a null string takes the default; an empty one is shown as it is.
    window->setWindowTitle(caption.isNull() ? platform::uiText(908050, QStringLiteral("Working")) : caption);
    m_firstLine->setText(message.isNull()
                             ? platform::uiText(908051, QStringLiteral("Click Cancel to cancel the operation"))
                             : message);
    m_window = window;
    window->show();
}

CWaitDialog::~CWaitDialog()
{
    if (m_window) {
        enableMainWindow(true);
        closeWindow();
    }
}

void CWaitDialog::SetMessageText(const QString& first, const QString& second)
{
    if (!m_window)
        return;
    if (!first.isNull())
        m_firstLine->setText(first);
    if (!second.isNull())
        m_secondLine->setText(second);
}

void CWaitDialog::SetProgress(int first, int second)
{
    if (!m_window)
        return;
    // The two values are treated differently: SetProgress(-1, 150) leaves the first bar alone and
    // fills the second.
    if (first >= 0 && first <= 100)
        ProgressPaint::SetValue(*m_firstBar, first);
    ProgressPaint::SetValue(*m_secondBar, qBound(0, second, 100));
    m_paint.Paint(*m_window);
}

bool CWaitDialog::Pump()
{
    // A nested loop that ends as soon as the waiting events are handled. When the application
    // is asked to quit meanwhile (or already was), the loop ends without the timer.
    QEventLoop loop;
    bool pumped = false;
    // With the loop as its context, a timer that has not fired is dropped when the loop is
    // destroyed, so the captured references cannot dangle.
    QTimer::singleShot(0, &loop, [&loop, &pumped] {
        if (loop.isRunning()) {
            pumped = true;
            loop.quit();
        }
    });
    loop.exec();
    return pumped;
}

void CWaitDialog::OnCancel()
{
    if (m_continue)
        *m_continue = false;
    if (m_window) {
        // Enabled before the dialog closes, the main window can take the activation back; Windows
        // would otherwise pass it to another window.
        enableMainWindow(true);
        closeWindow();
    }
}

void CWaitDialog::closeWindow()
{
    QDialog* window = m_window;
    // Cleared before closing, so a repeated OnCancel or the destructor finds nothing left to do.
    m_window.clear();
    // Closing a visible QDialog rejects it, which would call OnCancel again through the rejected
    // signal.
    window->disconnect();
    // After Cancel the dialog is only hidden by reject; close() is still needed for
    // WA_DeleteOnClose to delete it.
    window->close();
}
