#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace orlivane {

/// Sets its object's active children in rows, left to right and top to bottom: when it starts, and on
/// request.
class Grid final : public Component {
public:
    void Reposition() const;

protected:
    void Load(const Data& settings) override;
    void OnStart() override { Reposition(); }

private:
    Vec2 mCell{100};
    int mColumns = 0; // 0 for a single row
    bool mCentred = true;
};

} // namespace orlivane
