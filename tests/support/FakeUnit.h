#pragma once

#include "sections/base/CBaseSectGrid.h"
#include "support/OfferBackedUnit.h"

#include <QHash>
#include <QList>
#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

// A section whose answers to its neighbours' questions the test sets.
class FakeSection : public CBaseSectGrid
{
public:
    explicit FakeSection(int typeCode, double length = 500.0) : CBaseSectGrid(typeCode)
    {
        m_dLength = length;
    }

    double GetLength() override { return m_dLength; }
    bool IsTypeEligible() override
    {
        if (throwOnEligible)
            throw std::out_of_range("no such section");
        return eligible;
    }
    bool NeedsPartition(bool flag) override { return flag ? partitionedAtEnd : partitionedAtStart; }
    int GetNeighbourKind(int level) override { return neighbourKinds.value(level, 0); }
    void GetTableCondition(QString& text, const QString& name) override
    {
        if (conditions.contains(name))
            text = conditions.value(name);
        else
            CBaseSectGrid::GetTableCondition(text, name);
    }

    int GetDefaultOne() override { return divisions; }
    double GetWidthMargin() override
    {
        return widthMargin ? *widthMargin : CBaseSectGrid::GetWidthMargin();
    }
    bool ReservedH() override { return closeAtStart; }
    double GetDefault160(double kind) override
    {
        return louvreDepth ? *louvreDepth : CBaseSectGrid::GetDefault160(kind);
    }
    bool ReservedI() override { return alwaysClose; }
    bool HasDamperActuator() override { return actuator; }
    int GetNoIndex() override { return noIndex; }
    bool IsReturnFan() const override { return returnFan; }
    double AdjustDimension(double x, int) override { return x + dimensionAdjustment; }
    bool ReservedM() override { return frontPartition; }
    double ReservedC() override { return stackEscapeWidth; }
    void GetDamperRect(std::array<double, 2>& values, int) override { values = damperRect; }
    void AddSideAccessoryDrawings(infoPannelliSezione&, double originX, int value) override
    {
        sideAccessoryCalls.append({originX, value});
    }

    bool eligible = true;
    bool throwOnEligible = false;
    bool partitionedAtStart = false;  // NeedsPartition(false)
    bool partitionedAtEnd = false;    // NeedsPartition(true)
    QHash<int, int> neighbourKinds;   // GetNeighbourKind by level
    QHash<QString, QString> conditions;
    int divisions = 1;                    // GetDefaultOne: a component block's divisions
    std::optional<double> widthMargin;    // GetWidthMargin; the base rule when not set
    bool closeAtStart = false;            // ReservedH
    bool alwaysClose = false;             // ReservedI
    std::optional<double> louvreDepth;    // GetDefault160; the base rule when not set
    bool actuator = false;                // HasDamperActuator
    int noIndex = -1;                     // GetNoIndex
    bool returnFan = false;               // IsReturnFan
    double dimensionAdjustment = 0.0;     // added by AdjustDimension
    bool frontPartition = false;          // ReservedM
    double stackEscapeWidth = 0.0;        // ReservedC
    std::array<double, 2> damperRect{};   // GetDamperRect: a first value above 0 ends a range
    QList<std::pair<double, int>> sideAccessoryCalls;  // AddSideAccessoryDrawings: origin, value
};

// A one-part unit row: neighbours on the same level, no split. The unit values are members the
// test sets; the geometry answers 1000 + the position asked, so a test sees which position
// reached the offer.
class FakeUnit : public OfferBackedUnit
{
public:
    // Appends a section of that type and makes this unit its owner.
    FakeSection& Add(int typeCode, double length = 500.0)
    {
        auto section = std::make_unique<FakeSection>(typeCode, length);
        section->m_pUnit = this;
        section->SetPosition(int(m_sections.size()) + 1);
        m_sections.push_back(std::move(section));
        return *m_sections.back();
    }
    FakeSection& At(int position) { return *m_sections.at(std::size_t(position - 1)); }
    // Adds a junction record for the section at that 1-based position.
    void MarkJunction(int position)
    {
        cip junction;
        junction.index = position - 1;
        EditLines().m_arrJunctions.append(junction);
    }

    int GetSectionCount() const override { return int(m_sections.size()); }
    CBaseSect* GetNextSection(int position, int n) const override { return Walk(position, n, +1); }
    CBaseSect* GetPrevSection(int position, int n) const override { return Walk(position, n, -1); }
    int GetLowerLastPos() const override { return lowerLastPos.value_or(GetSectionCount()); }
    int GetFrontUpperLastPos() const override { return frontUpperLastPos; }
    bool HasComponentOnlySection() const override { return componentOnly; }
    double GetWidth(int position) const override { return 1000.0 + position; }
    double GetHeight(int position) const override { return 2000.0 + position; }
    double GetRowBaseWidth(int position) const override { return 3000.0 + position; }
    double GetInnerHeight(int position) const override { return 4000.0 + position; }
    double GetNetWidth(int position) const override { return 5000.0 + position; }
    double GetNetHeight(int position) const override { return 6000.0 + position; }
    int GetSectionPanelCount(const CBaseSect& section) const override
    {
        return 10 * section.GetPosition();
    }

    std::optional<int> lowerLastPos;  // the last position of the row when not set
    int frontUpperLastPos = -1;
    bool componentOnly = false;

private:
    // the n-th section on the same level in one direction; the section itself for n = 0
    CBaseSect* Walk(int position, int n, int step) const
    {
        if (position < 1 || position > GetSectionCount())
            return nullptr;
        const bool level = m_sections[std::size_t(position - 1)]->m_place.onTop;
        if (n == 0)
            return m_sections[std::size_t(position - 1)].get();
        int count = 0;
        for (int i = position - 1 + step; i >= 0 && i < GetSectionCount(); i += step) {
            if (m_sections[std::size_t(i)]->m_place.onTop == level && ++count == n)
                return m_sections[std::size_t(i)].get();
        }
        return nullptr;
    }

    std::vector<std::unique_ptr<FakeSection>> m_sections;
};
