// The printed p-y curves report: the requested curves to the output and plot output files.
#include "soil/py_generation.h"

namespace tovek8 {

// Not yet written: reports an unavailable model.
void print_requested_py_curves(const AnalysisModel&, const SoilRunState&, ReportTarget&, bool,
                               int& error) {
  error = kErrorPyModelUnavailable;
}

}  // namespace tovek8
