// Placeholders for the sand, silt and rock p-y models until they are written: each gives the
// error code of an unavailable model and no moduli. Remove a stub when its model lands.
#include "soil/py_models.h"

namespace tovek8 {

namespace {

void unavailable(PyContext& ctx, int layer, int& error) {
  const int first = ctx.nodes.layer_first[layer - 1];
  const int last = ctx.nodes.layer_last[layer - 1];
  for (int n = first; n >= 1 && n <= last && n <= kMaxNodes; ++n) ctx.nodes.es_at(n) = 0.0;
  error = kErrorPyModelUnavailable;
}

}  // namespace

void sand_py(PyContext& ctx, int layer, int& error) {
  unavailable(ctx, layer, error);
}
void api_sand_py(PyContext& ctx, int layer, int& error) {
  unavailable(ctx, layer, error);
}
void silt_py(PyContext& ctx, int layer, int& error) {
  unavailable(ctx, layer, error);
}
void liquefied_sand_py(PyContext& ctx, int layer, int& error) {
  unavailable(ctx, layer, error);
}
void weak_rock_py(PyContext& ctx, int layer, int& error) {
  unavailable(ctx, layer, error);
}
void vuggy_limestone_py(PyContext& ctx, int layer, int& error) {
  unavailable(ctx, layer, error);
}

}  // namespace tovek8
