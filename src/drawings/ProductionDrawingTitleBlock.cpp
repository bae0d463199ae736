#include "drawings/ProductionDrawing.h"

#include "offer/COffer.h"
#include "platform/cad/CadBlock.h"
#include "platform/cad/CadDimensionPicture.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadGraphic.h"
#include "platform/messages/MessageBox.h"
#include "platform/values/NumberHelpers.h"
#include "reports/ReportValueTags.h"

#include <QFileInfo>

#include <algorithm>

namespace {

const QString kTitleBlockName = QStringLiteral("Cartiglio");

// The room the title block's frame keeps for its own table beside and above the drawing, in
// units of the template: the drawing is fitted into the frame less these and then moved clear
// of the table.
constexpr double kWidthAllowance = 2130.0;
constexpr double kHeightAllowance = 800.0;
constexpr double kWidthMargin = 200.0;
constexpr double kScaleMargin = 0.1;

// The drawings of the program are named as DWG files; ours are kept in the engine's own format
// under the same base name.
QString NativeDrawingFile(const QString& dwgName)
{
    return QFileInfo(dwgName).completeBaseName() + QStringLiteral(".tcw");
}

// "/v<n>" up to the first blank after it becomes the offer's value text (a blank when it has
// none); "/d<n>" makes the whole text the print-language text n; "/vAccessorio" the accessory.
// Each tag once, looked for in the text as it was.
QString FilledText(COffer& offer, ReportValueTags& values, const QString& tagged, const QString& accessoryText)
{
    if (tagged.contains(QLatin1String("/vAccessorio"))) {
        QString accessory = accessoryText;
        return accessory.replace(QChar(0x00B3), u'3');
    }
    QString filled = tagged;
    if (const qsizetype v = tagged.indexOf(QLatin1String("/v")); v >= 0) {
        QString value = values.TagText(int(v), tagged);
        if (value.isEmpty())
            value = QStringLiteral(" ");
        qsizetype end = tagged.indexOf(u' ', v + 1);
        if (end < 0)
            end = tagged.size();
        filled = tagged.left(v) + value + tagged.mid(end);
    }
    if (const qsizetype d = tagged.indexOf(QLatin1String("/d")); d >= 0) {
        QString text;
        filled = offer.GetLanguageText(0, StringToLong(tagged.mid(d + 2)), text);
    }
    return filled;
}

// The engine keeps a text's size when it scales the text: the title block's texts grow with it.
void ScaleTextSizes(CadGraphic& group, double scale)
{
    const QString size = QStringLiteral("TextSize");
    for (int i = 0; i < group.Children().Count(); ++i) {
        CadGraphic& child = *group.Children().Item(i);
        if (child.Kind() == CadGraphicKind::Text)
            child.SetProperty(size, cadvalue::toDouble(*child.Property(size)) * scale);
    }
}

} // namespace

QString ProductionDrawing::TemplatePath()
{
    return DrawingsFolder() + NativeDrawingFile(QStringLiteral("Esecutivo.dwg"));
}

bool ProductionDrawing::StartCadEngine()
{
    const QString path = TemplatePath();
    const qint32 unitId = m_offer.Units().m_nIdUnitRow;
    if (m_pDrawing && m_nTemplateUnitId == unitId && m_pDrawing->FullName() == QFileInfo(path).absoluteFilePath())
        return true;
    if (m_pDrawing) {
        CadDrawing* previous = m_pDrawing;
        TakeDrawing(nullptr, m_nTemplateUnitId);
        m_pTitleBlock = nullptr;
        m_application.Close(previous);
    }
    QString reason;
    CadDrawing* opened = m_application.Open(path, &reason);
    if (!opened) {
        platform::showMessage(path + u'\n' + reason);
        return false;
    }
    SetTileMode(*opened);
    TakeDrawing(opened, unitId);
    PrepareTitleBlock();
    return true;
}

void ProductionDrawing::PrepareTitleBlock()
{
    CadDrawing& drawing = Drawing();
    CadGraphicList& graphics = drawing.Graphics();
    CadGraphic* group = graphics.Add();
    while (graphics.Count() > 1) {
        std::unique_ptr<CadGraphic> graphic = graphics.TakeOut(0);
        graphic->SetFlagValue(0);
        group->Children().Append(std::move(graphic));
    }
    // the block takes the group's graphics over; the empty group stays until the drawing is
    // cleared for the views
    m_pTitleBlock = drawing.AddBlock(kTitleBlockName, group, {});
}

void ProductionDrawing::PlaceTitleBlock()
{
    if (!m_pTitleBlock)
        return;
    CadDrawing& drawing = Drawing();
    // the dimensions' texts inside the frame too: the drawing's top chain stands out above it
    const CadExtents drawn = CadDimensionPicture::ShownExtents(drawing.Graphics());

    CadGraphic* reference =
        drawing.Graphics().AddBlockReference(m_pTitleBlock->Name(), {0, 0, 0}, 1.0, 1.0, 0.0, 0.0);
    CadGraphic* titleBlock = drawing.Graphics().Add();
    FillTitleBlockTexts(*titleBlock, *reference);

    const CadExtents frame = titleBlock->Extents();
    const double heightRoom = frame.Height() - kHeightAllowance;
    const double widthRoom = frame.Width() - kWidthAllowance + kWidthMargin;
    // a frame that leaves no room is placed as it is drawn
    const double scale = heightRoom > 0 && widthRoom > 0
                             ? std::max(drawn.Height() / heightRoom, drawn.Width() / widthRoom) + kScaleMargin
                             : 1.0;
    const CadPoint drawnCentre = drawn.Centre();
    const CadPoint frameCentre = frame.Centre();
    titleBlock->Move(drawnCentre.x - frameCentre.x, drawnCentre.y - frameCentre.y, 0);
    titleBlock->Scale(scale, scale, 0);
    ScaleTextSizes(*titleBlock, scale);
    titleBlock->Move(-(kWidthAllowance - kWidthMargin) / 2 * scale, kHeightAllowance / 2 * scale, 0);
    drawing.Selection().Clear();
}

void ProductionDrawing::FillTitleBlockTexts(CadGraphic& target, CadGraphic& reference)
{
    TitleBlockValues().BeginRun();
    ResolveBlockTexts(reference, target, QString());
    reference.Delete();
}

ReportValueTags& ProductionDrawing::TitleBlockValues()
{
    if (!m_titleBlockValues)
        m_titleBlockValues = std::make_unique<ReportValueTags>(m_offer);
    return *m_titleBlockValues;
}

void ProductionDrawing::ResolveBlockTexts(CadGraphic& container, CadGraphic& block, const QString& accessoryText)
{
    std::vector<std::unique_ptr<CadGraphic>> graphics;
    while (container.Children().Count() > 0)
        graphics.push_back(container.Children().TakeOut(0));
    if (container.Kind() == CadGraphicKind::BlockReference) {
        CadDrawing& drawing = container.Drawing();
        if (const CadBlock* source = drawing.Block(container.BlockName())) {
            for (int i = 0; i < source->Graphics().Count(); ++i) {
                std::unique_ptr<CadGraphic> placed = source->Graphics().Item(i)->CopyInto(drawing);
                placed->Transform(container.Placement());
                graphics.push_back(std::move(placed));
            }
        }
    }
    for (std::unique_ptr<CadGraphic>& graphic : graphics) {
        if (graphic->Kind() == CadGraphicKind::Text) {
            const QString tagged = cadvalue::toText(graphic->Property(QStringLiteral("Info")).value_or(QString()));
            graphic->SetProperty(QStringLiteral("Info"), FilledText(m_offer, TitleBlockValues(), tagged, accessoryText));
        }
        graphic->SetFlagValue(0);
        block.Children().Append(std::move(graphic));
    }
}
