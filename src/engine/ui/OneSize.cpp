#include "engine/ui/OneSize.h"

#include "engine/data/Data.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <limits>

namespace orlivane {

void SetOneSize(std::span<Label* const> labels) {
    float size = std::numeric_limits<float>::max();
    for (Label* label : labels) {
        label->Style().size = label->FullSize();
        size = std::min(size, label->Measure().fontSize);
    }
    for (Label* label : labels)
        label->Style().size = size;
}

void OneSize::Load(const Data& settings) {
    for (const Data& path : settings["labels"].Items())
        mPaths.push_back(path.As<std::string>());
}

void OneSize::OnStart() {
    for (const std::string& path : mPaths)
        mLabels.push_back(&Owner().Get<Label>(path));
}

/// Only those in view count, so that a button that is hidden, such as the result's Next after a loss, sets
/// no size for the others.
void OneSize::LateStep() {
    std::vector<Label*> inView;
    std::vector<std::string> shown{GetWorld().Language()};
    for (Label* label : mLabels) {
        if (!label->Owner().IsActiveInHierarchy())
            continue;
        inView.push_back(label);
        shown.push_back(label->Owner().Name() + ":" + label->Text());
    }
    if (shown == mSizedFor)
        return;
    SetOneSize(inView);
    mSizedFor = std::move(shown);
}

} // namespace orlivane
