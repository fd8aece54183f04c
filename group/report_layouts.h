// Report pieces shared by the pile reports and the summary over piles of the 3D group.
#pragma once

#include <array>
#include <span>

#include "model/analysis_model.h"
#include "report/report_channels.h"

namespace tovek8 {

// Records per pile in the pile results scratch file: four head records (global
// displacements; global reactions and stress; local displacements; local reactions and
// stress), then four profile records (pile and column minima; X of the minima; pile and column
// maxima; X of the maxima).
inline constexpr int kPileResultRecords = 8;

// The profile column heading of the output and summary files: title lines, unit line and
// underline; `pile_column` puts "   PILE " (no unit) in place of the X column.
void write_profile_heading(ReportTarget& reports, int unit, const AnalysisModel& model,
                           bool demand_capacity, bool pile_column);

// Number of profile columns printed: 13 with the demand/capacity switch on, else 11.
inline int profile_column_count(bool demand_capacity) {
  return demand_capacity ? 13 : 11;
}

// The text of the location row: "x(" length label ")", 5 characters.
std::array<char, 5> location_label(const AnalysisModel& model);

}  // namespace tovek8
