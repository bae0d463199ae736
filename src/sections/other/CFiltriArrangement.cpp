// The arrangement of a filter section: which catalogue cells fill the face of the section's unit
// part, in which groups, and the stages, face area and bank size that follow from them.
#include "sections/other/CFiltri.h"

#include "app/CZEFApp.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionChangedNotifier.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

namespace {

constexpr int kNoArrangementText = 166640;
// without a row template, the room left between two rows of cells
constexpr double kRowGapMm = 2.5;
// the room kept above the extra row of cells
constexpr double kRowCellClearanceMm = 50.0;
// what the second size may leave over beside the main columns, beyond the two widths' difference
constexpr double kColumnToleranceMm = 30.0;
// the least room above the main rows that second-size rows take one main row for
constexpr double kHeightStripMinMm = 50.0;
// the second bank's cells
constexpr int kSecondBankDepthMm = 48;
constexpr int kCodeLength = 25;
constexpr int kDescriptionLength = 50;

CFiltriADOAccessor& CurrentRow()
{
    return theApp.m_accFilters;
}

bool FindModel(const QString& criteria)
{
    return theApp.FindFilter(criteria, 2);
}

void ClearCatalogueFilter()
{
    theApp.FindFilter(QString(), 2);
}

// The sizes of the current catalogue row with and without its frame, mm.
struct FramedCell
{
    int outerHeight = 0, outerWidth = 0;
    int innerHeight = 0, innerWidth = 0;
};

FramedCell FramedCellOfCurrentRow()
{
    const CFiltriADOAccessor& row = CurrentRow();
    if (row.IDDIMTELAIO == 0)
        return {row.DIMA, row.DIMB, row.DIMA, row.DIMB};
    return {std::max(row.DIMA, row.DIMATEL), std::max(row.DIMB, row.DIMBTEL), std::min(row.DIMA, row.DIMATEL),
            std::min(row.DIMB, row.DIMBTEL)};
}

qint32 TemplateAt(const CFiltri& filter, int index)
{
    if (index < 0 || index >= int(filter.m_modelCells.sizeTemplateIds.size()))
        return 0;
    return filter.m_modelCells.sizeTemplateIds[std::size_t(index)];
}

// The second template stands in for a main template of 0.
qint32 MainTemplateId(const CFiltri& filter)
{
    const qint32 main = TemplateAt(filter, filter.m_kind.mainTemplate);
    if (main != 0)
        return main;
    return std::max(TemplateAt(filter, filter.m_kind.secondTemplate), 0);
}

// The row and corner templates exist only with an index and an id.
qint32 OptionalTemplateId(const CFiltri& filter, int index)
{
    return index == -1 ? 0 : std::max(TemplateAt(filter, index), 0);
}

enum class TemplateUse { Main, Second, Row, Corner };

// Makes the first model of the section's type and efficiency with the template's cell size the
// cache's current row. False when the template is not in the catalogue or no model matches: the
// current row then belongs to another model.
bool FindTemplateModel(const CFiltri& filter, qint32 templateId, TemplateUse use)
{
    if (templateId <= 0 || !FindModel(QStringLiteral("IDFILTRO = %1").arg(templateId)))
        return false;
    // the template's own type and size at the section's efficiency
    if (use == TemplateUse::Corner || filter.GetTypeCode() == CFiltri::AbsoluteFilter) {
        const QString pattern = use == TemplateUse::Second ? QStringLiteral("IDFILTRO = %1 ; EFFICIENZA = %2")
                                                           : QStringLiteral("IDFILTRO = %1;EFFICIENZA = %2");
        return FindModel(pattern.arg(templateId).arg(filter.m_choices.efficiency));
    }
    const CFiltriADOAccessor& sample = CurrentRow();
    QString criteria = QStringLiteral("TIPO = %1 and EFFICIENZA = %2 and DIMA = %3 and DIMB = %4")
                           .arg(filter.m_kind.catalogueType)
                           .arg(filter.m_choices.efficiency)
                           .arg(sample.DIMA)
                           .arg(sample.DIMB);
    if (filter.m_choices.depthMm != 0)
        criteria += QStringLiteral(" and DIMC = %1").arg(filter.m_choices.depthMm);
    if (filter.m_choices.subrange != 0)
        criteria += QStringLiteral(" and SUBRANGE = %1 ").arg(filter.m_choices.subrange);
    return FindModel(criteria);
}

// One run of the model selection over the face of the section's part.
class ModelSelection
{
public:
    ModelSelection(CFiltri& filter, QList<CFiltri::ResultFiltro>& candidates)
        : m_filter(filter), m_candidates(candidates), m_height(filter.GetHeightWithService()),
          m_width(filter.GetWidthWithService())
    {
    }

    void Run()
    {
        m_filter.AdjustSizeTemplates(m_height, m_width, m_filter.m_modelCells.sizeTemplateIds);
        if (PlaceMainCells())
            PlaceSecondCells();
        ClearCatalogueFilter();
    }

private:
    using Group = CFiltri::CellGroup;

    void Append()
    {
        if (m_filter.AcceptCandidate(m_c))
            m_candidates.append(m_c);
    }

    // The main cells and the extra row; false when not one main column fits.
    bool PlaceMainCells()
    {
        if (!FindTemplateModel(m_filter, MainTemplateId(m_filter), TemplateUse::Main))
            return false;
        m_c = {};
        const FramedCell a = FramedCellOfCurrentRow();
        m_outA = a.outerHeight;
        m_outB = a.outerWidth;
        if (m_outA <= 0 || m_outB <= 0)
            return false;
        m_c.columnsA = TruncateToInt32(m_width / m_outB);
        if (m_c.columnsA == 0)
            return false;
        CFiltri::FillCandidateModel(m_c, Group::A, a.innerWidth, a.innerHeight);
        m_c.rowsA = TruncateToInt32(m_height / m_outA);
        // a roll filter's one row is kept even where the face is lower
        if (m_filter.GetTypeCode() == CFiltri::RollFilter)
            m_c.rowsA = std::max(m_c.rowsA, 1);
        PlaceRowCells();
        m_c.countA = m_c.rowsA * m_c.columnsA;
        return true;
    }

    // The extra row of C cells across the main columns, which may take the last main row.
    void PlaceRowCells()
    {
        if (FindTemplateModel(m_filter, OptionalTemplateId(m_filter, m_filter.m_kind.rowTemplate), TemplateUse::Row)) {
            const CFiltriADOAccessor& row = CurrentRow();
            m_c.rowsC = 1;
            CFiltri::FillCandidateModel(m_c, Group::C, row.DIMB, row.DIMA);
            if (m_c.rowsA > 0 && m_c.rowsA * m_outA + m_c.heightC > m_height - kRowCellClearanceMm)
                --m_c.rowsA;
            m_c.countC = m_c.rowsC * m_c.columnsA;
        } else if (m_c.rowsA > 1 && m_height - m_c.rowsA * m_outA < (m_c.rowsA - 1) * kRowGapMm) {
            --m_c.rowsA;
        }
    }

    void PlaceSecondCells()
    {
        const qint32 secondId = std::max(TemplateAt(m_filter, m_filter.m_kind.secondTemplate), 0);
        if (!FindTemplateModel(m_filter, secondId, TemplateUse::Second)) {
            Append();
            return;
        }
        const FramedCell b = FramedCellOfCurrentRow();
        m_c.columnsB = m_c.rowsB = 0;
        bool done = false;
        if (b.outerHeight == m_outA && m_filter.m_arrangement.stages[1].cellCount == 0) {
            WidthStrip(b);
            done = true;
        }
        if (b.outerWidth == m_outB && b.outerHeight > 0
            && TruncateToInt32((m_height - (m_c.rowsA - 1) * m_outA) / b.outerHeight) >= 1) {
            HeightStrip(b);
            done = true;
        }
        if (!done && b.outerHeight > 0) {
            CFiltri::FillCandidateModel(m_c, Group::B, b.innerWidth, b.innerHeight);
            SecondRowsAboveMain(b);
            // the free width takes one column of turned B cells
            if (m_c.leftWidth == b.outerHeight && m_outA == b.outerWidth)
                m_c.countB += m_c.rowsA;
            Append();
        }
        if (m_c.columnsB == 0 && m_c.rowsB == 0) {
            m_c.leftWidth = TruncateToInt32(m_width - m_c.outerWidthA * m_c.columnsA);
            m_c.leftHeight = TruncateToInt32(m_height - m_c.outerHeightA * m_c.rowsA);
            Append();
        }
    }

    // B cells as high as A: columns beside the main columns (or, for the same model, rows above
    // them), and the corner cells where the B columns meet the extra row.
    void WidthStrip(const FramedCell& b)
    {
        CFiltri::FillCandidateModel(m_c, Group::B, b.innerWidth, b.innerHeight);
        if (m_c.idB == m_c.idA) {
            m_c.rowsB = RowsAboveMain(b);
        } else {
            m_c.columnsB = SecondColumns(b);
            if (m_c.columnsB == 0) {
                RemoveMainColumn(b);
                const double tolerance = std::abs(m_outB - b.outerWidth) + kColumnToleranceMm;
                while (m_c.columnsA > 0
                       && (m_width - m_c.columnsA * m_outB) - m_c.columnsB * b.outerWidth > tolerance)
                    RemoveMainColumn(b);
            }
            PlaceCornerCells(b);
        }
        m_c.countB = m_c.rowsA * m_c.columnsB;
        m_c.leftWidth = TruncateToInt32(m_width - (m_c.outerWidthA * m_c.columnsA + m_c.outerWidthB * m_c.columnsB));
        m_c.leftHeight = TruncateToInt32(m_height - m_c.outerHeightA * m_c.rowsA - m_c.heightC * m_c.rowsC);
        if (m_c.leftWidth > 0 && m_filter.AcceptCandidate(m_c))
            m_candidates.append(m_c);
        else
            m_c.columnsB = m_c.rowsB = 0;
    }

    int SecondColumns(const FramedCell& b) const
    {
        return b.outerWidth > 0 ? TruncateToInt32((m_width - m_c.columnsA * m_outB) / b.outerWidth) : 0;
    }

    void RemoveMainColumn(const FramedCell& b)
    {
        --m_c.columnsA;
        m_c.countA = m_c.rowsA * m_c.columnsA;
        m_c.columnsB = SecondColumns(b);
        if (m_c.countC > 0)
            m_c.countC = m_c.columnsA * m_c.rowsC;
    }

    void PlaceCornerCells(const FramedCell& b)
    {
        if (!FindTemplateModel(m_filter, OptionalTemplateId(m_filter, m_filter.m_kind.cornerTemplate),
                               TemplateUse::Corner))
            return;
        const CFiltriADOAccessor& corner = CurrentRow();
        m_c.columnsD = 1;
        CFiltri::FillCandidateModel(m_c, Group::D, corner.DIMB, corner.DIMA);
        m_c.countD = m_c.columnsD * m_c.rowsC;
        if ((m_height - m_c.rowsA * m_outA) - b.outerHeight >= corner.DIMA) {
            ++m_c.rowsC;
            m_c.countD = m_c.rowsC * m_c.columnsB;
            if (m_c.countC > 0)
                m_c.countC = m_c.rowsC * m_c.columnsA;
        }
    }

    // B cells as wide as A in rows above the main rows; one main row gives way when that leaves
    // too little room for a B row but too much to waste.
    void HeightStrip(const FramedCell& b)
    {
        CFiltri::FillCandidateModel(m_c, Group::B, b.innerWidth, b.innerHeight);
        const double aboveOneRowLess = (m_height - (m_c.rowsA - 1) * m_outA) - b.outerHeight;
        if (m_c.rowsA > 1 && aboveOneRowLess >= kHeightStripMinMm && aboveOneRowLess < m_outA) {
            --m_c.rowsA;
            m_c.countA = m_c.rowsA * m_c.columnsA;
        }
        SecondRowsAboveMain(b);
        Append();
    }

    // The rows that fit above the main rows and the extra row of C cells, which stands in the
    // same face unless a second bank takes its place; none where a roll filter's one row is
    // higher than the face.
    int RowsAboveMain(const FramedCell& b) const
    {
        const double extraRow = m_filter.m_choices.secondBank ? 0.0 : double(m_c.heightC) * m_c.rowsC;
        const double free = m_height - m_c.rowsA * m_outA - extraRow;
        return std::max(TruncateToInt32(free / b.outerHeight), 0);
    }

    void SecondRowsAboveMain(const FramedCell& b)
    {
        m_c.rowsB = RowsAboveMain(b);
        m_c.countB = m_c.rowsB * m_c.columnsA;
        m_c.leftWidth = TruncateToInt32(m_width - m_c.outerWidthA * m_c.columnsA);
        m_c.leftHeight = TruncateToInt32(m_height - (m_c.outerHeightA * m_c.rowsA + m_c.outerHeightB * m_c.rowsB));
    }

    CFiltri& m_filter;
    QList<CFiltri::ResultFiltro>& m_candidates;
    const double m_height; // mm
    const double m_width;
    CFiltri::ResultFiltro m_c;
    int m_outA = 0; // the main cell's framed height and width, mm
    int m_outB = 0;
};

// A stage's cells of a catalogue model, their size written "width x height x depth".
void TakeCells(FilterStage& stage, int count, qint32 modelId, int widthMm, int heightMm, int depthMm)
{
    stage.cellCount = count;
    stage.modelId = modelId;
    stage.sizeText = QStringLiteral("%1 x %2 x %3").arg(widthMm).arg(heightMm).arg(depthMm);
    stage.cellWidthMm = qint16(widthMm);
    stage.cellHeightMm = qint16(heightMm);
    stage.depthMm = qint16(depthMm);
}

// A group of the candidate as a stage takes it. The extra row and the corner cells have no
// frame of their own: their stages keep the cell flow, frame and frame code they had.
struct GroupCells
{
    int count;
    qint32 id;
    const QString& priceCode;
    int width, height, depth;
    int rows, columns;
    int outerHeight, outerWidth, frameDepth;
    const QString& articleCode;
    const QString& description;
    double weight;
    bool framed = false;
    qint32 flow = 0, frame = 0;
    QString frameCode = {};
    double frameWeight = 0.0;
};

void TakeGroup(FilterStage& stage, const GroupCells& group, const CFiltri::ResultFiltro& candidate)
{
    TakeCells(stage, group.count, group.id, group.width, group.height, group.depth);
    if (group.framed) {
        stage.cellFlowM3h = group.flow;
        stage.frameId = group.frame;
        stage.frameCode = group.frameCode;
        stage.frameWeightKg = group.frameWeight;
    }
    stage.priceCode = group.priceCode;
    stage.rows = group.rows;
    stage.columns = group.columns;
    stage.outerHeightMm = qint16(group.outerHeight);
    stage.outerWidthMm = qint16(group.outerWidth);
    stage.frameDepthMm = qint16(group.frameDepth);
    stage.articleCode = group.articleCode;
    stage.description = group.description;
    stage.cellWeightKg = group.weight;
    stage.dropCoefficient = candidate.dropCoefficient;
    stage.dropExponent = candidate.dropExponent;
}

bool HoldsCells(const CFiltri::ResultFiltro& candidate)
{
    return candidate.countA != 0 || candidate.countB != 0 || candidate.countC != 0 || candidate.countD != 0;
}

constexpr double kMmPerM = 1000.0;

} // namespace

void CFiltri::SetCellSelection(qint16 tipo, std::array<qint16, 4> templateIndexes, qint32 efficiency)
{
    m_kind.catalogueType = tipo;
    m_kind.mainTemplate = templateIndexes[0];
    m_kind.secondTemplate = templateIndexes[1];
    m_kind.rowTemplate = templateIndexes[2];
    m_kind.cornerTemplate = templateIndexes[3];
    m_choices.efficiency = efficiency;
}

void CFiltri::SelectFilterModels(bool, QList<ResultFiltro>& candidates)
{
    ModelSelection(*this, candidates).Run();
}

void CFiltri::FillCandidateModel(ResultFiltro& candidate, CellGroup group, int widthMm, int heightMm)
{
    const CFiltriADOAccessor& row = CurrentRow();
    const bool framed = row.IDDIMTELAIO != 0;
    const int outerB = framed ? std::max(row.DIMB, row.DIMBTEL) : row.DIMB;
    const int outerA = framed ? std::max(row.DIMA, row.DIMATEL) : row.DIMA;
    const bool upright = widthMm == row.DIMB;
    const QString priceCode = row.CODPREZZO.left(kCodeLength);
    const QString articleCode = row.CODARTICOLO.left(kCodeLength);
    const QString description = row.DESCRIZIONE.left(kDescriptionLength);
    const double frameWeight = framed ? row.PESOTELAIO : 0.0;
    const auto takeMain = [&](qint32& id, qint32& frame, qint32& width, qint32& height, qint32& depth, qint32& flow,
                              QString& frameCode, QString& article, QString& price, QString& text,
                              qint32& outerWidth, qint32& outerHeight, qint32& frameDepth, double& weight,
                              double& frameKg) {
        id = row.IDFILTRO;
        frame = row.IDDIMTELAIO;
        width = widthMm;
        height = heightMm;
        depth = row.DIMC;
        flow = row.PORTATA;
        frameCode = row.CODPREZZOTELAIO.left(kCodeLength);
        article = articleCode;
        price = priceCode;
        text = description;
        outerWidth = upright ? outerB : outerA;
        outerHeight = upright ? outerA : outerB;
        frameDepth = framed ? row.DIMCTEL : 0;
        weight = row.PESO;
        frameKg = frameWeight;
        candidate.dropCoefficient = row.COEFFPERDITA;
        candidate.dropExponent = row.ESPPERDITA;
    };
    // the row and corner cells keep no frame, flow or drop of their own
    const auto takeCorner = [&](qint32& id, qint32& width, qint32& height, qint32& depth, QString& article,
                                QString& price, QString& text, double& weight) {
        id = row.IDFILTRO;
        weight = row.PESO;
        width = widthMm;
        height = heightMm;
        depth = row.DIMC;
        article = articleCode;
        price = priceCode;
        text = description;
    };
    ResultFiltro& c = candidate;
    switch (group) {
    case CellGroup::A:
        takeMain(c.idA, c.frameA, c.widthA, c.heightA, c.depthA, c.flowA, c.frameCodeA, c.articleCodeA, c.priceCodeA,
                 c.descriptionA, c.outerWidthA, c.outerHeightA, c.frameDepthA, c.weightA, c.frameWeightA);
        break;
    case CellGroup::B:
        takeMain(c.idB, c.frameB, c.widthB, c.heightB, c.depthB, c.flowB, c.frameCodeB, c.articleCodeB, c.priceCodeB,
                 c.descriptionB, c.outerWidthB, c.outerHeightB, c.frameDepthB, c.weightB, c.frameWeightB);
        break;
    case CellGroup::C:
        takeCorner(c.idC, c.widthC, c.heightC, c.depthC, c.articleCodeC, c.priceCodeC, c.descriptionC, c.weightC);
        break;
    case CellGroup::D:
        takeCorner(c.idD, c.widthD, c.heightD, c.depthD, c.articleCodeD, c.priceCodeD, c.descriptionD, c.weightD);
        break;
    }
}

int CFiltri::LookupStageModel(int stage, int widthMm, int heightMm, int depthMm, int count, int efficiency, int tipo)
{
    FilterStage& target = m_arrangement.stages.at(std::size_t(stage));
    const bool found =
        FindModel(QStringLiteral("TIPO = %1 and EFFICIENZA = %2 and DIMA = %3 and DIMB = %4 and DIMC = %5")
                      .arg(tipo)
                      .arg(efficiency)
                      .arg(heightMm)
                      .arg(widthMm)
                      .arg(depthMm))
        || FindModel(QStringLiteral("TIPO = %1 and EFFICIENZA = %2 AND DIMA = %3 and DIMB = %4 and DIMC = %5")
                         .arg(tipo)
                         .arg(efficiency)
                         .arg(widthMm)
                         .arg(heightMm)
                         .arg(depthMm));
    // the current row would belong to another model
    if (!found) {
        target = FilterStage{};
        return 0;
    }
    const CFiltriADOAccessor& row = CurrentRow();
    TakeCells(target, count, row.IDFILTRO, widthMm, heightMm, row.DIMC);
    target.cellFlowM3h = row.PORTATA;
    target.frameId = row.IDDIMTELAIO;
    target.frameCode = row.CODPREZZOTELAIO.left(kCodeLength);
    target.frameWeightKg = row.IDDIMTELAIO != 0 ? row.PESOTELAIO : 0.0;
    target.cellWeightKg = row.PESO;
    target.priceCode = row.CODPREZZO.left(kCodeLength);
    target.articleCode = row.CODARTICOLO.left(kCodeLength);
    target.description = row.DESCRIZIONE.left(kDescriptionLength);
    target.dropCoefficient = row.COEFFPERDITA;
    target.dropExponent = row.ESPPERDITA;
    return count * row.PORTATA;
}

void CFiltri::CalcFilterArrangement()
{
    m_arrangement.bankHeightM = 0.0;
    QList<ResultFiltro> candidates;
    SelectFilterModels(false, candidates);
    if (NeedsReselection(candidates))
        SelectFilterModels(false, candidates);

    // a face that holds no cell is no arrangement
    if (candidates.isEmpty() || !HoldsCells(candidates.first())) {
        for (FilterStage& stage : m_arrangement.stages) {
            stage.cellCount = 0;
            stage.UpdateSummary();
        }
        m_arrangement.faceAreaM2 = m_arrangement.bankWidthM = 0.0;
        SetCalcError(kNoArrangementText);
        if (m_pView)
            NotifySectionViewRefresh(*this, 0, false);
        ClearCatalogueFilter();
        return;
    }
    SetCalcError(0);
    if (m_pView)
        NotifySectionViewRefresh(*this, 0, false);
    const ResultFiltro& r = candidates.first();

    const double mm2 = kMmPerM * kMmPerM;
    const double cellsWidth = double(r.widthA) * r.columnsA + double(r.widthB) * r.columnsB;
    m_arrangement.faceAreaM2 = (double(r.heightB) * r.rowsB + double(r.heightA) * r.rowsA) * cellsWidth / mm2;
    if (!m_choices.secondBank)
        m_arrangement.faceAreaM2 += cellsWidth * r.heightC * r.rowsC / mm2;

    // the bank by its frames when a main or second cell has one
    const bool framed = r.outerHeightA > 0 && (r.frameA > 0 || r.frameB > 0);
    const double bankWidth = framed ? double(r.outerWidthB) * r.columnsB + double(r.outerWidthA) * r.columnsA
                                    : double(r.widthB) * r.columnsB + double(r.widthA) * r.columnsA;
    const double bankHeight = framed ? double(r.outerHeightB) * r.rowsB + double(r.outerHeightA) * r.rowsA
                                     : double(r.heightB) * r.rowsB + double(r.heightA) * r.rowsA;
    m_arrangement.bankWidthM = bankWidth / kMmPerM;
    m_arrangement.bankHeightM = bankHeight / kMmPerM;

    // a column of turned B cells beside the bank
    if (GetTypeCode() != CellFilter && r.countB > r.columnsA * r.rowsB && r.rowsB > 0) {
        m_arrangement.bankWidthM += r.outerHeightB / kMmPerM;
        m_arrangement.faceAreaM2 += double(r.heightB) * r.widthB * r.rowsA / mm2;
    }
    m_arrangement.faceAreaM2 = std::max(m_arrangement.faceAreaM2,
                           (double(r.widthB) * r.heightB * r.countB + double(r.widthA) * r.heightA * r.countA) / mm2);

    if (!m_choices.secondBank) {
        m_arrangement.bankHeightM = (bankHeight + double(r.heightC) * r.rowsC) / kMmPerM;
    } else {
        // the prefilter: a cell under each A and B cell
        m_arrangement.stages[2].cellCount = m_arrangement.stages[3].cellCount = 0;
        LookupStageModel(2, r.widthA, r.heightA, kSecondBankDepthMm, r.countA, m_choices.secondBankEfficiency,
                         m_kind.secondBankType);
        if (r.countB != 0)
            LookupStageModel(3, r.widthB, r.heightB, kSecondBankDepthMm, r.countB, m_choices.secondBankEfficiency,
                             m_kind.secondBankType);
    }

    TakeGroup(m_arrangement.stages[0],
              {r.countA, r.idA, r.priceCodeA, r.widthA, r.heightA, r.depthA, r.rowsA, r.columnsA, r.outerHeightA,
               r.outerWidthA, r.frameDepthA, r.articleCodeA, r.descriptionA, r.weightA, true, r.flowA, r.frameA, r.frameCodeA,
               r.frameWeightA},
              r);
    TakeGroup(m_arrangement.stages[1],
              {r.countB, r.idB, r.priceCodeB, r.widthB, r.heightB, r.depthB, r.rowsB, r.columnsB, r.outerHeightB,
               r.outerWidthB, r.frameDepthB, r.articleCodeB, r.descriptionB, r.weightB, true, r.flowB, r.frameB, r.frameCodeB,
               r.frameWeightB},
              r);
    m_arrangement.stages[0].rows += r.rowsB;
    m_arrangement.stages[0].columns += r.columnsB;

    // with a second bank, stages 2 and 3 hold the prefilter: the extra row has no stage of its own
    if (!m_choices.secondBank) {
        if (r.rowsC < 1) {
            for (FilterStage* stage : {&m_arrangement.stages[2], &m_arrangement.stages[3]})
                stage->cellCount = stage->rows = stage->columns = 0;
        } else {
            if (r.idC > 0) {
                m_arrangement.stages[0].rows += r.rowsC;
                TakeGroup(m_arrangement.stages[2],
                          {r.countC, r.idC, r.priceCodeC, r.widthC, r.heightC, r.depthC, r.rowsC, r.columnsA, r.heightC,
                           r.widthC, r.frameDepthB, r.articleCodeC, r.descriptionC, r.weightC},
                          r);
            }
            if (r.idD > 0)
                TakeGroup(m_arrangement.stages[3],
                          {r.countD, r.idD, r.priceCodeD, r.widthD, r.heightD, r.depthD, r.rowsC, r.columnsD, r.heightD,
                           r.widthD, r.depthD, r.articleCodeD, r.descriptionD, r.weightD},
                          r);
        }
    }
    for (FilterStage& stage : m_arrangement.stages)
        stage.UpdateSummary();
    m_state.loaded = true;
    ClearCatalogueFilter();
}

// The roll filter's one cell is priced by the unit model, not chosen from the catalogue.
bool CFiltri::CanChangeTo(bool flag)
{
    if (!flag)
        return true;
    for (FilterStage& stage : m_arrangement.stages)
        stage.cellCount = 0;
    if (GetTypeCode() != RollFilter)
        CalcFilterArrangement();
    return IsComplete();
}

bool CFiltri::IsComplete()
{
    return CBaseSectGrid::IsComplete() && GetCalcError() == 0;
}
