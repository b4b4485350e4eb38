// SPDX-License-Identifier: MIT
#include "skyposition_p.h"
#include "deltat_p.h"
#include "sincos_p.h"

#include <cmath>

using namespace Festrel;
using namespace Festrel::SkyPosition;

namespace
{
constexpr double pi = 3.141592653589793;
constexpr double degree = pi / 180;
constexpr double unixEpochJd = 2440587.5; // 1970-01-01 00:00 UTC
constexpr double msecsPerDay = 86400000.0;

double reduce(double degrees)
{
    return degrees - 360 * std::floor(degrees / 360);
}

// One periodic term of Meeus's tables 47.A and 47.B: multiples of D, M, M'
// and F, and the coefficient of sin (longitude, latitude) or cos (distance).
struct MoonTerm {
    signed char d;
    signed char m;
    signed char mp;
    signed char f;
    int longitude; // 1e-6 degree
    int distance; // 1e-3 km
};

struct MoonLatitudeTerm {
    signed char d;
    signed char m;
    signed char mp;
    signed char f;
    int latitude; // 1e-6 degree
};

// Meeus, Astronomical Algorithms, table 47.A: Σl and Σr.
constexpr MoonTerm moonTerms[] = {
    {0, 0, 1, 0, 6288774, -20905355}, {2, 0, -1, 0, 1274027, -3699111}, {2, 0, 0, 0, 658314, -2955968},
    {0, 0, 2, 0, 213618, -569925},    {0, 1, 0, 0, -185116, 48888},     {0, 0, 0, 2, -114332, -3149},
    {2, 0, -2, 0, 58793, 246158},     {2, -1, -1, 0, 57066, -152138},   {2, 0, 1, 0, 53322, -170733},
    {2, -1, 0, 0, 45758, -204586},    {0, 1, -1, 0, -40923, -129620},   {1, 0, 0, 0, -34720, 108743},
    {0, 1, 1, 0, -30383, 104755},     {2, 0, 0, -2, 15327, 10321},      {0, 0, 1, 2, -12528, 0},
    {0, 0, 1, -2, 10980, 79661},      {4, 0, -1, 0, 10675, -34782},     {0, 0, 3, 0, 10034, -23210},
    {4, 0, -2, 0, 8548, -21636},      {2, 1, -1, 0, -7888, 24208},      {2, 1, 0, 0, -6766, 30824},
    {1, 0, -1, 0, -5163, -8379},      {1, 1, 0, 0, 4987, -16675},       {2, -1, 1, 0, 4036, -12831},
    {2, 0, 2, 0, 3994, -10445},       {4, 0, 0, 0, 3861, -11650},       {2, 0, -3, 0, 3665, 14403},
    {0, 1, -2, 0, -2689, -7003},      {2, 0, -1, 2, -2602, 0},          {2, -1, -2, 0, 2390, 10056},
    {1, 0, 1, 0, -2348, 6322},        {2, -2, 0, 0, 2236, -9884},       {0, 1, 2, 0, -2120, 5751},
    {0, 2, 0, 0, -2069, 0},           {2, -2, -1, 0, 2048, -4950},      {2, 0, 1, -2, -1773, 4130},
    {2, 0, 0, 2, -1595, 0},           {4, -1, -1, 0, 1215, -3958},      {0, 0, 2, 2, -1110, 0},
    {3, 0, -1, 0, -892, 3258},        {2, 1, 1, 0, -810, 2616},         {4, -1, -2, 0, 759, -1897},
    {0, 2, -1, 0, -713, -2117},       {2, 2, -1, 0, -700, 2354},        {2, 1, -2, 0, 691, 0},
    {2, -1, 0, -2, 596, 0},           {4, 0, 1, 0, 549, -1423},         {0, 0, 4, 0, 537, -1117},
    {4, -1, 0, 0, 520, -1571},        {1, 0, -2, 0, -487, -1739},       {2, 1, 0, -2, -399, 0},
    {0, 0, 2, -2, -381, -4421},       {1, 1, 1, 0, 351, 0},             {3, 0, -2, 0, -340, 0},
    {4, 0, -3, 0, 330, 0},            {2, -1, 2, 0, 327, 0},            {0, 2, 1, 0, -323, 1165},
    {1, 1, -1, 0, 299, 0},            {2, 0, 3, 0, 294, 0},             {2, 0, -1, -2, 0, 8752},
};

// Meeus, table 47.B: Σb.
constexpr MoonLatitudeTerm moonLatitudeTerms[] = {
    {0, 0, 0, 1, 5128122}, {0, 0, 1, 1, 280602}, {0, 0, 1, -1, 277693}, {2, 0, 0, -1, 173237},
    {2, 0, -1, 1, 55413},  {2, 0, -1, -1, 46271}, {2, 0, 0, 1, 32573},   {0, 0, 2, 1, 17198},
    {2, 0, 1, -1, 9266},   {0, 0, 2, -1, 8822},   {2, -1, 0, -1, 8216},  {2, 0, -2, -1, 4324},
    {2, 0, 1, 1, 4200},    {2, 1, 0, -1, -3359},  {2, -1, -1, 1, 2463},  {2, -1, 0, 1, 2211},
    {2, -1, -1, -1, 2065}, {0, 1, -1, -1, -1870}, {4, 0, -1, -1, 1828},  {0, 1, 0, 1, -1794},
    {0, 0, 0, 3, -1749},   {0, 1, -1, 1, -1565},  {1, 0, 0, 1, -1491},   {0, 1, 1, 1, -1475},
    {0, 1, 1, -1, -1410},  {0, 1, 0, -1, -1344},  {1, 0, 0, -1, -1335},  {0, 0, 3, 1, 1107},
    {4, 0, 0, -1, 1021},   {4, 0, -1, 1, 833},    {0, 0, 1, -3, 777},    {4, 0, -2, 1, 671},
    {2, 0, 0, -3, 607},    {2, 0, 2, -1, 596},    {2, -1, 1, -1, 491},   {2, 0, -2, 1, -451},
    {0, 0, 3, -1, 439},    {2, 0, 2, 1, 422},     {2, 0, -3, -1, 421},   {2, 1, -1, 1, -366},
    {2, 1, 0, 1, -351},    {4, 0, 0, 1, 331},     {2, -1, 1, 1, 315},    {2, -2, 0, -1, 302},
    {0, 0, 1, 3, -283},    {2, 1, 1, -1, -229},   {1, 1, 0, -1, 223},    {1, 1, 0, 1, 223},
    {0, 1, -2, -1, -220},  {2, 1, -1, -1, -220},  {1, 0, 1, 1, -185},    {2, -1, -2, -1, 181},
    {0, 1, 2, 1, -177},    {4, 0, -2, -1, 176},   {4, -1, -1, -1, 166},  {1, 0, 1, -1, -164},
    {4, 0, 1, -1, 132},    {1, 0, -1, -1, -119},  {4, -1, 0, -1, 115},   {2, -2, 0, 1, 107},
};

// e^(i k x) for k = -range..range, built by angle addition from one sine and
// cosine: the moon's series takes its arguments as sums of small multiples
// of four angles, so products of these replace 120 separate sines.
template<int Range>
struct Multiples {
    double sine[2 * Range + 1];
    double cosine[2 * Range + 1];

    explicit Multiples(double radians)
    {
        const SinCos one = sinCos(radians);
        sine[Range] = 0;
        cosine[Range] = 1;
        for (int k = 1; k <= Range; ++k) {
            const double s = sine[Range + k - 1];
            const double c = cosine[Range + k - 1];
            sine[Range + k] = s * one.cos + c * one.sin;
            cosine[Range + k] = c * one.cos - s * one.sin;
            sine[Range - k] = -sine[Range + k];
            cosine[Range - k] = cosine[Range + k];
        }
    }
};

struct Complex {
    double re;
    double im;
};

inline Complex multiply(Complex a, Complex b)
{
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}
} // namespace

Nutation SkyPosition::nutation(double jde)
{
    const double t = (jde - j2000) / 36525;
    // Meeus ch. 22: the longitude of the moon's ascending node, the mean
    // longitudes of the sun and the moon.
    const double omega = (125.04452 - 1934.136261 * t) * degree;
    const double sunMean = (280.4665 + 36000.7698 * t) * degree;
    const double moonMean = (218.3165 + 481267.8813 * t) * degree;
    const SinCos node = sinCos(omega);
    const SinCos sun2 = sinCos(2 * sunMean);
    const SinCos moon2 = sinCos(2 * moonMean);
    const SinCos node2{2 * node.sin * node.cos, 1 - 2 * node.sin * node.sin};
    const double dPsi = (-17.20 * node.sin - 1.32 * sun2.sin - 0.23 * moon2.sin + 0.21 * node2.sin) / 3600;
    const double dEps = (9.20 * node.cos + 0.57 * sun2.cos + 0.10 * moon2.cos - 0.09 * node2.cos) / 3600;
    // Mean obliquity, eq. 22.2 (seconds of arc).
    const double eps0 = 23 + 26.0 / 60 + (21.448 - t * (46.8150 + t * (0.00059 - t * 0.001813))) / 3600;
    const SinCos eps = sinCos((eps0 + dEps) * degree);
    return {dPsi, dEps, eps0 + dEps, eps.sin, eps.cos};
}

namespace
{
// The sun's position of Meeus ch. 25, and with @p Rates the rates of
// sunMotion(), which sun() leaves out.
template<bool Rates>
SunMotion solarPosition(double jde, const Nutation &nutation)
{
    constexpr double daysPerCentury = 36525;
    const double t = (jde - j2000) / daysPerCentury;
    // Meeus eqs. 25.2 to 25.5: mean longitude, mean anomaly, eccentricity,
    // equation of the centre.
    const double l0 = 280.46646 + t * (36000.76983 + t * 0.0003032);
    const double m = (357.52911 + t * (35999.05029 - t * 0.0001537)) * degree;
    const double e = 0.016708634 - t * (0.000042037 + t * 0.0000001267);
    const SinCos m1 = sinCos(m);
    // sin 2M and sin 3M by angle addition.
    const double sin2m = 2 * m1.sin * m1.cos;
    const double cos2m = 1 - 2 * m1.sin * m1.sin;
    const double sin3m = sin2m * m1.cos + cos2m * m1.sin;
    const double cos3m = cos2m * m1.cos - sin2m * m1.sin;
    const double c1 = 1.914602 - t * (0.004817 + t * 0.000014);
    const double c2 = 0.019993 - t * 0.000101;
    constexpr double c3 = 0.000289;
    const double centre = c1 * m1.sin + c2 * sin2m + c3 * sin3m;
    // Perturbations by Venus (A, B), Jupiter (C, H) and the moon (D), and a
    // long-period term (E), after Meeus, Astronomical Formulae for
    // Calculators, ch. 18 (T in centuries from 1900 January 0.5): they take
    // the series from 0.01 degree to a few arcseconds.
    const double t1900 = t + 1.0; // (JDE - 2415020.0) / 36525, near enough for these arguments
    constexpr double rateA = 22518.7541;
    constexpr double rateB = 45037.5082;
    constexpr double rateC = 32964.3577;
    constexpr double rateD = 445267.1142;
    constexpr double rateE = 20.20;
    const double pa = (153.23 + rateA * t1900) * degree;
    const double pb = (216.57 + rateB * t1900) * degree;
    const double pc = (312.69 + rateC * t1900) * degree;
    const double pd = (350.74 + rateD * t1900 - 0.00144 * t1900 * t1900) * degree;
    const double pe = (231.19 + rateE * t1900) * degree;
    const double ph = (353.40 + 65928.7155 * t1900) * degree;
    const SinCos sa = sinCos(pa);
    const SinCos sb = sinCos(pb);
    const SinCos sc = sinCos(pc);
    const SinCos sd = sinCos(pd);
    const SinCos se = sinCos(pe);
    const double perturbation =
        0.00134 * sa.cos + 0.00154 * sb.cos + 0.00200 * sc.cos + 0.00179 * sd.sin + 0.00178 * se.sin;
    const double radiusPerturbation = 0.00000543 * sa.sin + 0.00001575 * sb.sin + 0.00001627 * sc.sin
        + 0.00003076 * sd.cos + 0.00000927 * sinCos(ph).sin;
    const double trueLongitude = l0 + centre + perturbation;
    const SinCos nu = sinCos(m + centre * degree);
    const double semiLatusRectum = 1.000001018 * (1 - e * e);
    const double radiusAu = semiLatusRectum / (1 + e * nu.cos) + radiusPerturbation; // eq. 25.5
    // Apparent: nutation, and the annual aberration of ch. 25, -20.4898" / R.
    const double longitude = trueLongitude + nutation.longitude - 20.4898 / 3600 / radiusAu;

    SunMotion motion;
    motion.position = {longitude, 0, radiusAu * auKm / earthRadiusKm};
    if constexpr (Rates) {
        // The rates, per day, from the derivatives of each periodic term; the
        // slow changes of the coefficients, of the eccentricity, the nutation
        // and the aberration move the longitude by less than 0.01" in a day.
        auto radiansPerDay = [](double degreesPerCentury) { return degreesPerCentury / daysPerCentury * degree; };
        const double mRate = radiansPerDay(35999.05029);
        const double centreRate = (c1 * m1.cos + 2 * c2 * cos2m + 3 * c3 * cos3m) * mRate;
        const double centreAcceleration = -(c1 * m1.sin + 4 * c2 * sin2m + 9 * c3 * sin3m) * mRate * mRate;
        const double wa = radiansPerDay(rateA);
        const double wb = radiansPerDay(rateB);
        const double wc = radiansPerDay(rateC);
        const double wd = radiansPerDay(rateD);
        const double we = radiansPerDay(rateE);
        const double perturbationRate = -0.00134 * wa * sa.sin - 0.00154 * wb * sb.sin - 0.00200 * wc * sc.sin
            + 0.00179 * wd * sd.cos + 0.00178 * we * se.cos;
        const double perturbationAcceleration = -0.00134 * wa * wa * sa.cos - 0.00154 * wb * wb * sb.cos
            - 0.00200 * wc * wc * sc.cos - 0.00179 * wd * wd * sd.sin - 0.00178 * we * we * se.sin;
        // The true anomaly ν = M + C moves at M' + C'; r = p / (1 + e cos ν)
        // at r² e sin ν ν' / p. (The perturbations move it by up to 7e-6 AU a
        // day, left out: 1e-5 of the distance in half a day.)
        const double nuRate = mRate + centreRate * degree;
        const double radiusRate = radiusAu * radiusAu * e * nu.sin * nuRate / semiLatusRectum;
        motion.longitudeRate = (36000.76983 + 2 * 0.0003032 * t) / daysPerCentury + centreRate + perturbationRate;
        motion.longitudeAcceleration = centreAcceleration + perturbationAcceleration;
        motion.distanceRate = radiusRate * auKm / earthRadiusKm;
    }
    return motion;
}
} // namespace

SunMotion SkyPosition::sunMotion(double jde, const Nutation &nutation)
{
    return solarPosition<true>(jde, nutation);
}

Ecliptic SkyPosition::sun(double jde, const Nutation &nutation)
{
    return solarPosition<false>(jde, nutation).position;
}

Ecliptic SkyPosition::moon(double jde, const Nutation &nutation)
{
    const double t = (jde - j2000) / 36525;
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double t4 = t3 * t;
    // Meeus eqs. 47.1 to 47.5: the moon's mean longitude L', mean elongation
    // D, the sun's mean anomaly M, the moon's mean anomaly M' and its argument
    // of latitude F.
    const double lp = 218.3164477 + 481267.88123421 * t - 0.0015786 * t2 + t3 / 538841 - t4 / 65194000;
    const double d = 297.8501921 + 445267.1114034 * t - 0.0018819 * t2 + t3 / 545868 - t4 / 113065000;
    const double m = 357.5291092 + 35999.0502909 * t - 0.0001536 * t2 + t3 / 24490000;
    const double mp = 134.9633964 + 477198.8675055 * t + 0.0087414 * t2 + t3 / 69699 - t4 / 14712000;
    const double f = 93.2720950 + 483202.0175233 * t - 0.0036539 * t2 - t3 / 3526000 + t4 / 863310000;
    const double a1 = (119.75 + 131.849 * t) * degree;
    const double a2 = (53.09 + 479264.290 * t) * degree;
    const double a3 = (313.45 + 481266.484 * t) * degree;
    // eq. 47.6: the decreasing eccentricity of the earth's orbit scales the
    // terms in M once and those in 2M twice.
    const double e = 1 - t * (0.002516 + t * 0.0000074);
    const double eFactor[3] = {1, e, e * e};

    const Multiples<4> dk(reduce(d) * degree);
    const Multiples<2> mk(reduce(m) * degree);
    const Multiples<4> mpk(reduce(mp) * degree);
    const Multiples<3> fk(reduce(f) * degree);
    auto argument = [&](int kd, int km, int kmp, int kf) {
        Complex z{dk.cosine[4 + kd], dk.sine[4 + kd]};
        z = multiply(z, {mk.cosine[2 + km], mk.sine[2 + km]});
        z = multiply(z, {mpk.cosine[4 + kmp], mpk.sine[4 + kmp]});
        return multiply(z, {fk.cosine[3 + kf], fk.sine[3 + kf]});
    };

    double sumL = 0;
    double sumR = 0;
    for (const MoonTerm &term : moonTerms) {
        const Complex z = argument(term.d, term.m, term.mp, term.f);
        const double scale = eFactor[std::abs(term.m)];
        sumL += scale * term.longitude * z.im;
        sumR += scale * term.distance * z.re;
    }
    double sumB = 0;
    for (const MoonLatitudeTerm &term : moonLatitudeTerms) {
        const Complex z = argument(term.d, term.m, term.mp, term.f);
        sumB += eFactor[std::abs(term.m)] * term.latitude * z.im;
    }
    // The additive terms of ch. 47: Venus (A1), Jupiter (A2) and the
    // flattening of the earth (L' - F, A3 and the rest).
    const double lpr = reduce(lp) * degree;
    const double fr = reduce(f) * degree;
    const double mpr = reduce(mp) * degree;
    sumL += 3958 * std::sin(a1) + 1962 * std::sin(lpr - fr) + 318 * std::sin(a2);
    sumB += -2235 * std::sin(lpr) + 382 * std::sin(a3) + 175 * std::sin(a1 - fr) + 175 * std::sin(a1 + fr)
        + 127 * std::sin(lpr - mpr) - 115 * std::sin(lpr + mpr);

    const double longitude = lp + sumL / 1e6 + nutation.longitude;
    const double latitude = sumB / 1e6;
    const double distanceKm = 385000.56 + sumR / 1000;
    return {longitude, latitude, distanceKm / earthRadiusKm};
}

Vector SkyPosition::equatorial(const Ecliptic &position, const Nutation &nutation)
{
    const SinCos lambda = sinCos(position.longitude * degree);
    const SinCos beta = sinCos(position.latitude * degree);
    const double xe = position.distance * beta.cos * lambda.cos;
    const double ye = position.distance * beta.cos * lambda.sin;
    const double ze = position.distance * beta.sin;
    // Rotation about the equinox by the obliquity (Meeus eqs. 13.3 and 13.4).
    return {xe, ye * nutation.cosObliquity - ze * nutation.sinObliquity,
            ye * nutation.sinObliquity + ze * nutation.cosObliquity};
}

double SkyPosition::apparentSiderealTime(double jd, const Nutation &nutation)
{
    const double days = jd - j2000;
    const double t = days / 36525;
    // Meeus eq. 12.4, then the equation of the equinoxes Δψ cos ε.
    const double mean = 280.46061837 + 360.98564736629 * days + t * t * (0.000387933 - t / 38710000);
    return mean + nutation.longitude * nutation.cosObliquity;
}

Observer SkyPosition::observer(double latitude, double longitude, double height)
{
    // Meeus ch. 11, with b/a = 0.99664719 (the flattening 1/298.257).
    constexpr double axisRatio = 0.99664719;
    const SinCos phi = sinCos(latitude * degree);
    // tan u = (b/a) tan φ, the sine and cosine of u without the angle.
    const double inverseNorm = 1 / std::sqrt(axisRatio * axisRatio * phi.sin * phi.sin + phi.cos * phi.cos);
    const double sinU = axisRatio * phi.sin * inverseNorm;
    const double cosU = phi.cos * inverseNorm;
    const double heightRadii = height / (earthRadiusKm * 1000);
    Observer o;
    o.latitude = latitude;
    o.longitude = longitude;
    o.sinLatitude = phi.sin;
    o.cosLatitude = phi.cos;
    o.rhoSin = axisRatio * sinU + heightRadii * phi.sin;
    o.rhoCos = cosU + heightRadii * phi.cos;
    return o;
}

Horizontal SkyPosition::horizontal(const Vector &g, const Observer &o, double localSidereal)
{
    const Topocentric t = topocentric(g, o, localSidereal);
    const double north = t.z * o.cosLatitude - t.x * o.sinLatitude;
    Horizontal h;
    h.altitude = std::asin(t.sinAltitude) / degree;
    h.azimuth = reduce(std::atan2(t.y, north) / degree);
    h.distance = t.distance;
    return h;
}

double SkyPosition::julianDayFromMSecs(double msecs)
{
    return unixEpochJd + msecs / msecsPerDay;
}

double SkyPosition::ttFromUt(double jd)
{
    return jd + DeltaT::seconds(2000 + (jd - j2000) / 365.25) / 86400;
}
