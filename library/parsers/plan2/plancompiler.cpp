// SPDX-License-Identifier: MIT
#include "plancompiler_p.h"

#include "holidayparserplan.hpp"
#include "holidayscannerplan_p.h"
#include "holidayfileproblem_p.h"
#include "planwords_p.h"

#include <QHash>

#include <algorithm>
#include <cstring>
#include <streambuf>

using namespace Festrel;

namespace
{
// Brackets nested deeper than this end the pass: no real rule comes close,
// and it keeps the parser's stacks small on hostile input.
constexpr int maximumNesting = 1000;

// A rule longer than this ends the pass too. The parser's stacks grow with the
// rule being read (a run of "!" or "leapyear" nests like brackets), so this
// bounds them; the longest shipped rule has well under a hundred tokens.
constexpr int maximumRuleTokens = 10000;

// A read-only stream buffer over bytes the compiler keeps, so that scanning
// needs no copy of the file.
class ByteBuffer : public std::streambuf
{
public:
    ByteBuffer(const char *data, int length)
    {
        char *begin = const_cast<char *>(data);
        setg(begin, begin, begin + length);
    }
};
} // namespace

PlanCompiler::PlanCompiler(const QByteArray &contents, const QString &fileName)
    : fileContents(contents)
    , narrowPath(fileName.toLocal8Bit().toStdString())
    , sourceName(fileName)
{
    // The parse sees the bytes up to, not including, the first NUL byte, and
    // not a UTF-8 byte-order mark at the start.
    const int scannedLength = int(qstrnlen(fileContents.constData(), uint(fileContents.size())));
    cutByNul = scannedLength < fileContents.size();
    const int start = fileContents.startsWith("\xef\xbb\xbf") ? 3 : 0;
    scanner = std::make_unique<HolidayScannerPlan>(nullptr, nullptr);
    scanner->set_debug(false);
    parser = std::make_unique<HolidayParserPlan>(*this);
    parser->set_debug_level(0);
    scanBuffer = std::make_unique<ByteBuffer>(fileContents.constData() + start, std::max(scannedLength - start, 0));
    scanStream = std::make_unique<std::istream>(scanBuffer.get());
    scanner->yyrestart(scanStream.get());
}

PlanCompiler::~PlanCompiler()
{
    // The scanner must not outlive the input it points to.
    scanner.reset();
}

void PlanCompiler::compile()
{
    executor = nullptr;
    run();
}

void PlanCompiler::compileHeader()
{
    executor = nullptr;
    headerOnly = true;
    run();
    headerOnly = false;
}

void PlanCompiler::parse(PlanExecutor &literalExecutor)
{
    executor = &literalExecutor;
    run();
    executor = nullptr;
}

PlanProgram &PlanCompiler::program()
{
    return built;
}

const std::string &PlanCompiler::filePath() const
{
    return narrowPath;
}

void PlanCompiler::run()
{
    replayIndex = 0;
    lastToken = 0;
    nestingDepth = 0;
    ruleTokens = 0;
    lexicalErrorPending = false;
    afterHeaderKeyword = false;
    stackSize = 0;
    parser->parse();
}

void PlanCompiler::put(PlanOp op, int operand)
{
    const PlanInstruction instruction{op, operand};
    if (executor) {
        executor->execute(built, instruction);
        return;
    }
    built.code.push_back(instruction);
    stackSize += stackEffect(op);
    built.stackDepth = std::max(built.stackDepth, stackSize);
    if (op == PlanOp::SetCalendar) {
        foldRuleHead();
    } else if (op == PlanOp::AddDate) {
        foldMonthDay();
    } else if (op == PlanOp::AddEaster || op == PlanOp::AddPascha) {
        foldEasterDay();
    } else if (op == PlanOp::MonthDayMD || op == PlanOp::MonthDayDM || op == PlanOp::MonthDayD) {
        foldBracketedDay();
    } else if (op == PlanOp::Conditional) {
        markBranches();
    }
}

namespace
{
// Where the expression that ends just before @p end begins: walking back, the
// first point from which the code leaves one value more on the stack. Every
// proper suffix of an expression leaves fewer.
std::size_t expressionStart(const std::vector<PlanInstruction> &code, std::size_t end, int (*stackEffect)(PlanOp))
{
    int values = 0;
    std::size_t k = end;
    while (k > 0) {
        --k;
        values += stackEffect(code[k].op);
        if (values == 1) {
            return k;
        }
    }
    return end; // not an expression: the caller leaves the code alone
}

// Months as written run to 14 (Adar I and II); anything else, the markers of
// "any" and "last" among it, is no written day.
bool isWrittenDay(int month, int day)
{
    return month >= 1 && month <= 14 && day >= 1 && day <= 31;
}

// The written month and day that the instructions @p a and @p b push for
// @p op: month then day for @p monthFirst, day then month for @p dayFirst.
bool writtenMonthDay(const PlanInstruction &a, const PlanInstruction &b, PlanOp op, PlanOp monthFirst, PlanOp dayFirst,
                     int &month, int &day)
{
    if (op == monthFirst && a.op == PlanOp::PushAdjustedMonth && b.op == PlanOp::Push) {
        month = a.operand;
        day = b.operand;
    } else if (op == dayFirst && a.op == PlanOp::Push && b.op == PlanOp::PushAdjustedMonth) {
        day = a.operand;
        month = b.operand;
    } else {
        return false;
    }
    return isWrittenDay(month, day);
}

// Whether a branch may be skipped: it can write no message (a syntax error,
// Easter in the wrong calendar), and it is long enough to pay for it.
bool skippable(const std::vector<PlanInstruction> &code, std::size_t begin, std::size_t end, PlanBranch &branch)
{
    constexpr std::size_t shortestSkipped = 4;
    if (end - begin < shortestSkipped) {
        return false;
    }
    branch = PlanBranch{int(end - begin), 0, 0};
    for (std::size_t k = begin; k < end; ++k) {
        switch (code[k].op) {
        case PlanOp::Report:
        case PlanOp::EasterReference:
        case PlanOp::PaschaReference:
            return false;
        case PlanOp::PushYear:
        case PlanOp::NamedReference:
        case PlanOp::MonthDayDM:
        case PlanOp::MonthDayMD:
        case PlanOp::MonthDayD:
        case PlanOp::PushMonthDay:
        case PlanOp::WeekdayInMonth:
            ++branch.yearReads;
            break;
        case PlanOp::LeapYear:
            ++branch.calendarReads;
            break;
        default:
            break;
        }
    }
    return true;
}
} // namespace

// "c ? a : b": both branches are compiled in line, and markers after c and
// after a let a pass skip the one the condition does not choose. Nested
// conditionals are marked first, as the parser reduces them first; their
// markers are part of the outer branches.
void PlanCompiler::markBranches()
{
    auto &code = built.code;
    const std::size_t conditional = code.size() - 1;
    const std::size_t elseBegin = expressionStart(code, conditional, &PlanCompiler::stackEffect);
    if (elseBegin == conditional) {
        return;
    }
    const std::size_t thenBegin = expressionStart(code, elseBegin, &PlanCompiler::stackEffect);
    if (thenBegin == elseBegin) {
        return;
    }
    const std::size_t conditionBegin = expressionStart(code, thenBegin, &PlanCompiler::stackEffect);
    if (conditionBegin == thenBegin) {
        return;
    }
    // After a syntax error the code need not be whole expressions.
    for (std::size_t k = conditionBegin; k < conditional; ++k) {
        if (code[k].op == PlanOp::Report) {
            return;
        }
    }
    PlanBranch thenBranch{};
    PlanBranch elseBranch{};
    const bool skipThen = skippable(code, thenBegin, elseBegin, thenBranch);
    const bool skipElse = skippable(code, elseBegin, conditional, elseBranch);
    if (!skipThen && !skipElse) {
        return;
    }
    // ElseBranch first, so that thenBegin stays where it is. A skipped "then"
    // branch also skips the ElseBranch marker after it.
    if (skipElse) {
        code.insert(code.begin() + std::ptrdiff_t(elseBegin), PlanInstruction{PlanOp::ElseBranch, qint32(built.branches.size())});
        built.branches.push_back(elseBranch);
    }
    if (skipThen) {
        thenBranch.length += skipElse ? 1 : 0;
        code.insert(code.begin() + std::ptrdiff_t(thenBegin), PlanInstruction{PlanOp::ThenBranch, qint32(built.branches.size())});
        built.branches.push_back(thenBranch);
    }
}

// "[january 15]", "[15.1.]", "[15 january]": a written month and day inside
// an expression push their day number in one instruction.
void PlanCompiler::foldBracketedDay()
{
    auto &code = built.code;
    const std::size_t n = code.size();
    const PlanInstruction last = code[n - 1];
    int month;
    int day;
    bool adjusted = true;
    std::size_t first;
    if (last.op == PlanOp::MonthDayD) {
        if (n < 2 || code[n - 2].op != PlanOp::Push) {
            return;
        }
        day = code[n - 2].operand;
        month = last.operand;
        adjusted = false;
        first = n - 2;
        if (!isWrittenDay(month, day)) {
            return;
        }
    } else {
        if (n < 3 || !writtenMonthDay(code[n - 3], code[n - 2], last.op, PlanOp::MonthDayMD, PlanOp::MonthDayDM, month, day)) {
            return;
        }
        first = n - 3;
    }
    code.resize(first);
    code.push_back(PlanInstruction{PlanOp::PushMonthDay, month * 32 + day + (adjusted ? 0 : 1024)});
}

// "on easter minus 2 days": the offset and the length of one day join the
// rule form in one instruction.
void PlanCompiler::foldEasterDay()
{
    auto &code = built.code;
    const std::size_t n = code.size();
    if (n < 3) {
        return;
    }
    const PlanInstruction last = code[n - 1];
    if (code[n - 2].op != PlanOp::Push || int(code[n - 2].operand) != 1) {
        return;
    }
    std::size_t first = n - 3;
    // 64 bits: a written number may be the smallest int, whose negation is none.
    qint64 offset;
    if (code[n - 3].op == PlanOp::Negate && n >= 4 && code[n - 4].op == PlanOp::Push) {
        first = n - 4;
        offset = -qint64(code[n - 4].operand);
    } else if (code[n - 3].op == PlanOp::Push) {
        offset = code[n - 3].operand;
    } else {
        return;
    }
    const int place = last.operand;
    if (offset < -1023 || offset > 1023 || place < 0 || place >= (1 << 20)) {
        return;
    }
    code.resize(first);
    const PlanOp folded = last.op == PlanOp::AddEaster ? PlanOp::AddEasterDay : PlanOp::AddPaschaDay;
    code.push_back(PlanInstruction{folded, qint32(place * 2048 + offset + 1024)});
}

// "on january 6", "on 6.1.": a written month and day with nothing added, the
// form of most rules and of every line of a name-day list, becomes one
// instruction instead of seven.
void PlanCompiler::foldMonthDay()
{
    auto &code = built.code;
    const std::size_t n = code.size();
    if (n < 7) {
        return;
    }
    const PlanInstruction *tail = code.data() + n - 7;
    const auto isPush = [](const PlanInstruction &instruction, int value) {
        return instruction.op == PlanOp::Push && int(instruction.operand) == value;
    };
    if (!isPush(tail[3], 0) || !isPush(tail[4], 0) || !isPush(tail[5], 1)) {
        return;
    }
    int month;
    int day;
    if (!writtenMonthDay(tail[0], tail[1], tail[2].op, PlanOp::SetDateMD, PlanOp::SetDateDM, month, day)) {
        return;
    }
    code.resize(n - 7);
    code.push_back(PlanInstruction{PlanOp::AddMonthDay, month * 32 + day});
}

// A rule's name, categories and calendar are the same in every pass: the
// instructions that set them become one, with its category list and day type
// worked out here.
void PlanCompiler::foldRuleHead()
{
    auto &code = built.code;
    std::size_t start = code.size() - 1;
    while (start > 0 && code[start - 1].op == PlanOp::AddCategory) {
        --start;
    }
    if (start == code.size() - 1 || start < 2 || code[start - 1].op != PlanOp::StartEvent
        || code[start - 2].op != PlanOp::RulePlace) {
        return;
    }
    start -= 2;
    PlanRule rule;
    rule.place = code[start].operand;
    rule.name = code[start + 1].operand;
    for (std::size_t i = start + 2; i + 1 < code.size(); ++i) {
        rule.categories.append(PlanWords::string(PlanWords::Word(code[i].operand)));
    }
    rule.calendarWord = code.back().operand;
    rule.dayType = rule.categories.contains(QLatin1String("public")) ? Holiday::DayOff : Holiday::WorkingDay;
    // Rules of the same categories share one list.
    for (const PlanRule &other : qAsConst(built.rules)) {
        if (other.categories == rule.categories) {
            rule.categories = other.categories;
            break;
        }
    }
    code.resize(start);
    code.push_back(PlanInstruction{PlanOp::BeginRule, qint32(built.rules.size())});
    built.rules.append(rule);
}

int PlanCompiler::stackEffect(PlanOp op)
{
    switch (op) {
    case PlanOp::Push:
    case PlanOp::PushYear:
    case PlanOp::PushYearReads:
    case PlanOp::PushLengthReads:
    case PlanOp::PushAdjustedMonth:
    case PlanOp::PushMonthDay:
    case PlanOp::WeekdayBit:
    case PlanOp::NamedReference:
    case PlanOp::EasterReference:
    case PlanOp::PaschaReference:
        return 1;
    case PlanOp::Or:
    case PlanOp::And:
    case PlanOp::Equal:
    case PlanOp::NotEqual:
    case PlanOp::LessEqual:
    case PlanOp::GreaterEqual:
    case PlanOp::Less:
    case PlanOp::Greater:
    case PlanOp::Add:
    case PlanOp::Subtract:
    case PlanOp::Multiply:
    case PlanOp::Divide:
    case PlanOp::Remainder:
    case PlanOp::ShiftCondition:
    case PlanOp::NoteLength:
    case PlanOp::MonthDayDM:
    case PlanOp::MonthDayMD:
    case PlanOp::RelativeWeekday:
    case PlanOp::WeekdayInMonth:
    case PlanOp::SetDateJd:
        return -1;
    case PlanOp::Conditional:
    case PlanOp::SetDateDM:
    case PlanOp::SetDateMD:
    case PlanOp::AddEaster:
    case PlanOp::AddPascha:
    case PlanOp::AddWeekdayInJanuary:
        return -2;
    case PlanOp::SetDateDY:
    case PlanOp::AddDate:
    case PlanOp::AddNthWeekdayInJanuary:
    case PlanOp::AddRelativeWeekday:
        return -3;
    case PlanOp::SetDateDMY:
    case PlanOp::SetDateMDY:
    case PlanOp::AddWeekdayInMonth:
        return -4;
    default:
        return 0;
    }
}

int PlanCompiler::place()
{
    if (scannedTokens.empty()) {
        return -1;
    }
    return placeOf(lastToken);
}

int PlanCompiler::stringPlace()
{
    if (scannedTokens.empty()) {
        return -1;
    }
    for (std::size_t i = lastToken + 1; i > 0; --i) {
        if (scannedTokens[i - 1].code == HolidayParserPlan::token::STRING) {
            return placeOf(i - 1);
        }
    }
    return -1;
}

int PlanCompiler::placeOf(std::size_t token)
{
    int &index = tokenPlaces[token];
    if (index < 0) {
        const ScannedToken &scanned = scannedTokens[token];
        index = built.places.size();
        built.places.append(PlanPlace{scanned.beginLine, scanned.beginColumn});
    }
    return index;
}

int PlanCompiler::report(int line, int column, const QString &problem, const QString &message)
{
    // A parse meets the same error at the same place every time.
    for (int i = 0; i < built.reports.size(); ++i) {
        const PlanReport &known = built.reports.at(i);
        if (known.line == line && known.column == column && known.problem == problem && known.message == message) {
            return i;
        }
    }
    built.reports.append(PlanReport{line, column, problem, message});
    return built.reports.size() - 1;
}

void PlanCompiler::reportSyntaxError(const location &where, const QString &message)
{
    put(PlanOp::Report, report(int(where.begin.line), int(where.begin.column), message, message));
}

bool PlanCompiler::takeLexicalError()
{
    const bool pending = lexicalErrorPending;
    lexicalErrorPending = false;
    return pending;
}

int PlanCompiler::nextToken(HolidayParserPlanValue *value, location *where)
{
    if (replayIndex == scannedTokens.size() && !scanFinished) {
        scanNextToken();
    }
    // Past the end of a finished list, its last token (the end, or a lexical
    // error, which ends the pass) repeats.
    const std::size_t index = std::min(replayIndex, scannedTokens.size() - 1);
    const ScannedToken &scanned = scannedTokens[index];
    replayIndex = index + 1;
    lastToken = index;
    int token = scanned.code;
    if (headerOnly) {
        switch (token) {
        case HolidayParserPlan::token::COUNTRY:
        case HolidayParserPlan::token::LANGUAGE:
        case HolidayParserPlan::token::NAME:
        case HolidayParserPlan::token::DESCRIPTION:
            afterHeaderKeyword = true;
            break;
        case HolidayParserPlan::token::STRING:
            if (afterHeaderKeyword) {
                afterHeaderKeyword = false;
                break;
            }
            token = HolidayParserPlan::token::END;
            break;
        default:
            token = HolidayParserPlan::token::END;
            break;
        }
        if (token == HolidayParserPlan::token::END) {
            replayIndex = index; // the end repeats
        }
    }
    where->begin.line = scanned.beginLine;
    where->begin.column = scanned.beginColumn;
    where->end.line = scanned.endLine;
    where->end.column = scanned.endColumn;
    switch (token) {
    case HolidayParserPlan::token::NUMBER:
    case HolidayParserPlan::token::MONTH:
    case HolidayParserPlan::token::WDAY:
    case HolidayParserPlan::token::STRING:
        value->ival = scanned.value;
        break;
    case HolidayParserPlan::token::CATEGORY:
    case HolidayParserPlan::token::CALENDAR:
        value->cval = scanned.word;
        break;
    default:
        break;
    }

    QString problem;
    if (token == HolidayScannerPlan::LexicalError) {
        const unsigned char byte = static_cast<unsigned char>(scanned.value);
        if (byte == '"' && cutByNul) {
            // A string the NUL byte cut short: nothing after the NUL is read.
            problem = QStringLiteral("a string cut short by a NUL byte; the rest of the file is never read");
        } else {
            problem = (byte > 0x20 && byte < 0x7f) ? QStringLiteral("unexpected character '%1'").arg(QLatin1Char(char(byte)))
                                                    : QStringLiteral("unexpected byte 0x%1").arg(byte, 2, 16, QLatin1Char('0'));
        }
    } else if (token == '(' || token == '[') {
        if (++nestingDepth > maximumNesting) {
            problem = QStringLiteral("brackets nested more than %1 deep").arg(maximumNesting);
        }
    } else if (token == ')' || token == ']') {
        --nestingDepth;
    }
    // Every rule has its category words right after its name, and the parser
    // has reduced all of the previous rule by then.
    if (token == HolidayParserPlan::token::CATEGORY) {
        ruleTokens = 0;
    } else if (++ruleTokens > maximumRuleTokens && problem.isEmpty()) {
        problem = QStringLiteral("a rule of more than %1 tokens").arg(maximumRuleTokens);
    }
    if (problem.isEmpty()) {
        return token;
    }

    // Logged with its place, since the log shows no other location; recorded
    // for the checker with the place apart.
    const QString message =
        QStringLiteral("%1:%2:%3: %4").arg(sourceName).arg(scanned.beginLine).arg(scanned.beginColumn).arg(problem);
    put(PlanOp::Report, report(scanned.beginLine, scanned.beginColumn, problem, message));
    lexicalErrorPending = true;
    return HolidayParserPlan::token::YYUNDEF;
}

void PlanCompiler::scanNextToken()
{
    // A token starts where the previous one ended; lex() steps there itself.
    location where;
    where.initialize(&narrowPath, scanLine, scanColumn);
    HolidayParserPlan::semantic_type value;
    const int code = scanner->lex(&value, &where);
    ScannedToken token{code, 0, nullptr, int(where.begin.line), int(where.begin.column), int(where.end.line),
                       int(where.end.column)};
    switch (code) {
    case HolidayParserPlan::token::NUMBER:
    case HolidayParserPlan::token::MONTH:
    case HolidayParserPlan::token::WDAY:
        token.value = value.ival;
        break;
    case HolidayParserPlan::token::STRING: {
        const std::unique_ptr<char[]> bytes(value.sval);
        const QString text = QString::fromUtf8(bytes.get());
        // Bytes that are not UTF-8 become replacement characters in the name.
        if (text.toUtf8() != QByteArray(bytes.get())) {
            built.notes.append(PlanReport{int(where.begin.line), int(where.begin.column),
                                          QLatin1String(invalidUtf8Problem), QString()});
        }
        const auto known = stringIndexes.constFind(text);
        if (known != stringIndexes.constEnd()) {
            token.value = known.value();
        } else {
            token.value = built.strings.size();
            stringIndexes.insert(text, token.value);
            built.strings.append(text);
        }
        break;
    }
    case HolidayParserPlan::token::CATEGORY:
    case HolidayParserPlan::token::CALENDAR:
        token.word = value.cval;
        break;
    case HolidayScannerPlan::LexicalError:
        token.value = static_cast<unsigned char>(scanner->YYText()[0]);
        break;
    default:
        break;
    }
    scannedTokens.push_back(token);
    tokenPlaces.push_back(-1);
    scanLine = token.endLine;
    scanColumn = token.endColumn;
    // The parser stops at the end and at a lexical error: nothing after either
    // is ever read, and the scanner lets go of its input.
    if (code == HolidayParserPlan::token::END || code == HolidayScannerPlan::LexicalError) {
        scanFinished = true;
        scanner->yyrestart(static_cast<std::istream *>(nullptr));
        scanStream.reset();
        scanBuffer.reset();
    }
}
