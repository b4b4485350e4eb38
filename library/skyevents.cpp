// SPDX-License-Identifier: MIT
#include "skyevents.h"
#include "skyevents_p.h"
#include "skyposition_p.h"
#include "sincos_p.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

using namespace Festrel;
using namespace Festrel::SkyPosition;

namespace
{
constexpr double pi = 3.141592653589793;
constexpr double degree = pi / 180;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double msecsPerDay = 86400000.0;
// The earth's rotation against the equinox, degrees per day of UT (Meeus eq. 12.4).
constexpr double siderealRate = 360.98564736629;

// Altitudes of the events. Rises and sets: the upper limb at the horizon
// lifted by 34' of refraction; with the sun's mean semi-diameter of 16' its
// centre then stands at the customary -0.833 degrees, within 0.005 degrees
// as the earth's distance from it changes through the year.
constexpr double refraction = 34.0 / 60;
// The sun's radius over the earth's equatorial one (695700 / 6378.14 km).
constexpr double sunRadius = 695700 / 6378.14;
constexpr double twilightAltitudes[3] = {-6, -12, -18};
// The moon's mean radius over the earth's equatorial one (1738.1 / 6378.14
// km): the sine of its semi-diameter at a distance of one earth radius.
constexpr double moonRadius = 1738.1 / 6378.14;

// arccos x, radians, to 2e-8 (Abramowitz and Stegun, Handbook of
// Mathematical Functions, 4.4.46): a first guess of an hour angle needs no
// more, and it costs a fraction of std::acos().
double roughAcos(double x)
{
    const double a = std::abs(x);
    const double p = 1.5707963050
        + a * (-0.2145988016
               + a * (0.0889789874
                      + a * (-0.0501743046
                             + a * (0.0308918810 + a * (-0.0170881256 + a * (0.0066700901 - a * 0.0012624911))))));
    const double r = std::sqrt(1 - a) * p;
    return x < 0 ? pi - r : r;
}

// Dip of the horizon for an eye @p height metres above the ground, degrees:
// 1.76' per square root of metres, the sea horizon of the nautical almanacs
// (terrestrial refraction included).
double horizonDip(double height)
{
    return height > 0 ? 1.76 / 60 * std::sqrt(height) : 0;
}

// A body's geocentric position through one day, from a few exact positions
// (equatorial vectors of date that @p position gives for a TT Julian Day):
// polynomial interpolation on equally spaced nodes, in Newton's forward
// difference form (no division at evaluation). The moon's position is a sum
// of terms with periods of 13.6 days and more, so five nodes over a day
// reproduce it to far below an arcsecond; the sun needs three.
template<int Nodes>
class Track
{
public:
    template<typename Position>
    Track(double jd0, double days, double deltaTDays, Position position)
        : m_inverseStep((Nodes - 1) / days)
    {
        const double step = days / (Nodes - 1);
        for (int i = 0; i < Nodes; ++i) {
            m_coefficients[i] = position(jd0 + i * step + deltaTDays);
        }
        // Forward differences in place, each divided by k!: c[k] = Δ^k f(0) / k!.
        for (int k = 1; k < Nodes; ++k) {
            for (int i = Nodes - 1; i >= k; --i) {
                m_coefficients[i].x = (m_coefficients[i].x - m_coefficients[i - 1].x) / k;
                m_coefficients[i].y = (m_coefficients[i].y - m_coefficients[i - 1].y) / k;
                m_coefficients[i].z = (m_coefficients[i].z - m_coefficients[i - 1].z) / k;
            }
        }
    }

    // The position @p t days after the day's start:
    // c0 + p (c1 + (p - 1) (c2 + (p - 2) (...))), p in steps.
    Vector at(double t) const
    {
        const double p = t * m_inverseStep;
        Vector v = m_coefficients[Nodes - 1];
        for (int k = Nodes - 2; k >= 0; --k) {
            const double factor = p - k;
            v.x = m_coefficients[k].x + factor * v.x;
            v.y = m_coefficients[k].y + factor * v.y;
            v.z = m_coefficients[k].z + factor * v.z;
        }
        return v;
    }

    // The position's rate of change, per day, @p t days after the day's start.
    Vector rate(double t) const
    {
        const double p = t * m_inverseStep;
        Vector v = m_coefficients[Nodes - 1];
        Vector dv{0, 0, 0};
        for (int k = Nodes - 2; k >= 0; --k) {
            const double factor = p - k;
            dv.x = v.x + factor * dv.x;
            dv.y = v.y + factor * dv.y;
            dv.z = v.z + factor * dv.z;
            v.x = m_coefficients[k].x + factor * v.x;
            v.y = m_coefficients[k].y + factor * v.y;
            v.z = m_coefficients[k].z + factor * v.z;
        }
        return {dv.x * m_inverseStep, dv.y * m_inverseStep, dv.z * m_inverseStep};
    }

private:
    double m_inverseStep;
    Vector m_coefficients[Nodes];
};

// One crossing of a threshold: days after the day's start, and whether the
// value rises through it.
struct Crossing {
    double t;
    bool rising;
};

// A sampled value and its rate of change (per day).
struct Slope {
    double value;
    double rate;
};

// The root of f - c in [a, b], where f(a) - c and f(b) - c differ in sign,
// to 0.1 ms. The first step is Newton's, from the rate that f gives (which
// leaves out the body's own motion), the next ones are secant steps through
// the last two values, which measure the true slope; each is kept inside
// the bracket, which shrinks with every evaluation, and a step that would
// leave it becomes one of regula falsi or a bisection.
template<typename F>
double refineRoot(const F &f, double c, double a, double fa, double b, double fb)
{
    constexpr double tolerance = 1e-4 / 86400;
    fa -= c;
    fb -= c;
    double t = (a * fb - b * fa) / (fb - fa);
    double previousT = 0;
    double previousF = 0;
    bool havePrevious = false;
    for (int i = 0; i < 50; ++i) {
        const Slope v = f(t);
        const double ft = v.value - c;
        if (ft == 0) {
            return t;
        }
        if ((ft < 0) == (fa < 0)) {
            a = t;
            fa = ft;
        } else {
            b = t;
            fb = ft;
        }
        const double rate = havePrevious && t != previousT ? (ft - previousF) / (t - previousT) : v.rate;
        previousT = t;
        previousF = ft;
        havePrevious = true;
        double next = rate != 0 ? t - ft / rate : a - 1;
        if (!(next > a && next < b)) {
            next = (a * fb - b * fa) / (fb - fa);
            if (!(next > a && next < b)) {
                next = 0.5 * (a + b);
            }
        }
        if (b - a < tolerance || (i > 0 && std::abs(next - t) < tolerance)) {
            return next;
        }
        t = next;
    }
    return t;
}

// The extremum of f in [a, b] by golden section: the minimum when @p lowest,
// else the maximum; to about 0.05 s.
template<typename F>
std::pair<double, double> extremum(const F &f, double a, double b, bool lowest)
{
    const double sign = lowest ? 1 : -1;
    constexpr double ratio = 0.6180339887498949;
    double x1 = b - ratio * (b - a);
    double x2 = a + ratio * (b - a);
    double f1 = sign * f(x1).value;
    double f2 = sign * f(x2).value;
    while (b - a > 5e-7) {
        if (f1 < f2) {
            b = x2;
            x2 = x1;
            f2 = f1;
            x1 = b - ratio * (b - a);
            f1 = sign * f(x1).value;
        } else {
            a = x1;
            x1 = x2;
            f1 = f2;
            x2 = a + ratio * (b - a);
            f2 = sign * f(x2).value;
        }
    }
    return f1 < f2 ? std::make_pair(x1, sign * f1) : std::make_pair(x2, sign * f2);
}

// Every crossing of @p c by f in the day, from its samples @p s at the
// times @p ts (every two hours or so): each sign change between neighbours
// is refined, and where three neighbours bend towards c without crossing it
// the true extremum is looked for, so that a body grazing the threshold
// between two samples still gives its two crossings.
template<typename F>
void findCrossings(const F &f, const double *ts, const double *s, int count, double c, QVector<Crossing> *out)
{
    for (int k = 0; k + 1 < count; ++k) {
        const bool aboveA = s[k] >= c;
        const bool aboveB = s[k + 1] >= c;
        if (aboveA != aboveB) {
            out->append({refineRoot(f, c, ts[k], s[k], ts[k + 1], s[k + 1]), aboveB});
            continue;
        }
        if (k == 0) {
            continue;
        }
        // Three samples k-1, k, k+1 on one side: a parabola through them
        // shows whether the curve turns back towards c in between.
        const bool above = aboveA;
        if ((s[k - 1] >= c) != above) {
            continue;
        }
        const double second = s[k + 1] - 2 * s[k] + s[k - 1];
        if (!(above ? second > 0 : second < 0)) {
            continue;
        }
        const double vertexOffset = -0.5 * (s[k + 1] - s[k - 1]) / second; // in steps from k
        // Each vertex belongs to the sample nearest to it, the first and last
        // samples' share to their neighbours.
        const double low = k == 1 ? -1.0 : -0.5;
        const double high = k + 2 == count ? 1.0 : 0.5;
        if (!(vertexOffset >= low && vertexOffset < high)) {
            continue;
        }
        const double vertexValue = s[k] - 0.125 * (s[k + 1] - s[k - 1]) * (s[k + 1] - s[k - 1]) / second;
        // Degrees: over two hours a parabola follows the altitude near its
        // turning point to a few hundredths of a degree.
        constexpr double margin = 0.5;
        if (above ? vertexValue > c + margin : vertexValue < c - margin) {
            continue;
        }
        const double a = ts[k - 1];
        const double b = ts[k + 1];
        const std::pair<double, double> e = extremum(f, a, b, above);
        if ((e.second >= c) == above) {
            continue;
        }
        out->append({refineRoot(f, c, a, s[k - 1], e.first, e.second), !above});
        out->append({refineRoot(f, c, e.first, e.second, b, s[k + 1]), above});
        // The interval k, k+1 is covered; the next starts at k+1.
        ++k;
    }
}

// The day's frame: its start as a UT Julian Day, its length, ΔT, nutation,
// the sidereal time at its start and the observer, and the sample times.
struct DayFrame {
    static constexpr int maxSamples = 16;
    double jd0;
    double days;
    double deltaTDays;
    Nutation nutation;
    double sidereal0; // local apparent sidereal time at the start, degrees
    Observer place;
    int sampleCount;
    double ts[maxSamples];

    explicit DayFrame(const SkyEventsData &d)
    {
        jd0 = julianDayFromMSecs(static_cast<double>(d.startMSecs));
        days = (d.endMSecs - d.startMSecs) / msecsPerDay;
        const double middle = jd0 + days / 2;
        deltaTDays = ttFromUt(middle) - middle;
        nutation = SkyPosition::nutation(middle + deltaTDays);
        sidereal0 = apparentSiderealTime(jd0, nutation) + d.longitude;
        place = observer(d.latitude, d.longitude, d.height);
        // About two hours between samples: a pair of crossings closer than
        // that can only be a body grazing its threshold, which the parabola
        // test of findCrossings() catches.
        const int steps = std::max(1, std::min(maxSamples - 1, static_cast<int>(std::ceil(days * 12))));
        sampleCount = steps + 1;
        for (int k = 0; k <= steps; ++k) {
            ts[k] = days * k / steps;
        }
    }

    double sidereal(double t) const
    {
        return sidereal0 + siderealRate * t;
    }

    qint64 msecs(const SkyEventsData &d, double t) const
    {
        // Rounded half up (std::llround() costs more, and the day's times
        // lie well inside the range of a double's integers).
        return d.startMSecs + static_cast<qint64>(std::floor(t * msecsPerDay + 0.5));
    }

    // Keeps an event when its instant, to the millisecond, lies in the day.
    template<typename List>
    void add(const SkyEventsData &d, double t, SkyEvents::EventKind kind, List *events) const
    {
        const qint64 ms = msecs(d, t);
        if (ms >= d.startMSecs && ms < d.endMSecs) {
            events->add(ms, kind);
        }
    }
};

// The events found for a day, as milliseconds until they are in time order:
// sorting and comparing QDateTime values would cost more than the search.
class FoundEvents
{
public:
    void add(qint64 msecs, SkyEvents::EventKind kind)
    {
        m_events.append({msecs, kind});
    }

    QVector<SkyEvents::Event> sorted()
    {
        std::sort(m_events.begin(), m_events.end());
        QVector<SkyEvents::Event> events;
        events.reserve(m_events.size());
        for (const auto &event : qAsConst(m_events)) {
            events.append({event.second, QDateTime::fromMSecsSinceEpoch(event.first, Qt::UTC)});
        }
        return events;
    }

private:
    QVarLengthArray<std::pair<qint64, SkyEvents::EventKind>, 16> m_events;
};

// The altitude of a body's centre (degrees) and its rate of change through
// the earth's rotation (degrees a day), from its topocentric position:
// d(sin h)/ds = y cos φ / distance per radian of the sidereal angle s, and
// @p rotation, the body's hour angle's rate, turns that into time.
Slope altitudeSlope(const Topocentric &p, const Observer &o, double rotation)
{
    const double cosAltitude = std::sqrt(std::max(1e-12, 1 - p.sinAltitude * p.sinAltitude));
    return {std::asin(p.sinAltitude) / degree, p.y * o.cosLatitude / (p.distance * cosAltitude) * rotation};
}

bool earlier(const SkyEvents::Event &a, const SkyEvents::Event &b)
{
    return a.time < b.time;
}

bool usable(double latitude, double longitude, double height)
{
    return std::abs(latitude) <= 90 && std::abs(longitude) <= 180 && std::isfinite(height);
}

int sunThreshold(SkyEvents::EventKind kind)
{
    switch (kind) {
    case SkyEvents::Sunrise:
    case SkyEvents::Sunset:
        return 0;
    case SkyEvents::CivilDawn:
    case SkyEvents::CivilDusk:
        return 1;
    case SkyEvents::NauticalDawn:
    case SkyEvents::NauticalDusk:
        return 2;
    case SkyEvents::AstronomicalDawn:
    case SkyEvents::AstronomicalDusk:
        return 3;
    default:
        return -1;
    }
}

// The hour angles' rates in degrees a day: the earth's rotation less the
// sun's mean motion in right ascension, and less the moon's.
constexpr double sunRotation = 360.0;
constexpr double moonRotation = 347.8;
} // namespace

namespace
{
// The sun's events of an ordinary day, where each of its four altitudes is
// either crossed twice in every solar day, well away from grazing, or not at
// all: from the hour angles at which the sun reaches them (Meeus ch. 15),
// without sampling the day. Each event is first predicted from the sun's
// geocentric track at the transit next to it: the hour angle H0 of the
// event's altitude at the declination then, less the parallax, and how fast
// H0 and the hour angle itself change, for t - transit = H0 / (rate of H
// less rate of H0). That lands within a second or so of the event; one step
// of t += (H0 - H(t)) / 360 degrees a day, where H(t) is the sun's
// topocentric hour angle and H0 the one of the event's altitude at its
// topocentric declination then, checks it and takes it to the millisecond.
// A step of a second or more is followed by another. The events are stepped
// side by side, each step of all of them before the next: one event's step
// is a chain of a sine, square roots and a division that waits on itself,
// and the processor overlaps the chains of the others. Returns false, and
// leaves @p day alone, where any altitude is within reach of grazing or an
// iteration does not settle: the sampled search of sunDay() takes over there.
// Without @p withEvents only whether the sun stays above or below each
// altitude is found, which the first steps tell.
bool ordinarySunDay(const SkyEventsData &d, const DayFrame &frame, const Track<3> &track, bool withEvents,
                    SkyDay *day)
{
    const Observer &o = frame.place;
    if (std::abs(d.latitude) > 85) {
        return false;
    }
    // The sun's topocentric place in the meridian frame of topocentric():
    // the hour angle H has cos H = x / horizontal and sin H = -y / horizontal,
    // the declination sin = z / distance and cos = horizontal / distance.
    struct Place {
        double x;
        double y;
        double z;
        double inverseHorizontal;
        double distance;
    };
    auto at = [&](double t) {
        const Topocentric p = topocentric(track.at(t), o, frame.sidereal(t));
        return Place{p.x, p.y, p.z, 1 / std::sqrt(p.x * p.x + p.y * p.y), p.distance};
    };
    // The step to the hour angle with sine @p sinB and cosine @p cosB, in
    // days, from the angle between it and the place's: near zero, where
    // every step but the first lands, its sine with the first term of the
    // arcsine's series is good to 1e-9 radians (a tenth of a millisecond);
    // further off atan2 gives it. (A multiplication, not two divisions: the
    // steps wait on it.)
    auto stepDays = [](const Place &p, double sinB, double cosB) {
        constexpr double daysPerRadian = 1 / (degree * sunRotation);
        const double sine = (sinB * p.x + cosB * p.y) * p.inverseHorizontal;
        const double cosine = (cosB * p.x - sinB * p.y) * p.inverseHorizontal;
        const double radians = cosine > 0.9999 ? sine * (1 + sine * sine * (1.0 / 6)) : std::atan2(sine, cosine);
        return radians * daysPerRadian;
    };
    // The geocentric declination and its rate, and the rate of the hour
    // angle (radians a day), from the track and its derivative.
    struct Motion {
        double sinDeclination;
        double cosDeclination;
        double declinationRate;
        double hourAngleRate;
        double distance;
    };
    auto motion = [&](double t) {
        const Vector g = track.at(t);
        const Vector r = track.rate(t);
        const double horizontal2 = g.x * g.x + g.y * g.y;
        const double distance2 = horizontal2 + g.z * g.z;
        const double horizontal = std::sqrt(horizontal2);
        const double distance = std::sqrt(distance2);
        Motion m;
        m.sinDeclination = g.z / distance;
        m.cosDeclination = horizontal / distance;
        m.declinationRate = (r.z * horizontal2 - g.z * (g.x * r.x + g.y * r.y)) / (distance2 * horizontal);
        m.hourAngleRate = siderealRate * degree - (g.x * r.y - g.y * r.x) / horizontal2;
        m.distance = distance;
        return m;
    };

    // The transit nearest the middle of the day, from the hour angle there
    // and its rate, and the ones a day before and after.
    const double middle = frame.days / 2;
    const double transit = middle + stepDays(at(middle), 0, 1) * sunRotation * degree / motion(middle).hourAngleRate;
    const double transits[3] = {transit - 1, transit, transit + 1};
    Motion atTransit[3];
    for (int k = 0; k < 3; ++k) {
        atTransit[k] = motion(transits[k]);
    }
    // The sines of the four altitudes; the upper limb's with the sun's
    // semi-diameter of the day, which changes by 0.01" in a day.
    const double sines[4] = {
        std::sin((-refraction - horizonDip(d.height) - sunRadius / atTransit[1].distance / degree) * degree),
        std::sin(twilightAltitudes[0] * degree), std::sin(twilightAltitudes[1] * degree),
        std::sin(twilightAltitudes[2] * degree)};
    const double inverseCosLatitude = 1 / o.cosLatitude;
    // cos H0 of an altitude from the topocentric place:
    // (sin h - sin φ sin δ) / (cos φ cos δ).
    auto cosHourAngle = [&](const Place &p, int threshold) {
        return (sines[threshold] * p.distance - o.sinLatitude * p.z) * p.inverseHorizontal * inverseCosLatitude;
    };
    // The same from the geocentric place, with the altitudes raised by the
    // sun's parallax, 1 / distance radians at the horizon (8.8").
    auto geocentricCosHourAngle = [&](const Motion &m, int threshold) {
        const double sine = sines[threshold] + 1 / m.distance;
        return (sine - o.sinLatitude * m.sinDeclination) * inverseCosLatitude / m.cosDeclination;
    };
    // Which altitudes are crossed: clearly every day, clearly never, or
    // near enough to grazing to need the sampled search.
    int crossed[4];
    for (int i = 0; i < 4; ++i) {
        double low = 2;
        double high = -2;
        for (const Motion &m : atTransit) {
            const double c = geocentricCosHourAngle(m, i);
            low = std::min(low, c);
            high = std::max(high, c);
        }
        if (high <= 0.98 && low >= -0.98) {
            crossed[i] = 1;
        } else if (low > 1.02) {
            crossed[i] = -1; // always below
        } else if (high < -1.02) {
            crossed[i] = 2; // always above
        } else {
            return false;
        }
    }
    if (!withEvents) {
        for (int i = 0; i < 4; ++i) {
            day->alwaysAbove[i] = crossed[i] == 2;
            day->alwaysBelow[i] = crossed[i] == -1;
        }
        return true;
    }

    static constexpr SkyEvents::EventKind kinds[4][2] = {
        {SkyEvents::Sunrise, SkyEvents::Sunset},
        {SkyEvents::CivilDawn, SkyEvents::CivilDusk},
        {SkyEvents::NauticalDawn, SkyEvents::NauticalDusk},
        {SkyEvents::AstronomicalDawn, SkyEvents::AstronomicalDusk},
    };
    constexpr double settled = 1.0 / 86400; // a second: the next step is then below a millisecond
    constexpr double slack = 0.05; // days: guesses further outside the day cannot come back into it
    // An event being stepped: its threshold (-1 for a transit) and side.
    struct Pending {
        double t;
        double sign; // -1 rising, before the transit; 1 setting, after it
        int threshold;
        SkyEvents::EventKind kind;
        bool done;
    };
    Pending pending[3 * 9];
    int count = 0;
    const double middleRate = atTransit[1].hourAngleRate;
    for (int k = 0; k < 3; ++k) {
        const Motion &m = atTransit[k];
        // The hour angle at the transits a day away: what the rate above
        // 2 pi a day gains in that day.
        const double hourAngle = (k - 1) * ((m.hourAngleRate + middleRate) / 2 - 2 * pi);
        // The events of a transit a day away lie within H0 / rate of it, so
        // those of a small H0 cannot reach into the day: a bound on cos H0
        // spares their arccosines. (The rate of H0, a few per cent of the
        // hour angle's at most, and the slack keep it on the safe side.)
        const double reach = std::max({0.0, -slack - transits[k], transits[k] - frame.days - slack});
        const double leastH0 = 0.8 * m.hourAngleRate * reach;
        const double greatestC = leastH0 < pi ? sinCos(leastH0).cos : -2;
        for (int i = 0; i < 4; ++i) {
            if (crossed[i] != 1) {
                continue;
            }
            const double c = geocentricCosHourAngle(m, i);
            if (c > greatestC) {
                continue;
            }
            const double h0 = roughAcos(c);
            // d(cos H0) / dδ = -tan φ + cos H0 tan δ.
            const double cPerDeclination =
                -o.sinLatitude * inverseCosLatitude + c * m.sinDeclination / m.cosDeclination;
            const double h0Rate = -cPerDeclination * m.declinationRate / std::sqrt(1 - c * c);
            for (int side = 0; side < 2; ++side) {
                const double sign = side == 0 ? -1 : 1;
                const double t = transits[k] + (sign * h0 - hourAngle) / (m.hourAngleRate - sign * h0Rate);
                if (t >= -slack && t <= frame.days + slack) {
                    pending[count++] = {t, sign, i, kinds[i][side], false};
                }
            }
        }
        if (transits[k] > -slack && transits[k] < frame.days + slack) {
            pending[count++] = {transits[k] - hourAngle / m.hourAngleRate, 0, -1, SkyEvents::SolarNoon, false};
        }
    }
    for (int step = 0, left = count; step < 5 && left > 0; ++step) {
        for (int n = 0; n < count; ++n) {
            Pending &e = pending[n];
            if (e.done) {
                continue;
            }
            const Place p = at(e.t);
            double delta;
            if (e.threshold < 0) {
                delta = stepDays(p, 0, 1);
            } else {
                const double c = cosHourAngle(p, e.threshold);
                if (!(std::abs(c) < 1)) {
                    return false;
                }
                // The event's hour angle: cos H0 = c, on the side of the event.
                delta = stepDays(p, e.sign * std::sqrt(1 - c * c), c);
            }
            e.t += delta;
            if (std::abs(delta) < settled) {
                e.done = true;
                --left;
            }
        }
    }
    FoundEvents events;
    for (int n = 0; n < count; ++n) {
        if (!pending[n].done) {
            return false;
        }
        frame.add(d, pending[n].t, pending[n].kind, &events);
    }
    day->events = events.sorted();
    for (int i = 0; i < 4; ++i) {
        day->alwaysAbove[i] = crossed[i] == 2;
        day->alwaysBelow[i] = crossed[i] == -1;
    }
    return true;
}
} // namespace

SkyDay SkySearch::sunDay(const SkyEventsData &d, bool withEvents)
{
    SkyDay day;
    const DayFrame frame(d);
    // The track's nodes from one evaluation of the series at the middle of
    // the day and the rates there, which over half a day follow it to
    // better than 0.01".
    const double middle = frame.jd0 + frame.days / 2 + frame.deltaTDays;
    const SunMotion motion = sunMotion(middle, frame.nutation);
    // On the ecliptic (sun() gives no latitude): the rotation of
    // equatorial() by the obliquity, without the terms of the latitude.
    const Nutation &nutation = frame.nutation;
    auto sunNear = [&motion, &nutation, middle](double jde) {
        const double dt = jde - middle;
        const double longitude =
            motion.position.longitude + dt * (motion.longitudeRate + dt * motion.longitudeAcceleration / 2);
        const double distance = motion.position.distance + dt * motion.distanceRate;
        const SinCos lambda = sinCos(longitude * degree);
        const double y = distance * lambda.sin;
        return Vector{distance * lambda.cos, y * nutation.cosObliquity, y * nutation.sinObliquity};
    };
    const Track<3> track(frame.jd0, frame.days, frame.deltaTDays, sunNear);
    if (ordinarySunDay(d, frame, track, withEvents, &day)) {
        return day;
    }
    // The centre's altitude for the twilights, the upper limb's for rise and
    // set: the semi-diameter is sunRadius / distance radians (its sine and
    // the angle agree to 1e-8).
    auto altitude = [&](double t) {
        return altitudeSlope(topocentric(track.at(t), frame.place, frame.sidereal(t)), frame.place, sunRotation);
    };
    auto limb = [&](double t) {
        const Topocentric p = topocentric(track.at(t), frame.place, frame.sidereal(t));
        Slope slope = altitudeSlope(p, frame.place, sunRotation);
        slope.value += sunRadius / p.distance / degree;
        return slope;
    };
    // The topocentric hour angle, -180 to 180 degrees.
    auto hourAngle = [&](double t) {
        const Topocentric p = topocentric(track.at(t), frame.place, frame.sidereal(t));
        return Slope{std::atan2(-p.y, p.x) / degree, sunRotation};
    };
    double alt[DayFrame::maxSamples];
    double limbAlt[DayFrame::maxSamples];
    double east[DayFrame::maxSamples];
    double south[DayFrame::maxSamples];
    for (int k = 0; k < frame.sampleCount; ++k) {
        const Topocentric p = topocentric(track.at(frame.ts[k]), frame.place, frame.sidereal(frame.ts[k]));
        alt[k] = std::asin(p.sinAltitude) / degree;
        limbAlt[k] = alt[k] + sunRadius / p.distance / degree;
        east[k] = p.y;
        south[k] = p.x;
    }

    const double thresholds[4] = {-refraction - horizonDip(d.height), twilightAltitudes[0], twilightAltitudes[1],
                                  twilightAltitudes[2]};
    static constexpr SkyEvents::EventKind kinds[4][2] = {
        {SkyEvents::Sunrise, SkyEvents::Sunset},
        {SkyEvents::CivilDawn, SkyEvents::CivilDusk},
        {SkyEvents::NauticalDawn, SkyEvents::NauticalDusk},
        {SkyEvents::AstronomicalDawn, SkyEvents::AstronomicalDusk},
    };
    QVector<Crossing> crossings;
    crossings.reserve(4);
    FoundEvents found;
    for (int i = 0; i < 4; ++i) {
        crossings.clear();
        if (i == 0) {
            findCrossings(limb, frame.ts, limbAlt, frame.sampleCount, thresholds[i], &crossings);
        } else {
            findCrossings(altitude, frame.ts, alt, frame.sampleCount, thresholds[i], &crossings);
        }
        for (const Crossing &c : crossings) {
            frame.add(d, c.t, kinds[i][c.rising ? 0 : 1], &found);
        }
        if (crossings.isEmpty()) {
            day.alwaysAbove[i] = (i == 0 ? limbAlt[0] : alt[0]) >= thresholds[i];
            day.alwaysBelow[i] = !day.alwaysAbove[i];
        }
    }
    // Upper transits: the sun passes from the east of the meridian to the
    // west (y changes sign) on the meridian's near side (x > 0).
    for (int k = 0; k + 1 < frame.sampleCount; ++k) {
        if (east[k] > 0 && east[k + 1] <= 0 && south[k] + south[k + 1] > 0) {
            const double h0 = std::atan2(-east[k], south[k]) / degree;
            const double h1 = std::atan2(-east[k + 1], south[k + 1]) / degree;
            frame.add(d, refineRoot(hourAngle, 0, frame.ts[k], h0, frame.ts[k + 1], h1), SkyEvents::SolarNoon,
                      &found);
        }
    }
    day.events = found.sorted();
    return day;
}

SkyDay SkySearch::moonDay(const SkyEventsData &d)
{
    SkyDay day;
    const DayFrame frame(d);
    const Nutation &nutation = frame.nutation;
    const Track<5> track(frame.jd0, frame.days, frame.deltaTDays,
                         [&nutation](double jde) { return equatorial(SkyPosition::moon(jde, nutation), nutation); });
    // The upper limb's altitude: the centre's plus the topocentric semi-diameter.
    auto limb = [&](double t) {
        const Topocentric p = topocentric(track.at(t), frame.place, frame.sidereal(t));
        Slope slope = altitudeSlope(p, frame.place, moonRotation);
        slope.value += std::asin(moonRadius / p.distance) / degree;
        return slope;
    };
    double values[DayFrame::maxSamples];
    for (int k = 0; k < frame.sampleCount; ++k) {
        values[k] = limb(frame.ts[k]).value;
    }
    QVector<Crossing> crossings;
    FoundEvents found;
    findCrossings(limb, frame.ts, values, frame.sampleCount, -refraction - horizonDip(d.height), &crossings);
    for (const Crossing &c : crossings) {
        frame.add(d, c.t, c.rising ? SkyEvents::Moonrise : SkyEvents::Moonset, &found);
    }
    day.events = found.sorted();
    return day;
}

namespace
{
// The first instants of @p date and of the next day in @p zone, in
// milliseconds since 1970. Midnight by the zone's clock is midnight UTC less
// the zone's offset, when one offset holds from 14 hours before midnight UTC
// (the earliest a zone's midnight can come) to 36 hours after it (the latest
// the next one can): the zone's last transition before the end of that
// window lies before its start, and then brings that offset, or the
// transitions inside it change no offset. A zone without transitions needs
// one look-up of its offset, one with transitions mostly the one of its last
// transition: each costs about as much as the rest of the day's sun events,
// so no more are made than that (three offsets could also miss a change and
// its reversal between them, and Qt's search for the start of a day costs a
// few times more). Days near a change of the offset go to
// QDate::startOfDay(), which knows how skipped and repeated hours fall.
bool dayBounds(const QDate &date, const QTimeZone &zone, qint64 *start, qint64 *end)
{
    constexpr qint64 hour = 3600 * 1000;
    constexpr qint64 unixEpochDay = 2440588; // Julian Day number of 1970-01-01
    // Years 1 to 9999, by Julian Day number: QDate::year() costs more.
    constexpr qint64 firstDay = 1721426; // 0001-01-01
    constexpr qint64 lastDay = 5373484; // 9999-12-31
    if (date.toJulianDay() >= firstDay && date.toJulianDay() <= lastDay) {
        const qint64 midnightUtc = (date.toJulianDay() - unixEpochDay) * 24 * hour;
        const qint64 windowStart = midnightUtc - 14 * hour;
        const qint64 windowEnd = midnightUtc + 36 * hour;
        auto offsetAt = [&zone](qint64 msecs) {
            return zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC));
        };
        bool constant = true;
        int offset = 0;
        if (!zone.hasTransitions()) {
            offset = offsetAt(windowStart);
        } else {
            // previousTransition() looks strictly before its argument: one
            // millisecond past the window keeps a transition at its very end.
            QTimeZone::OffsetData last =
                zone.previousTransition(QDateTime::fromMSecsSinceEpoch(windowEnd + 1, Qt::UTC));
            if (!last.atUtc.isValid()) {
                // Before a zone's first transition the offsets are sampled
                // through the window.
                offset = offsetAt(windowStart);
                constant = offsetAt(midnightUtc + 11 * hour) == offset && offsetAt(windowEnd) == offset;
            } else {
                offset = last.offsetFromUtc;
                // Transitions inside the window that change only a zone's
                // name or daylight flag (as some historic ones do) keep the
                // offset; a few of them are looked through.
                for (int i = 0; constant && last.atUtc.isValid() && last.atUtc.toMSecsSinceEpoch() > windowStart;
                     ++i) {
                    const QTimeZone::OffsetData before = zone.previousTransition(last.atUtc);
                    const qint64 at = last.atUtc.toMSecsSinceEpoch();
                    constant = i < 4 && (before.atUtc.isValid() ? before.offsetFromUtc : offsetAt(at - 1)) == offset;
                    last = before;
                }
            }
        }
        if (constant) {
            *start = midnightUtc - qint64(offset) * 1000;
            *end = *start + 24 * hour;
            return true;
        }
    }
    const QDateTime first = date.startOfDay(zone);
    const QDateTime next = date.addDays(1).startOfDay(zone);
    if (!first.isValid() || !next.isValid() || !(first < next)) {
        return false;
    }
    *start = first.toMSecsSinceEpoch();
    *end = next.toMSecsSinceEpoch();
    return true;
}
} // namespace

SkyEvents::SkyEvents()
    : d(new SkyEventsData)
{
}

SkyEvents::SkyEvents(double latitude, double longitude, const QDate &date, const QTimeZone &timeZone, double height)
    : d(new SkyEventsData)
{
    d->latitude = latitude;
    d->longitude = longitude;
    d->height = height;
    d->date = date;
    d->timeZone = timeZone;
    if (!usable(latitude, longitude, height) || !date.isValid() || !timeZone.isValid()) {
        return;
    }
    if (!dayBounds(date, timeZone, &d->startMSecs, &d->endMSecs)) {
        return;
    }
    // A day far longer than 25 hours would mean a zone whose data went wrong.
    d->valid = d->endMSecs - d->startMSecs <= qint64(30) * 3600 * 1000;
}

SkyEvents::SkyEvents(const SkyEvents &other) = default;
SkyEvents &SkyEvents::operator=(const SkyEvents &other) = default;
SkyEvents::~SkyEvents() = default;

bool SkyEvents::isValid() const
{
    return d->valid;
}

double SkyEvents::latitude() const
{
    return d->latitude;
}

double SkyEvents::longitude() const
{
    return d->longitude;
}

double SkyEvents::height() const
{
    return d->height;
}

QDate SkyEvents::date() const
{
    return d->date;
}

QTimeZone SkyEvents::timeZone() const
{
    return d->timeZone;
}

QDateTime SkyEvents::dayStart() const
{
    return d->valid ? QDateTime::fromMSecsSinceEpoch(d->startMSecs, Qt::UTC) : QDateTime();
}

QDateTime SkyEvents::dayEnd() const
{
    return d->valid ? QDateTime::fromMSecsSinceEpoch(d->endMSecs, Qt::UTC) : QDateTime();
}

QVector<SkyEvents::Event> SkyEvents::events() const
{
    if (!d->valid) {
        return {};
    }
    QVector<Event> all = SkySearch::sunDay(*d, true).events;
    all += SkySearch::moonDay(*d).events;
    std::stable_sort(all.begin(), all.end(), earlier);
    return all;
}

QVector<SkyEvents::Event> SkyEvents::sunEvents() const
{
    return d->valid ? SkySearch::sunDay(*d, true).events : QVector<Event>();
}

QVector<SkyEvents::Event> SkyEvents::moonEvents() const
{
    return d->valid ? SkySearch::moonDay(*d).events : QVector<Event>();
}

QVector<QDateTime> SkyEvents::times(EventKind kind) const
{
    QVector<QDateTime> result;
    const bool moon = kind == Moonrise || kind == Moonset;
    const QVector<Event> list = moon ? moonEvents() : sunEvents();
    for (const Event &event : list) {
        if (event.kind == kind) {
            result.append(event.time);
        }
    }
    return result;
}

QDateTime SkyEvents::first(EventKind kind) const
{
    const QVector<QDateTime> list = times(kind);
    return list.isEmpty() ? QDateTime() : list.first();
}

SkyEvents::SunState SkyEvents::sunState() const
{
    if (!d->valid) {
        return None;
    }
    const SkyDay day = SkySearch::sunDay(*d, false);
    if (day.alwaysAbove[0]) {
        return UpAllDay;
    }
    if (day.alwaysBelow[0]) {
        return DownAllDay;
    }
    return day.alwaysAbove[3] ? TwilightAllNight : None;
}

bool SkyEvents::sunAlwaysAbove(EventKind kind) const
{
    const int i = sunThreshold(kind);
    return d->valid && i >= 0 && SkySearch::sunDay(*d, false).alwaysAbove[i];
}

bool SkyEvents::sunAlwaysBelow(EventKind kind) const
{
    const int i = sunThreshold(kind);
    return d->valid && i >= 0 && SkySearch::sunDay(*d, false).alwaysBelow[i];
}

namespace
{
template<typename Position>
SkyEvents::HorizontalPosition positionAt(const QDateTime &instant, double latitude, double longitude, double height,
                                         Position position)
{
    if (!instant.isValid() || !usable(latitude, longitude, height)) {
        return {nan, nan};
    }
    const double jd = julianDayFromMSecs(static_cast<double>(instant.toMSecsSinceEpoch()));
    const double jde = ttFromUt(jd);
    const Nutation n = nutation(jde);
    const Vector v = equatorial(position(jde, n), n);
    const Horizontal h = horizontal(v, observer(latitude, longitude, height), apparentSiderealTime(jd, n) + longitude);
    return {h.altitude, h.azimuth};
}

// The moon's phase angle in radians (Meeus ch. 48, eqs. 48.2 and 48.3).
double phaseAngle(const QDateTime &instant)
{
    if (!instant.isValid()) {
        return nan;
    }
    const double jde = ttFromUt(julianDayFromMSecs(static_cast<double>(instant.toMSecsSinceEpoch())));
    const Nutation n = nutation(jde);
    const Ecliptic sun = SkyPosition::sun(jde, n);
    const Ecliptic moon = SkyPosition::moon(jde, n);
    const double cosElongation = std::cos(moon.latitude * degree) * std::cos((moon.longitude - sun.longitude) * degree);
    const double elongation = std::acos(std::max(-1.0, std::min(1.0, cosElongation)));
    return std::atan2(sun.distance * std::sin(elongation), moon.distance - sun.distance * cosElongation);
}
} // namespace

SkyEvents::HorizontalPosition SkyEvents::sunPosition(const QDateTime &instant, double latitude, double longitude,
                                                     double height)
{
    return positionAt(instant, latitude, longitude, height, &SkyPosition::sun);
}

SkyEvents::HorizontalPosition SkyEvents::moonPosition(const QDateTime &instant, double latitude, double longitude,
                                                      double height)
{
    return positionAt(instant, latitude, longitude, height, &SkyPosition::moon);
}

double SkyEvents::moonIlluminatedFraction(const QDateTime &instant)
{
    return (1 + std::cos(phaseAngle(instant))) / 2;
}

double SkyEvents::moonPhaseAngle(const QDateTime &instant)
{
    return phaseAngle(instant) / degree;
}
