#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Ostrello {

/// Names of the input axes and buttons.
struct CommonInput {
    static constexpr std::string_view HORIZONTAL_AXIS = "Horizontal";
    static constexpr std::string_view VERTICAL_AXIS = "Vertical";
    static constexpr std::string_view FIRE_1 = "Fire1";
    static constexpr std::string_view FIRE_2 = "Fire2";
    static constexpr std::string_view FIRE_3 = "Fire3";
    /// The three fire buttons, in order.
    static const std::vector<std::string>& fireKeys();
};

/// Names of object tags.
struct CommonTags {
    static constexpr std::string_view PLAYER_TAG = "Player";
    static constexpr std::string_view GAME_CONTROLLER = "GameController";
    static constexpr std::string_view RESPAWN = "Respawn";
    static constexpr std::string_view FINISH = "Finish";
    static constexpr std::string_view MAIN_CAMERA = "MainCamera";
};

}  // namespace Ostrello
