#pragma once
// Opening a web address in the system's browser. Only http and https
// addresses are opened, and never through a shell. Until a windowed platform
// installs its opener (headless runs, tests) the address is only logged.
#include <string>
#include <string_view>

namespace eng {

using WebAddressOpener = bool (*)(const std::string& address);

// True when the address was handed to the browser (or, without an opener, logged).
bool OpenWebAddress(std::string_view address);
bool IsWebAddress(std::string_view address);
// Null goes back to logging.
void SetWebAddressOpener(WebAddressOpener opener);

}  // namespace eng
