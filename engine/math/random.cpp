/*
 * Holds the one shared generator, built on the first Default() call.
 */
#include "engine/math/random.h"

namespace eng {

RandomGenerator& Random::Default() {
    static RandomGenerator generator(kDefaultSeed);
    return generator;
}

}  // namespace eng
