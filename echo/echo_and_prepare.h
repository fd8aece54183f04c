// Prints the input as tables B to K and builds the working tables of the model.
#pragma once

#include "model/analysis_model.h"
#include "report/report_channels.h"

namespace tovek8 {

// Prepares the working tables and echoes the input into the output file, table by table. A
// nonzero status left by a curve generator ends it at once.
void echo_and_prepare(AnalysisModel& model, ReportChannels& reports, int& status);

}  // namespace tovek8
