#include "drawings/widgets/CProduzioneDwgView.h"

#include "app/CHintObj.h"
#include "app/DocumentHint.h"
#include "app/InterfaceText.h"
#include "drawings/ProductionViewSheets.h"
#include "offer/COffer.h"
#include "offer/CZEFDoc.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadGraphicList.h"
#include "platform/cad/CadRenderer.h"
#include "platform/messages/MessageBox.h"
#include "platform/print/OutputFiles.h"
#include "platform/print/PrinterDevice.h"
#include "platform/uikit/WaitCursor.h"
#include "reports/PreviewPages.h"
#include "reports/widgets/ReportPreviewWindow.h"

#include <QFileDialog>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>

#include <algorithm>
#include <tuple>

namespace {

constexpr double kMmPerInch = 25.4;
// the preview's page: A4 landscape, the margins of the drawing's PDF page
constexpr double kPageWidthMm = 297.0;
constexpr double kPageHeightMm = 210.0;
constexpr double kPageMarginMm = 10.0;
// around the whole drawing, of the window's shorter side, as on a printed page
constexpr double kExtentsMargin = 0.02;
// a bar's arrow moves a tenth of the window
constexpr int kLinesPerPage = 10;

constexpr int kTextSaveDrawing = 996202;    // the save dialog's caption
constexpr int kTextDxfFiles = 996203;       // its file types: "DXF drawings (*.dxf)"
constexpr int kTextNativeFiles = 996204;    // "ZEF drawings (*.tcw)"
constexpr int kTextDwgFiles = 996205;       // "DWG drawings (*.dwg)"

// What a print of the view holds: the six views one to a sheet when it shows them, else the
// drawing as it stands.
QList<const CadDrawing*> PrintedPages(const CadDrawing& shown, const ProductionViewSheets& sheets)
{
    if (sheets.Count() == 0)
        return {&shown};
    QList<const CadDrawing*> pages;
    for (int i = 0; i < sheets.Count(); ++i)
        pages.append(&sheets.Sheet(i));
    return pages;
}

// The pages of the view as the print preview shows them: A4 landscape, drawn anew each time one
// is asked for from the drawings they were made of when the preview opened.
class DrawingPreviewPages : public PreviewPages
{
public:
    DrawingPreviewPages(COffer& offer, const ProductionDrawing& drawing)
        : m_sheets(offer, drawing), m_pages(PrintedPages(*drawing.m_pDrawing, m_sheets))
    {
    }

    int PageCount() override { return int(m_pages.size()); }
    QImage PageImage(int page, int dpi) override
    {
        if (page < 0 || page >= m_pages.size())
            return QImage();
        const auto pixels = [dpi](double mm) { return qRound(mm / kMmPerInch * dpi); };
        QImage image(pixels(kPageWidthMm), pixels(kPageHeightMm), QImage::Format_ARGB32_Premultiplied);
        // the drawing's pens and texts keep their size on paper at any zoom of the preview
        const int dotsPerMetre = qRound(dpi / kMmPerInch * 1000.0);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        image.fill(Qt::white);
        QPainter painter(&image);
        const int margin = pixels(kPageMarginMm);
        CadRenderer(*m_pages[page]).PaintPage(painter, QRectF(image.rect().adjusted(margin, margin, -margin, -margin)));
        return image;
    }

private:
    const ProductionViewSheets m_sheets;
    const QList<const CadDrawing*> m_pages;
};

} // namespace

CProduzioneDwgView::CProduzioneDwgView(CZEFDoc& document, QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_document(document)
    , m_drawing(*document.GetOffer(), document.m_dDimensionTextHeight)
{
    setObjectName(QStringLiteral("ProductionDrawingView"));
    // the right button's release opens the drawing's own menu; the frame's stays away
    setContextMenuPolicy(Qt::PreventContextMenu);
    m_drawing.m_onRedrawn = [this](bool resetCamera, bool invalidate) { OnRedrawn(resetCamera, invalidate); };
    m_document.AddView(this);
}

CProduzioneDwgView::~CProduzioneDwgView()
{
    m_document.RemoveView(this);
}

CProduzioneDwgView* CProduzioneDwgView::CreatePane(QWidget* frame, CZEFDoc& document)
{
    auto* view = new CProduzioneDwgView(document, frame);
    view->setGeometry(0, 0, 300, 300);
    view->hide();
    return view;
}

void CProduzioneDwgView::OnInitialUpdate()
{
    m_dZoomFactor = 1.0;
    SetScrollSizes(QSize(100, 500));
}

bool CProduzioneDwgView::OnRefreshViews()
{
    if (!StartCadEngine())
        return false;
    const COffer& offer = *m_document.GetOffer();
    m_drawing.m_dDimensionTextHeight = DimensionTextHeight(offer.GetSectionCount(), offer.Figures().m_dUnitLength);
    return true;
}

bool CProduzioneDwgView::StartCadEngine()
{
    const platform::WaitCursor wait;
    return m_drawing.StartCadEngine();
}

double CProduzioneDwgView::DimensionTextHeight(int sectionCount, double unitLengthMm)
{
    double height = sectionCount < kFewSections ? 50.0 : sectionCount < kSomeSections ? 55.0 : 60.0;
    if (unitLengthMm > kLongUnitMm)
        height += 10.0;
    if (unitLengthMm > kVeryLongUnitMm)
        height += 25.0;
    return height;
}

void CProduzioneDwgView::RegenerateDrawing()
{
    m_dZoomFactor = 1.0;
    SetScrollSizes(viewport()->size());
    if (!m_drawing.m_pDrawing)
        return;
    const platform::WaitCursor wait;
    m_drawing.RegenerateDrawing();
    ZoomToExtents();
    viewport()->update();
}

void CProduzioneDwgView::ToggleLayers(int layerSelector, int options)
{
    m_drawing.ToggleLayers(layerSelector, options);
}

void CProduzioneDwgView::OnRedrawFromEditor()
{
    m_document.UpdateAllViews(nullptr, HintProductionViewRequest);
}

void CProduzioneDwgView::OnZoomOut()
{
    if (!m_drawing.m_pDrawing)
        return;
    m_dZoomFactor = std::min(m_dZoomFactor, 1.0) * kZoomStep * kZoomStep;
    if (m_dZoomFactor < kSmallestZoom) {
        ZoomToExtents();
        m_dZoomFactor = 1.0;
        SetScrollSizes(viewport()->size());
        viewport()->update();
        return;
    }
    ApplyZoom();
}

void CProduzioneDwgView::OnZoomIn()
{
    if (!m_drawing.m_pDrawing)
        return;
    m_dZoomFactor = std::max(m_dZoomFactor, 1.0) / kZoomStep;
    if (m_dZoomFactor > kLargestZoom) {
        m_dZoomFactor = 1.0;
        m_drawing.DrawCurrentView();
        ResetCamera();
        return;
    }
    ApplyZoom();
}

void CProduzioneDwgView::ApplyZoom()
{
    m_camera.SetZoom(m_dZoomFactor);
    // the magnified picture is as much larger than the window; a smaller one needs no bars
    const QSize client = viewport()->size();
    SetScrollSizes(m_dZoomFactor > 1.0 ? (QSizeF(client) * m_dZoomFactor).toSize() : client);
    CentreScrollBars();
    viewport()->update();
}

void CProduzioneDwgView::ResetCamera()
{
    m_camera.Reset();
    ZoomToExtents();
    SetScrollSizes(viewport()->size());
    viewport()->update();
}

void CProduzioneDwgView::ZoomToExtents()
{
    const CadExtents extents = m_drawing.m_pDrawing ? m_drawing.m_pDrawing->Graphics().Extents() : CadExtents();
    // the extents hold a text's insertion point only: a margin leaves room for the text
    const QRectF window(viewport()->rect());
    const double margin = kExtentsMargin * std::min(window.width(), window.height());
    m_camera.ZoomToExtents(extents, window.adjusted(margin, margin, -margin, -margin));
    m_camera.SetDeviceRect(window);
}

void CProduzioneDwgView::FitCameraToWindow()
{
    m_camera.SetDeviceRect(QRectF(viewport()->rect()));
    if (m_dZoomFactor == 1.0)
        ResetCamera();
}

void CProduzioneDwgView::SetScrollSizes(const QSize& total)
{
    m_scrollSize = total;
    const QSize client = viewport()->size();
    m_bSettingScroll = true;
    for (const auto& [bar, totalPixels, clientPixels] :
         {std::tuple{horizontalScrollBar(), total.width(), client.width()},
          std::tuple{verticalScrollBar(), total.height(), client.height()}}) {
        bar->setRange(0, std::max(0, totalPixels - clientPixels));
        bar->setPageStep(std::max(1, clientPixels));
        bar->setSingleStep(std::max(1, clientPixels / kLinesPerPage));
    }
    m_bSettingScroll = false;
}

void CProduzioneDwgView::CentreScrollBars()
{
    m_bSettingScroll = true;
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()})
        bar->setValue((bar->minimum() + bar->maximum()) / 2);
    m_bSettingScroll = false;
}

void CProduzioneDwgView::OnRedrawn(bool resetCamera, bool invalidate)
{
    // a view drawn anew is seen whole
    if (resetCamera) {
        m_dZoomFactor = 1.0;
        ResetCamera();
    }
    if (invalidate)
        viewport()->update();
}

bool CProduzioneDwgView::PrintDrawing(bool askPrinter)
{
    if (!m_drawing.m_pDrawing)
        return false;
    platform::print::PrinterDevice device = platform::print::applicationPrinter();
    if (askPrinter && !platform::print::askPrinter(device))
        return false;
    QPrinter printer(QPrinter::HighResolution);
    device.applyTo(printer);
    return PrintOn(printer);
}

bool CProduzioneDwgView::PrintOn(QPrinter& printer) const
{
    if (!m_drawing.m_pDrawing)
        return false;
    const ProductionViewSheets sheets(*m_document.GetOffer(), m_drawing);
    return CadRenderer::PrintPages(printer, PrintedPages(*m_drawing.m_pDrawing, sheets));
}

void CProduzioneDwgView::PrintOnDC(QPainter& painter, const QRectF& rect) const
{
    if (m_drawing.m_pDrawing)
        CadRenderer(*m_drawing.m_pDrawing).PaintPage(painter, rect);
}

void CProduzioneDwgView::OnPrintPreview()
{
    if (m_drawing.m_pDrawing)
        ShowPreview(std::make_unique<DrawingPreviewPages>(*m_document.GetOffer(), m_drawing),
                    [this] { PrintDrawing(true); }, this);
}

void CProduzioneDwgView::SaveDrawingAs()
{
    if (!m_drawing.m_pDrawing)
        return;
    QFileDialog dialog(this, InterfaceText(kTextSaveDrawing));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({InterfaceText(kTextDxfFiles), InterfaceText(kTextNativeFiles), InterfaceText(kTextDwgFiles)});
    dialog.selectFile(m_drawing.DefaultFileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    m_drawing.SaveDrawingAs(dialog.selectedFiles().constFirst());
}

bool CProduzioneDwgView::SaveDrawingToFolder(qint32 request)
{
    return m_drawing.SaveDrawingToFolder(request);
}

bool CProduzioneDwgView::OpenDrawingFile(const QString& path)
{
    const bool opened = m_drawing.OpenDrawingFile(path);
    ResetCamera();
    return opened;
}

void CProduzioneDwgView::OnUpdate(DocumentView*, int hint, const UpdateHint* object)
{
    switch (hint) {
    case HintProductionProfilesOnly:
    case HintProductionView:
    case HintProductionCurrentView:
    case HintProductionSimplified: {
        const auto* value = dynamic_cast<const CHintObj*>(object);
        platform::reportExceptions([&] { m_drawing.ApplyHint(hint, value ? value->m_nValue : 0); });
        return;
    }
    default:
        return;
    }
}

bool CProduzioneDwgView::OnCmdMsg(int id, platform::CommandState* state)
{
    // the router asks with a state whether the view takes the command, and runs it without
    const bool run = state == nullptr;
    switch (id) {
    case kZoomOut:
        if (run)
            OnZoomOut();
        return true;
    case kZoomIn:
        if (run)
            OnZoomIn();
        return true;
    case kSaveDrawingAs:
        if (run)
            SaveDrawingAs();
        return true;
    case kPrintPreview:
    case kFilePrintPreview:
        if (run)
            OnPrintPreview();
        return true;
    case kFilePrint:
    case kFilePrintDirect:
        if (run)
            PrintDrawing(id == kFilePrint);
        return true;
    default:
        return OnMenuCommand(id, state);
    }
}

void CProduzioneDwgView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), Qt::white);
    if (!m_drawing.m_pDrawing)
        return;
    if (m_camera.DeviceRect() != QRectF(viewport()->rect()))
        FitCameraToWindow();
    CadRenderer(*m_drawing.m_pDrawing).Paint(painter, m_camera);
}

void CProduzioneDwgView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // the bars keep their picture size; the camera takes the window's at the next paint
    SetScrollSizes(m_scrollSize);
}

void CProduzioneDwgView::scrollContentsBy(int dx, int dy)
{
    if (m_bSettingScroll || (dx == 0 && dy == 0))
        return;
    // the camera moves as far in the drawing as the bar moved on the window: the picture follows
    const double scale = m_camera.Scale();
    if (dy != 0)
        m_camera.Pan(0.0, dy / scale);
    else
        m_camera.Pan(-dx / scale, 0.0);
    viewport()->update();
}
