// Start-up on the sample databases (SQLite files in a temporary program folder), in two steps:
// - StartUp: to a ready application core: settings, the database check, data sources, text
//   tables, sessions, catalogue caches and standard values, with the warm-up running beside it;
// - StartToUsableWindow: from nothing to the main window shown, laid out, painted once and
//   taking input (the application core, the document, the window with its bars and panes, the
//   start picture on top of it), beside BareWindow: a bare Qt main window shown and painted once,
//   the floor any program of this toolkit starts from on the same machine;
// - SameWidgetWindow: a plain Qt main window of the main window's make (its menus and actions,
//   the toolbar's buttons with their pictures, the status panes, the four panes, the palette's
//   picture buttons), shown, laid out and painted once without any of the program: the floor of
//   a window of this make. Its pictures are read from PNG files, as a Qt program reads them from
//   its resources; the files are written before the run.
// Exit is not timed. Offscreen unless QT_QPA_PLATFORM names a platform (xcb under a display).
// Run: build/release/benchmarks/startup
#include "app/AppDatabases.h"
#include "app/CZEFApp.h"
#include "offer/CZEFDoc.h"
#include "platform/fanlib/ComefriLibrary.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"
#include "support/PaintCounter.h"
#include "ui/CMainFrame.h"
#include "ui/CSplashWnd.h"
#include "ui/CZEFView.h"

#include "QtBenchmarkMain.h"
#include "support/SourceTree.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

namespace {

constexpr int kPaintWaitMs = 5000;

// The sample program folder made current, with its databases; false, with the benchmark
// skipped, when it cannot be made.
bool PrepareFolder(const QTemporaryDir& folder, benchmark::State& state)
{
    QDir::setCurrent(folder.path());
    platform::useProfileFile(folder.filePath(QStringLiteral("ZEF.ini")));
    platform::profile().writeText(QStringLiteral("Options"), QStringLiteral("Language"), QStringLiteral("English"));
    const QString catalogue = QStringLiteral("database/") + QString::fromLatin1(ComefriLibrary::kCatalogueFile);
    if (QDir().mkdir(QStringLiteral("database")) && QFile::copy(DataPath(QStringLiteral("/")) + catalogue, catalogue)
        && PrepareDatabases(platform::profile()))
        return true;
    state.SkipWithError("cannot prepare the sample program folder");
    return false;
}

// Events handled until the widget has been painted once: the window is then on the screen and
// the event loop free for input. False when no paint came.
bool WaitForFirstPaint(QWidget& widget)
{
    PaintCounter counter;
    widget.installEventFilter(&counter);
    QElapsedTimer waited;
    waited.start();
    while (counter.paints == 0 && waited.elapsed() < kPaintWaitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    widget.removeEventFilter(&counter);
    return counter.paints > 0;
}

void StartUp(benchmark::State& state)
{
    QTemporaryDir folder;
    if (!PrepareFolder(folder, state))
        return;
    platform::MessageCapture capture;
    for (auto _ : state) {
        if (!theApp.InitInstance())
            state.SkipWithError("start-up failed");
        state.PauseTiming();
        theApp.ExitInstance();
        state.ResumeTiming();
    }
    if (!capture.messages().isEmpty())
        state.SkipWithError("start-up showed a message");
}

void StartToUsableWindow(benchmark::State& state)
{
    QTemporaryDir folder;
    if (!PrepareFolder(folder, state))
        return;
    platform::MessageCapture capture;
    for (auto _ : state) {
        if (!theApp.InitInstance()) {
            state.SkipWithError("start-up failed");
            break;
        }
        {
            // as main() does
            CZEFDoc document;
            document.OnNewDocument();
            CSplashWnd::EnableSplashScreen(true);
            CMainFrame frame(document);
            frame.ActivateFrame();
            if (!WaitForFirstPaint(*frame.GetMainView()->viewport()))
                state.SkipWithError("the window was not painted");
            state.PauseTiming();
            CSplashWnd::HideSplashScreen();
            CSplashWnd::EnableSplashScreen(false);
        }
        theApp.ExitInstance();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    if (!capture.messages().isEmpty())
        state.SkipWithError("start-up showed a message");
}

void BareWindow(benchmark::State& state)
{
    for (auto _ : state) {
        {
            QMainWindow window;
            auto* central = new QWidget(&window);
            window.setCentralWidget(central);
            window.showMaximized();
            if (!WaitForFirstPaint(*central))
                state.SkipWithError("the window was not painted");
            state.PauseTiming();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

// --- A window of the main window's make, without the program -------------------------------------

// What the main window holds after a start, at the internal use level below the drawing toolbar.
constexpr int kMenuActions[] = {12, 9, 1, 2, 1, 3};
constexpr int kMenuSeparators[] = {3, 3, 0, 0, 0, 0};
constexpr int kKeyedActions = 13;
constexpr int kToolbarButtons = 11;
constexpr int kToolbarSeparators = 4;
constexpr int kStatusPanes = 4;
constexpr int kUnitBarLabels = 6;
// the palette's picture buttons under each of its six headings, three a row
constexpr int kPaletteButtons[] = {6, 6, 3, 3, 2, 7};
constexpr int kPaletteColumns = 3;
constexpr int kSmallPicture = 16;
constexpr int kPalettePicture = 32;
constexpr int kPaletteButton = 38;

constexpr int PaletteButtonCount()
{
    int count = 0;
    for (const int buttons : kPaletteButtons)
        count += buttons;
    return count;
}

// PNG pictures of the window's sizes in a folder of the run: one for each small image the
// window shows (toolbar buttons and their hot look, status panes, pane icons, the template
// button) and for each palette button and its hot look; an icon reads its files as it is
// given them.
class PictureFiles
{
public:
    PictureFiles()
    {
        for (int i = 0; i < 2 * kToolbarButtons + kStatusPanes + 3; ++i)
            write(small(i), kSmallPicture, i);
        for (int i = 0; i < 2 * PaletteButtonCount(); ++i)
            write(palette(i), kPalettePicture, i);
    }
    QString small(int i) const { return m_folder.filePath(QStringLiteral("small%1.png").arg(i)); }
    QString palette(int i) const { return m_folder.filePath(QStringLiteral("palette%1.png").arg(i)); }

    static QIcon withHotLook(const QString& normal, const QString& hot)
    {
        QIcon icon(normal);
        icon.addFile(hot, {}, QIcon::Active);
        return icon;
    }

private:
    static void write(const QString& file, int size, int seed)
    {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor::fromHsv(seed * 37 % 360, 160, 200));
        painter.drawRoundedRect(QRectF(1, 2, size - 2, size - 4), size / 6.0, size / 6.0);
        painter.drawLine(QPointF(2, size / 2.0), QPointF(size - 2, size / 2.0));
        painter.end();
        image.save(file);
    }

    QTemporaryDir m_folder;
};

void AddMenusAndToolbar(QMainWindow& window, const PictureFiles& pictures)
{
    int keyed = 0;
    for (std::size_t m = 0; m < std::size(kMenuActions); ++m) {
        QMenu* menu = window.menuBar()->addMenu(QStringLiteral("Menu &%1").arg(m + 1));
        for (int i = 0; i < kMenuActions[m] + kMenuSeparators[m]; ++i) {
            if (i % 4 == 3 && i / 4 < kMenuSeparators[m]) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(QStringLiteral("Command &%1").arg(i + 1));
            if (keyed < kKeyedActions)
                action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_A + keyed++)));
        }
    }
    auto* toolbar = new QToolBar(QStringLiteral("Toolbar"), &window);
    toolbar->setIconSize(QSize(kSmallPicture, kSmallPicture));
    for (int i = 0; i < kToolbarButtons; ++i) {
        QAction* action = toolbar->addAction(PictureFiles::withHotLook(pictures.small(2 * i), pictures.small(2 * i + 1)),
                                             QStringLiteral("Button %1").arg(i + 1));
        action->setToolTip(QStringLiteral("Tip of button %1").arg(i + 1));
        if (i % 3 == 2 && i / 3 < kToolbarSeparators - 1)
            toolbar->addSeparator();
    }
    toolbar->addSeparator();
    auto* units = new QComboBox(toolbar);
    units->setFixedWidth(230);
    toolbar->addWidget(units);
    window.addToolBar(Qt::TopToolBarArea, toolbar);
}

void AddStatusPanes(QMainWindow& window, const PictureFiles& pictures)
{
    for (int pane = 0; pane < kStatusPanes; ++pane) {
        auto* picture = new QLabel(window.statusBar());
        picture->setPixmap(QIcon(pictures.small(2 * kToolbarButtons + pane)).pixmap(kSmallPicture));
        auto* text = new QLabel(pane == 2 ? QStringLiteral("User") : QString(), window.statusBar());
        text->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (pane == 0) {
            window.statusBar()->addWidget(picture);
            window.statusBar()->addWidget(text, 1);
        } else {
            window.statusBar()->addPermanentWidget(picture);
            window.statusBar()->addPermanentWidget(text);
        }
    }
}

// the palette: a heading over each group of picture buttons and the template button below
QWidget* Palette(const PictureFiles& pictures)
{
    auto* palette = new QWidget;
    auto* grid = new QGridLayout(palette);
    int row = 0;
    int picture = 0;
    for (std::size_t heading = 0; heading < std::size(kPaletteButtons); ++heading) {
        auto* title = new QLabel(QStringLiteral("Heading %1").arg(heading + 1), palette);
        QPalette colours = title->palette();
        colours.setColor(QPalette::Window, QColor(216, 224, 240));
        title->setPalette(colours);
        title->setAutoFillBackground(true);
        grid->addWidget(title, row++, 0, 1, kPaletteColumns);
        for (int i = 0; i < kPaletteButtons[heading]; ++i) {
            auto* button = new QToolButton(palette);
            button->setIcon(PictureFiles::withHotLook(pictures.palette(picture), pictures.palette(picture + 1)));
            picture += 2;
            button->setIconSize(QSize(kPalettePicture, kPalettePicture));
            button->setFixedSize(kPaletteButton, kPaletteButton);
            button->setAutoRaise(true);
            button->setToolTip(QStringLiteral("Section %1").arg(picture / 2));
            grid->addWidget(button, row + i / kPaletteColumns, i % kPaletteColumns);
        }
        row += (kPaletteButtons[heading] + kPaletteColumns - 1) / kPaletteColumns;
    }
    auto* templates = new QPushButton(QIcon(pictures.small(2 * kToolbarButtons + kStatusPanes + 2)),
                                      QStringLiteral("Templates"), palette);
    grid->addWidget(templates, row, 0, 1, kPaletteColumns);
    grid->setRowStretch(row + 1, 1);
    return palette;
}

QDockWidget* AddPane(QMainWindow& window, const QString& title, QWidget* content, Qt::DockWidgetArea area)
{
    auto* pane = new QDockWidget(title, &window);
    pane->setWidget(content);
    window.addDockWidget(area, pane);
    return pane;
}

void AddPanes(QMainWindow& window, const PictureFiles& pictures)
{
    auto* unitBar = new QWidget;
    auto* labels = new QHBoxLayout(unitBar);
    QFont bold = unitBar->font();
    bold.setBold(true);
    for (int i = 0; i < kUnitBarLabels; ++i) {
        auto* label = new QLabel(i == 0 ? QStringLiteral("No unit chosen") : QString(), unitBar);
        label->setFont(bold);
        labels->addWidget(label);
    }
    labels->addStretch(1);
    const int paneIcons = 2 * kToolbarButtons + kStatusPanes;
    AddPane(window, QStringLiteral("Unit"), unitBar, Qt::TopDockWidgetArea)->setWindowIcon(QIcon(pictures.small(paneIcons + 1)));
    auto* paletteArea = new QScrollArea;
    paletteArea->setWidget(Palette(pictures));
    QDockWidget* palette = AddPane(window, QStringLiteral("Sections"), paletteArea, Qt::LeftDockWidgetArea);
    palette->setWindowIcon(QIcon(pictures.small(paneIcons)));
    QDockWidget* form = AddPane(window, QStringLiteral("Form"), new QScrollArea, Qt::BottomDockWidgetArea);
    form->setWindowIcon(QIcon(pictures.small(paneIcons)));
    auto* properties = new QTreeWidget;
    properties->setColumnCount(2);
    properties->setHeaderHidden(true);
    auto* unit = new QTreeWidgetItem(properties, {QStringLiteral("Unit")});
    new QTreeWidgetItem(unit, {QStringLiteral("Model"), QString()});
    QDockWidget* propertiesPane = AddPane(window, QStringLiteral("Properties"), properties, Qt::RightDockWidgetArea);
    window.resizeDocks({propertiesPane, palette}, {470, 220}, Qt::Horizontal);
    window.resizeDocks({form}, {150}, Qt::Vertical);
}

// The window built, shown and painted once; null, with the benchmark told, when no paint came.
// Kept a function of its own, so that callgrind counts it by its name.
[[gnu::noinline]] std::unique_ptr<QMainWindow> ShowSameWidgetWindow(const PictureFiles& pictures, benchmark::State& state)
{
    auto window = std::make_unique<QMainWindow>();
    window->setWindowTitle(QStringLiteral("Same widgets"));
    window->resize(900, 580);
    AddMenusAndToolbar(*window, pictures);
    AddStatusPanes(*window, pictures);
    AddPanes(*window, pictures);
    auto* view = new QScrollArea(window.get());
    window->setCentralWidget(view);
    window->showMaximized();
    if (!WaitForFirstPaint(*view->viewport())) {
        state.SkipWithError("the window was not painted");
        return nullptr;
    }
    return window;
}

void SameWidgetWindow(benchmark::State& state)
{
    const PictureFiles pictures;
    for (auto _ : state) {
        std::unique_ptr<QMainWindow> window = ShowSameWidgetWindow(pictures, state);
        state.PauseTiming();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(StartUp)->Unit(benchmark::kMillisecond);
BENCHMARK(BareWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(SameWidgetWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(StartToUsableWindow)->Unit(benchmark::kMillisecond);

ZEF_QT_OFFSCREEN_BENCHMARK_MAIN(QApplication)
