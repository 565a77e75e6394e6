/*
 * Checks the budget arithmetic of Presupuesto on a plain map of field texts rather than on
 * widgets. The helper `typed` stores each value and then runs Propagar for that field name, so a
 * test sees the fields as the form would after the same typing in the same order. The first tests
 * follow table totals into the budget lines, the requested cost and the financing shares.
 * Parameterised tables then call Calcular, DesafavoritsInsuficients and EstatCostSalarial
 * directly, one named row per case. Every amount is written with a comma for the decimals and dots
 * for the thousands.
 */
#include "form/Presupuesto.h"

#include <gtest/gtest.h>

using namespace Presupuesto;

namespace {

// Names each row of a case table after its `name`.
const auto caseName = [](const auto &info) { return std::string(info.param.name); };

// Sets the fields one after another, each followed by the recomputation its change runs.
Campos typed(std::initializer_list<std::pair<const char *, const char *>> values, Campos fields = {})
{
    // Propagar runs after every single insert, with the name of the field just set, so a later
    // entry is added on top of whatever the earlier entries already recomputed.
    for (const auto &[name, text] : values) {
        fields.insert(QString::fromUtf8(name), QString::fromUtf8(text));
        Propagar(fields, QString::fromUtf8(name));
    }
    // The starting fields are taken by value and the updated copy is returned, so a test that
    // types in two rounds reassigns the result, as the salary and financing tests do.
    return fields;
}

TEST(PresupuestoTest, TableTotalsFlowIntoTheBudgetLinesAndTheRequestedCost)
{
    // 1.000,00 + 500,50 = 1.500,50, and that sum shows in pre1, totcostsub and solinvpre alike.
    const Campos fields = typed({{"dam_total", "1.000,00"}, {"dai_total", "500,50"}});
    EXPECT_EQ(fields["inv1"], "1.000,00");
    EXPECT_EQ(fields["inv2"], "500,50");
    EXPECT_EQ(fields["pre1"], "1.500,50");
    EXPECT_EQ(fields["totcostsub"], "1.500,50");
    EXPECT_EQ(fields["solinvpre"], "1.500,50");
}

TEST(PresupuestoTest, AWholeBudgetAddsUpToTheCent)
{
    const Campos fields = typed({
        {"dam_total", "12.345,67"},
        {"dai_total", "0,33"},
        {"costsalarial1", "20.000,10"},
        {"costsalarial2", "5.000,05"},
        {"daud_total", "1.500,00"},
        {"Imp5_2", "255,00"},
        {"Imp1", "0,10"},
        {"deq_total", "0,20"},
        {"dalt_total", "999.999.999,99"},
        {"dest_total", "7.777,77"},
    });
    // pre1 is the sum of the two tables: 12.345,67 + 0,33 = 12.346,00.
    EXPECT_EQ(fields["pre1"], "12.346,00");
    EXPECT_EQ(fields["da1"], "20.000,10");
    EXPECT_EQ(fields["da2"], "5.000,05");
    // pre2 adds the two salary lines: 20.000,10 + 5.000,05 = 25.000,15.
    EXPECT_EQ(fields["pre2"], "25.000,15");
    EXPECT_EQ(fields["pre3"], "1.500,00");
    EXPECT_EQ(fields["rd5"], "7.777,77");
    // Feasibility studies are not subsidisable R+D costs.
    EXPECT_EQ(fields["pre4"], "1.000.000.255,29");
    EXPECT_EQ(fields["totcostsub"], "1.000.039.101,44");
    EXPECT_EQ(fields["solinvpre"], "1.000.039.101,44");
}

TEST(PresupuestoTest, FeasibilityStudiesNeverReachTheTotal)
{
    // Typing only dest_total writes rd5, and pre4 and totcostsub stay empty rather than showing
    // 0,00.
    const Campos fields = typed({{"dest_total", "9.000,00"}});
    EXPECT_EQ(fields["rd5"], "9.000,00");
    EXPECT_EQ(fields.value("pre4"), "");
    EXPECT_EQ(fields.value("totcostsub"), "");
}

TEST(PresupuestoTest, EmptiedSalaryCostCountsAsZero)
{
    Campos fields = typed({{"costsalarial1", "1.000,00"}, {"costsalarial2", "500,00"}});
    EXPECT_EQ(fields["pre2"], "1.500,00");
    // Once costsalarial1 is emptied, da1 reads 0,00 and not empty, so pre2 becomes 0 + 500,00.
    fields = typed({{"costsalarial1", ""}}, fields);
    EXPECT_EQ(fields["da1"], "0,00");
    EXPECT_EQ(fields["pre2"], "500,00");
    EXPECT_EQ(fields["totcostsub"], "500,00");
}

TEST(PresupuestoTest, FinancingSharesAndTheirEmptying)
{
    // Each share is its amount over the total: 30.000,00 / 100.000,00 gives 30,00.
    Campos fields = typed({{"fpropi1", "30.000,00"}, {"fprivat1", "70.000,00"}});
    EXPECT_EQ(fields["quantitatf1"], "30.000,00");
    EXPECT_EQ(fields["quantitatf2"], "70.000,00");
    EXPECT_EQ(fields["quantitattotal"], "100.000,00");
    EXPECT_EQ(fields["percentatgef1"], "30,00");
    EXPECT_EQ(fields["percentatgef2"], "70,00");

    // Emptied blocks leave their amounts and percentages empty, but the total still reads 0,00,
    // the same as a Suma of empty texts.
    fields = typed({{"fpropi1", ""}, {"fprivat1", ""}}, fields);
    EXPECT_EQ(fields["quantitatf1"], "");
    EXPECT_EQ(fields["quantitatf2"], "");
    EXPECT_EQ(fields["quantitattotal"], "0,00");
    EXPECT_EQ(fields["percentatgef1"], "");
    EXPECT_EQ(fields["percentatgef2"], "");
}

TEST(PresupuestoTest, InformativeFinancingLinesStayOutOfTheTotals)
{
    // Only fpropi2 reaches the totals, so quantitattotal is 10,00 and percentatgef1 is 10,00 /
    // 10,00 = 100,00.
    const Campos fields = typed({{"fprivat7", "5.000,00"}, {"quantitatf3", "1.000,00"}, {"fpropi2", "10,00"}});
    EXPECT_EQ(fields.value("quantitatf2"), "");
    EXPECT_EQ(fields["quantitattotal"], "10,00");
    EXPECT_EQ(fields["percentatgef1"], "100,00");
}

TEST(PresupuestoTest, AFinancingBlockWithAZeroTypedShowsZero)
{
    // Any typed text, even "0", makes the block show a number. A zero share still leaves its
    // percentage empty, as in the ZeroShare row.
    const Campos fields = typed({{"fpropi3", "0"}});
    EXPECT_EQ(fields["quantitatf1"], "0,00");
    EXPECT_EQ(fields["percentatgef1"], "");
}

// One row of percentage cases: the share and the total as typed texts, and the percentage text
// that is expected.
struct PercentatgeCase
{
    const char *name;
    const char *share;
    const char *total;
    const char *expected;
};

class PercentatgeTest : public testing::TestWithParam<PercentatgeCase>
{
};

TEST_P(PercentatgeTest, RoundsToTheCentOfAPercent)
{
    const PercentatgeCase &c = GetParam();
    // Calcular takes the share first and the total second.
    EXPECT_EQ(Calcular(Calculo::Percentatge, {c.share, c.total}), c.expected);
}

// 1/3 is 33,333… and gives 33,33. 2/3 gives 66,67. 0,01 of 8,00 is exactly 0,125 and is rounded up
// to 0,13. A zero total, an empty share or a zero share each give an empty text. Amounts close to
// a trillion still come out to the cent.
INSTANTIATE_TEST_SUITE_P(
    Cases, PercentatgeTest,
    testing::Values(PercentatgeCase{"Third", "1,00", "3,00", "33,33"},
                    PercentatgeCase{"TwoThirds", "2,00", "3,00", "66,67"},
                    PercentatgeCase{"TieGoesUp", "0,01", "8,00", "0,13"},
                    PercentatgeCase{"Whole", "8,00", "8,00", "100,00"},
                    PercentatgeCase{"ZeroTotal", "5,00", "0,00", ""},
                    PercentatgeCase{"EmptyShare", "", "8,00", ""},
                    PercentatgeCase{"ZeroShare", "0,00", "8,00", ""},
                    PercentatgeCase{"LargeAmounts", "333.333.333.333,33", "999.999.999.999,99", "33,33"}),
    caseName);

// calculo picks the kind of sum that Calcular applies to sources.
struct SumaCase
{
    const char *name;
    Calculo calculo;
    QStringList sources;
    const char *expected;
};

class SumaTest : public testing::TestWithParam<SumaCase>
{
};

TEST_P(SumaTest, AddsInWholeCents)
{
    const SumaCase &c = GetParam();
    EXPECT_EQ(Calcular(c.calculo, c.sources), c.expected);
}

// 0,10 + 0,20 comes out as exactly 0,30. A Suma of empties gives 0,00, but a SumaBloque gives
// empty unless one source holds some text. A half-typed "1234,5" reads as 1.234,50, and a lone
// comma counts as zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, SumaTest,
    testing::Values(SumaCase{"TenthsAreExact", Calculo::Suma, {"0,10", "0,20"}, "0,30"},
                    SumaCase{"EmptySumIsZero", Calculo::Suma, {"", ""}, "0,00"},
                    SumaCase{"BeingTypedReadsPlain", Calculo::Suma, {"1234,5", "1.000,00"}, "2.234,50"},
                    SumaCase{"LoneCommaCountsNothing", Calculo::Suma, {",", "2,00"}, "2,00"},
                    SumaCase{"EmptyBlockIsEmpty", Calculo::SumaBloque, {"", "", ""}, ""},
                    SumaCase{"BlockWithText", Calculo::SumaBloque, {"", "0,00"}, "0,00"},
                    SumaCase{"CopyOrZeroOfEmpty", Calculo::CopiaOCero, {""}, "0,00"},
                    SumaCase{"CopyKeepsText", Calculo::Copia, {"12,50"}, "12,50"}),
    caseName);

struct JobsCase
{
    const char *name;
    const char *start;
    const char *end;
    const char *expected;
};

class JobsTest : public testing::TestWithParam<JobsCase>
{
};

TEST_P(JobsTest, NetJobsAreEndMinusStart)
{
    const JobsCase &c = GetParam();
    // Both dates go through typed, so the net figure comes from the propagation and not from a
    // direct call.
    const Campos fields = typed({{"lloctreballinici", c.start}, {"lloctreballfin", c.end}});
    EXPECT_EQ(fields["total_llocstreball"], c.expected);
}

// 9 − 12 = −3,00, and 12,50 − 10,00 = 2,50. An empty start counts as zero, so 4 − 0 = 4,00.
INSTANTIATE_TEST_SUITE_P(Cases, JobsTest,
                         testing::Values(JobsCase{"Fewer", "12", "9", "-3,00"},
                                         JobsCase{"More", "10,00", "12,50", "2,50"},
                                         JobsCase{"ThousandsDots", "1.000,00", "1.200,00", "200,00"},
                                         JobsCase{"NoStart", "", "4", "4,00"}),
                         caseName);

// insufficient is the result that DesafavoritsInsuficients should return for the two job counts.
struct DisadvantagedCase
{
    const char *name;
    const char *other;
    const char *disadvantaged;
    bool insufficient;
};

class DisadvantagedTest : public testing::TestWithParam<DisadvantagedCase>
{
};

TEST_P(DisadvantagedTest, AtLeastHalfOfTheJobs)
{
    const DisadvantagedCase &c = GetParam();
    EXPECT_EQ(DesafavoritsInsuficients(c.other, c.disadvantaged), c.insufficient);
}

// The result is true only when the declared disadvantaged count is below the other count. An equal
// or larger count gives false, and so does an empty or zero count.
INSTANTIATE_TEST_SUITE_P(
    Cases, DisadvantagedTest,
    testing::Values(DisadvantagedCase{"Fewer", "4,00", "3,00", true},
                    DisadvantagedCase{"Equal", "4,00", "4,00", false},
                    DisadvantagedCase{"More", "4,00", "5,00", false},
                    // As numbers, not texts: "10,00" sorts before "4,00" as a text.
                    DisadvantagedCase{"ComparedAsNumbers", "10,00", "4,00", true},
                    DisadvantagedCase{"NoneDeclared", "4,00", "", false},
                    DisadvantagedCase{"ZeroDeclared", "4,00", "0,00", false}),
    caseName);

struct SalaryCostCase
{
    const char *name;
    const char *jobs;
    const char *projectType;
    CostSalarial expected;
};

class SalaryCostTest : public testing::TestWithParam<SalaryCostCase>
{
};

TEST_P(SalaryCostTest, OnlyForDeclaredJobs)
{
    const SalaryCostCase &c = GetParam();
    // The project type goes through fromUtf8 because its list texts contain accented letters.
    EXPECT_EQ(EstatCostSalarial(c.jobs, QString::fromUtf8(c.projectType)), c.expected);
}

// Declared jobs allow the salary cost, while empty or zero jobs do not. Both strategic project
// types give SenseCanvi whatever the jobs are, even when the list item after the space is blank.
INSTANTIATE_TEST_SUITE_P(
    Cases, SalaryCostTest,
    testing::Values(SalaryCostCase{"Declared", "3,00", "Projectes de R+D ", CostSalarial::Permes},
                    SalaryCostCase{"Empty", "", "Projectes de R+D ", CostSalarial::NoPermes},
                    SalaryCostCase{"Zero", "0,00", "", CostSalarial::NoPermes},
                    SalaryCostCase{"StrategicWithListBlank", "3,00", "Projectes estratègics ", CostSalarial::SenseCanvi},
                    SalaryCostCase{"StrategicIndustry", "", "Projectes estratègics Indústria 4.0", CostSalarial::SenseCanvi}),
    caseName);

} // namespace
