/*
 * Looks up a cell's child objects once and switches them through the kept pointers; whether the
 * cell is hidden is read back from its floor sprite, not held in a field.
 */
#include "tutorial/demo/strCell.h"

#include "engine/scene/Object.h"
#include "engine/ui/Sprite.h"

namespace orlivane {

strCell::strCell(Object& cell)
    : obj(&cell),
      backTile(&cell.Get<Sprite>("BackTile")),
      frontTile(&cell.Get<Sprite>("FrontTile")),
      paintinig(&cell.Child("Painting/2x2")),
      goldBar(&cell.Child("GoldBar")),
      cave(&cell.Child("Cave")),
      door(&cave->Get<Sprite>("Door")),
      goalMarker(&cell.Child("GoalTile/GoalTile_D")),
      outline(cell.Child("OutLine")) {}

void strCell::Reset() {
    SetHidden(false);
    backTile->SetName("");
    frontTile->SetName("");
    for (Object* piece : {paintinig, goldBar, cave, goalMarker})
        piece->SetActive(false);
    // GoldBarMove hides bars one by one, so they are shown again here, under their inactive
    // parent.
    for (Object* bar : goldBar->Children())
        bar->SetActive(true);
}

void strCell::SetHidden(bool hidden) {
    obj->Get<Sprite>().SetName(hidden ? "" : "TileDefault");
}

bool strCell::IsHidden() const {
    return !obj->Get<Sprite>().Frame();
}

} // namespace orlivane
