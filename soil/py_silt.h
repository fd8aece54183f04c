// Silt p-y kernels: a soil with cohesion and friction, the sand wedge plus a clay part.
#pragma once

#include "soil/py_sand.h"

namespace tovek8 {

// Error codes of a silt layer: a friction angle of 0 below its first node (28), and at its
// first node (29, the friction angle must exceed the slope of the ground, which is 0).
inline constexpr int kErrorSiltFriction = 28;
inline constexpr int kErrorSiltSlope = 29;

// The ultimate resistances of a silt at one depth.
struct SiltResistance {
  SandResistance sand;  // pst and psd of the sand part
  double pc = 0.0;      // clay part
  double a = 0.0;       // A factor of the sand part
  double b = 0.0;       // B factor (printed only)
  double pu = 0.0;      // A ps + pc
  double pm = 0.0;      // 1.5 ps + 1.5 pc
};

// pc = c b min(3 + g z/c + 0.5 z/b, 9), and 0 when c is 0.
double silt_clay_resistance(double c, double gamma, double z, double b);

// pu = A ps + pc, pm = 1.5 ps + 1.5 pc, with ps = min(pst, psd) of the sand part and A, B
// from the sand tables at r (r = z / D).
SiltResistance silt_resistance(const SandFactors& f, double c, double gamma, double z, double b,
                               double r, bool cyclic);

// The silt curve: the sand shape with pu and pm of the silt, each breakpoint in the branch
// below it.
SandCurve silt_curve(const SiltResistance& r, double b, double k, double z);

}  // namespace tovek8
