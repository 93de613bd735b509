#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/desktop_launcher.h"

namespace Engine {

/// Opens web and mail addresses in the user's browser or mail program.
class UrlOpener {
public:
    explicit UrlOpener(std::string program = "xdg-open") : launcher_(std::move(program)) {}

    /// Whether `address` is one that may be opened: http or https with a host, or mailto, and no
    /// spaces or control characters.
    static bool IsOpenable(std::string_view address);

    /// Starts opening `address`; false, with a warning, when it is refused or the opener is missing.
    bool Open(std::string_view address);

private:
    DesktopLauncher launcher_;
};

}  // namespace Engine
