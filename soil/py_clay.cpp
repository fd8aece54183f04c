// Clay p-y models: soft clay, stiff clay below and above the water table.
#include "soil/py_frame.h"
#include "soil/py_models.h"

namespace tovek8 {

// Not yet written: the clay models give the error code of an unavailable model.
void soft_clay_py(PyContext&, int, int& error) {
  error = kErrorPyModelUnavailable;
}
void stiff_clay_below_water_py(PyContext&, int, int& error) {
  error = kErrorPyModelUnavailable;
}
void stiff_clay_above_water_py(PyContext&, int, int& error) {
  error = kErrorPyModelUnavailable;
}
void stiff_clay_initial_k_py(PyContext&, int, int& error) {
  error = kErrorPyModelUnavailable;
}

}  // namespace tovek8
