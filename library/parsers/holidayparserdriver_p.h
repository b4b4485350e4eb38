// SPDX-License-Identifier: MIT
#ifndef FESTREL_HOLIDAYPARSERDRIVER_P_H
#define FESTREL_HOLIDAYPARSERDRIVER_P_H

#include "calendarsystem_p.h"
#include "holiday.h"
#include "holidayrecordpool_p.h"

#include <QDate>
#include <QString>

namespace Festrel
{
/**
 * Base of the holiday file drivers: the file's path and header, the window of
 * the current query, its results, and the working calendar. Formats implement
 * readMetadata() and evaluate(); the queries are built on them here.
 *
 * A driver serves one query at a time and is not reentrant.
 */
class HolidayParserDriver
{
public:
    explicit HolidayParserDriver(const QString &filePath);
    virtual ~HolidayParserDriver();

    HolidayParserDriver(const HolidayParserDriver &) = delete;
    HolidayParserDriver &operator=(const HolidayParserDriver &) = delete;

    virtual QString declaredCountryCode() const;
    virtual QString declaredLanguageCode() const;
    virtual QString declaredName() const;
    virtual QString declaredDescription() const;

    /** Holidays and seasons of the window in @p category, sorted. */
    virtual HolidayList collectInCategory(const QDate &from, const QDate &to, const QString &category);
    /** Holidays and seasons of the window, sorted. */
    virtual HolidayList collectWithSeasons(const QDate &from, const QDate &to);
    virtual HolidayList collectWithSeasonsOn(const QDate &date);
    /** Holidays of the window, in evaluation order; empty when a bound is invalid. */
    virtual HolidayList collect(const QDate &from, const QDate &to);
    /** Holidays and seasons of @p year of the calendar of kind @p calendarKind. */
    virtual HolidayList collectWithSeasonsInYear(int year, int calendarKind);

protected:
    /** Logs a problem of the holiday file to the "lyr.holidays" category. */
    virtual void reportError(const QString &message);
    /** Fills results with the file's holidays for the window. */
    virtual void evaluate();
    /** Fills the four metadata strings from the file's header. */
    virtual void readMetadata();
    /** Makes a calendar of @p kind the working calendar. */
    virtual void useCalendar(int kind);
    /** The years of the working calendar that overlap the window. */
    virtual void computeYearRange();

    QString sourcePath;
    QString metaCountryCode;
    QString metaLanguageCode;
    QString metaName;
    QString metaDescription;
    QDate windowStart;
    QDate windowEnd;
    HolidayList results;
    // Where the records of results are made.
    HolidayRecordPool recordPool;
    CalendarSystem calendar;
    int currentYear = 0;
    int firstYear = 0;
    int lastYear = 0;
};

/**
 * Sorts @p holidays by start date into exactly the order std::sort with
 * Holiday::operator< gives, holidays of one day included, at a fraction of
 * the cost.
 */
void sortByStartDate(HolidayList &holidays);

} // namespace Festrel

#endif
