#include "world_fixture.h"

#include "engine/shared_random.h"

namespace {

using SharedRandomTest = Testing::WorldTest;

TEST_F(SharedRandomTest, ASeededRunRepeatsItsDrawsAndANewWorldStartsAfresh) {
    Engine::SeedSharedRandom(7);
    Engine::Random expected(7);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Engine::SharedRandom().Range(0, 1000), expected.Range(0, 1000));

    // The source belongs to the world: another world no longer follows the seed given to this one.
    world_.reset();
    world_ = std::make_unique<Engine::World>(clock_);
    Engine::Random again(7);
    bool differs = false;
    for (int i = 0; i < 8; ++i) differs |= Engine::SharedRandom().NextUInt() != again.NextUInt();
    EXPECT_TRUE(differs);
}

}  // namespace
