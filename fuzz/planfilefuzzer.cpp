// libFuzzer target: arbitrary bytes as a whole holiday file.
//
// Each input is read like a region's file: the header pass of construction,
// then a query over three Gregorian years, which runs one pass per year and per
// other calendar the input's rules name (Hijri, Julian, ...).

#include "holidayparserdriverplan_p.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>

#include <cstddef>
#include <cstdint>

using namespace Festrel;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Syntax errors are the common case here; printing each one would cost
    // more than parsing.
    QLoggingCategory::setFilterRules(QStringLiteral("lyr.holidays.debug=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    // The name gives the file-name fallbacks something to derive.
    HolidayParserDriverPlan driver(QStringLiteral("holiday_xx_en-gb"), bytes);
    driver.collectWithSeasons(QDate(2023, 12, 1), QDate(2026, 1, 31));
    return 0;
}
