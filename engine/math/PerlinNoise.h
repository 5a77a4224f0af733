#pragma once

namespace engine {

// Two-dimensional gradient noise in [0, 1]: smooth, deterministic, 0.5 on every integer point, and
// repeating every 256 units on both axes (the classic improved-noise permutation). Non-finite coordinates
// give 0.5. Safe from any thread.
float PerlinNoise(float x, float y);

}  // namespace engine
