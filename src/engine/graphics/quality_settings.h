#pragma once

#include <span>
#include <string_view>

namespace Engine {

/// One of the run's quality levels: the share of the screen's resolution at which vector art is
/// drawn, so that a lower level fills fewer pixels and holds less texture memory.
struct QualityLevel {
    std::string_view name;
    float textureScale;
};

/// The run's quality level, chosen from a fixed list, lowest first. A run starts at the highest.
class QualitySettings {
public:
    static QualitySettings& Current();
    static std::span<const QualityLevel> Levels();

    int GetQualityLevel() const { return level_; }
    /// Draws the art at that level from the next frame on; throws `std::out_of_range` for an index
    /// outside the list, leaving the level as it was.
    void SetQualityLevel(int index);

private:
    int level_ = static_cast<int>(Levels().size()) - 1;
};

}  // namespace Engine
