#include "foundation/tools/common_names.h"

namespace Ostrello {

const std::vector<std::string>& CommonInput::fireKeys() {
    // Constant, so shared by every run.
    static const std::vector<std::string> keys{std::string(FIRE_1), std::string(FIRE_2), std::string(FIRE_3)};
    return keys;
}

}  // namespace Ostrello
