// The load-settlement and torque-rotation curves generated for the pile properties whose piles
// name no user curve: generation in property order, then their listing in Tables H and I and
// their records in the plot output file.
#include <array>
#include <cassert>
#include <cstddef>
#include <span>
#include <string>

#include "echo/echo_tables.h"
#include "report/layout.h"
#include "report/report_number_writer.h"
#include "soil/load_settlement.h"
#include "soil/torque_rotation.h"

namespace tovek8 {

namespace {

const Layout kLsGeneratedTitle{R"((/,5X,"LOAD-SETTLEMENT CURVES"," GENERATED INTERNALLY "))"};
const Layout kTrGeneratedTitle{R"((/,5X,"TORQUE-ROTATION CURVES"," GENERATED INTERNALLY "))"};
const Layout kCurveCount{R"((/,7X,"NUM OF CURVES",I3))"};
const Layout kCurveHeading{R"((/,8X,"CURVE",I3,10X,"NUM OF POINTS",I3,/))"};
const Layout kLsPointHeading{R"((12X,"POINT",8X,"AXIAL LOAD,",A,7X,"SETTLEMENT,",A))"};
const Layout kTrPointHeading{R"((12X,"POINT",8X,"TORS.MOMEN,",A,5X,"ROT. ANGLE,","Rad."))"};
const Layout kLsPlotTitle{R"((5X,"* LOAD-SETTLEMENT CURVES *"))"};
const Layout kTrPlotTitle{R"((5X,"* TORQUE-ROTATION CURVES *"))"};
const Layout kPlotCount{R"((5X,I5))"};
const Layout kPlotCurve{R"((5X,3I5))"};

// Whether some pile carries the marker of property c (its curve number set to -c).
bool property_is_marked(const AnalysisModel& model, int PileData::*field, int property) {
  const int n = model.work.n_piles < kMaxPileGroups ? model.work.n_piles : kMaxPileGroups;
  for (int i = 0; i < n; ++i)
    if (model.work.piles[i].*field == -property) return true;
  return false;
}

int property_count(const AnalysisModel& model) {
  const int n = model.input.n_properties;
  return n < 0 ? 0 : (n > kMaxPileProperties ? kMaxPileProperties : n);
}

// A generated curve as its force and displacement columns.
struct CurveColumns {
  int property = 0;
  const std::array<double, kGeneratedCurvePoints>* force = nullptr;
  const std::array<double, kGeneratedCurvePoints>* displacement = nullptr;
};

// Table rows b10, I5, b11, R12.5, b9, R12.5; plot rows b10, I5, b11, R15.8, b9, R15.8.
void write_curve_points(ReportNumberWriter& numbers, int unit, int width, int digits,
                        const CurveColumns& c) {
  for (int i = 0; i < kGeneratedCurvePoints; ++i) {
    numbers.write_blanks(unit, 10);
    numbers.write_int(unit, 5, i + 1);
    numbers.write_blanks(unit, 11);
    numbers.write_real(unit, width, digits, (*c.force)[i]);
    numbers.write_blanks(unit, 9);
    numbers.write_real(unit, width, digits, (*c.displacement)[i]);
    numbers.end_line(unit);
  }
}

// The generated curves in the output file (numbered by their property) and the plot file.
struct GeneratedCurves {
  int n = 0;
  std::array<CurveColumns, kMaxPileProperties> curves{};
};

template <class WriteHeading>
void print_generated(ReportChannels& reports, const Layout& title, const Layout& plot_title,
                     const GeneratedCurves& generated, const WriteHeading& heading) {
  ReportNumberWriter numbers(reports);
  const int n = generated.n;
  const std::span<const CurveColumns> curves(generated.curves.data(), static_cast<std::size_t>(n));
  reports.write(kOutputUnit, title);
  reports.write(kOutputUnit, kCurveCount, n);
  for (const CurveColumns& c : curves) {
    reports.write(kOutputUnit, kCurveHeading, c.property, kGeneratedCurvePoints);
    heading();
    write_curve_points(numbers, kOutputUnit, 12, 5, c);
  }
  reports.write(kPlotUnit, plot_title);
  reports.write(kPlotUnit, kPlotCount, n);
  for (int k = 0; k < n; ++k) {
    const CurveColumns& c = curves[static_cast<std::size_t>(k)];
    reports.write(kPlotUnit, kPlotCurve, k + 1, c.property, kGeneratedCurvePoints);
    write_curve_points(numbers, kPlotUnit, 15, 8, c);
  }
}

}  // namespace

int echo_generated_load_settlement_curves(AnalysisModel& model, ReportChannels& reports) {
  GeneratedCurves produced;
  for (int c = 1; c <= property_count(model); ++c) {
    if (!property_is_marked(model, &PileData::ls_curve, c)) continue;
    LoadSettlementCurve& curve = model.work.ls_generated[static_cast<std::size_t>(c - 1)];
    const int code = generate_load_settlement_curves(model, reports, c, curve);
    if (code != 0) return code;
    produced.curves[static_cast<std::size_t>(produced.n++)] = {c, &curve.load, &curve.settlement};
  }
  if (produced.n == 0) return 0;
  print_generated(reports, kLsGeneratedTitle, kLsPlotTitle, produced, [&] {
    reports.write(kOutputUnit, kLsPointHeading, model.units.force3, model.units.length3);
  });
  return 0;
}

int echo_generated_torque_rotation_curves(AnalysisModel& model, ReportChannels& reports) {
  GeneratedCurves produced;
  for (int c = 1; c <= property_count(model); ++c) {
    if (!property_is_marked(model, &PileData::tr_curve, c)) continue;
    TorqueRotationCurve& curve = model.work.tr_generated[static_cast<std::size_t>(c - 1)];
    const int code = generate_torque_rotation_curves(model, reports, c, curve);
    // The plane analysis never twists a pile, and its sections need no GJ: a property without
    // one is reported and left without a curve there, and the run goes on.
    if (code == kZeroTorsionalRigidity && is_two_dimensional(model)) continue;
    if (code != 0) return code;
    produced.curves[static_cast<std::size_t>(produced.n++)] = {c, &curve.torque, &curve.rotation};
  }
  if (produced.n == 0) return 0;
  const std::string moment = moment_label(model.units);
  print_generated(reports, kTrGeneratedTitle, kTrPlotTitle, produced,
                  [&] { reports.write(kOutputUnit, kTrPointHeading, moment); });
  return 0;
}

}  // namespace tovek8
