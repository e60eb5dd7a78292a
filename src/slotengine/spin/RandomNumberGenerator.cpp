#include "slotengine/spin/RandomNumberGenerator.h"

#include "engine/base/Clock.h"
#include "slotengine/spin/RandomStream.h"

namespace zx {
namespace {

RandomStream& mainStream() {
    static RandomStream stream(engine::nextSeed());
    return stream;
}

} // namespace

void RandomNumberGenerator::seed(std::uint32_t seed) {
    mainStream() = RandomStream(seed);
}

// Every cell of every spin is drawn here, so the twister is compiled into it.
[[gnu::flatten]] double RandomNumberGenerator::getRandomNumber(double low, double high) {
    return mainStream().getRandomNumber(low, high);
}

int RandomNumberGenerator::getRandomInteger(int low, int high) {
    return low == high ? low : mainStream().getRandomInteger(low, high);
}

double NumberUtils::draw(double low, double high) {
    static RandomStream stream(engine::nextSeed());
    return stream.getRandomNumber(low, high);
}

} // namespace zx
