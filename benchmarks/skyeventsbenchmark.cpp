// SPDX-License-Identifier: MIT
#include "skyevents.h"

#include <benchmark/benchmark.h>

#include <QTimeZone>

using namespace Festrel;

namespace
{
constexpr double berlinLatitude = 52.52;
constexpr double berlinLongitude = 13.405;

// Places from the equator to the poles, both hemispheres, for the cycling cases.
struct Place {
    double latitude;
    double longitude;
};
constexpr Place places[8] = {
    {52.52, 13.40}, {40.71, -74.01}, {-33.87, 151.21}, {1.35, 103.82},
    {64.15, -21.94}, {-77.85, 166.67}, {78.22, 15.63}, {-13.83, -171.76},
};
} // namespace

// The side of compare-peers: one local day of Berlin at midsummer, as
// suncalc's getTimes(), getMoonTimes() and getMoonIllumination() get it.

// Every sun event of the day: rises, sets, noon and the three twilights.
static void BM_Peer_skySunEvents(benchmark::State &state)
{
    const QTimeZone zone("Europe/Berlin");
    const QDate date(2024, 6, 21);
    for (auto _ : state) {
        benchmark::DoNotOptimize(SkyEvents(berlinLatitude, berlinLongitude, date, zone).sunEvents());
    }
}
BENCHMARK(BM_Peer_skySunEvents);

// Moonrise and moonset of the day.
static void BM_Peer_skyMoonTimes(benchmark::State &state)
{
    const QTimeZone zone("Europe/Berlin");
    const QDate date(2024, 6, 21);
    for (auto _ : state) {
        benchmark::DoNotOptimize(SkyEvents(berlinLatitude, berlinLongitude, date, zone).moonEvents());
    }
}
BENCHMARK(BM_Peer_skyMoonTimes);

// The moon's illuminated fraction at an instant.
static void BM_Peer_skyMoonIllumination(benchmark::State &state)
{
    const QDateTime instant(QDate(2024, 6, 21), QTime(12, 0), Qt::UTC);
    for (auto _ : state) {
        benchmark::DoNotOptimize(SkyEvents::moonIlluminatedFraction(instant));
    }
}
BENCHMARK(BM_Peer_skyMoonIllumination);

// A whole day, sun and moon, cycling through places and the days of 2024.
static void BM_SkyEvents_events(benchmark::State &state)
{
    const QTimeZone zone("UTC");
    const qint64 first = QDate(2024, 1, 1).toJulianDay();
    unsigned i = 0;
    for (auto _ : state) {
        const Place &place = places[i & 7];
        benchmark::DoNotOptimize(
            SkyEvents(place.latitude, place.longitude, QDate::fromJulianDay(first + (i >> 3) % 366), zone).events());
        ++i;
    }
}
BENCHMARK(BM_SkyEvents_events);

// The day's bounds alone: what QTimeZone costs for one day.
static void BM_SkyEvents_construct(benchmark::State &state)
{
    const QTimeZone zone("Europe/Berlin");
    const QDate date(2024, 6, 21);
    for (auto _ : state) {
        benchmark::DoNotOptimize(SkyEvents(berlinLatitude, berlinLongitude, date, zone));
    }
}
BENCHMARK(BM_SkyEvents_construct);

// The sun's state of the day alone, as the sky command and the QML type ask
// for it beside the events.
static void BM_SkyEvents_sunState(benchmark::State &state)
{
    const QTimeZone zone("Europe/Berlin");
    const QDate date(2024, 6, 21);
    const SkyEvents sky(berlinLatitude, berlinLongitude, date, zone);
    for (auto _ : state) {
        benchmark::DoNotOptimize(sky.sunState());
    }
}
BENCHMARK(BM_SkyEvents_sunState);

// The sun's position at an instant.
static void BM_SkyEvents_sunPosition(benchmark::State &state)
{
    const QDateTime instant(QDate(2024, 6, 21), QTime(12, 0), Qt::UTC);
    for (auto _ : state) {
        benchmark::DoNotOptimize(SkyEvents::sunPosition(instant, berlinLatitude, berlinLongitude));
    }
}
BENCHMARK(BM_SkyEvents_sunPosition);
