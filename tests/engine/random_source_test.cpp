#include "world_fixture.h"

#include "engine/scene/random_source.h"

namespace {

using RandomSourceTest = Testing::WorldTest;

TEST_F(RandomSourceTest, ASeededRunRepeatsItsDrawsAndANewWorldStartsAfresh) {
    Engine::RandomSource::Seed(7);
    Engine::Random expected(7);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Engine::RandomSource::Shared().Range(0, 1000), expected.Range(0, 1000));

    // The source belongs to the world: another world no longer follows the seed given to this one.
    world_.reset();
    world_ = std::make_unique<Engine::World>(clock_);
    Engine::Random again(7);
    bool differs = false;
    for (int i = 0; i < 8; ++i) differs |= Engine::RandomSource::Shared().NextUInt() != again.NextUInt();
    EXPECT_TRUE(differs);
}

}  // namespace
