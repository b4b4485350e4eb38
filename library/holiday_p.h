// SPDX-License-Identifier: MIT
#ifndef FESTREL_HOLIDAY_P_H
#define FESTREL_HOLIDAY_P_H

#include "holiday.h"
#include "holidayrecordpool_p.h"

#include <QSharedData>

namespace Festrel
{
class HolidayData : public QSharedData
{
public:
    HolidayData() = default;
    // A whole record in one step: the strings and the list are shared, not
    // copied, and nothing is assigned twice.
    HolidayData(const QDate &observedDate, int duration, const QString &name, const QString &description,
                const QStringList &categories, Holiday::DayType dayType)
        : observedDate(observedDate)
        , duration(duration)
        , name(name)
        , description(description)
        , categories(categories)
        , dayType(dayType)
    {
    }

    // Records live in the blocks of a HolidayRecordPool, or alone where one
    // is made outside a query (a default holiday, a copy on write).
    static void *operator new(std::size_t size)
    {
        return HolidayRecordPool::allocateAlone(size);
    }
    static void *operator new(std::size_t, void *place) noexcept
    {
        return place;
    }
    static void operator delete(void *record) noexcept
    {
        HolidayRecordPool::release(record);
    }
    // Only reached when a constructor throws after placement new.
    static void operator delete(void *record, void *) noexcept
    {
        HolidayRecordPool::release(record);
    }

    QDate observedDate;
    int duration = 0;
    QString name;
    QString description;
    QStringList categories;
    Holiday::DayType dayType = Holiday::WorkingDay;
    // The description is the name (every holiday of a plan file): one shared
    // string fewer to count up and down for each record.
    bool descriptionIsName = false;
};

/**
 * The library's own way to fill a record. data() detaches first, so a record
 * that has already been handed out is never written.
 */
class HolidayWriter
{
public:
    static HolidayData &data(Holiday &holiday)
    {
        return *holiday.d;
    }
    /**
     * Appends a holiday with a new record of these fields, in HolidayData's
     * order, and returns the record, which no other holiday shares yet.
     */
    static HolidayData &append(HolidayList &list, HolidayRecordPool &pool, const QDate &observedDate, int duration,
                               const QString &name, const QString &description, const QStringList &categories,
                               Holiday::DayType dayType)
    {
        // A handle without a record goes into the list, which changes no
        // count, and then takes its record: one count change in all, where
        // appending a filled handle makes three.
        list.append(Holiday(nullptr));
        HolidayData *data = new (pool.allocate()) HolidayData(observedDate, duration, name, description, categories, dayType);
        list.last().d = data;
        return *data;
    }
    /** Appends a holiday whose description is its name. */
    static void appendNamed(HolidayList &list, HolidayRecordPool &pool, const QDate &observedDate, int duration,
                            const QString &name, const QStringList &categories, Holiday::DayType dayType)
    {
        append(list, pool, observedDate, duration, name, QString(), categories, dayType).descriptionIsName = true;
    }
    static const HolidayData *constData(const Holiday &holiday)
    {
        return holiday.d.constData();
    }
    /** Exchanges the records of two holidays without touching a reference count. */
    static void swap(Holiday &a, Holiday &b)
    {
        a.d.swap(b.d);
    }
};

} // namespace Festrel

#endif
