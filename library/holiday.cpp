// SPDX-License-Identifier: MIT
#include "holiday.h"
#include "holiday_p.h"


using namespace Festrel;

Holiday::Holiday()
    : d(new HolidayData)
{
}

Holiday::Holiday(HolidayData *data)
    : d(data)
{
}

Holiday::Holiday(const Holiday &other) = default;
Holiday &Holiday::operator=(const Holiday &other) = default;
Holiday::~Holiday() = default;

QDate Holiday::observedStartDate() const
{
    return d->observedDate;
}

QDate Holiday::observedEndDate() const
{
    return d->observedDate.addDays(d->duration - 1);
}

int Holiday::duration() const
{
    return d->duration;
}

QString Holiday::name() const
{
    return d->name;
}

QString Holiday::description() const
{
    return d->descriptionIsName ? d->name : d->description;
}

QStringList Holiday::categoryList() const
{
    return d->categories;
}

Holiday::DayType Holiday::dayType() const
{
    return d->dayType;
}

// QDate::toJulianDay() of an invalid date is the smallest qint64, so it sorts first.
bool Holiday::operator<(const Holiday &other) const
{
    return d->observedDate.toJulianDay() < other.d->observedDate.toJulianDay();
}

bool Holiday::operator>(const Holiday &other) const
{
    return d->observedDate.toJulianDay() > other.d->observedDate.toJulianDay();
}
