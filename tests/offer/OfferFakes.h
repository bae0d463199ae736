#pragma once

#include "offer/COffer.h"
#include "sections/base/CBaseSect.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/fans/CVentMandata.h"
#include "sections/mixing/CCamereMiscela.h"
#include "sections/other/CFiltri.h"
#include "sections/recovery/CRecuperatoreSect.h"

#include <QList>
#include <QPainter>
#include <memory>
#include <utility>

// A section of a kind whose answers to the offer the test sets. Base is the section class the
// offer tells the kind by (CBaseSect for kinds it tells by type code alone).
template <typename Base>
class Fake : public Base
{
public:
    template <typename... Args>
    explicit Fake(int typeCode, Args&&... args) : Base(std::forward<Args>(args)...)
    {
        this->m_nTypeCode = typeCode;
    }
    ~Fake() override
    {
        if (destroyed)
            ++*destroyed;
    }

    double GetLength() override { return length; }
    double GetHeight() override { return height; }
    double GetWeight() override { return weight; }
    bool IsCompleteAsIs() const override { return complete; }
    bool IsSingleCircuit() override { return singleCircuit; }
    double GetCircuitValue(int circuit) override
    {
        return circuit == 0 ? circuitDrops.first : circuit == 1 ? circuitDrops.second : -1.0;
    }
    double GetFirstPartLength() override { return firstPartLength; }
    double GetSecondPartLength() override { return secondPartLength; }
    void LoadMachineData(int model) override { loadedModels.append(model); }
    void ClearStoredValue() override { ++storedValueClears; }
    // Takes drawnLength along the row from the left edge given, or up to the right edge when
    // only that is given, and remembers where it was painted.
    int DrawSection(QPainter* painter, int left, int top, int right, int bottom, bool draw) override
    {
        const int start = left == 0 && right != 0 ? right - drawnLength : left;
        // lifted above its row as the sections' symbols are
        this->m_symbol.rect = QRect(QPoint(start, top - qRound(this->m_symbol.drawingOffset)), QPoint(start + drawnLength, bottom));
        if (painter && draw) {
            painted.append(this->m_symbol.rect);
            const QRect& symbol = this->m_symbol.rect;
            if (overhang > 0)
                painter->fillRect(QRect(symbol.left(), symbol.top() - overhang, symbol.width(), overhang), Qt::black);
        }
        return drawnLength;
    }

    double length = 500.0;
    double height = 0.0;
    double weight = 10.0;
    bool complete = true;
    bool singleCircuit = false;
    std::pair<double, double> circuitDrops{0.0, 0.0}; // circuit 0 (supply), 1 (return)
    double firstPartLength = 0.0;
    double secondPartLength = 0.0;
    int drawnLength = 0;
    // painted that far above its symbol, in black, as a damper standing on a chamber
    int overhang = 0;
    QList<QRect> painted;
    QList<int> loadedModels;
    int storedValueClears = 0;
    int* destroyed = nullptr;
};

using TestSection = Fake<CBaseSect>;
using TestFan = Fake<CVentMandata>;
using TestChamber = Fake<CCamereMiscela>;

class TestCoil : public Fake<CBatteriaSect>
{
public:
    TestCoil(int typeCode, int coilFunction) : Fake(typeCode) { inputs.function = coilFunction; }
    double GetRecoveryEfficiency() override { return recoveryEfficiency; }
    double recoveryEfficiency = 0.0;
};

class TestExchanger : public Fake<CRecuperatoreSect>
{
public:
    using Fake::Fake;
    double GetThermalEfficiency() override { return efficiency; }
    double GetSidePressureDrop(int side) override
    {
        return side == 2 ? sideDrops.first : side == 3 ? sideDrops.second : 100000.0;
    }
    AirState GetSupplyOutletState(bool summer) const override { return summer ? summerSupply : winterSupply; }
    bool HasSelection() const override { return chosen; }
    double efficiency = 0.0;
    std::pair<double, double> sideDrops{0.0, 0.0}; // side 2 (supply), 3 (return)
    AirState winterSupply;
    AirState summerSupply;
    bool chosen = false;
};

// The reference bag filter of the ecodesign figures, with the arrangement and drop the test
// gives it; it records how the offer set it up.
class TestReferenceFilter : public CFiltri
{
public:
    struct Setup
    {
        int position = 0;
        int bagLength = 0;
        std::array<qint32, 2> settings{};
        int model = 0;
        bool owned = false;
    };

    TestReferenceFilter(double faceArea, double drop, QList<Setup>* log)
        : CFiltri(11), m_faceArea(faceArea), m_drop(drop), m_log(log) {}
    void LoadMachineData(int model) override { m_model = model; }
    bool CanChangeTo(bool) override
    {
        m_arrangement.faceAreaM2 = m_faceArea;
        if (m_log)
            m_log->append({GetPosition(), GetAccessoryValue(252), m_choices.referenceSettings, m_model,
                           m_pUnit != nullptr});
        return true;
    }
    double GetPressureDrop() override { return m_drop; }

private:
    double m_faceArea;
    double m_drop;
    QList<Setup>* m_log;
    int m_model = 0;
};

// A section that contributes the air states the test gives it to the treatment chart.
class PointSection : public TestSection
{
public:
    PointSection(int typeCode, QList<pnt> states) : TestSection(typeCode), m_states(std::move(states)) {}
    void AddConnectionPoints() override { m_pUnit->EditTreatment().m_arrSectionPoints.append(m_states); }

private:
    QList<pnt> m_states;
};

// A complete section that answers the price the test gives it.
class PricedSection : public TestSection
{
public:
    explicit PricedSection(Currency price) : TestSection(10), m_givenPrice(price) {}
    void ComputePrice(Currency& total) override { total = m_givenPrice; }

private:
    Currency m_givenPrice;
};

// Appends a section to the offer's row, as the factory would place it.
template <typename T>
T& Place(COffer& offer, std::unique_ptr<T> section)
{
    T& placed = *section;
    const int index = offer.GetSectionCount();
    offer.CreateSection(24, -1);
    section->m_pUnit = &offer;
    offer.ReplaceSectionAt(index, std::move(section));
    return placed;
}

// Appends a section of a type code with a length, on the upper level when asked.
inline TestSection& Add(COffer& offer, int typeCode, double length = 500.0, bool upper = false)
{
    TestSection& section = Place(offer, std::make_unique<TestSection>(typeCode));
    section.length = length;
    section.m_place.onTop = upper;
    return section;
}

inline PointSection& AddWithPoints(COffer& offer, int typeCode, QList<pnt> states)
{
    return Place(offer, std::make_unique<PointSection>(typeCode, std::move(states)));
}

// A unit row of coils and other sections; coil kinds: 'H' heating water coil (4), 'E' electric
// heater (5), 'C' condenser (2), 'K' cooling water coil (3), 'D' direct expansion (1).
inline void AddCoilRow(COffer& offer, const char* row)
{
    for (const char* c = row; *c; ++c) {
        switch (*c) {
        case 'H': Place(offer, std::make_unique<TestCoil>(4, 1)); break;
        case 'E': Place(offer, std::make_unique<TestCoil>(5, 1)); break;
        case 'C': Place(offer, std::make_unique<TestCoil>(2, 1)); break;
        case 'K': Place(offer, std::make_unique<TestCoil>(3, 2)); break;
        case 'D': Place(offer, std::make_unique<TestCoil>(1, 2)); break;
        case 'S': Add(offer, 17); break;  // steam humidifier
        case 'P': Add(offer, 18); break;  // pack humidifier
        case 'M': Add(offer, 15); break;  // multizone
        case 'X': Add(offer, 22); break;  // plate exchanger
        case 'R': Add(offer, 23); break;  // rotary exchanger
        case 'F': Add(offer, 21); break;  // fan
        case 'G': Add(offer, 10); break;  // filter
        case '8': Add(offer, 8); break;   // mixing chamber
        }
    }
}
