// SPDX-License-Identifier: MIT
#include "holidayparserdriverplan_p.h"

#include "holiday_p.h"
#include "holidayfilereader_p.h"
#include "loggingcategory_p.h"
#include "planarithmetic_p.h"
#include "plancompiledfile_p.h"
#include "plancalendars_p.h"
#include "plancompiler_p.h"
#include "planeaster_p.h"
#include "planreach_p.h"
#include "planwords_p.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

using namespace Festrel;
using namespace Festrel::PlanArithmetic;

namespace
{
// The wildcard of the date fields (planruleforms.cpp).
constexpr int anyValue = -99999; // every year, month or day


// Passes of years outside the window run for rules whose days reach into it
// from there: as many as the reach the compiler worked out, and no more than
// this many years on either side, which is also how far the engine looks for
// a rule whose reach it cannot see (a day computed by multiplying the year).
constexpr int maximumReachYears = 10;

// The most entries a driver's first query reserves in its result list: the
// files of long lists of dates have far more rules than holidays in a year.
constexpr int maximumFirstReserve = 128;

// A file that cannot be read whole is read as empty; the region refuses it
// before a driver is made (holidayregion.cpp).
QByteArray readFile(const QString &filePath)
{
    return readHolidayFile(filePath).bytes;
}
} // namespace

HolidayParserDriverPlan::HolidayParserDriverPlan(const QString &filePath, Mode mode)
    : HolidayParserDriver(filePath)
    , mode(mode)
{
    // Embedded files never change: one compiled before is found by its path
    // alone, without reading the file again.
    if (mode == Mode::Compiled) {
        compiled = PlanCompiledFileCache::findEmbedded(sourcePath);
    }
    open(compiled ? QByteArray() : readFile(filePath));
}

HolidayParserDriverPlan::HolidayParserDriverPlan(const QString &filePath, const QByteArray &contents, Mode mode)
    : HolidayParserDriver(filePath)
    , mode(mode)
{
    open(contents);
}

void HolidayParserDriverPlan::open(const QByteArray &contents)
{
    if (mode == Mode::Literal) {
        literal = std::make_unique<PlanCompiler>(contents, sourcePath);
        // The literal mode runs the passes the compiled file would run: the
        // reach of the rules comes from a compilation of its own.
        PlanCompiler analysis(contents, sourcePath);
        analysis.compile();
        literalReach = std::make_unique<PlanReach>(analyseReach(analysis.program()));
        reach = literalReach.get();
    } else {
        if (!compiled) {
            compiled = PlanCompiledFileCache::find(sourcePath, contents);
        }
        if (compiled && !compiled->rulesCompiled) {
            // Only its header is known yet.
            headerOnly = compiled;
            compiled.reset();
        }
        if (!compiled) {
            pendingContents = headerOnly ? headerOnly->contents : contents;
        }
    }
    recordingProblems = true;
    readMetadata();
    recordingProblems = false;
}

HolidayParserDriverPlan::~HolidayParserDriverPlan() = default;

QList<HolidayFileProblem> HolidayParserDriverPlan::problems() const
{
    // Compiling the rest of the file changes nothing that a caller can see
    // but the answers that need it.
    const_cast<HolidayParserDriverPlan *>(this)->ensureCompiled();
    return recordedProblems;
}

QStringList HolidayParserDriverPlan::calendarsInFile() const
{
    const_cast<HolidayParserDriverPlan *>(this)->ensureCompiled();
    return fileCalendars;
}

int HolidayParserDriverPlan::calendarKindFromName(const QString &name)
{
    return PlanCalendars::kindOfName(name);
}

void HolidayParserDriverPlan::push(int value)
{
    stack.push_back(value);
}

int HolidayParserDriverPlan::pop()
{
    const int value = stack.back();
    stack.pop_back();
    return value;
}

void HolidayParserDriverPlan::execute(const PlanProgram &program, const PlanInstruction &instruction)
{
    const int operand = instruction.operand;
    switch (instruction.op) {
    case PlanOp::SetCountry:
        setHeaderString(metaCountryCode, operand);
        break;
    case PlanOp::SetLanguage:
        setHeaderString(metaLanguageCode, operand);
        break;
    case PlanOp::SetName:
        setHeaderString(metaName, operand);
        break;
    case PlanOp::SetDescription:
        setHeaderString(metaDescription, operand);
        break;
    case PlanOp::RulePlace:
        setRulePlace(operand);
        break;
    case PlanOp::StartEvent:
        startEvent(operand);
        break;
    case PlanOp::AddCategory:
        addEventCategory(PlanWords::string(PlanWords::Word(operand)));
        break;
    case PlanOp::SetCalendar:
        setEventCalendarSystem(operand);
        break;
    case PlanOp::BeginRule:
        beginRule(program.rules.at(operand));
        break;
    case PlanOp::Push:
        push(operand);
        break;
    case PlanOp::PushYear:
        ++yearReadCount;
        push(currentYear);
        break;
    case PlanOp::PushYearReads:
        push(int(yearReadCount));
        break;
    case PlanOp::PushLengthReads:
        push(int(yearReadCount + calendarReadCount));
        break;
    case PlanOp::LeapYear:
        ++calendarReadCount;
        push(calendar.isLeapYear(pop()) ? 1 : 0);
        break;
    case PlanOp::Negate:
        push(negate(pop()));
        break;
    case PlanOp::Not:
        push(pop() == 0);
        break;
    case PlanOp::Conditional: {
        const int otherwise = pop();
        const int then = pop();
        push(pop() != 0 ? then : otherwise);
        break;
    }
    case PlanOp::AdjustMonth:
        push(ruleForms.adjustMonth(pop()));
        break;
    case PlanOp::PushAdjustedMonth:
        push(ruleForms.adjustMonth(operand));
        break;
    case PlanOp::WeekdayBit:
        push(1 << operand);
        break;
    case PlanOp::WeekdayBitOr:
        push((1 << operand) | pop());
        break;
    case PlanOp::ShiftCondition: {
        const int triggers = pop();
        push((pop() << 8) | triggers);
        break;
    }
    case PlanOp::NoteLength: {
        const int length = pop();
        pop(); // the mark: the compiler's analysis tells what the length follows
        push(length);
        break;
    }
    case PlanOp::NamedReference:
        push(jdOfNamedEvent(operand));
        break;
    case PlanOp::EasterReference:
        push(ruleForms.jdOfEaster(operand));
        break;
    case PlanOp::PaschaReference:
        push(ruleForms.jdOfPascha(operand));
        break;
    case PlanOp::MonthDayDM: {
        const int month = pop();
        push(ruleForms.jdOfMonthDay(month, pop()));
        break;
    }
    case PlanOp::MonthDayMD: {
        const int day = pop();
        push(ruleForms.jdOfMonthDay(pop(), day));
        break;
    }
    case PlanOp::MonthDayD:
        push(ruleForms.jdOfMonthDay(operand, pop()));
        break;
    case PlanOp::ThenBranch:
        if (stack.back() != 0) {
            break;
        }
        skipBranch(program.branches[std::size_t(operand)]);
        break;
    case PlanOp::ElseBranch:
        // The "then" branch has run (marked or not): below its value is the
        // condition.
        if (stack[stack.size() - 2] == 0) {
            break;
        }
        skipBranch(program.branches[std::size_t(operand)]);
        break;
    case PlanOp::PushMonthDay: {
        const int month = operand / 32 % 32;
        push(ruleForms.jdOfMonthDay(operand >= 1024 ? month : ruleForms.adjustMonth(month), operand % 32));
        break;
    }
    case PlanOp::RelativeWeekday: {
        const int jd = pop();
        push(ruleForms.jdOfRelativeWeekday(pop(), operand, jd));
        break;
    }
    case PlanOp::WeekdayInMonth: {
        const int month = pop();
        push(ruleForms.jdOfWeekdayInMonth(pop(), operand, month));
        break;
    }
    case PlanOp::SetDateDM: {
        const int month = pop();
        ruleForms.setDateFields(anyValue, month, pop(), false);
        break;
    }
    case PlanOp::SetDateMD: {
        const int day = pop();
        ruleForms.setDateFields(anyValue, pop(), day, false);
        break;
    }
    case PlanOp::SetDateDMY: {
        const int year = pop();
        const bool followsPass = int(yearReadCount) != pop();
        const int month = pop();
        ruleForms.setDateFields(year, month, pop(), followsPass);
        break;
    }
    case PlanOp::SetDateMDY: {
        const int year = pop();
        const bool followsPass = int(yearReadCount) != pop();
        const int day = pop();
        ruleForms.setDateFields(year, pop(), day, followsPass);
        break;
    }
    case PlanOp::SetDateDY: {
        const int year = pop();
        const bool followsPass = int(yearReadCount) != pop();
        ruleForms.setDateFields(year, operand, pop(), followsPass);
        break;
    }
    case PlanOp::SetDateJd:
        ruleForms.setDateFromJulianDay(pop());
        break;
    case PlanOp::AddEaster: {
        const int length = pop();
        ruleForms.addEasterEvent(pop(), length, operand);
        break;
    }
    case PlanOp::AddPascha: {
        const int length = pop();
        ruleForms.addPaschaEvent(pop(), length, operand);
        break;
    }
    case PlanOp::AddDate: {
        const int length = pop();
        const int condition = pop();
        ruleForms.addDateEvent(pop(), condition, length);
        break;
    }
    case PlanOp::AddEasterDay:
        ruleForms.addEasterEvent(operand % 2048 - 1024, 1, operand / 2048);
        break;
    case PlanOp::AddPaschaDay:
        ruleForms.addPaschaEvent(operand % 2048 - 1024, 1, operand / 2048);
        break;
    case PlanOp::AddMonthDay:
        ruleForms.setDateFields(anyValue, ruleForms.adjustMonth(operand / 32), operand % 32, false);
        ruleForms.addDateEvent(0, 0, 1);
        break;
    case PlanOp::AddWeekdayInJanuary: {
        const int length = pop();
        ruleForms.addWeekdayInMonthEvent(1, operand, 1, pop(), length);
        break;
    }
    case PlanOp::AddNthWeekdayInJanuary: {
        const int length = pop();
        const int offset = pop();
        ruleForms.addWeekdayInMonthEvent(pop(), operand, 1, offset, length);
        break;
    }
    case PlanOp::AddWeekdayInMonth: {
        const int length = pop();
        const int offset = pop();
        const int month = pop();
        ruleForms.addWeekdayInMonthEvent(pop(), operand, month, offset, length);
        break;
    }
    case PlanOp::AddRelativeWeekday: {
        const int length = pop();
        const int offset = pop();
        ruleForms.addRelativeWeekdayEvent(pop(), operand, offset, length);
        break;
    }
    case PlanOp::Report: {
        const PlanReport &report = program.reports.at(operand);
        recordProblem(report.line, report.column, report.problem);
        logMessage(report.message);
        break;
    }
    default: {
        // The binary operators.
        const int b = pop();
        const int a = pop();
        int value = 0;
        switch (instruction.op) {
        case PlanOp::Or:
            value = a != 0 ? 1 : (b != 0);
            break;
        case PlanOp::And:
            value = a != 0 ? (b != 0) : 0;
            break;
        case PlanOp::Equal:
            value = a == b;
            break;
        case PlanOp::NotEqual:
            value = a != b;
            break;
        case PlanOp::LessEqual:
            value = a <= b;
            break;
        case PlanOp::GreaterEqual:
            value = a >= b;
            break;
        case PlanOp::Less:
            value = a < b;
            break;
        case PlanOp::Greater:
            value = a > b;
            break;
        case PlanOp::Add:
            value = add(a, b);
            break;
        case PlanOp::Subtract:
            value = subtract(a, b);
            break;
        case PlanOp::Multiply:
            value = multiply(a, b);
            break;
        case PlanOp::Divide:
            value = divide(a, b);
            break;
        case PlanOp::Remainder:
            value = remainder(a, b);
            break;
        default:
            break;
        }
        push(value);
        break;
    }
    }
}

// A branch not taken: its place on the stack, and the reads it would have
// counted, as if it had run.
void HolidayParserDriverPlan::skipBranch(const PlanBranch &branch)
{
    push(0);
    yearReadCount += quint32(branch.yearReads);
    calendarReadCount += quint32(branch.calendarReads);
    skippedInstructions = branch.length;
}

// Header operations. Only the metadata pass writes the header: evaluation
// passes would otherwise replace a country or language that readMetadata()
// derived from the file name by the file's empty header value.
void HolidayParserDriverPlan::setHeaderString(QString &field, int string)
{
    if (!metadataOnly) {
        return;
    }
    field = string >= 0 ? currentProgram->strings.at(string) : QString();
}

void HolidayParserDriverPlan::setRulePlace(int place)
{
    if (place >= 0) {
        const PlanPlace &where = currentProgram->places.at(place);
        ruleLine = where.line;
        ruleColumn = where.column;
    }
}

void HolidayParserDriverPlan::startEvent(int name)
{
    // Emptied in place: holidays hold shared copies from categoryLists, never
    // this list, so it keeps its storage from rule to rule.
    eventCategories.erase(eventCategories.begin(), eventCategories.end());
    eventName = name;
    ruleCategories = -1;
    compiledRule = nullptr;
    ++ruleIndex;
    noteRuleRepeats();
}

void HolidayParserDriverPlan::addEventCategory(const QString &category)
{
    eventCategories.append(category);
    ruleCategories = -1;
}

void HolidayParserDriverPlan::setEventCalendarSystem(int calendarWord)
{
    if (metadataOnly) {
        const QString &name = PlanWords::string(PlanWords::Word(calendarWord));
        if (!fileCalendars.contains(name)) {
            fileCalendars.append(name);
        }
    }
    // Every rule names its calendar before its date operations run, and
    // neither the pass's calendar nor the metadata flag changes within a pass.
    ruleForms.setCalendar(calendarWord, !metadataOnly && calendarWord == passCalendar);
    checkCategories(eventCategories);
}

// A day worked by decree is never a day off: the two words contradict each
// other, and the day stays a day off, as "public" says.
void HolidayParserDriverPlan::checkCategories(const QStringList &categories)
{
    if (recordingProblems && categories.contains(PlanWords::string(PlanWords::Workday))
        && categories.contains(PlanWords::string(PlanWords::Public))) {
        recordProblem(ruleLine, ruleColumn,
                      QStringLiteral("the categories public and workday together: a day worked by decree is never "
                                     "a day off"));
    }
}

// A whole rule head: what startEvent, addEventCategory and
// setEventCalendarSystem do together, with the categories and day type the
// compiler worked out.
void HolidayParserDriverPlan::beginRule(const PlanRule &rule)
{
    setRulePlace(rule.place);
    eventName = rule.name;
    compiledRule = &rule;
    ruleCategories = -1;
    ++ruleIndex;
    noteRuleRepeats();
    if (metadataOnly) {
        const QString &name = PlanWords::string(PlanWords::Word(rule.calendarWord));
        if (!fileCalendars.contains(name)) {
            fileCalendars.append(name);
        }
    }
    ruleForms.setCalendar(rule.calendarWord, !metadataOnly && rule.calendarWord == passCalendar);
    checkCategories(rule.categories);
}

void HolidayParserDriverPlan::useCalendar(int kind)
{
    calendarName = PlanCalendars::nameOfKind(kind);
    passCalendar = PlanCalendars::wordOfKind(kind);
    HolidayParserDriver::useCalendar(kind);
}

void HolidayParserDriverPlan::logMessage(const QString &message)
{
    if (capturedMessages) {
        capturedMessages->append(message);
    } else {
        HolidayParserDriver::reportError(message);
    }
}

void HolidayParserDriverPlan::reportError(const QString &message)
{
    logMessage(message);
}

void HolidayParserDriverPlan::reportAt(int place, const QString &message)
{
    if (place >= 0) {
        const PlanPlace &where = currentProgram->places.at(place);
        recordProblem(where.line, where.column, message);
    } else {
        recordProblem(0, 0, message);
    }
    logMessage(message);
}

void HolidayParserDriverPlan::recordProblem(int line, int column, const QString &message)
{
    if (!recordingProblems) {
        return;
    }
    HolidayFileProblem problem;
    problem.fileName = sourcePath;
    problem.line = line;
    problem.column = column;
    problem.message = message;
    const auto keyOf = [](int line, int column, const QString &message) {
        return QString::number(line) + QLatin1Char(':') + QString::number(column) + QLatin1Char(':') + message;
    };
    // The list is replaced as a whole when a compiled file is taken over.
    if (recordedProblemKeys.size() != recordedProblems.size()) {
        recordedProblemKeys.clear();
        for (const HolidayFileProblem &known : qAsConst(recordedProblems)) {
            recordedProblemKeys.insert(keyOf(known.line, known.column, known.message));
        }
    }
    const QString key = keyOf(line, column, message);
    if (!recordedProblemKeys.contains(key)) {
        recordedProblemKeys.insert(key);
        recordedProblems.append(problem);
    }
}

int HolidayParserDriverPlan::sharedCategories()
{
    for (int i = 0; i < categoryLists.size(); ++i) {
        if (categoryLists.at(i) == eventCategories) {
            return i;
        }
    }
    QStringList copy; // a copy of its own, so that eventCategories stays unshared
    copy.reserve(eventCategories.size());
    for (const QString &category : qAsConst(eventCategories)) {
        copy.append(category);
    }
    categoryLists.append(copy);
    return categoryLists.size() - 1;
}

void HolidayParserDriverPlan::runPass()
{
    if (literal) {
        clearPassEvents();
        stack.clear();
        ruleIndex = 0;
        currentProgram = &literal->program();
        literal->parse(*this);
    } else {
        runProgram(compiled->program);
    }
}

void HolidayParserDriverPlan::runProgram(const PlanProgram &program)
{
    clearPassEvents();
    stack.clear();
    ruleIndex = 0;
    currentProgram = &program;
    stack.reserve(std::size_t(program.stackDepth));
    runCode(program, 0, program.code.size());
}

void HolidayParserDriverPlan::runCode(const PlanProgram &program, std::size_t begin, std::size_t end)
{
    const PlanInstruction *code = program.code.data();
    for (std::size_t i = begin; i < end; ++i) {
        execute(program, code[i]);
        if (skippedInstructions) {
            i += std::size_t(skippedInstructions);
            skippedInstructions = 0;
        }
    }
}

// A pass that runs the header and, in file order, the rules of every year and
// those of the pass's year: a rule left out gives no day in this pass, writes
// no message and names nothing a reference could find.
void HolidayParserDriverPlan::runIndexedPass(const PlanCalendarReach &calendarReach)
{
    const PlanProgram &program = compiled->program;
    clearPassEvents();
    stack.clear();
    ruleIndex = 0;
    currentProgram = &program;
    stack.reserve(std::size_t(program.stackDepth));
    runCode(program, 0, std::size_t(reach->preambleEnd));
    const std::pair<const int *, const int *> ofYear = calendarReach.rulesOfYear(currentYear);
    const std::vector<int> &always = calendarReach.everyYear;
    std::size_t a = 0;
    const int *b = ofYear.first;
    while (a < always.size() || b != ofYear.second) {
        int rule;
        if (b == ofYear.second || (a < always.size() && always[a] < *b)) {
            rule = always[a++];
        } else {
            rule = *b++;
        }
        const PlanSegment &segment = reach->segments[std::size_t(rule)];
        ruleIndex = rule;
        stack.clear();
        runCode(program, std::size_t(segment.begin), std::size_t(segment.end));
    }
}

void HolidayParserDriverPlan::noteRuleRepeats()
{
    ruleMayRepeat = true;
    if (reach && ruleIndex >= 1 && ruleIndex <= int(reach->segments.size())) {
        ruleMayRepeat = reach->segments[std::size_t(ruleIndex - 1)].mayRepeat;
    }
}

void HolidayParserDriverPlan::applyHeader(const PlanCompiledFile &file)
{
    reach = &file.reach;
    metaCountryCode = file.countryCode;
    metaLanguageCode = file.languageCode;
    metaName = file.name;
    metaDescription = file.description;
    fileCalendars = file.calendars;
    recordedProblems = file.problems;
    for (const QString &message : file.messages) {
        HolidayParserDriver::reportError(message);
    }
}

void HolidayParserDriverPlan::runHeaderPass(const PlanProgram *program, QStringList *messages)
{
    metadataOnly = true;
    metaCountryCode.clear();
    metaLanguageCode.clear();
    metaName.clear();
    metaDescription.clear();
    fileCalendars = QStringList{QStringLiteral("gregorian")};
    useCalendar(calendarKindFromName(QStringLiteral("gregorian")));
    currentYear = calendar.year(QDate::currentDate());
    capturedMessages = messages;
    if (program) {
        runProgram(*program);
    } else {
        runPass();
    }
    capturedMessages = nullptr;
    const PlanProgram &ran = program ? *program : literal->program();
    for (const PlanReport &note : ran.notes) {
        recordProblem(note.line, note.column, note.problem);
    }
    results = HolidayList();
    metadataOnly = false;
}

// Compiles the file and runs its header pass, which gives the calendars, the
// problems and the messages; shares the result.
std::shared_ptr<const PlanCompiledFile> HolidayParserDriverPlan::compileFile(const QByteArray &contents)
{
    PlanCompiler compiler(contents, sourcePath);
    compiler.compile();
    auto file = std::make_shared<PlanCompiledFile>();
    file->path = sourcePath;
    // Files on disk are compared with their bytes; resources never change.
    if (!sourcePath.startsWith(QLatin1String(":/"))) {
        file->contents = contents;
    }
    file->rulesCompiled = true;
    file->program = std::move(compiler.program());
    // The tables grew while the file was compiled and stay as they are for
    // the life of the process: no room kept for growth.
    PlanProgram &program = file->program;
    program.code.shrink_to_fit();
    program.strings.squeeze();
    program.places.squeeze();
    program.reports.squeeze();
    program.notes.squeeze();
    program.rules.squeeze();
    recordedProblems.clear();
    runHeaderPass(&file->program, &file->messages);
    file->countryCode = metaCountryCode;
    file->languageCode = metaLanguageCode;
    file->name = metaName;
    file->description = metaDescription;
    file->calendars = fileCalendars;
    file->problems = recordedProblems;
    file->reach = analyseReach(file->program);
    PlanReach &reach = file->reach;
    reach.segments.shrink_to_fit();
    for (PlanCalendarReach &calendar : reach.calendars) {
        calendar.everyYear.shrink_to_fit();
        calendar.indexedYears.shrink_to_fit();
        calendar.yearStarts.shrink_to_fit();
        calendar.yearRules.shrink_to_fit();
    }
    return PlanCompiledFileCache::insert(std::move(file));
}

void HolidayParserDriverPlan::ensureCompiled()
{
    if (literal || compiled) {
        return;
    }
    // The header is known since construction and stays as it is; of the
    // compiled file only what the header pass found in the rules is taken.
    const QStringList header{metaCountryCode, metaLanguageCode, metaName, metaDescription};
    const bool recording = recordingProblems;
    recordingProblems = true;
    compiled = PlanCompiledFileCache::find(sourcePath, pendingContents);
    if (!compiled || !compiled->rulesCompiled) {
        compiled = compileFile(pendingContents);
    }
    recordingProblems = recording;
    fileCalendars = compiled->calendars;
    recordedProblems = compiled->problems;
    reach = &compiled->reach;
    metaCountryCode = header.at(0);
    metaLanguageCode = header.at(1);
    metaName = header.at(2);
    metaDescription = header.at(3);
    pendingContents = QByteArray();
}

void HolidayParserDriverPlan::readMetadata()
{
    if (literal) {
        runHeaderPass(nullptr, nullptr);
    } else if (compiled) {
        // A file compiled before: its header pass is known.
        applyHeader(*compiled);
    } else if (FESTREL_LOG().isDebugEnabled()) {
        // The header pass's messages are logged now.
        headerOnly.reset();
        compiled = compileFile(pendingContents);
        reach = &compiled->reach;
        pendingContents = QByteArray();
        for (const QString &message : compiled->messages) {
            HolidayParserDriver::reportError(message);
        }
    } else {
        // No message can be seen, and a region is often built only for its
        // name: only the header lines are read now, the rules with the first
        // question that needs them. The header lines give the same values
        // as in the whole file: the rules cannot change them.
        if (!headerOnly) {
            PlanCompiler compiler(pendingContents, sourcePath);
            compiler.compileHeader();
            QStringList messages;
            runHeaderPass(&compiler.program(), &messages);
            recordedProblems.clear();
            currentProgram = nullptr;
            auto file = std::make_shared<PlanCompiledFile>();
            file->path = sourcePath;
            file->contents = pendingContents;
            file->countryCode = metaCountryCode;
            file->languageCode = metaLanguageCode;
            file->name = metaName;
            file->description = metaDescription;
            headerOnly = PlanCompiledFileCache::insert(std::move(file));
        }
        metaCountryCode = headerOnly->countryCode;
        metaLanguageCode = headerOnly->languageCode;
        metaName = headerOnly->name;
        metaDescription = headerOnly->description;
        headerOnly.reset();
    }

    // Fallbacks from a file name such as "holiday_gb-eaw_en-gb", for a header
    // without a country or language; asking the file system whether the file
    // exists costs more than the rest of a region's construction.
    if (metaCountryCode.isEmpty() || metaLanguageCode.isEmpty()) {
        applyFileNameFallbacks();
    }
    metadataOnly = false;
}

void HolidayParserDriverPlan::applyFileNameFallbacks()
{
    const QFileInfo info(sourcePath);
    if (!info.exists()) {
        return;
    }
    const QStringList parts = info.fileName().split(QLatin1Char('_'));
    if (parts.first() != QLatin1String("holiday") || parts.size() < 3) {
        return;
    }
    if (metaCountryCode.isEmpty()) {
        metaCountryCode = parts.at(1).toUpper();
    }
    if (metaLanguageCode.isEmpty()) {
        const QStringList language = parts.at(2).split(QLatin1Char('-'));
        metaLanguageCode =
            language.size() >= 2 ? language.at(0) + QLatin1Char('_') + language.at(1).toUpper() : language.at(0);
        if (metaLanguageCode.isEmpty() && parts.size() >= 4) {
            metaName = parts.at(3);
        }
    }
}

void HolidayParserDriverPlan::evaluate()
{
    ensureCompiled();
    // The last query's count, or for a driver's first one about a holiday per
    // rule, as a year of most files gives; the list grows from there if need be.
    int expected = lastResultCount;
    if (expected == 0 && compiled) {
        expected = std::min(int(compiled->program.rules.size()), maximumFirstReserve);
    }
    results.reserve(expected);
    keptDays.clear();
    const qint64 windowFirst = windowStart.toJulianDay();
    const qint64 windowLast = windowEnd.toJulianDay();
    windowFirstDay = windowFirst;
    windowLastDay = windowLast;
    for (const QString &name : qAsConst(fileCalendars)) {
        calendarName = name;
        useCalendar(calendarKindFromName(name));
        computeYearRange();
        if (firstYear > lastYear) {
            continue;
        }
        // The passes of the window's years, and of the years around it from
        // which a rule of this calendar can reach into the window.
        int passFirst = firstYear;
        int passLast = lastYear;
        const PlanCalendarReach *calendarReach = reach ? reach->calendar(passCalendar) : nullptr;
        useYearIndex = false;
        if (calendarReach) {
            const qint64 earliest = calendar.earliestValidDate().toJulianDay();
            const qint64 latest = calendar.latestValidDate().toJulianDay();
            const auto yearOf = [&](qint64 jd) {
                return calendar.year(QDate::fromJulianDay(std::min(std::max(jd, earliest), latest)));
            };
            if (calendarReach->unbounded) {
                passFirst = firstYear - maximumReachYears;
                passLast = lastYear + maximumReachYears;
            } else {
                if (calendarReach->lengthUnbounded) {
                    passFirst = firstYear - maximumReachYears;
                } else if (calendarReach->daysAfter > 0) {
                    passFirst = std::max(yearOf(windowFirst - calendarReach->daysAfter), firstYear - maximumReachYears);
                }
                if (calendarReach->daysBefore > 0) {
                    passLast = std::min(yearOf(windowLast + calendarReach->daysBefore), lastYear + maximumReachYears);
                }
            }
            passFirst = std::max(passFirst, calendar.year(QDate::fromJulianDay(earliest)));
            passLast = std::min(passLast, calendar.year(QDate::fromJulianDay(latest)));
            // The rules of a few years run in their years only, unless the
            // window overlaps a day they give in every pass.
            useYearIndex = yearIndexAllowed && !literal && calendarReach->listed;
            for (const auto &days : calendarReach->unindexedDays) {
                if (days.first <= windowLast && days.second >= windowFirst) {
                    useYearIndex = false;
                }
            }
        }
        for (currentYear = passFirst; currentYear <= passLast; ++currentYear) {
            const bool windowYear = currentYear >= firstYear && currentYear <= lastYear;
            if (!windowYear && !calendar.isValid(currentYear, 1, 1)) {
                continue; // the Gregorian year 0
            }
            yearEaster = easterDate(currentYear);
            yearPascha = paschaDate(currentYear);
            if (useYearIndex) {
                runIndexedPass(*calendarReach);
            } else {
                runPass();
            }
        }
    }
    useYearIndex = false;
    lastResultCount = results.size();
}

void HolidayParserDriverPlan::addEventDay(int jd, int shift, int duration)
{
    if (!ruleForms.inPass()) {
        return;
    }
    const int start = add(jd, shift);
    const QDate date = QDate::fromJulianDay(start);
    // A day the working calendar rejects is no holiday, and a reference to
    // the rule's name must not find it either.
    if (!calendar.isValid(date)) {
        return;
    }
    // The first day of each name in this pass, for references. A rule with a
    // written year gives days only in the pass of its year, so what a pass
    // finds is of its own year.
    if (std::size_t(eventName) >= passEvents.size()) {
        // Every name of the program at once: a compiled file knows them all,
        // and a literal parse adds them as it reads.
        const std::size_t names = std::max(std::size_t(currentProgram->strings.size()), std::size_t(eventName) + 1);
        passEvents.resize(names, noPassEvent);
        namedInPass.reserve(names);
    }
    if (passEvents[std::size_t(eventName)] == noPassEvent) {
        passEvents[std::size_t(eventName)] = start;
        namedInPass.push_back(eventName);
    }
    addHoliday(date, start, duration);
}

void HolidayParserDriverPlan::addHoliday(const QDate &start, int jd, int duration)
{
    if (jd > windowLastDay || qint64(jd) + duration - 1 < windowFirstDay) {
        return;
    }
    // One occurrence per rule and day, whichever passes give it. Any rule may
    // give a day of the far past ("noop") in every pass.
    if (ruleMayRepeat || jd < planFarPastDay) {
        const quint64 key = (quint64(quint32(ruleIndex)) << 32) | quint32(jd);
        if (keptDays.contains(key)) {
            return;
        }
        keptDays.insert(key);
    }
    // The name and the categories are shared with the compiled file; the
    // categories and day type are those of the rule: compiled with its head,
    // or looked up at its first holiday of the pass and reused.
    const QString &name = currentProgram->strings.at(eventName);
    if (!compiledRule && ruleCategories < 0) {
        ruleCategories = sharedCategories();
        ruleDayType = eventCategories.contains(QLatin1String("public")) ? Holiday::DayOff : Holiday::WorkingDay;
    }
    const QStringList &categories = compiledRule ? compiledRule->categories : categoryLists.at(ruleCategories);
    const Holiday::DayType dayType = compiledRule ? compiledRule->dayType : ruleDayType;
    HolidayWriter::appendNamed(results, recordPool, start, duration, name, categories, dayType);
}


QDate HolidayParserDriverPlan::easterDate(int year)
{
    return PlanEaster::gregorianEaster(calendar, year);
}

QDate HolidayParserDriverPlan::paschaDate(int year)
{
    return PlanEaster::julianPascha(calendar, year);
}

int HolidayParserDriverPlan::jdOfNamedEvent(int name)
{
    ++yearReadCount;
    // Only what this pass (this calendar, this year) has produced so far, in or
    // out of the window: a one-day query must agree with the year's list.
    // Equal names are one string of the program.
    if (name >= 0 && std::size_t(name) < passEvents.size() && passEvents[std::size_t(name)] != noPassEvent) {
        return int(passEvents[std::size_t(name)]);
    }
    return -1;
}

void HolidayParserDriverPlan::clearPassEvents()
{
    for (int name : namedInPass) {
        passEvents[std::size_t(name)] = noPassEvent;
    }
    namedInPass.clear();
}
