/*
 * Checks a web address and passes it to an installable opener function, or only logs it while none
 * is set.
 */
#include "engine/platform/web_address.h"

#include <algorithm>

#include "engine/core/log.h"

namespace eng {

namespace {

WebAddressOpener g_Opener = nullptr;

}  // namespace

// The scheme match is case-sensitive. The cast to unsigned char matters where char is signed:
// bytes above 0x7f would be negative there and count as control characters.
bool IsWebAddress(std::string_view address) {
    const bool schemeOk = address.starts_with("https://") || address.starts_with("http://");
    // Spaces and control characters have no place in an address handed to another program.
    const bool clean = std::none_of(address.begin(), address.end(),
                                    [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; });
    return schemeOk && clean && address.size() > std::string_view("https://").size();
}

bool OpenWebAddress(std::string_view address) {
    if (!IsWebAddress(address)) {
        Log::Warning("Not opening \"" + std::string(address) + "\": not an http or https address");
        return false;
    }
    const std::string text(address);
    if (!g_Opener) {
        Log::Info("Web address (not opened without a window): " + text);
        return true;
    }
    if (g_Opener(text)) return true;
    Log::Warning("Could not open the web address " + text);
    return false;
}

void SetWebAddressOpener(WebAddressOpener opener) {
    g_Opener = opener;
}

}  // namespace eng
