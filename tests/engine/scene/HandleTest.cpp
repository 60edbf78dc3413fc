// Handles packed into Box2D user data: what the table hands out comes back whole, and a packed
// handle of a freed slot stays absent after the slot is reused.
#include <gtest/gtest.h>

#include "engine/scene/Handle.h"

namespace cc {
namespace {

template <class Word>
void expectRoundTrips() {
    using P = HandlePacking<Word>;
    for (Handle h : {Handle{0, 1}, Handle{1, P::kMaxGeneration}, Handle{P::kMaxIndex, 1},
                     Handle{P::kMaxIndex, P::kMaxGeneration}, Handle{P::kMaxIndex / 2, P::kMaxGeneration / 2}})
        EXPECT_EQ(P::unpack(P::pack(h)), h) << sizeof(Word) << "-byte word, index " << h.index << " gen " << h.generation;
}

TEST(HandlePacking, LargestIndexAndGenerationComeBackFromBothWordSizes) {
    expectRoundTrips<uint32_t>();
    expectRoundTrips<uint64_t>();
    EXPECT_EQ(HandlePacking<uint32_t>::kMaxIndex, (1u << 20) - 1);  // room for a million live objects
}

TEST(HandlePacking, PackedHandleOfAFreedSlotStaysAbsentWhenTheSlotIsReused) {
    int first = 0, second = 0;
    Handle h = HandleTable::acquire(&first);
    uintptr_t packed = packHandle(h);
    EXPECT_EQ(HandleTable::resolve(unpackHandle(packed)), &first);
    HandleTable::release(h);
    Handle again = HandleTable::acquire(&second);  // the freed slot is handed out first
    EXPECT_EQ(again.index, h.index);
    EXPECT_EQ(HandleTable::resolve(unpackHandle(packed)), nullptr);
    EXPECT_EQ(HandleTable::resolve(unpackHandle(packHandle(again))), &second);
    HandleTable::release(again);
}

}  // namespace
}  // namespace cc
