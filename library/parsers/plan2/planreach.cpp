// SPDX-License-Identifier: MIT
#include "planreach_p.h"

#include "calendarsystem_p.h"
#include "planarithmetic_p.h"
#include "plancalendars_p.h"
#include "plandates_p.h"
#include "planwords_p.h"

#include <QSet>

#include <algorithm>
#include <climits>
#include <map>
#include <memory>

using namespace Festrel;

// The analysis runs every rule's instructions once over abstract values: a
// value is a list of pieces, each true for a range of pass years, that says
// what the value is in those years: a number in a range, the pass year plus a
// number in a range, or a day a number of days from the first (and from the
// last) day of the pass year. Comparisons of the pass year with constants
// split the years, so a year condition gives the years of each branch.

namespace
{
constexpr int anyValue = -99999;
constexpr int lastValue = 99999;

// A rule that can give a day in fewer pass years than this is indexed by
// those years; one of more is run in every pass.
constexpr qint64 indexedYears = 100;
// Pieces of a value beyond this are joined into one.
constexpr int maximumPieces = 16;
// Years sampled for the days of a month and day in a calendar: longer than
// the leap cycles of its calendars (four years, thirty in the Hijri one).
constexpr int sampleYears = 32;
// Years sampled for the days of the year a month and day can be.
constexpr int dayOfYearSampleYears = 8;
constexpr qint64 yearLow = INT_MIN;
constexpr qint64 noDay = LLONG_MIN;
// Bounds beyond this make a piece unknown, so that sums of bounds never overflow.
constexpr qint64 saneBound = qint64(1) << 40;
constexpr qint64 yearHigh = INT_MAX;

// Function: a value computed from the pass year alone by instructions too
// tangled for ranges (a year multiplied), bounded by running them for every
// year of its piece.
enum class Kind : quint8 { Number, Year, Day, Function, Unknown };

using YearCode = std::shared_ptr<const std::vector<PlanInstruction>>;

struct Piece {
    qint64 y1; // pass years
    qint64 y2;
    Kind kind;
    qint64 lo; // Number: the value; Year: the value minus the pass year; Day: days from the first day
    qint64 hi;
    qint64 lo2; // Day: days from the last day of the pass year
    qint64 hi2;
    bool invariant; // Number: the same value (or set of days) in every pass year of the piece
    YearCode function; // Function: the instructions, with PushYear for the pass year; Day: days added, or null
};

struct Value {
    std::vector<Piece> pieces;
    // Whether reading it counts a read of the pass year (marks of computed years).
    bool readsYear = false;
};

bool fits(qint64 value)
{
    return value >= INT_MIN && value <= INT_MAX;
}

Piece numberPiece(qint64 y1, qint64 y2, qint64 lo, qint64 hi, bool invariant)
{
    return Piece{y1, y2, Kind::Number, lo, hi, 0, 0, invariant && lo == hi, nullptr};
}

Piece unknownPiece(qint64 y1, qint64 y2)
{
    return Piece{y1, y2, Kind::Unknown, 0, 0, 0, 0, false, nullptr};
}

Value number(qint64 value)
{
    return Value{{numberPiece(yearLow, yearHigh, value, value, true)}, false};
}

Value unknown()
{
    return Value{{unknownPiece(yearLow, yearHigh)}, false};
}

bool isFixed(const Piece &piece)
{
    return piece.kind == Kind::Number && piece.invariant && piece.lo == piece.hi;
}

constexpr qint64 farPast()
{
    return planFarPastDay;
}

// Pieces of the same kind that can be joined without losing what matters:
// numbers of the far past apart from others, constants apart from ranges.
int family(const Piece &piece)
{
    if (piece.kind != Kind::Number) {
        return int(piece.kind) * 4;
    }
    return piece.hi < farPast() ? 1 : (isFixed(piece) ? 2 : 3);
}

Piece functionAsNumber(const Piece &piece);
Piece resolved(const Piece &piece);

Piece join(Piece a, Piece b)
{
    if (a.kind == Kind::Function) {
        a = functionAsNumber(a);
    }
    if (b.kind == Kind::Function) {
        b = functionAsNumber(b);
    }
    if (a.function != b.function) {
        a = resolved(a);
        b = resolved(b);
    }
    if (a.kind != b.kind) {
        return unknownPiece(std::min(a.y1, b.y1), std::max(a.y2, b.y2));
    }
    a.y1 = std::min(a.y1, b.y1);
    a.y2 = std::max(a.y2, b.y2);
    a.invariant = a.invariant && b.invariant && a.lo == b.lo && a.hi == b.hi;
    a.lo = std::min(a.lo, b.lo);
    a.hi = std::max(a.hi, b.hi);
    a.lo2 = std::min(a.lo2, b.lo2);
    a.hi2 = std::max(a.hi2, b.hi2);
    return a;
}

void collapse(Value &value)
{
    for (Piece &piece : value.pieces) {
        const bool sane = std::abs(piece.lo) < saneBound && std::abs(piece.hi) < saneBound
            && std::abs(piece.lo2) < saneBound && std::abs(piece.hi2) < saneBound;
        if (!sane) {
            piece = unknownPiece(piece.y1, piece.y2);
        }
    }
    if (int(value.pieces.size()) <= maximumPieces / 2) {
        return;
    }
    // First pieces of the same years and family, then of the same family.
    std::vector<Piece> joined;
    for (const Piece &piece : value.pieces) {
        bool merged = false;
        for (Piece &known : joined) {
            if (known.y1 == piece.y1 && known.y2 == piece.y2 && family(known) == family(piece)
                && (family(piece) != 2 || known.lo == piece.lo)) {
                known = join(known, piece);
                merged = true;
                break;
            }
        }
        if (!merged) {
            joined.push_back(piece);
        }
    }
    if (int(joined.size()) > maximumPieces) {
        std::vector<Piece> byFamily;
        for (const Piece &piece : joined) {
            bool merged = false;
            for (Piece &known : byFamily) {
                if (family(known) == family(piece)) {
                    known = join(known, piece);
                    merged = true;
                    break;
                }
            }
            if (!merged) {
                byFamily.push_back(piece);
            }
        }
        joined = byFamily;
    }
    value.pieces = joined;
}

Value restrict(const Value &value, qint64 y1, qint64 y2, bool keepInvariance)
{
    Value result;
    result.readsYear = value.readsYear;
    for (Piece piece : value.pieces) {
        piece.y1 = std::max(piece.y1, y1);
        piece.y2 = std::min(piece.y2, y2);
        if (piece.y1 <= piece.y2) {
            piece.invariant = piece.invariant && keepInvariance;
            result.pieces.push_back(piece);
        }
    }
    return result;
}

void append(Value &to, const Value &from)
{
    to.pieces.insert(to.pieces.end(), from.pieces.begin(), from.pieces.end());
    to.readsYear = to.readsYear || from.readsYear;
    collapse(to);
}

template<typename Function>
Value binary(const Value &a, const Value &b, Function function)
{
    Value result;
    result.readsYear = a.readsYear || b.readsYear;
    for (const Piece &pa : a.pieces) {
        for (const Piece &pb : b.pieces) {
            const qint64 y1 = std::max(pa.y1, pb.y1);
            const qint64 y2 = std::min(pa.y2, pb.y2);
            if (y1 <= y2) {
                function(pa, pb, y1, y2, result.pieces);
            }
        }
    }
    collapse(result);
    return result;
}

template<typename Function>
Value unary(const Value &a, Function function)
{
    Value result;
    result.readsYear = a.readsYear;
    for (const Piece &piece : a.pieces) {
        function(piece, result.pieces);
    }
    collapse(result);
    return result;
}

void pushNumber(std::vector<Piece> &out, qint64 y1, qint64 y2, qint64 lo, qint64 hi, bool invariant)
{
    if (fits(lo) && fits(hi)) {
        out.push_back(numberPiece(y1, y2, lo, hi, invariant));
    } else {
        out.push_back(unknownPiece(y1, y2)); // the value wraps
    }
}

int concrete(PlanOp op, int a, int b)
{
    using namespace PlanArithmetic;
    switch (op) {
    case PlanOp::Or:
        return a != 0 ? 1 : (b != 0);
    case PlanOp::And:
        return a != 0 ? (b != 0) : 0;
    case PlanOp::Equal:
        return a == b;
    case PlanOp::NotEqual:
        return a != b;
    case PlanOp::LessEqual:
        return a <= b;
    case PlanOp::GreaterEqual:
        return a >= b;
    case PlanOp::Less:
        return a < b;
    case PlanOp::Greater:
        return a > b;
    case PlanOp::Add:
        return add(a, b);
    case PlanOp::Subtract:
        return subtract(a, b);
    case PlanOp::Multiply:
        return multiply(a, b);
    case PlanOp::Divide:
        return divide(a, b);
    case PlanOp::Remainder:
        return remainder(a, b);
    default:
        return 0;
    }
}

bool isComparison(PlanOp op)
{
    switch (op) {
    case PlanOp::Equal:
    case PlanOp::NotEqual:
    case PlanOp::LessEqual:
    case PlanOp::GreaterEqual:
    case PlanOp::Less:
    case PlanOp::Greater:
        return true;
    default:
        return false;
    }
}

// A comparison of the pass year plus k with a constant c (or the other way
// round) is constant on each side of the year c - k.
void compareWithYear(PlanOp op, const Piece &pa, const Piece &pb, qint64 y1, qint64 y2, std::vector<Piece> &out)
{
    const bool yearFirst = pa.kind == Kind::Year;
    const Piece &year = yearFirst ? pa : pb;
    const Piece &constant = yearFirst ? pb : pa;
    const qint64 t = constant.lo - year.lo;
    const qint64 bounds[3][2] = {{y1, std::min(y2, t - 1)}, {std::max(y1, t), std::min(y2, t)}, {std::max(y1, t + 1), y2}};
    for (const auto &range : bounds) {
        if (range[0] > range[1]) {
            continue;
        }
        const qint64 yearValue = range[0] + year.lo;
        if (!fits(yearValue)) {
            out.push_back(numberPiece(range[0], range[1], 0, 1, false));
            continue;
        }
        const int y = int(yearValue);
        const int c = int(constant.lo);
        const int result = yearFirst ? concrete(op, y, c) : concrete(op, c, y);
        out.push_back(numberPiece(range[0], range[1], result, result, true));
    }
}

// The instructions of a value that follows the pass year alone, or null.
YearCode codeOf(const Piece &piece)
{
    if (piece.kind == Kind::Function) {
        return piece.function;
    }
    if (piece.kind == Kind::Year && piece.lo == piece.hi && fits(piece.lo)) {
        return std::make_shared<const std::vector<PlanInstruction>>(std::vector<PlanInstruction>{
            {PlanOp::PushYear, 0}, {PlanOp::Push, qint32(piece.lo)}, {PlanOp::Add, 0}});
    }
    if (isFixed(piece)) {
        return std::make_shared<const std::vector<PlanInstruction>>(std::vector<PlanInstruction>{{PlanOp::Push, qint32(piece.lo)}});
    }
    return nullptr;
}

// Pass years a function is run for at most; a piece of more years is not bounded.
constexpr qint64 maximumFunctionYears = 20000;

// The least and greatest value of @p code over the years y1 to y2.
bool functionRange(const std::vector<PlanInstruction> &code, qint64 y1, qint64 y2, qint64 &low, qint64 &high)
{
    if (y2 < y1 || y2 - y1 > maximumFunctionYears || !fits(y1) || !fits(y2)) {
        return false;
    }
    low = LLONG_MAX;
    high = LLONG_MIN;
    std::vector<int> stack;
    for (qint64 year = y1; year <= y2; ++year) {
        stack.clear();
        for (const PlanInstruction &instruction : code) {
            switch (instruction.op) {
            case PlanOp::Push:
                stack.push_back(int(instruction.operand));
                break;
            case PlanOp::PushYear:
                stack.push_back(int(year));
                break;
            case PlanOp::Negate:
                stack.back() = PlanArithmetic::negate(stack.back());
                break;
            case PlanOp::Not:
                stack.back() = stack.back() == 0;
                break;
            default: {
                const int b = stack.back();
                stack.pop_back();
                stack.back() = concrete(instruction.op, stack.back(), b);
                break;
            }
            }
        }
        low = std::min<qint64>(low, stack.back());
        high = std::max<qint64>(high, stack.back());
    }
    return true;
}

// A function's values as a range of numbers.
Piece functionAsNumber(const Piece &piece)
{
    qint64 low = 0;
    qint64 high = 0;
    if (piece.kind != Kind::Function || !functionRange(*piece.function, piece.y1, piece.y2, low, high)) {
        return unknownPiece(piece.y1, piece.y2);
    }
    return numberPiece(piece.y1, piece.y2, low, high, false);
}

// A day with the days a function adds folded into its ranges, for its years.
Piece resolved(const Piece &piece)
{
    if (piece.kind != Kind::Day || !piece.function) {
        return piece;
    }
    qint64 low = 0;
    qint64 high = 0;
    if (!functionRange(*piece.function, piece.y1, piece.y2, low, high)) {
        return unknownPiece(piece.y1, piece.y2);
    }
    Piece day = piece;
    day.function = nullptr;
    day.lo += low;
    day.hi += high;
    day.lo2 += low;
    day.hi2 += high;
    return day;
}

// A day moved by a function of the pass year (a day of March plus a number
// of days computed from the year): the function is run for the piece's years
// only when its reach is asked for, after year conditions have narrowed them.
Piece addFunction(const Piece &day, const YearCode &function, bool subtract, qint64 y1, qint64 y2)
{
    Piece moved = day;
    moved.y1 = y1;
    moved.y2 = y2;
    auto code = std::make_shared<std::vector<PlanInstruction>>();
    if (day.function) {
        *code = *day.function;
        code->insert(code->end(), function->begin(), function->end());
        code->push_back(PlanInstruction{subtract ? PlanOp::Subtract : PlanOp::Add, 0});
    } else {
        *code = *function;
        if (subtract) {
            code->push_back(PlanInstruction{PlanOp::Negate, 0});
        }
    }
    moved.function = code;
    return moved;
}

void binaryPiece(PlanOp op, const Piece &pa, const Piece &pb, qint64 y1, qint64 y2, std::vector<Piece> &out)
{
    if ((op == PlanOp::Add || op == PlanOp::Subtract) && pa.kind == Kind::Day && pb.kind == Kind::Function) {
        out.push_back(addFunction(pa, pb.function, op == PlanOp::Subtract, y1, y2));
        return;
    }
    if (op == PlanOp::Add && pb.kind == Kind::Day && pa.kind == Kind::Function) {
        out.push_back(addFunction(pb, pa.function, false, y1, y2));
        return;
    }
    if (op == PlanOp::Subtract && pa.kind == Kind::Day && pb.kind == Kind::Day && (pa.function || pb.function)) {
        binaryPiece(op, resolved(Piece{y1, y2, pa.kind, pa.lo, pa.hi, pa.lo2, pa.hi2, false, pa.function}),
                    resolved(Piece{y1, y2, pb.kind, pb.lo, pb.hi, pb.lo2, pb.hi2, false, pb.function}), y1, y2, out);
        return;
    }
    // A function of the pass year with another or with a constant stays one.
    const bool yearAsRange = (op == PlanOp::Add && ((pa.kind == Kind::Year) != (pb.kind == Kind::Year)))
        || (op == PlanOp::Subtract && pa.kind == Kind::Year);
    const bool yearOrFunction = pa.kind == Kind::Function || pb.kind == Kind::Function || pa.kind == Kind::Year
        || pb.kind == Kind::Year;
    if (yearOrFunction && (isComparison(op) || op == PlanOp::And || op == PlanOp::Or)
        && !(pa.kind == Kind::Year && pb.kind != Kind::Function) && !(pb.kind == Kind::Year && pa.kind != Kind::Function)) {
        // A truth value; what it is does not matter for the reach.
        out.push_back(numberPiece(y1, y2, 0, 1, false));
        return;
    }
    if (yearOrFunction && op == PlanOp::Remainder && isFixed(pb) && pb.lo != INT_MIN) {
        const qint64 bound = pb.lo == 0 ? 0 : std::abs(pb.lo) - 1;
        pushNumber(out, y1, y2, -bound, bound, false);
        return;
    }
    if (pa.kind == Kind::Function || pb.kind == Kind::Function
        || ((pa.kind == Kind::Year || pb.kind == Kind::Year) && !isComparison(op) && op != PlanOp::And
            && op != PlanOp::Or && !yearAsRange)) {
        const YearCode a = codeOf(pa);
        const YearCode b = codeOf(pb);
        if (a && b && !isComparison(op) && op != PlanOp::And && op != PlanOp::Or) {
            auto code = std::make_shared<std::vector<PlanInstruction>>(*a);
            code->insert(code->end(), b->begin(), b->end());
            code->push_back(PlanInstruction{op, 0});
            out.push_back(Piece{y1, y2, Kind::Function, 0, 0, 0, 0, false, code});
            return;
        }
        // Against anything else a function or the year counts by its values.
        const auto asNumber = [y1, y2](const Piece &piece) {
            if (piece.kind == Kind::Function) {
                return functionAsNumber(Piece{std::max(piece.y1, y1), std::min(piece.y2, y2), piece.kind, 0, 0, 0, 0, false, piece.function});
            }
            if (piece.kind == Kind::Year && fits(y1 + piece.lo) && fits(y2 + piece.hi)) {
                return numberPiece(y1, y2, y1 + piece.lo, y2 + piece.hi, false);
            }
            return piece;
        };
        const Piece na = asNumber(pa);
        const Piece nb = asNumber(pb);
        if (na.kind != Kind::Function && nb.kind != Kind::Function && na.kind != Kind::Year && nb.kind != Kind::Year) {
            binaryPiece(op, na, nb, y1, y2, out);
            return;
        }
        out.push_back(unknownPiece(y1, y2));
        return;
    }

    const bool bothFixed = isFixed(pa) && isFixed(pb);
    if (bothFixed) {
        const int result = concrete(op, int(pa.lo), int(pb.lo));
        out.push_back(numberPiece(y1, y2, result, result, true));
        return;
    }
    if (op == PlanOp::Or || op == PlanOp::And) {
        // A constant side that decides alone.
        for (const Piece *side : {&pa, &pb}) {
            if (isFixed(*side) && ((op == PlanOp::Or) == (side->lo != 0))) {
                const int result = op == PlanOp::Or ? 1 : 0;
                out.push_back(numberPiece(y1, y2, result, result, true));
                return;
            }
        }
        out.push_back(numberPiece(y1, y2, 0, 1, false));
        return;
    }
    if (isComparison(op)) {
        const bool yearAndConstant = (pa.kind == Kind::Year && pa.lo == pa.hi && isFixed(pb))
            || (pb.kind == Kind::Year && pb.lo == pb.hi && isFixed(pa));
        if (yearAndConstant) {
            compareWithYear(op, pa, pb, y1, y2, out);
        } else if (pa.kind == Kind::Year && pb.kind == Kind::Year && pa.lo == pa.hi && pb.lo == pb.hi) {
            const int result = concrete(op, int(pa.lo), int(pb.lo));
            out.push_back(numberPiece(y1, y2, result, result, true));
        } else {
            out.push_back(numberPiece(y1, y2, 0, 1, false));
        }
        return;
    }
    const bool invariant = pa.invariant && pb.invariant;
    switch (op) {
    case PlanOp::Add:
        if (pa.kind == Kind::Number && pb.kind == Kind::Number) {
            pushNumber(out, y1, y2, pa.lo + pb.lo, pa.hi + pb.hi, invariant);
        } else if ((pa.kind == Kind::Year || pa.kind == Kind::Day) && pb.kind == Kind::Number) {
            out.push_back(Piece{y1, y2, pa.kind, pa.lo + pb.lo, pa.hi + pb.hi, pa.lo2 + pb.lo, pa.hi2 + pb.hi, false, pa.kind == Kind::Day ? pa.function : nullptr});
        } else if ((pb.kind == Kind::Year || pb.kind == Kind::Day) && pa.kind == Kind::Number) {
            out.push_back(Piece{y1, y2, pb.kind, pb.lo + pa.lo, pb.hi + pa.hi, pb.lo2 + pa.lo, pb.hi2 + pa.hi, false, pb.kind == Kind::Day ? pb.function : nullptr});
        } else {
            out.push_back(unknownPiece(y1, y2));
        }
        return;
    case PlanOp::Subtract:
        if (pa.kind == Kind::Number && pb.kind == Kind::Number) {
            pushNumber(out, y1, y2, pa.lo - pb.hi, pa.hi - pb.lo, invariant);
        } else if ((pa.kind == Kind::Year || pa.kind == Kind::Day) && pb.kind == Kind::Number) {
            out.push_back(Piece{y1, y2, pa.kind, pa.lo - pb.hi, pa.hi - pb.lo, pa.lo2 - pb.hi, pa.hi2 - pb.lo, false, pa.kind == Kind::Day ? pa.function : nullptr});
        } else if (pa.kind == pb.kind && (pa.kind == Kind::Year || pa.kind == Kind::Day)) {
            pushNumber(out, y1, y2, pa.lo - pb.hi, pa.hi - pb.lo, pa.kind == Kind::Year && pa.lo == pa.hi && pb.lo == pb.hi);
        } else {
            out.push_back(unknownPiece(y1, y2));
        }
        return;
    case PlanOp::Multiply:
    case PlanOp::Divide:
        if (pa.kind == Kind::Number && pb.kind == Kind::Number && (op == PlanOp::Multiply || pb.lo > 0 || pb.hi < 0)) {
            qint64 corners[4];
            if (op == PlanOp::Multiply) {
                corners[0] = pa.lo * pb.lo;
                corners[1] = pa.lo * pb.hi;
                corners[2] = pa.hi * pb.lo;
                corners[3] = pa.hi * pb.hi;
            } else {
                corners[0] = pa.lo / pb.lo;
                corners[1] = pa.lo / pb.hi;
                corners[2] = pa.hi / pb.lo;
                corners[3] = pa.hi / pb.hi;
            }
            pushNumber(out, y1, y2, *std::min_element(corners, corners + 4), *std::max_element(corners, corners + 4),
                       invariant);
        } else {
            out.push_back(unknownPiece(y1, y2));
        }
        return;
    case PlanOp::Remainder:
        if (isFixed(pb) && pb.lo != INT_MIN) {
            const qint64 bound = pb.lo == 0 ? 0 : std::abs(pb.lo) - 1;
            pushNumber(out, y1, y2, -bound, bound, false);
        } else if (pa.kind == Kind::Number && pb.kind == Kind::Number) {
            const qint64 bound = std::max({std::abs(pa.lo), std::abs(pa.hi)});
            pushNumber(out, y1, y2, -bound, bound, false);
        } else {
            out.push_back(unknownPiece(y1, y2));
        }
        return;
    default:
        out.push_back(unknownPiece(y1, y2));
        return;
    }
}

Value conditional(const Value &condition, const Value &then, const Value &otherwise)
{
    Value result;
    result.readsYear = condition.readsYear || then.readsYear || otherwise.readsYear;
    for (const Piece &piece : condition.pieces) {
        if (isFixed(piece)) {
            append(result, restrict(piece.lo != 0 ? then : otherwise, piece.y1, piece.y2, true));
        } else {
            append(result, restrict(then, piece.y1, piece.y2, false));
            append(result, restrict(otherwise, piece.y1, piece.y2, false));
        }
    }
    result.readsYear = condition.readsYear || then.readsYear || otherwise.readsYear;
    return result;
}

Value booleanOf(const Value &value)
{
    return unary(value, [](const Piece &piece, std::vector<Piece> &out) {
        if (isFixed(piece)) {
            const int result = piece.lo == 0;
            out.push_back(numberPiece(piece.y1, piece.y2, result, result, true));
        } else {
            out.push_back(numberPiece(piece.y1, piece.y2, 0, 1, false));
        }
    });
}

// Days that the weekday rules (jdOfRelativeWeekday) move a day by, for a
// fixed occurrence number.
bool relativeWeekdayRange(const Piece &occurrence, qint64 &low, qint64 &high)
{
    if (!isFixed(occurrence)) {
        return false;
    }
    // The weekday on or after the day for an occurrence e > 0, moved by
    // e - 1 weeks; the one on or before it for e < 0, moved by e + 1 weeks.
    const qint64 e = occurrence.lo == anyValue ? 1 : occurrence.lo;
    if (e > 0) {
        low = 7 * e - 7;
        high = 7 * e - 1;
    } else if (e == 0) {
        low = 0;
        high = 6;
    } else {
        low = 7 * e + 1;
        high = 7 * e + 7;
    }
    return fits(low) && fits(high);
}

Value relativeWeekday(const Value &days, const Value &occurrence)
{
    return binary(days, occurrence, [](const Piece &day, const Piece &occ, qint64 y1, qint64 y2, std::vector<Piece> &out) {
        qint64 low = 0;
        qint64 high = 0;
        if ((day.kind != Kind::Day && day.kind != Kind::Number) || !relativeWeekdayRange(occ, low, high)) {
            out.push_back(unknownPiece(y1, y2));
            return;
        }
        Piece moved = day;
        moved.y1 = y1;
        moved.y2 = y2;
        moved.lo += low;
        moved.hi += high;
        moved.lo2 += low;
        moved.hi2 += high;
        if (day.kind == Kind::Number && !(fits(moved.lo) && fits(moved.hi))) {
            moved = unknownPiece(y1, y2);
        }
        out.push_back(moved);
    });
}

// The calendar's days of a month and day, from the first and the last day of
// their year.
struct DayRange {
    qint64 lo = 0;
    qint64 hi = 385;
    qint64 lo2 = -385;
    qint64 hi2 = 0;
    // Whether some year has no such day (the lookup then gives day 0).
    bool mayBeInvalid = true;
};

class Analyser
{
public:
    explicit Analyser(const PlanProgram &program)
        : program(program)
    {
    }

    PlanReach run();

private:
    struct Fields {
        bool set = false;
        bool fromDayNumber = false;
        bool explicitYear = false;
        bool anyYear = true;
        Value year;
        Value month;
        Value day;
        Value dayNumber;
    };
    struct Summary {
        Value starts;
        qint64 longest = 1;
        bool lengthKnown = true;
        bool multipleAnchors = false;
        bool shifts = false;
        bool relativeForm = false;
    };

    void analyseSegment(PlanSegment &segment, int name);
    void useCalendar(int word);
    Value pop();
    void push(Value value);
    DayRange monthDayRange(const Value &month, const Value &day) const;
    DayRange monthRange(const Value &month) const;
    Value dayValue(const DayRange &range, bool mayBeInvalid) const;
    Value anchors(const Fields &fields, bool &multiple) const;
    Value shiftYears(const Value &days, const Piece &years, qint64 y1, qint64 y2) const;
    void finishRule(Summary &summary, const Value &starts, const Value &length);
    qint64 firstDay(qint64 year) const;
    qint64 lastDay(qint64 year) const;

    const PlanProgram &program;
    CalendarSystem calendar;
    int calendarWordOfRule = 0;
    qint64 minimumYearLength = 353;
    qint64 maximumYearLength = 385;
    std::vector<Value> stack;
    Fields fields;
    Summary summary;
    bool summaryDone = false;
    // Years of the calendar whose days stand for all years: longer than its
    // leap cycle for what a day of the year can be (four years, and a Hijri
    // stretch of eight holds leap and common years), with their first and last days.
    struct SampledYear {
        int year;
        qint64 first;
        qint64 last;
    };
    std::vector<SampledYear> sampledYears;
    // The days of a month and day in the calendar, sampled once.
    mutable QHash<QPair<qint64, qint64>, DayRange> dayRanges;
    // Occurrences of the rules read so far, by name and calendar, for references.
    QHash<QPair<int, int>, Value> occurrencesByName;
};


Value Analyser::pop()
{
    if (stack.empty()) {
        return unknown();
    }
    Value value = std::move(stack.back());
    stack.pop_back();
    return value;
}

void Analyser::push(Value value)
{
    stack.push_back(std::move(value));
}

// The first and last day of a year; noDay for a year the calendar rejects.
qint64 Analyser::firstDay(qint64 year) const
{
    const QDate date = fits(year) ? calendar.firstDayOfYear(int(year)) : QDate();
    return date.isValid() ? date.toJulianDay() : noDay;
}

qint64 Analyser::lastDay(qint64 year) const
{
    const QDate date = fits(year) ? calendar.lastDayOfYear(int(year)) : QDate();
    return date.isValid() ? date.toJulianDay() : noDay;
}

DayRange Analyser::monthDayRange(const Value &month, const Value &day) const
{
    DayRange whole;
    if (month.pieces.size() != 1 || day.pieces.size() != 1 || !isFixed(month.pieces.front())
        || !isFixed(day.pieces.front())) {
        return whole;
    }
    const qint64 m = month.pieces.front().lo;
    const qint64 d = day.pieces.front().lo;
    if (m == anyValue || d == anyValue || !fits(m) || !fits(d)) {
        return whole;
    }
    const auto known = dayRanges.constFind(qMakePair(m, d));
    if (known != dayRanges.constEnd()) {
        return known.value();
    }
    if (sampledYears.empty()) {
        return whole;
    }
    DayRange range{LLONG_MAX, LLONG_MIN, LLONG_MAX, LLONG_MIN, false};
    for (const SampledYear &sampled : sampledYears) {
        const int year = sampled.year;
        const int monthOfYear = m == lastValue ? calendar.monthsInYear(year) : int(m);
        const int dayOfMonth = d == lastValue ? calendar.daysInMonth(year, monthOfYear) : int(d);
        const QDate date = calendar.date(year, monthOfYear, dayOfMonth);
        if (!date.isValid()) {
            range.mayBeInvalid = true;
            continue;
        }
        const qint64 jd = date.toJulianDay();
        range.lo = std::min(range.lo, jd - sampled.first);
        range.hi = std::max(range.hi, jd - sampled.first);
        range.lo2 = std::min(range.lo2, jd - sampled.last);
        range.hi2 = std::max(range.hi2, jd - sampled.last);
    }
    const DayRange found = range.lo <= range.hi ? range : whole;
    dayRanges.insert(qMakePair(m, d), found);
    return found;
}

DayRange Analyser::monthRange(const Value &month) const
{
    DayRange whole;
    if (month.pieces.size() != 1 || !isFixed(month.pieces.front())) {
        return whole;
    }
    const DayRange first = monthDayRange(month, number(1));
    const DayRange last = monthDayRange(month, number(lastValue));
    if (first.lo > last.hi) {
        return whole;
    }
    return DayRange{first.lo, last.hi, first.lo2, last.hi2, first.mayBeInvalid || last.mayBeInvalid};
}

Value Analyser::dayValue(const DayRange &range, bool mayBeInvalid) const
{
    Value value{{Piece{yearLow, yearHigh, Kind::Day, range.lo, range.hi, range.lo2, range.hi2, false, nullptr}}, true};
    if (mayBeInvalid) {
        // A triple the calendar rejects gives day number 0.
        value.pieces.push_back(numberPiece(yearLow, yearHigh, 0, 0, false));
    }
    return value;
}

// Days of the pass year Y moved to the year Y + k, k in years.lo .. years.hi.
Value Analyser::shiftYears(const Value &days, const Piece &years, qint64 y1, qint64 y2) const
{
    const auto shift = [this](qint64 k, bool low) {
        if (k >= 0) {
            return k * (low ? minimumYearLength : maximumYearLength);
        }
        return k * (low ? maximumYearLength : minimumYearLength);
    };
    Value result = restrict(days, y1, y2, false);
    for (Piece &piece : result.pieces) {
        if (piece.kind == Kind::Day) {
            piece.lo += shift(years.lo, true);
            piece.hi += shift(years.hi, false);
            piece.lo2 += shift(years.lo, true);
            piece.hi2 += shift(years.hi, false);
        }
    }
    collapse(result);
    return result;
}

// The anchor days of a rule's date fields (forEachAnchor in the driver).
Value Analyser::anchors(const Fields &dateFields, bool &multiple) const
{
    if (!dateFields.set) {
        return unknown();
    }
    if (dateFields.fromDayNumber) {
        multiple = false;
        return dateFields.dayNumber;
    }
    const auto wildcard = [](const Value &value) {
        return value.pieces.size() != 1 || !isFixed(value.pieces.front()) || value.pieces.front().lo == anyValue;
    };
    multiple = wildcard(dateFields.month) || wildcard(dateFields.day);
    const DayRange range = monthDayRange(dateFields.month, dateFields.day);
    const Value days{{Piece{yearLow, yearHigh, Kind::Day, range.lo, range.hi, range.lo2, range.hi2, false, nullptr}}, false};
    if (dateFields.anyYear) {
        return days;
    }
    Value result;
    for (const Piece &year : dateFields.year.pieces) {
        if (year.kind == Kind::Number && year.lo <= anyValue && anyValue <= year.hi) {
            append(result, restrict(days, year.y1, year.y2, false)); // the wildcard year
        }
        if (dateFields.explicitYear) {
            // Given only in the pass of its own year: the days of that year.
            if (year.kind == Kind::Number) {
                append(result, restrict(days, std::max(year.y1, year.lo), std::min(year.y2, year.hi), false));
            } else {
                result.pieces.push_back(unknownPiece(year.y1, year.y2));
            }
        } else if (year.kind == Kind::Year) {
            append(result, shiftYears(days, year, year.y1, year.y2));
        } else if (year.kind == Kind::Function) {
            // A year computed from the pass year: how far from it, year by year.
            auto code = std::make_shared<std::vector<PlanInstruction>>(*year.function);
            code->push_back(PlanInstruction{PlanOp::PushYear, 0});
            code->push_back(PlanInstruction{PlanOp::Subtract, 0});
            qint64 low = 0;
            qint64 high = 0;
            if (functionRange(*code, year.y1, year.y2, low, high)) {
                const Piece years{year.y1, year.y2, Kind::Year, low, high, 0, 0, false, nullptr};
                append(result, shiftYears(days, years, year.y1, year.y2));
            } else {
                result.pieces.push_back(unknownPiece(year.y1, year.y2));
            }
        } else if (year.kind == Kind::Number) {
            // The days of fixed years, whatever the pass.
            const qint64 first = firstDay(std::max(year.lo, qint64(INT_MIN)));
            const qint64 last = lastDay(std::min(year.hi, qint64(INT_MAX)));
            if (first != noDay && last != noDay) {
                const bool invariant = year.invariant && !multiple && isFixed(dateFields.month.pieces.front())
                    && isFixed(dateFields.day.pieces.front());
                Piece piece = numberPiece(year.y1, year.y2, first + range.lo, last + range.hi2, false);
                piece.invariant = invariant;
                result.pieces.push_back(piece);
            } else {
                result.pieces.push_back(unknownPiece(year.y1, year.y2));
            }
        } else {
            result.pieces.push_back(unknownPiece(year.y1, year.y2));
        }
    }
    collapse(result);
    return result;
}

void Analyser::finishRule(Summary &rule, const Value &starts, const Value &length)
{
    rule.starts = starts;
    for (const Piece &piece : length.pieces) {
        if (piece.kind != Kind::Number) {
            rule.lengthKnown = false;
        } else {
            rule.longest = std::max(rule.longest, piece.hi);
        }
    }
    summaryDone = true;
}

void Analyser::useCalendar(int word)
{
    calendar = CalendarSystem(PlanCalendars::kindOfWord(word));
    calendarWordOfRule = word;
    dayRanges.clear();
    sampledYears.clear();
    if (calendar.earliestValidDate().isValid()) {
        const int sample = std::max(calendar.year(QDate(2000, 1, 1)), calendar.year(calendar.earliestValidDate()) + 1);
        // The Hebrew calendar has six lengths of year in a cycle of nineteen.
        const int years = PlanCalendars::kindOfWord(word) == HebrewCalendar ? 2 * 19 : dayOfYearSampleYears;
        for (int year = sample; year < sample + years; ++year) {
            const qint64 first = firstDay(year);
            const qint64 last = lastDay(year);
            if (first != noDay && last != noDay) {
                sampledYears.push_back(SampledYear{year, first, last});
            }
        }
    }
    minimumYearLength = 353;
    maximumYearLength = 385;
    if (calendar.earliestValidDate().isValid()) {
        const int sample = std::max(calendar.year(QDate(2000, 1, 1)), calendar.year(calendar.earliestValidDate()) + 1);
        qint64 shortest = LLONG_MAX;
        qint64 longest = 0;
        for (int year = sample; year < sample + sampleYears; ++year) {
            const int days = calendar.daysInYear(year);
            if (days > 0) {
                shortest = std::min<qint64>(shortest, days);
                longest = std::max<qint64>(longest, days);
            }
        }
        if (longest > 0) {
            minimumYearLength = shortest;
            maximumYearLength = longest;
        }
    }
}

PlanReach Analyser::run()
{
    PlanReach reach;
    const std::vector<PlanInstruction> &code = program.code;
    const qint64 farPastDay = farPast();
    const auto startsRule = [&](std::size_t i) {
        return code[i].op == PlanOp::BeginRule || code[i].op == PlanOp::RulePlace;
    };
    std::size_t i = 0;
    while (i < code.size() && !startsRule(i)) {
        ++i;
    }
    reach.preambleEnd = int(i);
    while (i < code.size()) {
        PlanSegment segment;
        segment.begin = int(i);
        ++i;
        while (i < code.size() && !startsRule(i)) {
            ++i;
        }
        segment.end = int(i);
        reach.segments.push_back(segment);
    }

    // Names referred to by a rule, and from which rule on.
    QHash<int, int> lastReference;
    for (int s = 0; s < int(reach.segments.size()); ++s) {
        for (int k = reach.segments[s].begin; k < reach.segments[s].end; ++k) {
            if (code[k].op == PlanOp::NamedReference) {
                lastReference[int(code[k].operand)] = s;
            }
        }
    }

    struct Contribution {
        int segment;
        qint64 y1;
        qint64 y2;
        bool indexed;
    };
    QHash<int, PlanCalendarReach> calendars;
    calendars[PlanWords::Gregorian].calendarWord = PlanWords::Gregorian;
    QHash<int, std::vector<Contribution>> contributions;
    QHash<int, std::vector<QPair<qint64, qint64>>> unindexedDays;

    for (int s = 0; s < int(reach.segments.size()); ++s) {
        PlanSegment &segment = reach.segments[s];
        int name = -1;
        const PlanInstruction &head = code[segment.begin];
        if (head.op == PlanOp::BeginRule) {
            const PlanRule &rule = program.rules.at(head.operand);
            name = rule.name;
            segment.calendarWord = rule.calendarWord;
        } else {
            segment.calendarWord = PlanWords::Gregorian;
            for (int k = segment.begin; k < segment.end; ++k) {
                if (code[k].op == PlanOp::StartEvent) {
                    name = code[k].operand;
                } else if (code[k].op == PlanOp::SetCalendar) {
                    segment.calendarWord = code[k].operand;
                }
            }
        }
        if (segment.calendarWord != calendarWordOfRule || s == 0) {
            useCalendar(segment.calendarWord);
        }
        analyseSegment(segment, name);

        PlanCalendarReach &calendarReach = calendars[segment.calendarWord];
        calendarReach.calendarWord = segment.calendarWord;
        if (!summaryDone) {
            // No rule operation: a rule cut short by an error gives no day.
            contributions[segment.calendarWord].push_back(Contribution{s, 1, 0, true});
            continue;
        }

        // What the rule's days reach, piece by piece.
        const QDate earliest = calendar.earliestValidDate();
        const QDate latest = calendar.latestValidDate();
        const qint64 earliestJd = earliest.isValid() ? earliest.toJulianDay() : 1;
        const qint64 latestJd = latest.isValid() ? latest.toJulianDay() : 0;
        const qint64 firstYear = earliest.isValid() ? calendar.year(earliest) : 1;
        const qint64 lastYear = latest.isValid() ? calendar.year(latest) : 0;
        const bool referenced = name >= 0 && lastReference.value(name, -1) >= s;
        const qint64 extra = summary.lengthKnown ? std::max<qint64>(summary.longest, 1) - 1 : 0;
        if (!summary.lengthKnown) {
            calendarReach.lengthUnbounded = true;
        }
        qint64 dayYears1 = LLONG_MAX;
        qint64 dayYears2 = LLONG_MIN;
        qint64 hullLo = LLONG_MAX;
        qint64 hullHi = LLONG_MIN;
        bool everyYear = segment.alwaysRun;
        std::vector<QPair<qint64, qint64>> ownUnindexedDays;
        for (const Piece &given : summary.starts.pieces) {
            const qint64 y1 = std::max(given.y1, firstYear);
            const qint64 y2 = std::min(given.y2, lastYear);
            if (y1 > y2) {
                continue; // no pass of the calendar has these years
            }
            Piece narrowed = given;
            narrowed.y1 = y1;
            narrowed.y2 = y2;
            const Piece piece = resolved(narrowed);
            switch (piece.kind) {
            case Kind::Day:
                calendarReach.daysBefore = int(std::min<qint64>(INT_MAX, std::max<qint64>(calendarReach.daysBefore, -piece.lo)));
                calendarReach.daysAfter =
                    int(std::min<qint64>(INT_MAX, std::max<qint64>(calendarReach.daysAfter, piece.hi2 + extra)));
                dayYears1 = std::min(dayYears1, y1);
                dayYears2 = std::max(dayYears2, y2);
                hullLo = std::min(hullLo, piece.lo);
                hullHi = std::max(hullHi, piece.hi);
                break;
            case Kind::Number: {
                if (piece.hi < earliestJd || piece.lo > latestJd) {
                    break; // a day the calendar rejects: given nowhere
                }
                // Days of the far past are kept once by the driver whatever the rule.
                segment.mayRepeat = segment.mayRepeat || piece.hi + extra >= farPastDay;
                // A rule indexed by years gives these days in other passes
                // too; a reference would see them there.
                if (referenced) {
                    everyYear = true;
                } else {
                    ownUnindexedDays.push_back(qMakePair(piece.lo, piece.hi + extra));
                }
                if (piece.hi + extra < farPastDay) {
                    break; // days no window of other years is looked for in
                }
                if (!piece.invariant) {
                    calendarReach.unbounded = true;
                    everyYear = true;
                    break;
                }
                // The same days in every pass of the piece: its home pass,
                // the one of the year they lie in, gives them.
                const qint64 home =
                    std::clamp<qint64>(calendar.year(QDate::fromJulianDay(std::max(piece.lo, earliestJd))), y1, y2);
                if (firstDay(home) == noDay || lastDay(home) == noDay) {
                    calendarReach.unbounded = true; // a year the calendar skips (the Gregorian year 0)
                    break;
                }
                calendarReach.daysBefore =
                    int(std::min<qint64>(INT_MAX, std::max<qint64>(calendarReach.daysBefore, firstDay(home) - piece.lo)));
                calendarReach.daysAfter = int(
                    std::min<qint64>(INT_MAX, std::max<qint64>(calendarReach.daysAfter, piece.hi + extra - lastDay(home))));
                break;
            }
            default:
                calendarReach.unbounded = true;
                segment.mayRepeat = true;
                everyYear = true;
                break;
            }
        }
        if (hullLo <= hullHi && hullHi - hullLo >= minimumYearLength) {
            segment.mayRepeat = true;
        }
        if (summary.multipleAnchors && (summary.shifts || summary.relativeForm)) {
            segment.mayRepeat = true;
        }
        if (dayYears1 <= dayYears2) {
            segment.firstYear = int(std::clamp<qint64>(dayYears1, INT_MIN, INT_MAX));
            segment.lastYear = int(std::clamp<qint64>(dayYears2, INT_MIN, INT_MAX));
        }
        if (dayYears1 <= dayYears2 && dayYears2 - dayYears1 >= indexedYears) {
            everyYear = true;
        }
        if (!everyYear) {
            auto &days = unindexedDays[segment.calendarWord];
            days.insert(days.end(), ownUnindexedDays.begin(), ownUnindexedDays.end());
        }
        contributions[segment.calendarWord].push_back(Contribution{s, dayYears1, dayYears2, !everyYear});
    }

    // The lists of the passes. A rule that writes messages is run in every
    // pass of every calendar, as every pass reads it.
    std::vector<int> messageRules;
    for (int s = 0; s < int(reach.segments.size()); ++s) {
        if (reach.segments[s].alwaysRun) {
            messageRules.push_back(s);
        }
    }
    for (auto it = calendars.begin(); it != calendars.end(); ++it) {
        PlanCalendarReach &calendarReach = it.value();
        const std::vector<Contribution> &own = contributions.value(it.key());
        // Lists pay off when some rule is bound to years or belongs to
        // another calendar; otherwise the pass runs the whole program.
        const bool anyIndexed = std::any_of(own.begin(), own.end(), [](const Contribution &c) { return c.indexed; });
        if (anyIndexed || own.size() < reach.segments.size()) {
            calendarReach.listed = true;
            QSet<int> seen;
            std::map<int, std::vector<int>> byYear;
            for (const Contribution &c : own) {
                if (!c.indexed) {
                    calendarReach.everyYear.push_back(c.segment);
                    seen.insert(c.segment);
                } else {
                    for (qint64 year = c.y1; year <= c.y2; ++year) {
                        byYear[int(year)].push_back(c.segment);
                    }
                }
            }
            calendarReach.indexedYears.reserve(byYear.size());
            calendarReach.yearStarts.reserve(byYear.size() + 1);
            calendarReach.yearStarts.push_back(0);
            for (const auto &year : byYear) {
                calendarReach.indexedYears.push_back(year.first);
                calendarReach.yearRules.insert(calendarReach.yearRules.end(), year.second.begin(), year.second.end());
                calendarReach.yearStarts.push_back(quint32(calendarReach.yearRules.size()));
            }
            for (int s : messageRules) {
                if (!seen.contains(s)) {
                    calendarReach.everyYear.push_back(s);
                }
            }
            std::sort(calendarReach.everyYear.begin(), calendarReach.everyYear.end());
            calendarReach.unindexedDays = unindexedDays.value(it.key());
        }
        reach.calendars.push_back(calendarReach);
    }
    std::sort(reach.calendars.begin(), reach.calendars.end(),
              [](const PlanCalendarReach &a, const PlanCalendarReach &b) { return a.calendarWord < b.calendarWord; });
    return reach;
}

void Analyser::analyseSegment(PlanSegment &segment, int name)
{
    stack.clear();
    fields = Fields();
    summary = Summary();
    summaryDone = false;
    const std::vector<PlanInstruction> &code = program.code;
    const bool gregorian = segment.calendarWord == PlanWords::Gregorian;
    const bool julian = segment.calendarWord == PlanWords::Julian;
    const bool hebrew = segment.calendarWord == PlanWords::Hebrew;
    const auto easter = [&]() {
        if (!gregorian) {
            return number(-1);
        }
        // 22 March to 25 April, in common and leap years; day 0 in the years
        // before the computus begins.
        Value value = dayValue(DayRange{80, 115, -285, -250, false}, false);
        value.pieces.front().y1 = 1;
        value.pieces.push_back(numberPiece(yearLow, 0, 0, 0, true));
        value.readsYear = true;
        return value;
    };
    const auto pascha = [&]() {
        if (!gregorian && !julian) {
            return number(-1);
        }
        // In the Julian calendar 22 March to 25 April; as a Gregorian date
        // also moved by the calendars' difference over years 1 to 9999.
        Value value = dayValue(julian ? DayRange{80, 115, -285, -250, false} : DayRange{60, 200, -310, -160, false}, false);
        value.pieces.front().y1 = 1;
        value.pieces.push_back(numberPiece(yearLow, 0, 0, 0, true));
        value.readsYear = true;
        return value;
    };
    const auto adjusted = [&](Value month) {
        if (!hebrew) {
            return month;
        }
        return unary(month, [](const Piece &piece, std::vector<Piece> &out) {
            Piece widened = piece;
            widened.lo = std::min<qint64>(piece.lo, 6);
            widened.hi = std::max<qint64>(piece.hi + 1, 7);
            widened.invariant = false;
            out.push_back(piece.kind == Kind::Number ? widened : unknownPiece(piece.y1, piece.y2));
        });
    };
    const auto addDays = [&](const Value &days, const Value &offset) {
        return binary(days, offset, [](const Piece &pa, const Piece &given, qint64 y1, qint64 y2, std::vector<Piece> &out) {
            if (given.kind == Kind::Function && pa.kind == Kind::Day) {
                out.push_back(addFunction(pa, given.function, false, y1, y2));
                return;
            }
            const Piece pb = given.kind == Kind::Function
                ? functionAsNumber(Piece{y1, y2, Kind::Function, 0, 0, 0, 0, false, given.function})
                : given;
            if (pb.kind != Kind::Number || (pa.kind != Kind::Day && pa.kind != Kind::Number)) {
                out.push_back(unknownPiece(y1, y2));
                return;
            }
            Piece moved = pa;
            moved.y1 = y1;
            moved.y2 = y2;
            moved.lo += pb.lo;
            moved.hi += pb.hi;
            moved.lo2 += pb.lo;
            moved.hi2 += pb.hi;
            moved.invariant = pa.invariant && pb.invariant;
            if (pa.kind == Kind::Number && !(fits(moved.lo) && fits(moved.hi))) {
                moved = unknownPiece(y1, y2);
            }
            out.push_back(moved);
        });
    };
    const auto weekdayInMonth = [&](const Value &month, const Value &occurrence) {
        // From the first day of the month, or back from its last day for "last".
        const bool last = occurrence.pieces.size() == 1 && isFixed(occurrence.pieces.front())
            && occurrence.pieces.front().lo == lastValue;
        const DayRange range = monthDayRange(month, number(last ? lastValue : 1));
        Value moved = relativeWeekday(dayValue(range, false), last ? number(-1) : occurrence);
        // A month the calendar rejects: day 0 moved by the weekday rule.
        if (range.mayBeInvalid) {
            moved.pieces.push_back(numberPiece(yearLow, yearHigh, -100, 100, false));
        }
        moved.readsYear = true;
        return moved;
    };

    // "SetDateDM" / "SetDateMD": the rule's month and day, popped.
    const auto setMonthDay = [&](bool dayFirst) {
        const Value first = pop();
        const Value second = pop();
        fields = Fields();
        fields.set = true;
        fields.month = dayFirst ? first : second;
        fields.day = dayFirst ? second : first;
    };
    // "AddEaster" / "AddPascha": the offset and the length, popped.
    const auto addEaster = [&](bool western) {
        const Value length = pop();
        const Value offset = pop();
        const bool misused = western ? !gregorian : !gregorian && !julian;
        if (misused) {
            segment.alwaysRun = true;
            finishRule(summary, Value(), length);
        } else {
            finishRule(summary, addDays(western ? easter() : pascha(), offset), length);
        }
    };
    const auto addDate = [&]() {
        const Value length = pop();
        const Value condition = pop();
        const Value offset = pop();
        bool multiple = true;
        const Value days = anchors(fields, multiple);
        summary.multipleAnchors = multiple;
        Value starts = addDays(days, offset);
        const bool noShift = condition.pieces.size() == 1 && isFixed(condition.pieces.front())
            && ((condition.pieces.front().lo & 0xff) == 0 || (condition.pieces.front().lo >> 8) == 0);
        if (!noShift) {
            summary.shifts = true;
            // The farthest a trigger weekday moves to its target (shiftDays in the driver).
            qint64 farthest = 6;
            if (condition.pieces.size() == 1 && isFixed(condition.pieces.front())) {
                const qint64 mask = condition.pieces.front().lo;
                farthest = 0;
                for (int weekday = 1; weekday <= 7; ++weekday) {
                    farthest = std::max<qint64>(farthest, PlanDates::shiftOf(weekday, int(mask)));
                }
            }
            starts = addDays(starts, Value{{numberPiece(yearLow, yearHigh, 0, farthest, false)}, false});
            // A shift keeps the days the same in every pass.
            for (Piece &piece : starts.pieces) {
                piece.invariant = piece.kind == Kind::Number;
            }
            const Value unshifted = addDays(days, offset);
            for (std::size_t p = 0; p < starts.pieces.size() && p < unshifted.pieces.size(); ++p) {
                starts.pieces[p].invariant = starts.pieces[p].invariant && unshifted.pieces[p].invariant;
            }
        }
        finishRule(summary, starts, length);
    };

    for (int k = segment.begin; k < segment.end; ++k) {
        const PlanInstruction &instruction = code[k];
        const int operand = instruction.operand;
        switch (instruction.op) {
        case PlanOp::Report:
            segment.alwaysRun = true;
            break;
        case PlanOp::SetCountry:
        case PlanOp::SetLanguage:
        case PlanOp::SetName:
        case PlanOp::SetDescription:
        case PlanOp::RulePlace:
        case PlanOp::StartEvent:
        case PlanOp::AddCategory:
        case PlanOp::SetCalendar:
        case PlanOp::BeginRule:
            break;
        case PlanOp::Push:
            push(number(operand));
            break;
        case PlanOp::PushYear: {
            // The years of the calendar's passes.
            const QDate earliest = calendar.earliestValidDate();
            const QDate latest = calendar.latestValidDate();
            const qint64 first = earliest.isValid() ? calendar.year(earliest) : 1;
            const qint64 last = latest.isValid() ? calendar.year(latest) : 0;
            Value year{{Piece{first, last, Kind::Year, 0, 0, 0, 0, false, nullptr}}, true};
            push(year);
            break;
        }
        case PlanOp::PushYearReads:
        case PlanOp::PushLengthReads:
            push(unknown());
            break;
        case PlanOp::LeapYear: {
            const Value year = pop();
            push(unary(year, [](const Piece &piece, std::vector<Piece> &out) {
                out.push_back(numberPiece(piece.y1, piece.y2, 0, 1, false));
            }));
            break;
        }
        case PlanOp::Negate:
            push(unary(pop(), [](const Piece &piece, std::vector<Piece> &out) {
                if (piece.kind == Kind::Number) {
                    pushNumber(out, piece.y1, piece.y2, -piece.hi, -piece.lo, piece.invariant);
                } else if (const YearCode code = codeOf(piece)) {
                    auto negated = std::make_shared<std::vector<PlanInstruction>>(*code);
                    negated->push_back(PlanInstruction{PlanOp::Negate, 0});
                    out.push_back(Piece{piece.y1, piece.y2, Kind::Function, 0, 0, 0, 0, false, negated});
                } else {
                    out.push_back(unknownPiece(piece.y1, piece.y2));
                }
            }));
            break;
        case PlanOp::Not:
            push(booleanOf(pop()));
            break;
        case PlanOp::Conditional: {
            const Value otherwise = pop();
            const Value then = pop();
            const Value condition = pop();
            // A condition of the pass year plus k alone: true except in one year.
            Value tested = binary(condition, number(0), [](const Piece &pa, const Piece &pb, qint64 y1, qint64 y2,
                                                           std::vector<Piece> &out) {
                if (pa.kind == Kind::Year && pa.lo == pa.hi) {
                    compareWithYear(PlanOp::NotEqual, pa, pb, y1, y2, out);
                } else if (isFixed(pa)) {
                    const int result = pa.lo != 0;
                    out.push_back(numberPiece(y1, y2, result, result, true));
                } else {
                    out.push_back(numberPiece(y1, y2, 0, 1, false));
                }
            });
            push(conditional(tested, then, otherwise));
            break;
        }
        case PlanOp::AdjustMonth:
            push(adjusted(pop()));
            break;
        case PlanOp::PushAdjustedMonth:
            push(adjusted(number(operand)));
            break;
        case PlanOp::WeekdayBit:
            push(number(qint64(1) << (operand & 31)));
            break;
        case PlanOp::WeekdayBitOr: {
            const Value rest = pop();
            if (rest.pieces.size() == 1 && isFixed(rest.pieces.front())) {
                push(number((qint64(1) << (operand & 31)) | rest.pieces.front().lo));
            } else {
                push(Value{{numberPiece(yearLow, yearHigh, 0, 0xffff, false)}, rest.readsYear});
            }
            break;
        }
        case PlanOp::ShiftCondition: {
            const Value triggers = pop();
            const Value targets = pop();
            if (triggers.pieces.size() == 1 && targets.pieces.size() == 1 && isFixed(triggers.pieces.front())
                && isFixed(targets.pieces.front())) {
                push(number((targets.pieces.front().lo << 8) | triggers.pieces.front().lo));
            } else {
                push(Value{{numberPiece(yearLow, yearHigh, 0, 0xffff, false)}, false});
            }
            break;
        }
        case PlanOp::NoteLength: {
            Value length = pop();
            pop();
            push(length);
            break;
        }
        case PlanOp::NamedReference: {
            Value value = occurrencesByName.value(qMakePair(operand, segment.calendarWord));
            value.pieces.push_back(numberPiece(yearLow, yearHigh, -1, -1, false));
            value.readsYear = true;
            for (Piece &piece : value.pieces) {
                piece.invariant = false;
            }
            collapse(value);
            push(value);
            break;
        }
        case PlanOp::EasterReference:
            push(easter());
            if (!gregorian) {
                segment.alwaysRun = true;
            }
            break;
        case PlanOp::PaschaReference:
            push(pascha());
            if (!gregorian && !julian) {
                segment.alwaysRun = true;
            }
            break;
        case PlanOp::MonthDayDM: {
            const Value month = pop();
            const Value day = pop();
            const DayRange range = monthDayRange(month, day);
            push(dayValue(range, range.mayBeInvalid));
            break;
        }
        case PlanOp::MonthDayMD: {
            const Value day = pop();
            const Value month = pop();
            const DayRange range = monthDayRange(month, day);
            push(dayValue(range, range.mayBeInvalid));
            break;
        }
        case PlanOp::MonthDayD: {
            const Value day = pop();
            const DayRange range = monthDayRange(adjusted(number(operand)), day);
            push(dayValue(range, range.mayBeInvalid));
            break;
        }
        case PlanOp::RelativeWeekday: {
            const Value days = pop();
            const Value occurrence = pop();
            Value moved = relativeWeekday(days, occurrence);
            moved.readsYear = days.readsYear || occurrence.readsYear;
            push(moved);
            break;
        }
        case PlanOp::WeekdayInMonth: {
            const Value month = pop();
            const Value occurrence = pop();
            push(weekdayInMonth(month, occurrence));
            break;
        }
        case PlanOp::SetDateDM:
        case PlanOp::SetDateMD:
            setMonthDay(instruction.op == PlanOp::SetDateDM);
            break;
        case PlanOp::SetDateDMY:
        case PlanOp::SetDateMDY:
        case PlanOp::SetDateDY: {
            const Value year = pop();
            pop(); // the mark
            fields = Fields();
            fields.set = true;
            if (instruction.op == PlanOp::SetDateDY) {
                fields.month = number(operand);
                fields.day = pop();
            } else {
                const Value first = pop();
                const Value second = pop();
                fields.month = instruction.op == PlanOp::SetDateDMY ? first : second;
                fields.day = instruction.op == PlanOp::SetDateDMY ? second : first;
            }
            fields.anyYear = year.pieces.size() == 1 && isFixed(year.pieces.front()) && year.pieces.front().lo == anyValue;
            fields.explicitYear = !fields.anyYear && !year.readsYear;
            fields.year = year;
            break;
        }
        case PlanOp::SetDateJd:
            fields = Fields();
            fields.set = true;
            fields.fromDayNumber = true;
            fields.dayNumber = pop();
            break;
        case PlanOp::AddEaster:
        case PlanOp::AddPascha:
            addEaster(instruction.op == PlanOp::AddEaster);
            break;
        case PlanOp::AddEasterDay:
        case PlanOp::AddPaschaDay:
            push(number(operand % 2048 - 1024));
            push(number(1));
            addEaster(instruction.op == PlanOp::AddEasterDay);
            break;
        case PlanOp::AddDate:
            addDate();
            break;
        case PlanOp::AddMonthDay:
            push(adjusted(number(operand / 32)));
            push(number(operand % 32));
            setMonthDay(false);
            push(number(0));
            push(number(0));
            push(number(1));
            addDate();
            break;
        case PlanOp::AddWeekdayInJanuary: {
            const Value length = pop();
            const Value offset = pop();
            finishRule(summary, addDays(dayValue(monthRange(number(1)), false), offset), length);
            break;
        }
        case PlanOp::AddNthWeekdayInJanuary: {
            const Value length = pop();
            const Value offset = pop();
            pop();
            finishRule(summary, addDays(dayValue(monthRange(number(1)), false), offset), length);
            break;
        }
        case PlanOp::AddWeekdayInMonth: {
            const Value length = pop();
            const Value offset = pop();
            const Value month = pop();
            pop();
            finishRule(summary, addDays(dayValue(monthRange(month), false), offset), length);
            break;
        }
        case PlanOp::AddRelativeWeekday: {
            const Value length = pop();
            const Value offset = pop();
            const Value occurrence = pop();
            bool multiple = true;
            const Value days = anchors(fields, multiple);
            summary.multipleAnchors = multiple;
            summary.relativeForm = true;
            finishRule(summary, addDays(relativeWeekday(days, occurrence), offset), length);
            break;
        }
        default: {
            const Value b = pop();
            const Value a = pop();
            const PlanOp op = instruction.op;
            push(binary(a, b, [op](const Piece &pa, const Piece &pb, qint64 y1, qint64 y2, std::vector<Piece> &out) {
                binaryPiece(op, pa, pb, y1, y2, out);
            }));
            break;
        }
        }
    }
    if (summaryDone && name >= 0) {
        Value &known = occurrencesByName[qMakePair(name, segment.calendarWord)];
        append(known, summary.starts);
    }
}
} // namespace

const PlanCalendarReach *PlanReach::calendar(int calendarWord) const
{
    for (const PlanCalendarReach &reach : calendars) {
        if (reach.calendarWord == calendarWord) {
            return &reach;
        }
    }
    return nullptr;
}

PlanReach Festrel::analyseReach(const PlanProgram &program)
{
    return Analyser(program).run();
}
