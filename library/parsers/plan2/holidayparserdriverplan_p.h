// SPDX-License-Identifier: MIT
#ifndef FESTREL_HOLIDAYPARSERDRIVERPLAN_P_H
#define FESTREL_HOLIDAYPARSERDRIVERPLAN_P_H

#include "holidayfileproblem_p.h"
#include "holidayparserdriver_p.h"
#include "planexecutor_p.h"
#include "planprogram_p.h"
#include "planreach_p.h"
#include "planruleforms_p.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace Festrel
{
class PlanCompiler;
struct PlanCompiledFile;

/**
 * Driver for holiday files in the plan format.
 *
 * The file is read once and compiled into the program of its parse
 * (planprogram_p.h), which every pass runs: one pass per calendar the file
 * uses and per year of that calendar in the window, and in the years around
 * it from which a rule can reach into the window (planreach_p.h), and one
 * header pass when the file is compiled. A pass of the compiled engine runs
 * only the rules of every year and those indexed by its own year. The
 * instructions call the operations below and the rule forms
 * (planruleforms_p.h), which keep the state of the rule being read; the forms
 * give their days back to addEventDay, which adds the occurrences that
 * overlap the window to the results. Compiled files are immutable and shared
 * by all drivers of the same file (plancompiledfile_p.h). While the engine's
 * messages are off, a driver of a file not compiled before reads only the
 * header lines at construction and compiles the rest with the first question
 * that needs it.
 *
 * The literal mode parses the file again in every pass and runs each
 * instruction as the parser emits it; it answers exactly as the compiled mode
 * and serves the tests and fuzzers that prove it.
 */
class HolidayParserDriverPlan : public HolidayParserDriver, private PlanExecutor
{
public:
    enum class Mode { Compiled, Literal };

    explicit HolidayParserDriverPlan(const QString &filePath, Mode mode = Mode::Compiled);
    /**
     * A driver over @p contents instead of the file's bytes; @p filePath only
     * names the source in messages and for the file-name fallbacks. Lets the
     * fuzz targets and tests feed bytes without a file.
     */
    HolidayParserDriverPlan(const QString &filePath, const QByteArray &contents, Mode mode = Mode::Compiled);
    ~HolidayParserDriverPlan() override;

    /** Problems found by the header pass: syntax, lexical and rule errors. */
    QList<HolidayFileProblem> problems() const;
    /** Calendars used by the file's rules, "gregorian" first. */
    QStringList calendarsInFile() const;

    static int calendarKindFromName(const QString &name);

protected:
    void reportError(const QString &message) override;
    void evaluate() override;
    void readMetadata() override;
    void useCalendar(int kind) override;

private:
    void open(const QByteArray &contents);
    void runProgram(const PlanProgram &program);
    void runCode(const PlanProgram &program, std::size_t begin, std::size_t end);
    void skipBranch(const PlanBranch &branch);
    void runHeaderPass(const PlanProgram *program, QStringList *messages);
    std::shared_ptr<const PlanCompiledFile> compileFile(const QByteArray &contents);
    void ensureCompiled();
    void execute(const PlanProgram &program, const PlanInstruction &instruction) override;
    void runPass();
    void runIndexedPass(const PlanCalendarReach &calendarReach);
    void noteRuleRepeats();
    void clearPassEvents();
    void logMessage(const QString &message);
    void reportAt(int place, const QString &message);
    void recordProblem(int line, int column, const QString &message);
    void applyHeader(const PlanCompiledFile &file);
    void applyFileNameFallbacks();
    int pop();
    void push(int value);

    // Header operations.
    void setHeaderString(QString &field, int string);

    // Rule state.
    void setRulePlace(int place);
    void startEvent(int name);
    void addEventCategory(const QString &category);
    void checkCategories(const QStringList &categories);
    void setEventCalendarSystem(int calendarWord);
    void beginRule(const PlanRule &rule);

    // Day number of a named reference.
    int jdOfNamedEvent(int name);

    // The records of the days the rule forms give.
    void addEventDay(int jd, int shift, int duration);
    void addHoliday(const QDate &start, int jd, int duration);
    int sharedCategories();
    // The pass year's Easter and Pascha, which the rule forms read.
    QDate easterDate(int year);
    QDate paschaDate(int year);

    friend class PlanRuleForms;
    friend QList<HolidayFileProblem> checkHolidayFile(const QString &filePath, int firstYear, int lastYear);

    Mode mode;
    // Compiled mode: the shared compiled file. Literal mode: the compiler
    // that parses the file in every pass.
    std::shared_ptr<const PlanCompiledFile> compiled;
    std::unique_ptr<PlanCompiler> literal;
    // The bytes of a file whose rules are compiled only when first needed,
    // and, while constructing, its header found in the cache.
    QByteArray pendingContents;
    std::shared_ptr<const PlanCompiledFile> headerOnly;

    QStringList fileCalendars;
    QString calendarName;
    bool metadataOnly = false;
    QDate yearEaster;
    QDate yearPascha;
    QStringList eventCategories;
    // The pass's calendar, as PlanWords::Word (the rule's is in ruleForms);
    // the rule's name as an index into the program's strings.
    int passCalendar = 0;
    int eventName = 0;
    // The program the pass runs, whose strings the indexes name.
    const PlanProgram *currentProgram = nullptr;
    // The date of the rule being read and the forms that give its days.
    PlanRuleForms ruleForms{*this};

    std::vector<int> stack;
    // Reads of the pass year and of its calendar, for the marks that tell
    // whether a computed year or length follows the pass; only differences
    // are looked at, so they wrap harmlessly.
    unsigned int yearReadCount = 0;
    unsigned int calendarReadCount = 0;
    // Set by a branch marker: how many instructions the pass skips next.
    int skippedInstructions = 0;
    // Of the rules: in which pass years they give days and how far those
    // reach (the compiled file's, or the literal mode's own).
    const PlanReach *reach = nullptr;
    std::unique_ptr<PlanReach> literalReach;
    // Whether the passes of this query run only the rules of their year.
    bool useYearIndex = false;
    // Position of the rule being read among the file's rules.
    int ruleIndex = 0;
    // The days kept in this query of the rules that may give one twice, by
    // rule and day, so that each is returned once.
    QSet<quint64> keptDays;
    // The query's window as day numbers, for the test of every holiday.
    qint64 windowFirstDay = 0;
    qint64 windowLastDay = -1;
    bool ruleMayRepeat = false;

    // The first day each name has had in the current pass, in or out of the
    // window, for named references ("[\"Whit Sunday\"]"), by string index;
    // and the names that have one, to clear them for the next pass.
    static constexpr qint64 noPassEvent = LLONG_MIN;
    std::vector<qint64> passEvents;
    std::vector<int> namedInPass;
    // Whether the passes may run only the rules of their year; the checker
    // reads every rule in every pass.
    bool yearIndexAllowed = true;
    // Category lists of the file's rules, shared by all their holidays.
    QVector<QStringList> categoryLists;
    // Of the rule being read (whether this pass evaluates it is in ruleForms):
    // its categories (an index into categoryLists, -1 until its first holiday,
    // or those of its compiled rule head) and its day type.
    int ruleCategories = -1;
    const PlanRule *compiledRule = nullptr;
    Holiday::DayType ruleDayType = Holiday::WorkingDay;
    int lastResultCount = 0;
    bool recordingProblems = false;
    QList<HolidayFileProblem> recordedProblems;
    QSet<QString> recordedProblemKeys;
    // While the header pass is compiled: its messages, kept with the compiled file.
    QStringList *capturedMessages = nullptr;
    // Where the rule being read starts (its name), for the checker's reports.
    int ruleLine = 0;
    int ruleColumn = 0;
};

} // namespace Festrel

#endif
