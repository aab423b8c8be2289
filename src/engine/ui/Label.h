#pragma once

#include "engine/text/TextStyle.h"
#include "engine/ui/Widget.h"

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

    /// The size its template gives, which OneSize may lower.
    float FullSize() const { return mFullSize; }

private:
    void Load(const Data& settings) override;
    Vec2 NaturalSize() const override { return Measure().size; }
    const TextBlock& Block() const;

    // Its box and language are brought up to date on use.
    mutable TextBlock mBlock;
    float mFullSize = 0;
};

} // namespace orlivane
