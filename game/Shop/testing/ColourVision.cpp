/*
 * Measures how far apart two pixels look under a given kind of colour vision. Seen turns a pixel
 * into linear RGB, changes it for the chosen vision and converts the result to Lab; DeltaE2000
 * then compares two such Lab values. The order matters, because the simulation matrices and the
 * luminance weights hold for linear light and not for encoded channels.
 */
#include "game/Shop/testing/ColourVision.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Game::Shop::testing {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Dichromat simulation matrices on linear RGB at full severity (Machado, Oliveira and Fernandes, 2009).
constexpr Matrix kProtanopia{{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216},
                              {-0.003882, -0.048116, 1.051998}}};
// Each row of the three matrices sums to about 1, so greys pass through almost unchanged and only
// coloured pixels shift.
constexpr Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413},
                                {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritanopia{{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602},
                              {0.004733, 0.691367, 0.303900}}};

// Alpha scales the encoded value before it is linearised, which blends over black. Opaque grey 128
// and white at alpha 128 both give 0.502, then about 0.216.
double Linear(std::uint8_t channel, std::uint8_t alpha) {
  const double c = channel / 255.0 * (alpha / 255.0);
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::array<double, 3> Apply(const Matrix& m, const std::array<double, 3>& rgb) {
  std::array<double, 3> out{};
  for (int row = 0; row < 3; ++row) {
    // The matrices can leave the 0 to 1 range: pure red under protanopia gives -0.0039 in the blue
    // row, which becomes 0.
    out[row] = std::clamp(m[row][0] * rgb[0] + m[row][1] * rgb[1] + m[row][2] * rgb[2], 0.0, 1.0);
  }
  return out;
}

double Luminance(const std::array<double, 3>& rgb) { return 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2]; }

Lab ToLab(const std::array<double, 3>& rgb) {
  const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
  const double y = Luminance(rgb);
  const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
  // The straight piece avoids the steep cube root near black and meets it at the threshold, where
  // both give 6/29. For t = 0 it yields 16/116, so black gets L = 0.
  const auto f = [](double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; };
  return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }
double Degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

double Hue(double b, double a) {
  if (a == 0 && b == 0) return 0;
  const double h = Degrees(std::atan2(b, a));
  // atan2 gives negative angles below the a axis; -90 becomes 270, as the hue arithmetic in
  // DeltaE2000 expects.
  return h < 0 ? h + 360.0 : h;
}

}  // namespace

const char* Name(Vision vision) {
  switch (vision) {
    case Vision::Normal: return "normal vision";
    case Vision::Greyscale: return "greyscale";
    case Vision::Protanopia: return "protanopia";
    case Vision::Deuteranopia: return "deuteranopia";
    case Vision::Tritanopia: return "tritanopia";
  }
  return "?";
}

Lab Seen(engine::Rgba8 pixel, Vision vision) {
  std::array<double, 3> rgb{Linear(pixel.r, pixel.a), Linear(pixel.g, pixel.a), Linear(pixel.b, pixel.a)};
  switch (vision) {
    case Vision::Normal: break;
    // The luminance is computed before fill overwrites the channels it is read from.
    case Vision::Greyscale: rgb.fill(Luminance(rgb)); break;
    case Vision::Protanopia: rgb = Apply(kProtanopia, rgb); break;
    case Vision::Deuteranopia: rgb = Apply(kDeuteranopia, rgb); break;
    case Vision::Tritanopia: rgb = Apply(kTritanopia, rgb); break;
  }
  return ToLab(rgb);
}

double DeltaE2000(const Lab& first, const Lab& second) {
  const double c1 = std::hypot(first.a, first.b), c2 = std::hypot(second.a, second.b);
  const double cMean7 = std::pow((c1 + c2) / 2.0, 7.0);
  // Stretches the a axis for dull colours: g is 0.5 at zero chroma and falls towards 0 as chroma
  // grows.
  const double g = 0.5 * (1.0 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7.0))));
  const double a1 = (1.0 + g) * first.a, a2 = (1.0 + g) * second.a;
  const double c1p = std::hypot(a1, first.b), c2p = std::hypot(a2, second.b);
  const double h1 = Hue(first.b, a1), h2 = Hue(second.b, a2);
  double dh = 0;
  // A neutral colour has no hue, so its hue difference stays 0.
  if (c1p * c2p != 0) {
    dh = h2 - h1;
    // Takes the short way round the circle: hues 350 and 10 differ by -340, which becomes 20.
    if (dh > 180) dh -= 360;
    if (dh < -180) dh += 360;
  }
  const double dL = second.L - first.L, dC = c2p - c1p;
  const double dH = 2.0 * std::sqrt(c1p * c2p) * std::sin(Radians(dh / 2.0));
  const double lMean = (first.L + second.L) / 2.0, cpMean = (c1p + c2p) / 2.0;
  double hMean = h1 + h2;
  if (c1p * c2p != 0) {
    // The mean must lie on the same short arc. Hues 20 and 300 sum to 320, so the result is 340;
    // 350 and 10 give 0. With a neutral colour the plain sum stands, which is the other colour's
    // hue because Hue returns 0 for the neutral one.
    hMean = std::abs(h1 - h2) <= 180 ? (h1 + h2) / 2.0 : (h1 + h2 < 360 ? (h1 + h2 + 360) / 2.0 : (h1 + h2 - 360) / 2.0);
  }
  const double t = 1 - 0.17 * std::cos(Radians(hMean - 30)) + 0.24 * std::cos(Radians(2 * hMean)) +
                   0.32 * std::cos(Radians(3 * hMean + 6)) - 0.20 * std::cos(Radians(4 * hMean - 63));
  const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
  const double cp7 = std::pow(cpMean, 7.0);
  const double rc = 2 * std::sqrt(cp7 / (cp7 + std::pow(25.0, 7.0)));
  // Lightness differences count fully around L = 50 and less towards the ends: the divisor is 1 at
  // 50 and about 1.75 at 0 or 100.
  const double sl = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
  const double sc = 1 + 0.045 * cpMean, sh = 1 + 0.015 * cpMean * t;
  // Couples chroma and hue differences, most strongly near hue 275, and fades out for dull colours
  // as rc nears 0.
  const double rt = -std::sin(Radians(2 * dTheta)) * rc;
  return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) + rt * (dC / sc) * (dH / sh));
}

}  // namespace Game::Shop::testing
