/*
 * Tests the version helpers. PartesVersion turns a dotted version into exactly four integer parts
 * and refuses more than four. ComparaVersion orders two versions part by part as numbers, checked
 * here over a table of pairs.
 */
#include "core/Versiones.h"

#include <gtest/gtest.h>

namespace {

TEST(Versiones, PartesVersionGivesFourIntegers)
{
    EXPECT_EQ(PartesVersion(QStringLiteral("8.1.0")), QStringList({"8", "1", "0", "0"}));
    // A leading zero is dropped, a part that is not a number counts as 0, and missing parts are
    // padded with 0.
    EXPECT_EQ(PartesVersion(QStringLiteral("07.x.3.4")), QStringList({"7", "0", "3", "4"}));
    EXPECT_EQ(PartesVersion(QString()), QStringList({"0", "0", "0", "0"}));
    // Five parts give no result at all rather than a shortened list.
    EXPECT_EQ(PartesVersion(QStringLiteral("1.2.3.4.5")), std::nullopt);
}

struct CompareCase
{
    QString a;
    QString b;
    // Sign that ComparaVersion must return: 1 when a is newer, -1 when older, 0 when equal.
    int order;
};

class VersionesCompara : public testing::TestWithParam<CompareCase> {};

TEST_P(VersionesCompara, ComparesPartByPart)
{
    const CompareCase &c = GetParam();
    EXPECT_EQ(ComparaVersion(c.a, c.b), c.order) << c.a.toStdString() << " vs " << c.b.toStdString();
}

// The last pair compares equal even against 9 because its five parts are refused by PartesVersion.
INSTANTIATE_TEST_SUITE_P(Pairs, VersionesCompara, testing::Values(
    CompareCase{QStringLiteral("8.1.0"), QStringLiteral("7.0.9"), 1},
    CompareCase{QStringLiteral("7.0"), QStringLiteral("7.0.0.0"), 0},
    CompareCase{QStringLiteral("6.0.1"), QStringLiteral("6.1"), -1},
    CompareCase{QStringLiteral("10.0"), QStringLiteral("9.9"), 1},   // numbers, not texts
    CompareCase{QStringLiteral("07"), QStringLiteral("7"), 0},
    CompareCase{QStringLiteral("1.8.0_201"), QStringLiteral("1.8"), 0}, // "0_201" is no integer
    CompareCase{QStringLiteral("1.2.3.4.5"), QStringLiteral("9"), 0}));

} // namespace
