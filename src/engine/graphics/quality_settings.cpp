/*
 * Holds the run's quality level and hands its texture scale to the graphics context.
 */
#include "engine/graphics/quality_settings.h"

#include <array>
#include <stdexcept>
#include <string>

#include "engine/graphics/graphics_context.h"
#include "engine/scene/world.h"

namespace Engine {

namespace {
// Ordered lowest first: a level is its index here, and a run starts at the last entry.
constexpr std::array<QualityLevel, 3> levels{{{"Low", 0.5f}, {"Medium", 0.75f}, {"High", 1.0f}}};
}  // namespace

QualitySettings& QualitySettings::Current() { return World::Current().RunStatic<QualitySettings>(); }

std::span<const QualityLevel> QualitySettings::Levels() { return levels; }

void QualitySettings::SetQualityLevel(int index) {
    if (index < 0 || index >= static_cast<int>(levels.size()))
        throw std::out_of_range("There is no quality level " + std::to_string(index) +
                                "; the levels are 0 to " + std::to_string(levels.size() - 1));
    // Choosing the current level again returns early, so artGeneration moves only on a real
    // change.
    if (index == level_) return;
    level_ = index;
    GraphicsContext& graphics = GraphicsContext::Current();
    graphics.textureScale = levels[static_cast<std::size_t>(index)].textureScale;
    graphics.artGeneration++;
}

}  // namespace Engine
