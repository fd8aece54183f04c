// Liquefied sand p-y kernel: the empirical curve of Rollins and co-workers, in millimetres.
#pragma once

#include "soil/py_sand.h"

namespace tovek8 {

// The liquefied sand curve at one depth. The criteria are stated in millimetres and metres
// (kN/m); English input (units system 1, inches and pounds) is converted on the way.
struct LiquefiedSandCurve {
  double a = 0.0, b = 0.0, c = 0.0;  // A, B, C of the reference depth
  double pd = 0.0;                   // diameter factor 3.81 ln(b) + 5.6
  double mm_per_length = 1000.0;     // 1000 (metres) or 25.4 (inches)
  double scale = 1.0;                // 1, or 5.7143 from kN/m to lb/in
  double limit = 15.0;               // 15 kN/m, or 85 lb/in
  double pu = 0.0;                   // p at y = b/2

  // min(scale A (B y_mm)^C Pd, limit), never below 0.
  double unlimited(double y) const;
  // min(unlimited(y), pu).
  double p(double y) const;
};

// With s = depth g: zr = s/10 + 1 (zr = (s/0.036) 0.0254 + 1 in English units);
// A = 3.0E-7 zr^6.05, B = 2.80 zr^0.11, C = 2.85 zr^-0.41; Pd = 3.81 ln(b_m) + 5.6 with b_m the
// diameter in metres; pu = p(b/2).
LiquefiedSandCurve liquefied_sand_curve(double depth, double gamma, double b, int units_system);

// Deflections of the printed curve: y_i = 10^(0.12800537 i) mm, i = 1..17 (up to 150 mm), in
// the length unit of the input.
ModelDeflections liquefied_sand_deflections(int units_system);

}  // namespace tovek8
