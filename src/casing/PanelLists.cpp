#include "casing/PanelLists.h"

#include "casing/ModuleFaces.h"
#include "offer/COffer.h"
#include "production/CasingModel.h"
#include "production/FaceLabels.h"
#include "sections/base/CBaseSect.h"
#include "sections/base/SectionTypeCodes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

constexpr double kSideDivisionHeightMm = 1870.0;  // height of the division on the long sides
constexpr double kOmegaWidthMm = 50.0;
constexpr double kMinRemainingWidthMm = 90.0;     // less than this left over takes no division
constexpr double kMinLastPieceMm = 250.0;         // a narrower last piece is shared with the one before
constexpr double kUpperPieceStepMm = 1870.0;      // vertical omega step on the upper pieces
constexpr double kDrawingSizeToleranceMm = 0.1;
constexpr int kTopIndex = 4;
constexpr int kBottomIndex = 5;

bool IsLongSide(int faceIndex) { return faceIndex == 1 || faceIndex == 3; }
bool IsEndFace(int faceIndex) { return faceIndex == 0 || faceIndex == 2; }
bool IsTopOrBottom(int faceIndex) { return faceIndex == kTopIndex || faceIndex == kBottomIndex; }

// Panel sizes that come in steps of 305 mm from 40 mm, and three sizes of their own.
bool IsStandardSize(double sizeMm)
{
    if (sizeMm == 255.0 || sizeMm == 740.0 || sizeMm == 1045.0)
        return true;
    return static_cast<long long>(std::trunc(sizeMm - 40.0)) % 305 == 0;
}

void CountLabel(PannelliDim& entry, const QString& label)
{
    for (panelFace& face : entry.faces) {
        if (face.name == label) {
            ++face.count;
            return;
        }
    }
    entry.faces.append({label, 1});
}

bool SameMachining(const QList<lavPann>& a, const QList<lavPann>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const lavPann& p = a.at(i);
        const lavPann& q = b.at(i);
        if (p.tipo != q.tipo || p.tipoForo != q.tipoForo || p.x != q.x || p.y != q.y || p.sx != q.sx
            || p.sy != q.sy)
            return false;
    }
    return true;
}

bool SamePanel(const PannelliDim& entry, const svilPann& panel)
{
    return SameMachining(entry.machining, panel.machining) && entry.kind == panel.kind
        && entry.clearWidth == panel.lucex && entry.clearHeight == panel.lucey && entry.door == panel.bDoor
        && entry.insulation == panel.Isolamento && entry.externalMaterial == panel.matEsterno
        && entry.internalMaterial == panel.matInterno && entry.thickness == panel.spessore
        && entry.doorType == panel.doorType && entry.handles == panel.nManiglie
        && entry.outerSheet == panel.spessoreLamEsterno;
}

} // namespace

PanelLists::PanelLists(COffer& offer) : m_offer(offer), m_casing(offer.UnitCasing()) {}

void PanelLists::SubdivideLargePanels()
{
    const double maxLength = m_casing.m_dMaxPanelLength;
    const double maxWidth = m_casing.m_dMaxPanelWidth;
    ModuleFaces faces(m_offer);
    for (qsizetype m = 0; m < m_casing.m_arrModulePanels.size(); ++m) {
        const int moduleIndex = int(m);
        const int firstPosition = m_casing.m_arrModulePanels[m].firstSection;
        const CBaseSect* first = firstPosition >= 1 ? m_offer.GetSection(firstPosition - 1) : nullptr;
        const bool wideSilencer = first && first->GetTypeCode() == int(SectionType::Silencer)
                               && m_offer.GetNetWidth(99) > maxLength;
        const qsizetype faceCount = std::min<qsizetype>(m_casing.m_arrModulePanels[m].faces.size(), 6);
        for (int f = 0; f < int(faceCount); ++f) {
            if (!m_casing.m_arrModulePanels[m].faceTakesPanels.at(size_t(f)) || (IsTopOrBottom(f) && wideSilencer))
                continue;
            infoPareteSezione& face = m_casing.m_arrModulePanels[m].faces[f];
            bool changed = false;
            const QList<svilPann> panels = face.panels;
            for (const svilPann& panel : panels) {
                if (panel.bEmpty)
                    continue;
                const double W = panel.lucex;
                const double H = panel.lucey;
                const double posx = panel.posx;
                const double posy = panel.posy;
                const double limitW = H > maxWidth ? maxWidth : maxLength;
                if (!(H > maxLength || W > limitW))
                    continue;
                const bool horizontal = H >= maxLength || (H > kSideDivisionHeightMm && IsLongSide(f));
                double h = H;
                double upper = 0.0;
                if (horizontal) {
                    h = IsLongSide(f) ? kSideDivisionHeightMm
                                      : 40.0 + 305.0 * std::trunc((H / 2.0 - 25.0) / 300.0);
                    upper = H - h - kOmegaWidthMm;
                    if (!IsEndFace(f)) {
                        // measured from the panel's own bottom, as the vertical omegas below are
                        faces.AddFaceOmega(true, posx, posy + h, W, face, moduleIndex, false);
                        changed = true;
                    }
                }
                // Both position tests measure from the panel's own origin: the width left after x
                // is W - (x - posx), and x2 lies inside the panel between posx and posx + W.
                for (int k = 0; W - (k + 1) * limitW - (k + 1) * kOmegaWidthMm > kMinRemainingWidthMm; ++k) {
                    double x = posx + (k + 1) * limitW + k * kOmegaWidthMm;
                    if (W - (x - posx) < kMinLastPieceMm)
                        x = posx + k * (limitW + kOmegaWidthMm) + (W - k * limitW - (k + 1) * kOmegaWidthMm) / 2.0;
                    faces.AddFaceOmega(false, x, posy, h, face, moduleIndex, false);
                    changed = true;
                    const double x2 = upper <= maxWidth
                        ? posx + kUpperPieceStepMm * (k + 1) + k * kOmegaWidthMm
                        : x;
                    if (x2 > posx && x2 < posx + W && upper > 0.0 && (W > maxLength || IsTopOrBottom(f)))
                        faces.AddFaceOmega(false, x2, h + kOmegaWidthMm + posy, upper, face, moduleIndex, false);
                }
            }
            if (!changed)
                continue;
            faces.BuildModuleFacePanels(moduleIndex + 1, face.number, true);
            infoPannelliSezione& module = m_casing.m_arrModulePanels[m];
            for (int position = module.firstSection; position >= 1 && position <= module.lastSection; ++position)
                if (CBaseSect* section = m_offer.GetSection(position - 1))
                    section->AddFrameParts(module);
        }
    }
}

double PanelLists::RegisterFacePanels(const infoPareteSezione& face, int moduleIndex, int faceIndex)
{
    double areaM2 = 0.0;
    for (const svilPann& panel : face.panels) {
        if (panel.bEmpty)
            continue;
        // only a panel needs the label: a partition face beyond the six holds none
        if (faceIndex < 0 || faceIndex >= int(kFaceLabels.size()))
            throw std::out_of_range("no panel list label for face index " + std::to_string(faceIndex));
        const QString label = QString::asprintf("%d%s", moduleIndex + 1, kFaceLabels.at(size_t(faceIndex)));
        auto found = std::find_if(m_casing.m_arrPanels.begin(), m_casing.m_arrPanels.end(),
                                  [&](const PannelliDim& entry) { return SamePanel(entry, panel); });
        if (found != m_casing.m_arrPanels.end()) {
            ++found->quantity;
            CountLabel(*found, label);
        } else {
            const bool door = panel.bDoor > 0;
            PannelliDim entry;
            entry.clearWidth = panel.lucex;
            entry.clearHeight = panel.lucey;
            entry.width = panel.x - (door ? m_casing.m_panelClearances.doorWidth : 0.0);
            entry.height = panel.y - (door ? m_casing.m_panelClearances.doorHeight : 0.0);
            entry.quantity = 1;
            entry.door = panel.bDoor;
            entry.doorType = panel.doorType;
            entry.kind = panel.kind;
            entry.thickness = panel.spessore;
            entry.internalMaterial = panel.matInterno;
            entry.externalMaterial = panel.matEsterno;
            entry.insulation = panel.Isolamento;
            entry.innerSheet = panel.spessoreLamInterno;
            entry.outerSheet = panel.spessoreLamEsterno;
            entry.posz = panel.posz;
            entry.handles = panel.nManiglie;
            entry.machining = panel.machining;
            entry.code = QString::asprintf("%d-%d-%d-%d", int(panel.matEsterno), int(panel.matInterno),
                                           int(panel.spessore), int(panel.Isolamento));
            entry.faces.append({label, 1});
            m_casing.m_arrPanels.append(entry);
        }
        areaM2 += panel.x * panel.y / 1'000'000.0;
    }
    return areaM2;
}

void PanelLists::AppendFacePanelsToDrawingList(const infoPareteSezione& face, int moduleIndex, int faceIndex)
{
    if (faceIndex < 0 || faceIndex >= 26)
        throw std::out_of_range("no drawing label for face index " + std::to_string(faceIndex));
    const QString label = QString::asprintf("%d%c", moduleIndex + 1, 'A' + faceIndex);
    for (const svilPann& panel : face.panels) {
        if (panel.bEmpty)
            continue;
        const int thickness = int(panel.spessore);
        const auto matches = [&](const PannelliDim& entry) {
            if (int(entry.thickness) != thickness || std::abs(entry.clearWidth - panel.lucex) > kDrawingSizeToleranceMm
                || std::abs(entry.clearHeight - panel.lucey) > kDrawingSizeToleranceMm || entry.door != panel.bDoor)
                return false;
            if (!IsTopOrBottom(faceIndex))
                return true;
            const QLatin1Char letter(faceIndex == kTopIndex ? 'E' : 'F');
            return !entry.faces.isEmpty() && entry.faces.first().name.contains(letter);
        };
        auto found = std::find_if(m_casing.m_arrDrawingPanels.begin(), m_casing.m_arrDrawingPanels.end(), matches);
        if (found != m_casing.m_arrDrawingPanels.end()) {
            ++found->quantity;
            CountLabel(*found, label);
            continue;
        }
        PannelliDim entry;
        entry.clearWidth = panel.lucex;
        entry.clearHeight = panel.lucey;
        entry.quantity = 1;
        entry.thickness = thickness;
        entry.door = panel.bDoor;
        SetPanelCutSizes(entry);
        entry.faces.append({label, 1});
        m_casing.m_arrDrawingPanels.append(entry);
    }
}

void PanelLists::SetPanelCutSizes(PannelliDim& entry) const
{
    const bool door = entry.door > 0;
    entry.cutWidth = entry.clearWidth - m_casing.m_panelClearances.panelWidth - (door ? m_casing.m_panelClearances.doorWidth : 0.0);
    entry.cutHeight = entry.clearHeight - m_casing.m_panelClearances.panelHeight - (door ? m_casing.m_panelClearances.doorHeight : 0.0);
}

void PanelLists::FlagStandardPanels()
{
    for (PannelliDim& entry : m_casing.m_arrPanels)
        entry.standardSize = IsStandardSize(entry.clearWidth) && IsStandardSize(entry.clearHeight) ? 1 : 0;
}
