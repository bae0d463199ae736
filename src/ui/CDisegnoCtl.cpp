/*
 * Records the offer's current unit into a picture file, or reads a stored picture, and paints the
 * result in a frame. RenderUnitDrawing and ShowPicture both fill m_picture and request a repaint.
 * paintEvent then tells three states apart by m_picture and m_missing: a picture, a failed read,
 * or neither.
 */
#include "ui/CDisegnoCtl.h"

#include "app/AppGlobals.h"
#include "app/CPicture.h"
#include "offer/COffer.h"
#include "platform/messages/UiTexts.h"
#include "platform/uikit/Draw3d.h"

#include <QPainter>

namespace {

const QString kPictureName = QStringLiteral("Disegno.emf");

} // namespace

CDisegnoCtl::CDisegnoCtl(QWidget* parent) : QWidget(parent)
{
}

CDisegnoCtl::~CDisegnoCtl() = default;

void CDisegnoCtl::RenderUnitDrawing()
{
    if (!m_pOffer)
        return;
    // The two globals are changed for the recording only and put back before its result is tested,
    // so the early return leaves them as found.
    const bool scaled = g_bDrawScaled;
    const bool fitToWidth = g_bDrawPrintScaled;
    g_bDrawPrintScaled = g_bPrintScaledPrn;
    g_bDrawScaled = true;
    m_pOffer->ComputeUnitHeight();
    const bool recorded = m_pOffer->RecordUnitPicture(CPicture::FileFor(kPictureName), QRect(QPoint(0, 0), QPoint(0, 50)));
    g_bDrawScaled = scaled;
    g_bDrawPrintScaled = fitToWidth;
    if (!recorded)
        return;
    // a new holder: the picture layer keeps a file it has read by its name
    auto picture = std::make_unique<CEMF>();
    // A failed load leaves the old picture and m_missing untouched, whereas ShowPicture drops the
    // old picture.
    if (picture->Load(kPictureName)) {
        m_picture = std::move(picture);
        m_missing = false;
    }
    update();
}

bool CDisegnoCtl::ShowPicture(const QString& path)
{
    auto picture = std::make_unique<CEMF>();
    if (picture->Load(path))
        m_picture = std::move(picture);
    else
        m_picture.reset();
    m_missing = m_picture == nullptr;
    update();
    return m_picture != nullptr;
}

void CDisegnoCtl::ClearPicture()
{
    m_picture.reset();
    m_missing = false;
    update();
}

void CDisegnoCtl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect client = rect();
    painter.fillRect(client.adjusted(3, 3, -3, -3), Qt::white);
    if (!m_picture && !m_missing)
        return;
    platform::draw3dRect(painter, client, Qt::white, QColor(128, 128, 128));
    if (!m_picture) {
        painter.setPen(QColor(128, 128, 128));
        painter.drawText(client, Qt::AlignCenter | Qt::TextWordWrap, platform::uiText(907012, QStringLiteral("No picture")));
        return;
    }
    const QRect area = client.adjusted(5, 5, -15, -15);
    QRect placed = COffer::FitUnitPicture(QSize(m_picture->GetWidth(this), m_picture->GetHeight(this)), area);
    // setRight and setBottom shrink the rectangle without moving it: in a control 200 wide,
    // right() is 199 and the picture ends at 196 at most.
    placed.setRight(std::min(placed.right(), client.right() - 3));
    placed.setBottom(std::min(placed.bottom(), client.bottom() - 3));
    m_picture->Draw(painter, placed);
}
