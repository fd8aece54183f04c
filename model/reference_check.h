// The references between the input tables and the values every analysis relies on, checked
// once after reading and before anything is prepared from them.
#pragma once

#include <string_view>

#include "model/input_records.h"

namespace tovek8 {

// Checks, in file order, that every number naming an item of another table names one that is
// given (PILE PROP, CROSS SECT, the p-y, load-settlement and torque-rotation curves of a pile,
// SET_Y/SET_Z, INI_PILE/END_PILE, combination members, moment-curvature sets, the pile of a
// printed curve) and that the values the analyses divide by or loop over are usable (INC,
// LENGTH, E, NO OF PILE, sections of a property, points of a layer, the diameter of a cross
// section a pile uses). Values with a meaning of their own stay valid: 0 or a negative number
// for "none" or "generated", END_PILE 0, INI_PILE above END_PILE. The first fault ends the run:
// FatalRunError with kStatusInputReference and "<file>, section <s>, <record>: <what>".
void check_references(const InputRecords& input, std::string_view file_name);

}  // namespace tovek8
