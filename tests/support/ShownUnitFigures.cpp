#include "support/ShownUnitFigures.h"

#include "app/AppGlobals.h"
#include "app/CLanguage.h"
#include "app/CZEFApp.h"
#include "offer/COffer.h"
#include "offer/CZEFDoc.h"
#include "platform/grid/CCoreGrid.h"
#include "platform/uikit/PropertyList.h"
#include "reports/CPrnGridView.h"
#include "support/SourceTree.h"
#include "ui/CMainFrame.h"
#include "ui/CMyDialogBar.h"
#include "ui/CWorkspacePropsBar.h"

#include <utility>

namespace {

// the print texts of the unit page's labels
constexpr int kLengthLabel = 994115;
constexpr int kWeightLabel = 994118;
// the page's value column beside them
constexpr int kValueColumn = 13;

QString ValueBeside(const CCoreGrid& page, int labelText)
{
    QString label;
    g_PrintLanguage.GetText(labelText, label);
    for (int row = 1; row <= page.GetRowCount(); ++row) {
        if (page.GetValueRowCol(row, 1).trimmed() == label.trimmed())
            return page.GetValueRowCol(row, kValueColumn).trimmed();
    }
    return QStringLiteral("no \"%1\" on the page").arg(label);
}

} // namespace

ShownUnitFigures ShownUnitFigures::Of(CMainFrame& window)
{
    COffer& offer = *window.GetDocument().GetOffer();
    ShownUnitFigures shown;
    const CMyDialogBar& bar = *window.GetUnitBar();
    shown.dimensions = bar.Text(CMyDialogBar::Dimensions);
    shown.weight = bar.Text(CMyDialogBar::Weight);
    shown.price = bar.Text(CMyDialogBar::Price);
    const platform::PropertyList& pane = *window.GetPropertiesPane()->GetPropertyList();
    if (CWorkspacePropsBar::ModuleGroup < pane.GetGroupCount()) {
        for (int row = 0; row < pane.GetPropertyCount(CWorkspacePropsBar::ModuleGroup); ++row)
            shown.modules.append(pane.GetPropertyValue(CWorkspacePropsBar::ModuleGroup, row));
    }
    // the unit page alone, as the print lays it out from the shipped page
    const QString reportPath = std::exchange(theApp.m_strReportPath, DataPath(QStringLiteral("/rpt/")));
    CPrnGridView print;
    print.AddCoverPages(offer, nullptr);
    theApp.m_strReportPath = reportPath;
    shown.printedLength = ValueBeside(print.GetGrid(), kLengthLabel);
    shown.printedWeight = ValueBeside(print.GetGrid(), kWeightLabel);
    return shown;
}

QString ShownUnitFigures::BarLength() const
{
    return dimensions.startsWith(u'L') ? dimensions.section(u'x', 0, 0).mid(1).remove(u',') : QString();
}

std::ostream& operator<<(std::ostream& os, const ShownUnitFigures& f)
{
    return os << qPrintable(QStringLiteral("bar %1 %2 %3, pane [%4], printed L%5 %6 kg")
                          .arg(f.dimensions, f.weight, f.price, f.modules.join(u','), f.printedLength, f.printedWeight));
}

void PrintTo(const ShownUnitFigures& figures, std::ostream* os)
{
    *os << figures;
}
