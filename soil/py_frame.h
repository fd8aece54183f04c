// The frame every p-y soil model runs in: passes, node loop, depths, layer sums, Es, printing.
#pragma once

#include <array>
#include <cassert>

#include "soil/py_generation.h"
#include "soil/soil_profile.h"

namespace tovek8 {

// Below these a depth or a coordinate difference counts as zero.
inline constexpr double kLengthTolerance = 1.0e-6;

// A decimal constant held in single precision, widened to double (0.72 -> 0.7200000286102295).
constexpr double sp(double decimal) {
  return static_cast<double>(static_cast<float>(decimal));
}

// What the frame hands a model at one node.
struct PyNodeInput {
  int layer = 0;           // 1-based
  int node = 0;            // 1-based node of the pile (1 when printing)
  int pass = 2;            // 1: the cap pass at the pile head; 2: the pile
  bool first = false;      // the layer's first node
  bool last = false;       // the layer's last node
  bool cap_width = false;  // pass 1 with cap option 1: b is the cap width, points unscaled
  double x = 0.0;          // coordinate of the node (of the printed curve when printing)
  double h = 0.0;          // node spacing of the pile
  double z = 0.0;          // depth below the ground line, X - head X - GROUND, 0 below 1.0E-6
  double b = 0.0;          // diameter at x, or the cap width
  double y = 0.0;          // |deflection| of the node
};

// The deflections of a printed curve.
using PrintedDeflections = std::array<double, kMaxPrintedPoints>;

// Coordinate of the top of layer `layer` (1-based) and of its bottom.
inline double layer_top(const PyContext& ctx, int layer) {
  return ctx.model.input.layers[layer - 1].x_top;
}
inline double layer_bottom(const PyContext& ctx, int layer) {
  return ctx.model.input.layers[layer - 1].x_bottom;
}
// X of the pile head of the context's pile, and its GROUND distance.
inline double pile_head_x(const PyContext& ctx) {
  return ctx.model.work.piles[ctx.pile - 1].x;
}
inline double pile_ground(const PyContext& ctx) {
  return ctx.model.work.piles[ctx.pile - 1].ground;
}
// The raw depth below the ground line: X - head X - GROUND (not raised to 0).
inline double depth_below_ground(const PyContext& ctx, double x) {
  return x - pile_head_x(ctx) - pile_ground(ctx);
}

// Diameter of the pile at depth z below the ground line in force.
inline double diameter_below_ground(const PyContext& ctx, double z) {
  const double head_x = pile_head_x(ctx);
  return diameter_at_depth(ctx.model, ctx.property, head_x, head_x + ctx.ground_in_force + z);
}

// The sum of the layer sums of the layers above `layer`: the resistance the equivalent depth of
// `layer` must reproduce.
inline double resistance_above(const PyContext& ctx, int layer) {
  double sum = 0.0;
  for (int l = 1; l < layer; ++l) sum += ctx.layer_resistance_sum[l - 1];
  return sum;
}

// Depth of a node of a lower layer: z = X - top of the layer + XEQ, 0 above the ground line.
// XEQ of the pile and layer is solved once, at the layer's first node during an analysis
// (KPYOP 0), by solve(S) with S the resistance of the layers above, and kept for the run.
template <class Solve>
double lower_layer_depth(PyContext& ctx, const PyNodeInput& in, Solve&& solve) {
  double& xeq = ctx.xeq[in.layer - 1];
  if (ctx.kpyop == 0 && in.first && xeq < kLengthTolerance)
    xeq = solve(resistance_above(ctx, in.layer));
  ctx.current.xeq = xeq;
  if (depth_below_ground(ctx, in.x) < kLengthTolerance) return 0.0;
  return in.x - layer_top(ctx, in.layer) + xeq;
}

// Frame step 7 before a model adds its increment: reset at the layer's first node; in layer
// 1 with the head at or below the ground line, the triangle -0.5 pu GROUND of the soil above
// the head while the sum is not above 0.
inline void begin_layer_sum(PyContext& ctx, const PyNodeInput& in, double pu) {
  double& sum = ctx.layer_resistance_sum[in.layer - 1];
  if (in.first) sum = 0.0;
  if (in.layer == 1 && ctx.ground_in_force <= 0.0 && sum <= 0.0)
    sum = -0.5 * pu * ctx.ground_in_force;
}

// Frame step 9: below the smallest deflection the initial modulus without multipliers,
// otherwise Es = p pm / |y| / ym.
inline double frame_modulus(const PyContext& ctx, double y, double p, double initial_modulus) {
  if (y < ctx.settings.smallest_deflection) return initial_modulus;
  return p * ctx.p_multiplier / y / ctx.y_multiplier;
}

// Writes the free-format depth record of a printed curve to the plot output file.
void write_plot_depth_record(PyContext& ctx, double depth);

// The frame of a soil model routine. `Model` supplies (static members):
//   struct Curve;                                       the node's curve parameters
//   bool evaluate(PyContext&, const PyNodeInput&, Curve&, int& error);
//       properties, depth, curve parameters and the layer sum of the node; false ends the
//       routine (error set, or nothing more to do for the layer)
//   double resistance(const PyContext&, const Curve&, double y);   p(|y|) without multipliers
//   double initial_modulus(const Curve&);                           Es below the smallest y
//   int printed_deflections(const PyContext&, const Curve&, PrintedDeflections&);  count
//   void write_heading(PyContext&, const PyNodeInput&, const Curve&);  output file heading
//   void write_point(PyContext&, const Curve&, int i, double y_written, double p_written);
// and may supply, to replace the frame's rule:
//   double modulus(const PyContext&, const PyNodeInput&, const Curve&);   Es of the node
//   void printed_point(const PyContext&, const PyNodeInput&, const Curve&, double y,
//                      double& y_written, double& p_written);
//   double cap_resistance(const PyContext&, const Curve&, double y);  p in front of the cap
template <class Model>
void run_py_frame(PyContext& ctx, int layer, int& error) {
  assert(layer >= 1 && layer <= kMaxSoilLayers && "soil layer out of range");
  PileNodeArrays& nodes = ctx.nodes;
  const int first = nodes.layer_first[layer - 1];
  const int last = nodes.layer_last[layer - 1];
  if (first <= 0 || last < first || last > kMaxNodes) return;
  const int cap_option = ctx.model.input.control.cap_option;
  const double cap_thickness = ctx.model.input.cap.cap_thickness;
  if (ctx.kpyop == 0 || ctx.kpyop == 1) ctx.ground_in_force = pile_ground(ctx);

  for (int pass = cap_option > 0 ? 1 : 2; pass <= 2; ++pass) {
    if (pass == 1 && first != 1) continue;
    const int end = pass == 1 ? 1 : last;
    for (int n = first; n <= end; ++n) {
      PyNodeInput in;
      in.layer = layer;
      in.node = n;
      in.pass = pass;
      in.first = n == first;
      in.last = n == last;
      in.cap_width = pass == 1 && cap_option == 1;
      in.x = nodes.x_at(n);
      in.h = nodes.x_at(first + 1) - nodes.x_at(first);
      in.z = depth_below_ground(ctx, in.x);
      if (in.z < kLengthTolerance) in.z = 0.0;
      if (ctx.printing) {
        if (pass == 1 && in.z > cap_thickness) break;
        if (pass == 2 && cap_option == 1 && in.z <= cap_thickness) continue;
      }
      in.b = in.cap_width ? ctx.model.work.cap_width
                          : diameter_at_depth(ctx.model, ctx.property, pile_head_x(ctx), in.x);
      in.y = nodes.deflection_at(n) < 0.0 ? -nodes.deflection_at(n) : nodes.deflection_at(n);

      typename Model::Curve curve{};
      if (!Model::evaluate(ctx, in, curve, error)) return;
      double es;
      if constexpr (requires { Model::modulus(ctx, in, curve); }) {
        es = Model::modulus(ctx, in, curve);
      } else {
        es = in.y < ctx.settings.smallest_deflection
                 ? Model::initial_modulus(curve)
                 : Model::resistance(ctx, curve, in.y) * ctx.p_multiplier / in.y / ctx.y_multiplier;
      }
      nodes.es_at(n) = es;
      if (in.cap_width) {
        if constexpr (requires { Model::cap_resistance(ctx, curve, in.y); })
          ctx.cap_passive_resistance = Model::cap_resistance(ctx, curve, in.y);
        else
          ctx.cap_passive_resistance = Model::resistance(ctx, curve, in.y);
      }
      if (!ctx.printing) continue;

      Model::write_heading(ctx, in, curve);
      write_plot_depth_record(ctx, in.z);
      PrintedDeflections ys{};
      const int count = Model::printed_deflections(ctx, curve, ys);
      for (int i = 1; i <= count; ++i) {
        const double y = ys[i - 1];
        double y_written;
        double p_written;
        if constexpr (requires { Model::printed_point(ctx, in, curve, y, y_written, p_written); }) {
          Model::printed_point(ctx, in, curve, y, y_written, p_written);
        } else {
          const double p = Model::resistance(ctx, curve, y < 0.0 ? -y : y);
          y_written = in.cap_width ? y : y * ctx.y_multiplier;
          p_written = in.cap_width ? p : p * ctx.p_multiplier;
        }
        Model::write_point(ctx, curve, i, y_written, p_written);
      }
    }
  }
}

}  // namespace tovek8
