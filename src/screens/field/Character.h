#pragma once

#include <string_view>

namespace orlivane {

class Object;
class Skeleton;

/// Veska, who watches over the board and cheers.
class Character {
public:
    explicit Character(Object& figure);

    void Idle() const;
    /// A cheer never interrupts itself or a greater one. Unless it loops, she is idle again after it.
    void PlayCharacterAni(std::string_view clipName, bool loop);

private:
    Skeleton& mCharacterAni;
    bool mCharacterEnjoyAniLoopCheck = false;
};

} // namespace orlivane
