#pragma once

namespace Engine {

/// Smooth gradient noise for organic variation. The same coordinates give the same value on every machine.
namespace Noise {

/// Varies smoothly over about one unit, in 0..1; 0.5 at every whole-numbered point.
float Perlin(float x, float y);

}  // namespace Noise
}  // namespace Engine
