// User-given p-y curves: the curves of a pile, and of a layer of soil code 5.
#include "soil/py_frame.h"
#include "soil/py_models.h"

namespace tovek8 {

// Not yet written.
void layer_input_curves_py(PyContext&, int, int& error) {
  error = kErrorPyModelUnavailable;
}
void pile_input_curves_py(PyContext& ctx) {
  ctx.pile_failure = 1;
}

}  // namespace tovek8
