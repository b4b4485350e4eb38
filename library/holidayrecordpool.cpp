// SPDX-License-Identifier: MIT
#include "holidayrecordpool_p.h"

#include "holiday_p.h"

#include <cstdlib>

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

struct HolidayRecordPool::Block {
    // 14 records of 64 bytes and the header: 920 bytes, under the 1 KiB of a
    // small-bin request.
    static constexpr int capacity = 14;

    QAtomicInt live{capacity + 1};
    int used = 0;
    Slot slots[capacity];
};
HolidayRecordPool::HolidayRecordPool()
{
    static_assert(sizeof(Block) < 1008, "a block stays a small-bin request of glibc");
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
    if (!block || block->used == Block::capacity) {
        dropBlock();
        block = new Block;
    }
    Slot &slot = block->slots[block->used++];
    slot.block = block;
    return slot.storage;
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
