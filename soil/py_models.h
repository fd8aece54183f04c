// The p-y soil model routines, one per soil code, each run in the frame of soil/py_frame.h.
#pragma once

#include "soil/py_generation.h"

namespace tovek8 {

// Each routine computes Es of the nodes of `layer` (1-based), adds to its layer sum and, in
// curve printing mode, writes the curve; a nonzero error code ends it.

// Code 1 (and every code outside 1..11): soft clay after Matlock.
void soft_clay_py(PyContext& ctx, int layer, int& error);
// Code 2: stiff clay below the water table after Reese, Cox and Koop.
void stiff_clay_below_water_py(PyContext& ctx, int layer, int& error);
// Code 3: stiff clay above the water table after Welch and Reese.
void stiff_clay_above_water_py(PyContext& ctx, int layer, int& error);
// Code 10: stiff clay above the water table with the initial modulus k z.
void stiff_clay_initial_k_py(PyContext& ctx, int layer, int& error);
// Code 4: sand after Reese, Cox and Koop.
void sand_py(PyContext& ctx, int layer, int& error);
// Code 8: sand after the API recommendations.
void api_sand_py(PyContext& ctx, int layer, int& error);
// Code 7: silt, a soil with cohesion and friction.
void silt_py(PyContext& ctx, int layer, int& error);
// Code 11: liquefied sand.
void liquefied_sand_py(PyContext& ctx, int layer, int& error);
// Code 9: weak rock after Reese.
void weak_rock_py(PyContext& ctx, int layer, int& error);
// Code 6: vuggy limestone.
void vuggy_limestone_py(PyContext& ctx, int layer, int& error);
// Code 5: the input p-y curves of the pile, used for the nodes of the layer.
void layer_input_curves_py(PyContext& ctx, int layer, int& error);

}  // namespace tovek8
