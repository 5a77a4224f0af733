/*
 * Computes gradient noise at a point from the four corners of its unit cell. Coordinates are
 * wrapped to the table's period, each corner is hashed to a gradient, and the four contributions
 * are blended along x and then y. There is no mutable state, so equal inputs give equal results.
 */
#include "engine/math/PerlinNoise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

constexpr std::array<std::uint8_t, 256> kPermutation = {
    151, 160, 137,  91,  90,  15, 131,  13, 201,  95,  96,  53, 194, 233,   7, 225,
    140,  36, 103,  30,  69, 142,   8,  99,  37, 240,  21,  10,  23, 190,   6, 148,
    247, 120, 234,  75,   0,  26, 197,  62,  94, 252, 219, 203, 117,  35,  11,  32,
     57, 177,  33,  88, 237, 149,  56,  87, 174,  20, 125, 136, 171, 168,  68, 175,
     74, 165,  71, 134, 139,  48,  27, 166,  77, 146, 158, 231,  83, 111, 229, 122,
     60, 211, 133, 230, 220, 105,  92,  41,  55,  46, 245,  40, 244, 102, 143,  54,
     65,  25,  63, 161,   1, 216,  80,  73, 209,  76, 132, 187, 208,  89,  18, 169,
    200, 196, 135, 130, 116, 188, 159,  86, 164, 100, 109, 198, 173, 186,   3,  64,
     52, 217, 226, 250, 124, 123,   5, 202,  38, 147, 118, 126, 255,  82,  85, 212,
    207, 206,  59, 227,  47,  16,  58,  17, 182, 189,  28,  42, 223, 183, 170, 213,
    119, 248, 152,   2,  44, 154, 163,  70, 221, 153, 101, 155, 167,  43, 172,   9,
    129,  22,  39, 253,  19,  98, 108, 110,  79, 113, 224, 232, 178, 185, 112, 104,
    218, 246,  97, 228, 251,  34, 242, 193, 238, 210, 144,  12, 191, 179, 162, 241,
     81,  51, 145, 235, 249,  14, 239, 107,  49, 192, 214,  31, 181, 199, 106, 157,
    184,  84, 204, 176, 115, 121,  50,  45, 127,   4, 150, 254, 138, 236, 205,  93,
    222, 114,  67,  29,  24,  72, 243, 141, 128, 195,  78,  66, 215,  61, 156, 180,
};

// The mask makes the table cyclic: index 256 reads entry 0, which joins the last cell to the
// first.
int Hash(int i) { return kPermutation[static_cast<std::size_t>(i & 255)]; }

// Runs from 0 to 1 with zero slope and curvature at both ends, so neighbouring cells meet
// smoothly; Fade(0.5) is 0.5.
double Fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

double Lerp(double t, double a, double b) { return a + t * (b - a); }

// The improved-noise gradient set taken in the plane z = 0.
double Gradient(int hash, double x, double y) {
  // The low four bits choose the direction: 0 gives x + y, 1 gives -x + y, and 9 gives -y, its
  // second term being the dropped z.
  const int h = hash & 15;
  const double u = h < 8 ? x : y;
  const double v = h < 4 ? y : (h == 12 || h == 14 ? x : 0.0);
  return ((h & 1) == 0 ? u : -u) + ((h & 2) == 0 ? v : -v);
}

// Reduces a coordinate into [0, 256) first, so the lattice index always fits an int.
double Wrap(double value) { return value - 256.0 * std::floor(value / 256.0); }

}  // namespace

float PerlinNoise(float xIn, float yIn) {
  // Must come first, since converting a NaN floor to int is undefined.
  if (!std::isfinite(xIn) || !std::isfinite(yIn)) return 0.5f;
  // For example, -0.25 becomes 255.75: cell 255, fraction 0.75.
  const double x = Wrap(xIn);
  const double y = Wrap(yIn);
  const int xi = static_cast<int>(std::floor(x));
  const int yi = static_cast<int>(std::floor(y));
  const double xf = x - xi;
  const double yf = y - yi;

  // The sum can pass 255; Hash masks it again when it is used.
  const int a = Hash(xi) + yi;
  const int b = Hash(xi + 1) + yi;
  const double u = Fade(xf);
  const double v = Fade(yf);
  // Each gradient takes the offset from its own corner, hence xf - 1 on the right. On a lattice
  // point the offset and both weights are 0, so the noise is 0 and the result 0.5.
  const double bottom = Lerp(u, Gradient(Hash(a), xf, yf), Gradient(Hash(b), xf - 1, yf));
  const double top = Lerp(u, Gradient(Hash(a + 1), xf, yf - 1), Gradient(Hash(b + 1), xf - 1, yf - 1));
  const double noise = Lerp(v, bottom, top);
  // Maps -1..1 onto 0..1.
  return static_cast<float>(std::clamp(0.5 * (noise + 1.0), 0.0, 1.0));
}

}  // namespace engine
