#pragma once

#include "app/CZEFApp.h"
#include "platform/grid/CCoreGrid.h"
#include "reports/CPrnGridView.h"
#include "support/SourceTree.h"

#include <QList>
#include <QStringList>
#include <memory>

// The small page layouts of the report tests.
inline const QString kLayouts = CheckoutPath(QStringLiteral("/tests/reports/layouts/"));

// A page of 44 columns whose rows hold the given texts from column 1 on.
inline std::unique_ptr<CCoreGrid> MakePage(const QList<QStringList>& rows)
{
    auto page = std::make_unique<CCoreGrid>();
    page->SetColCount(CPrnGridView::kColumns);
    page->SetRowCount(int(rows.size()));
    for (int row = 1; row <= rows.size(); ++row) {
        for (int col = 1; col <= rows[row - 1].size(); ++col)
            page->SetValueRange(GridRange(row, col), rows[row - 1][col - 1]);
    }
    return page;
}

inline std::unique_ptr<CCoreGrid> BlankPage(int rows)
{
    return MakePage(QList<QStringList>(rows));
}

// The report and picture folders of the tests, for as long as the object lives.
class ScopedReportFolders
{
public:
    ScopedReportFolders() : m_saved{theApp.m_strReportPath, theApp.m_strBmpPath}
    {
        theApp.m_strReportPath = kLayouts;
        theApp.m_strBmpPath = QStringLiteral("bmp/");
    }
    ~ScopedReportFolders()
    {
        theApp.m_strReportPath = m_saved.first;
        theApp.m_strBmpPath = m_saved.second;
    }
    ScopedReportFolders(const ScopedReportFolders&) = delete;
    ScopedReportFolders& operator=(const ScopedReportFolders&) = delete;

private:
    std::pair<QString, QString> m_saved;
};

