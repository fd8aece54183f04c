// libFuzzer target: the input data file reader, the reference check, and the preparation and
// echo of what they accept, on arbitrary bytes end cleanly or with a FatalRunError of an input
// status, never with a crash, an overrun or undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <new>
#include <string_view>

#include "echo/echo_and_prepare.h"
#include "group/prepare_piles.h"
#include "model/analysis_model.h"
#include "model/input_reader.h"
#include "model/reference_check.h"
#include "pile/prepare_properties.h"
#include "platform/fatal_error.h"
#include "report/report_channels.h"
#include "soil/prepare_soil.h"

namespace {

// Ends the lifetime of a model built in the reused block without freeing the block.
struct DestroyModel {
  void operator()(tovek8::AnalysisModel* model) const { model->~AnalysisModel(); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static std::FILE* const console = std::fopen("/dev/null", "w");
  // The model is several MB: one heap block serves every input, with a fresh value-initialised
  // (all zero) model built in it each time, so no run sees what the previous one left and no
  // run pays for mapping new pages.
  static void* const block = ::operator new(sizeof(tovek8::AnalysisModel));
  std::unique_ptr<tovek8::AnalysisModel, DestroyModel> model(new (block) tovek8::AnalysisModel());
  tovek8::ReportChannels reports(console);  // no unit open: report writes are dropped
  const std::string_view contents(reinterpret_cast<const char*>(data), size);
  try {
    // The order of the run: the shared constants, the input, the references between its tables.
    tovek8::set_shared_constants(*model);
    tovek8::read_input_file(*model, reports, "fuzz.dat", contents);
    tovek8::check_references(model->input, "fuzz.dat");
    // An input the check accepts is prepared on its own, then prepared again and printed.
    tovek8::prepare_cap_dimensions(*model);
    tovek8::prepare_load_levels(*model);
    tovek8::prepare_pile_table(*model);
    tovek8::prepare_property_tables(*model);
    tovek8::prepare_soil_profile(*model);
    tovek8::prepare_input_py_curves(*model);
    int status = 0;
    tovek8::echo_and_prepare(*model, reports, status);
  } catch (const tovek8::FatalRunError& error) {
    const int status = error.status();
    if (status != tovek8::kStatusInputMalformed && status != tovek8::kStatusInputEnded &&
        status != tovek8::kStatusInputCapacity && status != tovek8::kStatusInputReference)
      __builtin_trap();  // the reader and the check end a run only with the input statuses
  }
  return 0;
}
