// Silt p-y kernels: a soil with cohesion and friction, the sand wedge plus a clay part.
#include "soil/py_silt.h"

namespace tovek8 {

double silt_clay_resistance(double c, double gamma, double z, double b) {
  if (c == 0.0) return 0.0;
  return c * b * std::min(3 + gamma * z / c + 0.5 * z / b, 9.0);
}

SiltResistance silt_resistance(const SandFactors& f, double c, double gamma, double z, double b,
                               double r, bool cyclic) {
  SiltResistance s;
  s.sand = sand_resistance(f, gamma, z, b);
  s.pc = silt_clay_resistance(c, gamma, z, b);
  s.a = sand_factor_a(r, cyclic);
  s.b = sand_factor_b(r, cyclic);
  const double ps = s.sand.ps();
  s.pu = s.a * ps + s.pc;
  s.pm = 1.5 * ps + 1.5 * s.pc;
  return s;
}

SandCurve silt_curve(const SiltResistance& r, double b, double k, double z) {
  return sand_curve(r.pu, r.pm, b, k, z, true);
}

}  // namespace tovek8
