#pragma once

namespace orlivane {

class Object;

/// The panel that explains the selected booster, and the shade that lies over all but the board meanwhile.
/// It takes the place of the advert banner.
class BoosterPanel {
public:
    BoosterPanel(Object& panel, Object& shade) : SkillPopup(panel), mShade(shade) {}

    void ShowSkillPopup(int index) const;
    void HideSkillPopup() const;
    /// The answer to a tap where the booster can't be used: the explanation, which says what it takes,
    /// shakes its head, and the booster stays chosen for another tap.
    void Refuse() const;

private:
    Object& SkillPopup;
    Object& mShade;
};

} // namespace orlivane
