#include "engine/ui/Grid.h"

#include "engine/data/Data.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace orlivane {

void Grid::Load(const Data& settings) {
    settings.Read("cell", mCell);
    settings.Read("columns", mColumns);
    settings.Read("centred", mCentred);
}

void Grid::Reposition() const {
    std::vector<Object*> children = Owner().Children();
    std::erase_if(children, [](const Object* child) { return !child->IsActive(); });

    const int count = static_cast<int>(children.size());
    const int columns = mColumns > 0 ? mColumns : count;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        Vec2 place{i % columns, row};
        if (mCentred)
            place -= Vec2{std::min(columns, count - row * columns) - 1, (count - 1) / columns} / 2.f;
        children[i]->SetLocalPosition(place * Vec2{mCell.x, -mCell.y});
    }
}

} // namespace orlivane
