// SPDX-License-Identifier: MIT
#include "skyevents.h"
#include "skyposition_p.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace Festrel;

namespace
{
constexpr int kindCount = 11;
const char *const kindNames[kindCount] = {"sunrise",      "sunset",       "solarNoon",        "civilDawn",
                                          "civilDusk",    "nauticalDawn", "nauticalDusk",     "astronomicalDawn",
                                          "astronomicalDusk", "moonrise", "moonset"};

bool isMoon(int kind)
{
    return kind == SkyEvents::Moonrise || kind == SkyEvents::Moonset;
}

// Largest differences from the reference that the library promises, seconds:
// the sun to 10 s up to 60 degrees of latitude and 2 minutes beyond, where
// the sun crosses its altitudes slowly; moonrise and moonset to 30 s up to 60
// degrees and 5 minutes beyond.
double tolerance(int kind, double latitude)
{
    const bool high = std::abs(latitude) > 60;
    if (isMoon(kind)) {
        return high ? 300 : 30;
    }
    return high ? 120 : 10;
}

double altitudeAt(double latitude, double longitude, int kind, qint64 msecs);

// At the poles the sun's altitude is its declination, which changes by 0.4
// degrees a day at most: there two minutes are 1.2 arcseconds, below what a
// series short of a full planetary theory gives. Beyond 60 degrees an event
// may therefore also differ by the time the sun needs to move 5 arcseconds in
// altitude at that instant.
double toleranceAt(int kind, double latitude, double longitude, qint64 msecs)
{
    const double seconds = tolerance(kind, latitude);
    if (isMoon(kind) || kind == SkyEvents::SolarNoon || std::abs(latitude) <= 60) {
        return seconds;
    }
    const double rate = std::abs(altitudeAt(latitude, longitude, kind, msecs + 60000)
                                 - altitudeAt(latitude, longitude, kind, msecs - 60000))
        / 120;
    return std::max(seconds, 5.0 / 3600 / rate);
}

// The altitude of the events of a kind, as SkyEvents puts it; for the moon
// with its mean semi-diameter, which is enough to tell a grazing moon.
double threshold(int kind)
{
    switch (kind) {
    case SkyEvents::Sunrise:
    case SkyEvents::Sunset:
        return -0.833;
    case SkyEvents::CivilDawn:
    case SkyEvents::CivilDusk:
        return -6;
    case SkyEvents::NauticalDawn:
    case SkyEvents::NauticalDusk:
        return -12;
    case SkyEvents::AstronomicalDawn:
    case SkyEvents::AstronomicalDusk:
        return -18;
    default:
        return -34.0 / 60 - 0.259;
    }
}

struct ReferenceRow {
    QString label;
    QString place;
    double latitude = 0;
    double longitude = 0;
    QString zone;
    QDate date;
    qint64 dayStart = 0; // seconds since 1970
    qint64 dayEnd = 0;
    QVector<double> events[kindCount]; // seconds after the day's start
    qint64 noon = 0;
    double sunAltitude = 0;
    double sunAzimuth = 0;
    double moonAltitude = 0;
    double moonAzimuth = 0;
    double moonFraction = 0;
    double moonPhaseAngle = 0;
};

QVector<ReferenceRow> loadReference()
{
    QVector<ReferenceRow> rows;
    QFile file(QStringLiteral(FESTREL_TEST_DATA "/skyevents/reference.tsv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return rows;
    }
    bool header = true;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        if (header) {
            header = false;
            continue;
        }
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.size() != 8 + kindCount + 7) {
            continue;
        }
        ReferenceRow row;
        row.label = f[0];
        row.place = f[1];
        row.latitude = f[2].toDouble();
        row.longitude = f[3].toDouble();
        row.zone = f[4];
        row.date = QDate::fromString(f[5], Qt::ISODate);
        row.dayStart = f[6].toLongLong();
        row.dayEnd = f[7].toLongLong();
        for (int k = 0; k < kindCount; ++k) {
            if (f[8 + k] != QLatin1String("-")) {
                for (const QString &value : f[8 + k].split(QLatin1Char(' '))) {
                    row.events[k].append(value.toDouble());
                }
            }
        }
        const int p = 8 + kindCount;
        row.noon = f[p].toLongLong();
        row.sunAltitude = f[p + 1].toDouble();
        row.sunAzimuth = f[p + 2].toDouble();
        row.moonAltitude = f[p + 3].toDouble();
        row.moonAzimuth = f[p + 4].toDouble();
        row.moonFraction = f[p + 5].toDouble();
        row.moonPhaseAngle = f[p + 6].toDouble();
        rows.append(row);
    }
    return rows;
}

const QVector<ReferenceRow> &reference()
{
    static const QVector<ReferenceRow> rows = loadReference();
    return rows;
}

// Our events of a kind as seconds after the day's start.
QVector<double> ourEvents(const SkyEvents &sky, int kind)
{
    QVector<double> seconds;
    const qint64 start = sky.dayStart().toMSecsSinceEpoch();
    for (const QDateTime &time : sky.times(SkyEvents::EventKind(kind))) {
        seconds.append((time.toMSecsSinceEpoch() - start) / 1000.0);
    }
    return seconds;
}

double altitudeAt(double latitude, double longitude, int kind, qint64 msecs)
{
    const QDateTime instant = QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
    return isMoon(kind) ? SkyEvents::moonPosition(instant, latitude, longitude).altitude
                        : SkyEvents::sunPosition(instant, latitude, longitude).altitude;
}

double altitudeAt(const ReferenceRow &row, int kind, qint64 msecs)
{
    return altitudeAt(row.latitude, row.longitude, kind, msecs);
}

// Whether an event that only one side finds is a grazing one: the body's
// altitude turns within 0.05 degrees of the event's altitude (a minute of
// the slowest motion at 80 degrees of latitude) within three hours of it, so
// that the crossings of the two series may merge or part.
bool grazing(const ReferenceRow &row, int kind, double secondsAfterStart)
{
    if (kind == SkyEvents::SolarNoon) {
        return false;
    }
    const qint64 centre = row.dayStart * 1000 + qint64(secondsAfterStart * 1000);
    const double target = threshold(kind);
    double closest = std::numeric_limits<double>::infinity();
    // The altitude's turning points near the event, from a scan by minutes.
    double previous = altitudeAt(row, kind, centre - 3 * 3600 * 1000);
    double current = altitudeAt(row, kind, centre - 3 * 3600 * 1000 + 60000);
    for (int minute = -178; minute <= 180; ++minute) {
        const double next = altitudeAt(row, kind, centre + qint64(minute) * 60000);
        if ((current - previous) * (next - current) <= 0) {
            closest = std::min(closest, std::abs(current - target));
        }
        previous = current;
        current = next;
    }
    return closest <= 0.05;
}

// Whether an unmatched event lies so near a bound of the day that the other
// side may have it on the neighbouring day.
bool nearBound(const ReferenceRow &row, int kind, double secondsAfterStart)
{
    const double length = double(row.dayEnd - row.dayStart);
    const double margin = tolerance(kind, row.latitude);
    return secondsAfterStart < margin || length - secondsAfterStart < margin;
}

struct Comparison {
    bool sameCount = true; // both sides have the same events, each matched within ten minutes
    bool excused = true; // every unmatched event is explained by grazing or a bound of the day
    double worst = 0; // seconds, over matched events
    double worstAt = 0;
    double sum = 0; // seconds, over matched events
    int matched = 0;
    bool withinTolerance = true;
};

Comparison compare(const ReferenceRow &row, int kind, const QVector<double> &ours)
{
    Comparison c;
    const QVector<double> &theirs = row.events[kind];
    c.sameCount = ours.size() == theirs.size();
    // Match each of ours with the nearest of theirs within ten minutes.
    QVector<bool> used(theirs.size(), false);
    for (double t : ours) {
        int best = -1;
        for (int i = 0; i < theirs.size(); ++i) {
            if (!used[i] && (best < 0 || std::abs(theirs[i] - t) < std::abs(theirs[best] - t))) {
                best = i;
            }
        }
        if (best >= 0 && std::abs(theirs[best] - t) <= 600) {
            used[best] = true;
            c.sum += std::abs(theirs[best] - t);
            ++c.matched;
            const qint64 at = row.dayStart * 1000 + qint64(t * 1000);
            if (std::abs(theirs[best] - t) > toleranceAt(kind, row.latitude, row.longitude, at)) {
                c.withinTolerance = false;
            }
            if (std::abs(theirs[best] - t) > c.worst) {
                c.worst = std::abs(theirs[best] - t);
                c.worstAt = t;
            }
        } else {
            c.sameCount = false;
            if (!nearBound(row, kind, t) && !grazing(row, kind, t)) {
                c.excused = false;
            }
        }
    }
    for (int i = 0; i < theirs.size(); ++i) {
        if (!used[i]) {
            c.sameCount = false;
            if (!nearBound(row, kind, theirs[i]) && !grazing(row, kind, theirs[i])) {
                c.excused = false;
            }
        }
    }
    return c;
}

SkyEvents skyOf(const ReferenceRow &row)
{
    return SkyEvents(row.latitude, row.longitude, row.date, QTimeZone(row.zone.toUtf8()));
}

double angleDifference(double a, double b)
{
    return std::abs(std::remainder(a - b, 360.0));
}
} // namespace

class SkyEventsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void invalidInput_data();
    void invalidInput();
    void moonPositionOfMeeusExample();
    void localDay_data();
    void localDay();
    void localDayRenamedZone_data();
    void localDayRenamedZone();
    void reference_data();
    void reference();
    void worstCases();
    void sunState_data();
    void sunState();
    void height();
};

void SkyEventsTest::invalidInput_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<double>("height");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const QDate day(2024, 6, 21);
    QTest::addRow("latitude-nan") << nan << 0.0 << day << QByteArray("UTC") << 0.0;
    QTest::addRow("latitude-above-90") << 90.0001 << 0.0 << day << QByteArray("UTC") << 0.0;
    QTest::addRow("latitude-below-minus-90") << -91.0 << 0.0 << day << QByteArray("UTC") << 0.0;
    QTest::addRow("longitude-above-180") << 0.0 << 180.5 << day << QByteArray("UTC") << 0.0;
    QTest::addRow("longitude-infinite") << 0.0 << -inf << day << QByteArray("UTC") << 0.0;
    QTest::addRow("height-nan") << 0.0 << 0.0 << day << QByteArray("UTC") << nan;
    QTest::addRow("invalid-date") << 0.0 << 0.0 << QDate() << QByteArray("UTC") << 0.0;
    QTest::addRow("unknown-zone") << 0.0 << 0.0 << day << QByteArray("Mars/Olympus_Mons") << 0.0;
}

void SkyEventsTest::invalidInput()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(QDate, date);
    QFETCH(QByteArray, zone);
    QFETCH(double, height);
    const SkyEvents sky(latitude, longitude, date, QTimeZone(zone), height);
    QVERIFY(!sky.isValid());
    QVERIFY(sky.events().isEmpty());
    QVERIFY(sky.times(SkyEvents::Sunrise).isEmpty());
    QVERIFY(!sky.first(SkyEvents::Moonrise).isValid());
    QVERIFY(!sky.dayStart().isValid());
    QCOMPARE(sky.sunState(), SkyEvents::None);
    QVERIFY(!sky.sunAlwaysAbove(SkyEvents::Sunrise));
    QVERIFY(!sky.sunAlwaysBelow(SkyEvents::Sunrise));
    const QDateTime instant(QDate(2024, 6, 21), QTime(12, 0), Qt::UTC);
    if (date.isValid()) {
        QVERIFY(std::isnan(SkyEvents::sunPosition(instant, latitude, longitude, height).altitude)
                || std::abs(latitude) <= 90);
    }
    QVERIFY(std::isnan(SkyEvents::moonIlluminatedFraction(QDateTime())));
    QVERIFY(std::isnan(SkyEvents::sunPosition(QDateTime(), 0, 0).altitude));
    QVERIFY(!SkyEvents().isValid());
}

// Meeus, Astronomical Algorithms, example 47.a: 1992 April 12, 0h TD.
void SkyEventsTest::moonPositionOfMeeusExample()
{
    const double jde = 2448724.5;
    const SkyPosition::Nutation n = SkyPosition::nutation(jde);
    const SkyPosition::Ecliptic moon = SkyPosition::moon(jde, n);
    const double longitude = moon.longitude - 360 * std::floor(moon.longitude / 360);
    QVERIFY2(std::abs(longitude - n.longitude - 133.162655) < 2e-6, qPrintable(QString::number(longitude, 'f', 6)));
    QVERIFY2(std::abs(moon.latitude - -3.229126) < 2e-6, qPrintable(QString::number(moon.latitude, 'f', 6)));
    QVERIFY(std::abs(moon.distance * SkyPosition::earthRadiusKm - 368409.7) < 0.1);
    // The apparent longitude with the example's Δψ of +0.004610 degrees.
    QVERIFY(std::abs(longitude - 133.167265) < 1e-4);
}

void SkyEventsTest::localDay_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<int>("hours");
    QTest::addRow("berlin-spring-forward") << QDate(2024, 3, 31) << QByteArray("Europe/Berlin") << 23;
    QTest::addRow("berlin-fall-back") << QDate(2024, 10, 27) << QByteArray("Europe/Berlin") << 25;
    // São Paulo changed its clocks at midnight: the day of spring forward
    // begins at 01:00, the eve of fall back ends an hour after its midnight.
    QTest::addRow("sao-paulo-no-midnight") << QDate(2018, 11, 4) << QByteArray("America/Sao_Paulo") << 23;
    QTest::addRow("sao-paulo-repeated-hour") << QDate(2019, 2, 16) << QByteArray("America/Sao_Paulo") << 25;
    QTest::addRow("kiritimati-plus-14") << QDate(2024, 6, 21) << QByteArray("Pacific/Kiritimati") << 24;
    QTest::addRow("utc") << QDate(2024, 6, 21) << QByteArray("UTC") << 24;
    // Ordinary days with a change of the offset just outside them, where
    // the bounds come from one offset but must not take the wrong one.
    QTest::addRow("berlin-eve-of-spring-forward") << QDate(2024, 3, 30) << QByteArray("Europe/Berlin") << 24;
    QTest::addRow("berlin-morrow-of-fall-back") << QDate(2024, 10, 28) << QByteArray("Europe/Berlin") << 24;
    QTest::addRow("new-york-morrow-of-spring-forward") << QDate(2024, 3, 11) << QByteArray("America/New_York") << 24;
    // A fixed offset without transitions, and a day before a zone's first one.
    QTest::addRow("fixed-plus-0530") << QDate(2024, 6, 21) << QByteArray("UTC+05:30") << 24;
    QTest::addRow("berlin-1850") << QDate(1850, 6, 21) << QByteArray("Europe/Berlin") << 24;
}

void SkyEventsTest::localDay()
{
    QFETCH(QDate, date);
    QFETCH(QByteArray, zone);
    QFETCH(int, hours);
    const QTimeZone tz(zone);
    const SkyEvents sky(10, 20, date, tz);
    QVERIFY(sky.isValid());
    QCOMPARE(sky.dayStart(), date.startOfDay(tz));
    QCOMPARE(sky.dayStart().secsTo(sky.dayEnd()), qint64(hours) * 3600);
    QCOMPARE(sky.dayStart().timeSpec(), Qt::UTC);
    const QVector<SkyEvents::Event> events = sky.events();
    QVERIFY(!events.isEmpty());
    for (int i = 0; i < events.size(); ++i) {
        QVERIFY(events[i].time >= sky.dayStart() && events[i].time < sky.dayEnd());
        QCOMPARE(events[i].time.timeSpec(), Qt::UTC);
        if (i > 0) {
            QVERIFY(events[i - 1].time <= events[i].time);
        }
    }
}

void SkyEventsTest::localDayRenamedZone_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QDateTime>("start");
    // Chicago's war time became peace time on 1945-08-14 at 23:00 UTC, both
    // at UTC-5 until 30 September: a transition that changes only the name,
    // inside the first day's window and just before the second one.
    QTest::addRow("day-of-the-change") << QDate(1945, 8, 14) << QDateTime(QDate(1945, 8, 14), QTime(5, 0), Qt::UTC);
    QTest::addRow("day-after") << QDate(1945, 8, 15) << QDateTime(QDate(1945, 8, 15), QTime(5, 0), Qt::UTC);
}

void SkyEventsTest::localDayRenamedZone()
{
    QFETCH(QDate, date);
    QFETCH(QDateTime, start);
    const SkyEvents sky(41.88, -87.63, date, QTimeZone("America/Chicago"));
    QVERIFY(sky.isValid());
    QCOMPARE(sky.dayStart(), start);
    QCOMPARE(sky.dayEnd(), start.addSecs(24 * 3600));
}

void SkyEventsTest::reference_data()
{
    QTest::addColumn<int>("index");
    const QVector<ReferenceRow> &rows = ::reference();
    QVERIFY2(rows.size() > 2000, "the reference table is missing or cut short");
    for (int i = 0; i < rows.size(); ++i) {
        const ReferenceRow &r = rows[i];
        QTest::addRow("%s/%s/%s", qPrintable(r.label), qPrintable(r.place), qPrintable(r.date.toString(Qt::ISODate)))
            << i;
    }
}

void SkyEventsTest::reference()
{
    QFETCH(int, index);
    const ReferenceRow &row = ::reference()[index];
    const SkyEvents sky = skyOf(row);
    QVERIFY(sky.isValid());
    // Qt's zone data and the reference's agree about the day.
    QCOMPARE(sky.dayStart().toSecsSinceEpoch(), row.dayStart);
    QCOMPARE(sky.dayEnd().toSecsSinceEpoch(), row.dayEnd);
    for (int kind = 0; kind < kindCount; ++kind) {
        const QVector<double> ours = ourEvents(sky, kind);
        const Comparison c = compare(row, kind, ours);
        auto describe = [&]() {
            QStringList a;
            QStringList b;
            for (double t : ours) {
                a << QString::number(t, 'f', 1);
            }
            for (double t : row.events[kind]) {
                b << QString::number(t, 'f', 1);
            }
            return QStringLiteral("%1: ours [%2], reference [%3]")
                .arg(QLatin1String(kindNames[kind]), a.join(QLatin1Char(' ')), b.join(QLatin1Char(' ')));
        };
        QVERIFY2(c.excused, qPrintable(describe()));
        QVERIFY2(c.withinTolerance, qPrintable(describe()));
    }
    // The sun's states, found without the events, agree with them: it stays
    // above or below an altitude exactly on the days without its crossings.
    const SkyEvents::EventKind rises[] = {SkyEvents::Sunrise, SkyEvents::CivilDawn, SkyEvents::NauticalDawn,
                                          SkyEvents::AstronomicalDawn};
    const SkyEvents::EventKind sets[] = {SkyEvents::Sunset, SkyEvents::CivilDusk, SkyEvents::NauticalDusk,
                                         SkyEvents::AstronomicalDusk};
    for (int i = 0; i < 4; ++i) {
        const bool above = sky.sunAlwaysAbove(rises[i]);
        const bool below = sky.sunAlwaysBelow(sets[i]);
        const bool crossed = !ourEvents(sky, rises[i]).isEmpty() || !ourEvents(sky, sets[i]).isEmpty();
        QVERIFY2(!(above && below), kindNames[rises[i]]);
        QVERIFY2((above || below) != crossed, kindNames[rises[i]]);
    }
    const QDateTime noon = QDateTime::fromSecsSinceEpoch(row.noon, Qt::UTC);
    QVERIFY(std::abs(SkyEvents::moonIlluminatedFraction(noon) - row.moonFraction) <= 0.005);
    QVERIFY(std::abs(SkyEvents::moonPhaseAngle(noon) - row.moonPhaseAngle) <= 0.5);
    const SkyEvents::HorizontalPosition sun = SkyEvents::sunPosition(noon, row.latitude, row.longitude);
    const SkyEvents::HorizontalPosition moon = SkyEvents::moonPosition(noon, row.latitude, row.longitude);
    QVERIFY2(std::abs(sun.altitude - row.sunAltitude) <= 0.01, qPrintable(QString::number(sun.altitude - row.sunAltitude)));
    QVERIFY2(std::abs(moon.altitude - row.moonAltitude) <= 0.01, qPrintable(QString::number(moon.altitude - row.moonAltitude)));
    // Azimuths as arcs on the sky, which shrink to nothing at the zenith;
    // at the poles every direction is north or south.
    if (std::abs(row.latitude) < 89.9) {
        QVERIFY(angleDifference(sun.azimuth, row.sunAzimuth) * std::cos(row.sunAltitude * M_PI / 180) <= 0.01);
        QVERIFY(angleDifference(moon.azimuth, row.moonAzimuth) * std::cos(row.moonAltitude * M_PI / 180) <= 0.01);
    }
}

// The worst differences over the whole table, per kind and band of latitude,
// and how often both sides agree whether an event happens.
void SkyEventsTest::worstCases()
{
    const QVector<ReferenceRow> &rows = ::reference();
    QVERIFY(!rows.isEmpty());
    struct Worst {
        double seconds = 0;
        QString where;
        double sum = 0;
        int matched = 0;
    };
    Worst worst[kindCount][2];
    int cases[2] = {0, 0};
    int agreeing[2] = {0, 0};
    bool withinTolerance = true;
    double worstFraction = 0;
    QString worstFractionWhere;
    for (const ReferenceRow &row : rows) {
        const SkyEvents sky = skyOf(row);
        const int band = std::abs(row.latitude) > 60 ? 1 : 0;
        for (int kind = 0; kind < kindCount; ++kind) {
            const Comparison c = compare(row, kind, ourEvents(sky, kind));
            ++cases[band];
            agreeing[band] += c.sameCount ? 1 : 0;
            withinTolerance = withinTolerance && c.withinTolerance;
            Worst &w = worst[kind][band];
            w.sum += c.sum;
            w.matched += c.matched;
            if (c.worst > w.seconds) {
                w.seconds = c.worst;
                w.where = QStringLiteral("%1 %2").arg(row.place, row.date.toString(Qt::ISODate));
            }
        }
        const double fraction = std::abs(
            SkyEvents::moonIlluminatedFraction(QDateTime::fromSecsSinceEpoch(row.noon, Qt::UTC)) - row.moonFraction);
        if (fraction > worstFraction) {
            worstFraction = fraction;
            worstFractionWhere = QStringLiteral("%1 %2").arg(row.place, row.date.toString(Qt::ISODate));
        }
    }
    for (int kind = 0; kind < kindCount; ++kind) {
        const Worst &low = worst[kind][0];
        const Worst &high = worst[kind][1];
        qInfo("%-17s |lat| <= 60: %6.2f s (%s), mean %4.2f s; above 60: %6.2f s (%s), mean %4.2f s", kindNames[kind],
              low.seconds, qPrintable(low.where), low.matched ? low.sum / low.matched : 0.0, high.seconds,
              qPrintable(high.where), high.matched ? high.sum / high.matched : 0.0);
    }
    qInfo("illuminated fraction: %.5f (%s)", worstFraction, qPrintable(worstFractionWhere));
    const double rateLow = 100.0 * agreeing[0] / cases[0];
    const double rateHigh = 100.0 * agreeing[1] / cases[1];
    qInfo("events happen on both sides alike: %.2f %% of %d at |lat| <= 60, %.2f %% of %d above", rateLow, cases[0],
          rateHigh, cases[1]);
    QVERIFY(rateHigh >= 99);
    QCOMPARE(rateLow, 100.0);
    QVERIFY(withinTolerance);
    for (int kind = 0; kind < kindCount; ++kind) {
        QVERIFY(worst[kind][0].seconds <= tolerance(kind, 0));
    }
    QVERIFY(worstFraction <= 0.005);
}

void SkyEventsTest::sunState_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("civilAllNight");
    QTest::addRow("longyearbyen-midnight-sun") << 78.22 << QDate(2024, 6, 21) << int(SkyEvents::UpAllDay) << true;
    QTest::addRow("longyearbyen-polar-night") << 78.22 << QDate(2024, 12, 21) << int(SkyEvents::DownAllDay) << false;
    QTest::addRow("berlin-summer-twilight") << 52.52 << QDate(2024, 6, 21) << int(SkyEvents::TwilightAllNight) << false;
    QTest::addRow("berlin-winter") << 52.52 << QDate(2024, 12, 21) << int(SkyEvents::None) << false;
    QTest::addRow("equator") << 0.0 << QDate(2024, 6, 21) << int(SkyEvents::None) << false;
    QTest::addRow("tromso-polar-twilight") << 69.65 << QDate(2024, 12, 21) << int(SkyEvents::DownAllDay) << false;
}

void SkyEventsTest::sunState()
{
    QFETCH(double, latitude);
    QFETCH(QDate, date);
    QFETCH(int, state);
    QFETCH(bool, civilAllNight);
    const SkyEvents sky(latitude, 15, date, QTimeZone("UTC"));
    QCOMPARE(int(sky.sunState()), state);
    QCOMPARE(sky.sunAlwaysAbove(SkyEvents::CivilDusk), civilAllNight);
    if (state == SkyEvents::UpAllDay) {
        QVERIFY(sky.times(SkyEvents::Sunrise).isEmpty());
        QVERIFY(sky.sunAlwaysAbove(SkyEvents::Sunset));
    }
    if (state == SkyEvents::DownAllDay) {
        QVERIFY(sky.times(SkyEvents::Sunset).isEmpty());
        QVERIFY(sky.sunAlwaysBelow(SkyEvents::Sunrise));
    }
    QVERIFY(!sky.sunAlwaysAbove(SkyEvents::SolarNoon));
    QVERIFY(!sky.sunAlwaysBelow(SkyEvents::Moonrise));
}

// A height above sea level brings the sunrise forward and the sunset back by
// the dip of the horizon: 1000 m lower it by 0.93 degrees, some four minutes
// of the sun's motion at the equator.
void SkyEventsTest::height()
{
    const QDate date(2024, 3, 20);
    const SkyEvents low(0, 0, date, QTimeZone("UTC"));
    const SkyEvents high(0, 0, date, QTimeZone("UTC"), 1000);
    const qint64 earlier = high.first(SkyEvents::Sunrise).msecsTo(low.first(SkyEvents::Sunrise));
    const qint64 later = low.first(SkyEvents::Sunset).msecsTo(high.first(SkyEvents::Sunset));
    QVERIFY2(earlier > 215000 && earlier < 230000, qPrintable(QString::number(earlier)));
    QVERIFY2(later > 215000 && later < 230000, qPrintable(QString::number(later)));
    // The twilights do not depend on the horizon's dip.
    QCOMPARE(high.first(SkyEvents::CivilDawn), low.first(SkyEvents::CivilDawn));
}

QTEST_GUILESS_MAIN(SkyEventsTest)
#include "skyeventstest.moc"
