// Sand p-y kernels: the wedge factors, Reese, Cox and Koop's sand curve and the API sand curve.
#pragma once

#include <algorithm>
#include <array>

namespace tovek8 {

// Error code of an API sand layer with a friction angle of 0 below its first node.
inline constexpr int kErrorApiSandFriction = 30;

// Points of a printed p-y curve of the sand, silt and rock models (always 17).
inline constexpr int kModelCurvePoints = 17;
using ModelDeflections = std::array<double, kModelCurvePoints>;

// Earth-pressure factors of the passive sand wedge for a friction angle phi (radians).
struct SandFactors {
  double phi = 0.0;
  double alpha = 0.0;  // phi / 2
  double beta = 0.0;   // pi/4 + phi/2
  double k0 = 0.0;     // at-rest earth-pressure coefficient
  double ka = 0.0;     // active earth-pressure coefficient
  double c1 = 0.0, c2 = 0.0, c3 = 0.0;
  // The trigonometric values the resistances use.
  double tan_alpha = 0.0, tan_beta = 0.0, tan_phi = 0.0, sin_beta = 0.0, cos_alpha = 0.0;
  double tan_beta_minus_phi = 0.0;
};

// alpha = phi/2; beta = pi/4 + phi/2; Ka = tan^2(pi/4 - phi/2);
// C1 = tan(beta)[K0((1 + 1/cos(alpha)) tan(phi) sin(beta) - tan(alpha)) + tan^2(beta) tan(alpha)];
// C2 = tan^2(beta) - Ka; C3 = tan^4(beta)(tan^2(beta) + K0 tan(phi)) - Ka.
SandFactors sand_factors(double phi, double pi, double k0);

// The wedge factors of the last friction angle asked for: a layer of constant friction angle
// computes its factors once (the evaluation of a node is otherwise the same).
class SandFactorsCache {
 public:
  const SandFactors& get(double phi, double pi, double k0) {
    if (!valid_ || phi != factors_.phi || pi != pi_ || k0 != factors_.k0) {
      factors_ = sand_factors(phi, pi, k0);
      pi_ = pi;
      valid_ = true;
    }
    return factors_;
  }

 private:
  SandFactors factors_;
  double pi_ = 0.0;
  bool valid_ = false;
};

// xt = b (C3 - C2) / C1: the depth where the wedge resistance reaches the flow-around one.
double sand_transition_depth(const SandFactors& f, double b);

// K0 of the sand and silt models (0.4 held in single precision) and of API sand (exactly 0.4).
inline constexpr double kSandK0 = 0.4000000059604645;
inline constexpr double kApiSandK0 = 0.4;

// The empirical A (pu = A ps) and B (pm = B ps) factors of Reese, Cox and Koop, linear in
// r = z / D between the tabulated points, the last segment extended beyond r = 6.
double sand_factor_a(double r, bool cyclic);
double sand_factor_b(double r, bool cyclic);

// The two ultimate resistances of a sand at depth z: the wedge (pst) and flow-around (psd).
struct SandResistance {
  double pst = 0.0, psd = 0.0;
  double ps() const { return std::min(pst, psd); }
};

// pst = g z [K0 z tan(phi) sin(beta) / (tan(beta - phi) cos(alpha))
//            + tan(beta) / tan(beta - phi) (b + z tan(beta) tan(alpha))
//            + K0 z tan(beta)(tan(phi) sin(beta) - tan(alpha)) - Ka b];
// psd = Ka b g z (tan^8(beta) - 1) + K0 b g z tan(phi) tan^4(beta).
SandResistance sand_resistance(const SandFactors& f, double gamma, double z, double b);

// The four-part curve of the sand and silt models: the initial line k z y, the parabola
// C y^(1/n) from yk to ym, the straight line from (ym, pm) to (yu, pu) and pu beyond, capped
// by the initial line.
struct SandCurve {
  double kz = 0.0;  // initial modulus k z
  double pu = 0.0, pm = 0.0;
  double yu = 0.0, ym = 0.0;
  double m = 0.0, n = 0.0;
  bool has_parabola = false;           // n is defined (z > 0 and resistance at the node)
  double knee_without_parabola = 0.0;  // yk without a parabola: 2b, past its end
  bool silt_boundaries = false;        // silt takes each breakpoint into the branch below it

  // The parabola p = C y^(1/n), meeting the initial line at yk.
  struct Parabola {
    double cbar = 0.0, yk = 0.0;
  };
  // C = pm / ym^(1/n), yk = (C/(k z))^(n/(n-1)); yk = 2b when there is no parabola. The
  // values a cache handed over (use_parabola) when there are some.
  Parabola parabola() const;
  // True when p(y) reaches the parabola branch, which needs C and yk.
  bool needs_parabola(double y) const { return has_parabola && (silt_boundaries || !(y >= ym)); }
  Parabola known_parabola;  // C and yk as the cache gave them
  bool parabola_known = false;

  // Sand: y >= yu pu; ym <= y < yu pm + m (y - ym); yk < y < ym C y^(1/n); else k z y.
  // Silt: y <= yk k z y; yk < y <= ym C y^(1/n); ym < y <= yu pm + m (y - ym); else pu.
  // Then p = min(p, k z y).
  double p(double y) const;
  double initial_modulus() const { return kz; }
};

// ym = b/60, yu = 3b/80; m = (pu - pm)/(yu - ym); for z > 0, n = pm/(m ym) (the parabola
// itself is worked out only for deflections that reach it); at the ground line (and wherever
// the parabola is undefined) yk = 2b, past the end of the parabola.
SandCurve sand_curve(double pu, double pm, double b, double k, double z, bool silt_boundaries);

// C and yk of the last sand or silt parabola seen at one pile node: the curve of a node is
// the same from one iteration of the pile to the next, so its two powers are worked out once.
// Keyed on every value they depend on, so a reused cache never hands back another node's.
class SandParabolaCache {
 public:
  // Hands curve c the parabola of its (pm, ym, n, k z), worked out only when not cached.
  void use_for(SandCurve& c) {
    if (!valid_ || c.pm != pm_ || c.ym != ym_ || c.n != n_ || c.kz != kz_) {
      c.parabola_known = false;
      parabola_ = c.parabola();
      pm_ = c.pm;
      ym_ = c.ym;
      n_ = c.n;
      kz_ = c.kz;
      valid_ = true;
    }
    c.known_parabola = parabola_;
    c.parabola_known = true;
  }

 private:
  SandCurve::Parabola parabola_;
  double pm_ = 0.0, ym_ = 0.0, n_ = 0.0, kz_ = 0.0;
  bool valid_ = false;
};

// Deflections of the printed sand, API sand and silt curves: 0 to ym in steps of ym/12, yu,
// then yu + b, yu + 2b, yu + 3b.
ModelDeflections sand_deflections(double b);

// The API sand curve: p = A ps tanh(k z y / (A ps)), 0 at the ground line (z < 1.0E-10).
struct ApiSandCurve {
  double kz = 0.0;
  double aps = 0.0;  // A ps, the ultimate resistance
  bool at_ground = false;
  double p(double y) const;
  double initial_modulus() const { return kz; }
};

// ps = C3 b g z0 below xt (z > xt), (C1 z + C2 b) g z above it.
double api_sand_resistance(const SandFactors& f, double gamma, double z, double z0, double b);

// A = max(3 - 0.8 z/b, 0.9) under static loading, 0.9 under cyclic loading.
double api_sand_factor_a(double z, double b, bool cyclic);

// The API sand curve at depth z with ultimate resistance A ps and subgrade modulus k.
ApiSandCurve api_sand_curve(double aps, double k, double z);

// What the equivalent depth of a lower sand, API sand or silt layer integrates.
enum class WedgeSoil { sand, api_sand, silt };

// The soil of a lower layer at its first node, for its equivalent depth.
struct WedgeLayer {
  WedgeSoil soil = WedgeSoil::sand;
  SandFactors factors;
  double b = 0.0;      // diameter at the first node
  double gamma = 0.0;  // averaged unit weight at the first node
  double c = 0.0;      // cohesion at the first node (silt)
  double z1 = 0.0;     // depth below the ground line of the first node
  bool cyclic = false;
};

// The equivalent depth of a lower layer: the depth in its own soil at which the ultimate
// resistance integrated from the ground line reaches `above` (the resistance of the layers
// above). 50 steps of xt/50; the step k adds A_k g (C1 z_k^2 + C2 b z_k) d (silt: also
// (3 c b + g b z_k + 0.5 c z_k) d); the depth is interpolated inside the step that passes
// `above`, or extended past xt with the deep resistance 0.88 g b C3 z1 (silt: + 9 c b).
// `diameter(z)` gives the pile diameter at depth z for the A table of sand and silt.
template <class DiameterAtDepth>
double wedge_equivalent_depth(const WedgeLayer& layer, double above,
                              const DiameterAtDepth& diameter);

// The A factor of step k of the equivalent depth (r = z / D for sand and silt).
double wedge_step_factor_a(const WedgeLayer& layer, double z, double d);

// Finishes the equivalent depth from the 50-step running totals (see above).
double wedge_equivalent_depth_finish(const WedgeLayer& layer, double above, double xt,
                                     const std::array<double, 51>& totals);

// The resistance per unit depth integrated by the equivalent depth at depth z, factor a.
double wedge_step_resistance(const WedgeLayer& layer, double a, double z);

template <class DiameterAtDepth>
double wedge_equivalent_depth(const WedgeLayer& layer, double above,
                              const DiameterAtDepth& diameter) {
  const double xt = sand_transition_depth(layer.factors, layer.b);
  std::array<double, 51> totals{};
  if (!(xt > 0.0) || xt > 1.0e300) return wedge_equivalent_depth_finish(layer, above, xt, totals);
  const double step = xt / 50;
  for (int k = 1; k <= 50; ++k) {
    const double z = k * step;
    const double a = wedge_step_factor_a(layer, z, diameter(z));
    totals[k] = totals[k - 1] + wedge_step_resistance(layer, a, z) * step;
  }
  return wedge_equivalent_depth_finish(layer, above, xt, totals);
}

}  // namespace tovek8
