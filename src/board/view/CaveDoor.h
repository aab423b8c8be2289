#pragma once

namespace orlivane {

class Sprite;

// Both take the "Door" of the template "Board/Cave".

void PlaceDoor(Sprite& door, bool open);
/// Plays the opening or the closing from its start.
void SwingDoor(Sprite& door, bool open);

} // namespace orlivane
