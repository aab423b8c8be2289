/*
 * Spaces the active children evenly along the x axis, one mCell apart.
 */
#include "engine/ui/Grid.h"

#include "engine/data/Data.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace orlivane {

void Grid::Load(const Data& settings) {
    settings.Read("cell", mCell);
}

void Grid::Reposition() const {
    std::vector<Object*> children = Owner().Children();
    std::erase_if(children, [](const Object* child) { return !child->IsActive(); });

    // Three children give a middle of 1 and x of -mCell, 0 and mCell; two sit half a cell either
    // side.
    const float middle = (static_cast<float>(children.size()) - 1) / 2;
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i]->SetLocalPosition({(static_cast<float>(i) - middle) * mCell, 0});
}

} // namespace orlivane
