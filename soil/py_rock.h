// Rock p-y kernels: Reese's weak rock curve and the three-part vuggy limestone line.
#pragma once

#include "soil/py_sand.h"

namespace tovek8 {

// Error codes of the rock layers: a weak rock strength of 0 below the layer's first node (21),
// and a vuggy limestone strength of 0 at any node (31; its curve needs a strength).
inline constexpr int kErrorWeakRockStrength = 21;
inline constexpr int kErrorVuggyLimestoneStrength = 31;

// alpha_r = 1 - RQD/150, the strength reduction for the rock quality designation (percent).
double weak_rock_alpha(double rqd);

// The weak rock curve at one node.
struct WeakRockCurve {
  double pur = 0.0;  // ultimate resistance
  double kir = 0.0;  // initial modulus
  double yrm = 0.0;  // KRM b
  double ya = 0.0;   // end of the initial line

  // y < ya: Kir y; otherwise min(0.5 pur (y/yrm)^0.25, pur).
  double p(double y) const;
  // y < ya (and y = 0): Kir without multipliers; otherwise p pm / (y ym).
  double modulus(double y, double pm, double ym) const;
};

// With xr the depth below the top of the rock: xr <= 3b: pur = 2 ar qr (b + 1.4 xr),
// Kir = Er (100 + 400 xr / (3b)); xr > 3b: pur = 2 (5.2) ar qr b, Kir = 500 Er.
// yrm = KRM b; ya = [0.5 pur / (yrm^0.25 Kir)]^(4/3).
WeakRockCurve weak_rock_curve(double xr, double b, double alpha_r, double qr, double er,
                              double krm);

// Deflections of the printed weak rock curve: yrm times 0.0005 ... 12.
ModelDeflections weak_rock_deflections(double yrm);

// A running trapezoidal average of a strength over a layer, from its first node down.
struct LayerAverage {
  double x_first = 0.0, x_previous = 0.0, value_previous = 0.0, integral = 0.0;
  // At the layer's first node: the average is the value itself.
  double start(double x, double value);
  // integral += (x - x_prev)(v_prev + v)/2; average = integral / (x - x_first).
  double add(double x, double value);
};

// The vuggy limestone line: 2000 qu y up to y1 = 0.0004 b, then a slope of 100 qu up to
// y2, where it reaches qu b; qu b beyond. Every p carries the p-multiplier pm.
struct VuggyLimestoneCurve {
  double qu = 0.0, b = 0.0, pm = 1.0;
  double y1 = 0.0, p1 = 0.0, y2 = 0.0;

  // y < y1: 2000 qu y pm; y1 <= y < y2: (p1 + 100 qu (y - y1)) pm; y >= y2: qu b pm.
  double p(double y) const;
  // 2000 qu, the initial modulus.
  double initial_modulus() const { return 2000 * qu; }
};

// y1 = 0.0004 b, p1 = 2000 qu y1, y2 = y1 + (qu b - p1)/(100 qu). Needs qu > 0.
VuggyLimestoneCurve vuggy_limestone_curve(double qu, double b, double pm);

// Deflections of the printed vuggy limestone curve: (i - 1) y2/15, i = 1..17.
ModelDeflections vuggy_limestone_deflections(double y2);

}  // namespace tovek8
