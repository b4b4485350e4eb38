// SPDX-License-Identifier: MIT
#include "holiday_p.h"
#include "holidayparserdriverplan_p.h"
#include "holidayregion.h"

#include <QtTest>

#include <climits>

using namespace Festrel;

namespace
{
QStringList capturedMessages;
QtMessageHandler previousHandler = nullptr;

void captureHolidayMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (context.category && qstrcmp(context.category, "lyr.holidays") == 0) {
        capturedMessages.append(message);
        return;
    }
    previousHandler(type, context, message);
}

// "2024-03-29" for one-day holidays, "2024-12-25+2" for longer ones.
QStringList dates(const HolidayList &holidays)
{
    QStringList result;
    for (const Holiday &holiday : holidays) {
        QString text = holiday.observedStartDate().toString(Qt::ISODate);
        if (holiday.duration() != 1) {
            text += QStringLiteral("+%1").arg(holiday.duration());
        }
        result.append(text);
    }
    return result;
}
} // namespace

class PlanDriverTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    int fileCount = 0;

    QString writeFile(const QByteArray &contents, const QString &name = QString())
    {
        const QString path = dir.filePath(name.isEmpty() ? QStringLiteral("rules%1").arg(++fileCount) : name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            qFatal("cannot write %s", qPrintable(path));
        }
        file.write(contents);
        return path;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QLoggingCategory::setFilterRules(QStringLiteral("lyr.holidays.debug=true"));
        previousHandler = qInstallMessageHandler(captureHolidayMessages);
    }
    void init()
    {
        capturedMessages.clear();
    }

    // Every rule form, in the window of one Gregorian year.
    void ruleForms_data()
    {
        QTest::addColumn<QByteArray>("rule");
        QTest::addColumn<int>("year");
        QTest::addColumn<QStringList>("expected");
        QTest::addRow("easter-minus-2") << QByteArray("on easter minus 2 days") << 2024 << QStringList{"2024-03-29"};
        QTest::addRow("easter-2025") << QByteArray("on easter") << 2025 << QStringList{"2025-04-20"};
        QTest::addRow("pascha-2024") << QByteArray("on pascha") << 2024 << QStringList{"2024-05-05"};
        QTest::addRow("pascha-2025") << QByteArray("on pascha") << 2025 << QStringList{"2025-04-20"};
        QTest::addRow("pascha-julian") << QByteArray("julian on pascha plus 1") << 2024 << QStringList{"2024-05-06"};
        QTest::addRow("day-dot-month") << QByteArray("on 25.12.") << 2024 << QStringList{"2024-12-25"};
        QTest::addRow("day-dot-month-no-dot") << QByteArray("on 25.12") << 2024 << QStringList{"2024-12-25"};
        QTest::addRow("month-slash-day") << QByteArray("on 12/25") << 2024 << QStringList{"2024-12-25"};
        QTest::addRow("month-name-day") << QByteArray("on december 25") << 2024 << QStringList{"2024-12-25"};
        QTest::addRow("day-month-name") << QByteArray("on 25 december") << 2024 << QStringList{"2024-12-25"};
        QTest::addRow("day-dot-month-name-year") << QByteArray("on 25.december 2024") << 2024 << QStringList{"2024-12-25"};
        QTest::addRow("explicit-year-other") << QByteArray("on 27.10.2010") << 2024 << QStringList{};
        QTest::addRow("explicit-year-own") << QByteArray("on 10/26/2024") << 2024 << QStringList{"2024-10-26"};
        QTest::addRow("length") << QByteArray("on december 25 length 2 days") << 2024 << QStringList{"2024-12-25+2"};
        QTest::addRow("sunday-before-2023") << QByteArray("on sunday before december 24 minus 21 days") << 2023 << QStringList{"2023-12-03"};
        QTest::addRow("sunday-before-2024") << QByteArray("on sunday before december 24 minus 21 days") << 2024 << QStringList{"2024-12-01"};
        QTest::addRow("monday-after") << QByteArray("on monday after ([may 24])") << 2024 << QStringList{"2024-05-27"};
        QTest::addRow("last-sunday-march") << QByteArray("on last sunday in march") << 2024 << QStringList{"2024-03-31"};
        QTest::addRow("first-monday-may") << QByteArray("on first monday in may") << 2024 << QStringList{"2024-05-06"};
        QTest::addRow("any-monday-may") << QByteArray("on any monday in may") << 2024 << QStringList{"2024-05-06", "2024-05-13", "2024-05-20", "2024-05-27"};
        QTest::addRow("fifth-monday-may") << QByteArray("on fifth monday in may") << 2024 << QStringList{};
        QTest::addRow("fifth-monday-bracketed") << QByteArray("on ([fifth monday in may])") << 2024 << QStringList{"2024-06-03"};
        QTest::addRow("weekday-alone") << QByteArray("on monday") << 2024 << QStringList{"2024-01-01"};
        QTest::addRow("second-weekday") << QByteArray("on second monday") << 2024 << QStringList{"2024-01-08"};
        QTest::addRow("shift-sunday-2022") << QByteArray("on december 25 shift to monday if sunday") << 2022 << QStringList{"2022-12-26"};
        QTest::addRow("shift-weekday-2023") << QByteArray("on december 25 shift to monday if sunday") << 2023 << QStringList{"2023-12-25"};
        QTest::addRow("shift-after-offset") << QByteArray("on december 25 plus 1 shift to monday if sunday") << 2022 << QStringList{"2022-12-27"};
        QTest::addRow("shift-saturday-to-sunday") << QByteArray("on 2.11. shift to sunday || monday if saturday") << 2024 << QStringList{"2024-11-03"};
        QTest::addRow("shift-two-triggers") << QByteArray("on may 4 shift to monday if saturday || sunday") << 2024 << QStringList{"2024-05-06"};
        QTest::addRow("every-day") << QByteArray("on any.any.") << 2023 << QStringList{};
        QTest::addRow("last-day-last-month") << QByteArray("on last.last.") << 2024 << QStringList{"2024-12-31"};
        QTest::addRow("last-day-of-february") << QByteArray("on last.2.") << 2024 << QStringList{"2024-02-29"};
        QTest::addRow("day-number") << QByteArray("on ([march 19] + 2)") << 2024 << QStringList{"2024-03-21"};
        QTest::addRow("sunday-test") << QByteArray("on (([march 19] == [sunday after ([march 19])]) ? [march 20] : [march 19])") << 2023 << QStringList{"2023-03-20"};
        QTest::addRow("year-condition-on") << QByteArray("on ((year >= 2019) ? [march 8] : noop)") << 2024 << QStringList{"2024-03-08"};
        QTest::addRow("year-condition-off") << QByteArray("on ((year >= 2019) ? [march 8] : noop)") << 2018 << QStringList{};
        QTest::addRow("leapyear") << QByteArray("on ((leapyear year) ? [february 29] : [march 1])") << 2023 << QStringList{"2023-03-01"};
        QTest::addRow("easter-bracketed") << QByteArray("on ([easter] - 48)") << 2024 << QStringList{"2024-02-12"};
        QTest::addRow("hijri-ramadan") << QByteArray("hijri on ramadan 1") << 2024 << QStringList{"2024-03-11"};
        QTest::addRow("hijri-both-years") << QByteArray("hijri on muharram 10") << 2024 << QStringList{"2024-07-17"};
        QTest::addRow("julian-christmas") << QByteArray("julian on december 25") << 2024 << QStringList{"2024-01-07"};
        // Hebrew months as written: Adar is Adar II in a leap year (5784) and
        // the months after it move up by one; a common year (5785) has no
        // Adar I or Adar II.
        QTest::addRow("hebrew-nisan-leap") << QByteArray("hebrew on nisan 15") << 2024 << QStringList{"2024-04-23"};
        QTest::addRow("hebrew-nisan-common") << QByteArray("hebrew on nisan 15") << 2025 << QStringList{"2025-04-13"};
        QTest::addRow("hebrew-adar-leap") << QByteArray("hebrew on adar 14") << 2024 << QStringList{"2024-03-24"};
        QTest::addRow("hebrew-adar-common") << QByteArray("hebrew on adar 14") << 2025 << QStringList{"2025-03-14"};
        QTest::addRow("hebrew-adari-leap") << QByteArray("hebrew on adari 14") << 2024 << QStringList{"2024-02-23"};
        QTest::addRow("hebrew-adari-common") << QByteArray("hebrew on adari 14") << 2025 << QStringList{};
        QTest::addRow("hebrew-adarii-leap") << QByteArray("hebrew on adarii 14") << 2024 << QStringList{"2024-03-24"};
        QTest::addRow("hebrew-elul-leap") << QByteArray("hebrew on elul 29") << 2024 << QStringList{"2024-10-02"};
        QTest::addRow("hebrew-elul-common") << QByteArray("hebrew on elul 29") << 2023 << QStringList{"2023-09-15"};
        QTest::addRow("hebrew-last-month") << QByteArray("hebrew on last.last.") << 2024 << QStringList{"2024-10-02"};
        QTest::addRow("hebrew-two-years") << QByteArray("hebrew on tishrey 1 length 2") << 2024 << QStringList{"2024-10-03+2"};
        QTest::addRow("hebrew-shift-sabbath") << QByteArray("hebrew on tishrey 3 shift to sunday if saturday") << 2024 << QStringList{"2024-10-06"};
        QTest::addRow("jalali-nowruz") << QByteArray("jalali on farvardin 1") << 2025 << QStringList{"2025-03-21"};
        QTest::addRow("jalali-esfand-30-leap") << QByteArray("jalali on esfand 30") << 2025 << QStringList{"2025-03-20"};
        QTest::addRow("jalali-esfand-30-common") << QByteArray("jalali on esfand 30") << 2026 << QStringList{};
        QTest::addRow("indian-new-year") << QByteArray("indiannational on chaitra 1") << 2024 << QStringList{"2024-03-21"};
        QTest::addRow("coptic-new-year") << QByteArray("coptic on thoout 1") << 2023 << QStringList{"2023-09-12"};
    }
    void ruleForms()
    {
        QFETCH(QByteArray, rule);
        QFETCH(int, year);
        QFETCH(QStringList, expected);
        HolidayParserDriverPlan driver(writeFile("\"x\" public " + rule + "\n"));
        const HolidayList holidays = driver.collect(QDate(year, 1, 1), QDate(year, 12, 31));
        if (QTest::currentDataTag() == QByteArray("every-day")) {
            QCOMPARE(holidays.size(), 365);
        } else {
            QCOMPARE(dates(holidays), expected);
        }
        QVERIFY2(capturedMessages.isEmpty(), qPrintable(capturedMessages.join(QLatin1Char('\n'))));
    }

    // Expressions, read back as a day offset from 1 January 2024.
    void expressions_data()
    {
        QTest::addColumn<QByteArray>("expression");
        QTest::addColumn<int>("value");
        QTest::addRow("comparisons-group-right") << QByteArray("2 == 2 == 1") << 0;
        QTest::addRow("conditional-binds-tighter-than-plus") << QByteArray("1 ? 2 : 3 + 10") << 12;
        QTest::addRow("plus-then-conditional") << QByteArray("1 + 0 ? 5 : 7") << 8;
        QTest::addRow("precedence") << QByteArray("2 + 3 * 4") << 14;
        QTest::addRow("left-associative-minus") << QByteArray("10 - 3 - 2") << 5;
        QTest::addRow("division-by-zero") << QByteArray("7 / 0") << 0;
        QTest::addRow("remainder-by-zero") << QByteArray("7 % 0") << 0;
        QTest::addRow("division-truncates") << QByteArray("-7 / 2") << -3;
        QTest::addRow("remainder-sign") << QByteArray("-7 % 2") << -1;
        QTest::addRow("negative-literal") << QByteArray("- 5") << -5;
        QTest::addRow("or") << QByteArray("0 || 5") << 1;
        QTest::addRow("and") << QByteArray("2 && 0") << 0;
        QTest::addRow("not-zero") << QByteArray("!0") << 1;
        QTest::addRow("not-seven") << QByteArray("!7") << 0;
        QTest::addRow("comparisons") << QByteArray("(1 < 2) + (2 <= 2) + (3 > 2) + (2 >= 3) + (1 != 1)") << 3;
        QTest::addRow("year") << QByteArray("year - 2000") << 24;
        QTest::addRow("leapyear") << QByteArray("leapyear 2024") << 1;
        QTest::addRow("named-day-minus-anchor") << QByteArray("[december 25] - [january 1]") << 359;
        // Each way of writing a bracketed day, folded or not by the compiler.
        QTest::addRow("bracketed-day-forms") << QByteArray("[15 january] + [15.1.] + [january 15] - 3 * [january 1]") << 42;
        // Branches long enough to be skipped, alone and nested, taken and not.
        QTest::addRow("long-else-taken") << QByteArray("0 ? 7 : (1 + 2 + 3 + 4)") << 10;
        QTest::addRow("long-else-not-taken") << QByteArray("1 ? 7 : (1 + 2 + 3 + 4)") << 7;
        QTest::addRow("long-then-not-taken") << QByteArray("0 ? (1 + 2 + 3 + 4) : 7") << 7;
        QTest::addRow("long-both-nested") << QByteArray("0 ? (1 + 2 + 3 + 4) : (1 ? ([january 11] - [january 1] + 0) : (5 + 5 + 5 + 5))") << 10;
        QTest::addRow("nested-in-a-skipped-branch") << QByteArray("(year == 2024) ? (2 + (0 ? (1 + 1 + 1 + 1) : 3)) : ((year > 2000) ? (9 + 9 + 9 + 9) : 1)") << 5;
    }
    void expressions()
    {
        QFETCH(QByteArray, expression);
        QFETCH(int, value);
        // An explicit year: one occurrence per query, whatever the value.
        HolidayParserDriverPlan driver(writeFile("\"x\" public on 1.7.2024 plus (" + expression + ")\n"));
        const HolidayList holidays = driver.collect(QDate(2023, 1, 1), QDate(2025, 12, 31));
        QCOMPARE(dates(holidays), QStringList{QDate(2024, 7, 1).addDays(value).toString(Qt::ISODate)});
    }

    // Arithmetic at the limits of 32 bits wraps instead of overflowing
    // (undefined behaviour, which the sanitizers would catch).
    void arithmeticLimits_data()
    {
        QTest::addColumn<QByteArray>("expression");
        QTest::addRow("add-overflow") << QByteArray("2147483647 + 1");
        QTest::addRow("subtract-overflow") << QByteArray("-2147483647 - 2");
        QTest::addRow("multiply-overflow") << QByteArray("65536 * 65536 * 3");
        QTest::addRow("int-min-div-minus-one") << QByteArray("(-2147483647 - 1) / -1");
        QTest::addRow("int-min-mod-minus-one") << QByteArray("(-2147483647 - 1) % -1");
        QTest::addRow("negate-int-min") << QByteArray("0 - (-2147483647 - 1)");
        QTest::addRow("long-digit-run") << QByteArray("123456789012345678901234567890");
        QTest::addRow("huge-weekday-occurrence") << QByteArray("[2147483647 monday in may]");
    }
    void arithmeticLimits()
    {
        QFETCH(QByteArray, expression);
        HolidayParserDriverPlan driver(writeFile("\"x\" public on january 1 plus (" + expression + ")\n"
                                                 "\"y\" public on (" + expression + ") monday in may\n"
                                                 "\"z\" public on ([january 1] + (" + expression + ")) length (" + expression + ")\n"));
        driver.collect(QDate(2024, 1, 1), QDate(2024, 12, 31));
        QVERIFY(capturedMessages.isEmpty());
    }

    void syntaxErrors_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::addRow("country-without-string") << QByteArray("country 5\n") << "syntax error, unexpected NUMBER, expecting STRING. Filepath : %1" << 1 << 9;
        QTest::addRow("header-out-of-order") << QByteArray("language \"de\"\ncountry \"AT\"\n") << "syntax error, unexpected COUNTRY, expecting END. Filepath : %1" << 2 << 1;
        QTest::addRow("missing-category") << QByteArray("\"Neujahr\" on january 1\n") << "syntax error, unexpected MONTH, expecting CATEGORY. Filepath : %1" << 1 << 14;
        QTest::addRow("minus-before-paren") << QByteArray("\"x\" public on -(5)\n") << "syntax error, unexpected '(', expecting NUMBER. Filepath : %1" << 1 << 16;
        QTest::addRow("unclosed-bracket") << QByteArray("\"x\" public on ([easter)\n") << "syntax error, unexpected ')', expecting ']'. Filepath : %1" << 1 << 23;
        QTest::addRow("missing-in") << QByteArray("\"x\" public on ([2 monday may])\n") << "syntax error, unexpected MONTH, expecting INOP. Filepath : %1" << 1 << 26;
        QTest::addRow("shift-without-if") << QByteArray("\"x\" public on may 1 shift to monday sunday\n") << "syntax error, unexpected WDAY, expecting IF. Filepath : %1" << 1 << 37;
        QTest::addRow("month-expects-slash") << QByteArray("\"x\" public on ([(1) ])\n") << "syntax error, unexpected ']', expecting '/'. Filepath : %1" << 1 << 21;
        QTest::addRow("trailing-tokens") << QByteArray("\"x\" public on easter length 2 length 3\n") << "syntax error, unexpected LENGTH, expecting END. Filepath : %1" << 1 << 31;
        QTest::addRow("many-expected") << QByteArray("\"x\" public on\n") << "syntax error, unexpected END" << 2 << 1;
        QTest::addRow("lexical-error") << QByteArray("\"a\" public on may 1\n\"b\" public on mai 2\n") << "unexpected character 'm'" << 2 << 15;
        QTest::addRow("hash-at-end") << QByteArray("\"a\" public on may 1\n# no line feed") << "unexpected character '#'" << 2 << 1;
        QTest::addRow("nul-outside-string") << QByteArray("\"a\" public on may 1 \x01\n") << "unexpected byte 0x01" << 1 << 21;
    }
    void syntaxErrors()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, message);
        QFETCH(int, line);
        QFETCH(int, column);
        const QString path = writeFile(contents);
        HolidayParserDriverPlan driver(path);
        const QString expected = message.contains(QLatin1String("%1")) ? message.arg(path) : message;
        const QList<HolidayFileProblem> problems = driver.problems();
        QCOMPARE(problems.size(), 1);
        QCOMPARE(problems.first().message, expected);
        QCOMPARE(problems.first().line, line);
        QCOMPARE(problems.first().column, column);
        // The log carries the same message once for the header pass.
        QCOMPARE(capturedMessages.size(), 1);
        QVERIFY(capturedMessages.first().contains(expected));
    }

    void syntaxErrorKeepsEarlierLines()
    {
        HolidayParserDriverPlan driver(writeFile("\"a\" public on may 1\n\"b\" public on may 2\n\"c\" on may 3\n\"d\" public on may 4\n"));
        capturedMessages.clear();
        QCOMPARE(dates(driver.collect(QDate(2024, 1, 1), QDate(2024, 12, 31))), (QStringList{"2024-05-01", "2024-05-02"}));
        QCOMPARE(capturedMessages.size(), 1); // once per pass
        QCOMPARE(dates(driver.collect(QDate(2023, 1, 1), QDate(2024, 12, 31))).size(), 4);
        QCOMPARE(capturedMessages.size(), 3);
    }

    void deeplyNestedParenthesesEndThePass()
    {
        QByteArray contents = "\"a\" public on may 1\n\"b\" public on ";
        contents += QByteArray(2000000, '(');
        HolidayParserDriverPlan driver(writeFile(contents));
        QCOMPARE(dates(driver.collect(QDate(2024, 1, 1), QDate(2024, 12, 31))), QStringList{"2024-05-01"});
        QCOMPARE(driver.problems().size(), 1);
        QVERIFY(driver.problems().first().message.contains(QLatin1String("nested")));
    }

    // A run of prefix operators nests like brackets: the rule's length bounds
    // the parser's stacks, so a hostile file cannot make it take gigabytes.
    void overlongRulesEndThePass_data()
    {
        QTest::addColumn<QByteArray>("prefix");
        QTest::addRow("not") << QByteArray("!");
        QTest::addRow("leapyear") << QByteArray("leapyear ");
        QTest::addRow("weekday-list") << QByteArray("monday || ");
    }
    void overlongRulesEndThePass()
    {
        QFETCH(QByteArray, prefix);
        const bool weekdays = prefix.startsWith("monday");
        const auto rule = [&](int count) {
            QByteArray contents = "\"a\" public on may 1\n\"b\" public on ";
            contents += weekdays ? QByteArray("may 2 shift to ") : QByteArray("(");
            for (int i = 0; i < count; ++i) {
                contents += prefix;
            }
            contents += weekdays ? QByteArray("monday if sunday\n") : QByteArray("1 + [may 3])\n");
            return contents;
        };
        // Within the limit such a rule is read to its end.
        HolidayParserDriverPlan within(writeFile(rule(4000)));
        QVERIFY(within.problems().isEmpty());
        QCOMPARE(within.collect(QDate(2024, 1, 1), QDate(2024, 12, 31)).size(), 2);
        // Beyond it the pass ends where it is reached, once per pass.
        HolidayParserDriverPlan beyond(writeFile(rule(2000000)));
        QCOMPARE(beyond.problems().size(), 1);
        QCOMPARE(beyond.problems().first().message, QStringLiteral("a rule of more than 10000 tokens"));
        capturedMessages.clear();
        QCOMPARE(dates(beyond.collect(QDate(2024, 1, 1), QDate(2024, 12, 31))), QStringList{"2024-05-01"});
        QCOMPARE(capturedMessages.size(), 1);
    }

    void bytesAfterNulAreNotScanned()
    {
        HolidayParserDriverPlan driver(writeFile(QByteArray("\"a\" public on may 1\n", 21) + QByteArray(1, '\0') + "garbage $$$\n"));
        QCOMPARE(dates(driver.collect(QDate(2024, 1, 1), QDate(2024, 12, 31))), QStringList{"2024-05-01"});
        QVERIFY(driver.problems().isEmpty());
    }

    // Misused Easter and Pascha: reported, nothing added.
    void easterErrors_data()
    {
        QTest::addColumn<QByteArray>("rule");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("messagesPerQuery");
        // addEasterEvent reports once per Hijri year of the window (1445 and 1446 in 2024).
        QTest::addRow("hijri-easter") << QByteArray("hijri on easter") << "Can only use Easter in Gregorian event rule" << 2;
        // The Gregorian year 2024 spans the Julian years 2023 and 2024.
        QTest::addRow("julian-easter") << QByteArray("julian on easter plus 1") << "Can only use Easter in Gregorian event rule" << 2;
        QTest::addRow("hijri-pascha") << QByteArray("hijri on pascha") << "Can only use Pascha in Julian and Gregorian event rule" << 2;
        // The bracketed forms report in every pass that reads the rule: 1 Gregorian + 2 Hijri.
        QTest::addRow("hijri-bracketed-easter") << QByteArray("hijri on ([easter])") << "Can only use Easter in Gregorian event rule" << 3;
        QTest::addRow("hijri-bracketed-pascha") << QByteArray("hijri on ([pascha])") << "Can only use Easter in Gregorian or Julian event rule" << 3;
    }
    void easterErrors()
    {
        QFETCH(QByteArray, rule);
        QFETCH(QString, message);
        QFETCH(int, messagesPerQuery);
        HolidayParserDriverPlan driver(writeFile("\"x\" public " + rule + "\n"));
        capturedMessages.clear();
        const HolidayList holidays = driver.collect(QDate(2024, 1, 1), QDate(2024, 12, 31));
        QVERIFY(holidays.isEmpty() || !holidays.first().observedStartDate().isValid() || holidays.first().observedStartDate().year() < 0);
        QCOMPARE(capturedMessages.size(), messagesPerQuery);
        QVERIFY(capturedMessages.first().contains(message));
    }

    // One pass per calendar and year of the window, counted through a syntax
    // error at the end of the file that every pass reports once.
    void passes_data()
    {
        QTest::addColumn<QByteArray>("rules");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<int>("passes");
        QTest::addRow("gregorian-one-year") << QByteArray("\"a\" public on may 1\n") << QDate(2024, 1, 1) << QDate(2024, 12, 31) << 1;
        QTest::addRow("gregorian-two-years") << QByteArray("\"a\" public on may 1\n") << QDate(2023, 12, 1) << QDate(2024, 1, 31) << 2;
        QTest::addRow("hijri-2024") << QByteArray("\"a\" public hijri on ramadan 1\n") << QDate(2024, 1, 1) << QDate(2024, 12, 31) << 3;
        // Gregorian 2024, Hebrew 5784 and 5785; in May 2024 Hebrew 5784 and Hijri 1445 alone.
        QTest::addRow("hebrew-2024") << QByteArray("\"a\" public hebrew on nisan 15\n") << QDate(2024, 1, 1) << QDate(2024, 12, 31) << 3;
        QTest::addRow("hebrew-hijri") << QByteArray("\"a\" public hebrew on nisan 15\n\"b\" public hijri on shawwal 1\n") << QDate(2024, 5, 1) << QDate(2024, 5, 31) << 3;
        QTest::addRow("jalali-2024") << QByteArray("\"a\" public jalali on farvardin 1\n") << QDate(2024, 1, 1) << QDate(2024, 12, 31) << 3;
    }
    void passes()
    {
        QFETCH(QByteArray, rules);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(int, passes);
        HolidayParserDriverPlan driver(writeFile(rules + "\"end\"\n"));
        capturedMessages.clear();
        driver.collect(from, to);
        QCOMPARE(capturedMessages.size(), passes);
    }

    void hijriInGregorianWindow()
    {
        // Eid al-Fitr of two Hijri years in one Gregorian window, plus a Gregorian rule.
        HolidayParserDriverPlan driver(writeFile("\"Neujahr\" public on january 1\n\"Eid\" public hijri on shawwal 1 length 3\n"));
        QCOMPARE(driver.calendarsInFile(), (QStringList{"gregorian", "hijri"}));
        QCOMPARE(dates(driver.collect(QDate(2024, 1, 1), QDate(2025, 12, 31))),
                 (QStringList{"2024-01-01", "2025-01-01", "2024-04-10+3", "2025-03-31+3"}));
    }

    void window_data()
    {
        QTest::addColumn<QByteArray>("rule");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("expected");
        QTest::addRow("overlaps-start") << QByteArray("on january 1 minus 1 day length 3") << QDate(2024, 1, 1) << QDate(2024, 1, 31) << QStringList{"2023-12-31+3"};
        QTest::addRow("from-the-year-before") << QByteArray("on december 31 length 3") << QDate(2024, 1, 1) << QDate(2024, 1, 31) << QStringList{"2023-12-31+3"};
        QTest::addRow("single-day") << QByteArray("on may 1 length 3") << QDate(2024, 5, 2) << QDate(2024, 5, 2) << QStringList{"2024-05-01+3"};
        QTest::addRow("outside") << QByteArray("on may 1") << QDate(2024, 5, 2) << QDate(2024, 5, 30) << QStringList{};
        QTest::addRow("gregorian-limit") << QByteArray("on december 31") << QDate(9999, 1, 1) << QDate(9999, 12, 31) << QStringList{"9999-12-31"};
        // The Hebrew and Jalali years that overlap the window, and the one before
        // it for a holiday that lasts into the window.
        QTest::addRow("hebrew-both-years") << QByteArray("hebrew on tishrey 1") << QDate(2023, 1, 1) << QDate(2024, 12, 31) << QStringList{"2023-09-16", "2024-10-03"};
        QTest::addRow("hebrew-into-the-window") << QByteArray("hebrew on kislev 25 length 8") << QDate(2025, 1, 1) << QDate(2025, 1, 31) << QStringList{"2024-12-26+8"};
        QTest::addRow("jalali-across-new-year") << QByteArray("jalali on esfand 29 length 3") << QDate(2025, 3, 21) << QDate(2025, 3, 21) << QStringList{"2025-03-19+3"};
        QTest::addRow("hebrew-limit") << QByteArray("hebrew on elul 29") << QDate(6239, 1, 1) << QDate(6240, 12, 31) << QStringList{"6239-09-25"};
    }
    void window()
    {
        QFETCH(QByteArray, rule);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, expected);
        HolidayParserDriverPlan driver(writeFile("\"x\" public " + rule + "\n"));
        QCOMPARE(dates(driver.collect(from, to)), expected);
    }

    void holidayRecords()
    {
        HolidayParserDriverPlan driver(writeFile("\"Weihnachten\" religious public on december 25\n\"Advent\" religious on december 1\n"));
        const HolidayList holidays = driver.collect(QDate(2024, 1, 1), QDate(2024, 12, 31));
        QCOMPARE(holidays.size(), 2);
        QCOMPARE(holidays.at(0).name(), QStringLiteral("Weihnachten"));
        QCOMPARE(holidays.at(0).description(), QStringLiteral("Weihnachten"));
        QCOMPARE(holidays.at(0).categoryList(), (QStringList{"religious", "public"}));
        QCOMPARE(holidays.at(0).dayType(), Holiday::DayOff);
        QCOMPARE(holidays.at(1).dayType(), Holiday::WorkingDay);
    }

    void header_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QStringList>("metadata"); // country, language, name, description
        QTest::addRow("full-header") << "holiday_de-by_de" << QByteArray("country \"DE-BY\"\nlanguage \"de\"\nname \"Germany, Bavaria\"\ndescription \"Bavaria\"\n")
                                     << QStringList{"DE-BY", "de", "Germany, Bavaria", "Bavaria"};
        QTest::addRow("fallback-country") << "holiday_at_de" << QByteArray("language \"de\"\n") << QStringList{"AT", "de", "", ""};
        QTest::addRow("fallback-both") << "holiday_gb-eaw_en-gb" << QByteArray("\"x\" public on may 1\n") << QStringList{"GB-EAW", "en_GB", "", ""};
        QTest::addRow("type-suffix") << "holiday_gr_el_nameday" << QByteArray() << QStringList{"GR", "el", "", ""};
        QTest::addRow("name-from-fourth-part") << "holiday_xx__thename" << QByteArray() << QStringList{"XX", "", "thename", ""};
        QTest::addRow("no-prefix") << "holidays_at_de" << QByteArray() << QStringList{"", "", "", ""};
        QTest::addRow("header-error-keeps-country") << "holiday_at_de" << QByteArray("country \"AT\" country") << QStringList{"AT", "de", "", ""};
    }
    void header()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, contents);
        QFETCH(QStringList, metadata);
        QTemporaryDir headerDir;
        const QString path = headerDir.filePath(fileName);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();
        HolidayParserDriverPlan driver(path);
        const QStringList before{driver.declaredCountryCode(), driver.declaredLanguageCode(), driver.declaredName(), driver.declaredDescription()};
        QCOMPARE(before, metadata);
        // Queries leave the header alone: a country from the file name survives.
        driver.collect(QDate(2024, 1, 1), QDate(2024, 12, 31));
        driver.collectWithSeasonsInYear(2025, GregorianCalendar);
        const QStringList after{driver.declaredCountryCode(), driver.declaredLanguageCode(), driver.declaredName(), driver.declaredDescription()};
        QCOMPARE(after, metadata);
    }

    void missingFile()
    {
        HolidayParserDriverPlan driver(dir.filePath(QStringLiteral("holiday_zz_en")));
        QVERIFY(driver.declaredCountryCode().isEmpty());
        QVERIFY(driver.collect(QDate(2024, 1, 1), QDate(2024, 12, 31)).isEmpty());
        QCOMPARE(driver.collectWithSeasonsInYear(2024, GregorianCalendar).size(), 4);
    }

    // A date with an explicit year comes once per query, however many years the
    // window spans; a date from a day number is evaluated in every pass, also
    // in the pass after the window whose day lies in it.
    void explicitYearOncePerQuery()
    {
        HolidayParserDriverPlan driver(writeFile("\"once\" public on 27.10.2010\n\"late\" public on 31.12.2010 length 3\n"
                                                 "\"eve\" public on ([january 1] - 1)\n"));
        QCOMPARE(dates(driver.collect(QDate(2009, 1, 1), QDate(2012, 12, 31))),
                 (QStringList{"2010-10-27", "2010-12-31+3", "2009-12-31", "2010-12-31", "2011-12-31", "2012-12-31"}));
        // The three-day holiday that starts before the window still overlaps it.
        QCOMPARE(dates(driver.collect(QDate(2011, 1, 1), QDate(2011, 1, 31))), (QStringList{"2010-12-31+3"}));
    }

    // A date whose explicit year lies after the window may still reach into it
    // through its offset; it comes once, in the window's last pass.
    void explicitYearAfterWindow_data()
    {
        QTest::addColumn<QByteArray>("rule");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("expected");
        QTest::addRow("eve-in-year") << QByteArray("on 1.1.2025 minus 1 day") << QDate(2024, 1, 1) << QDate(2024, 12, 31) << QStringList{"2024-12-31"};
        QTest::addRow("eve-on-the-day") << QByteArray("on 1.1.2025 minus 1 day") << QDate(2024, 12, 31) << QDate(2024, 12, 31) << QStringList{"2024-12-31"};
        QTest::addRow("eve-two-years") << QByteArray("on january 2 2025 minus 2 days") << QDate(2023, 1, 1) << QDate(2024, 12, 31) << QStringList{"2024-12-31"};
        QTest::addRow("length-into-window") << QByteArray("on 1.1.2024 minus 2 days length 3") << QDate(2023, 12, 31) << QDate(2023, 12, 31) << QStringList{"2023-12-30+3"};
        QTest::addRow("far-after") << QByteArray("on 1.1.2030 minus 1 day") << QDate(2024, 1, 1) << QDate(2024, 12, 31) << QStringList{};
        QTest::addRow("hijri-eve") << QByteArray("hijri on 1.1.1446 minus 1 day") << QDate(2024, 7, 1) << QDate(2024, 7, 7) << QStringList{"2024-07-07"};
    }
    void explicitYearAfterWindow()
    {
        QFETCH(QByteArray, rule);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, expected);
        HolidayParserDriverPlan driver(writeFile("\"x\" public " + rule + "\n"));
        QCOMPARE(dates(driver.collect(from, to)), expected);
    }

    // A year computed from the pass's year names another year in every pass,
    // and the passes of the years around the window give the days that fall
    // into it; only a year that stays the same names a single day, added once.
    void yearsOfDates_data()
    {
        QTest::addColumn<QByteArray>("rule");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("expected");
        QTest::addRow("eve-of-year-plus-one") << QByteArray("on 31.12.year-1 plus 1 day") << QDate(2024, 1, 1) << QDate(2025, 12, 31) << QStringList{"2024-01-01", "2025-01-01"};
        QTest::addRow("next-year-two-years") << QByteArray("on 1.1.year+1") << QDate(2023, 1, 1) << QDate(2024, 12, 31) << QStringList{"2023-01-01", "2024-01-01"};
        QTest::addRow("next-year-across-new-year") << QByteArray("on 1.1.year+1") << QDate(2023, 12, 1) << QDate(2024, 1, 31) << QStringList{"2024-01-01"};
        QTest::addRow("last-year") << QByteArray("on 31.12.year-1") << QDate(2023, 1, 1) << QDate(2024, 12, 31) << QStringList{"2023-12-31", "2024-12-31"};
        QTest::addRow("slash-form") << QByteArray("on 12/31/(year - 1)") << QDate(2023, 1, 1) << QDate(2024, 12, 31) << QStringList{"2023-12-31", "2024-12-31"};
        QTest::addRow("month-name-day-year") << QByteArray("on december 31 (year - 1)") << QDate(2023, 1, 1) << QDate(2024, 12, 31) << QStringList{"2023-12-31", "2024-12-31"};
        QTest::addRow("day-month-name-year") << QByteArray("on 31 december (year - 1)") << QDate(2023, 1, 1) << QDate(2024, 12, 31) << QStringList{"2023-12-31", "2024-12-31"};
        QTest::addRow("day-dot-month-name-year") << QByteArray("on 31.december (year - 1)") << QDate(2023, 1, 1) << QDate(2024, 12, 31) << QStringList{"2023-12-31", "2024-12-31"};
        QTest::addRow("bracketed-date-in-year") << QByteArray("on 1.1.([january 1] - [january 1] + year)") << QDate(2023, 1, 1) << QDate(2024, 12, 31) << QStringList{"2023-01-01", "2024-01-01"};
        QTest::addRow("written-year") << QByteArray("on 27.10.2010") << QDate(2009, 1, 1) << QDate(2012, 12, 31) << QStringList{"2010-10-27"};
        QTest::addRow("written-year-slash") << QByteArray("on 10/27/2010") << QDate(2009, 1, 1) << QDate(2012, 12, 31) << QStringList{"2010-10-27"};
        QTest::addRow("written-year-month-name") << QByteArray("on october 27 2010") << QDate(2009, 1, 1) << QDate(2012, 12, 31) << QStringList{"2010-10-27"};
        QTest::addRow("written-year-day-month-name") << QByteArray("on 27 october 2010") << QDate(2009, 1, 1) << QDate(2012, 12, 31) << QStringList{"2010-10-27"};
        QTest::addRow("year-expression-without-year") << QByteArray("on 27.10.(2000 + 10)") << QDate(2009, 1, 1) << QDate(2012, 12, 31) << QStringList{"2010-10-27"};
        QTest::addRow("year-from-leapyear") << QByteArray("on 29.2.((leapyear 2024) ? 2024 : 2023)") << QDate(2023, 1, 1) << QDate(2025, 12, 31) << QStringList{"2024-02-29"};
        QTest::addRow("written-year-before-window") << QByteArray("on 31.12.2010 length 3") << QDate(2011, 1, 1) << QDate(2012, 12, 31) << QStringList{"2010-12-31+3"};
        QTest::addRow("written-year-after-window") << QByteArray("on 1.1.2025 minus 1 day") << QDate(2023, 1, 1) << QDate(2024, 12, 31) << QStringList{"2024-12-31"};
        QTest::addRow("written-year-outside") << QByteArray("on 27.10.2010") << QDate(2024, 1, 1) << QDate(2025, 12, 31) << QStringList{};
    }
    void yearsOfDates()
    {
        QFETCH(QByteArray, rule);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, expected);
        HolidayParserDriverPlan driver(writeFile("\"x\" public " + rule + "\n"));
        QCOMPARE(dates(driver.collect(from, to)), expected);
        QVERIFY2(capturedMessages.isEmpty(), qPrintable(capturedMessages.join(QLatin1Char('\n'))));
    }

    // A holiday that begins before the window and lasts into it belongs to the
    // window, whatever year of its calendar it begins in, and comes once.
    void holidaysFromEarlierYears_data()
    {
        QTest::addColumn<QByteArray>("rule");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("expected");
        QTest::addRow("date") << QByteArray("on december 23 length 14 days") << QDate(2025, 1, 2) << QDate(2025, 1, 2) << QStringList{"2024-12-23+14"};
        QTest::addRow("date-last-day") << QByteArray("on december 23 length 14 days") << QDate(2025, 1, 5) << QDate(2025, 1, 5) << QStringList{"2024-12-23+14"};
        QTest::addRow("date-day-after") << QByteArray("on december 23 length 14 days") << QDate(2025, 1, 6) << QDate(2025, 1, 6) << QStringList{};
        QTest::addRow("date-whole-year") << QByteArray("on december 23 length 14 days") << QDate(2025, 1, 1) << QDate(2025, 12, 31) << QStringList{"2024-12-23+14", "2025-12-23+14"};
        QTest::addRow("date-two-years") << QByteArray("on december 23 length 14 days") << QDate(2024, 1, 1) << QDate(2025, 12, 31) << QStringList{"2023-12-23+14", "2024-12-23+14", "2025-12-23+14"};
        QTest::addRow("easter") << QByteArray("on easter plus 250 days length 30 days") << QDate(2025, 1, 4) << QDate(2025, 1, 4) << QStringList{"2024-12-06+30"};
        QTest::addRow("pascha") << QByteArray("on pascha plus 230 days length 30 days") << QDate(2025, 1, 19) << QDate(2025, 1, 19) << QStringList{"2024-12-21+30"};
        QTest::addRow("weekday-in-month") << QByteArray("on last monday in december length 10 days") << QDate(2025, 1, 8) << QDate(2025, 1, 8) << QStringList{"2024-12-30+10"};
        QTest::addRow("relative-weekday") << QByteArray("on monday after december 24 length 14 days") << QDate(2025, 1, 2) << QDate(2025, 1, 2) << QStringList{"2024-12-30+14"};
        QTest::addRow("expression") << QByteArray("on ([december 24] + 1) length 10 days") << QDate(2025, 1, 3) << QDate(2025, 1, 3) << QStringList{"2024-12-25+10"};
        QTest::addRow("shift") << QByteArray("on december 28 shift to monday if saturday length 5 days") << QDate(2025, 1, 2) << QDate(2025, 1, 2) << QStringList{"2024-12-30+5"};
        QTest::addRow("length-from-year") << QByteArray("on december 23 length ((year > 2000) ? 14 : 1)") << QDate(2025, 1, 2) << QDate(2025, 1, 2) << QStringList{"2024-12-23+14"};
        QTest::addRow("several-years-long") << QByteArray("on december 1 length 800 days") << QDate(2026, 6, 1) << QDate(2026, 6, 1) << QStringList{"2024-12-01+800", "2025-12-01+800"};
        QTest::addRow("julian") << QByteArray("julian on december 30 length 5 days") << QDate(2025, 1, 15) << QDate(2025, 1, 15) << QStringList{"2025-01-12+5"};
        QTest::addRow("hijri") << QByteArray("hijri on thualhijjah 25 length 10 days") << QDate(2025, 6, 28) << QDate(2025, 6, 28) << QStringList{"2025-06-22+10"};
        QTest::addRow("coptic") << QByteArray("coptic on koujinabot 1 length 10 days") << QDate(2025, 9, 12) << QDate(2025, 9, 12) << QStringList{"2025-09-06+10"};
        QTest::addRow("ethiopian") << QByteArray("ethiopian on pagumen 1 length 10 days") << QDate(2025, 9, 12) << QDate(2025, 9, 12) << QStringList{"2025-09-06+10"};
        QTest::addRow("indian-national") << QByteArray("indiannational on phalgun 25 length 10 days") << QDate(2025, 3, 23) << QDate(2025, 3, 23) << QStringList{"2025-03-16+10"};
        // Neither a rule that gives the same day in every year nor a written
        // year may add it twice.
        QTest::addRow("day-number-once") << QByteArray("on (2460675) length 5 days") << QDate(2025, 1, 1) << QDate(2025, 1, 31) << QStringList{"2024-12-30+5"};
        QTest::addRow("written-year-once") << QByteArray("on 30.12.2024 length 5 days") << QDate(2025, 1, 1) << QDate(2025, 1, 31) << QStringList{"2024-12-30+5"};
        // What a pass of the year before gives inside the window is part of it.
        QTest::addRow("offset-into-window") << QByteArray("on december 31 plus 1 day") << QDate(2025, 1, 1) << QDate(2025, 1, 31) << QStringList{"2025-01-01"};
    }
    void holidaysFromEarlierYears()
    {
        QFETCH(QByteArray, rule);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, expected);
        // A rule longer than a day elsewhere in the file lets every rule be
        // evaluated for the year before.
        HolidayParserDriverPlan driver(writeFile("\"x\" public " + rule + "\n\"y\" school on march 1 length 2 days\n"));
        HolidayList holidays = driver.collect(from, to);
        holidays.erase(std::remove_if(holidays.begin(), holidays.end(), [](const Holiday &holiday) { return holiday.name() == QLatin1String("y"); }),
                       holidays.end());
        QCOMPARE(dates(holidays), expected);
        QVERIFY2(capturedMessages.isEmpty(), qPrintable(capturedMessages.join(QLatin1Char('\n'))));
    }

    // The passes of earlier years run only for files that have a rule whose
    // days last into the next year, counted through a syntax error at the end
    // of the file; a length the compiler cannot see looks ten years back.
    void earlierPassesOnlyForLongRules_data()
    {
        QTest::addColumn<QByteArray>("rules");
        QTest::addColumn<int>("passes");
        QTest::addRow("one-day-rules") << QByteArray("\"a\" public on may 1\n\"b\" public on easter length 1\n") << 1;
        QTest::addRow("two-days") << QByteArray("\"a\" public on may 1 length 2\n") << 1;
        QTest::addRow("into-next-year") << QByteArray("\"a\" public on december 31 length 2\n") << 2;
        QTest::addRow("a-year-and-a-day") << QByteArray("\"a\" public on may 1 length 356\n") << 2;
        QTest::addRow("two-years-and-a-day") << QByteArray("\"a\" public on may 1 length 732\n") << 3;
        QTest::addRow("absurd-length") << QByteArray("\"a\" public on may 1 length 100000000\n") << 11;
        QTest::addRow("length-from-year") << QByteArray("\"a\" public on may 1 length (year - 2020)\n") << 11;
        QTest::addRow("length-of-year-condition") << QByteArray("\"a\" public on december 1 length ((year == 2019) ? 800 : 14)\n") << 4;
    }
    void earlierPassesOnlyForLongRules()
    {
        QFETCH(QByteArray, rules);
        QFETCH(int, passes);
        HolidayParserDriverPlan driver(writeFile(rules + "\"end\"\n"));
        capturedMessages.clear();
        driver.collect(QDate(2024, 1, 1), QDate(2024, 12, 31));
        QCOMPARE(capturedMessages.size(), passes);
    }

    // A reference finds only days the working calendar accepted, in the
    // window or not.
    void namedReferencesSeeKeptDays_data()
    {
        QTest::addColumn<QByteArray>("rules");
        QTest::addColumn<QStringList>("expected");
        QTest::addRow("rejected-day") << QByteArray("\"A\" public on january 1 minus 2500000 days\n\"B\" public on ([\"A\"] + 2500000)\n") << QStringList{};
        QTest::addRow("day-outside-window") << QByteArray("\"A\" public on december 31 plus 1 day\n\"B\" public on ([\"A\"] - 1)\n") << QStringList{"A 2024-01-01", "B 2024-12-31"};
    }
    void namedReferencesSeeKeptDays()
    {
        QFETCH(QByteArray, rules);
        QFETCH(QStringList, expected);
        HolidayParserDriverPlan driver(writeFile(rules));
        QStringList found;
        for (const Holiday &holiday : driver.collect(QDate(2024, 1, 1), QDate(2024, 12, 31))) {
            found.append(holiday.name() + QLatin1Char(' ') + holiday.observedStartDate().toString(Qt::ISODate));
        }
        QCOMPARE(found, expected);
    }

    // A named reference resolves against the current pass: a one-day query
    // agrees with the year's list, and each year of a window finds its own date.
    void namedReferences()
    {
        HolidayParserDriverPlan driver(writeFile("\"Pfingstsonntag\" religious on easter plus 49 days\n"
                                                 "\"Pfingstmontag\" public on ([\"Pfingstsonntag\"]) plus 1 day\n"
                                                 "\"Vorwärts\" public on ([\"Später\"]) plus 1\n"
                                                 "\"Später\" public on may 1\n"));
        QCOMPARE(dates(driver.collect(QDate(2024, 5, 20), QDate(2024, 5, 20))), QStringList{"2024-05-20"});
        QCOMPARE(dates(driver.collect(QDate(2023, 1, 1), QDate(2024, 12, 31))),
                 (QStringList{"2023-05-28", "2023-05-29", "2023-05-01", "2024-05-19", "2024-05-20", "2024-05-01"}));
    }

    // A holiday written with one explicit date per year is found by the line of
    // the year evaluated, whether the query is one day, one year or several.
    void namedReferencesToExplicitYears_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("expected");
        QTest::addRow("middle-year") << QDate(2026, 1, 1) << QDate(2026, 12, 31) << QStringList{"2026-02-16", "2026-02-15"};
        QTest::addRow("first-year") << QDate(2015, 1, 1) << QDate(2015, 12, 31) << QStringList{"2015-02-18", "2015-02-17"};
        QTest::addRow("last-year") << QDate(2040, 1, 1) << QDate(2040, 12, 31) << QStringList{"2040-02-11", "2040-02-10"};
        QTest::addRow("one-day") << QDate(2026, 2, 15) << QDate(2026, 2, 15) << QStringList{"2026-02-15"};
        QTest::addRow("three-years") << QDate(2025, 1, 1) << QDate(2027, 12, 31) << QStringList{"2026-02-16", "2026-02-15"};
        QTest::addRow("year-without-line") << QDate(2030, 1, 1) << QDate(2030, 12, 31) << QStringList{};
    }
    void namedReferencesToExplicitYears()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, expected);
        HolidayParserDriverPlan driver(writeFile("\"Eve\" public on 18.2.2015\n"
                                                 "\"Eve\" public on 16.2.2026\n"
                                                 "\"Eve\" public on 11.2.2040\n"
                                                 "\"Day before\" public on ((year != 2030) ? ([\"Eve\"] - 1) : noop)\n"));
        QCOMPARE(dates(driver.collect(from, to)), expected);
    }

    void collectRepeatedly()
    {
        HolidayParserDriverPlan driver(writeFile("\"a\" public on may 1\n"));
        QCOMPARE(dates(driver.collect(QDate(2023, 1, 1), QDate(2023, 12, 31))), QStringList{"2023-05-01"});
        QCOMPARE(dates(driver.collect(QDate(2024, 1, 1), QDate(2024, 12, 31))), QStringList{"2024-05-01"});
        QVERIFY(driver.collect(QDate(), QDate(2024, 12, 31)).isEmpty());
    }

    // The season loop runs up to the last year QDate can hold and stops there.
    void seasonsAtTheEndsOfTheDateRange_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addRow("last-day") << QDate(INT_MAX, 12, 31) << QDate(INT_MAX, 12, 31);
        QTest::addRow("last-year") << QDate(INT_MAX, 1, 1) << QDate(INT_MAX, 12, 31);
        QTest::addRow("first-year") << QDate(INT_MIN, 1, 1) << QDate(INT_MIN, 12, 31);
    }
    void seasonsAtTheEndsOfTheDateRange()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QVERIFY(from.isValid() && to.isValid());
        HolidayParserDriverPlan driver(writeFile("\"a\" public on may 1\n"));
        QVERIFY(driver.collectWithSeasons(from, to).isEmpty());
        QVERIFY(driver.collectWithSeasonsOn(to).isEmpty());
    }

    void seasons()
    {
        HolidayParserDriverPlan driver(writeFile("\"Equinox party\" seasonal public religious on march 20\n\"a\" public on june 1\n"));
        const HolidayList all = driver.collectWithSeasons(QDate(2024, 1, 1), QDate(2024, 12, 31));
        QCOMPARE(dates(all), (QStringList{"2024-03-20", "2024-03-20", "2024-06-01", "2024-06-20", "2024-09-22", "2024-12-21"}));
        QCOMPARE(dates(driver.collectWithSeasonsOn(QDate(2024, 3, 20))), (QStringList{"2024-03-20", "2024-03-20"}));
        QCOMPARE(dates(driver.collectInCategory(QDate(2024, 1, 1), QDate(2024, 12, 31), QStringLiteral("seasonal"))),
                 (QStringList{"2024-03-20", "2024-03-20", "2024-06-20", "2024-09-22", "2024-12-21"}));
        // Listed once although two of its categories match neither or both.
        QCOMPARE(dates(driver.collectInCategory(QDate(2024, 1, 1), QDate(2024, 12, 31), QStringLiteral("religious"))),
                 QStringList{"2024-03-20"});
        QVERIFY(driver.collectInCategory(QDate(2024, 1, 1), QDate(2024, 12, 31), QString()).isEmpty());
        QVERIFY(driver.collectWithSeasons(QDate(2024, 1, 1), QDate()).isEmpty());
        QVERIFY(driver.collectWithSeasonsInYear(0, GregorianCalendar).isEmpty());
        QVERIFY(driver.collectWithSeasonsInYear(10000, GregorianCalendar).isEmpty());
        // Hijri 1445 runs from 19 July 2023 to 7 July 2024: two file holidays, four seasons.
        QCOMPARE(dates(driver.collectWithSeasonsInYear(1445, HijriCalendar)),
                 (QStringList{"2023-09-23", "2023-12-22", "2024-03-20", "2024-03-20", "2024-06-01", "2024-06-20"}));
    }

    // The sort of the season queries must give std::sort's order, holidays of one
    // day included, for lists long enough that std::sort does not keep them in
    // place; every holiday has its own name, so any difference in order shows.
    void sortByStartDateIsStdSort_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("days");
        QTest::addRow("short") << 15 << 3;
        QTest::addRow("one-day") << 200 << 1;
        QTest::addRow("few-days") << 5000 << 7;
        QTest::addRow("century") << 6500 << 36500;
    }

    void sortByStartDateIsStdSort()
    {
        QFETCH(int, count);
        QFETCH(int, days);
        HolidayList holidays;
        quint32 state = 12345;
        for (int i = 0; i < count; ++i) {
            state = state * 1103515245u + 12345u; // a fixed pseudo-random order
            Holiday holiday;
            HolidayData &data = HolidayWriter::data(holiday);
            data.observedDate = QDate(2000, 1, 1).addDays((state >> 8) % quint32(days));
            data.name = QString::number(i);
            holidays.append(holiday);
        }
        HolidayList expected = holidays;
        std::sort(expected.begin(), expected.end());
        sortByStartDate(holidays);
        QStringList expectedNames, names;
        for (int i = 0; i < count; ++i) {
            expectedNames.append(expected.at(i).name());
            names.append(holidays.at(i).name());
        }
        QCOMPARE(names, expectedNames);
    }

    // Rules whose date no year of their calendar has, or whose length is
    // absurd, are reported at the rule; their look-alikes that do give days
    // are not.
    void checkHolidayFileFindsRulesWithoutDays_data()
    {
        QTest::addColumn<QByteArray>("rule");
        QTest::addColumn<QString>("problem");
        const QString never = QStringLiteral("; the rule never gives a day");
        QTest::newRow("30 february") << QByteArray("on february 30")
                                     << QStringLiteral("there is no day 30 in month 2 of the gregorian calendar") + never;
        QTest::newRow("31.4.") << QByteArray("on 31.4.")
                               << QStringLiteral("there is no day 31 in month 4 of the gregorian calendar") + never;
        QTest::newRow("13/45") << QByteArray("on 13/45")
                               << QStringLiteral("there is no month 13 in the gregorian calendar") + never;
        QTest::newRow("29.2.2023") << QByteArray("on 29.2.2023")
                                   << QStringLiteral("there is no day 29 in month 2 of 2023 in the gregorian calendar")
                + never;
        QTest::newRow("julian 30 february") << QByteArray("julian on february 30")
                                            << QStringLiteral("there is no day 30 in month 2 of the julian calendar")
                + never;
        QTest::newRow("weekday in month 13") << QByteArray("on first monday in 13")
                                             << QStringLiteral("there is no month 13 in the gregorian calendar") + never;
        QTest::newRow("weekday before 31 february")
            << QByteArray("on monday before february 31")
            << QStringLiteral("there is no day 31 in month 2 of the gregorian calendar") + never;
        QTest::newRow("hijri muharram 31") << QByteArray("hijri on muharram 31")
                                           << QStringLiteral("there is no day 31 in month 1 of the hijri calendar")
                + never;
        QTest::newRow("hebrew heshvan 31") << QByteArray("hebrew on heshvan 31")
                                           << QStringLiteral("there is no day 31 in month 2 of the hebrew calendar")
                + never;
        QTest::newRow("jalali mehr 31") << QByteArray("jalali on mehr 31")
                                        << QStringLiteral("there is no day 31 in month 7 of the jalali calendar")
                + never;
        QTest::newRow("length 100000000")
            << QByteArray("on may 2 length 100000000 days")
            << QStringLiteral("a length of 100000000 days, more than four years (1461 days)");
        QTest::newRow("easter length 0") << QByteArray("on easter length 0 days")
                                         << QStringLiteral("a length of 0 days gives no day");
        QTest::newRow("length -3") << QByteArray("on may 2 length (0 - 3)")
                                   << QStringLiteral("a length of -3 days gives no day");
        QTest::newRow("29 february") << QByteArray("on february 29") << QString();
        QTest::newRow("29.2.2024") << QByteArray("on 29.2.2024") << QString();
        QTest::newRow("length 1461") << QByteArray("on may 2 length 1461 days") << QString();
        QTest::newRow("hijri dhu al-hijjah 30") << QByteArray("hijri on thualhijjah 30") << QString();
        QTest::newRow("coptic epagomenal 6") << QByteArray("coptic on koujinabot 6") << QString();
        QTest::newRow("hebrew heshvan 30") << QByteArray("hebrew on heshvan 30") << QString();
        QTest::newRow("hebrew adar i 30") << QByteArray("hebrew on adari 30") << QString();
        QTest::newRow("hebrew adar ii 29") << QByteArray("hebrew on adarii 29") << QString();
        QTest::newRow("jalali esfand 30") << QByteArray("jalali on esfand 30") << QString();
        QTest::newRow("noop") << QByteArray("on ((year >= 2019) ? [may 9] : noop)") << QString();
        QTest::newRow("missing reference") << QByteArray("on ([\"nowhere\"])") << QString();
        QTest::newRow("day by year") << QByteArray("on february ((leapyear year) ? 29 : 28)") << QString();
    }

    void checkHolidayFileFindsRulesWithoutDays()
    {
        QFETCH(QByteArray, rule);
        QFETCH(QString, problem);
        const QString path = writeFile("\"a\" public on may 1\n  \"b\" public " + rule + "\n");
        const QList<HolidayFileProblem> problems = checkHolidayFile(path, 2020, 2030);
        QStringList messages;
        for (const HolidayFileProblem &found : problems) {
            messages.append(QStringLiteral("%1:%2: %3").arg(found.line).arg(found.column).arg(found.message));
        }
        QCOMPARE(messages, problem.isEmpty() ? QStringList() : QStringList{QStringLiteral("2:3: ") + problem});
    }

    // A misused Easter or Pascha is reported at its word in the rule, not at
    // the token after the rule.
    void easterMisuseAtTheRule_data()
    {
        QTest::addColumn<QByteArray>("rule");
        QTest::addColumn<int>("column");
        QTest::addRow("easter") << QByteArray("hijri on easter") << 21;
        QTest::addRow("easter-with-offset") << QByteArray("hijri on easter plus 2 days length 2") << 21;
        QTest::addRow("pascha") << QByteArray("coptic on pascha") << 22;
        QTest::addRow("bracketed") << QByteArray("hijri on ([easter])") << 23;
    }
    void easterMisuseAtTheRule()
    {
        QFETCH(QByteArray, rule);
        QFETCH(int, column);
        const QString path = writeFile("\"a\" public on may 1\n\"b\" public " + rule + "\n\"c\" public on may 2\n");
        const QList<HolidayFileProblem> problems = checkHolidayFile(path, 2024, 2024);
        QCOMPARE(problems.size(), 1);
        QCOMPARE(problems.first().line, 2);
        QCOMPARE(problems.first().column, column);
    }

    void checkHolidayFileReportsEveryYear()
    {
        const QString path = writeFile("\"a\" public on may 1\n\"b\" public julian on ((year == 2030) ? [easter] : noop)\n");
        const QList<HolidayFileProblem> problems = checkHolidayFile(path, 2020, 2040);
        QCOMPARE(problems.size(), 1);
        QCOMPARE(problems.first().message, QStringLiteral("Can only use Easter in Gregorian event rule"));
        QCOMPARE(problems.first().line, 2);
        QVERIFY(checkHolidayFile(dir.filePath(QStringLiteral("missing")), 2020, 2020).first().message.startsWith(QLatin1String("cannot read")));
    }

    // A day worked by decree is never a day off, so "workday" beside "public"
    // is a contradiction, reported at the rule's name whatever the order of
    // the words; "workday" beside any other category is fine.
    void checkHolidayFileFindsWorkdayDaysOff_data()
    {
        QTest::addColumn<QByteArray>("categories");
        QTest::addColumn<bool>("reported");
        QTest::newRow("public workday") << QByteArray("public workday") << true;
        QTest::newRow("workday religious public") << QByteArray("workday religious public") << true;
        QTest::newRow("workday") << QByteArray("workday") << false;
        QTest::newRow("civil workday") << QByteArray("civil workday") << false;
        QTest::newRow("public") << QByteArray("public") << false;
    }

    void checkHolidayFileFindsWorkdayDaysOff()
    {
        QFETCH(QByteArray, categories);
        QFETCH(bool, reported);
        const QString path = writeFile("\"a\" public on may 1\n  \"b\" " + categories + " on 27.4.2024\n");
        QStringList messages;
        for (const HolidayFileProblem &found : checkHolidayFile(path, 2020, 2030)) {
            messages.append(QStringLiteral("%1:%2: %3").arg(found.line).arg(found.column).arg(found.message));
        }
        const QString problem = QStringLiteral(
            "2:3: the categories public and workday together: a day worked by decree is never a day off");
        QCOMPARE(messages, reported ? QStringList{problem} : QStringList());
        // The day keeps the day type "public" gives it.
        const HolidayList holidays = HolidayRegion(QFileInfo(path)).rawHolidays(QDate(2024, 4, 27), QDate(2024, 4, 27));
        QCOMPARE(holidays.size(), 1);
        QCOMPARE(holidays.first().dayType(), categories.contains("public") ? Holiday::DayOff : Holiday::WorkingDay);
    }
};

QTEST_GUILESS_MAIN(PlanDriverTest)
#include "plandrivertest.moc"
