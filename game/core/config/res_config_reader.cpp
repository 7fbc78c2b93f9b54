/*
 * Reads the number of debris kinds and their spawn delays, then checks that the two agree.
 */
#include <string>

#include "game/core/config/config_readers.h"

namespace Tarnwick {

void ReadResConfig(JsonObjectReader& root, ResConfig& out) {
    root.Read("resCount", out.resCount, NumberRule::NonNegative);
    if (out.resCount > ResConfig::kMaxResCount) {
        root.Report("resCount", std::to_string(out.resCount) + " kinds, at most " +
                                    std::to_string(ResConfig::kMaxResCount) + " have a debris pool");
    }
    if (!root.Array("resDelay")) return;
    root.Read("resDelay", out.resDelay, NumberRule::NonNegative);
    // Three kinds with two delays are reported as "2 delays for 3 kinds", while surplus delays are
    // accepted.
    if (out.resDelay.size() < static_cast<size_t>(out.resCount)) {
        root.Report("resDelay", std::to_string(out.resDelay.size()) + " delays for " +
                                    std::to_string(out.resCount) + " kinds");
    }
}

}  // namespace Tarnwick
