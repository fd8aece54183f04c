// Lateral soil resistance of one pile: the per-pile evaluation context, the soil moduli
// dispatcher, the user-given p-y curves and the printed p-y curves report.
#pragma once

#include <array>

#include "model/analysis_model.h"
#include "report/report_channels.h"
#include "soil/py_sand.h"

namespace tovek8 {

// Below this deflection a p-y model returns its initial modulus (models may change it).
inline constexpr double kSmallestDeflection = 1.0e-14;
// Points of a printed curve when none are requested, and the most a curve can have.
inline constexpr int kPrintedPoints = 17;
inline constexpr int kMaxPrintedPoints =
    kMaxRequestedDeflections > kPrintedPoints ? kMaxRequestedDeflections : kPrintedPoints;
// Error code of a soil model that is not available in this build.
inline constexpr int kErrorPyModelUnavailable = 99;

// The node arrays of the pile being evaluated, owned by the pile solver: node k (k = -1 ..
// N + 3, real nodes 1 .. nn) is at slot k + 1. The generator reads x and deflection of the
// real nodes and the layers' first and last nodes, and writes es.
struct PileNodeArrays {
  int nn = 0;                                          // real nodes, N + 1
  double h = 0.0;                                      // node spacing along X
  std::array<double, kMaxPileNodeSlots> x{};           // node coordinate X
  std::array<double, kMaxPileNodeSlots> deflection{};  // deflection handed to the generator
  std::array<double, kMaxPileNodeSlots> es{};          // secant soil modulus p/y
  std::array<SandParabolaCache, kMaxPileNodeSlots> sand_parabola{};  // sand and silt nodes
  // Per soil layer (index layer - 1): the first and the last real node in it, 0 when none.
  std::array<int, kMaxSoilLayers> layer_first{};
  std::array<int, kMaxSoilLayers> layer_last{};

  static constexpr int slot(int k) { return k + 1; }
  double& x_at(int k) { return x[slot(k)]; }
  double x_at(int k) const { return x[slot(k)]; }
  double& deflection_at(int k) { return deflection[slot(k)]; }
  double deflection_at(int k) const { return deflection[slot(k)]; }
  double& es_at(int k) { return es[slot(k)]; }
  double es_at(int k) const { return es[slot(k)]; }
  SandParabolaCache& sand_parabola_at(int k) { return sand_parabola[slot(k)]; }
};

// The equivalent depths XEQ of one pile, per soil layer (index layer - 1); 0 until computed.
using PileXeqRow = std::array<double, kMaxSoilLayers>;

// Run-lifetime state of the soil models, one per run (large: keep it on the heap). Each pile
// analysis writes only its own row.
struct SoilRunState {
  std::array<PileXeqRow, kMaxPileGroups> xeq{};
};

// Settings that soil models change "for the rest of the run": held per evaluation context so
// that piles stay independent of one another.
struct PyRunSettings {
  double pi = kPiAtStart;
  double smallest_deflection = kSmallestDeflection;
  double n_cycles = 0.0;  // cycles of the current loading
};

// Running values kept from node to node within one layer (layer averages of strength).
struct PyLayerRunning {
  double integral = 0.0;             // running integral of the averaged strength
  double previous_x = 0.0;           // coordinate of the previous evaluated node
  double previous_value = 0.0;       // strength at the previous evaluated node
  double first_x = 0.0;              // coordinate of the layer's first node
  double previous_resistance = 0.0;  // resistance of the previous evaluated node
};

// Values of the node being evaluated that the printed heading and the equivalent depth read.
struct PyLayerValues {
  double xeq = 0.0;
  double diameter = 0.0;
  double cohesion = 0.0;
  double unit_weight = 0.0;
  std::array<double, 4> sand_factors{};  // the model's coefficients (A, B, C1.. as it needs)
};

// One evaluation of the soil moduli of one pile (or of one printed curve). Owns nothing of
// the model; writes only the pile's node arrays, its XEQ row, its report target and itself.
struct PyContext {
  // Fills the context for pile `pile` (1-based group record): its property, its plane p- and
  // y-multipliers, its GROUND as the ground distance in force, the case's loading kind and
  // cycles, KPYOP 0 (analysis), the model's pi.
  PyContext(const AnalysisModel& model, int pile, PileNodeArrays& nodes, PileXeqRow& xeq,
            ReportTarget& reports);

  const AnalysisModel& model;
  PileNodeArrays& nodes;
  PileXeqRow& xeq;        // the XEQ row of this pile
  ReportTarget& reports;  // warnings (a pile's buffer); the channels when printing
  int pile = 0;           // 1-based group record
  int property = 0;       // 1-based pile property of the pile
  int kpyop = 0;          // 0 during analyses; the input value when printing
  bool cyclic = false;    // loading of the current case
  PyRunSettings settings;
  double p_multiplier = 1.0;
  double y_multiplier = 1.0;
  double cap_lateral_deflection = 0.0;  // user curves of a pile, cap pass: cap displacement
  std::array<double, kMaxSoilLayers> layer_resistance_sum{};
  PyLayerRunning running;
  PyLayerValues current;
  SandFactorsCache sand_factors_cache;  // wedge factors of the last friction angle
  double cap_passive_resistance = 0.0;  // soil resistance in front of an embedded cap
  double ground_in_force = 0.0;
  int pile_failure = 0;  // 1 when the pile's input p-y curves end above its tip
  // Curve printing mode: the node placed at the request's depth, its requested points.
  bool printing = false;
  const PyCurveRequest* print_request = nullptr;
};

// The soil model routine of a layer: Es of the layer's nodes, its layer sum, its printed curve.
using PyModelRoutine = void (*)(PyContext& ctx, int layer, int& error);

// The routine of a soil code (codes outside 1..11: soft clay).
PyModelRoutine py_model_routine(int soil_code);

// Es of every node from the soil model of each layer, layers visited from the top. The error
// code stays 0 on success; a model's nonzero code (22-24 profile, 21, 28-30 models) stops the
// pile analysis. Nodes at or above the ground line get Es = 0.
void generate_soil_moduli(PyContext& ctx, int& error);

// Es of every node from the input p-y curve set |P-Y CURVE| of the pile, interpolated in depth
// between the two curves around each node; sets ctx.pile_failure when the curves end above the
// pile's tip.
void pile_input_curves_py(PyContext& ctx);

// Writes the requested p-y curves (Table N body) to the output and the plot output file: for
// each request the curve of the soil model at its depth for its pile group, or the reason none
// is generated. `analyses_run` false (a run without any analysis) prints static curves.
// An error code of a model routine is passed back; the other requests are still printed.
void print_requested_py_curves(const AnalysisModel& model, const SoilRunState& soil_run_state,
                               ReportTarget& reports, bool analyses_run, int& error);

}  // namespace tovek8
