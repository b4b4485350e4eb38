// SPDX-License-Identifier: MIT
#ifndef FESTREL_SKYEVENTS_P_H
#define FESTREL_SKYEVENTS_P_H

#include "skyevents.h"

#include <QSharedData>

#include <limits>

namespace Festrel
{
class SkyEventsData : public QSharedData
{
public:
    double latitude = std::numeric_limits<double>::quiet_NaN();
    double longitude = std::numeric_limits<double>::quiet_NaN();
    double height = 0;
    QDate date;
    QTimeZone timeZone;
    // The day's bounds in milliseconds since 1970-01-01 00:00 UTC.
    qint64 startMSecs = 0;
    qint64 endMSecs = 0;
    bool valid = false;
};

/*
 * What the search of one day finds for one body: its events, and for the sun
 * whether it stays above or below each of the four altitudes of its events.
 */
struct SkyDay {
    QVector<SkyEvents::Event> events;
    // Indexed by SkyEvents::sunThreshold(): horizon, -6, -12, -18 degrees.
    bool alwaysAbove[4] = {false, false, false, false};
    bool alwaysBelow[4] = {false, false, false, false};
};

namespace SkySearch
{
// The sun's events of the day [startMSecs, endMSecs) at a place, and
// whether it stays above or below each altitude; without @p withEvents
// the events may be left out, which most days makes it a fraction of the
// work.
SkyDay sunDay(const SkyEventsData &day, bool withEvents);
// The moon's rises and sets of that day.
SkyDay moonDay(const SkyEventsData &day);
} // namespace SkySearch

} // namespace Festrel

#endif
