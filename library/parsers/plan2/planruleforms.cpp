// SPDX-License-Identifier: MIT
#include "planruleforms_p.h"

#include "holidayparserdriverplan_p.h"
#include "planarithmetic_p.h"
#include "plandates_p.h"
#include "planruleproblems_p.h"
#include "planwords_p.h"

using namespace Festrel;
using namespace Festrel::PlanArithmetic;

namespace
{
// Wildcards and markers of the date fields and occurrence numbers.
constexpr int anyValue = -99999; // every year, month or day; "any" occurrence
constexpr int lastValue = 99999; // the last month or day; "last" occurrence
} // namespace

PlanRuleForms::PlanRuleForms(HolidayParserDriverPlan &pass)
    : pass(pass)
{
}

void PlanRuleForms::setDateFields(int year, int month, int day, bool yearFollowsPass)
{
    eventYear = year;
    eventMonth = month;
    eventDay = day;
    // A year computed from the pass's year ("31.12.year-1") names a different
    // year in every pass and is evaluated in every pass; only a year that
    // stays the same names one day.
    eventYearExplicit = year != anyValue && !yearFollowsPass;
    eventDateFromDayNumber = false;
}

void PlanRuleForms::setDateFromJulianDay(int jd)
{
    const CalendarSystem::YearMonthDay parts = pass.calendar.partsFromDate(QDate::fromJulianDay(jd));
    eventYear = parts.year;
    eventMonth = parts.month;
    eventDay = parts.day;
    eventDayNumber = jd;
    // A day number names its own year, possibly a neighbouring one; the rule
    // still yields it in every pass, like any rule without a year.
    eventYearExplicit = false;
    eventDateFromDayNumber = true;
}

int PlanRuleForms::jdOfEaster(int place)
{
    ++pass.yearReadCount;
    if (eventCalendar == PlanWords::Gregorian) {
        return dayNumber(pass.yearEaster);
    }
    pass.reportAt(place, QStringLiteral("Can only use Easter in Gregorian event rule"));
    return -1;
}

int PlanRuleForms::jdOfPascha(int place)
{
    ++pass.yearReadCount;
    if (eventCalendar == PlanWords::Gregorian || eventCalendar == PlanWords::Julian) {
        return dayNumber(pass.yearPascha);
    }
    pass.reportAt(place, QStringLiteral("Can only use Easter in Gregorian or Julian event rule"));
    return -1;
}

int PlanRuleForms::jdOfMonthDay(int month, int day)
{
    ++pass.yearReadCount;
    return dayNumber(pass.calendar.date(pass.currentYear, month, day));
}

int PlanRuleForms::jdOfRelativeWeekday(int occurrence, int weekday, int jd) const
{
    return PlanDates::relativeWeekday(occurrence, weekday, jd, pass.calendar.dayOfWeek(QDate::fromJulianDay(jd)));
}

int PlanRuleForms::jdOfWeekdayInMonth(int occurrence, int weekday, int month)
{
    ++pass.yearReadCount;
    int day = 1;
    if (occurrence == lastValue) {
        day = pass.calendar.daysInMonth(pass.currentYear, month);
        occurrence = -1;
    }
    return jdOfRelativeWeekday(occurrence, weekday, dayNumber(pass.calendar.date(pass.currentYear, month, day)));
}

int PlanRuleForms::adjustMonth(int month) const
{
    // Months as written count Adar as 6 and Nisan as 7; in a leap year the
    // calendar has Adar I at 6 and Adar II at 7, so Adar means Adar II (where
    // Purim falls) and every later month moves up by one. "adari" (13) and
    // "adarii" (14) name Adar I and Adar II; a common year has neither.
    // The markers of "any" and "last" month stay as they are.
    if (eventCalendar == PlanWords::Hebrew && pass.passCalendar == PlanWords::Hebrew && month >= 6 && month <= 14
        && pass.calendar.isLeapYear(pass.currentYear)) {
        if (month == 13) {
            return 6;
        }
        if (month == 14) {
            return 7;
        }
        return month + 1;
    }
    return month;
}

template<typename Function>
void PlanRuleForms::forEachAnchor(Function function)
{
    const int year = eventYear == anyValue ? pass.currentYear : eventYear;
    // A rule with an explicit year gives its days in the pass of that year
    // only; the passes of a query reach as far as its offset and length do.
    if (eventYearExplicit && pass.currentYear != year) {
        return;
    }
    if (eventDateFromDayNumber) {
        // The day itself, when the calendar has it (its month is then set):
        // converting its fields back would give the same day number.
        if (eventMonth > 0) {
            function(year, eventMonth, eventDay, eventDayNumber);
        }
        return;
    }
    if (eventMonth > 0 && eventMonth != lastValue && eventDay > 0 && eventDay != lastValue) {
        // One written day, the form of most rules: no month or day to count.
        const QDate date = pass.calendar.date(year, eventMonth, eventDay);
        if (date.isValid()) {
            function(year, eventMonth, eventDay, dayNumber(date));
        }
        return;
    }
    const int monthCount = pass.calendar.monthsInYear(year);
    int firstMonth = eventMonth;
    int lastMonth = eventMonth;
    if (eventMonth == anyValue) {
        firstMonth = 1;
        lastMonth = monthCount;
    } else if (eventMonth == lastValue) {
        firstMonth = lastMonth = monthCount;
    }
    for (int month = firstMonth; month <= lastMonth; ++month) {
        const int dayCount = pass.calendar.daysInMonth(year, month);
        int firstDay = eventDay;
        int lastDay = eventDay;
        if (eventDay == anyValue) {
            firstDay = 1;
            lastDay = dayCount;
        } else if (eventDay == lastValue) {
            firstDay = lastDay = dayCount;
        }
        for (int day = firstDay; day <= lastDay; ++day) {
            // The date of a triple the calendar rejects is invalid.
            const QDate date = pass.calendar.date(year, month, day);
            if (date.isValid()) {
                function(year, month, day, dayNumber(date));
            }
            if (day == lastDay) {
                break;
            }
        }
        if (month == lastMonth) {
            break;
        }
    }
}


void PlanRuleForms::checkLength(int duration)
{
    const QString problem = PlanRuleProblems::lengthProblem(duration);
    if (!problem.isEmpty()) {
        pass.recordProblem(pass.ruleLine, pass.ruleColumn, problem);
    }
}

void PlanRuleForms::checkDateFields(int month, int day)
{
    const QString problem = PlanRuleProblems::dateFieldsProblem(pass.calendar, eventCalendar, month, day,
                                                                eventYear == anyValue ? pass.currentYear : eventYear,
                                                                eventYearExplicit);
    if (!problem.isEmpty()) {
        pass.recordProblem(pass.ruleLine, pass.ruleColumn, problem);
    }
}

// The start of the forms from the rule's date: whether the pass evaluates
// the rule, and for the checker its length and its date's fields first.
bool PlanRuleForms::startDateForm(int duration)
{
    if (!ruleInPass) {
        return false;
    }
    if (pass.recordingProblems) {
        checkLength(duration);
        if (!eventDateFromDayNumber) {
            checkDateFields(eventMonth, eventDay);
        }
    }
    return true;
}

void PlanRuleForms::addDateEvent(int offset, int condition, int duration)
{
    if (!startDateForm(duration)) {
        return;
    }
    forEachAnchor([&](int, int, int, int jd) {
        pass.addEventDay(add(jd, offset), shiftDays(jd, condition), duration);
    });
}

int PlanRuleForms::shiftDays(int jd, int condition) const
{
    // Without trigger weekdays (the low byte) no day moves. Otherwise the
    // anchor is a day the calendar accepted, so its weekday is that of its
    // day number.
    if ((condition & 0xff) == 0) {
        return 0;
    }
    return PlanDates::shiftOf(pass.calendar.dayOfWeek(QDate::fromJulianDay(jd)), condition);
}

void PlanRuleForms::addRelativeWeekdayEvent(int occurrence, int weekday, int offset, int duration)
{
    if (!startDateForm(duration)) {
        return;
    }
    forEachAnchor([&](int, int, int, int jd) {
        pass.addEventDay(add(jdOfRelativeWeekday(occurrence, weekday, jd), offset), 0, duration);
    });
}

void PlanRuleForms::addWeekdayInMonthEvent(int occurrence, int weekday, int month, int offset, int duration)
{
    if (!ruleInPass) {
        return;
    }
    if (pass.recordingProblems) {
        checkLength(duration);
        checkDateFields(month, anyValue);
    }
    const int year = pass.currentYear;
    const int monthCount = pass.calendar.monthsInYear(year);
    int firstMonth = month;
    int lastMonth = month;
    if (month == anyValue) {
        firstMonth = 1;
        lastMonth = monthCount;
    } else if (month == lastValue) {
        firstMonth = lastMonth = monthCount;
    }
    const int firstOccurrence = occurrence == anyValue ? 1 : occurrence;
    const int lastOccurrence = occurrence == anyValue ? 5 : occurrence;
    for (int m = firstMonth; m <= lastMonth; ++m) {
        if (pass.calendar.isValid(year, m, 1)) {
            const int first = dayNumber(pass.calendar.date(year, m, 1));
            const int last = dayNumber(pass.calendar.date(year, m, pass.calendar.daysInMonth(year, m)));
            for (int j = firstOccurrence; j <= lastOccurrence; ++j) {
                const int t = jdOfWeekdayInMonth(j, weekday, m);
                if (first <= t && t <= last) {
                    pass.addEventDay(add(t, offset), 0, duration);
                }
                if (j == lastOccurrence) {
                    break;
                }
            }
        }
        if (m == lastMonth) {
            break;
        }
    }
}

void PlanRuleForms::addEasterEvent(int offset, int duration, int place)
{
    if (!ruleInPass) {
        return;
    }
    if (pass.recordingProblems) {
        checkLength(duration);
    }
    if (eventCalendar == PlanWords::Gregorian) {
        pass.addEventDay(add(dayNumber(pass.yearEaster), offset), 0, duration);
    } else {
        pass.reportAt(place, QStringLiteral("Can only use Easter in Gregorian event rule"));
    }
}

void PlanRuleForms::addPaschaEvent(int offset, int duration, int place)
{
    if (!ruleInPass) {
        return;
    }
    if (pass.recordingProblems) {
        checkLength(duration);
    }
    if (eventCalendar == PlanWords::Gregorian || eventCalendar == PlanWords::Julian) {
        pass.addEventDay(dayNumber(pass.yearPascha), offset, duration);
    } else {
        pass.reportAt(place, QStringLiteral("Can only use Pascha in Julian and Gregorian event rule"));
    }
}
