#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace orlivane {

/// Sets its object's active children in a row, left to right and centred on the object: when it starts, and
/// on request.
class Grid final : public Component {
public:
    void Reposition() const;

protected:
    void Load(const Data& settings) override;
    void OnStart() override { Reposition(); }

private:
    float mCell = 100;
};

} // namespace orlivane
