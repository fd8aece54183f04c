// The printed p-y curves report: the requested curves to the output and plot output files.
#include <algorithm>
#include <array>
#include <memory>

#include "report/layout.h"
#include "soil/py_frame.h"
#include "soil/py_models.h"

namespace tovek8 {

namespace {

// Both headings carry the request count; after the plot heading, every request adds exactly one
// kPlotCurveRecord, whether or not its curve is generated.
const Layout kHeading{R"((/,/,5X,"* GENERATED P-Y CURVES *",/,/,5X,"NUMBER OF CURVES  :",I5))"};
const Layout kPlotHeading{R"((5X,"* GENERATED P-Y CURVES *",/,5X,I5))"};
const Layout kPlotCurveRecord{R"((I5,I5,I5))"};
const Layout kSecondAtCap{
    R"((/,/,9X,"CURVE NUMBER              =",I5,/,/,9X,"AT PILE CAP LEVEL, DEPTH  =",G10.2,1X,A2,/,/,9X,"CURVE NOT GENERATED SINCE ONLY ONE CURVE ",/,9X,"AT PILE CAP LEVEL CAN BE PRINTED "))"};
const Layout kAboveSoilTop{
    R"((/,/,9X,"CURVE NUMBER              =",I5,/,/,9X,"PILE GROUP NUMBER         =",I5,/,/,9X,"CURVE NOT GENERATED SINCE REQUIRED DEPTH,  ",G10.2,1X,A2,",",/,9X,"IS ABOVE OR EQUAL TO THE DEFINED SOIL TOP, ",G10.2,1X,A2))"};
const Layout kBelowSoilBottom{
    R"((/,/,9X,"CURVE NUMBER              =",I5,/,/,9X,"PILE GROUP NUMBER         =",I5,/,/,9X,"CURVE NOT GENERATED SINCE REQUIRED DEPTH,     ",G10.2,1X,A2,",",/,9X,"IS BELOW OR EQUAL TO THE DEFINED SOIL BOTTOM, ",G10.2,1X,A2))"};
const Layout kInUserLayer{
    R"((/,/,9X,"CURVE NUMBER              =",I5,/,/,9X,"PILE GROUP NUMBER         =",I5,/,/,9X,"CURVE NOT GENERATED SINCE REQUIRED DEPTH,     ",G10.2,1X,A2,",",/,9X,"IS WITHIN LAYER ",I3,", WHICH IS SET AS USER DEFINED P-Y CURVES"))"};
const Layout kCapCurve{
    R"((/,/,9X,"CURVE NUMBER              =",I5,/,/,9X,"AT PILE CAP LEVEL, DEPTH  =",G10.2,1X,A2,/,/,9X,"NUMBER OF POINTS ON CURVE =",I5))"};
const Layout kCurve{
    R"((/,/,9X,"CURVE NUMBER              =",I5,/,/,9X,"PILE GROUP NUMBER         =",I5,/,/,9X,"DEPTH                     =",G10.2,1X,A2,/,/,9X,"NUMBER OF POINTS ON CURVE =",I5))"};

// Cap-level state of a request: none, the first request at the cap, a further one.
enum CapLevel : int { kNotAtCap = 0, kFirstAtCap = 1, kFurtherAtCap = 2 };

// A request whose depth lies in a layer with this code gets no curve, because that layer's curves
// are given as input rather than generated.
constexpr int kUserCurvesCode = 5;

// Code 1 and any code outside 1..11 count as soft clay, the same set that py_models.h assigns to
// soft_clay_py.
bool is_soft_clay(int code) {
  return code == 1 || code < 1 || code > 11;
}

// KPYOP in force while curves are printed: the value as read (nonzero when Table N is asked).
int printing_kpyop(const AnalysisModel& model) {
  // A KPYOP of 0 is replaced by 1 while printing; any other value is used as it is.
  if (model.input.control.kpyop != 0) return model.input.control.kpyop;
  return 1;
}

}  // namespace

void print_requested_py_curves(const AnalysisModel& model, const SoilRunState& soil_run_state,
                               ReportTarget& reports, bool analyses_run, int& error) {
  const InputRecords& in = model.input;
  const int n_requests = std::clamp(in.n_py_requests, 0, kMaxPyCurveRequests);
  const int n_layers = std::clamp(in.n_layers, 0, kMaxSoilLayers);
  const std::string_view length = model.units.length2;

  // Zero-initialised, so every request is kNotAtCap unless the pass below marks it, and that pass
  // runs only with a cap option above 0.
  std::array<int, kMaxPyCurveRequests> cap_level{};
  if (in.control.cap_option > 0) {
    bool first_seen = false;
    for (int r = 0; r < n_requests; ++r) {
      const PyCurveRequest& request = in.py_requests[r];
      const int j = request.pile_group;
      if (j < 1 || j > kMaxPileGroups) continue;
      const PileData& pile = model.work.piles[j - 1];
      // A request is at cap level when its depth, less the pile's ground and x, is no more than
      // the cap thickness. Example: ground 2, x 0, thickness 1.5 and depth 3 give 1.0 <= 1.5, so
      // it is at the cap.
      if (request.depth - pile.ground - pile.x > in.cap.cap_thickness) continue;
      // Only the first request at the cap, in input order, is kFirstAtCap; every later one is
      // kFurtherAtCap and is reported as not generated.
      cap_level[r] = first_seen ? kFurtherAtCap : kFirstAtCap;
      first_seen = true;
    }
  }

  reports.write(kOutputUnit, kHeading, n_requests);
  reports.write(kPlotUnit, kPlotHeading, n_requests);

  // One set of node arrays is allocated and then reset for each request below.
  auto nodes = std::make_unique<PileNodeArrays>();
  for (int r = 1; r <= n_requests; ++r) {
    const PyCurveRequest& request = in.py_requests[r - 1];
    const int j = request.pile_group;
    const double x = request.depth;
    // With an unusable pile group or no layers, only a plot record with 0 points is written; the
    // output file gets nothing for this request.
    if (j < 1 || j > model.work.n_piles || j > kMaxPileGroups || n_layers < 1) {
      reports.write(kPlotUnit, kPlotCurveRecord, r, j, 0);
      continue;
    }
    int layer = 0;
    // The first layer whose range holds x wins, so a depth on a shared boundary belongs to the
    // upper layer. layer stays 0 when no layer holds x.
    for (int l = 1; l <= n_layers && layer == 0; ++l)
      if (in.layers[l - 1].x_top <= x && x <= in.layers[l - 1].x_bottom) layer = l;
    const double soil_top = in.layers[0].x_top;
    const double soil_bottom = in.layers[n_layers - 1].x_bottom;
    const int code = layer > 0 ? in.layers[layer - 1].soil_model : 0;

    // The checks run in this order, so a further cap request is refused before its depth is
    // tested. A depth equal to the soil top or the soil bottom is refused as well.
    if (cap_level[r - 1] == kFurtherAtCap) {
      reports.write(kOutputUnit, kSecondAtCap, r, x, length);
    } else if (x <= soil_top) {
      reports.write(kOutputUnit, kAboveSoilTop, r, j, x, length, soil_top, length);
    } else if (x >= soil_bottom) {
      reports.write(kOutputUnit, kBelowSoilBottom, r, j, x, length, soil_bottom, length);
    } else if (layer > 0 && code == kUserCurvesCode) {
      reports.write(kOutputUnit, kInUserLayer, r, j, x, length, layer);
    } else {
      const int requested = std::clamp(request.n_curve_points, 0, kMaxRequestedDeflections);
      // When no point count is requested, kPrintedPoints is announced instead.
      const int n_out = requested > 0 ? requested : kPrintedPoints;
      if (cap_level[r - 1] == kFirstAtCap)
        reports.write(kOutputUnit, kCapCurve, r, x, length, n_out);
      else
        reports.write(kOutputUnit, kCurve, r, j, x, length, n_out);
      // The plot record announces the points the model writes: only soft clay takes a request.
      const int written = layer > 0 && !is_soft_clay(code) ? kPrintedPoints : n_out;
      reports.write(kPlotUnit, kPlotCurveRecord, r, j, written);

      // One node at the requested depth, the second one pile increment below it.
      const PileData& pile = model.work.piles[j - 1];
      const int property = pile.property;
      double h = 0.0;
      // h is the property's length divided by its increments. With an invalid property or no
      // increments, h stays 0 and both node depths are equal.
      if (property >= 1 && property <= kMaxPileProperties) {
        const PropertyData& data = model.work.properties[property - 1];
        if (data.inc > 0) h = data.length / data.inc;
      }
      *nodes = PileNodeArrays{};
      nodes->nn = 1;
      nodes->h = h;
      nodes->x_at(1) = x;
      nodes->x_at(2) = x + h;
      // Only the found layer gets node 1 as both its first and its last node. With layer 0, no
      // layer holds the node.
      if (layer > 0) {
        nodes->layer_first[layer - 1] = 1;
        nodes->layer_last[layer - 1] = 1;
      }
      // The pile's xeq row is copied, so soil_run_state is not changed through ctx.
      PileXeqRow xeq = soil_run_state.xeq[j - 1];
      PyContext ctx(model, j, *nodes, xeq, reports);
      ctx.kpyop = printing_kpyop(model);
      ctx.printing = true;
      ctx.print_request = &request;
      // Without a run analysis, the curve is generated as static with one cycle.
      if (!analyses_run) {
        ctx.cyclic = false;
        ctx.settings.n_cycles = 1.0;
      }
      int request_error = 0;
      generate_soil_moduli(ctx, request_error);
      // Each request runs with its own error code. The last nonzero code is the one left in error,
      // and later requests still run.
      if (request_error != 0) error = request_error;
      continue;
    }
    // Every branch that prints no curve ends here, so its request still gets exactly one plot
    // record, with 0 points.
    reports.write(kPlotUnit, kPlotCurveRecord, r, j, 0);
  }
}

}  // namespace tovek8
