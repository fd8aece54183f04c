// Sand p-y kernels: the wedge factors, Reese, Cox and Koop's sand curve and the API sand curve.
#include "soil/py_sand.h"

#include <cmath>

namespace tovek8 {
namespace {

// A decimal constant held in single precision, used widened to double.
constexpr double single(float v) {
  // The float parameter rounds the literal to single precision, and returning it as double keeps
  // that rounded value. So single(0.9f) is a double a little different from 0.9.
  return v;
}

constexpr int kTablePoints = 10;
using FactorTable = std::array<double, kTablePoints>;

// Every table below is indexed like kTableR. Each table's last two entries are equal, so the
// segment from r = 5 to r = 6, extended beyond 6, gives a constant factor.
constexpr FactorTable kTableR{0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};
constexpr FactorTable kAStatic{single(2.83f), single(2.48f), single(2.11f), single(1.76f),
                               single(1.48f), single(1.23f), single(1.06f), single(0.9f),
                               single(0.88f), single(0.88f)};
constexpr FactorTable kACyclic{single(0.75f), single(0.93f), single(1.07f), single(1.11f),
                               single(1.03f), single(0.98f), single(0.94f), single(0.9f),
                               single(0.88f), single(0.88f)};
constexpr FactorTable kBStatic{single(2.14f), single(1.83f), single(1.54f), single(1.27f),
                               single(1.05f), single(0.86f), single(0.71f), single(0.53f),
                               single(0.5f),  single(0.5f)};
constexpr FactorTable kBCyclic{single(0.53f), single(0.72f), single(0.83f), single(0.86f),
                               single(0.82f), single(0.77f), single(0.7f),  single(0.55f),
                               single(0.55f), single(0.55f)};

// Linear in r on the first segment whose upper point exceeds r; the end segments extended.
double interpolate_factor(const FactorTable& table, double r) {
  // Starting at the last point makes any r >= 6 use the segment [5, 6]. A negative r ends on the
  // segment [0, 0.5] and extrapolates it.
  int upper = kTablePoints - 1;
  for (int i = 1; i < kTablePoints; ++i) {
    // Strict less-than means an r on a tabulated point starts the next segment and returns that
    // point's value. For r = 1.2 in kAStatic, upper is 3 and lower is 2, giving 2.11 + (1.76 -
    // 2.11) * 0.2 / 0.5 = 1.97.
    if (r < kTableR[i]) {
      upper = i;
      break;
    }
  }
  const int lower = upper - 1;
  return table[lower] +
         (table[upper] - table[lower]) * (r - kTableR[lower]) / (kTableR[upper] - kTableR[lower]);
}

}  // namespace

SandFactors sand_factors(double phi, double pi, double k0) {
  SandFactors f;
  f.phi = phi;
  f.alpha = phi / 2;
  f.beta = pi / 4 + phi / 2;
  f.k0 = k0;
  f.tan_alpha = std::tan(f.alpha);
  f.tan_beta = std::tan(f.beta);
  f.tan_phi = std::tan(phi);
  f.sin_beta = std::sin(f.beta);
  f.cos_alpha = std::cos(f.alpha);
  f.tan_beta_minus_phi = std::tan(f.beta - phi);
  const double ta = f.tan_alpha, tb = f.tan_beta, tp = f.tan_phi;
  // At phi = 0, tan_beta and tan_active are both 1, so Ka = 1, and C1, C2 and C3 all come out 0.
  const double tan_active = std::tan(pi / 4 - phi / 2);
  f.ka = tan_active * tan_active;
  f.c1 = tb * (k0 * ((1 + 1 / f.cos_alpha) * tp * f.sin_beta - ta) + tb * tb * ta);
  f.c2 = tb * tb - f.ka;
  f.c3 = tb * tb * tb * tb * (tb * tb + k0 * tp) - f.ka;
  return f;
}

double sand_transition_depth(const SandFactors& f, double b) {
  // With phi = 0 this is 0/0, a NaN. wedge_equivalent_depth tests !(xt > 0.0), which is true for a
  // NaN.
  return b * (f.c3 - f.c2) / f.c1;
}

double sand_factor_a(double r, bool cyclic) {
  return interpolate_factor(cyclic ? kACyclic : kAStatic, r);
}

double sand_factor_b(double r, bool cyclic) {
  return interpolate_factor(cyclic ? kBCyclic : kBStatic, r);
}

SandResistance sand_resistance(const SandFactors& f, double gamma, double z, double b) {
  const double ta = f.tan_alpha, tb = f.tan_beta, tp = f.tan_phi, sb = f.sin_beta;
  const double tbp = f.tan_beta_minus_phi;
  const double tb4 = tb * tb * tb * tb;
  SandResistance r;
  r.pst = gamma * z *
          (f.k0 * z * tp * sb / (tbp * f.cos_alpha) + tb / tbp * (b + z * tb * ta) +
           f.k0 * z * tb * (tp * sb - ta) - f.ka * b);
  r.psd = f.ka * b * gamma * z * (tb4 * tb4 - 1) + f.k0 * b * gamma * z * tp * tb4;
  return r;
}

SandCurve::Parabola SandCurve::parabola() const {
  // Here yk = 2b is always above ym = b/60, so the sand branch y > yk never holds below ym and p
  // stays on the initial line.
  if (!has_parabola) return {0.0, knee_without_parabola};
  if (parabola_known) return known_parabola;
  // C makes the parabola pass through (ym, pm).
  const double cbar = pm / std::pow(ym, 1 / n);
  // Setting C y^(1/n) = k z y gives y^(1/n - 1) = k z / C, so yk = (C / kz)^(n/(n-1)).
  return {cbar, std::pow(cbar / kz, n / (n - 1))};
}

double SandCurve::p(double y) const {
  // Returning early avoids the powers of an undefined parabola when the node carries no
  // resistance.
  if (pu == 0.0 && pm == 0.0) return 0.0;  // no resistance at this node
  double p = 0.0;
  if (!silt_boundaries) {
    if (y >= yu) {
      p = pu;
    } else if (y >= ym) {
      p = pm + m * (y - ym);
    } else {
      // The parabola only below ym: most nodes near the head are beyond it.
      const Parabola parabola_here = parabola();
      p = y > parabola_here.yk ? parabola_here.cbar * std::pow(y, 1 / n) : kz * y;
    }
  } else {
    // Silt reaches the parabola test before any other branch, so it always asks for C and yk.
    const Parabola parabola_here = parabola();
    if (y <= parabola_here.yk) {
      p = kz * y;
    } else if (y <= ym) {
      p = parabola_here.cbar * std::pow(y, 1 / n);
    } else if (y <= yu) {
      p = pm + m * (y - ym);
    } else {
      p = pu;
    }
  }
  // The cap keeps p at or below the initial line, even where a branch would rise above it.
  return std::min(p, kz * y);
}

SandCurve sand_curve(double pu, double pm, double b, double k, double z, bool silt_boundaries) {
  SandCurve c;
  c.silt_boundaries = silt_boundaries;
  c.kz = k * z;
  c.pu = pu;
  c.pm = pm;
  // yu = 0.0375b lies above ym = 0.0167b, so yu - ym is positive for b > 0. For b = 60, ym = 1 and
  // yu = 2.25.
  c.yu = 3 * b / 80;
  c.ym = b / 60;
  c.m = (pu - pm) / (c.yu - c.ym);
  c.knee_without_parabola = 2 * b;
  // A z of 0 or less, or a NaN, leaves has_parabola false.
  if (!(z > 0.0)) return c;
  // Example with pu = 100, pm = 50 and b = 60: m = 50 / 1.25 = 40, so n = 50 / (40 * 1) = 1.25.
  const double n = pm / (c.m * c.ym);
  // The parabola needs a finite n other than 0 and 1 (no resistance at the node, or
  // pu equal to pm): then the curve is the initial line up to ym and the straight line on.
  if (!std::isfinite(n) || n == 0.0 || n == 1.0) return c;
  c.n = n;
  c.has_parabola = true;
  return c;
}

ModelDeflections sand_deflections(double b) {
  const double ym = b / 60;
  const double yu = 3 * b / 80;
  // Twelve steps of ym/12 make y[12] equal to ym, up to rounding.
  const double s = ym / 12;
  ModelDeflections y{};
  for (int i = 0; i < 13; ++i) y[i] = i * s;
  y[13] = yu;
  y[14] = yu + b;
  y[15] = yu + 2 * b;
  y[16] = yu + 3 * b;
  return y;
}

double ApiSandCurve::p(double y) const {
  if (at_ground || !(aps > 0.0)) return 0.0;
  // The initial slope is kz, and p tends to aps as y grows.
  return aps * std::tanh(kz * y / aps);
}

double api_sand_resistance(const SandFactors& f, double gamma, double z, double z0, double b) {
  const double xt = sand_transition_depth(f, b);
  // The two branches meet at z = xt when z0 equals z. There C1 xt + C2 b = C3 b, so (C1 xt + C2 b)
  // g xt = C3 b g xt.
  if (z > xt) return f.c3 * b * gamma * z0;
  return (f.c1 * z + f.c2 * b) * gamma * z;
}

double api_sand_factor_a(double z, double b, bool cyclic) {
  if (cyclic) return single(0.9f);
  // The floor of 0.9 takes over once z/b reaches about 2.625.
  return std::max(3 - single(0.8f) * z / b, single(0.9f));
}

ApiSandCurve api_sand_curve(double aps, double k, double z) {
  ApiSandCurve c;
  c.kz = k * z;
  c.aps = aps;
  c.at_ground = z < single(1.0e-10f);
  return c;
}

double wedge_step_factor_a(const WedgeLayer& layer, double z, double d) {
  if (layer.soil == WedgeSoil::api_sand) return api_sand_factor_a(z, layer.b, layer.cyclic);
  // Sand and silt take r = z / D, with D the pile diameter at that depth. API sand uses its own
  // layer diameter inside its formula.
  return sand_factor_a(z / d, layer.cyclic);
}

double wedge_step_resistance(const WedgeLayer& layer, double a, double z) {
  const SandFactors& f = layer.factors;
  const double sand = a * layer.gamma * (f.c1 * z * z + f.c2 * layer.b * z);
  if (layer.soil != WedgeSoil::silt) return sand;
  return sand + 3 * layer.c * layer.b + layer.gamma * layer.b * z + 0.5 * layer.c * z;
}

double wedge_equivalent_depth_finish(const WedgeLayer& layer, double above, double xt,
                                     const std::array<double, 51>& totals) {
  // Without a transition depth (no friction) the soil gives no wedge to integrate.
  if (!(xt > 0.0) || xt > 1.0e300) return 0.0;
  const double step = xt / 50;
  for (int k = 1; k <= 50; ++k) {
    // The first total above `above` is found, then the depth is interpolated back inside that
    // step. With step 1, k = 3, totals 8 and 12, and above = 10, the depth is 3 - 2 / 4 = 2.5.
    if (totals[k] > above) {
      return k * step - (totals[k] - above) * step / (totals[k] - totals[k - 1]);
    }
  }
  // This is the resistance per unit depth below xt that extends the integral linearly.
  double deep = single(0.88f) * layer.gamma * layer.b * layer.factors.c3 * layer.z1;
  if (layer.soil == WedgeSoil::silt) deep = 9 * layer.c * layer.b + deep;
  // A soil without resistance below xt cannot match the layers above: stop at xt.
  if (!(deep > 0.0)) return xt;
  // The remaining resistance above totals[50] is divided by the deep rate.
  return xt + (above - totals[50]) / deep;
}

}  // namespace tovek8
