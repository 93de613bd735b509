/*
 * Checks an address against a short list of schemes and passes it to the desktop launcher only if
 * it qualifies. `Open` relies on `IsOpenable` for the decision, and both compare schemes in lower
 * case.
 */
#include "platform/url_opener.h"

#include <algorithm>
#include <cctype>

#include "base/log.h"

namespace Engine {
namespace {

std::string LowerScheme(std::string_view address) {
    std::string scheme(address.substr(0, address.find(':')));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme;
}

}  // namespace

bool UrlOpener::IsOpenable(std::string_view address) {
    if (address.find(':') == std::string_view::npos) return false;
    // Bytes from 0x80 up pass, so UTF-8 text is not refused here.
    if (std::any_of(address.begin(), address.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; }))
        return false;
    std::string scheme = LowerScheme(address);
    std::string_view rest = address.substr(scheme.size() + 1);
    if (scheme == "mailto") return !rest.empty();
    if (scheme != "http" && scheme != "https") return false;
    if (!rest.starts_with("//")) return false;
    std::string_view host = rest.substr(2);
    return !host.empty() && host.front() != '/' && host.front() != '?' && host.front() != '#';
}

bool UrlOpener::Open(std::string_view address) {
    if (!IsOpenable(address)) {
        // Only the scheme is named: the rest of an address may carry a token.
        Log::Warning("Refused to open an address of scheme \"{}\": only http, https and mailto are opened",
                     address.find(':') == std::string_view::npos ? std::string() : LowerScheme(address));
        return false;
    }
    return launcher_.Open(std::string(address));
}

}  // namespace Engine
