// Evaluations per second of a typical price formula: a section's variables replaced and the text
// parsed, as pricing does for every formula line; and the parser alone on the replaced text.
// Run: build/release/benchmarks/formula_evaluation
#include "sections/base/CFormulaParser.h"

#include "support/FakeUnit.h"

#include "BenchmarkRun.h"

#include <benchmark/benchmark.h>

namespace {

// casing area in m2 at 35 per m2, a front-damper supplement, a length rate with a minimum and a
// drain connection when a coil follows
const QString kPriceFormula = QStringLiteral(
    "=(@BASE@*@ALT@/1000000)*35+IF(@ACC250@=661;120;0)+MAX(@LEN@/1000*12;8)+ISBATTERIA(1)*15");

struct FormulaUnit
{
    FormulaUnit()
    {
        section = &unit.Add(6, 900.0);
        section->m_accessories.choices[250].value = 661;
        unit.Add(3);
    }
    FakeUnit unit;
    FakeSection* section = nullptr;
};

void SectionPriceFormula(benchmark::State& state)
{
    FormulaUnit unit;
    for (auto _ : state)
        benchmark::DoNotOptimize(unit.section->EvaluateFormula(kPriceFormula));
    state.SetItemsProcessed(state.iterations());
}

void ParserOnly(benchmark::State& state)
{
    FormulaUnit unit;
    CFormulaParser parser;
    parser.SetOwner(unit.section);
    const QString text = QStringLiteral("(1001*2001/1000000)*35+IF(661=661;120;0)+MAX(900/1000*12;8)+ISBATTERIA(1)*15");
    int errorPosition = 0;
    QString message;
    for (auto _ : state)
        benchmark::DoNotOptimize(parser.Calculation(text, errorPosition, message));
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(SectionPriceFormula);
BENCHMARK(ParserOnly);

ZEF_BENCHMARK_MAIN()
