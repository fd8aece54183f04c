// The input echo (Tables B to K) with the preparation of the working tables it prints.
#include "echo/echo_and_prepare.h"

#include "echo/echo_tables.h"

namespace tovek8 {

// Tables B to K in order, each preceded by the preparation of the working tables it prints;
// a curve generator's nonzero status ends it at once.
void echo_and_prepare(AnalysisModel& model, ReportChannels& reports, int& status) {
  echo_headings_and_cap(model, reports);
  echo_loads(model, reports);
  echo_pile_groups(model, reports);
  echo_pile_properties(model, reports);
  echo_soil(model, reports);
  echo_input_py_curves(model, reports);
  if (!echo_load_settlement_curves(model, reports, status)) return;
  if (!echo_torque_rotation_curves(model, reports, status)) return;
  echo_moment_curvature(model, reports);
  echo_reduction_factors(model, reports);
}

}  // namespace tovek8
