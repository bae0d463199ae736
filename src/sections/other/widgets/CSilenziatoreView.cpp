/*
 * Shows a silencer section: its options in the grid, its length and pressure drop, and initially
 * hidden controls for the octave bands, the splitter length and the passage width. The constructor
 * lays out the form once; after that UpdateData(false) copies the section's values into the edits,
 * and OnGridValueChanged calls it after each change in the grid. Saving only formats the grid
 * rows, because the number edits created here are read-only.
 */
#include "sections/other/widgets/CSilenziatoreView.h"

#include "controls/CEditH.h"
#include "controls/CLabel.h"
#include "platform/uikit/DialogUnits.h"
#include "platform/values/ColorRef.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/base/SectionUnit.h"
#include "sections/base/widgets/FormControls.h"
#include "sections/other/CSilenziatore.h"
#include "sections/base/widgets/FormTexts.h"

#include <QFrame>
#include <QLabel>

#include <cmath>

namespace {

constexpr int kPressureDropText = 14630;
constexpr int kSplitterLengthText = 96000;
constexpr int kPassageWidthText = 96010;
constexpr int kBandsText = 96020;
const quint32 kBandsCaptionColor = colorRefFromRgb(0, 0, 128);
// the passage between two splitters, as the section computes its splitters
constexpr int kPassageWidthMm = 100;

constexpr const char* kBands[] = {"63", "125", "250", "500", "1000", "2000", "4000", "8000"};

CEditH* NumberEdit()
{
    auto* edit = new CEditH;
    edit->setReadOnly(true);
    edit->KeepArrowCursor();
    edit->setAlignment(Qt::AlignCenter);
    return edit;
}

QString Whole(double value)
{
    // Truncated first because formatting with no decimals would round: 899.7 is shown as 899, not
    // 900.
    return QString::number(std::trunc(value), 'f', 0);
}

} // namespace

CSilenziatoreView::CSilenziatoreView(CZEFDoc* document, QWidget* parent)
    : CBaseGrid(document, kDialogId, parent)
{
    LayOutDialog242();
}

// Positions in dialog units of the form's font, as the dialog template gives them.
void CSilenziatoreView::LayOutDialog242()
{
    // Must precede the DialogUnits object, which takes its scale from font(); a font set later
    // would leave the positions scaled for the old one.
    setFont(QFont(QStringLiteral("Verdana"), 8));
    const platform::DialogUnits units(font());
    setMinimumSize(units.toPixels(0, 0, 426, 189).size());
    const auto place = [&](QWidget& control, int id, QRect rect, bool visible) {
        PlaceControl(*this, units, control, id, rect, visible);
    };

    const FormHeader header{.grid = {7, 7, 236, 110},
                            .lengthCaption = {251, 9, 100, 8},
                            .length = {356, 7, 60, 12},
                            .viewButton = {356, 170, 60, 14},
                            .title = {251, 40, 165, 77}};
    header.Place(*this, units, Grid(), m_title);
    place(MakeTextControl<QLabel>(kPressureDropText), IDC_PRESSURE_DROP_CAPTION, {251, 24, 100, 8}, true);
    place(*NumberEdit(), IDC_PRESSURE_DROP, {356, 22, 60, 12}, true);

    // the octave bands: frequencies above, attenuation below, one column a band
    auto* box = new QFrame;
    box->setFrameShape(QFrame::StyledPanel);
    place(*box, IDC_BANDS, {7, 123, 300, 48}, false);
    // Positions are relative to the box, not to the form. The children are placed as visible, yet
    // they stay out of sight as long as their parent box is hidden.
    const auto inBox = [&](QWidget& control, int id, QRect rect) { PlaceControl(*box, units, control, id, rect, true); };
    auto* caption = new CLabel;
    ShowTextNumber(*caption, kBandsText);
    caption->SetTextColor(kBandsCaptionColor).SetFontBold(true);
    inBox(*caption, 0, {4, 3, 200, 8});
    inBox(*new QLabel(QStringLiteral("f (Hz)")), 0, {4, 16, 28, 8});
    inBox(*new QLabel(QStringLiteral("dB")), 0, {4, 30, 28, 8});
    for (int band = 0; band < 8; ++band) {
        // Columns are 32 units apart: the last starts at 34 + 7 * 32 = 258 and ends at 288, inside
        // the box's 300. The edits take the eight consecutive ids from IDC_FIRST_BAND, which must
        // stay free of other controls.
        const int x = 34 + band * 32;
        auto* frequency = new QLabel(QString::fromLatin1(kBands[band]));
        frequency->setAlignment(Qt::AlignCenter);
        inBox(*frequency, 0, {x, 16, 30, 8});
        inBox(*NumberEdit(), IDC_FIRST_BAND + band, {x, 28, 30, 12});
    }

    place(MakeTextControl<QLabel>(kSplitterLengthText), IDC_SPLITTER_LENGTH_CAPTION, {251, 125, 100, 8}, false);
    place(*NumberEdit(), IDC_SPLITTER_LENGTH, {356, 123, 60, 12}, false);
    place(MakeTextControl<QLabel>(kPassageWidthText), IDC_PASSAGE_WIDTH_CAPTION, {251, 140, 100, 8}, false);
    place(*NumberEdit(), IDC_PASSAGE_WIDTH, {356, 138, 60, 12}, false);
}

bool CSilenziatoreView::UpdateData(bool save)
{
    // A form without a section counts as success and keeps what it shows.
    if (!m_pSect)
        return true;
    if (save) {
        Grid().FormatAllRows();
        return true;
    }
    CBaseSect& silencer = *m_pSect;
    const auto show = [this](int id, const QString& text) { qobject_cast<CEditH*>(Control(id))->setText(text); };
    show(IDC_LENGTH, Whole(silencer.GetLength()));
    // The format rounds where Whole truncates: a drop of 45.6 is shown as 46, a length of 45.6 as
    // 45.
    show(IDC_PRESSURE_DROP, QString::asprintf("%.0f", silencer.GetPressureDrop()));
    show(IDC_SPLITTER_LENGTH, QString::number(TruncateToInt32(silencer.m_dLength)));
    show(IDC_PASSAGE_WIDTH, QString::number(kPassageWidthMm));
    Grid().LoadAccessoryValues();
    return true;
}

void CSilenziatoreView::OnGridValueChanged(int row, int parameter)
{
    CBaseGrid::OnGridValueChanged(row, parameter);
    if (!m_pSect)
        return;
    const int kind = Grid().RowKind(row);
    // Only the length option affects the rest of the unit. A silencer without a unit skips this
    // step but still has its own fields refreshed below.
    if (SectionUnit* offer = m_pSect->m_pUnit; offer && kind == CSilenziatore::kLengthKind) {
        offer->UpdateViews(m_pSect->GetPosition() < offer->GetSplitIndex(), m_pSect->m_place.onTop);
        // the unit's length changes with the section's
        NotifyGridValueChanged();
    }
    // Comes last, after the unit's views have been updated, so the edits show the values the
    // section holds by then.
    UpdateData(false);
}
