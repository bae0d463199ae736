/*
 * Lays out the multi-zone page and moves values between its controls and the CMultizonaSect behind
 * m_pSect. LoadPage hands the section to the grid and builds the rows, then UpdateData fills in
 * the values. A change in the grid passes through the base class before the rest of the program is
 * notified, and the document's hints trigger saving or showing.
 */
#include "sections/coils/widgets/CMultizonaTab1.h"

#include "controls/CEditH.h"
#include "controls/CLabel.h"
#include "platform/uikit/DialogUnits.h"
#include "platform/values/ColorRef.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/base/widgets/FormControls.h"
#include "sections/coils/CMultizonaSect.h"

#include <QIntValidator>
#include <QLabel>
#include <QPushButton>

namespace {

const quint32 kTitleColor = colorRefFromRgb(0, 0, 128);

} // namespace

CMultizonaTab1::CMultizonaTab1(CZEFDoc* document, QWidget* parent)
    : CBaseGrid(document, kDialogId, parent)
{
    LayOutDialog199();
}

// Positions in dialog units of the form's font, as the dialog template gives them.
void CMultizonaTab1::LayOutDialog199()
{
    setFont(QFont(QStringLiteral("Verdana"), 8));
    const platform::DialogUnits units(font());
    // The minimum leaves a margin around the lowest and rightmost controls: the buttons end at 110
    // + 14 = 124 of 130 units, the title at 251 + 165 = 416 of 426.
    setMinimumSize(units.toPixels(0, 0, 426, 130).size());
    const auto place = [&](QWidget& control, int id, QRect rect, bool visible) {
        PlaceControl(*this, units, control, id, rect, visible);
    };
    place(Grid(), IDC_GRID, {7, 7, 236, 110}, true);
    m_title.setWordWrap(true);
    m_title.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(m_title, IDC_TITLE, {251, 7, 165, 77}, true);

    auto* outlets = new CEditH;
    outlets->setAlignment(Qt::AlignCenter);
    // The upper bound is the largest qint16, so a number accepted here survives the narrowing cast
    // in UpdateData.
    outlets->setValidator(new QIntValidator(0, 32767, outlets));
    place(*new QLabel(QStringLiteral("Numero partenze")), IDC_OUTLETS_CAPTION, {251, 92, 70, 8}, false);
    place(*outlets, IDC_OUTLETS, {324, 90, 30, 12}, false);
    place(*new QLabel(QStringLiteral("(max 5)")), IDC_OUTLETS_LIMIT, {358, 92, 40, 8}, false);
    place(*new QPushButton(QStringLiteral("OK")), IDOK, {302, 110, 50, 14}, false);
    place(*new QPushButton(QStringLiteral("Annulla")), IDCANCEL, {358, 110, 50, 14}, false);
}

void CMultizonaTab1::OnInitialUpdate()
{
    CBaseGrid::OnInitialUpdate();
    m_title.SetTextColor(kTitleColor).SetFontBold(false);
}

void CMultizonaTab1::LoadPage()
{
    // The grid needs its section before the accessory rows are loaded; the chosen values come
    // last, through UpdateData(false), once there are rows to hold them.
    Grid().SetSection(m_pSect);
    Grid().LoadAccessoryRows();
    Grid().update();
    Grid().FormatAllRows();
    UpdateData(false);
}

bool CMultizonaTab1::UpdateData(bool save)
{
    auto* section = dynamic_cast<CMultizonaSect*>(m_pSect);
    // A missing section or one of another type counts as success, with nothing copied in either
    // direction.
    if (!section)
        return true;
    auto* outlets = qobject_cast<CEditH*>(Control(IDC_OUTLETS));
    if (save) {
        Grid().FormatAllRows();
        bool ok = false;
        // Surrounding blanks are dropped, so " 4 " gives 4, while an empty field fails the
        // conversion.
        const int typed = outlets->text().trimmed().toInt(&ok);
        // a number still being typed leaves the section's as it was
        if (ok)
            section->outlets = qint16(typed);
        return true;
    }
    outlets->setText(QString::number(section->outlets));
    Grid().LoadAccessoryValues();
    return true;
}

void CMultizonaTab1::OnUpdate(DocumentView* sender, int hint, const UpdateHint* object)
{
    // The two hints handled here do not reach the base class; the others are passed on unchanged.
    switch (hint) {
    case HintWriteControls:
        UpdateData(true);
        break;
    case HintRecompute:
        UpdateData(false);
        break;
    default:
        CBaseGrid::OnUpdate(sender, hint, object);
        break;
    }
}

void CMultizonaTab1::OnGridValueChanged(int row, int parameter)
{
    // The base class handles the change first, so that the notification goes out after its work is
    // done. Without a section nobody is notified.
    CBaseGrid::OnGridValueChanged(row, parameter);
    if (m_pSect)
        NotifySectionChanged();
}
