/*
 * Sizes the faces of a casing module and cuts them into panels around their omegas.
 * BuildModuleFacePanels drives the work: it puts a module's materials on the unit, takes the face
 * size from GetModuleFaceSize and calls DivideFaceByOmegas, where FaceDivision visits the omegas
 * in list order. The panels are written by AddFacePanel, which reads the materials from the unit,
 * so they must be set before it runs. Omegas and panels are tied by list index: an omega records
 * the panel on either side of it, and these records and the panel counts keep two neighbours from
 * making the same panel.
 */
#include "casing/ModuleFaces.h"

#include "offer/COffer.h"

#include "platform/values/NumberHelpers.h"
#include "production/CasingModel.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

constexpr double kOmegaWidthMm = 50.0;      // profile width of a division without a module's own
constexpr double kCodeSizeMm = 50.0;        // size in the omega and joint codes without a module's own
constexpr double kMatchToleranceMm = 2.0;   // two coordinates closer than this meet
constexpr int kEndFace = 1;                 // faces whose sizes their twins take
constexpr int kSideFace = 2;
constexpr int kTopFace = 5;
constexpr int kLastRegularFace = 6;

template <typename List>
auto& CheckedAt(List& list, qsizetype index, const char* what)
{
    if (index < 0 || index >= list.size())
        throw std::out_of_range(std::string("no ") + what + " at index " + std::to_string(index));
    return list[index];
}

const infoPannelliSezione& ModuleAt(const COffer& offer, int index)
{
    return CheckedAt(offer.UnitCasing().m_arrModulePanels, index, "casing module");
}

template <typename Module>
auto& FaceNumbered(Module& module, int number)
{
    for (auto& face : module.faces)
        if (face.number == number)
            return face;
    throw std::out_of_range("the module has no face " + std::to_string(number));
}

// The limit itself is outside: 100 and 101.9 meet, 100 and 102 do not.
bool Meet(double a, double b)
{
    return std::abs(a - b) < kMatchToleranceMm;
}

bool Within(double value, double start, double length)
{
    return value >= start && value <= start + length;
}

// Divides one face: each omega in turn makes the panels on its two sides that no neighbouring
// omega closes, bounded by the nearest parallel omega on that side or by the face's edge.
// An omega stands at its position and is P wide towards the high side; a division-only omega
// takes no width.
class FaceDivision
{
public:
    FaceDivision(ModuleFaces& faces, infoPareteSezione& face, double width, double height, bool reset,
                 double thickness, const QString& code, double profileMm)
        : m_faces(faces), m_face(face), m_width(width), m_height(height), m_reset(reset),
          m_thickness(thickness), m_code(code), m_p(profileMm)
    {
    }

    // Counts the horizontal omegas that end at this omega's low edge or start at its high edge; a
    // side with such a neighbour is left to that neighbour. With a 50 mm profile and the omega at
    // 500, a horizontal one starting at 551 meets the edge at 550 and closes the high side.
    void Vertical(qsizetype index)
    {
        const infoOmega o = m_face.omegas.at(index);
        const double own = OwnWidth(o);
        int left = 0;
        int right = 0;
        for (const infoOmega& h : std::as_const(m_face.omegas)) {
            if (!h.horizontal || h.excluded || !Within(h.positionY, o.positionY, o.length))
                continue;
            left += Meet(h.positionX + h.length, o.positionX) ? 1 : 0;
            right += Meet(h.positionX, o.positionX + own) ? 1 : 0;
        }
        if (left > 0 && right > 0)
            return;
        if (left == 0)
            VerticalSide(index, false);
        if (right == 0)
            VerticalSide(index, true);
    }

    void Horizontal(qsizetype index)
    {
        const infoOmega o = m_face.omegas.at(index);
        const double own = OwnWidth(o);
        int below = 0;
        int above = 0;
        // excluded vertical omegas close a side too
        for (const infoOmega& v : std::as_const(m_face.omegas)) {
            if (v.horizontal || !Within(v.positionX, o.positionX, o.length))
                continue;
            below += Meet(v.positionY + v.length, o.positionY) ? 1 : 0;
            above += Meet(v.positionY, o.positionY + own) ? 1 : 0;
        }
        if (below > 0 && above > 0)
            return;
        // The count is above 0 here when an omega earlier in the list placed its upper panel
        // against this one; a lower panel would fill the same space twice.
        if (below == 0 && o.panelCount == 0)
            LowerPanel(index);
        if (above == 0)
            UpperPanel(index);
    }

    // Gross size of the last panel tried, kept even when the clearances left nothing to write.
    // DivideFaceByOmegas takes it off the face's size when no panel came out.
    double lastWidth = 0.0;
    double lastHeight = 0.0;

private:
    double OwnWidth(const infoOmega& omega) const { return omega.divisionOnly ? 0.0 : m_p; }

    // The nearest vertical omega, not excluded, on that side of o that is at least as long and
    // spans o's top; the first in list order among equals. -1 none.
    qsizetype VerticalBound(const infoOmega& o, bool highSide) const
    {
        // The bound has to stand beside o's top end; one that stops lower cannot limit a panel as
        // tall as o.
        const double top = o.positionY + o.length;
        qsizetype found = -1;
        for (qsizetype j = 0; j < m_face.omegas.size(); ++j) {
            const infoOmega& v = m_face.omegas.at(j);
            if (v.horizontal || v.excluded || v.length < o.length || !Within(top, v.positionY, v.length))
                continue;
            if (highSide ? v.positionX <= o.positionX : v.positionX >= o.positionX)
                continue;
            if (found < 0 || (highSide ? v.positionX < m_face.omegas.at(found).positionX
                                       : v.positionX > m_face.omegas.at(found).positionX))
                found = j;
        }
        return found;
    }

    // The nearest horizontal omega below or above o whose start or end lies within o's span,
    // excluded ones too; the first in list order among equals. -1 none.
    qsizetype HorizontalBound(const infoOmega& o, bool above) const
    {
        qsizetype found = -1;
        for (qsizetype j = 0; j < m_face.omegas.size(); ++j) {
            const infoOmega& h = m_face.omegas.at(j);
            if (!h.horizontal || (above ? h.positionY <= o.positionY : h.positionY >= o.positionY))
                continue;
            if (!Within(h.positionX, o.positionX, o.length)
                && !Within(h.positionX + h.length, o.positionX, o.length))
                continue;
            if (found < 0 || (above ? h.positionY < m_face.omegas.at(found).positionY
                                    : h.positionY > m_face.omegas.at(found).positionY))
                found = j;
        }
        return found;
    }

    const svilPann& PanelAt(qint32 index) const { return CheckedAt(m_face.panels, index, "face panel"); }

    void VerticalSide(qsizetype index, bool highSide)
    {
        const infoOmega o = m_face.omegas.at(index);
        const qsizetype bound = VerticalBound(o, highSide);
        if (bound >= 0) {
            // a panel already on the bound's side that reaches above o's foot closes this side
            const qint32 existing = highSide ? m_face.omegas.at(bound).lowPanel : m_face.omegas.at(bound).highPanel;
            if (existing >= 0 && PanelAt(existing).posy + PanelAt(existing).y > o.positionY)
                return;
        }
        // On a face 2000 wide with a 50 mm profile, an omega at 500 without a bound gives a high
        // side that starts at 550 and is 1450 wide. If the omega only divides, the profile is
        // given back: start 500, width 1500.
        double start = 0.0;
        double width = 0.0;
        if (highSide) {
            start = o.positionX + m_p;
            width = (bound >= 0 ? m_face.omegas.at(bound).positionX : m_width) - o.positionX - m_p;
            if (o.divisionOnly) {
                start -= m_p;
                width += m_p;
            }
        } else if (bound >= 0) {
            // On the low side the profile to clear is the bound's, not o's: with the bound at 300
            // and o at 900 the panel starts at 350 and is 550 wide.
            const infoOmega& v = m_face.omegas.at(bound);
            start = v.positionX + m_p;
            width = o.positionX - v.positionX - m_p;
            if (v.divisionOnly) {
                start -= m_p;
                width += m_p;
            }
        } else {
            width = o.positionX;
        }
        Place(index, highSide, bound, true, width, o.length, start, o.positionY);
    }

    void LowerPanel(qsizetype index)
    {
        const infoOmega o = m_face.omegas.at(index);
        const qsizetype bound = HorizontalBound(o, false);
        const infoOmega* h = bound >= 0 ? &m_face.omegas.at(bound) : nullptr;
        if (h && h->highPanel >= 0) {
            // only beside the panel already above the bound
            const svilPann& existing = PanelAt(h->highPanel);
            if (o.positionX < existing.posx + existing.x && o.positionX > existing.posx)
                return;
        }
        // With the bound at 400, o at 1000 and a 50 mm profile the panel starts at 450 and is 550
        // high; above a bound that only divides it starts at 400 and is 600 high.
        double y = h ? h->positionY + m_p : 0.0;
        double height = o.positionY - y;
        const bool boundDivides = h && h->divisionOnly;
        if (boundDivides) {
            y -= m_p;
            height += m_p;
        }
        if (o.divisionOnly && !boundDivides && y > m_p)
            y -= m_p;
        // The bound records this panel as the one above it but does not count it. A raised count
        // would make Horizontal skip the bound's own lower panel when its turn comes later.
        Place(index, false, bound, false, o.length, height, o.positionX, y);
    }

    // Fills the space up to the next horizontal omega or the face's top. A low panel already
    // recorded on that omega means the space is taken.
    void UpperPanel(qsizetype index)
    {
        const infoOmega o = m_face.omegas.at(index);
        const qsizetype bound = HorizontalBound(o, true);
        if (bound >= 0 && m_face.omegas.at(bound).lowPanel >= 0)
            return;
        const double own = OwnWidth(o);
        const double height = (bound >= 0 ? m_face.omegas.at(bound).positionY : m_height) - o.positionY - own;
        const double y = o.positionY == 0.0 ? 0.0 : o.positionY + own;
        Place(index, true, bound, true, o.length, height, o.positionX, y);
    }

    // Writes the panel on one side of omega `index` (appended with reset, else over the panel
    // the omega records on that side) and records it on the omega and on its bound.
    void Place(qsizetype index, bool highSide, qsizetype bound, bool countOnBound, double width,
               double height, double x, double y)
    {
        lastWidth = width;
        lastHeight = height;
        const qint32 recorded = highSide ? m_face.omegas.at(index).highPanel : m_face.omegas.at(index).lowPanel;
        const int written = m_faces.AddFacePanel(width, height, m_face, int(index), x, y, 0.0,
                                                 m_reset ? -1 : recorded, m_thickness, m_code);
        infoOmega& o = m_face.omegas[index];
        qint32& side = highSide ? o.highPanel : o.lowPanel;
        if (m_reset)
            side = written;
        if (bound < 0)
            return;
        // One panel lies between two omegas, so the bound takes the same index on its opposite
        // side, where later omegas look to see whether the space is filled.
        infoOmega& b = m_face.omegas[bound];
        (highSide ? b.lowPanel : b.highPanel) = side;
        if (countOnBound && written >= 0)
            ++b.panelCount;
    }

    ModuleFaces& m_faces;
    infoPareteSezione& m_face;
    const double m_width;
    const double m_height;
    const bool m_reset;
    const double m_thickness;
    const QString m_code;
    const double m_p;
};

// Puts the unit's material codes back however the panel generation ends.
class UnitMaterials
{
public:
    explicit UnitMaterials(COffer& offer)
        : m_offer(offer), m_inner(offer.Unit().m_nInnerMaterial), m_outer(offer.Unit().m_nOuterMaterial),
          m_insulation(offer.Unit().m_nInsulation)
    {
    }
    ~UnitMaterials() { Restore(); }
    UnitMaterials(const UnitMaterials&) = delete;
    UnitMaterials& operator=(const UnitMaterials&) = delete;

    // the unit's codes, each replaced by the module's own where it has one
    void Apply(const infoPannelliSezione& module)
    {
        // Starting from the unit's own codes keeps the previous module's materials from carrying
        // over to a module that has none.
        Restore();
        Override(m_offer.EditUnit().m_nInnerMaterial, module.internalMaterial);
        Override(m_offer.EditUnit().m_nOuterMaterial, module.externalMaterial);
        Override(m_offer.EditUnit().m_nInsulation, module.insulation);
    }

private:
    static void Override(qint16& code, double own)
    {
        // A value of -1 or less means that the module has no material of its own; 0 is a code like
        // the others and replaces the unit's.
        if (own > -1.0)
            code = qint16(TruncateToInt32(own));
    }
    void Restore()
    {
        m_offer.EditUnit().m_nInnerMaterial = m_inner;
        m_offer.EditUnit().m_nOuterMaterial = m_outer;
        m_offer.EditUnit().m_nInsulation = m_insulation;
    }

    COffer& m_offer;
    const qint16 m_inner;
    const qint16 m_outer;
    const qint16 m_insulation;
};

} // namespace

void ModuleFaces::AddFaceOmega(bool horizontal, double x, double y, double length, infoPareteSezione& face,
                               int moduleIndex, bool divisionOnly)
{
    if (length <= 0.0)
        return;
    const double p = ModuleProfileSize(ModuleAt(m_offer, moduleIndex));
    // Extra faces keep the size stored on them, because GetModuleFaceSize reads it back from
    // there.
    if (face.number >= kEndFace && face.number <= kLastRegularFace) {
        face.width = 2.0 * p + m_offer.GetWidth(99);
        face.height = GetModuleFaceSize(moduleIndex + 1, face.number, false) + 2.0 * p;
    }
    face.moduleNumber = moduleIndex + 1;
    face.AddOmega(x, y, length, horizontal, 0, -1, -1, divisionOnly, false, 0, 0, 0.0, -1);
}

int ModuleFaces::AddFacePanel(double grossWidth, double grossHeight, infoPareteSezione& face, int omegaIndex,
                              double posx, double posy, double extraWidth, int panelIndex, double thickness,
                              const QString& code)
{
    // A size of exactly 0 is still written. A negative one returns before the panel list or the
    // omega's count has changed.
    const double width = grossWidth - m_offer.UnitCasing().m_panelClearances.panelWidth;
    const double height = grossHeight - m_offer.UnitCasing().m_panelClearances.panelHeight;
    if (width < 0.0 || height < 0.0)
        return -1;
    // Looked up before anything is written, so a wrong omega index throws with the panel list
    // unchanged. The pointer leads into the omega list and stays valid when the panel list grows.
    infoOmega* bound = omegaIndex >= 0 ? &CheckedAt(face.omegas, omegaIndex, "omega") : nullptr;
    svilPann panel;
    panel.x = width;
    panel.y = height;
    panel.area = width * height / 1'000'000.0;
    panel.posx = posx;
    panel.posy = posy;
    panel.lucex = grossWidth + extraWidth;
    panel.lucey = grossHeight;
    panel.spessore = thickness < 0.0 ? m_offer.Unit().m_nPanelThicknessCode : thickness;
    panel.matInterno = m_offer.Unit().m_nInnerMaterial;
    panel.matEsterno = m_offer.Unit().m_nOuterMaterial;
    panel.Isolamento = m_offer.Unit().m_nInsulation;
    panel.codice = code;
    int written = panelIndex;
    if (panelIndex == -1) {
        face.panels.append(panel);
        written = int(face.panels.size() - 1);
    } else {
        svilPann& replaced = CheckedAt(face.panels, panelIndex, "face panel");
        panel.bEmpty = replaced.bEmpty;
        replaced = panel;
    }
    // A replaced panel is counted too, so whoever rewrites panels has to zero the counts first, as
    // DivideFaceByOmegas does.
    if (bound)
        ++bound->panelCount;
    return written;
}

void ModuleFaces::DivideFaceByOmegas(double width, double height, infoPareteSezione& face, bool reset,
                                     double thickness, const QString& code, int profileModuleIndex)
{
    double p = kOmegaWidthMm;
    if (profileModuleIndex >= 0) {
        // Read directly and not through ModuleProfileSize: a module without a positive size of its
        // own is divided with 50 mm, not with the unit's profile.
        const double own = ModuleAt(m_offer, profileModuleIndex).profileSize;
        if (own > 0.0)
            p = own;
    }
    if (reset)
        face.panels.clear();
    // The recorded indices point into the list just cleared, so they go with it. The counts
    // restart in both modes, because Horizontal takes a count above 0 to mean that the lower panel
    // is done.
    for (infoOmega& omega : face.omegas) {
        if (reset)
            omega.lowPanel = omega.highPanel = -1;
        omega.panelCount = 0;
    }
    if (face.omegas.isEmpty()) {
        AddFacePanel(width, height, face, -1, 0.0, 0.0, 0.0, -1, thickness, code);
        return;
    }
    FaceDivision division(*this, face, width, height, reset, thickness, code, p);
    // List order matters: each omega sees the panels recorded by those before it, so another order
    // can change which omega makes a panel and at which index it lands.
    for (qsizetype i = 0; i < face.omegas.size(); ++i) {
        const infoOmega& omega = face.omegas.at(i);
        if (omega.length == 0.0 || omega.excluded)
            continue;
        if (omega.horizontal)
            division.Horizontal(i);
        else
            division.Vertical(i);
    }
    // Reached when the omegas were skipped, closed on both sides or left too little after the
    // clearances. If none got as far as trying a panel, the last sizes are 0 and this one covers
    // the whole face.
    if (face.panels.isEmpty())
        AddFacePanel(width - division.lastWidth, height - division.lastHeight, face, -1, 0.0, 0.0, 0.0, -1,
                     thickness, code);
}

double ModuleFaces::ModuleProfileSize(const infoPannelliSezione& module) const
{
    return module.profileSize <= -1.0 ? m_offer.GetProfileSize() : module.profileSize;
}

void ModuleFaces::SetPanelCodes(infoPannelliSezione* module) const
{
    if (!module)
        return;
    const double profile = ModuleProfileSize(*module);
    const double codeSize = module->codeSize <= -1.0 ? kCodeSizeMm : module->codeSize;
    // Sizes are printed without decimals: a profile of 50 gives P150.50 and A50.50, a code size of
    // 60 gives P160.60 and G60.60.
    module->frameProfileCode = QString::asprintf("P1%.0f.%.0f", profile, profile);
    module->omegaCode = QString::asprintf("P1%.0f.%.0f", codeSize, codeSize);
    module->cornerCode = QString::asprintf("A%.0f.%.0f", profile, profile);
    module->jointCode = QString::asprintf("G%.0f.%.0f", codeSize, codeSize);
}

double ModuleFaces::GetModuleFaceSize(int moduleNumber, int faceNumber, bool wantWidth) const
{
    const infoPannelliSezione& module = ModuleAt(m_offer, moduleNumber - 1);
    // Measured between the lower and upper frame profiles: 2000 with a 50 mm profile gives 1900.
    // Length and width are used in full.
    const double height = module.height - 2.0 * ModuleProfileSize(module);
    // A length of 0 stands for not yet set. The lookup below takes moduleNumber - 3 as a 0-based
    // index, so number 5 reads the third module, and numbers 1 and 2 throw.
    double length = module.length;
    // a companion module of a vertical unit not yet given a length stands over the one two places before
    if (length == 0.0 && m_offer.Unit().m_bVertical && module.slot == 1)
        length = ModuleAt(m_offer, moduleNumber - 3).length;
    std::pair<double, double> size;
    switch (faceNumber) {
    case 1:
    case 3:
        size = {module.width, height};
        break;
    case 2:
    case 4:
        size = {length, height};
        break;
    case 5:
    case 6:
        size = {length, module.width};
        break;
    default: {
        const infoPareteSezione& face = FaceNumbered(module, faceNumber);
        size = {face.width, face.height};
    }
    }
    return wantWidth ? size.first : size.second;
}

void ModuleFaces::BuildModuleFacePanels(int moduleNumber, int faceNumber, bool reset)
{
    qsizetype first = 0;
    qsizetype last = m_offer.UnitCasing().m_arrModulePanels.size() - 1;
    if (moduleNumber != -1) {
        ModuleAt(m_offer, moduleNumber - 1);  // throws for a module that is not there
        first = last = moduleNumber - 1;
    }
    UnitMaterials materials(m_offer);
    for (qsizetype index = first; index <= last; ++index) {
        infoPannelliSezione& module = m_offer.UnitCasing().m_arrModulePanels[index];
        materials.Apply(module);
        const int number = int(index) + 1;
        // The module's own index goes along so that its profile width is used for the omegas. A
        // negative thickness code falls back to the unit's in AddFacePanel.
        const auto divide = [&](infoPareteSezione& face, double width, double height) {
            DivideFaceByOmegas(width, height, face, reset, module.panelThicknessCode, QString(), int(index));
        };
        // a face takes the sizes of its twin: the sides those of face 2, top and bottom those of
        // face 5, the ends those of face 1
        const auto regular = [&](int face, int sizesOf) {
            // The face is looked up only when it is both asked for and takes panels, so a missing
            // face that is not needed does not throw.
            const bool selected = faceNumber == -1 || faceNumber == face;
            if (selected && module.faceTakesPanels.at(size_t(face - 1)))
                divide(FaceNumbered(module, face), GetModuleFaceSize(number, sizesOf, true),
                       GetModuleFaceSize(number, sizesOf, false));
        };
        regular(2, kSideFace);
        regular(4, kSideFace);
        regular(5, kTopFace);
        regular(6, kTopFace);
        // Extra faces are built only when asked for by number, not with -1. Asked for across all
        // modules, the face must exist in each of them or the call throws.
        if (faceNumber > kLastRegularFace) {
            infoPareteSezione& extra = FaceNumbered(module, faceNumber);
            divide(extra, extra.width, extra.height);
        }
        regular(1, kEndFace);
        regular(3, kEndFace);
    }
}
