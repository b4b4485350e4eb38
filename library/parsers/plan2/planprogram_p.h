// SPDX-License-Identifier: MIT
#ifndef FESTREL_PLANPROGRAM_P_H
#define FESTREL_PLANPROGRAM_P_H

#include "holiday.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <vector>

namespace Festrel
{
/**
 * Operations of a compiled holiday file: one for every action of the plan
 * grammar, in the order the parser reduces them. Values live on a stack;
 * "pops a, b" means b was pushed last. Operands are token values, indexes
 * into the program's tables or weekdays.
 */
enum class PlanOp : quint8 {
    // Header: the operand is a string index, -1 for a missing line.
    SetCountry,
    SetLanguage,
    SetName,
    SetDescription,
    // Rule head: where it starts (place index of its name, -1 when unknown),
    // name (string index), category and calendar (PlanWords::Word).
    RulePlace,
    StartEvent,
    AddCategory,
    SetCalendar,
    // A whole rule head at once (index into rules), as the compiler folds it.
    BeginRule,
    // Values.
    Push, ///< pushes the operand
    PushYear,
    PushYearReads,
    PushLengthReads,
    LeapYear, ///< pops y, pushes whether y is a leap year
    Negate,
    Not,
    Or,
    And,
    Equal,
    NotEqual,
    LessEqual,
    GreaterEqual,
    Less,
    Greater,
    Add,
    Subtract,
    Multiply,
    Divide,
    Remainder,
    Conditional, ///< pops c, a, b, pushes c ? a : b
    AdjustMonth, ///< pops m, pushes the adjusted month
    PushAdjustedMonth, ///< pushes the operand month, adjusted
    WeekdayBit, ///< pushes 1 << operand
    WeekdayBitOr, ///< pops c, pushes (1 << operand) | c
    ShiftCondition, ///< pops targets, triggers, pushes targets << 8 | triggers
    NoteLength, ///< pops mark, length, pushes length
    // Bracketed dates, each pushing a day number.
    NamedReference, ///< operand: string index
    EasterReference, ///< operand: place index
    PaschaReference, ///< operand: place index
    MonthDayDM, ///< pops day, month
    MonthDayMD, ///< pops month, day
    MonthDayD, ///< pops day; operand: month, used as written (not adjusted)
    RelativeWeekday, ///< pops occurrence, day number; operand: weekday
    WeekdayInMonth, ///< pops occurrence, month; operand: weekday
    // The rule's date.
    SetDateDM, ///< pops day, month
    SetDateMD, ///< pops month, day
    SetDateDMY, ///< pops day, month, mark, year
    SetDateMDY, ///< pops month, day, mark, year
    SetDateDY, ///< pops day, mark, year; operand: month token
    SetDateJd, ///< pops a day number
    // The five rule forms; each pops offset (and more) and length.
    AddEaster, ///< pops offset, length; operand: place index
    AddPascha, ///< pops offset, length; operand: place index
    AddDate, ///< pops offset, condition, length
    AddWeekdayInJanuary, ///< pops offset, length; operand: weekday
    AddNthWeekdayInJanuary, ///< pops occurrence, offset, length; operand: weekday
    AddWeekdayInMonth, ///< pops occurrence, month, offset, length; operand: weekday
    AddRelativeWeekday, ///< pops occurrence, offset, length; operand: weekday
    // The commonest rule as the compiler folds it: one written month and day,
    // no offset, shift or length. Operand: month * 32 + day; the month is
    // adjusted when the instruction runs. Stands for PushAdjustedMonth, Push,
    // SetDateMD, Push 0, Push 0, Push 1, AddDate.
    AddMonthDay,
    // "on easter plus 39 days" and the like, folded the same way: a written
    // offset and no length. Operand: place index * 2048 + offset + 1024.
    // Stands for Push offset (Negate), Push 1, AddEaster / AddPascha.
    AddEasterDay,
    AddPaschaDay,
    // A bracketed written day, "[january 15]" or "[15.1.]": pushes its day
    // number. Operand: month * 32 + day, plus 1024 for a month that is not
    // adjusted ("[15 january]"). Stands for PushAdjustedMonth, Push,
    // MonthDayMD (or Push, PushAdjustedMonth, MonthDayDM; or Push, MonthDayD).
    PushMonthDay,
    // Markers of a conditional's branches, which the compiler places so that
    // the branch that is not chosen is skipped instead of computed (the
    // Conditional at the end still picks between the two values). Operand:
    // index into the program's branches. ThenBranch stands after the
    // condition: when the condition (top of the stack, left there) is 0, the
    // "then" branch is skipped, and with it an ElseBranch marker after it.
    // ElseBranch stands after the "then" branch, reached when that branch
    // ran: when the condition below its value is not 0, the "else" branch is
    // skipped.
    // A skipped branch pushes 0 in place of its value and counts the reads of
    // the year and of the calendar it would have made.
    ThenBranch,
    ElseBranch,
    // A lexical or syntax error; operand: report index.
    Report,
};

// Packed: five bytes instead of eight. The one-off lines of long date lists
// are most of a compiled file, and x86 and ARMv8 load the unaligned operand
// as fast as an aligned one. Read the operand by value (int(i.operand)) where
// a function takes a reference: a reference to it would be misaligned.
#pragma pack(push, 1)
struct PlanInstruction {
    PlanOp op;
    qint32 operand;
};
#pragma pack(pop)
static_assert(sizeof(PlanInstruction) == 5, "PlanInstruction is packed");

/** Where a rule operation that may fail stands in the file: the token it was read at. */
struct PlanPlace {
    int line;
    int column;
};

/** A lexical or syntax error: its place and text for the checker, and the logged text. */
struct PlanReport {
    int line;
    int column;
    QString problem;
    QString message;
};

/** What is the same in every pass of a rule head: its name, categories, calendar and day type. */
struct PlanRule {
    int place; ///< place index of the name, -1 when unknown
    int name; ///< string index
    QStringList categories;
    int calendarWord; ///< PlanWords::Word
    Holiday::DayType dayType;
};

/** A branch of a conditional that a pass may skip: what skipping it must do. */
struct PlanBranch {
    int length; ///< instructions to skip, the next marker included
    int yearReads; ///< reads of the pass's year the branch makes when it runs
    int calendarReads; ///< reads of the calendar (leap years) it makes
};

/**
 * The compiled form of a holiday file: the instructions its parse performs,
 * with the tables they refer to. Immutable once compiled.
 */
struct PlanProgram {
    std::vector<PlanInstruction> code;
    /** The texts of the STRING tokens; equal texts are one string. */
    QVector<QString> strings;
    QVector<PlanPlace> places;
    QVector<PlanReport> reports;
    /** Problems for the checker that are no error of the parse (a name that is not UTF-8). */
    QVector<PlanReport> notes;
    QVector<PlanRule> rules;
    /** The branches the ThenBranch and ElseBranch instructions name. */
    std::vector<PlanBranch> branches;
    /** The most values the stack holds while the program runs. */
    int stackDepth = 0;
};

} // namespace Festrel

#endif
