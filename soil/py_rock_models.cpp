// The weak rock and vuggy limestone model routines in the p-y frame.
#include "report/layout.h"
#include "soil/py_frame.h"
#include "soil/py_models.h"
#include "soil/py_rock.h"

namespace tovek8 {
namespace {

// A decimal constant held in single precision, used widened to double.
constexpr double single(float v) {
  return v;
}

// A strength below this counts as zero for both rock models.
constexpr double kZeroStrength = single(1.0e-10f);
constexpr double kTopOffset = single(1.0e-8f);  // keeps xr above 0 at the top of the rock
constexpr double kVuggySmallestDeflection = single(1.0e-14f);

const Layout kWeakRockStrengthWarning{
    R"((/,7X,"--------------------WARNING----------------------",/,7X,"THE UNIAXIAL COMPRESION STRENGTH IS 0 FOR WEAK ROCK ",/,7X,"ACCORDING TO THE INPUT DATA.",/,7X,"PLEASE ENTER THE CORRECT VALUE AND RUN IT AGAIN."))"};
const Layout kVuggyLimestoneStrengthWarning{
    R"((/,7X,"--------------------WARNING----------------------",/,7X,"THE UNIAXIAL COMPRESSIVE STRENGTH IS 0 FOR VUGGY LIMESTONE",/,7X,"ACCORDING TO THE INPUT DATA.",/,7X,"PLEASE ENTER THE CORRECT VALUE AND RUN IT AGAIN."))"};

const Layout kWeakRockHeading{
    R"((/,/,14X,"DEPTH",5X,"DIAM",7X,"C",8X," PU ",3X,"GAMMA AVG",6X,"E50",/,16X,A2,7X,A2,4X,3(A3,A1,A2,A2,A1,1X),/,10X,G10.2,G10.3,3F10.2,F12.3,/,37X,"Y",19X,"P",/,37X,A2,16X,A3,A1,A2))"};
const Layout kWeakRockPoint{R"((21X,2F20.3))"};
const Layout kWeakRockPlotPoint{R"((1P,2(2X,E15.8)))"};

const Layout kVuggyLimestoneHeading{
    R"((/,10X,"DEPTH BELOW GS",5X,"DIAM",8X,"C",7X,/,16X,A2,12X,A2,5X,A3,A1,A2,A2,A1,1X,/,10X,G10.2,5X,G10.3,F10.1,/,38X,"Y",19X,"P",/,38X,A2,15X,A3,A1,A2))"};
const Layout kVuggyLimestonePoint{R"((1X,20X,2G20.3))"};
const Layout kVuggyLimestonePlotPoint{R"((1P,1X,2(E15.8,2X)))"};

// A warning that goes to the output file and to the runtime file.
void warn(PyContext& ctx, const Layout& layout) {
  ctx.reports.write(kOutputUnit, layout);
  ctx.reports.write(kRuntimeUnit, layout);
}

// Copies the model's deflections into the printed array and returns how many there are.
int copy_deflections(const ModelDeflections& from, PrintedDeflections& to) {
  for (int i = 0; i < kModelCurvePoints; ++i) to[i] = from[i];
  return kModelCurvePoints;
}

// Code 9: weak rock after Reese.
struct WeakRockModel {
  struct Curve {
    WeakRockCurve shape;
    double qu = 0.0, gamma = 0.0, krm = 0.0;
  };

  // The layer sum is reset at the layer's first node only outside printing mode, so nothing is
  // reset while a curve is printed.
  static bool evaluate(PyContext& ctx, const PyNodeInput& in, Curve& c, int& error) {
    const SoilProfile& soil = ctx.model.work.soil;
    double& sum = ctx.layer_resistance_sum[in.layer - 1];
    if (in.first && !ctx.printing) sum = 0.0;
    // The smallest deflection scales with the diameter: b = 1 gives 2.0E-5.
    ctx.settings.smallest_deflection = single(2.0e-5f) * in.b;
    // The cyclic curves take the logarithm of the cycles: at least one.
    if (ctx.settings.n_cycles == 0.0) ctx.settings.n_cycles = 1.0;
    c.qu = profile_strength(soil, in.x, error, ctx.reports);
    if (error != 0) return false;
    const double alpha_r = weak_rock_alpha(profile_rqd(soil, in.x));
    // A zero strength is accepted at the layer's first node but ends every later node with error
    // 21.
    if (!in.first && c.qu < kZeroStrength) {
      warn(ctx, kWeakRockStrengthWarning);
      error = kErrorWeakRockStrength;
      return false;
    }
    // The strength averaged over the rock from the layer top down to the node.
    const double top = layer_top(ctx, in.layer);
    PyLayerRunning& run = ctx.running;
    // The running average is kept in ctx.running between calls and copied back after each node, so
    // the nodes must arrive in order from the layer's first.
    LayerAverage average{run.first_x, run.previous_x, run.previous_value, run.integral};
    double qa = 0.0;
    // Printing sees only one node, so the average is the mean of the strengths at the layer top
    // and at the node. Example: 2 and 4 give 3.
    if (ctx.printing) {
      const double qu_top = profile_strength(soil, top, error, ctx.reports);
      if (error != 0) return false;
      qa = (qu_top + c.qu) / 2;
    } else {
      qa = in.first ? average.start(in.x, c.qu) : average.add(in.x, c.qu);
      run.first_x = average.x_first;
      run.previous_x = average.x_previous;
      run.previous_value = average.value_previous;
      run.integral = average.integral;
    }
    // In the first layer, qr comes from average_strength of the profile instead of the running
    // layer average.
    const double qr = in.layer == 1 ? average_strength(soil, in.x, ctx.reports) : qa;
    c.gamma = average_unit_weight(soil, in.x, error, ctx.reports);
    if (error != 0) return false;
    c.krm = profile_e50(soil, in.x);
    const double xr = in.x - top + kTopOffset;
    c.shape = weak_rock_curve(xr, in.b, alpha_r, qr, profile_er(soil, in.x), c.krm);
    // Each node after the first adds h pur, for the span above it. The last node also adds pur
    // times its distance to the layer bottom.
    if (!in.first) sum += in.h * c.shape.pur;
    if (in.last) sum += (layer_bottom(ctx, in.layer) - in.x) * c.shape.pur;
    ctx.current.diameter = in.b;
    ctx.current.cohesion = qr;
    ctx.current.unit_weight = c.gamma;
    return true;
  }
  static double resistance(const PyContext&, const Curve& c, double y) { return c.shape.p(y); }
  static double modulus(const PyContext& ctx, const PyNodeInput& in, const Curve& c) {
    return c.shape.modulus(in.y, ctx.p_multiplier, ctx.y_multiplier);
  }
  static int printed_deflections(const PyContext&, const Curve& c, PrintedDeflections& ys) {
    return copy_deflections(weak_rock_deflections(c.shape.yrm), ys);
  }
  static void write_heading(PyContext& ctx, const PyNodeInput& in, const Curve& c) {
    const UnitLabels& u = ctx.model.units;
    ctx.reports.write(kOutputUnit, kWeakRockHeading, u.length2, u.length2, u.force3, u.slash,
                      u.length2, u.power, u.squared, u.force3, u.slash, u.length2, "  ", " ",
                      u.force3, u.slash, u.length2, u.power, u.cubed, in.z, in.b, c.qu, c.shape.pur,
                      c.gamma, c.krm, u.length2, u.force3, u.slash, u.length2);
  }
  // Each point goes both to the output file and to the plot file.
  static void write_point(PyContext& ctx, const Curve&, int, double y, double p) {
    ctx.reports.write(kOutputUnit, kWeakRockPoint, y, p);
    ctx.reports.write(kPlotUnit, kWeakRockPlotPoint, y, p);
  }
};

// Code 6: vuggy limestone, a strong rock.
struct VuggyLimestoneModel {
  struct Curve {
    VuggyLimestoneCurve shape;  // without the p-multiplier; the frame applies it
  };

  static bool evaluate(PyContext& ctx, const PyNodeInput& in, Curve& c, int& error) {
    const SoilProfile& soil = ctx.model.work.soil;
    ctx.settings.smallest_deflection = kVuggySmallestDeflection;
    // Here the sum is reset at the first node even while printing, and this model adds nothing to
    // it.
    if (in.first) ctx.layer_resistance_sum[in.layer - 1] = 0.0;
    const double qu = profile_strength(soil, in.x, error, ctx.reports);
    if (error != 0) return false;
    average_strength(soil, in.x, ctx.reports);  // only its warning below the profile
    const double gamma = average_unit_weight(soil, in.x, error, ctx.reports);
    if (error != 0) return false;
    // Without a strength the line has no second branch (y2 would divide by 0).
    if (!(qu >= kZeroStrength)) {
      // Unlike weak rock, a zero strength is refused at every node, including the first, with
      // error 31.
      warn(ctx, kVuggyLimestoneStrengthWarning);
      error = kErrorVuggyLimestoneStrength;
      return false;
    }
    // Built with pm = 1, so p() gives the bare line; cap_resistance and modulus apply
    // ctx.p_multiplier.
    c.shape = vuggy_limestone_curve(qu, in.b, 1.0);
    ctx.current.diameter = in.b;
    ctx.current.cohesion = qu;
    ctx.current.unit_weight = gamma;
    return true;
  }
  static double resistance(const PyContext&, const Curve& c, double y) { return c.shape.p(y); }
  // The limestone's curve carries the p-multiplier in p itself, also in front of the cap.
  static double cap_resistance(const PyContext& ctx, const Curve& c, double y) {
    return c.shape.p(y) * ctx.p_multiplier;
  }
  // Es = p pm / (y ym); below the smallest deflection 2000 qu / ym.
  static double modulus(const PyContext& ctx, const PyNodeInput& in, const Curve& c) {
    if (in.y < ctx.settings.smallest_deflection)
      return c.shape.initial_modulus() / ctx.y_multiplier;
    return c.shape.p(in.y) * ctx.p_multiplier / (in.y * ctx.y_multiplier);
  }
  static int printed_deflections(const PyContext&, const Curve& c, PrintedDeflections& ys) {
    return copy_deflections(vuggy_limestone_deflections(c.shape.y2), ys);
  }
  static void write_heading(PyContext& ctx, const PyNodeInput& in, const Curve& c) {
    const UnitLabels& u = ctx.model.units;
    ctx.reports.write(kOutputUnit, kVuggyLimestoneHeading, u.length2, u.length2, u.force3, u.slash,
                      u.length2, u.power, u.squared, in.z, in.b, c.shape.qu, u.length2, u.force3,
                      u.slash, u.length2);
  }
  static void write_point(PyContext& ctx, const Curve&, int, double y, double p) {
    ctx.reports.write(kOutputUnit, kVuggyLimestonePoint, y, p);
    ctx.reports.write(kPlotUnit, kVuggyLimestonePlotPoint, y, p);
  }
};

}  // namespace

// Soil code 9 runs WeakRockModel through run_py_frame; code 6 below does the same with
// VuggyLimestoneModel.
void weak_rock_py(PyContext& ctx, int layer, int& error) {
  run_py_frame<WeakRockModel>(ctx, layer, error);
}

void vuggy_limestone_py(PyContext& ctx, int layer, int& error) {
  run_py_frame<VuggyLimestoneModel>(ctx, layer, error);
}

}  // namespace tovek8
