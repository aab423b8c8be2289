/*
 * Fills five rings with inactive objects during loading and afterwards hands out whichever is
 * idle. Nothing is taken out of a ring: an object's own state tells whether it is in use, a
 * block's by an mState other than None and a picture's by IsIdle. A loan therefore ends as soon as
 * that state goes back.
 */
#include "board/setup/BoardPools.h"

#include "board/model/BlockData.h"
#include "board/view/PangBlock.h"
#include "core/GameCore.h"
#include "core/effects/EffectPoolList.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace orlivane {

namespace {

constexpr int kObjectsPerStep = 10;

template <class T>
T& MakeInto(RingBuffer<T*>& pool, const std::string& path, Object& parent) {
    Object& object = parent.GetWorld().Instantiate(path, &parent);
    object.SetActive(false);
    T& made = object.Add<T>();
    pool.Add(&made);
    return made;
}

template <class T>
Routine Fill(RingBuffer<T*>& pool, int size, std::string path, Object& parent) {
    // The target is the ring's own count, so a block that GetBlockDataRingBuffer makes in the
    // meantime counts towards it. A pool of 25 pauses after 11 and after 21.
    while (pool.GetCount() < size) {
        MakeInto(pool, path, parent);
        // Counted from 0, so the first pause comes after the eleventh.
        const int number = pool.GetCount() - 1;
        if (number > 0 && number % kObjectsPerStep == 0)
            co_await NextFrame();
    }
}

/// Goes round the ring once at most.
template <class T, class IsIdle>
T* FindIn(RingBuffer<T*>& pool, IsIdle isIdle) {
    // An empty ring gives null at once, and a ring with all its entries in use gives null after
    // the full round.
    for (int tries = pool.GetCount(); tries > 0; --tries)
        if (T* candidate = pool.Get(); isIdle(candidate))
            return candidate;
    return nullptr;
}

bool IsParked(const BlockData* block) {
    return block->mState == BlockState::None;
}

} // namespace

Routine BoardPools::Co_LoadPreBlockObj() {
    using namespace Constant;
    const GameCore& core = GameCore::Instance();
    const EffectPoolList& paths = *core.mEffectPoolList;
    Object& blasts = *core.mPoolPangBlockList;
    co_await Fill(mBlockDataRingBuffer, MAX_RING_BLOCKDATA, paths.oBlockPrefab, *core.mPoolBlockList);
    co_await Fill(mPangBlockDataRingBuffer, MAX_RING_PBLOCKDATA, paths.oPangBlockPrefab, blasts);
    co_await Fill(mPangBlock2DataRingBuffer, MAX_RING_PBLOCK2DATA, paths.oPangBlock2Prefab, blasts);
    co_await Fill(mPangBombDataRingBuffer, MAX_RING_PBOMBDATA, paths.oPangBombPrefab, blasts);
    co_await Fill(mPangBomb2DataRingBuffer, MAX_RING_PBOMB2DATA, paths.oPangBomb2Prefab, blasts);
    co_await NextFrame();
    mbPreLoadBlockComplete = true;
}

BlockData& BoardPools::GetBlockDataRingBuffer() {
    // Finding a block does not reserve it: until its mState leaves None, a later call can hand out
    // the same one.
    if (BlockData* block = FindIn(mBlockDataRingBuffer, IsParked))
        return *block;
    const GameCore& core = GameCore::Instance();
    return MakeInto(mBlockDataRingBuffer, core.mEffectPoolList->oBlockPrefab, *core.mPoolBlockList);
}

PangBlock* BoardPools::FindIdle(RingBuffer<PangBlock*>& pool) {
    return FindIn(pool, std::mem_fn(&PangBlock::IsIdle));
}

int BoardPools::CountBlocksInUse() const {
    return static_cast<int>(std::ranges::count_if(mBlockDataRingBuffer, std::not_fn(IsParked)));
}

void BoardPools::RecallPangBlocks() {
    // A new ring of pictures has to be listed here too, or a recall would leave its busy ones
    // running.
    for (const auto* pool : {&mPangBlockDataRingBuffer, &mPangBlock2DataRingBuffer, &mPangBombDataRingBuffer,
                             &mPangBomb2DataRingBuffer})
        for (PangBlock* picture : *pool)
            if (!picture->IsIdle())
                picture->Finish();
}

} // namespace orlivane
