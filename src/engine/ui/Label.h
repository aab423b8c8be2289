#pragma once

#include "engine/text/TextStyle.h"
#include "engine/ui/Widget.h"

#include <initializer_list>
#include <string_view>

namespace orlivane {

/// Shows a text, wrapped and shrunk to fit the widget's size, which is its box. Setting the text only keeps
/// it; it is laid out when it is drawn or measured.
class Label final : public Widget {
public:
    const std::string& Text() const { return mBlock.text; }
    /// UTF-8, where "\n" breaks the line.
    void SetText(std::string_view text) { mBlock.text = text; }
    void SetNumber(long long number) { mBlock.text = std::to_string(number); }
    TextStyle& Style() { return mBlock.style; }
    const TextStyle& Style() const { return mBlock.style; }

    /// Lays the text out, which is slow, and depends on the machine's fonts: no rule may rest on it.
    TextFacts Measure() const;

    void Draw(Canvas& canvas) const override;

private:
    friend void SetOneSize(std::initializer_list<Label*> labels);

    void Load(const Data& settings) override;
    Vec2 NaturalSize() const override { return Measure().size; }
    const TextBlock& Block() const;

    // Its box and language are brought up to date on use.
    mutable TextBlock mBlock;
    /// The size its template gives, which SetOneSize may lower.
    float mFullSize = 0;
};

/// Labels that are read together, such as those of two buttons side by side, are set at one size: the
/// largest at which each of their texts fits its box. To be called again once a text changes.
void SetOneSize(std::initializer_list<Label*> labels);

} // namespace orlivane
