/*
 * Runs the program either as a command line tool, which installs shipped files or prepares the
 * databases and exits, or as the desktop application with one document in one main window. The
 * options are read first and the working folder is entered before any of that work begins.
 * Installing comes before preparing, so both options can be given in one run. A failed step gives
 * exit code 1, a finished tool run 0, and the desktop application returns the result of its event
 * loop.
 */
#include "app/AppDatabases.h"
#include "app/CZEFApp.h"
#include "offer/CZEFDoc.h"
#include "app/ShippedFiles.h"
#include "app/WorkingFolder.h"
#include "casing/OfferCasing.h"
#include "controls/WaitDialogIndicator.h"
#include "offer/SampleTemplates.h"
#include "platform/settings/Profile.h"
#include "platform/messages/MessageBox.h"
#include "platform/uikit/MessageBoxDialog.h"
#include "platform/uikit/PrintSetupDialog.h"
#include "ui/CMainFrame.h"
#include "ui/CSplashWnd.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <clocale>
#include <cstdio>

int main(int argc, char* argv[])
{
    // Has to be constructed before the setlocale call below, which would otherwise be overwritten
    // by the environment's locale.
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("KIRPOLANDA"));
    QApplication::setApplicationName(QStringLiteral("ZEF"));
    QApplication::setApplicationVersion(QStringLiteral(ZEF_VERSION));
    // Qt takes LC_NUMERIC from the environment; numbers in SQL, files and documents need ".".
    std::setlocale(LC_NUMERIC, "C");
    // every offer weighs its casing and lists its production through the casing code
    CasingService::SetDefault(&OfferCasing::Instance());

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Air handling unit offers"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption workingFolder(
        {QStringLiteral("w"), QStringLiteral("working-folder")},
        QStringLiteral("Program folder with the databases and templates (default %1).")
            .arg(WorkingFolder::defaultPath()),
        QStringLiteral("folder"), WorkingFolder::defaultPath());
    parser.addOption(workingFolder);
    const QCommandLineOption prepareDatabases(
        QStringLiteral("prepare-databases"),
        QStringLiteral("Create the missing databases, upgrade older ones, and exit (no window; "
                       "messages go to the standard error)."));
    parser.addOption(prepareDatabases);
    const QCommandLineOption installShipped(
        QStringLiteral("install-shipped"),
        QStringLiteral("Copy the shipped files of <folder> (layouts, templates, drawings) into the working folder: "
                       "the missing ones, and newer versions of the ones nobody changed there; then exit, "
                       "or prepare the databases when asked to."),
        QStringLiteral("folder"));
    parser.addOption(installShipped);
    // Ends the program itself for help, version and unknown options, so nothing below runs then.
    parser.process(app);

    const bool prepareOnly = parser.isSet(prepareDatabases);
    // With either option the dialogs and the wait indicator stay uninstalled, since such a run is
    // meant to work without a window.
    if (!prepareOnly && !parser.isSet(installShipped)) {
        platform::installMessageBoxDialogs();
        platform::installPrintDialogs();
        WaitDialogIndicator::Install();
    }
    // A relative folder counts from the directory the program was started in: started in /data,
    // the option "-w zef" gives /data/zef.
    const QString folder = QDir(parser.value(workingFolder)).absolutePath();
    // resolved before the working folder becomes the current one
    const QString shippedFolder = QDir(parser.value(installShipped)).absolutePath();
    if (!WorkingFolder::enter(folder)) {
        platform::showMessage(QStringLiteral("Unable to use the working folder %1").arg(folder),
                              QString(), platform::MessageButtons::Ok, platform::MessageIcon::Error);
        return 1;
    }
    if (parser.isSet(installShipped)) {
        ShippedFiles::Outcome outcome;
        const bool installed = ShippedFiles::Install(shippedFolder, folder, &outcome);
        // Both lists are printed before the result is checked, so files already replaced or kept
        // are named even when the installation failed.
        for (const QString& path : std::as_const(outcome.upgraded))
            std::fprintf(stderr, "zef: %s replaced by its newer version\n", qPrintable(path));
        for (const QString& path : std::as_const(outcome.kept))
            std::fprintf(stderr, "zef: %s was changed here and is kept; the shipped version is in %s\n",
                         qPrintable(path), qPrintable(QDir(shippedFolder).filePath(path)));
        if (!installed) {
            std::fprintf(stderr, "zef: %s\n", qPrintable(outcome.error));
            return 1;
        }
        // Given together with the database option, the run goes on with the installed files in
        // place; alone it ends here.
        if (!prepareOnly)
            return 0;
    }
    if (prepareOnly) {
        QStringList created;
        if (!PrepareDatabases(platform::profile(), &created))
            return 1;
        // The list names the databases made in this run. A templates database that existed before
        // is not in it, so the samples are not added to it again.
        if (!created.contains(QStringLiteral("template")))
            return 0;
        // a new templates database starts with the sample templates, which the program makes
        // and draws as a user's
        const bool added = theApp.InitInstance() && SampleTemplates::Add();
        // Called after a failed InitInstance too, just as in the normal start below; in that case
        // the samples were skipped by the short circuit.
        theApp.ExitInstance();
        return added ? 0 : 1;
    }

    // a failed start-up has shown its message
    if (!theApp.InitInstance()) {
        theApp.ExitInstance();
        return 1;
    }
    int result = 0;
    {
        // The inner block destroys the frame and then the document, in reverse order of
        // construction, before ExitInstance runs. The frame was given the document, so it must not
        // outlive it.
        CZEFDoc document;
        document.OnNewDocument();
        CSplashWnd::EnableSplashScreen(true);
        CMainFrame frame(document);
        frame.ActivateFrame();
        result = app.exec();
        // The event loop has ended but the frame still exists here, so its layout can still be
        // read.
        frame.SaveWindowLayout();
    }
    theApp.ExitInstance();
    return result;
}
