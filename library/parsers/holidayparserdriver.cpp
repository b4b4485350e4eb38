// SPDX-License-Identifier: MIT
#include "holidayparserdriver_p.h"

#include "astroseasons.h"
#include "holiday_p.h"
#include "loggingcategory_p.h"

#include <QVarLengthArray>

#include <algorithm>

using namespace Festrel;

// std::sort's moves depend only on the outcomes of its comparisons, so sorting
// (day, position) pairs by day alone yields the same permutation as sorting the
// holidays with Holiday::operator<, including the order of holidays of one day;
// it saves the reference counting of every Holiday copy the sort would make.
void Festrel::sortByStartDate(HolidayList &holidays)
{
    struct Key {
        qint64 day;
        int position;
    };
    const int count = holidays.size();
    // A year's holidays fit on the stack; a long window's go to the heap.
    QVarLengthArray<Key, 128> keys(count);
    for (int i = 0; i < count; ++i) {
        keys[i] = Key{HolidayWriter::constData(holidays.at(i))->observedDate.toJulianDay(), i};
    }
    std::sort(keys.begin(), keys.end(), [](const Key &a, const Key &b) { return a.day < b.day; });
    // The permutation is applied in place by exchanging the holidays' records,
    // which changes no reference count.
    QVarLengthArray<int, 128> target(count);
    for (int i = 0; i < count; ++i) {
        target[keys[i].position] = i;
    }
    for (int i = 0; i < count; ++i) {
        while (target[i] != i) {
            const int j = target[i];
            HolidayWriter::swap(holidays[i], holidays[j]);
            std::swap(target[i], target[j]);
        }
    }
}

HolidayParserDriver::HolidayParserDriver(const QString &filePath)
    : sourcePath(filePath)
{
}

HolidayParserDriver::~HolidayParserDriver() = default;

QString HolidayParserDriver::declaredCountryCode() const
{
    return metaCountryCode;
}

QString HolidayParserDriver::declaredLanguageCode() const
{
    return metaLanguageCode;
}

QString HolidayParserDriver::declaredName() const
{
    return metaName;
}

QString HolidayParserDriver::declaredDescription() const
{
    return metaDescription;
}

HolidayList HolidayParserDriver::collectInCategory(const QDate &from, const QDate &to, const QString &category)
{
    collectWithSeasons(from, to);
    const HolidayList all = results;
    results = HolidayList();
    for (const Holiday &holiday : all) {
        if (HolidayWriter::constData(holiday)->categories.contains(category)) {
            results.append(holiday);
        }
    }
    return results;
}

HolidayList HolidayParserDriver::collectWithSeasons(const QDate &from, const QDate &to)
{
    collect(from, to);
    if (!from.isValid() || !to.isValid()) {
        return results;
    }
    const qint64 first = from.toJulianDay();
    const qint64 last = to.toJulianDay();
    // One list shared by every season of every query.
    static const QStringList seasonalCategories{QStringLiteral("seasonal")};
    // Each season's name is translated once a query, not once a year: the
    // look-up in the catalogs costs more than the season's date.
    QString names[AstroSeasons::SeptemberEquinox + 1];
    // 64 bits, so that the loop also ends after the last year a QDate holds.
    for (qint64 year = from.year(); year <= to.year(); ++year) {
        for (int s = AstroSeasons::JuneSolstice; s <= AstroSeasons::SeptemberEquinox; ++s) {
            const AstroSeasons::Season season = static_cast<AstroSeasons::Season>(s);
            const QDate date = AstroSeasons::seasonDate(season, int(year));
            const qint64 jd = date.toJulianDay();
            if (!date.isValid() || jd < first || jd > last) {
                continue;
            }
            if (names[s].isNull()) {
                names[s] = AstroSeasons::seasonName(season);
            }
            HolidayWriter::append(results, recordPool, date, 1, names[s], QString(), seasonalCategories,
                                  Holiday::WorkingDay);
        }
    }
    sortByStartDate(results);
    return results;
}

HolidayList HolidayParserDriver::collectWithSeasonsOn(const QDate &date)
{
    return collectWithSeasons(date, date);
}

HolidayList HolidayParserDriver::collect(const QDate &from, const QDate &to)
{
    // When the caller has let go of the last query's list, the driver holds
    // it alone and keeps its array for this one: the old records go, and the
    // new ones fill the same array. Asking for a new array each time makes
    // the allocator fold every record just released into its free lists,
    // which costs more than the records themselves in a list of a few
    // hundred (a name-day file's year).
    if (results.isDetached()) {
        results.erase(results.begin(), results.end());
    } else {
        results = HolidayList();
    }
    if (from.isValid() && to.isValid()) {
        windowStart = from;
        windowEnd = to;
        evaluate();
    }
    return results;
}

HolidayList HolidayParserDriver::collectWithSeasonsInYear(int year, int calendarKind)
{
    useCalendar(calendarKind);
    if (!calendar.isValid(year, 1, 1)) {
        results = HolidayList();
        return results;
    }
    return collectWithSeasons(calendar.firstDayOfYear(year), calendar.lastDayOfYear(year));
}

void HolidayParserDriver::reportError(const QString &message)
{
    qCDebug(FESTREL_LOG) << message;
}

void HolidayParserDriver::evaluate()
{
}

void HolidayParserDriver::readMetadata()
{
}

void HolidayParserDriver::useCalendar(int kind)
{
    calendar = CalendarSystem(static_cast<CalendarKind>(kind));
}

void HolidayParserDriver::computeYearRange()
{
    const QDate earliest = calendar.earliestValidDate();
    const QDate latest = calendar.latestValidDate();
    if (!earliest.isValid() || windowStart.toJulianDay() > latest.toJulianDay()
        || windowEnd.toJulianDay() < earliest.toJulianDay()) {
        firstYear = 0;
        lastYear = -1;
        return;
    }
    firstYear = calendar.year(std::max(windowStart, earliest));
    lastYear = calendar.year(std::min(windowEnd, latest));
}
