// SPDX-License-Identifier: MIT
#ifndef FESTREL_HOLIDAYRECORDPOOL_P_H
#define FESTREL_HOLIDAYRECORDPOOL_P_H

#include <QAtomicInt>

#include <cstddef>
#include <new>

namespace Festrel
{
class HolidayData;

/**
 * Where the records of one driver's queries are made: in blocks of a few
 * records each, one allocation per block instead of one per holiday.
 *
 * Each record carries, just before itself, a pointer to its block (null for
 * a record allocated alone), and the block counts its live records plus one
 * for the pool while the pool still fills it (the slots not yet handed out
 * count as live until the pool lets go of the block). A record's release (through
 * HolidayData's operator delete, from any thread) counts down, and the last
 * one frees the block, so records outlive the pool and the driver as any
 * record does. A block kept alive by one record holds the memory of the
 * others until it goes.
 *
 * A block stays under 1 KiB on purpose: glibc serves such requests from its
 * small bins and thread caches, while every larger request first folds all
 * the small chunks freed since into its bins, which made each record of a
 * name-day year cost several times its own size in allocator work.
 */
class HolidayRecordPool
{
public:
    HolidayRecordPool();
    ~HolidayRecordPool();
    HolidayRecordPool(const HolidayRecordPool &) = delete;
    HolidayRecordPool &operator=(const HolidayRecordPool &) = delete;

    /** Room for one HolidayData in the current block, for placement new. */
    void *allocate();

    /** Room for one HolidayData of its own: HolidayData's operator new. */
    static void *allocateAlone(std::size_t size);
    /** Releases the room of a record made by either: HolidayData's operator delete. */
    static void release(void *record) noexcept;

private:
    struct Block;
    void dropBlock() noexcept;

    Block *block = nullptr;
};

} // namespace Festrel

#endif
