#pragma once

#include "core/kinds/SBlockType.h"

namespace orlivane {

class Object;

/// What the player can have during play for watching an advert: a special block, once in each stage, and
/// three moves, once in each visit to the game scene.
class AdvertOffers {
public:
    explicit AdvertOffers(Object& screen);

    /// For a new stage, which may go without the special block.
    void SetSpecialBlockForAD(bool available);
    void OnClickADBtn() const;
    void OnClickADPushBtn() const;

private:
    void ChangeBlockToSpecialBomb() const;
    void CB_ADPush() const;

    Object& m_AD_Btn;
    Object& ADPushBtn;
    SBlockType m_AD_SBlockType = SBlockType::None;
};

} // namespace orlivane
