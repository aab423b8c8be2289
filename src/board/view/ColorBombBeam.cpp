/*
 * Draws a lightning line whose far end shoots out from the start and then stays on the target. A
 * launch sets both ends and rewinds the progress; each Step scrolls the picture and, until the
 * progress is 1, moves the far end on through Reach. The start is kept only as point 0 of the
 * line, which Step and Reach read back.
 */
#include "board/view/ColorBombBeam.h"

#include "board/model/BlockGroups.h"
#include "core/GameCore.h"
#include "engine/fx/Line.h"
#include "engine/scene/World.h"
#include "engine/ui/Panel.h"

#include <algorithm>

namespace orlivane {

namespace {

/// In the order of kBlockColors.
constexpr Color kColors[] = {{1, 0, 0}, {1, 0.74f, 0}, {1, 1, 0}, {0, 1, 0}, {0.06f, 1, 1}, {0.8f, 0, 1}};

constexpr int kBoardDepth = 3;
constexpr int kTutorialDepth = 55;
constexpr float kTravelSeconds = 0.2f;
/// The length of the lightning's picture in world units, and how many of them run by in a second.
constexpr float kTextureLength = 3;
constexpr float kScrollSpeed = 8;

} // namespace

void ColorBombBeam::OnCreate() {
    mPanel = &Owner().Get<Panel>();
    mLineRenderer = &Owner().Get<Line>("Lightning Beam");
    mStart = &Owner().Child("LightningBeamStart");
    mEnd = &Owner().Child("LightningBeamImpact");
    mTinted = {mLineRenderer, &mEnd->Get<Widget>("Shockwave"), &mEnd->Get<Widget>("Sparks")};
}

void ColorBombBeam::SettingLineRenderer(Vec2 startPos, Vec2 endPos) {
    mPanel->SetDepth(GameCore::Instance().isTutorialProgress ? kTutorialDepth : kBoardDepth);
    mStart->SetWorldPosition(startPos);
    mLineRenderer->SetPoint(0, startPos);
    mLineRenderer->SetTextureOffset(0);
    mTarget = endPos;
    mProgress = 0;
    Reach(startPos);
}

void ColorBombBeam::SettingColor(BlockType blockType) {
    if (IsColor(blockType))
        for (Widget* part : mTinted)
            part->SetColor(kColors[ColorIndexOf(blockType)]);
}

void ColorBombBeam::Step() {
    const float seconds = GetWorld().Time().Delta();
    mLineRenderer->SetTextureOffset(mLineRenderer->TextureOffset() - kScrollSpeed * seconds);
    // The equality is reliable because std::min ends on exactly 1. A beam not yet launched also
    // holds 1, so it scrolls without moving its end.
    if (mProgress == 1)
        return;
    mProgress = std::min(mProgress + seconds / kTravelSeconds, 1.f);
    Reach(Lerp(mLineRenderer->Point(0), mTarget, Eased(Ease::OutExpo, mProgress)));
}

void ColorBombBeam::Reach(Vec2 point) {
    mEnd->SetWorldPosition(point);
    mLineRenderer->SetPoint(1, point);
    // Keeps the picture from stretching as the beam grows: a length of 1.5 gives a scale of 0.5, a
    // length of 6 gives 2.
    mLineRenderer->SetTextureScale(glm::distance(mLineRenderer->Point(0), point) / kTextureLength);
}

} // namespace orlivane
