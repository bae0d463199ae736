/*
 * Turns the drawing records of a unit's modules into block references in the drawing. A block name
 * leads through the table of drawing files to a file and a layer, the definition is copied from
 * that file unless the drawing already has it, and a reference is then inserted, moved to its
 * place and put on its layer. Records depend on each other: each one placed keeps its measured box
 * in its own fields, and a later record of the module may take its position from that box, so a
 * module's records must be inserted in order. Selecting a section's graphics by a window works
 * afterwards on what stands in the drawing.
 */
#include "drawings/ProductionDrawing.h"

#include "app/CZEFApp.h"
#include "app/InterfaceText.h"
#include "app/RegistrySettings.h"
#include "drawings/DrawingEngineError.h"
#include "platform/cad/CadBlock.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadGraphic.h"
#include "platform/cad/CadLayer.h"
#include "platform/messages/MessageBox.h"
#include "platform/messages/UiTexts.h"
#include "platform/settings/Profile.h"
#include "production/infoDwg.h"
#include "production/infoPannelliSezione.h"

#include <QDir>
#include <QSet>

#include <optional>
#include <stdexcept>
#include <type_traits>

namespace {

// how a record lines its block up with the point it computes
enum HorizontalAlignment { kRightEdge = 0, kLeftEdge = 1, kCentredAcross = 2 };
// With a step of 0 only kBottomEdge, kTopEdge and kCentredUpright are told apart, and the other
// values leave the bottom at the plain y. The last two values count only for a record placed
// against another.
enum VerticalAlignment {
    kNoRelativePlacement = -1,
    kCentredUpright = 2,
    kTopEdge = 3,
    kBottomEdge = 4,
    kTopOnReferenceTop = 5,
    kBottomOnReferenceBottom = 6,
};

// Graphics of these layers belong to the unit's structure, never to a section; compared exactly,
// so "quote", "profili" and "QUOTEESECUTIVO" are not among them.
const QSet<QString> kStructuralLayers{
    QStringLiteral("ANGOLO"),      QStringLiteral("ANGOLI"),        QStringLiteral("PROFILI"),
    QStringLiteral("PROFILIOMEGA"), QStringLiteral("OMEGA"),         QStringLiteral("QUOTE"),
    QStringLiteral("QUOTESECUTIVO"), QStringLiteral("QUOTEPANNELLI"), QStringLiteral("SEZIONI"),
};

// Set on a graphic once a mirror pass has selected it, so that the next mirror pass leaves it out
// instead of turning it back.
const QString kMirrorMark = QStringLiteral("Mirror");

constexpr int kUnreadableBlockFileText = 995004;
// %1 takes the path and %2 the reason Open gave. Both are filled in by one call, so the text must
// keep both marks.
const QString kUnreadableBlockFileEnglish =
    QStringLiteral("The block drawing %1 cannot be read: %2. Its blocks are left out of the drawing.");

void ShowInsertFailed(const QString& blockName)
{
    platform::showMessage(QStringLiteral("Errore nell'inserimento del blocco %1").arg(blockName));
}

// There is no layer "": an empty name leaves the graphic where it is.
void PutOnLayer(CadGraphic& graphic, const QString& layer)
{
    // A layer the graphic does not accept ends the insertion with an exception, not with the null
    // that the other failures return.
    if (!layer.isEmpty() && !graphic.SetProperty(QStringLiteral("Layer"), layer))
        throw DrawingEngineError(InterfaceText(995000).arg(layer));
}

// the record a relative record is placed against
const infoDwg& ReferenceRecord(const infoPannelliSezione& module, int index, int step)
{
    // The step counts backwards: record 5 with step 2 refers to record 3. Both callers pass a
    // positive step, so the reference comes before the record and has had its turn to be placed.
    const int at = index - step;
    if (at < 0 || at >= module.drawings.size())
        throw std::out_of_range("a drawing record refers to one before the module's first");
    return module.drawings[at];
}

// Gives the x for the block's left edge, whichever edge the record lines up. The fraction runs
// along the module's length when the step is 0, and along the width of an earlier record when it
// is positive. A negative fraction or step, or a placement not listed, gives 0, and the caller
// does move the block there; VerticalTarget by contrast can leave a block where it is.
double HorizontalTarget(const infoDwg& record, double x, const infoPannelliSezione& module, int index, double width)
{
    const double fraction = record.reserved1;
    const qint16 step = record.mode1;
    if (fraction >= 0 && step == 0) {
        // With x 1000, length 2000, fraction 0.5 and insertX 50, p is 2050. A block 300 wide then
        // starts at 2050 by its left edge, at 1750 by its right edge and at 1900 when centred.
        const double p = x + module.length * fraction + record.insertX;
        switch (record.placement) {
        case kLeftEdge: return p;
        case kRightEdge: return p - width;
        case kCentredAcross: return p - width / 2;
        default: return 0.0;
        }
    }
    if (fraction >= 0 && step > 0) {
        const infoDwg& reference = ReferenceRecord(module, index, step);
        // valueC and valueA are the left edge and width stored when the reference was placed: with
        // 400 and 200, fraction 0 gives 400 and fraction 1 gives the right edge, 600.
        const double q = reference.valueC + reference.valueA * fraction;
        switch (record.placement) {
        case kLeftEdge: return q + record.insertX;
        case kRightEdge: return q + record.insertX - width;
        // centred on the reference, the record's own offset does not count
        case kCentredAcross: return q - width / 2;
        default: return 0.0;
        }
    }
    return 0.0;
}

// the bottom the record's block goes to; none when it keeps the engine's y
std::optional<double> VerticalTarget(const infoDwg& record, const infoPannelliSezione& module, int index,
                                     double baseY, double viewYOffset, double height)
{
    const double fraction = record.reserved2;
    const qint16 step = record.mode2;
    if (fraction < 0 || step < 0)
        return std::nullopt;
    const double y1 = record.insertY + baseY + viewYOffset;
    const qint32 alignment = record.drawCode;
    if (step == 0) {
        // own alignment; the y offset counts once more in the point along the module's height
        const double r = fraction > 0 ? y1 + module.height * fraction + record.insertY : y1;
        // With y1 100, insertY 20, module height 1000 and fraction 0.5, r is 620. A block 80 high
        // gets its bottom at 620, 540 or 580. With fraction 0, r is y1 itself.
        switch (alignment) {
        case kBottomEdge: return r;
        case kTopEdge: return r - height;
        case kCentredUpright: return r - height / 2;
        default: return y1;
        }
    }
    // Decided before the reference is looked up, so such a record does not fail on a step that
    // reaches before the module's first record.
    if (alignment == kNoRelativePlacement)
        return y1;
    const infoDwg& reference = ReferenceRecord(module, index, step);
    // the y offset twice and the view's offset again on the reference's placed bottom, as the
    // drawings always were
    const double point = reference.valueD + reference.valueB * fraction + 2 * record.insertY + viewYOffset;
    switch (alignment) {
    case kBottomEdge: return point;
    case kTopEdge: return point - height;
    case kCentredUpright: return point - height / 2;
    // These two line up with the reference's own edges, and neither the fraction nor the offsets
    // count. A reference from 100 to 150 puts a block 20 high at 130 for the tops and at 100 for
    // the bottoms.
    case kTopOnReferenceTop: return reference.valueD + reference.valueB - height;
    case kBottomOnReferenceBottom: return reference.valueD;
    default: return record.insertY + viewYOffset;
    }
}

// Keeps the box as left, width, bottom and height, the form in which later records and the scaling
// read it. It has to be called again after a step that changes the block's size.
void StorePlacedExtents(infoDwg& record, const CadGraphic& reference)
{
    const CadExtents extents = reference.Extents();
    record.valueC = extents.Min().x;
    record.valueA = extents.Width();
    record.valueD = extents.Min().y;
    record.valueB = extents.Height();
}

// A polyline's box with 0 standing for "not yet set", as the section graphics were always
// measured: a vertex at 0 does not pull the box to 0.
CadExtents VertexBox(const CadGraphic& graphic)
{
    // Vertices at x 0, 50 and 120 give a box from 50 to 120, as the minimum of 0 is replaced by
    // the next vertex.
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (int i = 0; i < graphic.VertexCount(); ++i) {
        const CadVertex& v = graphic.Vertex(i);
        if (minX > v.x || minX == 0)
            minX = v.x;
        if (v.x > maxX || maxX == 0)
            maxX = v.x;
        if (minY > v.y || minY == 0)
            minY = v.y;
        if (v.y > maxY || maxY == 0)
            maxY = v.y;
    }
    // A graphic without vertices ends up as a single point at the origin.
    CadExtents box;
    box.Add({minX, minY, 0});
    box.Add({maxX, maxY, 0});
    return box;
}

} // namespace

// Writes 1 in the type the property already holds: text stays text, a number keeps its kind, and a
// drawing without the property gets a 16-bit integer.
void ProductionDrawing::SetTileMode(CadDrawing& drawing)
{
    const QString name = QStringLiteral("TileMode");
    const CadValue* value = drawing.Properties().Find(name);
    const CadValue one = value ? std::visit(
                                     [](const auto& held) -> CadValue {
                                         using Held = std::decay_t<decltype(held)>;
                                         if constexpr (std::is_same_v<Held, QString>)
                                             return QStringLiteral("1");
                                         else
                                             return Held(1);
                                     },
                                     *value)
                               : CadValue(qint16(1));
    drawing.Properties().Add(name, one);
}

// Callers append the file name directly, so the separator has to come from the setting or from the
// file name.
QString ProductionDrawing::DrawingsFolder()
{
    return platform::profile().readText(QStringLiteral("PATH"), QStringLiteral("DWGPATH"), DefaultDrawingsFolder());
}

// The first row whose name matches, whatever its case, wins. Without a match both results are
// emptied; when the rows cannot be copied they stay as they were. Callers treat both cases as a
// missing block.
bool ProductionDrawing::FindBlockFile(const QString& blockName, QString& file, QString& layer)
{
    QList<CFileDwgADOAccessor> rows;
    if (!theApp.m_pRsDrawingFiles.CopyRows(QString(), rows))
        return false;
    for (const CFileDwgADOAccessor& row : std::as_const(rows)) {
        if (row.NOMEBLOCCO.compare(blockName, Qt::CaseInsensitive) == 0) {
            file = row.FILEDISEGNO;
            layer = row.LAYER;
            return true;
        }
    }
    file.clear();
    layer.clear();
    return false;
}

// Returns null when there is no target drawing, when the file cannot be read, or when the file
// lacks the block. Only the unreadable file sets the flag, and nothing here resets it, so the
// caller starts it at false. The pointer itself may be null.
CadBlock* ProductionDrawing::ImportBlockDefinition(const QString& path, const QString& blockName, bool* unreadable)
{
    if (!m_pDrawing)
        return nullptr;
    CadDrawing& target = *m_pDrawing;
    // A name already defined is used as it stands, without opening the file, so the path does not
    // matter from the second insertion on.
    if (CadBlock* defined = target.Block(blockName))
        return defined;

    const auto unread = [unreadable] {
        if (unreadable)
            *unreadable = true;
        return nullptr;
    };
    // Asked before opening, so that a file known to fail is not tried again for each record that
    // names it.
    if (m_missingBlocks.KnownUnreadable(path))
        return unread();
    QString reason;
    CadDrawing* source = m_application.Open(path, &reason);
    if (!source) {
        // The message depends on this being the file's first failure, while the flag is set every
        // time; it keeps callers from adding their own message.
        if (m_missingBlocks.FirstUnreadable(path))
            platform::showMessage(platform::uiText(kUnreadableBlockFileText, kUnreadableBlockFileEnglish)
                                      .arg(QDir::toNativeSeparators(path), reason),
                                  QString(), platform::MessageButtons::Ok, platform::MessageIcon::Error);
        return unread();
    }
    SetTileMode(*source);
    const CadBlock* sourceBlock = source->Block(blockName);
    if (!sourceBlock)
        return nullptr;

    // Copies, not take-outs: the block drawing stays open for the next unit and keeps its block
    // whole. A nested reference brings its own block along.
    CadGraphic* group = target.Graphics().Add();
    const CadGraphicList& graphics = sourceBlock->Graphics();
    for (int i = 0; i < graphics.Count(); ++i) {
        const CadGraphic* graphic = graphics.Item(i);
        // This only warns: the nested insertion is still copied with the rest.
        if (cadvalue::toText(*graphic->Property(QStringLiteral("M_ObjectType"))) == QLatin1String("Block insertion"))
            platform::showMessage(QStringLiteral("Blocco INTERNO A BLOCCO da esplodere! sarà impossibile salvare il "
                                                 "disegno. file: %1 blocco: %2")
                                      .arg(path, blockName));
        const QString layerName = graphic->Layer()->Name();
        // A graphic on a layer the target lacks is left out and the rest of the block is still
        // defined, so the target's layers must exist before the import.
        if (!target.Layer(layerName)) {
            platform::showMessage(QStringLiteral("Layer %1 non esiste in esecutivo.dwg ?").arg(layerName));
            continue;
        }
        std::unique_ptr<CadGraphic> copy = graphic->CopyInto(target);
        copy->SetFlagValue(0);
        group->Children().Append(std::move(copy));
    }
    CadBlock* definition = target.AddBlock(blockName, group, sourceBlock->BasePoint());
    // The group only carried the copies to AddBlock. Left in place, they would also stand in the
    // drawing as graphics of their own.
    group->Delete();
    return definition;
}

// Puts the lower left corner of what the block shows at x and at y plus the view's offset,
// wherever the block's base point lies. Returns null for an empty name and for a block that cannot
// be found, imported or inserted.
CadGraphic* ProductionDrawing::InsertBlockByName(const QString& name, double x, double y, double z, double scaleX,
                                                 double scaleY, double thirdFactor, double rotation)
{
    if (name.isEmpty())
        return nullptr;
    QString file;
    QString layer;
    if (!FindBlockFile(name, file, layer)) {
        m_missingBlocks.Add(name);
        return nullptr;
    }
    bool unreadable = false;
    if (!ImportBlockDefinition(DrawingsFolder() + file, name, &unreadable)) {
        if (!unreadable)
            ShowInsertFailed(name);
        return nullptr;
    }
    const double insertY = y + m_nViewYOffset;
    CadGraphic* reference =
        Drawing().Graphics().AddBlockReference(name, {x, insertY, z}, scaleX, scaleY, thirdFactor, rotation);
    if (!reference) {
        ShowInsertFailed(name);
        return nullptr;
    }
    PutOnLayer(*reference, layer);
    const CadPoint corner = reference->Extents().Min();
    // A block whose drawing reaches 20 to the left of its base point has its corner at 480 when
    // inserted at 500, and is moved 20 to the right.
    if (x - corner.x != 0 || insertY - corner.y != 0)
        reference->Move(x - corner.x, insertY - corner.y, 0);
    return reference;
}

// The order of steps matters: the block is aligned by its unscaled size, mirrored, measured,
// scaled from that measure, and shifted by a share of its final height. The record is changed on
// the way, as its placed box is written into it.
CadGraphic* ProductionDrawing::InsertRecordBlock(infoDwg& record, double x, const infoPannelliSezione& module,
                                                 int index, double baseY)
{
    QString file;
    QString layer;
    if (!FindBlockFile(record.blockName, file, layer)) {
        m_missingBlocks.Add(record.blockName);
        return nullptr;
    }
    bool unreadable = false;
    if (!ImportBlockDefinition(DrawingsFolder() + file, record.blockName, &unreadable)) {
        if (!unreadable)
            ShowInsertFailed(record.blockName);
        return nullptr;
    }
    CadGraphic* reference = Drawing().Graphics().AddBlockReference(record.blockName, {x, record.insertY + baseY, 0},
                                                                   1.0, 1.0, 0.0, record.rotation);
    if (!reference)
        return nullptr;

    // Measured once for both moves: the horizontal one changes neither the bottom nor the height
    // that the vertical one uses.
    const CadExtents placed = reference->Extents();
    const double left = HorizontalTarget(record, x, module, index, placed.Width());
    reference->Move(left - placed.Min().x, 0, 0);
    if (const std::optional<double> bottom =
            VerticalTarget(record, module, index, baseY, m_nViewYOffset, placed.Height()))
        reference->Move(0, *bottom - placed.Min().y, 0);

    // The reference is selected just for the mirroring. Nothing here clears an earlier selection.
    if (record.flag) {
        reference->Select();
        MirrorSelection(true);
        reference->Deselect();
    }
    // Taken after the mirroring, as the scale factors and the fixed corner below are read from
    // these fields.
    StorePlacedExtents(record, *reference);

    // a block of no width or no height has no scale that gives it a size
    const bool sized = record.valueF >= 0 && record.valueG >= 0;
    // A negative target in either direction leaves the block unscaled in both.
    if (sized && record.valueA != 0 && record.valueB != 0) {
        // A target width of 300 for a block measured at 150 gives factor 2. The lower left corner
        // is the fixed point, so the alignment by left and bottom edge survives the scaling.
        reference->Scale(record.valueF / record.valueA, record.valueG / record.valueB, 1.0,
                         CadPoint{record.valueC, record.valueD, 1.0});
        StorePlacedExtents(record, *reference);
    }
    // A value of 0.5 lifts a block 200 high by 100. The stored box is not taken again, so records
    // placed against this one go by its position before the shift.
    if (record.reserved3 != 0)
        reference->Move(0, record.reserved3 * record.valueB, 0);
    PutOnLayer(*reference, layer);
    return reference;
}

// Replaces the selection with the graphics that lie wholly inside the window, its borders
// included. The corners must come in rising order, x1 up to x2 and y1 up to y2, or nothing is
// inside.
void ProductionDrawing::SelectSectionGraphics(double x1, double y1, double x2, double y2, bool mirrorMode,
                                              qint16 sectionId)
{
    CadDrawing& drawing = Drawing();
    drawing.Selection().Clear();
    // the count is read at every step, as graphics may come and go
    for (int i = 0; i < drawing.Graphics().Count(); ++i) {
        CadGraphic* graphic = drawing.Graphics().Item(i);
        if (kStructuralLayers.contains(cadvalue::toText(*graphic->Property(QStringLiteral("Layer")))))
            continue;
        // the texts of the drawing are the blocks' names, set clear of everything once their view
        // was drawn: no later view's section takes them along
        if (graphic->Kind() == CadGraphicKind::Text)
            continue;
        if (mirrorMode) {
            const std::optional<CadValue> mark = graphic->Property(kMirrorMark);
            if (mark && cadvalue::toInt32(*mark) == 1)
                continue;
        }
        // -1 takes the graphics of every section. With another id, a graphic that carries no
        // section at all is still taken.
        if (sectionId != -1) {
            const std::optional<CadValue> section = graphic->Property(QStringLiteral("IDSECTION"));
            if (section && cadvalue::toInt32(*section) != sectionId)
                continue;
        }
        // a section's cluster is a block reference whose block is named "Gruppo<n>"
        const bool cluster = cadvalue::toText(*graphic->Property(QStringLiteral("Info"))).contains(QLatin1String("Gruppo"));
        // VertexBox sees only a graphic's own vertices, not what a block contains, so a cluster is
        // measured by its full extents.
        const CadExtents box = cluster ? graphic->Extents() : VertexBox(*graphic);
        const auto inside = [](double v, double low, double high) { return low <= v && v <= high; };
        if (inside(box.Min().x, x1, x2) && inside(box.Max().x, x1, x2) && inside(box.Min().y, y1, y2)
            && inside(box.Max().y, y1, y2)) {
            // Marked only once it has passed every test, so a graphic outside this window stays
            // free for a later mirror pass.
            if (mirrorMode)
                graphic->AddProperty(kMirrorMark, qint32(1));
            graphic->Select();
        }
    }
}
