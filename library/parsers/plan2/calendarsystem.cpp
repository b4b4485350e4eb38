// SPDX-License-Identifier: MIT
#include "calendarsystem_p.h"

#include <algorithm>

using namespace Festrel;

namespace Festrel
{
class CalendarSystemData : public QSharedData
{
public:
    explicit CalendarSystemData(CalendarKind k)
        : kind(k)
    {
    }
    const CalendarKind kind;
};
} // namespace Festrel

namespace
{
// Floor division and the matching non-negative remainder, for divisors > 0.
constexpr qint64 floorDiv(qint64 a, qint64 b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
constexpr qint64 floorMod(qint64 a, qint64 b)
{
    return a - floorDiv(a, b) * b;
}

// Hebrew and Jalali are year-start calendars: the day number of each new year
// comes from an astronomical or arithmetic rule, the months follow from the
// length of the year. They share one skeleton (yearStart and the month tables
// below); the other families are closed formulas.
enum class Family { Gregorian, Julian, CopticEthiopian, IndianNational, Hijri, Hebrew, Jalali, None };

struct KindInfo {
    Family family;
    int earliestYear;
    bool hasYearZero;
    qint64 earliestJd;
    qint64 latestJd;
    qint64 epochJd; // Coptic, Ethiopian and Hijri conversions only
};

constexpr int latestYear = 9999;

// Coptic epoch: 29 August 284 (Julian), JD 1825030. Ethiopian epoch: 29 August 8
// (Julian), JD 1724221. Hijri epoch: 16 July 622 (Julian), JD 1948440.
constexpr KindInfo gregorianInfo{Family::Gregorian, -4800, false, -31738, 5373484, 0}; // (-4800,1,1) .. (9999,12,31)
constexpr KindInfo copticInfo{Family::CopticEthiopian, 1, false, 1825030, 5477164, 1825030}; // .. (9999,13,6)
// The last Ethiopian JD is (10001, 1, 1): one day past year 10000, as the range was defined.
constexpr KindInfo ethiopianInfo{Family::CopticEthiopian, 1, false, 1724221, 5376721, 1724221};
// Hebrew: 1 Tishrey AM 1 is JD 347998 (Monday, 7 October 3761 BC, Julian); the
// last day is 29 Elul 9999, the day before 1 Tishrey 10000 (JD 4000075).
constexpr qint64 hebrewEpochJd = 347998;
constexpr KindInfo hebrewInfo{Family::Hebrew, 1, false, hebrewEpochJd, 4000075, hebrewEpochJd};
constexpr KindInfo indianInfo{Family::IndianNational, 0, true, 1749994, 5402054, 0}; // (0,12,30) .. (9999,12,30)
constexpr KindInfo hijriInfo{Family::Hijri, 1, false, 1948440, 5491751, 1948440}; // .. (9999,12,29)
constexpr KindInfo julianInfo{Family::Julian, -4800, false, -31776, 5373557, 0}; // (-4800,1,1) .. (9999,12,31)
// Jalali: 1 Farvardin AP 1 is JD 1948321 (19 March 622, Julian); the last day
// is the last of Esfand 9999, the day before 1 Farvardin 10000 (JD 5600378).
constexpr KindInfo jalaliInfo{Family::Jalali, 1, false, 1948321, 5600378, 1948321};
// Kinds the numbering reserves but no holiday file can name: no arithmetic, no valid date.
constexpr KindInfo unknownInfo{Family::None, 1, false, 1, 0, 0};

const KindInfo &infoFor(CalendarKind kind)
{
    switch (kind) {
    case DefaultCalendar:
    case GregorianCalendar:
        return gregorianInfo;
    case CopticCalendar:
        return copticInfo;
    case EthiopianCalendar:
        return ethiopianInfo;
    case HebrewCalendar:
        return hebrewInfo;
    case IndianNationalCalendar:
        return indianInfo;
    case HijriCalendar:
        return hijriInfo;
    case JulianCalendar:
        return julianInfo;
    case JalaliCalendar:
        return jalaliInfo;
    }
    return unknownInfo;
}

bool acceptsYear(const KindInfo &info, int year)
{
    return year <= latestYear && year >= info.earliestYear && (year != 0 || info.hasYearZero);
}

// Years without a year zero: 1 BC is -1, astronomically 0.
constexpr qint64 toAstronomical(const KindInfo &info, int year)
{
    return (!info.hasYearZero && year < 0) ? year + 1 : year;
}
constexpr int fromAstronomical(const KindInfo &info, qint64 year)
{
    return int((!info.hasYearZero && year <= 0) ? year - 1 : year);
}

bool gregorianLeap(qint64 astronomicalYear)
{
    return (floorMod(astronomicalYear, 4) == 0 && floorMod(astronomicalYear, 100) != 0)
        || floorMod(astronomicalYear, 400) == 0;
}

// Gregorian triple to Julian Day, for an astronomical year above -4800; used by
// the Jalali new year below as well.
constexpr qint64 gregorianToJulianDay(qint64 year, int month, int day)
{
    // Fliegel and Van Flandern style, March-based year; all terms non-negative.
    const qint64 a = (14 - month) / 12;
    const qint64 y = year + 4800 - a;
    const qint64 m = month + 12 * a - 3;
    return day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}

// The Hebrew calendar of the fixed arithmetic (Maimonides, Laws of the
// Sanctification of the Moon, ch. 6-8), in the form of Reingold and
// Dershowitz, Calendrical Calculations, ch. 8. A month is 29 days 12 hours 793
// parts (1080 parts to the hour); a year of 235/19 months; leap years are
// years 3, 6, 8, 11, 14, 17 and 19 of the 19-year cycle.
constexpr bool hebrewLeap(qint64 year)
{
    return floorMod(7 * year + 1, 19) < 7;
}

// Days from the epoch to the molad of Tishrey of @p year, rounded to its day,
// with two of the four postponements: the molad constant 12084 parts (the
// molad of year 1 plus six hours) makes a molad at or after noon count for the
// next day (molad zaken), and a new year that would fall on a Sunday,
// Wednesday or Friday moves on by one day (lo ADU rosh).
constexpr qint64 hebrewElapsedDays(qint64 year)
{
    const qint64 monthsElapsed = floorDiv(235 * year - 234, 19);
    const qint64 partsElapsed = 12084 + 13753 * monthsElapsed;
    const qint64 days = 29 * monthsElapsed + floorDiv(partsElapsed, 25920);
    return floorMod(3 * (days + 1), 7) < 3 ? days + 1 : days;
}

// 1 Tishrey of @p year, with the other two postponements: a common year may
// not last 356 days (GaTaRaD, the next new year moves by two days) and a
// year after a leap year may not begin so that the leap year lasts 382 days
// (BeTUTaKPaT, this new year moves by one day). Years last 353 to 355 days,
// or 383 to 385 in a leap year.
// From the elapsed days of the year before, the year and the year after.
constexpr qint64 hebrewNewYear(qint64 previous, qint64 current, qint64 next)
{
    qint64 correction = 0;
    if (next - current == 356) {
        correction = 2;
    } else if (current - previous == 382) {
        correction = 1;
    }
    return hebrewEpochJd + current + correction;
}
constexpr qint64 hebrewNewYear(qint64 year)
{
    return hebrewNewYear(hebrewElapsedDays(year - 1), hebrewElapsedDays(year), hebrewElapsedDays(year + 1));
}

// The years at which the Jalali leap pattern of 33-year cycles changes, after
// K. M. Borkowski, "The Persian calendar for 3000 years", Earth, Moon and
// Planets 74 (1996) 223-230. Between two of them the leap years follow the
// 33-year rule (eight leap years, every fourth year, the last after five).
// Reproduces the calendar of the 1925 law (the year begins on the day of the
// March equinox at the 52.5 degree meridian if it falls before noon, else on
// the next day) from AP 1 to AP 3177; years after that continue the last
// cycle. Checked against the equinox instants of AstroSeasons for AP 1279 to
// 1530 (1900 to 2151).
constexpr int jalaliBreaks[] = {-61,  9,    38,   199,  426,  686,  756,  818,  1111, 1181,
                                1210, 1635, 2060, 2097, 2192, 2262, 2324, 2394, 2456, 3178};

constexpr std::size_t jalaliBreakCount = sizeof(jalaliBreaks) / sizeof(jalaliBreaks[0]);

// Jalali leap days from AD 621 to each break year, summed once.
struct JalaliLeapCounts {
    qint64 atBreak[jalaliBreakCount] = {};
    constexpr JalaliLeapCounts()
    {
        atBreak[0] = -14;
        for (std::size_t i = 1; i < jalaliBreakCount; ++i) {
            const qint64 jump = jalaliBreaks[i] - jalaliBreaks[i - 1];
            atBreak[i] = atBreak[i - 1] + (jump / 33) * 8 + (jump % 33) / 4;
        }
    }
};
constexpr JalaliLeapCounts jalaliLeapCounts;

// 1 Farvardin of @p year (1 to 10000). Truncating division: every dividend is
// non-negative for these years.
constexpr qint64 jalaliNewYear(qint64 year)
{
    // The last break year at or before the year; past the last break, the
    // last cycle goes on.
    std::size_t i = 0;
    while (i + 2 < jalaliBreakCount && jalaliBreaks[i + 1] <= year) {
        ++i;
    }
    qint64 breakYear = jalaliBreaks[i];
    qint64 jump = jalaliBreaks[i + 1] - breakYear;
    qint64 leapCount = jalaliLeapCounts.atBreak[i];
    if (year >= jalaliBreaks[jalaliBreakCount - 1]) {
        breakYear = jalaliBreaks[jalaliBreakCount - 1];
        leapCount = jalaliLeapCounts.atBreak[jalaliBreakCount - 1];
    }
    const qint64 n = year - breakYear;
    leapCount += (n / 33) * 8 + (n % 33 + 3) / 4;
    if (jump % 33 == 4 && jump - n == 4) {
        ++leapCount;
    }
    const qint64 gregorianYear = year + 621;
    const qint64 gregorianLeapCount = gregorianYear / 4 - ((gregorianYear / 100 + 1) * 3) / 4 - 150;
    return gregorianToJulianDay(gregorianYear, 3, int(20 + leapCount - gregorianLeapCount));
}

// Tishrey first; in a leap year Adar I (30 days) and Adar II (29) stand at 6
// and 7 and the months after them move up by one. Heshvan gains a day in a
// full year (355 or 385 days), Kislev loses one in a deficient year (353 or
// 383). 0 for a month the year does not have.
int hebrewMonthLength(qint64 yearDays, int month)
{
    static constexpr int common[13] = {30, 29, 30, 29, 30, 29, 30, 29, 30, 29, 30, 29, 0};
    static constexpr int leap[13] = {30, 29, 30, 29, 30, 30, 29, 30, 29, 30, 29, 30, 29};
    if (month == 2 && yearDays % 10 == 5) {
        return 30;
    }
    if (month == 3 && yearDays % 10 == 3) {
        return 29;
    }
    return (yearDays > 355 ? leap : common)[month - 1];
}

// The first days of the years of a few centuries around the present, worked
// out at compile time: a holiday query asks for the same years again and
// again, and the molad and cycle arithmetic then costs two table reads.
template<qint64 (*newYear)(qint64), int firstYear, int yearCount>
struct YearStartTable {
    qint32 start[yearCount + 1] = {};
    constexpr YearStartTable()
    {
        for (int i = 0; i <= yearCount; ++i) {
            start[i] = qint32(newYear(firstYear + i));
        }
    }
    // Whether the table holds @p year and the year after it.
    static constexpr bool holds(qint64 year)
    {
        return year >= firstYear && year < firstYear + yearCount;
    }
    constexpr qint64 at(qint64 year) const
    {
        return start[year - firstYear];
    }
};
// Hebrew 5600-5999 (1839-2239), Jalali 1200-1599 (1821-2221).
constexpr YearStartTable<hebrewNewYear, 5600, 400> hebrewYearStarts;
constexpr YearStartTable<jalaliNewYear, 1200, 400> jalaliYearStarts;

// First day of @p year of a year-start calendar.
qint64 yearStart(const KindInfo &info, qint64 year)
{
    if (info.family == Family::Hebrew) {
        return hebrewYearStarts.holds(year) ? hebrewYearStarts.at(year) : hebrewNewYear(year);
    }
    return jalaliYearStarts.holds(year) ? jalaliYearStarts.at(year) : jalaliNewYear(year);
}

// First day and length of @p year of a year-start calendar, computed together
// (the Hebrew ones share three of their four molad computations).
struct YearBounds {
    qint64 start;
    qint64 length;
};
YearBounds yearBounds(const KindInfo &info, qint64 year)
{
    if (info.family == Family::Hebrew && hebrewYearStarts.holds(year)) {
        const qint64 start = hebrewYearStarts.at(year);
        return YearBounds{start, hebrewYearStarts.at(year + 1) - start};
    }
    if (info.family == Family::Jalali && jalaliYearStarts.holds(year)) {
        const qint64 start = jalaliYearStarts.at(year);
        return YearBounds{start, jalaliYearStarts.at(year + 1) - start};
    }
    if (info.family == Family::Hebrew) {
        const qint64 e0 = hebrewElapsedDays(year - 1);
        const qint64 e1 = hebrewElapsedDays(year);
        const qint64 e2 = hebrewElapsedDays(year + 1);
        const qint64 e3 = hebrewElapsedDays(year + 2);
        const qint64 start = hebrewNewYear(e0, e1, e2);
        return YearBounds{start, hebrewNewYear(e1, e2, e3) - start};
    }
    const qint64 start = jalaliNewYear(year);
    return YearBounds{start, jalaliNewYear(year + 1) - start};
}

qint64 yearLength(const KindInfo &info, qint64 year)
{
    return yearBounds(info, year).length;
}

bool leapYear(const KindInfo &info, int year)
{
    switch (info.family) {
    case Family::Gregorian:
        return gregorianLeap(toAstronomical(info, year));
    case Family::Julian:
        return floorMod(toAstronomical(info, year), 4) == 0;
    case Family::CopticEthiopian:
        return year % 4 == 3;
    case Family::IndianNational:
        return gregorianLeap(year + 78);
    case Family::Hijri:
        // Years 2, 5, 7, 10, 13, 16, 18, 21, 24, 26 and 29 of each 30-year cycle.
        return floorMod(11 * qint64(year) + 14, 30) < 11;
    case Family::Hebrew:
        return hebrewLeap(year);
    case Family::Jalali:
        return yearLength(info, year) == 366;
    case Family::None:
        break;
    }
    return false;
}

int monthLength(const KindInfo &info, int year, int month)
{
    static constexpr int julianGregorian[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    switch (info.family) {
    case Family::Gregorian:
    case Family::Julian:
        return month == 2 && leapYear(info, year) ? 29 : julianGregorian[month - 1];
    case Family::CopticEthiopian:
        return month < 13 ? 30 : (leapYear(info, year) ? 6 : 5);
    case Family::IndianNational:
        if (month == 1) {
            return leapYear(info, year) ? 31 : 30;
        }
        return month <= 6 ? 31 : 30;
    case Family::Hijri:
        if (month == 12 && leapYear(info, year)) {
            return 30;
        }
        return month % 2 == 1 ? 30 : 29;
    case Family::Hebrew:
        return hebrewMonthLength(yearLength(info, year), month);
    case Family::Jalali:
        // Six months of 31 days, five of 30, and Esfand with 29, 30 in a leap year.
        if (month <= 6) {
            return 31;
        }
        return month < 12 || leapYear(info, year) ? 30 : 29;
    case Family::None:
        break;
    }
    return 0;
}

int monthCount(const KindInfo &info, int year)
{
    if (info.family == Family::Hebrew) {
        return hebrewLeap(year) ? 13 : 12;
    }
    return info.family == Family::CopticEthiopian ? 13 : 12;
}

// Days of the months before @p month, for the year-start calendars, in a
// year of @p yearDays days.
qint64 daysBeforeMonth(const KindInfo &info, qint64 yearDays, int month)
{
    if (info.family == Family::Jalali) {
        return 31 * qint64(month - 1) - (month > 7 ? month - 7 : 0);
    }
    qint64 days = 0;
    for (int m = 1; m < month; ++m) {
        days += hebrewMonthLength(yearDays, m);
    }
    return days;
}

// Triple to Julian Day. Preconditions: the triple is valid for the calendar.
qint64 toJulianDay(const KindInfo &info, int year, int month, int day)
{
    switch (info.family) {
    case Family::Gregorian:
        return gregorianToJulianDay(toAstronomical(info, year), month, day);
    case Family::Julian: {
        // Fliegel and Van Flandern style, March-based year; all terms non-negative.
        const qint64 a = (14 - month) / 12;
        const qint64 y = toAstronomical(info, year) + 4800 - a;
        const qint64 m = month + 12 * a - 3;
        return day + (153 * m + 2) / 5 + 365 * y + y / 4 - 32083;
    }
    case Family::CopticEthiopian:
        return info.epochJd - 1 + 365 * qint64(year - 1) + year / 4 + 30 * (month - 1) + day;
    case Family::IndianNational: {
        const qint64 h = month == 1 ? year + 77 : year + 78;
        return 365 * qint64(year) + h / 4 + 31 * month - (month + 9) / 11 - (month / 7) * (month - 7)
            - (3 * (h / 100 + 1)) / 4 + day + 1749579;
    }
    case Family::Hijri:
        return day + 30 * (month - 1) - (month - 1) / 2 + 354 * qint64(year - 1) + (11 * qint64(year) + 3) / 30
            + info.epochJd - 1;
    case Family::Hebrew:
    case Family::Jalali: {
        const YearBounds bounds = yearBounds(info, year);
        return bounds.start + daysBeforeMonth(info, bounds.length, month) + day - 1;
    }
    case Family::None:
        break;
    }
    return 0;
}

struct Triple {
    int year = 0;
    int month = 0;
    int day = 0;
};

// Julian Day to triple. Precondition: the day lies in the calendar's valid range,
// so every dividend below is non-negative.
Triple fromJulianDay(const KindInfo &info, qint64 jd)
{
    Triple t;
    switch (info.family) {
    case Family::Gregorian:
    case Family::Julian: {
        qint64 c;
        qint64 century = 0;
        if (info.family == Family::Gregorian) {
            const qint64 a = jd + 32044;
            const qint64 b = (4 * a + 3) / 146097;
            c = a - (146097 * b) / 4;
            century = 100 * b;
        } else {
            c = jd + 32082;
        }
        const qint64 d = (4 * c + 3) / 1461;
        const qint64 e = c - (1461 * d) / 4;
        const qint64 m = (5 * e + 2) / 153;
        t.day = int(e - (153 * m + 2) / 5 + 1);
        t.month = int(m + 3 - 12 * (m / 10));
        t.year = fromAstronomical(info, century + d - 4800 + m / 10);
        break;
    }
    case Family::CopticEthiopian: {
        const qint64 n = jd - info.epochJd + 365;
        const qint64 year = 4 * (n / 1461) + std::min<qint64>((n % 1461) / 365, 3);
        const qint64 k = n - 365 * year - year / 4;
        t.year = int(year);
        t.month = int(k / 30 + 1);
        t.day = int(k % 30 + 1);
        break;
    }
    case Family::IndianNational: {
        qint64 l = jd + 68518;
        const qint64 n = (4 * l) / 146097;
        l = l - (146097 * n + 3) / 4;
        const qint64 i = (4000 * (l + 1)) / 1461001;
        l = l - (1461 * i) / 4 + 1;
        const qint64 j = ((l - 1) / 31) * (1 - l / 185) + (l / 185) * ((l - 156) / 30 + 5) - l / 366;
        t.day = int(l - 31 * j + ((j + 2) / 8) * (j - 5));
        l = j / 11;
        t.month = int(j + 2 - 12 * l);
        t.year = int(100 * (n - 49) + l + i - 78); // the Saka era keeps a year 0
        break;
    }
    case Family::Hijri: {
        const qint64 shifted = jd - info.epochJd + 10631;
        const qint64 n = shifted / 10631;
        qint64 l = shifted % 10631 + 355;
        const qint64 j = ((10985 - l) / 5316) * ((50 * l) / 17719) + (l / 5670) * ((43 * l) / 15238);
        l = l - ((30 - j) / 15) * ((17719 * j) / 50) - (j / 16) * ((15238 * j) / 43) + 29;
        const qint64 month = (24 * l) / 709;
        t.month = int(month);
        t.day = int(l - (709 * month) / 24);
        t.year = int(30 * n + j - 30);
        break;
    }
    case Family::Hebrew:
    case Family::Jalali: {
        // A first guess from the mean year (Hebrew 35975351/98496 days,
        // Jalali 12053/33), then at most a step or two to the year whose
        // start is the last one on or before the day.
        const qint64 elapsed = jd - info.epochJd;
        qint64 year = info.family == Family::Hebrew ? elapsed * 98496 / 35975351 + 1 : elapsed * 33 / 12053 + 1;
        while (year > 1 && yearStart(info, year) > jd) {
            --year;
        }
        while (yearStart(info, year + 1) <= jd) {
            ++year;
        }
        const YearBounds bounds = yearBounds(info, year);
        const qint64 yearDays = bounds.length;
        qint64 k = jd - bounds.start;
        int month = 1;
        if (info.family == Family::Jalali) {
            month = k < 186 ? int(k / 31) + 1 : int((k - 186) / 30) + 7;
            k -= daysBeforeMonth(info, yearDays, month);
        } else {
            for (int length = hebrewMonthLength(yearDays, month); k >= length && month < 13;
                 length = hebrewMonthLength(yearDays, month)) {
                k -= length;
                ++month;
            }
        }
        t.year = int(year);
        t.month = month;
        t.day = int(k + 1);
        break;
    }
    case Family::None:
        break;
    }
    return t;
}
} // namespace

CalendarSystem::CalendarSystem(CalendarKind kind)
    : d(new CalendarSystemData(kind))
{
}

CalendarSystem::CalendarSystem(const CalendarSystem &other) = default;
CalendarSystem &CalendarSystem::operator=(const CalendarSystem &other) = default;
CalendarSystem::~CalendarSystem() = default;

CalendarKind CalendarSystem::kind() const
{
    return d->kind == DefaultCalendar ? GregorianCalendar : d->kind;
}

bool CalendarSystem::isValid(int year, int month, int day) const
{
    const KindInfo &info = infoFor(d->kind);
    if (!acceptsYear(info, year) || month < 1 || month > monthCount(info, year)) {
        return false;
    }
    return day >= 1 && day <= monthLength(info, year, month);
}

bool CalendarSystem::isValid(const QDate &date) const
{
    if (!date.isValid()) {
        return false;
    }
    const KindInfo &info = infoFor(d->kind);
    const qint64 jd = date.toJulianDay();
    return jd >= info.earliestJd && jd <= info.latestJd;
}

QDate CalendarSystem::date(int year, int month, int day) const
{
    const KindInfo &info = infoFor(d->kind);
    if (info.family == Family::Gregorian && year >= 1 && year <= latestYear && month >= 1 && month <= 12 && day >= 1) {
        // The common case of every pass, without the general checks: years
        // of our era need no astronomical numbering and no floored division.
        static constexpr int monthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        if (day > monthDays[month - 1] + (month == 2 && leap ? 1 : 0)) {
            return QDate();
        }
        return QDate::fromJulianDay(gregorianToJulianDay(year, month, day));
    }
    if (info.family == Family::Hebrew || info.family == Family::Jalali) {
        // The year's bounds once, for the validity test and the day number.
        if (!acceptsYear(info, year) || month < 1 || month > monthCount(info, year) || day < 1) {
            return QDate();
        }
        const YearBounds bounds = yearBounds(info, year);
        const int length = info.family == Family::Hebrew ? hebrewMonthLength(bounds.length, month)
            : month <= 6                                 ? 31
            : month < 12 || bounds.length == 366         ? 30
                                                         : 29;
        if (day > length) {
            return QDate();
        }
        return QDate::fromJulianDay(bounds.start + daysBeforeMonth(info, bounds.length, month) + day - 1);
    }
    if (!isValid(year, month, day)) {
        return QDate();
    }
    return QDate::fromJulianDay(toJulianDay(infoFor(d->kind), year, month, day));
}

int CalendarSystem::year(const QDate &date) const
{
    return isValid(date) ? fromJulianDay(infoFor(d->kind), date.toJulianDay()).year : 0;
}

CalendarSystem::YearMonthDay CalendarSystem::partsFromDate(const QDate &date) const
{
    if (!isValid(date)) {
        return YearMonthDay();
    }
    const Triple t = fromJulianDay(infoFor(d->kind), date.toJulianDay());
    YearMonthDay parts;
    parts.year = t.year;
    parts.month = t.month;
    parts.day = t.day;
    return parts;
}

int CalendarSystem::month(const QDate &date) const
{
    return isValid(date) ? fromJulianDay(infoFor(d->kind), date.toJulianDay()).month : 0;
}

int CalendarSystem::day(const QDate &date) const
{
    return isValid(date) ? fromJulianDay(infoFor(d->kind), date.toJulianDay()).day : 0;
}

int CalendarSystem::dayOfWeek(const QDate &date) const
{
    // JD 0 is a Monday, in every calendar.
    return isValid(date) ? int(floorMod(date.toJulianDay(), 7)) + 1 : 0;
}

int CalendarSystem::dayOfWeek(int year, int month, int day) const
{
    return dayOfWeek(date(year, month, day));
}

int CalendarSystem::monthsInYear(int year) const
{
    const KindInfo &info = infoFor(d->kind);
    return acceptsYear(info, year) ? monthCount(info, year) : 0;
}

int CalendarSystem::daysInMonth(int year, int month) const
{
    const KindInfo &info = infoFor(d->kind);
    if (!acceptsYear(info, year) || month < 1 || month > monthCount(info, year)) {
        return 0;
    }
    return monthLength(info, year, month);
}

int CalendarSystem::daysInYear(int year) const
{
    const KindInfo &info = infoFor(d->kind);
    if (!acceptsYear(info, year)) {
        return 0;
    }
    if (info.family == Family::Hebrew || info.family == Family::Jalali) {
        return int(yearLength(info, year));
    }
    const bool leap = leapYear(info, year);
    return info.family == Family::Hijri ? (leap ? 355 : 354) : (leap ? 366 : 365);
}

bool CalendarSystem::isLeapYear(int year) const
{
    const KindInfo &info = infoFor(d->kind);
    return acceptsYear(info, year) && leapYear(info, year);
}

QDate CalendarSystem::firstDayOfYear(int year) const
{
    return date(year, 1, 1);
}

QDate CalendarSystem::lastDayOfYear(int year) const
{
    const QDate first = firstDayOfYear(year);
    if (!first.isValid()) {
        return QDate();
    }
    return QDate::fromJulianDay(first.toJulianDay() + daysInYear(year) - 1);
}

QDate CalendarSystem::earliestValidDate() const
{
    const KindInfo &info = infoFor(d->kind);
    return info.earliestJd <= info.latestJd ? QDate::fromJulianDay(info.earliestJd) : QDate();
}

QDate CalendarSystem::latestValidDate() const
{
    const KindInfo &info = infoFor(d->kind);
    return info.earliestJd <= info.latestJd ? QDate::fromJulianDay(info.latestJd) : QDate();
}
