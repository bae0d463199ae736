/*
 * Builds the About box and the line that names the running release. The constructor hands the
 * program's own path to ReleaseLine, which joins two sources: the version numbers read from that
 * file and the release name kept in the profile. The line is made once, at construction, and
 * releaseText reads it back from the label.
 */
#include "app/widgets/CAboutDlg.h"

#include "app/CModuleVersion.h"
#include "platform/settings/Profile.h"
#include "platform/uikit/DialogUnits.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSvgRenderer>
#include <QVBoxLayout>
#include <array>
#include <ctime>

namespace {

// The date and time as the C library prints them in the user's locale; empty when it cannot.
QString cLibraryDateTime(const QDateTime& dateTime)
{
    const std::time_t seconds = std::time_t(dateTime.toSecsSinceEpoch());
    std::tm local{};
    // strftime returns 0 when the text does not fit the buffer, whose contents are then undefined,
    // so that case gives an empty string.
    std::array<char, 128> buffer{};
    if (!localtime_r(&seconds, &local) || std::strftime(buffer.data(), buffer.size(), "%c", &local) == 0)
        return QString();
    // The C library writes in the locale's encoding, which need not be UTF-8.
    return QString::fromLocal8Bit(buffer.data());
}

QPixmap logo()
{
    QSvgRenderer renderer(QStringLiteral(":/images/zef-logo.svg"));
    QPixmap pixmap(renderer.defaultSize());
    // A new pixmap's pixels are undefined; without the fill, the parts the logo leaves clear would
    // show them.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

// the word that makes the high or low 16 bits of a version word
int highWord(quint32 word) { return int(word >> 16); }
// For 0x00020005 the high word is 2 and the low word 5.
int lowWord(quint32 word) { return int(word & 0xFFFF); }

} // namespace

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("  "));
    setFont(QFont(QStringLiteral("Verdana"), 8));
    // Dialog units are measured in the font, so the font has to be set before the size is worked
    // out.
    setFixedSize(platform::DialogUnits(font()).toPixels(0, 0, 379, 225).size());

    auto* picture = new QLabel(this);
    picture->setPixmap(logo());
    auto* title = new QLabel(QStringLiteral("Air handling unit selection software"), this);
    m_release = new QLabel(ReleaseLine(QCoreApplication::applicationFilePath()), this);
    m_release->setWordWrap(true);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    auto* maker = new QLabel(QStringLiteral("KIRPOLANDA OY"), this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture);
    layout->addWidget(title);
    layout->addWidget(m_release);
    layout->addWidget(line);
    layout->addWidget(maker);
    layout->addStretch();
    layout->addWidget(buttons);
}

QString CAboutDlg::ReleaseLine(const QString& programFile)
{
    QString line = QStringLiteral("Not available");
    CModuleVersion version;
    if (version.ReadVersionInfo(programFile)) {
        const QString release = platform::profile().readText(QStringLiteral("Settings"), QStringLiteral("Version"));
        // File version words 0x00020005 and 0x0001000C print as 2.5.1.12. The marks are filled in
        // one pass, so a percent mark inside the release name is not taken for another one.
        line = QStringLiteral("%1 - Internal Release: %2.%3.%4.%5")
                   .arg(release, QString::number(highWord(version.dwFileVersionMS)),
                        QString::number(lowWord(version.dwFileVersionMS)),
                        QString::number(highWord(version.dwFileVersionLS)),
                        QString::number(lowWord(version.dwFileVersionLS)));
    }
    // Tested apart from the version, since a file without one can still have a date.
    if (version.m_dtFile.isValid())
        line += QStringLiteral(" Date ") + cLibraryDateTime(version.m_dtFile);
    return line;
}

QString CAboutDlg::releaseText() const
{
    return m_release->text();
}
