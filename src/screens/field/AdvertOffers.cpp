/*
 * Runs the two advert offers on the game screen: one turns a block into a special one, the other
 * adds moves. A click passes a reward callback to OfferRewardAdvert, and the callback changes the
 * board and hides its button. The kind of special block is drawn when the offer appears and kept
 * in m_AD_SBlockType until the reward is given.
 */
#include "screens/field/AdvertOffers.h"

#include "core/effects/EffectManager.h"
#include "core/services/Events.h"
#include "core/sound/SoundManager.h"
#include "engine/ui/Sprite.h"
#include "screens/GameManager.h"
#include "screens/field/RewardAdvert.h"

namespace orlivane {

namespace {

// Pairs a kind with its button icon, so that one draw settles both and the picture can't differ
// from the reward.
struct Offer {
    SBlockType special;
    const char* icon;
};

constexpr Offer kOffers[] = {
    {SBlockType::HLine, "BasicHorizontal"},
    {SBlockType::VLine, "BasicVertical"},
    {SBlockType::Bomb, "BasicFrame"},
    {SBlockType::ColorBomb, "Icon_ColorBomb"},
};

constexpr int kRewardMoves = 3;
constexpr float kEffectScale = 0.05f;

/// A colour bomb is none of them: it has no colour to give a line or a bomb.
std::vector<BlockData*> CandidatesFor(SBlockType special) {
    // This is a local list of pointers, so erasing from it leaves the board as it was.
    std::vector<BlockData*> blocks = Board::Instance().Blocks();
    std::erase_if(blocks, [special](const BlockData* block) {
        // A block with a different special stays in: a coloured HLine block can still become a
        // Bomb, but not another HLine.
        return !block->Cell() || !block->IsResting() || !IsColor(block->mType) || block->mSType == special;
    });
    return blocks;
}

} // namespace

AdvertOffers::AdvertOffers(Object& screen)
    : m_AD_Btn(screen.Child("Bottom/BtnAD")), ADPushBtn(screen.Child("Top/ADPushBtn")) {}

void AdvertOffers::SetSpecialBlockForAD(bool available) {
    m_AD_Btn.SetActive(available);
    if (!available)
        return;
    // Each call with an available advert draws again, so calling it twice may change the offer on
    // show.
    const Offer offer = Board::Instance().PickOne(std::span(kOffers));
    m_AD_SBlockType = offer.special;
    m_AD_Btn.Get<Sprite>("BtnAD_Icon").SetName(offer.icon);
}

void AdvertOffers::OnClickADBtn() const {
    // The kind is read when the callback runs, not at the click. The callback holds this object's
    // address, so the object must still exist then.
    OfferRewardAdvert(m_AD_Btn, [this] { ChangeBlockToSpecialBomb(); });
}

void AdvertOffers::OnClickADPushBtn() const {
    OfferRewardAdvert(ADPushBtn, [this] { CB_ADPush(); });
}

/// With no block to change, the offer stands.
void AdvertOffers::ChangeBlockToSpecialBomb() const {
    const std::vector<BlockData*> candidates = CandidatesFor(m_AD_SBlockType);
    if (candidates.empty())
        return;
    const GameManager& game = GameManager::Instance();
    LogAppEvent("c_ad_reward", {"scene_game", game.miStageNo, "ad_SpecialBomb"});

    BlockData& block = *game.PickOne(candidates);
    // A colour bomb gives up its colour, so the type changes along with the special. Both must be
    // set before UpdateData.
    if (m_AD_SBlockType == SBlockType::ColorBomb)
        block.mType = BlockType::Bomb01;
    block.mSType = m_AD_SBlockType;
    block.UpdateData();
    PlaySound(eSoundType::Box_Open);
    EffectManager::Instance().AddPangEffect(SBlockType::ColorBomb, block.WorldPosition(), kEffectScale);
    m_AD_Btn.SetActive(false);
}

void AdvertOffers::CB_ADPush() const {
    ADPushBtn.SetActive(false);
    Board& board = Board::Instance();
    // With 5 moves left the player now has 8. The count changes first, so that UpdateText works
    // from the new number.
    board.miMoveCount += kRewardMoves;
    board.Screen().UpdateText();
}

} // namespace orlivane
