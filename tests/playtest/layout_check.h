#pragma once

#include <string>
#include <vector>

namespace Engine {
class World;
}

namespace Playtest {

/// What is wrong with the visible interface texts as they are laid out now, one line each: a text
/// wider than its box or with a word broken to fit it, one whose glyphs run off the screen or out
/// of its card (the nearest panel drawn under it), or that overlap another text's on the same card.
/// Texts in a scrolled view that its edge cuts are left out, as cutting them is the view's job.
/// The texts are laid out afresh at the screen's scale, which needs a graphics device for their
/// typeface; without one there is nothing to measure and the list says so.
std::vector<std::string> CheckTextLayout(Engine::World& world);

}  // namespace Playtest
