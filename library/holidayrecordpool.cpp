// SPDX-License-Identifier: MIT
#include "holidayrecordpool_p.h"

#include "holiday_p.h"

#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#define FESTREL_RECORDS_ALONE
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FESTREL_RECORDS_ALONE
#endif
#endif

using namespace Festrel;

namespace
{
// The block pointer before each record; the record keeps HolidayData's
// alignment because the pointer's own is the same or stricter.
struct Slot {
    void *block;
    alignas(HolidayData) unsigned char storage[sizeof(HolidayData)];
};
static_assert(offsetof(Slot, storage) == sizeof(void *), "a record follows its block pointer directly");

Slot *slotOf(void *record)
{
    return reinterpret_cast<Slot *>(static_cast<unsigned char *>(record) - offsetof(Slot, storage));
}
} // namespace

// glibc serves a request of up to 1000 bytes (a chunk under 1 KiB) from its
// small bins; a larger one first folds the freed small chunks into them.
constexpr std::size_t largestSmallRequest = 1000;

struct HolidayRecordPool::Block {
    // As many records as fit with the header: 15 of 64 bytes with Qt 5
    // (968 bytes), 8 of 112 with Qt 6, whose strings and lists are larger.
    static constexpr int capacity = int((largestSmallRequest - 2 * sizeof(int)) / sizeof(Slot));

    QAtomicInt live{capacity + 1};
    int used = 0;
    Slot records[capacity];
};

HolidayRecordPool::HolidayRecordPool()
{
    static_assert(sizeof(Block) <= largestSmallRequest, "a block stays a small-bin request of glibc");
}

HolidayRecordPool::~HolidayRecordPool()
{
    dropBlock();
}

// A new block counts all its slots as live, and the pool's hold besides, so
// that handing out a slot is no atomic operation; letting go of the block
// takes back the slots never handed out together with the hold.
void HolidayRecordPool::dropBlock() noexcept
{
    if (block) {
        const int unused = Block::capacity - block->used + 1;
        if (block->live.fetchAndAddOrdered(-unused) == unused) {
            delete block;
        }
    }
    block = nullptr;
}

void *HolidayRecordPool::allocate()
{
#ifdef FESTREL_RECORDS_ALONE
    // Under AddressSanitizer each record is an allocation of its own, so that
    // a use after its release is caught even while others of its block live.
    return allocateAlone(sizeof(HolidayData));
#else
    if (!block || block->used == Block::capacity) {
        dropBlock();
        block = new Block;
    }
    Slot &slot = block->records[block->used++];
    slot.block = block;
    return slot.storage;
#endif
}

void *HolidayRecordPool::allocateAlone(std::size_t size)
{
    void *memory = std::malloc(offsetof(Slot, storage) + size);
    if (!memory) {
        throw std::bad_alloc();
    }
    Slot *slot = static_cast<Slot *>(memory);
    slot->block = nullptr;
    return slot->storage;
}

void HolidayRecordPool::release(void *record) noexcept
{
    if (!record) {
        return;
    }
    Slot *slot = slotOf(record);
    Block *owner = static_cast<Block *>(slot->block);
    if (!owner) {
        std::free(slot);
    } else if (!owner->live.deref()) {
        delete owner;
    }
}
