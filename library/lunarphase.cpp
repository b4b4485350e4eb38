#include "lunarphase.h"

#include <QCoreApplication>

#include <cmath>

using namespace Festrel;

namespace
{
constexpr double pi = 3.141592653589793;

// Julian Day number of 1979-12-31, the day whose 00:00 UTC is the epoch
// 1980 January 0.0 of Practical Astronomy with your Calculator; it lies
// 315446400000 ms after the Unix epoch.
constexpr qint64 epochJd = 2444239;
constexpr double msecsPerDay = 86400000.0;

// Degrees per millisecond: 360 / 365.2422 (the sun's mean motion),
// 13.1763966 (the moon's mean longitude) and 0.1114041 (the moon's perigee).
constexpr double sunRate = 1.1407955232628284e-08;
constexpr double moonLongitudeRate = 1.5250459027777778e-07;
constexpr double moonPerigeeRate = 1.2893993055555556e-09;

constexpr double sunLongitudeAtEpoch = 278.83354; // degrees
constexpr double sunPerigeeLongitude = 282.596403; // degrees
constexpr double moonLongitudeAtEpoch = 64.975464; // degrees
constexpr double moonPerigeeAtEpoch = 349.383063; // degrees
constexpr double eccentricity = 0.016718; // of the earth's orbit
// sqrt((1 + e) / (1 - e)), for the true anomaly from the eccentric one.
constexpr double anomalyFactor = 1.0168601118216303;

const char *const phaseTexts[9] = {
    QT_TRANSLATE_NOOP("LunarPhase", "New Moon"),
    QT_TRANSLATE_NOOP("LunarPhase", "First Quarter Moon"),
    QT_TRANSLATE_NOOP("LunarPhase", "Last Quarter Moon"),
    QT_TRANSLATE_NOOP("LunarPhase", "Full Moon"),
    nullptr, // None
    QT_TRANSLATE_NOOP("LunarPhase", "Waxing Crescent"),
    QT_TRANSLATE_NOOP("LunarPhase", "Waxing Gibbous"),
    QT_TRANSLATE_NOOP("LunarPhase", "Waning Gibbous"),
    QT_TRANSLATE_NOOP("LunarPhase", "Waning Crescent"),
};

double reduce(double degrees)
{
    return degrees - 360 * std::floor(degrees / 360);
}

double toRadians(double degrees)
{
    return degrees / 180 * pi;
}

double toDegrees(double radians)
{
    return radians * 180 / pi;
}

/*
 * The moon's age in degrees, 0 up to 360 (0 new, 90 first quarter, 180 full,
 * 270 last quarter): the moon's ecliptic longitude minus the sun's, after
 * Practical Astronomy with your Calculator (sun: mean anomaly and Kepler's
 * equation; moon: mean longitude with evection, annual equation, equation of
 * the centre and variation). @p msecsSinceEpoch counts from 1979-12-31 00:00 UTC.
 */
double moonAge(double msecsSinceEpoch)
{
    const double d = msecsSinceEpoch;

    const double m = toRadians(reduce(d * sunRate + sunLongitudeAtEpoch - sunPerigeeLongitude));
    // Kepler's equation E - e sin E = M by Newton's method; M is finite here,
    // so the loop converges in a handful of steps.
    double e = m;
    double delta;
    do {
        delta = e - eccentricity * std::sin(e) - m;
        e = e - delta / (1 - eccentricity * std::cos(e));
    } while (std::abs(delta) > 1e-6);
    const double trueAnomaly = toDegrees(2 * std::atan(anomalyFactor * std::tan(e / 2)));
    const double sunLongitude = reduce(trueAnomaly + sunPerigeeLongitude);

    const double l = reduce(d * moonLongitudeRate + moonLongitudeAtEpoch);
    const double mm = reduce(l - d * moonPerigeeRate - moonPerigeeAtEpoch);
    const double evection = 1.2739 * std::sin(toRadians(2 * (l - sunLongitude) - mm));
    const double sinM = std::sin(m);
    const double annualEquation = 0.1858 * sinM;
    const double a3 = 0.37 * sinM;
    const double mmCorrected = mm + evection - annualEquation - a3;
    const double centre = 6.2886 * std::sin(toRadians(mmCorrected));
    const double a4 = 0.214 * std::sin(toRadians(2 * mmCorrected));
    const double lCorrected = l + evection + centre - annualEquation + a4;
    const double variation = 0.6583 * std::sin(toRadians(2 * (lCorrected - sunLongitude)));
    const double trueLongitude = lCorrected + variation;

    return reduce(trueLongitude - sunLongitude);
}
} // namespace

LunarPhase::Phase LunarPhase::phaseAtDate(const QDate &date)
{
    if (!date.isValid()) {
        return None;
    }
    // In double: the milliseconds of dates far from today overflow qint64,
    // and for every date within 285000 years of 1980 the product is exact.
    const double start = double(date.toJulianDay() - epochJd) * msecsPerDay;
    const double a = moonAge(start);
    const double b = moonAge(start + msecsPerDay);

    if (a > b) {
        return NewMoon; // the age passed 360 and restarted during the day
    }
    if (a < 90 && b > 90) {
        return FirstQuarter;
    }
    if (a < 180 && b > 180) {
        return FullMoon;
    }
    if (a < 270 && b > 270) {
        return LastQuarter;
    }
    if (b < 90) {
        return WaxingCrescent;
    }
    if (b < 180) {
        return WaxingGibbous;
    }
    if (b < 270) {
        return WaningGibbous;
    }
    if (b < 360) {
        return WaningCrescent;
    }
    return None;
}

QString LunarPhase::phaseName(Phase phase)
{
    if (phase < NewMoon || phase > WaningCrescent || phase == None) {
        return QString();
    }
    return QCoreApplication::translate("LunarPhase", phaseTexts[phase]);
}

QString LunarPhase::phaseNameAtDate(const QDate &date)
{
    return phaseName(phaseAtDate(date));
}
