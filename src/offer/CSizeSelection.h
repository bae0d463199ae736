#pragma once

#include <QList>
#include <QString>
#include <optional>

class CDBCmdBase;
class COffer;

// One catalogue model of the size selection's list: a MACCHINE row read by position, with the
// face velocity of the flow it was listed for. Values are kept as the list shows them.
struct SizeSelectionModel
{
    qint32 key = -1;           // IDMACCHINA
    qint16 number = 0;         // NUMEROMACCHINA
    QString code;              // SIGLA
    double height = 0.0;       // outer sizes, whole mm
    double width = 0.0;
    qint16 innerHeight = 0;    // H1, mm
    qint16 innerWidth = 0;     // B1, mm
    qint16 value15 = 0;        // positions 15 to 19, carried along unread
    qint16 value16 = 0;
    double value17 = 0.0;
    double value18 = 0.0;
    double value19 = 0.0;
    double faceVelocity = 0.0; // m/s, two decimals
};

// The item-data codes of the casing-option lists of the size selection; -1 for a list that has
// nothing selected.
struct SizeSelectionOptions
{
    int profileSeries = -1;
    int panelThicknessCode = -1;
    int insulation = -1;
    int innerMaterial = -1;
    int outerMaterial = -1;
    int construction = -1;
    int techCompartment = -1;
    int screws = -1;
    int execution = -1;
    int baseType = -1;
    int inspectionSide = -1;
    int connectionSide = -1;
    int drainPanMaterial = -1;
    int damperMaterial = -1;
    int monoblock = -1;
};

// What the size selection works out and writes into the offer, without its windows: the air
// flows of the unit in m3/h and m3/s, the list of catalogue models around the maximum face
// velocity, the checked model and the apply pass. The sheet's pages read their controls into
// it, call it, and show its members again.
class CSizeSelection
{
public:
    // models above this face velocity are never listed, m/s
    static constexpr double kVelocityLimit = 3.6;
    static constexpr int kListLength = 5;

    explicit CSizeSelection(COffer& offer);

    // m3/h to m3/s with two decimals, and m3/s to whole m3/h, at most the largest flow
    static double FlowToM3s(int flowM3h);
    static int FlowToM3h(double flowM3s);
    // Face velocity through an inner face of height x width mm, m/s; infinite when a side is
    // not positive.
    static double FaceVelocity(double flowM3h, double innerHeight, double innerWidth);
    // The list for a flow from the catalogue in order of growing face area: the last five
    // models under the velocity limit, up to and including the first that is more than 0.2 m/s
    // below the maximum velocity once five were taken, in catalogue order. written, when given,
    // counts every model taken.
    static QList<SizeSelectionModel> SelectModels(const QList<SizeSelectionModel>& catalogue,
                                                  int flowM3h, double maxFaceVelocity,
                                                  int* written = nullptr);
    // The order in which the catalogue's models are read.
    enum class ModelOrder { FaceArea, Key };
    // The catalogue's models in order of growing inner face (or of their key); none when it
    // cannot be read.
    static std::optional<QList<SizeSelectionModel>> ReadCatalogue(CDBCmdBase& catalogue,
                                                                  ModelOrder order = ModelOrder::FaceArea);
    // An m3/s text that is still being typed ("2." or "2.0", "2," or "2,0") converts nothing.
    static bool IsPartialDecimal(const QString& text);

    // The unit's flows and the model's inner face when the sheet opens; the offer's sizing
    // flow is taken.
    void Open();
    // The list filled from the catalogue (nothing while the supply flow is 0); the supply flow
    // becomes the offer's. The checked model stays checked on its row of the new list, and no row
    // is checked when the new list lacks it. False, the list unchanged, when the catalogue
    // cannot be read.
    bool FillModelList(CDBCmdBase& catalogue);
    // The "Select" button: the list filled (emptied for no flow) and the inner face of the
    // checked row taken.
    void Select(CDBCmdBase& catalogue);
    // The list when the sheet opens for a unit that has a model: that model is checked when it
    // is listed.
    void ShowUnitModel(CDBCmdBase& catalogue);
    // The user checks a row (1-based); true when its model needs the thicker panels.
    bool CheckRow(int row);
    // The panel thickness chosen: the profile series follows it (codes 1 and 2) and both go to
    // the offer. profileSeries is the series list's code, updated in place.
    void ApplyPanelThickness(int panelThicknessCode, int& profileSeries);

    // Edits of page 1. The m3/s handlers answer whether they converted.
    void SupplyFlowChanged(bool empty);
    void SupplyFlowLeft();
    bool SupplyFlowM3sChanged(const QString& text);
    void ReturnFlowChanged();
    bool ReturnFlowM3sChanged(const QString& text);

    // The apply pass: the options, the checked model and the return part into the offer, and
    // the treatment's flows shared out of the unit's as now sized, whether or not page 2 was
    // opened. Answers how many plate heat exchangers forbid the model chosen by the previous
    // pass (the sheet then ends as cancelled).
    int ApplyToOffer(const SizeSelectionOptions& options);

    // Page 2, the design air: flows when the user changes the summer outdoor or recirculation
    // flow (no change for a unit with a split).
    static void SummerOutdoorFlowChanged(COffer& offer);
    static void SummerRecircFlowChanged(COffer& offer);

    const QList<SizeSelectionModel>& Models() const { return m_models; }
    // 1-based row of the checked model; 0 none
    int CheckedRow() const { return m_nCheckedRow; }
    const SizeSelectionModel* CheckedModel() const;
    // the unit has two parts side by side or one above the other
    bool HasTwoParts() const;

    int m_nSelectedModel = -1;
    int m_nSupplyFlow = 0;      // m3/h
    double m_dSupplyFlow = 0.0; // m3/s
    int m_nReturnFlow = 0;
    double m_dReturnFlow = 0.0;
    qint16 m_nModelInnerWidth = 0;  // mm
    qint16 m_nModelInnerHeight = 0;

private:
    COffer& m_offer;
    QList<SizeSelectionModel> m_models;
    int m_nCheckedRow = 0;
};
