#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/temporary_folder.h"

namespace Testing {

/// A stand-in for the desktop's opener program: a script that records the arguments of each start.
class RecordingOpener {
public:
    RecordingOpener();

    /// The path to hand to the code under test as its program.
    std::string Program() const { return (folder_ / "opener").string(); }

    /// Waits up to a few seconds for `count` starts, and gives the arguments of each, in no order.
    std::vector<std::vector<std::string>> Calls(std::size_t count) const;

private:
    TemporaryFolder folder_;
};

}  // namespace Testing
