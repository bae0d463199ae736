// Arbitrary text as a catalogue formula: read by the parser alone and evaluated by a section in
// a small unit (variables, conditions, neighbour tests, look-ups that fail); and as the condition
// of a table look-up. None may crash, hang or read outside its text.
// Run: scripts/fuzz.sh formula_parser
#include "platform/messages/MessageBox.h"
#include "sections/base/CFormulaParser.h"
#include "sections/base/FormulaCondition.h"

#include "support/FakeFormulaTables.h"
#include "support/FakeUnit.h"

#include <cstddef>
#include <cstdint>

namespace {

struct Fixture
{
    Fixture()
    {
        platform::setMessageHandler([](const platform::Message&) { return platform::MessageAnswer::Ok; });
        unit.Add(3);
        unit.Add(16, 0.0);
        owner = &unit.Add(21);
        owner->conditions.insert(QStringLiteral("COND"), QStringLiteral("A = '?@'"));
        unit.Add(25);
        unit.Add(6).m_accessories.choices[250].value = 661;
        unit.MarkJunction(4);
        tables.catalogue.insert(QStringLiteral("T|-1"), 1.0);
    }

    FakeUnit unit;
    FakeSection* owner = nullptr;
    FakeFormulaTables tables;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Fixture fixture;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    int errorPosition = 0;
    QString message;
    CFormulaParser parser;
    parser.Calculation(text, errorPosition, message);
    fixture.owner->EvaluateFormula(text);
    fixture.tables.requests.clear();
    TranslateCondition(text, [](const QString& name) -> std::optional<ConditionColumn> {
        if (name.size() % 3 == 0)
            return std::nullopt;
        return ConditionColumn{name, ConditionColumn::Kind(name.size() % 3)};
    });
    return 0;
}
