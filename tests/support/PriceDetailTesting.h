#pragma once

#include "app/CZEFApp.h"
#include "reports/widgets/ReportPreviewWindow.h"
#include "support/SampleModelUnit.h"
#include "support/SourceTree.h"

#include <QApplication>
#include <QPushButton>
#include <QDir>
#include <QString>

#include <optional>

// The shipped report folder (with "emptydmp.ogl") and an empty dump folder "dmp" in the current
// folder, for a unit's price detail; the report folder is put back afterwards.
class ScopedDumpFolders
{
public:
    ScopedDumpFolders() : m_reportPath(theApp.m_strReportPath)
    {
        theApp.m_strReportPath = DataPath(QStringLiteral("/rpt/"));
        QDir(QStringLiteral("dmp")).removeRecursively();
        ready = QDir().mkpath(QStringLiteral("dmp"));
    }
    ~ScopedDumpFolders() { theApp.m_strReportPath = m_reportPath; }
    ScopedDumpFolders(const ScopedDumpFolders&) = delete;
    ScopedDumpFolders& operator=(const ScopedDumpFolders&) = delete;

    bool ready = false;

private:
    QString m_reportPath;
};

// A test of a sample model unit's price detail: the program started on the sample databases, with
// the shipped report folder and an empty dump folder (set after the start, which reads the report
// folder of the settings).
class SampleUnitPriceDetailTest : public SampleModelUnitTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SampleModelUnitTest::SetUp());
        folders.emplace();
        ASSERT_TRUE(folders->ready);
    }
    void TearDown() override
    {
        folders.reset();
        SampleModelUnitTest::TearDown();
    }

    std::optional<ScopedDumpFolders> folders;
};

// The print preview window on screen; null when none is shown.
inline ReportPreviewWindow* ShownPreview()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* preview = qobject_cast<ReportPreviewWindow*>(window); preview && preview->isVisible())
            return preview;
    }
    return nullptr;
}

// The preview window's "Print" button; null when it has none.
inline QPushButton* PreviewPrintButton(const ReportPreviewWindow& preview)
{
    for (QPushButton* button : preview.findChildren<QPushButton*>()) {
        if (button->text() == u"Print")
            return button;
    }
    return nullptr;
}
