// The production list of a unit: the workshop's cut list of its casing written as rows into a
// dump grid (the price detail and the internal panel list).
#include "casing/ProductionListing.h"

#include "offer/COffer.h"
#include "app/CLanguage.h"
#include "platform/grid/GridCore.h"
#include "platform/values/LocaleNumbers.h"
#include "platform/values/NumberHelpers.h"
#include "production/CasingModel.h"
#include "production/FaceLabels.h"
#include "sections/base/CBaseSect.h"

#include <algorithm>

namespace {

// Columns of the list.
constexpr int kTitleColumn = 3;
// A title covers columns 3 to 19, a detail 10 to 19 and a value 20 to 29, since each text runs up
// to the column before the next one in this set. Moving one of these columns therefore moves the
// covered ranges of its neighbours as well.
constexpr int kDetailColumn = 10;
constexpr int kValueColumn = 20;
constexpr int kPanelReferenceColumn = 30;

// Labels, by text number of the interface language.
constexpr int kReinforcementText = 70500;
constexpr int kBaseProfileText = 70510;
constexpr int kBaseCornerText = 70520;
constexpr int kListHeadingText = 70650;
constexpr int kModuleText = 70660;
constexpr int kSlotText = 70670;
constexpr int kFrameProfileText = 70680;
constexpr int kOmegaText = 70690;
constexpr int kPanelText = 70700;
constexpr int kProfileListText = 70710;
constexpr int kPanelListText = 70715;
constexpr int kCornerTotalText = 70716;
constexpr int kOmegaTotalText = 70717;
constexpr int kMetresText = 70718;
constexpr int kClosingCountText = 70719;
constexpr int kModuleSizeText = 70720;
constexpr int kCornersText = 70730;
constexpr int kDivisionOmegaText = 70740;
constexpr int kDoorText = 70750;
constexpr int kFaceRowText = 70760;
constexpr int kCircularText = 600010;
constexpr int kRectangularText = 600020;
constexpr int kCutoutText = 996400;
constexpr int kOfferText = 975811;
constexpr int kCompartmentCodeText = 975812;
constexpr qint32 kCircularCutout = 1;

constexpr int kCornersPerModule = 8;
// A box has four parallel edges in each of its three directions, so each of the three cut lengths
// is needed four times.
constexpr int kFrameProfilesPerCut = 4;
constexpr double kFrameCutMm = 40.0;          // a frame profile is this much shorter than its edge
constexpr double kFrameHeightAllowanceMm = 100.0;
constexpr double kOmegaComponentCutMm = 40.0; // an omega with its components is cut this much shorter
constexpr double kLossFactor = 1.05;          // 5 % cutting loss on the profile totals
constexpr int kFrameProfileKind = 1;          // kinds of the structure profile list
constexpr int kPlainOmegaKind = 3;
constexpr int kLengthDecimals = 2;
constexpr int kPanelSizeDecimals = 1;

// A label that is missing or only blanks in the language table gives the fallback. Without a
// fallback the result is an empty text, and the row is written all the same.
QString Text(const CLanguage& language, int textNumber, const char* fallback = "")
{
    QString text;
    language.GetText(textNumber, text);
    return text.trimmed().isEmpty() ? QString::fromUtf8(fallback) : text;
}

// The unit's code text, or the module's where the unit's is empty.
QString CodeText(const QString& unitCode, const QString& moduleCode)
{
    return unitCode.isEmpty() ? moduleCode : unitCode;
}

QString Length(double mm)
{
    return ShortNumberText(mm, kLengthDecimals);
}

// Rounds rather than cuts off: 1249.6 prints as 1250.
QString Whole(double value)
{
    return QString::number(value, 'f', 0);
}

// The dump grid's columns between the ones the list writes are a few pixels wide: a text takes
// the cells up to the next column the list writes, which its rows leave empty, so that it prints
// whole.
void WriteSpanning(GridCore& grid, int row, int col, int nextCol, const QString& text)
{
    grid.SetValueRange(GridRange(row, col), text);
    // The covered range stops one column before nextCol, so that cell stays free for a second text
    // on the same row. nextCol has to be greater than col.
    grid.SetCoveredCellsRowCol(row, col, row, nextCol - 1);
}

// A title or heading: bold, 9 point.
void WriteTitle(GridCore& grid, int row, const QString& text)
{
    // Ends before the value column, so that WriteValue can fill the same row. The bold style is
    // set on the first cell alone, the one that holds the text.
    WriteSpanning(grid, row, kTitleColumn, kValueColumn, text);
    GridStyle style;
    style.font.bold = true;
    style.font.size = 9.0;
    grid.SetStyleRange(GridRange(row, kTitleColumn), style);
}

// A value of a title row.
void WriteValue(GridCore& grid, int row, const QString& text)
{
    WriteSpanning(grid, row, kValueColumn, kPanelReferenceColumn, text);
}

// Writes the rows of one offer into the grid, each after the last one written.
class ProductionListWriter
{
public:
    // startRow is the last row already in use: the first row written is startRow + 1. The totals
    // start at zero with each writer, so one writer serves one list.
    ProductionListWriter(const COffer& offer, const CLanguage& language, GridCore& grid, int startRow)
        : m_offer(offer), m_language(language), m_grid(grid), m_row(startRow), m_units(offer.Unit().m_nUnitCount)
    {
    }

    int Write()
    {
        WriteHeading();
        for (int m = 0; m < m_offer.UnitCasing().m_arrModulePanels.size(); ++m)
            WriteModule(m, m_offer.UnitCasing().m_arrModulePanels.at(m));
        // Has to run before WriteTotals, because the two profile totals are summed while the
        // profile rows are written.
        WriteProfileList();
        WritePanelList();
        WriteTotals();
        // The count row goes directly below the last total. It does not advance m_row, so nothing
        // may be written through this writer afterwards.
        return ProductionListing(m_offer, m_language).AddCountRow(m_grid, m_row);
    }

private:
    // Moves on first and inserts then, so m_row names the row just inserted. Value and the panel
    // reference rely on this to land on the row of the title or detail written before them.
    int NextRow()
    {
        m_grid.InsertRows(++m_row, 1);
        return m_row;
    }
    // Blank rows are inserted like the others, so whatever the grid holds further down is pushed
    // along and not overwritten.
    void Skip(int rows)
    {
        for (int i = 0; i < rows; ++i)
            NextRow();
    }
    QString Text(int textNumber, const char* fallback = "") const { return ::Text(m_language, textNumber, fallback); }
    void Title(int row, const QString& text) { WriteTitle(m_grid, row, text); }
    void Detail(const QString& text) { WriteSpanning(m_grid, NextRow(), kDetailColumn, kValueColumn, text); }
    void Value(const QString& text) { WriteValue(m_grid, m_row, text); }

    // " x <thickness>" for a panel whose thickness value is not the unit's panel thickness code
    QString ThicknessSuffix(double thickness) const
    {
        // Compared exactly: with a code of 50, a thickness of 50 adds nothing and one of 25 adds "
        // x 25".
        if (thickness == m_offer.Unit().m_nPanelThicknessCode)
            return QString();
        return QStringLiteral(" x ") + Whole(thickness);
    }

    void WriteHeading()
    {
        Skip(1);
        Title(NextRow(), Text(kListHeadingText));
        // All five texts go through a single arg call, which fills the placeholders in one pass. A
        // customer reference that itself contains %1 is thus printed as it was typed; chained
        // calls would replace it.
        Value(QStringLiteral("%1 %2 / %3  %4   %5")
                  .arg(Text(kOfferText, "Offer"), m_offer.Header().m_strOfferNumber, m_offer.Header().m_dtOffer.toString(QStringLiteral("dd-MM-yyyy")),
                       m_offer.Header().m_strCustomerRef, m_offer.Unit().m_strReference));
    }

    void WriteModule(int m, const infoPannelliSezione& module)
    {
        // Index 0 gives A, index 2 gives C. The letter also begins the panel references that
        // WritePanels writes, even for a module without a name, whose title shows its number
        // instead.
        const QString letter(QChar(u'A' + m));
        if (!module.name.isEmpty()) {
            Title(NextRow(), QStringLiteral("%1 %2              %3 %4         %5  : %6")
                                 .arg(Text(kModuleText), letter, Text(kSlotText), QString::number(module.slot),
                                      Text(kCompartmentCodeText, "Code"), module.name));
        } else {
            Title(NextRow(), QStringLiteral("%1 %2").arg(Text(kModuleText), QString::number(m + 1)));
        }
        // The three sizes are not treated alike: the width grows by one panel thickness, the
        // length by two profile sizes, and the height stays. With a thickness of 50 and a profile
        // of 40, a module 1000 wide, 900 high and 1200 long prints B:1050 H:900 L:1280.
        Detail(QStringLiteral("%1 B:%2 H:%3 L:%4")
                   .arg(Text(kModuleSizeText), Whole(module.width + m_offer.GetPanelThickness()),
                        Whole(module.height), Whole(module.length + 2 * m_offer.GetProfileSize())));
        Detail(QStringLiteral("N°%1 %2 %3 ")
                   .arg(QString::number(kCornersPerModule), Text(kCornersText),
                        CodeText(m_offer.UnitCasing().m_strCornerCode, module.cornerCode)));
        // From here on the module's rows follow a fixed order: frame, the omegas of all faces,
        // then the panels of all faces, then the base frame.
        WriteFrameProfiles(module);
        for (int face = 0; face < int(kFaceLabels.size()); ++face)
            WriteOmegas(module, face);
        for (int face = 0; face < int(kFaceLabels.size()); ++face)
            WritePanels(module, face, letter);
        WriteBaseFrame(module);
        Skip(2);
        for (const compModuli& component : module.moduleComponents)
            Detail(QStringLiteral("N° %1  %2").arg(Whole(component.value1), component.text));
        Skip(2);
    }

    // Writes one row for each direction of the frame, four pieces each. A module 1000 wide, 900
    // high and 1200 long gives 960, 760 and 1160 mm; the height loses the 100 mm allowance before
    // the 40 mm cut.
    void WriteFrameProfiles(const infoPannelliSezione& module)
    {
        const QString code = CodeText(m_offer.UnitCasing().m_strFrameProfileCode, module.frameProfileCode);
        const double lengths[] = {module.width - kFrameCutMm,
                                  module.height - kFrameHeightAllowanceMm - kFrameCutMm,
                                  module.length - kFrameCutMm};
        for (const double length : lengths) {
            // A direction with nothing left after the cut gets no row, as with a height of 140 mm
            // or less.
            if (length > 0.0) {
                Detail(QStringLiteral("N°%1 %2  %3  %4 mm")
                           .arg(QString::number(kFrameProfilesPerCut), Text(kFrameProfileText), code,
                                Length(length)));
            }
        }
    }

    // Lists the omegas of a face whether or not the face takes panels; only WritePanels looks at
    // that setting.
    void WriteOmegas(const infoPannelliSezione& module, int face)
    {
        const QString code = CodeText(m_offer.UnitCasing().m_strOmegaCode, module.omegaCode);
        for (const infoOmega& omega : module.faces.at(face).omegas) {
            double length = omega.length;
            // The cut needs both conditions: with omega components in the casing, an omega of 1000
            // mm is listed as 960, while a division omega keeps its 1000.
            if (!omega.divisionOnly && m_offer.UnitCasing().m_bOmegaComponents)
                length -= kOmegaComponentCutMm;
            Detail(QStringLiteral("%1 %2 - N°1 %3  %4  %5 mm (%6-%7 %8)")
                       .arg(Text(kFaceRowText), QString::fromLatin1(kFaceLabels.at(size_t(face))),
                            Text(omega.divisionOnly ? kDivisionOmegaText : kOmegaText), code, Length(length),
                            Length(omega.positionX), Length(omega.positionY),
                            omega.horizontal ? QStringLiteral("O") : QStringLiteral("V")));
        }
    }

    void WritePanels(const infoPannelliSezione& module, int face, const QString& letter)
    {
        // faceTakesPanels is indexed like the faces and kFaceLabels, so the three have to keep the
        // same face order.
        if (!module.faceTakesPanels.at(size_t(face)))
            return;
        const QString faceLabel = QString::fromLatin1(kFaceLabels.at(size_t(face)));
        const QList<svilPann>& panels = module.faces.at(face).panels;
        for (int p = 0; p < panels.size(); ++p) {
            const svilPann& panel = panels.at(p);
            // Skipped panels still count in p. If the second panel of a face is empty, the third
            // keeps the number 3 in its reference, which therefore matches its place in the face's
            // list.
            if (panel.lucex == 0.0 || panel.lucey == 0.0 || panel.bEmpty)
                continue;
            // The row prints x and y, while the test above looks at lucex and lucey: these are
            // separate fields and cannot stand in for each other.
            QString text = QStringLiteral("%1 %2 - N°1 %3  %4 x %5%6 mm")
                               .arg(Text(kFaceRowText), faceLabel, Text(kPanelText), Length(panel.x),
                                    Length(panel.y), ThicknessSuffix(panel.spessore));
            if (panel.bDoor != 0)
                text += QStringLiteral(" - ") + Text(kDoorText);
            Detail(text);
            // Goes on the row Detail has just inserted, so it has to come before WriteCutouts,
            // which moves m_row on. The reference is the module letter, the face label and the
            // panel's 1-based number.
            m_grid.SetValueRange(GridRange(m_row, kPanelReferenceColumn),
                                 letter + faceLabel + QString::number(p + 1));
            WriteCutouts(panel);
        }
    }

    // The panel's cut-outs under its row: shape, size and place in the clear opening.
    void WriteCutouts(const svilPann& panel)
    {
        for (const lavPann& cutout : panel.machining) {
            // Every type other than 1 is listed as rectangular.
            const bool circular = cutout.tipo == kCircularCutout;
            Detail(QStringLiteral("    %1 %2  %3 x %4 mm (%5-%6)")
                       .arg(Text(kCutoutText, "Cut-out"),
                            Text(circular ? kCircularText : kRectangularText, circular ? "Circular" : "Rectangular"),
                            QString::number(cutout.sx), QString::number(cutout.sy), Length(cutout.x),
                            Length(cutout.y)));
        }
    }

    void WriteBaseFrame(const infoPannelliSezione& module)
    {
        // No base rows are written for base type 1, nor for a module whose sixth face, index 5,
        // takes no panels.
        constexpr int kNoBaseFrame = 1;
        constexpr size_t kBottomFace = 5;
        if (m_offer.Unit().m_nBaseType == kNoBaseFrame || !module.faceTakesPanels.at(kBottomFace))
            return;
        int reinforcementRows = 0;
        for (const infoBasamento& piece : module.baseFrames) {
            // Counts the reinforcement rows, not their pieces; the closing reinforcement row below
            // is worked out from this number.
            if (piece.reinforcement)
                ++reinforcementRows;
            const QString label = piece.reinforcement ? Text(kReinforcementText, "rinforzi per basamento")
                                                      : Text(kBaseProfileText, "profili per basamento");
            Detail(QStringLiteral("N°%1 %2 %3 mm").arg(QString::number(piece.pieces), label, Whole(piece.pieceLength)));
        }
        // The corner count belongs to the casing and not to the module, so each module that gets
        // this far prints the same number.
        if (m_offer.UnitCasing().m_nBaseCornerCount >= 1) {
            Detail(QStringLiteral("N° %1 %2").arg(QString::number(m_offer.UnitCasing().m_nBaseCornerCount),
                                                  Text(kBaseCornerText, "base corners")));
        }
        // Two for each reinforcement row: three rows give 6, whatever piece counts those rows
        // carry.
        if (reinforcementRows > 0) {
            Detail(QStringLiteral("N° %1 %2").arg(QString::number(2 * reinforcementRows),
                                                  Text(kReinforcementText, "base reinforcement")));
        }
    }

    void WriteProfileList()
    {
        Skip(1);
        Title(NextRow(), Text(kProfileListText));
        for (const ProfiliDim& profile : m_offer.UnitCasing().m_arrStructureProfiles) {
            QString text = profile.code;
            QString suffix;
            // A profile with a code of its own prints just that. Without one, the frame kind takes
            // the casing's frame code and the plain omega kind its omega code; any other kind
            // stays without a code and is told by the omega label at the end of the row.
            if (text.isEmpty()) {
                if (profile.kind == kFrameProfileKind) {
                    text = m_offer.UnitCasing().m_strFrameProfileCode;
                } else {
                    if (profile.kind == kPlainOmegaKind)
                        text = m_offer.UnitCasing().m_strOmegaCode;
                    suffix = QStringLiteral("- ") + Text(kOmegaText);
                }
            }
            // key is the length of one piece in mm. A key of 1160 with 4 pieces and 2 units adds
            // 9280 mm. The frame kind goes to the corner total, every other kind to the omega
            // total.
            const double totalMm = profile.key * profile.pieces * m_units;
            (profile.kind == kFrameProfileKind ? m_cornerTotalMm : m_omegaTotalMm) += totalMm;
            // The count covers all units, the length is that of a single piece.
            Detail(QStringLiteral("%1  N° %2  %3mm %4")
                       .arg(text, QString::number(m_units * profile.pieces), Length(profile.key), suffix));
        }
    }

    void WritePanelList()
    {
        Skip(1);
        Title(NextRow(), Text(kPanelListText));
        for (const PannelliDim& entry : m_offer.UnitCasing().m_arrPanels) {
            // The quantity is multiplied by the units here, as in the profile list. An asterisk at
            // the end marks an entry whose standardSize is not 1.
            Detail(QStringLiteral("N° %1  %2 x %3%4 mm  %5 %6 %7")
                       .arg(QString::number(m_units * entry.quantity), ShortNumberText(entry.width, kPanelSizeDecimals),
                            ShortNumberText(entry.height, kPanelSizeDecimals), ThicknessSuffix(entry.thickness),
                            QString(), entry.code, entry.standardSize == 1 ? QString() : QStringLiteral("*")));
        }
    }

    // "<metres> <unit>": the total with the loss, in metres
    QString Total(double totalMm) const
    {
        // The sum comes in without the loss, which is added only here. 9280 mm becomes 9.744 m, is
        // rounded to 9.74 and printed with one decimal as 9.7.
        const double metres = RoundToDecimals(totalMm * kLossFactor / 1000.0, 2);
        return QStringLiteral("%1 %2").arg(LocalDecimalMarks(QString::number(metres, 'f', 1)), Text(kMetresText, "meters"));
    }

    void WriteTotals()
    {
        Skip(1);
        Title(NextRow(), Text(kCornerTotalText, "Total corner profile + 5% loss"));
        Value(Total(m_cornerTotalMm));
        Title(NextRow(), Text(kOmegaTotalText, "Total Omega profile + 5% loss"));
        Value(Total(m_omegaTotalMm));
    }

    // The writer only refers to the offer, the language and the grid, so all three have to outlive
    // it.
    const COffer& m_offer;
    const CLanguage& m_language;
    GridCore& m_grid;
    // The last row written, not the next free one.
    int m_row;
    const int m_units;          // identical units of the offer row
    // Sums in mm over the profile rows, already multiplied by the units and without the loss.
    double m_cornerTotalMm = 0.0;
    double m_omegaTotalMm = 0.0;
};

} // namespace

int ProductionListing::Fill(GridCore& grid, int startRow) const
{
    return ProductionListWriter(m_offer, m_language, grid, startRow).Write();
}

// Can be used without Fill to put the count below a list written elsewhere. Two modules give 16, a
// casing without modules 0.
int ProductionListing::AddCountRow(GridCore& grid, int row) const
{
    // the corners the modules list, each its own eight: a heat wheel's module has a frame of its
    // own like any other, and a casing not divided yet has none
    const int corners = kCornersPerModule * int(m_offer.UnitCasing().m_arrModulePanels.size());

    // row is a copy, so the caller learns the new last row only from the return value.
    grid.InsertRows(++row, 1);
    WriteTitle(grid, row, Text(m_language, kClosingCountText));
    WriteValue(grid, row, QStringLiteral("N° %1").arg(corners));
    return row;
}
