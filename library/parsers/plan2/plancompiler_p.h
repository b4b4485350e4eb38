// SPDX-License-Identifier: MIT
#ifndef FESTREL_PLANCOMPILER_P_H
#define FESTREL_PLANCOMPILER_P_H

#include "planexecutor_p.h"
#include "planprogram_p.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <istream>
#include <memory>
#include <string>
#include <vector>

namespace Festrel
{
class HolidayParserPlan;
class HolidayScannerPlan;
class location;
union HolidayParserPlanValue;

/**
 * Turns the bytes of a holiday file into the instructions of its parse: runs
 * the flex scanner and the bison parser, whose actions emit the instructions,
 * and records lexical and syntax errors as instructions at the place the parse
 * meets them.
 *
 * The scanner delivers each token once: the parser reads the tokens from a
 * list that the scanner extends only when a parse reads past its end, so a
 * compiler can parse its file again (the literal mode) without scanning it
 * again, and no token after the point where the parser stops is scanned.
 */
class PlanCompiler
{
public:
    /** A compiler over @p contents up to its first NUL byte; @p fileName names it in messages. */
    PlanCompiler(const QByteArray &contents, const QString &fileName);
    ~PlanCompiler();

    PlanCompiler(const PlanCompiler &) = delete;
    PlanCompiler &operator=(const PlanCompiler &) = delete;

    /** Parses the whole file and keeps its instructions in the program. */
    void compile();
    /**
     * Parses only the header lines: the parse ends, as at the end of the
     * file, at the first token that is neither a header keyword nor the
     * string after one. Its instructions set the header exactly as the
     * whole file's do, since no later token can change it; the messages of
     * the whole file are not among them.
     */
    void compileHeader();
    /**
     * Parses the whole file again and hands each instruction to @p executor
     * as the parser emits it; the program's tables grow as needed, its code
     * stays empty.
     */
    void parse(PlanExecutor &executor);

    /** The program the parses have built. */
    PlanProgram &program();

    // The grammar's side.
    void put(PlanOp op, int operand = 0);
    /** The place of the token the parser has read last, as an index into the program's places. */
    int place();
    /** The place of the last string the parser has read, -1 when there is none. */
    int stringPlace();
    void reportSyntaxError(const location &where, const QString &message);
    int nextToken(HolidayParserPlanValue *value, location *where);
    /** Whether the undefined token the parser stumbled on was reported already. */
    bool takeLexicalError();
    const std::string &filePath() const;

private:
    void run();
    void scanNextToken();
    int report(int line, int column, const QString &problem, const QString &message);
    int placeOf(std::size_t token);
    int stackEffect(PlanOp op) const;
    void foldRuleHead();
    void foldMonthDay();
    void foldEasterDay();

    QByteArray fileContents;
    std::string narrowPath;
    QString sourceName;
    std::unique_ptr<HolidayScannerPlan> scanner;
    std::unique_ptr<HolidayParserPlan> parser;
    PlanProgram built;
    QHash<QString, int> stringIndexes;
    PlanExecutor *executor = nullptr;
    int stackSize = 0;

    // The file's tokens, each scanned once; the list ends with the end token
    // or with the first byte that starts no token.
    struct ScannedToken {
        int code;
        int value; // NUMBER, MONTH, WDAY: the number; STRING: string index; LexicalError: the byte
        const char *word; // CATEGORY, CALENDAR: the constant canonical word
        int beginLine;
        int beginColumn;
        int endLine;
        int endColumn;
    };
    std::vector<ScannedToken> scannedTokens;
    // Index into the program's places for each token, -1 until a place is taken there.
    std::vector<int> tokenPlaces;
    std::size_t replayIndex = 0;
    std::unique_ptr<std::streambuf> scanBuffer;
    std::unique_ptr<std::istream> scanStream;
    bool scanFinished = false;
    // Whether a NUL byte ends what is scanned before the end of the file.
    bool cutByNul = false;
    int scanLine = 1;
    int scanColumn = 1;

    // State of one parse.
    bool headerOnly = false;
    bool afterHeaderKeyword = false;
    int nestingDepth = 0;
    int ruleTokens = 0;
    bool lexicalErrorPending = false;
    std::size_t lastToken = 0;
};

} // namespace Festrel

#endif
