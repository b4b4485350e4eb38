// SPDX-License-Identifier: MIT
#ifndef FESTREL_SKYPOSITION_P_H
#define FESTREL_SKYPOSITION_P_H

#include "sincos_p.h"

#include <cmath>

namespace Festrel
{
/*
 * Geocentric positions of the sun and the moon and the earth's rotation, for
 * SkyEvents. Angles in degrees unless a name says radians; times as Julian
 * Days, TT (jde) or UT (jd); distances in equatorial earth radii
 * (6378.14 km), so that the observer's offset from the earth's centre is
 * of the same order as one.
 */
namespace SkyPosition
{
constexpr double earthRadiusKm = 6378.14;
constexpr double auKm = 149597870.7;
constexpr double j2000 = 2451545.0; // 2000 January 1, 12:00 TT

// Nutation in longitude and obliquity, and the true obliquity of date.
struct Nutation {
    double longitude; // Δψ
    double obliquity; // Δε
    double trueObliquity; // ε = ε0 + Δε
    double sinObliquity; // sin ε
    double cosObliquity; // cos ε
};

// A direction and distance in the true equator and equinox of date.
struct Vector {
    double x;
    double y;
    double z;
};

// Ecliptic coordinates of date: apparent longitude and latitude in degrees,
// distance in earth radii.
struct Ecliptic {
    double longitude;
    double latitude;
    double distance;
};

// Nutation after Meeus, Astronomical Algorithms, ch. 22 (the terms good to
// 0.5" in Δψ and 0.1" in Δε), and the mean obliquity of eq. 22.2.
Nutation nutation(double jde);

// The sun's apparent ecliptic coordinates: Meeus ch. 25 (the solar
// coordinates to 0.01 degree), with the nutation given and the aberration
// -20.4898" / R instead of the ch. 25 shortcut.
Ecliptic sun(double jde, const Nutation &nutation);

// The sun's position of sun() with the rates at which it changes then: for
// a day around that instant, longitude + rate dt + acceleration dt² / 2 and
// distance + distanceRate dt follow sun() to better than 0.01" and 1e-5 of
// the distance (dt in days).
struct SunMotion {
    Ecliptic position;
    double longitudeRate = 0; // degrees a day
    double longitudeAcceleration = 0; // degrees a day²
    double distanceRate = 0; // earth radii a day
};
SunMotion sunMotion(double jde, const Nutation &nutation);

// The moon's apparent ecliptic coordinates: Meeus ch. 47 (the main terms of
// ELP-2000/82: about 10" in longitude and 4" in latitude), plus Δψ.
Ecliptic moon(double jde, const Nutation &nutation);

// Equatorial rectangular coordinates of date of an ecliptic position.
Vector equatorial(const Ecliptic &position, const Nutation &nutation);

// Apparent sidereal time at Greenwich (Meeus eq. 12.4 and ch. 12's equation
// of the equinoxes), degrees, for a UT Julian Day; not reduced.
double apparentSiderealTime(double jd, const Nutation &nutation);

// The observer's place as geocentric coordinates: ρ cos φ' and ρ sin φ'
// (Meeus ch. 11) in earth radii, for a geodetic latitude and a height in metres.
struct Observer {
    double latitude; // geodetic, degrees
    double longitude; // east positive, degrees
    double sinLatitude;
    double cosLatitude;
    double rhoCos; // ρ cos φ'
    double rhoSin; // ρ sin φ'
};
Observer observer(double latitude, double longitude, double height);

// A geocentric equatorial vector of date seen from the observer, in the
// meridian frame at local sidereal angle @p localSidereal (degrees; Greenwich
// sidereal time plus east longitude): x towards the meridian on the
// equator, y towards the east point, z towards the celestial pole; with the
// distance from the observer in earth radii and the sine of the altitude.
struct Topocentric {
    double x;
    double y;
    double z;
    double distance;
    double sinAltitude;
};
// Inline: the searches evaluate it some ten times an event and use only
// part of it.
inline Topocentric topocentric(const Vector &g, const Observer &o, double localSidereal)
{
    constexpr double radiansPerDegree = 3.141592653589793 / 180;
    const SinCos s = sinCos(localSidereal * radiansPerDegree);
    // Rotate into the meridian frame, then take away the observer's offset
    // from the earth's centre, which lies in the meridian plane.
    Topocentric t;
    t.x = g.x * s.cos + g.y * s.sin - o.rhoCos;
    t.y = -g.x * s.sin + g.y * s.cos;
    t.z = g.z - o.rhoSin;
    t.distance = std::sqrt(t.x * t.x + t.y * t.y + t.z * t.z);
    t.sinAltitude = (t.x * o.cosLatitude + t.z * o.sinLatitude) / t.distance;
    return t;
}

// Topocentric horizontal coordinates of a geocentric equatorial vector of
// date at local sidereal angle @p localSidereal (degrees; Greenwich sidereal
// time plus east longitude): altitude without refraction, azimuth from north
// through east, distance from the observer in earth radii.
struct Horizontal {
    double altitude;
    double azimuth;
    double distance;
};
Horizontal horizontal(const Vector &geocentric, const Observer &observer, double localSidereal);

// The UT Julian Day of milliseconds since 1970-01-01 00:00 UTC.
double julianDayFromMSecs(double msecs);
// The TT Julian Day of a UT one, with ΔT of the library.
double ttFromUt(double jd);
} // namespace SkyPosition

} // namespace Festrel

#endif
