// Published p-y criteria written out in their own textbook form, for the tests to compare with.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

namespace tovek8::published {

inline constexpr double kPi = 3.141592653589793;

inline double deg(double d) {
  return d * kPi / 180;
}

// Reese, Cox and Koop's empirical factors A and B against z/b, as charted.
inline double reese_factor(double r, bool cyclic, bool want_a) {
  static constexpr std::array<double, 10> kR{0, 0.5, 1, 1.5, 2, 2.5, 3, 4, 5, 6};
  static constexpr std::array<double, 10> kAs{2.83, 2.48, 2.11, 1.76, 1.48,
                                              1.23, 1.06, 0.9,  0.88, 0.88};
  static constexpr std::array<double, 10> kAc{0.75, 0.93, 1.07, 1.11, 1.03,
                                              0.98, 0.94, 0.9,  0.88, 0.88};
  static constexpr std::array<double, 10> kBs{2.14, 1.83, 1.54, 1.27, 1.05,
                                              0.86, 0.71, 0.53, 0.5,  0.5};
  static constexpr std::array<double, 10> kBc{0.53, 0.72, 0.83, 0.86, 0.82,
                                              0.77, 0.7,  0.55, 0.55, 0.55};
  const auto& t = want_a ? (cyclic ? kAc : kAs) : (cyclic ? kBc : kBs);
  if (r >= 6) return t[9];
  std::size_t i = 1;
  while (r >= kR[i]) ++i;
  return t[i - 1] + (t[i] - t[i - 1]) * (r - kR[i - 1]) / (kR[i] - kR[i - 1]);
}

// Reese, Cox and Koop's ultimate resistances of a sand: wedge near the surface, flow-around at
// depth.
struct Sand {
  double phi, gamma, b, k0 = 0.4;
  double alpha() const { return phi / 2; }
  double beta() const { return kPi / 4 + phi / 2; }
  double ka() const { return std::pow(std::tan(kPi / 4 - phi / 2), 2); }
  double pst(double z) const {
    const double a = alpha(), be = beta();
    return gamma * z *
           (k0 * z * std::tan(phi) * std::sin(be) / (std::tan(be - phi) * std::cos(a)) +
            std::tan(be) / std::tan(be - phi) * (b + z * std::tan(be) * std::tan(a)) +
            k0 * z * std::tan(be) * (std::tan(phi) * std::sin(be) - std::tan(a)) - ka() * b);
  }
  double psd(double z) const {
    const double be = beta();
    return ka() * b * gamma * z * (std::pow(std::tan(be), 8) - 1) +
           k0 * b * gamma * z * std::tan(phi) * std::pow(std::tan(be), 4);
  }
  double ps(double z) const { return std::min(pst(z), psd(z)); }
};

// Reese's sand curve from pu, pm, b and k z: initial line, parabola, straight line, pu.
struct SandCurve {
  double pu, pm, b, kz;
  double ym() const { return b / 60; }
  double yu() const { return 3 * b / 80; }
  double m() const { return (pu - pm) / (yu() - ym()); }
  double n() const { return pm / (m() * ym()); }
  double cbar() const { return pm / std::pow(ym(), 1 / n()); }
  double yk() const { return std::pow(cbar() / kz, n() / (n() - 1)); }
  double p(double y) const {
    double p = 0.0;
    if (y >= yu()) {
      p = pu;
    } else if (y >= ym()) {
      p = pm + m() * (y - ym());
    } else if (y > yk()) {
      p = cbar() * std::pow(y, 1 / n());
    } else {
      p = kz * y;
    }
    return std::min(p, kz * y);
  }
};

// Reese's sand curve at depth z below the ground line.
inline SandCurve reese_sand(const Sand& s, double k, double z, bool cyclic) {
  const double ps = s.ps(z);
  return {reese_factor(z / s.b, cyclic, true) * ps, reese_factor(z / s.b, cyclic, false) * ps, s.b,
          k * z};
}

// The API recommendations' sand coefficients in their own published form.
struct ApiSand {
  double phi, gamma, b, k;
  double be() const { return kPi / 4 + phi / 2; }
  double c1() const {
    const double a = phi / 2;
    return std::pow(std::tan(be()), 2) * std::tan(a) / std::tan(be() - phi) +
           0.4 * (std::tan(phi) * std::sin(be()) / (std::cos(a) * std::tan(be() - phi)) +
                  std::tan(be()) * (std::tan(phi) * std::sin(be()) - std::tan(a)));
  }
  double c2() const {
    return std::tan(be()) / std::tan(be() - phi) - std::pow(std::tan(kPi / 4 - phi / 2), 2);
  }
  double c3() const {
    return std::pow(std::tan(kPi / 4 - phi / 2), 2) * (std::pow(std::tan(be()), 8) - 1) +
           0.4 * std::tan(phi) * std::pow(std::tan(be()), 4);
  }
  double pu(double z) const {
    return std::min((c1() * z + c2() * b) * gamma * z, c3() * b * gamma * z);
  }
  double p(double z, double y, bool cyclic) const {
    const double a = cyclic ? 0.9 : std::max(3 - 0.8 * z / b, 0.9);
    return a * pu(z) * std::tanh(k * z * y / (a * pu(z)));
  }
};

// Reese's weak rock criterion for a uniaxial compressive strength qur.
struct WeakRock {
  double qur, b, rqd, emr, krm;
  double alpha() const { return 1 - rqd / 150; }
  double pur(double xr) const {
    if (xr <= 3 * b) return alpha() * qur * b * (1 + 1.4 * xr / b);
    return 5.2 * alpha() * qur * b;
  }
  double kir(double xr) const { return emr * (xr <= 3 * b ? 100 + 400 * xr / (3 * b) : 500.0); }
  double ya(double xr) const {
    return std::pow(pur(xr) / (2 * std::pow(krm * b, 0.25) * kir(xr)), 4.0 / 3.0);
  }
  double p(double xr, double y) const {
    if (y <= ya(xr)) return kir(xr) * y;
    return std::min(pur(xr) / 2 * std::pow(y / (krm * b), 0.25), pur(xr));
  }
};

// Rollins and co-workers' liquefied sand in kN and metres, y in millimetres.
inline double rollins_p(double depth_m, double gamma, double b_m, double y_mm) {
  const double zr = depth_m * gamma / 10 + 1;
  const double a = 3e-7 * std::pow(zr, 6.05), bb = 2.8 * std::pow(zr, 0.11);
  const double c = 2.85 * std::pow(zr, -0.41);
  const double pd = 3.81 * std::log(b_m) + 5.6;
  return std::min(a * std::pow(bb * y_mm, c) * pd, 15.0);
}

}  // namespace tovek8::published
