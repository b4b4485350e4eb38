#include "astroseasons.h"

#include <QtTest>

#include <climits>

using namespace Festrel;

Q_DECLARE_METATYPE(Festrel::AstroSeasons::Season)

class AstroSeasonsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void seasonDate_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<AstroSeasons::Season>("season");
        QTest::addColumn<QDate>("expected");
        QTest::addRow("2000-march") << 2000 << AstroSeasons::MarchEquinox << QDate(2000, 3, 20);
        QTest::addRow("2000-june") << 2000 << AstroSeasons::JuneSolstice << QDate(2000, 6, 21);
        QTest::addRow("2000-september") << 2000 << AstroSeasons::SeptemberEquinox << QDate(2000, 9, 22);
        QTest::addRow("2000-december") << 2000 << AstroSeasons::DecemberSolstice << QDate(2000, 12, 21);
        QTest::addRow("2024-march") << 2024 << AstroSeasons::MarchEquinox << QDate(2024, 3, 20);
        QTest::addRow("2024-june") << 2024 << AstroSeasons::JuneSolstice << QDate(2024, 6, 20);
        QTest::addRow("2024-september") << 2024 << AstroSeasons::SeptemberEquinox << QDate(2024, 9, 22);
        QTest::addRow("2024-december") << 2024 << AstroSeasons::DecemberSolstice << QDate(2024, 12, 21);
        // Independently published instants (UTC): 2025-03-20 09:01, 2030-06-21 07:31, 2100-12-21 20:51 TT.
        QTest::addRow("2025-march") << 2025 << AstroSeasons::MarchEquinox << QDate(2025, 3, 20);
        QTest::addRow("2030-june") << 2030 << AstroSeasons::JuneSolstice << QDate(2030, 6, 21);
        QTest::addRow("2100-december") << 2100 << AstroSeasons::DecemberSolstice << QDate(2100, 12, 21);
        // Year 1000 still uses the early table, 1001 the modern one.
        QTest::addRow("1000-early-table") << 1000 << AstroSeasons::MarchEquinox << QDate(1000, 3, 20);
        QTest::addRow("1001-modern-table") << 1001 << AstroSeasons::MarchEquinox << QDate(1001, 3, 21);
        // Before 1 AD the result lies in the year asked for (1 BC is -1, as in QDate),
        // one tropical year before 1 AD's; proleptic Gregorian dates.
        QTest::addRow("1bc-march") << -1 << AstroSeasons::MarchEquinox << QDate(-1, 3, 20);
        QTest::addRow("1ad-march") << 1 << AstroSeasons::MarchEquinox << QDate(1, 3, 21);
        QTest::addRow("500bc-june") << -500 << AstroSeasons::JuneSolstice << QDate(-500, 6, 24);
        QTest::addRow("none") << 2024 << AstroSeasons::None << QDate();
        QTest::addRow("out-of-enum") << 2024 << static_cast<AstroSeasons::Season>(17) << QDate();
        QTest::addRow("negative-enum") << 2024 << static_cast<AstroSeasons::Season>(-1) << QDate();
        QTest::addRow("year-0") << 0 << AstroSeasons::MarchEquinox << QDate();
    }
    void seasonDate()
    {
        QFETCH(int, year);
        QFETCH(AstroSeasons::Season, season);
        QFETCH(QDate, expected);
        QCOMPARE(AstroSeasons::seasonDate(season, year), expected);
    }

    void everyYearStaysInItsYear()
    {
        // Over the era boundary and the range the library is meant for, every
        // season lands in its own month of the year asked for.
        const int months[4] = {6, 12, 3, 9};
        for (int year = -2000; year <= 4000; ++year) {
            if (year == 0) {
                continue;
            }
            for (int s = 0; s < 4; ++s) {
                const QDate date = AstroSeasons::seasonDate(AstroSeasons::Season(s), year);
                QVERIFY2(date.isValid() && date.year() == year, qPrintable(QString::number(year)));
                QVERIFY2(date.month() == months[s] || date.month() == months[s] - 1 || date.month() == months[s] + 1,
                         qPrintable(date.toString(Qt::ISODate)));
                QCOMPARE(AstroSeasons::seasonAtDate(date), AstroSeasons::Season(s));
            }
        }
    }

    void extremeYears()
    {
        // Far outside the useful range: a date or an invalid date, never undefined behaviour.
        for (int year : {INT_MIN, -1000000, 10000, 1000000, INT_MAX}) {
            const QDate date = AstroSeasons::seasonDate(AstroSeasons::MarchEquinox, year);
            Q_UNUSED(date);
            AstroSeasons::seasonAtDate(QDate(year, 3, 20));
        }
    }

    void seasonAtDate_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<AstroSeasons::Season>("season");
        QTest::addColumn<QString>("name");
        QTest::addRow("june-solstice") << QDate(2024, 6, 20) << AstroSeasons::JuneSolstice << "June Solstice";
        QTest::addRow("day-after") << QDate(2024, 6, 21) << AstroSeasons::None << QString();
        QTest::addRow("march") << QDate(2024, 3, 20) << AstroSeasons::MarchEquinox << "March Equinox";
        QTest::addRow("september") << QDate(2024, 9, 22) << AstroSeasons::SeptemberEquinox << "September Equinox";
        QTest::addRow("december") << QDate(2024, 12, 21) << AstroSeasons::DecemberSolstice << "December Solstice";
        QTest::addRow("1bc") << QDate(-1, 3, 20) << AstroSeasons::MarchEquinox << "March Equinox";
        QTest::addRow("invalid") << QDate() << AstroSeasons::None << QString();
    }
    void seasonAtDate()
    {
        QFETCH(QDate, date);
        QFETCH(AstroSeasons::Season, season);
        QFETCH(QString, name);
        QCOMPARE(AstroSeasons::seasonAtDate(date), season);
        QCOMPARE(AstroSeasons::seasonNameAtDate(date), name);
    }

    void seasonName()
    {
        QCOMPARE(AstroSeasons::seasonName(AstroSeasons::MarchEquinox), QStringLiteral("March Equinox"));
        QVERIFY(AstroSeasons::seasonName(AstroSeasons::None).isNull());
        QVERIFY(AstroSeasons::seasonName(static_cast<AstroSeasons::Season>(42)).isNull());
    }
};

QTEST_GUILESS_MAIN(AstroSeasonsTest)
#include "astroseasonstest.moc"
