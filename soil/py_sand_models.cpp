// The sand, API sand, silt and liquefied sand model routines in the p-y frame.
#include <cmath>

#include "report/layout.h"
#include "soil/py_frame.h"
#include "soil/py_liquefied_sand.h"
#include "soil/py_models.h"
#include "soil/py_silt.h"

namespace tovek8 {
namespace {

// A decimal constant held in single precision, used widened to double.
constexpr double single(float v) {
  return v;
}

constexpr double kZeroFriction = single(1.0e-10f);
constexpr double kFirstNodeAtGround = single(1.0e-7f);
constexpr double kHeadBelowGround = single(-1.0e-5f);
constexpr double kRaisedLayerBottom = single(-1.0e-8f);

const Layout kSandFrictionWarning{
    R"((/,7X,"--------------------WARNING----------------------",/,7X,"THE FRICTION ANGLE IS 0 FOR SAND ACCORING TO THE INPUT",/,7X,"DATA. PLEASE ENTER THE CORRECT VALUE AND RUN IT AGAIN."))"};
const Layout kSiltFrictionWarning{
    R"((/,7X,"--------------------WARNING----------------------",/,7X,"THE FRICTION ANGLE IS 0 FOR SILT ACCORING TO THE INPUT",/,7X,"DATA. PLEASE ENTER THE CORRECT VALUE AND RUN IT AGAIN."))"};
const Layout kSiltSlopeWarning{
    R"((/,/,7X,"WARNING-------The Angle of the slope can not",/,7X,"              be greater than the internal  ",/,7X,"              friction angle of the silt.   ",/))"};

const Layout kSandHeading{
    R"((/,11X,"DEPTH BELOW GS",6X,"DIAM",6X,"PHI",5X,"GAMMA",10X,"A",9X,"B",15X,"PCT",7X,"PCD",/,17X,A2,13X,A2,13X,A3,A1,A2,A2,A1,/,10X,G10.2,5X,2G10.2,F10.2,2G10.2,10X,2F10.2,/,/,38X,"Y",19X,"P",/,38X,A2,15X,A3,A1,A2))"};
const Layout kSandPoint{R"((21X,2G20.3))"};
const Layout kSandPlotPoint{R"((1P,2(1X,E15.8)))"};

const Layout kApiSandHeading{
    R"((/,/,5X,"DEPTH",6X,"DIAM",6X,"PHI",2X,"GAMMA AVG",8X,"A",9X,"B",5X,"PCT",7X,"PCD",/,7X,A2,8X,A2,12X,A3,A1,A2,A2,A1,/,2G10.2,G10.1,F10.3,2G10.2,2F10.3,/,/,37X,"Y",19X,"P",/,37X,A2,16X,A3,A1,A2))"};
// The last title is "Pu" and a phi (byte 0xED of code page 437).
const Layout kSiltHeading{
    "(/,/,5X,\"DEPTH\",6X,\"DIAM\",6X,\"PHI\",2X,\"GAMMA AVG\",8X,\"A\",9X,\"B\",5X,\"Puc\",7X,"
    "\"Pu\xED\",/,7X,A2,8X,A2,12X,A3,A1,A2,A2,A1,/,2G10.2,G10.1,F10.3,2G10.2,2F10.3,/,/,37X,"
    "\"Y\",19X,\"P\",/,37X,A2,16X,A3,A1,A2)"};
const Layout kApiSandPoint{R"((21X,2F20.3))"};
const Layout kApiSandPlotPoint{R"((1P,2(2X,E15.8)))"};

const Layout kLiquefiedSandHeading{
    R"((/,/,7X,"p-y Curve Computed Using Liquefied Sand Criteria",/,7X,"Depth below ground surface       = ",G12.3,1X,A2,/,7X,"Diameter                         = ",G12.3,1X,A2,/,7X,"Gamma Avg                        = ",G12.5,1X,A3,A1,2A2,A1,/,7X,"Pu                               = ",G12.3,1X,A3,A1,A2,/,7X,"p-multiplier                     = ",G12.5,/,7X,"y-multiplier                     = ",G12.5,/,/,"         y, ",A2,"            p, ",A3,A1,A2,/,7X,"------------    -------------"))"};
const Layout kLiquefiedSandPoint{R"((G15.4,G17.3))"};
const Layout kLiquefiedSandPlotPoint{R"((7X,1P,2E20.8))"};

// A warning that goes to the output file and to the runtime file.
void warn(PyContext& ctx, const Layout& layout) {
  ctx.reports.write(kOutputUnit, layout);
  ctx.reports.write(kRuntimeUnit, layout);
}

// The parabola of a sand or silt curve from the node's memo, when the node's deflection
// reaches it: the curve of a node is the same from one pile iteration to the next.
void use_node_parabola(PyContext& ctx, const PyNodeInput& in, SandCurve& shape) {
  if (shape.needs_parabola(in.y)) ctx.nodes.sand_parabola_at(in.node).use_for(shape);
}

// Depth below the ground line of a lower layer's first node for the deep resistance of its
// equivalent depth; measured from the top of layer 1 when the node is at the ground line.
double first_node_depth(const PyContext& ctx, double x) {
  const double z1 = depth_below_ground(ctx, x);
  if (z1 < kFirstNodeAtGround) return x - layer_top(ctx, 1);
  return z1;
}

// Depth of API sand and silt: as sand, but measured from the top of layer 1 in a lower layer
// when layer 1 or layer 2 ends above X = 0.
double wedge_depth(PyContext& ctx, const PyNodeInput& in, double z) {
  if (in.layer == 1) return z;
  if (layer_bottom(ctx, 1) < kRaisedLayerBottom || layer_bottom(ctx, 2) < kRaisedLayerBottom)
    return in.x - layer_top(ctx, 1);
  return z;
}

// Which first nodes add nothing to their layer sum: sand and API sand skip the first node of
// a lower layer only, silt the first node of every layer.
enum class FirstNodeIncrement { only_in_layer_one, never };

// Adds h pu to the layer sum (not at the first nodes `first` names) and, at the layer's last
// node, pu over the rest of the layer below the node.
void add_layer_increment(PyContext& ctx, const PyNodeInput& in, double pu,
                         FirstNodeIncrement first = FirstNodeIncrement::only_in_layer_one) {
  double& sum = ctx.layer_resistance_sum[in.layer - 1];
  const bool counted =
      !in.first || (in.layer == 1 && first == FirstNodeIncrement::only_in_layer_one);
  if (counted) sum += in.h * pu;
  if (in.last) sum += (layer_bottom(ctx, in.layer) - in.x) * pu;
}

// In layer 1 with the head below the ground line the layer sum is the layer's thickness
// times half the resistance at the node.
void replace_sum_below_head(PyContext& ctx, const PyNodeInput& in, double resistance) {
  if (in.layer != 1 || !(pile_ground(ctx) < kHeadBelowGround)) return;
  ctx.layer_resistance_sum[0] = 0.5 * (layer_bottom(ctx, 1) - layer_top(ctx, 1)) * resistance;
}

double degrees(const PyContext& ctx, double radians) {
  return radians * 180 / ctx.settings.pi;
}

int copy_deflections(const ModelDeflections& from, PrintedDeflections& to) {
  for (int i = 0; i < kModelCurvePoints; ++i) to[i] = from[i];
  return kModelCurvePoints;
}

// Code 4: Reese, Cox and Koop's sand.
struct SandModel {
  struct Curve {
    SandCurve shape;
    double phi = 0.0, gamma = 0.0, a = 0.0, b = 0.0, pst = 0.0, psd = 0.0, diameter = 0.0;
  };

  static bool evaluate(PyContext& ctx, const PyNodeInput& in, Curve& c, int& error) {
    const SoilProfile& soil = ctx.model.work.soil;
    c.diameter = in.b;
    c.phi = profile_phi(soil, in.x, error, ctx.reports);
    if (error != 0) return false;
    c.gamma = average_unit_weight(soil, in.x, error, ctx.reports);
    if (error != 0) return false;
    const double k = profile_k(soil, in.x);
    const SandFactors f = ctx.sand_factors_cache.get(c.phi, ctx.settings.pi, kSandK0);
    double z = in.z;
    if (in.layer > 1) {
      z = lower_layer_depth(ctx, in, [&](double above) {
        const WedgeLayer layer{WedgeSoil::sand, f, in.b, c.gamma, 0.0, first_node_depth(ctx, in.x),
                               ctx.cyclic};
        return wedge_equivalent_depth(layer, above,
                                      [&](double zk) { return diameter_below_ground(ctx, zk); });
      });
    }
    const SandResistance r = sand_resistance(f, c.gamma, z, in.b);
    const double ps = r.ps();
    const double ratio = z / diameter_below_ground(ctx, z);
    c.a = sand_factor_a(ratio, ctx.cyclic);
    c.b = sand_factor_b(ratio, ctx.cyclic);
    c.pst = r.pst;
    c.psd = r.psd;
    const double pu = c.a * ps;
    c.shape = sand_curve(pu, c.b * ps, in.b, k, z, false);
    use_node_parabola(ctx, in, c.shape);
    begin_layer_sum(ctx, in, pu);
    add_layer_increment(ctx, in, pu);
    ctx.current.diameter = in.b;
    ctx.current.unit_weight = c.gamma;
    ctx.current.sand_factors = {c.a, c.b, f.c1, f.c2};
    return true;
  }
  static double resistance(const PyContext&, const Curve& c, double y) { return c.shape.p(y); }
  static double initial_modulus(const Curve& c) { return c.shape.initial_modulus(); }
  static int printed_deflections(const PyContext&, const Curve& c, PrintedDeflections& ys) {
    return copy_deflections(sand_deflections(c.diameter), ys);
  }
  static void write_heading(PyContext& ctx, const PyNodeInput& in, const Curve& c) {
    const UnitLabels& u = ctx.model.units;
    ctx.reports.write(kOutputUnit, kSandHeading, u.length2, u.length2, u.force3, u.slash, u.length2,
                      u.power, u.cubed, in.z, in.b, degrees(ctx, c.phi), c.gamma, c.a, c.b, c.pst,
                      c.psd, u.length2, u.force3, u.slash, u.length2);
  }
  static void write_point(PyContext& ctx, const Curve&, int, double y, double p) {
    ctx.reports.write(kOutputUnit, kSandPoint, y, p);
    ctx.reports.write(kPlotUnit, kSandPlotPoint, y, p);
  }
};

// Code 8: the API sand curve.
struct ApiSandModel {
  struct Curve {
    ApiSandCurve shape;
    double phi = 0.0, gamma = 0.0, a = 0.0, wedge = 0.0, deep = 0.0, diameter = 0.0;
  };

  static bool evaluate(PyContext& ctx, const PyNodeInput& in, Curve& c, int& error) {
    const SoilProfile& soil = ctx.model.work.soil;
    ctx.settings.pi = 4 * std::atan(1.0);
    ctx.settings.smallest_deflection = kSmallestDeflection;
    c.diameter = in.b;
    // Below the profile the friction angle is 0 (its warning written) and the run goes on.
    int beyond = 0;
    c.phi = profile_phi(soil, in.x, beyond, ctx.reports);
    if (!in.first && c.phi < kZeroFriction) {
      warn(ctx, kSandFrictionWarning);
      error = kErrorApiSandFriction;
      return false;
    }
    c.gamma = average_unit_weight(soil, in.x, error, ctx.reports);
    if (error != 0) return false;
    const double k = profile_k(soil, in.x);
    const SandFactors f = ctx.sand_factors_cache.get(c.phi, ctx.settings.pi, kApiSandK0);
    double z = in.z;
    if (in.layer > 1) {
      z = lower_layer_depth(ctx, in, [&](double above) {
        const WedgeLayer layer{WedgeSoil::api_sand,         f,         in.b, c.gamma, 0.0,
                               first_node_depth(ctx, in.x), ctx.cyclic};
        return wedge_equivalent_depth(layer, above,
                                      [&](double zk) { return diameter_below_ground(ctx, zk); });
      });
      z = wedge_depth(ctx, in, z);
    }
    const double z0 = depth_below_ground(ctx, in.x);
    c.wedge = (f.c1 * z + f.c2 * in.b) * c.gamma * z;
    c.deep = f.c3 * in.b * c.gamma * z0;
    c.a = api_sand_factor_a(z, in.b, ctx.cyclic);
    const double aps = c.a * api_sand_resistance(f, c.gamma, z, z0, in.b);
    c.shape = api_sand_curve(aps, k, z);
    begin_layer_sum(ctx, in, aps);
    add_layer_increment(ctx, in, aps);
    replace_sum_below_head(ctx, in, aps);
    ctx.current.diameter = in.b;
    ctx.current.unit_weight = c.gamma;
    ctx.current.sand_factors = {c.a, 0.0, f.c1, f.c2};
    return true;
  }
  static double resistance(const PyContext&, const Curve& c, double y) { return c.shape.p(y); }
  static double initial_modulus(const Curve& c) { return c.shape.initial_modulus(); }
  static int printed_deflections(const PyContext&, const Curve& c, PrintedDeflections& ys) {
    return copy_deflections(sand_deflections(c.diameter), ys);
  }
  static void write_heading(PyContext& ctx, const PyNodeInput& in, const Curve& c) {
    const UnitLabels& u = ctx.model.units;
    // The API curve has no B factor: printed as 0.
    ctx.reports.write(kOutputUnit, kApiSandHeading, u.length2, u.length2, u.force3, u.slash,
                      u.length2, u.power, u.cubed, in.z, in.b, degrees(ctx, c.phi), c.gamma, c.a,
                      0.0, c.wedge, c.deep, u.length2, u.force3, u.slash, u.length2);
  }
  static void write_point(PyContext& ctx, const Curve&, int, double y, double p) {
    ctx.reports.write(kOutputUnit, kApiSandPoint, y, p);
    ctx.reports.write(kPlotUnit, kApiSandPlotPoint, y, p);
  }
};

// Code 7: silt, the sand wedge plus the resistance of its cohesion.
struct SiltModel {
  struct Curve {
    SandCurve shape;
    SiltResistance r;
    double phi = 0.0, gamma = 0.0, diameter = 0.0;
  };

  static bool evaluate(PyContext& ctx, const PyNodeInput& in, Curve& c, int& error) {
    const SoilProfile& soil = ctx.model.work.soil;
    ctx.settings.pi = 4 * std::atan(1.0);
    ctx.settings.smallest_deflection = kSmallestDeflection;
    c.diameter = in.b;
    c.phi = profile_phi(soil, in.x, error, ctx.reports);
    if (error != 0) return false;
    // The ground slope is 0: the slope check of the first node asks for a friction angle.
    const double sin_phi = std::sin(c.phi);
    if (in.first && sin_phi * sin_phi < kZeroFriction) {
      ctx.reports.write(kOutputUnit, kSiltSlopeWarning);
      ctx.reports.write(kRuntimeUnit, kSiltSlopeWarning);
      error = kErrorSiltSlope;
      return false;
    }
    if (!in.first && c.phi < kZeroFriction) {
      warn(ctx, kSiltFrictionWarning);
      error = kErrorSiltFriction;
      return false;
    }
    const double cohesion = profile_strength(soil, in.x, error, ctx.reports);
    if (error != 0) return false;
    c.gamma = average_unit_weight(soil, in.x, error, ctx.reports);
    if (error != 0) return false;
    const double k = profile_k(soil, in.x);
    const SandFactors f = ctx.sand_factors_cache.get(c.phi, ctx.settings.pi, kSandK0);
    double z = in.z;
    if (in.layer > 1) {
      z = lower_layer_depth(ctx, in, [&](double above) {
        const WedgeLayer layer{
            WedgeSoil::silt, f, in.b, c.gamma, cohesion, first_node_depth(ctx, in.x), ctx.cyclic};
        return wedge_equivalent_depth(layer, above,
                                      [&](double zk) { return diameter_below_ground(ctx, zk); });
      });
      z = wedge_depth(ctx, in, z);
    }
    c.r = silt_resistance(f, cohesion, c.gamma, z, in.b, z / diameter_below_ground(ctx, z),
                          ctx.cyclic);
    c.shape = silt_curve(c.r, in.b, k, z);
    use_node_parabola(ctx, in, c.shape);
    // The layer sum grows by h pu, the resistance the equivalent depth integrates, at every
    // node but the layer's first.
    begin_layer_sum(ctx, in, c.r.pu);
    add_layer_increment(ctx, in, c.r.pu, FirstNodeIncrement::never);
    replace_sum_below_head(ctx, in, 3 * cohesion * in.b + c.r.pu);
    ctx.current.diameter = in.b;
    ctx.current.cohesion = cohesion;
    ctx.current.unit_weight = c.gamma;
    ctx.current.sand_factors = {c.r.a, c.r.b, f.c1, f.c2};
    return true;
  }
  static double resistance(const PyContext&, const Curve& c, double y) { return c.shape.p(y); }
  static double initial_modulus(const Curve& c) { return c.shape.initial_modulus(); }
  static int printed_deflections(const PyContext&, const Curve& c, PrintedDeflections& ys) {
    return copy_deflections(sand_deflections(c.diameter), ys);
  }
  static void write_heading(PyContext& ctx, const PyNodeInput& in, const Curve& c) {
    const UnitLabels& u = ctx.model.units;
    ctx.reports.write(kOutputUnit, kSiltHeading, u.length2, u.length2, u.force3, u.slash, u.length2,
                      u.power, u.cubed, in.z, in.b, degrees(ctx, c.phi), c.gamma, c.r.a, c.r.b,
                      c.r.pc, c.r.sand.ps(), u.length2, u.force3, u.slash, u.length2);
  }
  static void write_point(PyContext& ctx, const Curve&, int, double y, double p) {
    ctx.reports.write(kOutputUnit, kApiSandPoint, y, p);
    ctx.reports.write(kPlotUnit, kApiSandPlotPoint, y, p);
  }
};

// Code 11: liquefied sand after Rollins and co-workers.
struct LiquefiedSandModel {
  struct Curve {
    LiquefiedSandCurve shape;
    double depth = 0.0, gamma = 0.0;
    int units_system = 0;
  };

  static bool evaluate(PyContext& ctx, const PyNodeInput& in, Curve& c, int& error) {
    c.units_system = ctx.model.input.control.units_system;
    c.depth = in.x - layer_top(ctx, in.layer);
    if (layer_bottom(ctx, 1) < single(-1.0e-10f)) c.depth = in.x - ctx.ground_in_force;
    if (c.depth <= kFirstNodeAtGround) c.depth = single(1.0e-4f);
    c.gamma = average_unit_weight(ctx.model.work.soil, in.x, error, ctx.reports);
    if (error != 0) return false;
    c.shape = liquefied_sand_curve(c.depth, c.gamma, in.b, c.units_system);
    ctx.settings.smallest_deflection = single(2.0e-5f) * in.b;
    // The layer sum: the trapezoid of pu between this node and the previous one.
    double& sum = ctx.layer_resistance_sum[in.layer - 1];
    if (in.first) {
      sum = 0.0;
    } else {
      sum += 0.5 * (c.shape.pu + ctx.running.previous_resistance) * in.h;
    }
    if (in.last) sum += (layer_bottom(ctx, in.layer) - in.x) * c.shape.pu;
    ctx.running.previous_resistance = c.shape.pu;
    ctx.current.diameter = in.b;
    ctx.current.unit_weight = c.gamma;
    return true;
  }
  static double resistance(const PyContext&, const Curve& c, double y) { return c.shape.p(y); }
  // Es = p pm / (|y|/ym) / ym at the deflection |y|/ym; a deflection of 0 is taken at the
  // first printed deflection.
  static double modulus(const PyContext& ctx, const PyNodeInput& in, const Curve& c) {
    double y = in.y / ctx.y_multiplier;
    if (in.y == 0.0) y = liquefied_sand_deflections(c.units_system)[0];
    return c.shape.p(y) * ctx.p_multiplier / y / ctx.y_multiplier;
  }
  static int printed_deflections(const PyContext&, const Curve& c, PrintedDeflections& ys) {
    return copy_deflections(liquefied_sand_deflections(c.units_system), ys);
  }
  static void write_heading(PyContext& ctx, const PyNodeInput& in, const Curve& c) {
    const UnitLabels& u = ctx.model.units;
    ctx.reports.write(kOutputUnit, kLiquefiedSandHeading, in.z, u.length2, in.b, u.length2, c.gamma,
                      u.force3, u.slash, u.length2, u.power, u.cubed, c.shape.pu, u.force3, u.slash,
                      u.length2, ctx.p_multiplier, ctx.y_multiplier, u.length2, u.force3, u.slash,
                      u.length2);
  }
  static void write_point(PyContext& ctx, const Curve&, int, double y, double p) {
    ctx.reports.write(kOutputUnit, kLiquefiedSandPoint, y, p);
    ctx.reports.write(kPlotUnit, kLiquefiedSandPlotPoint, y, p);
  }
};

}  // namespace

void sand_py(PyContext& ctx, int layer, int& error) {
  run_py_frame<SandModel>(ctx, layer, error);
}

void api_sand_py(PyContext& ctx, int layer, int& error) {
  run_py_frame<ApiSandModel>(ctx, layer, error);
}

void silt_py(PyContext& ctx, int layer, int& error) {
  run_py_frame<SiltModel>(ctx, layer, error);
}

void liquefied_sand_py(PyContext& ctx, int layer, int& error) {
  run_py_frame<LiquefiedSandModel>(ctx, layer, error);
}

}  // namespace tovek8
