/*
 * Builds a palette of section buttons from the section kind table and turns clicks into requests
 * to the main frame. The constructor creates the widgets and registers the view with the document;
 * OnInitialUpdate then adds pictures, colours and texts, and from there on each resize lays the
 * palette out again. A click goes through OnSectionButton, which looks the id up, lets
 * HeatRecoveryRefusal veto the two recovery buttons and passes the row's type to AddSection.
 * Headings and buttons are kept in maps filled from the same tables that later methods loop over,
 * so those lookups find a widget.
 */
#include "ui/CSelSectionView.h"

#include "offer/CZEFDoc.h"
#include "app/InterfaceText.h"
#include "app/widgets/AppImages.h"
#include "controls/CLabel.h"
#include "controls/CTrackLookButton.h"
#include "offer/COffer.h"
#include "platform/messages/MessageBox.h"
#include "platform/uikit/CommandRouter.h"
#include "platform/values/ColorRef.h"
#include "sections/base/SectionKinds.h"
#include "sections/recovery/CRecupStaticoSect.h"
#include "ui/CMainFrame.h"
#include "ui/CommandIds.h"

#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>
#include <vector>

namespace {

using Button = CSelSectionView::PaletteButton;
using H = CSelSectionView::Heading;

// The buttons in the kind table's order.
std::vector<Button> MakePalette()
{
    std::vector<Button> palette;
    for (const SectionKind& kind : SectionKinds::All()) {
        // A kind whose paletteButton is 0 has no button and gets no row.
        if (kind.paletteButton != 0)
            palette.push_back({kind.paletteButton, kind.typeCode, kind.nameText, kind.normalImage,
                               kind.hotImage, kind.heading, kind.shownInPalette});
    }
    return palette;
}

const std::vector<Button>& Palette()
{
    // Built on the first call and unchanged afterwards, so the pointers from FindButton and the
    // span from PaletteTable stay valid.
    static const std::vector<Button> palette = MakePalette();
    return palette;
}

// the headings from the top down, with the text of each caption
struct HeadingText
{
    H heading;
    int text;
};
constexpr HeadingText kHeadings[] = {
    {H::MixingChambersHeading, 10040}, {H::FiltersHeading, 10010}, {H::CoilsHeading, 10020},
    {H::HumidifiersHeading, 10030},    {H::HeatRecoveryHeading, 10050}, {H::VariousHeading, 10100},
};
constexpr int kTemplateButtonText = 26280;
constexpr int kTemplateButtonImage = 4;

constexpr quint32 kHeadingBackground = colorRefFromRgb(193, 193, 193);
constexpr quint32 kHeadingText = colorRefFromRgb(0, 0, 128);

// refusals of a heat recovery
constexpr int kSplitSectionPresent = 30210;
constexpr int kSecondPartPresent = 30230;
constexpr int kModelWithoutPlate = 30240;

constexpr int kButtonSize = 38;  // a 32-pixel picture with its frame
constexpr int kButtonsPerRow = 3;
constexpr int kMargin = 2;

QString ImagePath(int image)
{
    return QStringLiteral(":/images/palette/%1.svg").arg(image);
}

} // namespace

std::span<const Button> CSelSectionView::PaletteTable()
{
    return Palette();
}

const Button* CSelSectionView::FindButton(int id)
{
    const std::vector<Button>& palette = Palette();
    const auto it = std::find_if(palette.begin(), palette.end(), [id](const Button& row) { return row.id == id; });
    return it != palette.end() ? &*it : nullptr;
}

QString CSelSectionView::ToolTipText(int id)
{
    const Button* row = FindButton(id);
    return row ? InterfaceText(row->nameText).left(kMaxToolTipLength) : QString();
}

CSelSectionView::CSelSectionView(CMainFrame& frame, QWidget* parent)
    : QWidget(parent)
    , m_frame(frame)
    , m_pTemplateButton(new QPushButton(this))
{
    setObjectName(QStringLiteral("SectionPalette"));
    for (const HeadingText& heading : kHeadings) {
        auto* label = new CLabel(this);
        label->setObjectName(QStringLiteral("Heading%1").arg(int(heading.heading)));
        m_headings.insert(heading.heading, label);
    }
    for (const Button& row : Palette()) {
        auto* button = new CTrackLookButton(this);
        button->setObjectName(QStringLiteral("SectionButton%1").arg(row.id));
        button->SetNoMargin(true);
        button->setVisible(row.shown);
        // The id is captured by value, and the row is looked up again on each click.
        connect(button, &CTrackLookButton::clicked, this, [this, id = row.id] { OnSectionButton(id); });
        m_buttons.insert(row.id, button);
    }
    // the way to the start sheet's new-offer and new-unit pages
    m_pTemplateButton->setObjectName(QStringLiteral("TemplateButton"));
    connect(m_pTemplateButton, &QPushButton::clicked, this,
            [this] { m_frame.Commands().execute(CommandId::StartSheet); });
    m_frame.GetDocument().AddView(this);
    // Called directly because resizeEvent skips the layout until OnInitialUpdate has run.
    LayOut();
}

CSelSectionView::~CSelSectionView()
{
    // Pairs with AddView in the constructor; the document must not keep a pointer to a destroyed
    // view.
    m_frame.GetDocument().RemoveView(this);
}

void CSelSectionView::OnInitialUpdate()
{
    m_bInitialized = true;
    for (const Button& row : Palette()) {
        CTrackLookButton* button = m_buttons.value(row.id);
        const QString normal = ImagePath(row.normalImage);
        button->LoadBitmaps(normal, ImagePath(row.hotImage), normal);
        button->setVisible(row.shown);
    }
    for (CLabel* heading : std::as_const(m_headings))
        heading->SetBkColor(kHeadingBackground).SetTextColor(kHeadingText).SetFontBold(true);
    m_pTemplateButton->setIcon(AppImages::MainToolbarImages().icon(kTemplateButtonImage));
    QFont font(QStringLiteral("Verdana"), 10, QFont::Black);
    m_pTemplateButton->setFont(font);
    QPalette palette = m_pTemplateButton->palette();
    palette.setColor(QPalette::ButtonText, colorFromColorRef(kHeadingText));
    m_pTemplateButton->setPalette(palette);
    TranslateCaptions();
    LayOut();
}

void CSelSectionView::OnUpdate(DocumentView*, int hint, const UpdateHint*)
{
    // No new layout is needed here: LayOut works from the font height and the width, not from the
    // texts.
    if (hint == HintLanguageChanged)
        TranslateCaptions();
}

void CSelSectionView::TranslateCaptions()
{
    for (const HeadingText& heading : kHeadings)
        m_headings.value(heading.heading)->setText(InterfaceText(heading.text));
    m_pTemplateButton->setText(InterfaceText(kTemplateButtonText));
    for (const Button& row : Palette())
        m_buttons.value(row.id)->setToolTip(ToolTipText(row.id));
}

void CSelSectionView::OnSectionButton(int id)
{
    const Button* row = FindButton(id);
    if (!row)
        return;
    if (id == kPlateRecoveryButton || id == kRotaryRecoveryButton) {
        // A result other than 0 is both the refusal and the number of the text to show; nothing is
        // added then.
        if (const int refusal = HeatRecoveryRefusal(id)) {
            platform::showMessage(InterfaceText(refusal));
            return;
        }
    }
    AddSection(row->type);
}

int CSelSectionView::HeatRecoveryRefusal(int id) const
{
    COffer* offer = m_frame.GetDocument().GetOffer();
    // Without an offer there is nothing to check, so the click passes on to AddSection.
    if (!offer)
        return 0;
    // Runs before the split index and mark are read, so the checks see the state after
    // renumbering.
    offer->RenumberSections(false);
    // An index alone does not refuse: it must also lead to an existing section, otherwise the next
    // checks decide.
    if (offer->Unit().m_nSplitIndex >= 0 && offer->GetSection(offer->Unit().m_nSplitIndex))
        return kSplitSectionPresent;
    // Here -1 stands for no mark; any other position refuses.
    if (offer->Unit().m_nSplitMarkPos != -1)
        return kSecondPartPresent;
    // The model check concerns the plate button only; a rotary recovery skips it.
    if (id == kPlateRecoveryButton && !CRecupStaticoSect::FitsModel(offer->Unit().m_nIdModel))
        return kModelWithoutPlate;
    return 0;
}

void CSelSectionView::AddSection(int type)
{
    // The type code travels in the same number as the kOwnAddition bits.
    m_frame.OnAddSection(CMainFrame::kOwnAddition | quint32(type), CMainFrame::kAfterSelection);
}

void CSelSectionView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_bInitialized)
        LayOut();
}

// Each heading takes the whole width; the offered buttons of its kinds follow in rows of three.
void CSelSectionView::LayOut()
{
    const int headingHeight = fontMetrics().height() + 4;
    int y = 0;
    for (const HeadingText& heading : kHeadings) {
        m_headings.value(heading.heading)->setGeometry(0, y, width(), headingHeight);
        y += headingHeight + kMargin;
        int column = 0;
        for (const Button& row : Palette()) {
            CTrackLookButton* button = m_buttons.value(row.id);
            // isHidden tells whether the button itself was hidden. isVisible would also be false
            // while the pane is not yet on screen, and the layout made in the constructor would
            // then skip every button.
            if (row.heading != heading.heading || button->isHidden())
                continue;
            // With a margin of 2 and a size of 38, the three columns start at x = 2, 42 and 82.
            button->setGeometry(kMargin + column * (kButtonSize + kMargin), y, kButtonSize, kButtonSize);
            // A full row moves y down at once. With four buttons, the third adds 40 and resets the
            // column, and the fourth starts the next row.
            if (++column == kButtonsPerRow) {
                column = 0;
                y += kButtonSize + kMargin;
            }
        }
        // Closes a row that is only partly filled. After exactly three buttons column is 0 again,
        // so no empty row is added.
        if (column != 0)
            y += kButtonSize + kMargin;
        y += kMargin;
    }
    const int buttonHeight = headingHeight + 4;
    m_pTemplateButton->setGeometry(kMargin, y, width() - 2 * kMargin, buttonHeight);
    // The height depends on the font and the offered buttons, not on the width, so setting it from
    // a resize does not lead to another change of height.
    setMinimumHeight(y + buttonHeight + kMargin);
}
