// SPDX-License-Identifier: MIT
#ifndef FESTREL_PLANRULEFORMS_P_H
#define FESTREL_PLANRULEFORMS_P_H

namespace Festrel
{
class HolidayParserDriverPlan;

/**
 * The date of the rule being read, the day numbers of bracketed dates, and
 * the five rule forms that turn the rule into days: a date ("on 1.5."), a
 * weekday relative to a date, a weekday in a month, and a distance from
 * Easter or from Pascha.
 *
 * The forms run in the pass of the driver that owns them: they read its
 * working calendar, its year, its calendar word and the year's Easter and
 * Pascha, count their reads of the year for its marks, and give it each day
 * they yield (addEventDay) and each problem they find. The driver calls them
 * directly, as its instructions come.
 */
class PlanRuleForms
{
public:
    explicit PlanRuleForms(HolidayParserDriverPlan &pass);
    PlanRuleForms(const PlanRuleForms &) = delete;
    PlanRuleForms &operator=(const PlanRuleForms &) = delete;

    // Rule state.
    /**
     * Sets the rule's calendar, as PlanWords::Word, and whether this pass
     * evaluates the rule (@p inPass).
     */
    void setCalendar(int calendarWord, bool inPass)
    {
        eventCalendar = calendarWord;
        ruleInPass = inPass;
    }
    /** Whether this pass evaluates the rule being read. */
    bool inPass() const { return ruleInPass; }
    void setDateFields(int year, int month, int day, bool yearFollowsPass);
    void setDateFromJulianDay(int jd);

    // Day numbers of bracketed dates.
    int jdOfEaster(int place);
    int jdOfPascha(int place);
    int jdOfMonthDay(int month, int day);
    int jdOfRelativeWeekday(int occurrence, int weekday, int jd) const;
    int jdOfWeekdayInMonth(int occurrence, int weekday, int month);
    int adjustMonth(int month) const;

    // The five rule forms.
    void addEasterEvent(int offset, int duration, int place);
    void addPaschaEvent(int offset, int duration, int place);
    void addDateEvent(int offset, int condition, int duration);
    void addWeekdayInMonthEvent(int occurrence, int weekday, int month, int offset, int duration);
    void addRelativeWeekdayEvent(int occurrence, int weekday, int offset, int duration);

private:
    bool startDateForm(int duration);
    int shiftDays(int jd, int condition) const;
    // For the checker: records a rule whose @p month and @p day (either may
    // be a wildcard) name no date of the working calendar in any year.
    void checkDateFields(int month, int day);
    // For the checker: records a length below one day or above four years.
    void checkLength(int duration);
    template<typename Function>
    void forEachAnchor(Function function);

    HolidayParserDriverPlan &pass;
    // The rule's calendar, as PlanWords::Word.
    int eventCalendar = 0;
    int eventYear = 0;
    int eventMonth = 0;
    int eventDay = 0;
    // An explicit year in the rule's date ("on 27.10.2010").
    bool eventYearExplicit = false;
    // The rule's date is a day number ("on ([may 9])", "noop"), not fields.
    bool eventDateFromDayNumber = false;
    // The day number of a date given as one (eventDateFromDayNumber).
    int eventDayNumber = 0;
    // Whether this pass evaluates the rule being read: its calendar is the
    // pass's, outside the metadata pass.
    bool ruleInPass = false;
};

} // namespace Festrel

#endif
