#pragma once

#include "engine/scene/Component.h"

#include <span>
#include <string>
#include <vector>

namespace orlivane {

class Label;

/// Labels that are read together, such as those of two buttons side by side, set at one size: the largest
/// at which each of their texts fits its box. Without it the one with the longer word would look the lesser.
void SetOneSize(std::span<Label* const> labels);

/// Keeps the labels at the paths it is given, below its object, at one size, and sizes them again whenever
/// a text or the language changes.
class OneSize final : public Component {
private:
    void Load(const Data& settings) override;
    void OnStart() override;
    void LateStep() override;

    std::vector<std::string> mPaths;
    std::vector<Label*> mLabels;
    /// The language, and the labels in view with their texts, that they were last sized for.
    std::vector<std::string> mSizedFor;
};

} // namespace orlivane
