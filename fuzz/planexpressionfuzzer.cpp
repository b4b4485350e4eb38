// libFuzzer target: arbitrary bytes as the expression of one rule.
//
// The input sits inside a fixed rule skeleton, `"x" public on (` input `)`,
// behind two rules it may refer to by name, so that mutations spend their time
// in the expression grammar and the driver's date operations rather than in
// getting a header and a rule head right.

#include "holidayparserdriverplan_p.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>

#include <cstddef>
#include <cstdint>

using namespace Festrel;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    QLoggingCategory::setFilterRules(QStringLiteral("lyr.holidays.debug=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QByteArray bytes("country \"XX\"\nlanguage \"en\"\n"
                     "\"a\" public on easter\n"
                     "\"b\" religious hijri on ramadan 1\n"
                     "\"x\" public on (");
    bytes.append(reinterpret_cast<const char *>(data), int(size));
    bytes.append(")\n");
    HolidayParserDriverPlan driver(QStringLiteral("holiday_xx_en"), bytes);
    driver.collectWithSeasons(QDate(2024, 1, 1), QDate(2025, 12, 31));
    return 0;
}
