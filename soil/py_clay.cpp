// Clay p-y models: soft clay (Matlock), stiff clay below the water table (Reese, Cox and
// Koop), stiff clay above the water table (Welch and Reese), with or without an initial k.
#include <algorithm>
#include <cmath>

#include "report/layout.h"
#include "soil/py_frame.h"
#include "soil/py_models.h"

namespace tovek8 {

namespace {

// The single-precision exponents 1/3 and 2/3 of the soft clay curve.
constexpr double kOneThird = 0.3333333432674408;
constexpr double kTwoThirds = 0.6666666865348816;

// Soft clay printed curve: 0.008 y50 as its second point.
constexpr double kSoftClaySecondPoint = sp(0.008);

const Layout kDeflectionWarning{
    R"((/,29X,"**** WARNING ****",/,5X,"DEFLECTION IS LESS THAN 1.0E-14.  THE PROGRAM",/,5X,"USED A SOIL MODULUS OF ",F12.4))"};
const Layout kClayPlotPoint{R"((1P,2(1X,E15.8)))"};

// ---------------------------------------------------------------------------------------
// Shared pieces.

// Cycles used in a logarithm: 1 for static loading, and at least 1 for cyclic loading.
double log_cycles(const PyContext& ctx) {
  if (!ctx.cyclic) return 1.0;
  return ctx.settings.n_cycles < 1.0 ? 1.0 : ctx.settings.n_cycles;
}

// The layer-1 bottom rule of the clays: with layer 1 lying above X = 1.0E-10, depths of lower
// layers are taken from the ground distance in force.
double lower_clay_depth_shift(const PyContext& ctx) {
  return layer_bottom(ctx, 1) < kSmallValue ? ctx.ground_in_force : 0.0;
}

// Soft clay ultimate resistance b c min(3 + g z / c + 0.5 z / b, 9); 0 when c or b is 0.
double soft_clay_pu(double b, double c, double gamma, double z) {
  if (c <= 0.0 || b <= 0.0) return 0.0;
  const double np = 3.0 + gamma * z / c + 0.5 * z / b;
  return b * c * std::min(np, 9.0);
}

// Root of a z^2 + B z = S with a = 0.25 c + 0.5 g b, B = 3 c b: the depth at which the soft
// clay resistance integrated from the ground line reaches S.
double soft_clay_root(double b, double c, double gamma, double s) {
  const double a = 0.25 * c + 0.5 * gamma * b;
  const double bb = 3.0 * c * b;
  if (a <= 0.0) return bb > 0.0 ? s / bb : 0.0;
  return (-bb + std::sqrt(bb * bb + 4.0 * a * s)) / (2.0 * a);
}

// Running trapezoidal average of the cohesion over a lower layer (ca of the stiff clays);
// CAVG in layer 1; (c at the layer top + c) / 2 for a printed curve of a lower layer.
double clay_average_cohesion(PyContext& ctx, const PyNodeInput& in, double c, int& error) {
  if (in.layer == 1) return average_strength(ctx.model.work.soil, in.x, ctx.reports);
  if (ctx.printing) {
    const double top =
        profile_strength(ctx.model.work.soil, layer_top(ctx, in.layer), error, ctx.reports);
    return 0.5 * (top + c);
  }
  PyLayerRunning& run = ctx.running;
  double ca = c;
  if (in.first) {
    run.integral = 0.0;
    run.first_x = in.x;
  } else {
    run.integral += (in.x - ctx.nodes.x_at(in.node - 1)) * 0.5 * (run.previous_value + c);
    const double span = in.x - run.first_x;
    ca = span > 0.0 ? run.integral / span : c;
  }
  run.previous_value = c;
  return ca;
}

// Properties every clay reads at the node: c, the averaged unit weight and e50.
struct ClayProperties {
  double c = 0.0;
  double gamma = 0.0;
  double e50 = 0.0;
};

bool read_clay_properties(PyContext& ctx, const PyNodeInput& in, ClayProperties& p, int& error) {
  const SoilProfile& soil = ctx.model.work.soil;
  p.c = profile_strength(soil, in.x, error, ctx.reports);
  if (error != 0) return false;
  p.gamma = average_unit_weight(soil, in.x, error, ctx.reports);
  if (error != 0) return false;
  p.e50 = profile_e50(soil, in.x);
  ctx.current.diameter = in.b;
  ctx.current.cohesion = p.c;
  ctx.current.unit_weight = p.gamma;
  return true;
}

// Writes a point of a clay curve to the output file (with `layout`) and the plot output file.
void write_clay_point(PyContext& ctx, const Layout& layout, double y, double p) {
  ctx.reports.write(kOutputUnit, layout, y, p);
  ctx.reports.write(kPlotUnit, kClayPlotPoint, y, p);
}

// ---------------------------------------------------------------------------------------
// Soft clay (Matlock).

const Layout kSoftClayHeading{
    R"((/,9X,"DEPTH BELOW GS",6X,"DIAM",9X,"C",9X,"GAMMA",9X,"E50",/,15X,A2,13X,A2,6X,A3,A1,A2,A2,A1,3X,A3,A1,A2,A2,A1))"};
const Layout kSoftClayValues{R"((8X,G10.2,6X,G10.3,3X,F10.4,2X,F10.4,1X,F12.4))"};
const Layout kSoftClayCaption{R"((/,37X,"Y,",A2,13X,"P,",A3,A1,A2))"};
const Layout kSoftClayPoint{R"((1X,20X,2G20.3))"};

struct SoftClay {
  struct Curve {
    double pu = 0.0;   // ultimate resistance
    double y50 = 0.0;  // deflection at half the ultimate resistance
    double z = 0.0;    // depth used by the curve
    double xr = 0.0;   // depth of the cyclic transition
    bool cyclic = false;
    double smallest_deflection = kSmallestDeflection;
    ClayProperties soil;
  };

  // Equivalent depth: the depth in this clay whose integrated resistance equals s.
  static double equivalent_depth(const PyContext& ctx, double b, const ClayProperties& p,
                                 double s) {
    const double c = p.c;
    const double g = p.gamma;
    const double den = 0.5 * c + b * g;
    const double xr = den > 0.0 ? 6.0 * c * b / den : 0.0;
    double pd = 9.0 * c * b;
    double integral = 0.25 * c * xr * xr + 0.5 * b * g * xr * xr + 3.0 * c * b * xr;
    if (ctx.cyclic) {
      pd *= sp(0.72);
      integral = sp(0.72) * (c * xr * xr / 6.0 + b * g * xr * xr / 3.0 + 1.5 * c * b * xr);
    }
    if (s > integral) return pd > 0.0 ? xr + (s - integral) / pd : xr;
    return soft_clay_root(b, c, g, s);
  }

  static bool evaluate(PyContext& ctx, const PyNodeInput& in, Curve& cv, int& error) {
    if (!read_clay_properties(ctx, in, cv.soil, error)) return false;
    const double b = in.b;
    const double c = cv.soil.c;
    const double g = cv.soil.gamma;
    double z = in.z;
    if (in.layer > 1) {
      z = lower_layer_depth(ctx, in,
                            [&](double s) { return equivalent_depth(ctx, b, cv.soil, s); });
      z -= lower_clay_depth_shift(ctx);
    }
    cv.z = z;
    cv.cyclic = ctx.cyclic;
    cv.pu = soft_clay_pu(b, c, g, z);
    cv.y50 = 2.5 * cv.soil.e50 * b;
    cv.smallest_deflection = ctx.settings.smallest_deflection;
    const double den = g * b + 0.5 * c;
    cv.xr = den > 0.0 ? 6.0 * c * b / den : 0.0;
    if (cv.xr < kLengthTolerance) cv.xr = b;

    begin_layer_sum(ctx, in, cv.pu);
    if (in.layer == 1 || !in.first) {
      double increment = cv.pu;
      if (cv.cyclic) increment = z >= cv.xr ? sp(0.72) * cv.pu : sp(0.72) * cv.pu * z / cv.xr;
      ctx.layer_resistance_sum[in.layer - 1] += in.h * increment;
    }
    return true;
  }

  // Matlock's curve: 0.5 pu (y / y50)^(1/3) up to 3 y50; static: the same up to 8 y50, then pu;
  // cyclic: 0.72 pu below the transition depth, above it falling linearly to 0.72 pu z / xr
  // at 15 y50.
  static double resistance(const PyContext&, const Curve& cv, double y) {
    if (y <= 0.0) return 0.0;
    const double pu = cv.pu;
    const double y50 = cv.y50;
    const double power = 0.5 * pu * std::pow(y / y50, kOneThird);
    if (y <= 3.0 * y50) return power;
    if (!cv.cyclic) return y <= 8.0 * y50 ? power : pu;
    const double pc = sp(0.72) * pu;
    if (cv.z >= cv.xr) return pc;
    const double residual = pc * cv.z / cv.xr;
    if (y <= 15.0 * y50) return pc + (y - 3.0 * y50) * (residual - pc) / (12.0 * y50);
    return residual;
  }

  // The secant at the smallest deflection: 0.5 pu (y50 / delta)^(2/3) / y50.
  static double initial_modulus(const Curve& cv) {
    if (cv.y50 <= 0.0) return 0.0;
    return 0.5 * cv.pu * std::pow(cv.y50 / cv.smallest_deflection, kTwoThirds) / cv.y50;
  }

  static int printed_deflections(const PyContext& ctx, const Curve& cv, PrintedDeflections& ys) {
    const PyCurveRequest* request = ctx.print_request;
    if (request && request->n_curve_points > 0) {
      const int n = std::min(request->n_curve_points, kMaxRequestedDeflections);
      for (int i = 0; i < n; ++i) ys[i] = request->deflections[i];
      return n;
    }
    const double y50 = cv.y50;
    ys[0] = 0.0;
    ys[1] = kSoftClaySecondPoint * y50;
    for (int i = 3; i <= 14; ++i) ys[i - 1] = 0.25 * (i - 2) * y50;
    ys[14] = 8.0 * y50;
    ys[15] = 15.0 * y50;
    ys[16] = 20.0 * y50;
    return kPrintedPoints;
  }

  static void write_heading(PyContext& ctx, const PyNodeInput& in, const Curve& cv) {
    const UnitLabels& u = ctx.model.units;
    ctx.reports.write(kOutputUnit, kSoftClayHeading, u.length2, u.length2, u.force3, u.slash,
                      u.length2, u.power, u.squared, u.force3, u.slash, u.length2, u.power,
                      u.cubed);
    ctx.reports.write(kOutputUnit, kSoftClayValues, in.z, in.b, cv.soil.c, cv.soil.gamma,
                      cv.soil.e50);
    ctx.reports.write(kOutputUnit, kSoftClayCaption, u.length2, u.force3, u.slash, u.length2);
  }

  static void write_point(PyContext& ctx, const Curve& cv, int i, double y, double p) {
    write_clay_point(ctx, kSoftClayPoint, y, p);
    if (i >= 2 && y < ctx.settings.smallest_deflection)
      ctx.reports.write(kOutputUnit, kDeflectionWarning, initial_modulus(cv));
  }
};

// ---------------------------------------------------------------------------------------
// Stiff clay below the water table (Reese, Cox and Koop).

// As (static) and Ac (cyclic) at z / D = 0, 1, 2, ...
constexpr std::array<double, 6> kAs{sp(0.223), sp(0.46), sp(0.55), sp(0.59), sp(0.6), sp(0.6)};
constexpr std::array<double, 4> kAc{sp(0.2), sp(0.29), sp(0.3), sp(0.3)};

// As and Ac against r = z / D: linear between the points, the end segments extended.
double table_as(double r) {
  const int i = r < 1.0 ? 0 : r < 2.0 ? 1 : r < 3.0 ? 2 : r < 4.0 ? 3 : 4;
  return kAs[i] + (kAs[i + 1] - kAs[i]) * (r - i);
}
double table_ac(double r) {
  const int i = r < 1.0 ? 0 : r < 2.0 ? 1 : 2;
  return kAc[i] + (kAc[i + 1] - kAc[i]) * (r - i);
}

// Residual factor of the curve: static 1.225 As^0.5 - 0.75 As - 0.411, cyclic
// 0.936 Ac - 0.418 As.
double stiff_clay_residual(bool cyclic, double as, double ac) {
  if (cyclic) return sp(0.936) * ac - sp(0.418) * as;
  return sp(1.225) * std::sqrt(as) - 0.75 * as - sp(0.411);
}

// As and Ac at depth z below the ground line, D being the diameter there.
void stiff_clay_factors(const PyContext& ctx, double z, double& as, double& ac) {
  const double d = diameter_below_ground(ctx, z);
  const double r = d > 0.0 ? z / d : 0.0;
  as = table_as(r);
  ac = table_ac(r);
}

const Layout kStiffBelowHeading{
    R"((/,9X,"DEPTH BELOW GS",6X,"DIAM",8X,"C",9X,"CAVG",6X,"GAMMA",8X,"E50",/,15X,A2,13X,A2,5X,2(A3,A1,2A2,A1,2X),A3,A1,2A2,A1,/,9X,G10.2,5X,G10.3,3(1X,F10.2),F12.4))"};
const Layout kStiffBelowCaption{
    R"((/,13X,"AS =",G3.2,5X,"AC =",G3.2,5X,"Y,",A2,13X,"P,",A3,A1,A2))"};
const Layout kStiffBelowPoint{R"((21X,2G20.3))"};

struct StiffClayBelowWater {
  struct Curve {
    double pc = 0.0;
    double y50 = 0.0;
    double as = 0.0;
    double ac = 0.0;
    double kz = 0.0;  // initial modulus k z, also the bound p <= k z y
    double ca = 0.0;
    bool cyclic = false;
    ClayProperties soil;
  };

  // Equivalent depth: 40 steps of F pc down to the depth xt where pc reaches 11 c b.
  static double equivalent_depth(const PyContext& ctx, double b, const ClayProperties& p, double ca,
                                 double s) {
    const double c = p.c;
    const double g = p.gamma;
    const double den = b * g + sp(2.83) * ca;
    const double xt = den > 0.0 ? (11.0 * c * b - 2.0 * ca * b) / den : 0.0;
    const double d = xt / 40.0;
    double total = 0.0;
    double f = 0.0;
    for (int k = 1; k <= 40; ++k) {
      const double zk = k * d;
      double as;
      double ac;
      stiff_clay_factors(ctx, zk, as, ac);
      f = stiff_clay_residual(ctx.cyclic, as, ac);
      const double previous = total;
      total += (2.0 * ca * b + b * g * zk + sp(2.83) * ca * zk) * f * d;
      if (total > s) return zk - (total - s) * d / (total - previous);
    }
    const double end = 11.0 * c * b * f;
    return end != 0.0 ? xt + (s - total) / end : xt;
  }

  static bool evaluate(PyContext& ctx, const PyNodeInput& in, Curve& cv, int& error) {
    if (!read_clay_properties(ctx, in, cv.soil, error)) return false;
    const double b = in.b;
    const double c = cv.soil.c;
    const double g = cv.soil.gamma;
    const double k = profile_k(ctx.model.work.soil, in.x);
    cv.ca = clay_average_cohesion(ctx, in, c, error);
    if (error != 0) return false;
    double za = in.z;
    if (in.layer > 1) {
      za = lower_layer_depth(ctx, in,
                             [&](double s) { return equivalent_depth(ctx, b, cv.soil, cv.ca, s); });
      za -= lower_clay_depth_shift(ctx);
    }
    stiff_clay_factors(ctx, za, cv.as, cv.ac);
    const double z = in.z;
    const double pct = 2.0 * cv.ca * b + g * b * z + sp(2.83) * cv.ca * z;
    const double pcd = 11.0 * c * b;
    cv.pc = std::min(pct, pcd);
    cv.y50 = cv.soil.e50 * b;
    cv.kz = k * z;
    cv.cyclic = ctx.cyclic;

    begin_layer_sum(ctx, in, soft_clay_pu(b, c, g, z));
    if (in.layer == 1 || !in.first)
      ctx.layer_resistance_sum[in.layer - 1] +=
          in.h * stiff_clay_residual(cv.cyclic, cv.as, cv.ac) * cv.pc;
    return true;
  }

  // Reese, Cox and Koop: static parabola with the softening terms down to the residual;
  // cyclic curve about yp = 4.1 Ac y50; never above the initial line k z y.
  static double resistance(const PyContext&, const Curve& cv, double y) {
    if (y <= 0.0) return 0.0;
    const double pc = cv.pc;
    const double y50 = cv.y50;
    const double as = cv.as;
    double p;
    if (!(y50 > 0.0)) {
      // Without a strain at half the strength (e50 0) every deflection lies past the end of
      // the curve: its residual, with yp / y50 = 4.1 Ac in the cyclic one.
      p = cv.cyclic ? sp(0.936) * cv.ac * pc - sp(0.102) * pc * sp(4.1) * cv.ac
                    : 0.5 * pc * std::sqrt(6.0 * as) - sp(0.411) * pc - 0.75 * pc * as;
    } else if (!cv.cyclic) {
      const double ya = as * y50;
      if (y <= ya) {
        p = 0.5 * pc * std::sqrt(y / y50);
      } else if (y <= 6.0 * ya) {
        p = 0.5 * pc * std::sqrt(y / y50) - sp(0.055) * pc * std::pow((y - ya) / ya, 1.25);
      } else if (y <= 18.0 * ya) {
        p = 0.5 * pc * std::sqrt(6.0 * as) - sp(0.411) * pc - (0.0625 * pc / y50) * (y - 6.0 * ya);
      } else {
        p = 0.5 * pc * std::sqrt(6.0 * as) - sp(0.411) * pc - 0.75 * pc * as;
      }
    } else {
      const double ac = cv.ac;
      const double yp = sp(4.1) * ac * y50;
      if (y <= sp(0.6) * yp) {
        const double q = sp(0.45) * yp;
        p = ac * pc * (1.0 - std::pow(std::fabs(y - q) / q, 2.5));
      } else if (y <= sp(1.8) * yp) {
        p = sp(0.936) * ac * pc - (sp(0.085) / y50) * pc * (y - sp(0.6) * yp);
      } else {
        p = sp(0.936) * ac * pc - (sp(0.102) / y50) * pc * yp;
      }
    }
    return std::min(p, cv.kz * y);
  }

  static double initial_modulus(const Curve& cv) { return cv.kz; }

  static int printed_deflections(const PyContext&, const Curve& cv, PrintedDeflections& ys) {
    if (!cv.cyclic) {
      const double ya = cv.as * cv.y50;
      for (int i = 0; i < 13; ++i) ys[i] = 0.5 * i * ya;
      ys[13] = 10.0 * ya;
      ys[14] = 14.0 * ya;
      ys[15] = 18.0 * ya;
      ys[16] = 200.0 * ya;
    } else {
      const double yp = sp(4.1) * cv.ac * cv.y50;
      for (int i = 0; i < 13; ++i) ys[i] = i * sp(0.05) * yp;
      ys[13] = yp;
      ys[14] = sp(1.4) * yp;
      ys[15] = sp(1.8) * yp;
      ys[16] = 20.0 * yp;
    }
    return kPrintedPoints;
  }

  static void write_heading(PyContext& ctx, const PyNodeInput& in, const Curve& cv) {
    const UnitLabels& u = ctx.model.units;
    ctx.reports.write(kOutputUnit, kStiffBelowHeading, u.length2, u.length2, u.force3, u.slash,
                      u.length2, u.power, u.squared, u.force3, u.slash, u.length2, u.power,
                      u.squared, u.force3, u.slash, u.length2, u.power, u.cubed, in.z, in.b,
                      cv.soil.c, cv.ca, cv.soil.gamma, cv.soil.e50);
    ctx.reports.write(kOutputUnit, kStiffBelowCaption, cv.as, cv.ac, u.length2, u.force3, u.slash,
                      u.length2);
  }

  static void write_point(PyContext& ctx, const Curve&, int, double y, double p) {
    write_clay_point(ctx, kStiffBelowPoint, y, p);
  }
};

// ---------------------------------------------------------------------------------------
// Stiff clay above the water table (Welch and Reese), and the same with initial modulus k z.

const Layout kStiffAboveHeading{
    R"((/,10X,"DEPTH BELOW GS",5X,"DIAM",8X,"C",7X,"CAVG",6X,"GAMMA",7X,"E50",/,16X,A2,12X,A2,5X,3(A3,A1,A2,A2,A1,1X),/,10X,G10.2,5X,G10.3,3F10.2,F12.4,/,38X,"Y",19X,"P",/,38X,A2,15X,A3,A1,A2))"};
const Layout kStiffAbovePoint{R"((1X,20X,2G20.3))"};

template <bool kInitialK>
struct StiffClayAboveWater {
  struct Curve {
    double pu = 0.0;
    double y50 = 0.0;
    double n = 1.0;  // cycles in the logarithm, 1 for static loading
    bool cyclic = false;
    double kz = 0.0;
    double smallest_deflection = kSmallestDeflection;
    double ca = 0.0;
    ClayProperties soil;
  };

  // Equivalent depth: closed form of the resistance integrated to xcr, then 9 c b.
  static double equivalent_depth(double b, const ClayProperties& p, double ca, double s) {
    const double c = p.c;
    const double g = p.gamma;
    const double den = 0.5 * c + b * g;
    const double xcr = den > 0.0 ? (9.0 * c * b - 3.0 * ca * b) / den : 0.0;
    const double pd = 9.0 * c * b;
    const double integral = 0.25 * c * xcr * xcr + 0.5 * b * g * xcr * xcr + 3.0 * c * b * xcr;
    if (s > integral) return pd > 0.0 ? xcr + (s - integral) / pd : xcr;
    return soft_clay_root(b, c, g, s);
  }

  static bool evaluate(PyContext& ctx, const PyNodeInput& in, Curve& cv, int& error) {
    if (!read_clay_properties(ctx, in, cv.soil, error)) return false;
    const double b = in.b;
    const double c = cv.soil.c;
    const double g = cv.soil.gamma;
    cv.ca = clay_average_cohesion(ctx, in, c, error);
    if (error != 0) return false;
    double z = in.z;
    if (in.layer > 1) {
      z = lower_layer_depth(ctx, in,
                            [&](double s) { return equivalent_depth(b, cv.soil, cv.ca, s); });
      z -= lower_clay_depth_shift(ctx);
    }
    cv.pu = std::min(3.0 * cv.ca * b + g * b * z + 0.5 * cv.ca * z, 9.0 * c * b);
    cv.y50 = 2.5 * cv.soil.e50 * b;
    cv.cyclic = ctx.cyclic;
    cv.n = log_cycles(ctx);
    cv.kz = kInitialK ? profile_k(ctx.model.work.soil, in.x) * z : 0.0;
    cv.smallest_deflection = ctx.settings.smallest_deflection;
    begin_layer_sum(ctx, in, cv.pu);
    if (in.layer == 1 || !in.first) ctx.layer_resistance_sum[in.layer - 1] += in.h * cv.pu;
    return true;
  }

  // Welch and Reese: 0.5 pu (y / y50)^0.25 up to 16 y50, then pu; cyclic loading stretches
  // y50 by 1 + 0.6 log10 N.
  static double resistance(const PyContext&, const Curve& cv, double y) {
    if (y <= 0.0) return 0.0;
    double p;
    if (!(cv.y50 > 0.0)) {
      p = cv.pu;  // e50 0: every deflection lies past the end of the curve
    } else if (!cv.cyclic) {
      p = y <= 16.0 * cv.y50 ? 0.5 * cv.pu * std::pow(y / cv.y50, 0.25) : cv.pu;
    } else {
      const double stretched = cv.y50 * (1.0 + sp(0.6) * std::log10(cv.n));
      p = std::min(cv.pu, 0.5 * cv.pu * std::pow(y / stretched, 0.25));
    }
    if (kInitialK) p = std::min(p, cv.kz * y);
    return p;
  }

  // k z with an initial k, otherwise the secant at the smallest deflection,
  // 0.5 pu (y50 / delta)^0.75 / y50.
  static double initial_modulus(const Curve& cv) {
    if (kInitialK) return cv.kz;
    if (cv.y50 <= 0.0) return 0.0;
    return 0.5 * cv.pu * std::pow(cv.y50 / cv.smallest_deflection, 0.75) / cv.y50;
  }

  static int printed_deflections(const PyContext&, const Curve& cv, PrintedDeflections& ys) {
    const double yu = cv.y50 * (16.0 + sp(9.6) * std::log10(cv.n));
    const double s = yu / 15.0;
    for (int i = 0; i < 16; ++i) ys[i] = i * s;
    ys[16] = 1.25 * yu;
    return kPrintedPoints;
  }

  static void write_heading(PyContext& ctx, const PyNodeInput& in, const Curve& cv) {
    const UnitLabels& u = ctx.model.units;
    ctx.reports.write(kOutputUnit, kStiffAboveHeading, u.length2, u.length2, u.force3, u.slash,
                      u.length2, u.power, u.squared, u.force3, u.slash, u.length2, u.power,
                      u.squared, u.force3, u.slash, u.length2, u.power, u.cubed, in.z, in.b,
                      cv.soil.c, cv.ca, cv.soil.gamma, cv.soil.e50, u.length2, u.force3, u.slash,
                      u.length2);
  }

  static void write_point(PyContext& ctx, const Curve&, int, double y, double p) {
    write_clay_point(ctx, kStiffAbovePoint, y, p);
  }
};

}  // namespace

void soft_clay_py(PyContext& ctx, int layer, int& error) {
  run_py_frame<SoftClay>(ctx, layer, error);
}

void stiff_clay_below_water_py(PyContext& ctx, int layer, int& error) {
  run_py_frame<StiffClayBelowWater>(ctx, layer, error);
}

void stiff_clay_above_water_py(PyContext& ctx, int layer, int& error) {
  run_py_frame<StiffClayAboveWater<false>>(ctx, layer, error);
}

void stiff_clay_initial_k_py(PyContext& ctx, int layer, int& error) {
  run_py_frame<StiffClayAboveWater<true>>(ctx, layer, error);
}

}  // namespace tovek8
