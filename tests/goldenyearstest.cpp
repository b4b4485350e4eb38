// Golden years: for a few regions and years, tests/data/golden/<code>_<year>.tsv
// holds the holidays of that year, checked by hand against the law, in the
// tab-separated form of the festrel program's holidays command without seasons
// (start, end, days, day type, categories, name; sorted by start date, holidays
// of one day in file order). A change of a holiday file or of the engine that
// alters one of these years shows up here line by line.

#include "holiday.h"
#include "holidayparserdriverplan_p.h"

#include <QtTest>

#include <algorithm>

using namespace Festrel;

namespace
{
const QString goldenDir = QStringLiteral(FESTREL_TEST_DATA "/golden");
const QString planDir = QStringLiteral(FESTREL_TEST_DATA "/../../library/data/plan2");

QStringList tsvLines(HolidayList holidays)
{
    std::stable_sort(holidays.begin(), holidays.end());
    QStringList lines;
    for (const Holiday &holiday : holidays) {
        lines << QStringList{
            holiday.observedStartDate().toString(Qt::ISODate),
            holiday.observedEndDate().toString(Qt::ISODate),
            QString::number(holiday.duration()),
            holiday.dayType() == Holiday::DayOff ? QStringLiteral("DayOff") : QStringLiteral("WorkingDay"),
            holiday.categoryList().join(QLatin1Char(',')),
            holiday.name(),
        }.join(QLatin1Char('\t'));
    }
    return lines;
}
} // namespace

class GoldenYearsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void year_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("year");
        const QStringList files = QDir(goldenDir).entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name);
        QVERIFY(!files.isEmpty());
        for (const QString &file : files) {
            const QString base = file.chopped(4);
            const int cut = base.lastIndexOf(QLatin1Char('_'));
            QTest::newRow(qPrintable(base)) << base.left(cut) << base.mid(cut + 1).toInt();
        }
    }

    void year()
    {
        QFETCH(QString, code);
        QFETCH(int, year);
        QFile golden(goldenDir + QLatin1Char('/') + code + QLatin1Char('_') + QString::number(year) + QLatin1String(".tsv"));
        QVERIFY(golden.open(QIODevice::ReadOnly));
        const QStringList expected = QString::fromUtf8(golden.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);

        HolidayParserDriverPlan driver(planDir + QLatin1String("/holiday_") + code);
        const QStringList actual = tsvLines(driver.collect(QDate(year, 1, 1), QDate(year, 12, 31)));
        for (int i = 0; i < std::min(expected.size(), actual.size()); ++i)
            QCOMPARE(actual.at(i), expected.at(i));
        QCOMPARE(actual.size(), expected.size());
    }
};

QTEST_GUILESS_MAIN(GoldenYearsTest)
#include "goldenyearstest.moc"
