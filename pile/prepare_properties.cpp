// Preparation of the per-property working tables: length, E, INC, type and section properties.
#include "pile/prepare_properties.h"

#include <algorithm>
#include <cassert>

namespace tovek8 {

namespace {

// Moments of inertia below the small value are taken as those of a solid circle, 0.0491 D^4
// (pi/64 held in single precision).
constexpr double kSolidCircleInertiaFactor = 0.04910000041127205;

// I below the small value: that of a solid circle of the section's diameter.
double inertia_or_solid_circle(double inertia, double diameter, double small_value) {
  if (inertia >= small_value) return inertia;
  return kSolidCircleInertiaFactor * ((diameter * diameter) * (diameter * diameter));
}

}  // namespace

void prepare_property_tables(AnalysisModel& model) {
  const InputRecords& in = model.input;
  WorkingTables& work = model.work;
  work.min_increments = 0;
  for (int ip = 0; ip < in.n_properties; ++ip) {
    const PileProperty& prop = in.properties[ip];
    assert(prop.n_sections <= kMaxSections && "sections beyond the capacity of a pile property");
    PropertyData& data = work.properties[ip];
    data.length = prop.length;
    data.elastic_modulus = prop.elastic_modulus;
    data.inc = prop.inc;
    data.pile_type = prop.pile_type;
    data.n_sections = prop.n_sections;
    for (int is = 0; is < prop.n_sections; ++is) {
      SectionProperties& sp = data.sections[is];
      sp = SectionProperties{};
      sp.from = prop.sections[is].from;
      sp.set_nlei_y = prop.sections[is].set_nlei_y;
      sp.set_nlei_z = prop.sections[is].set_nlei_z;
      const int ic = prop.sections[is].cross_section;
      // A section naming no stored cross section keeps zero properties.
      if (ic >= 1 && ic <= kMaxCrossSections) {
        const auto& v = in.cross_sections[ic - 1].values;
        sp.diameter = v[kDiameter];
        sp.area = v[kArea];
        sp.Iz = v[kIz];
        sp.Iy = v[kIy];
        sp.GJ = v[kGJ];
        sp.Mn = v[kMn];
        sp.Vn = v[kVn];
      }
      sp.Iz = inertia_or_solid_circle(sp.Iz, sp.diameter, model.constants.small_value);
      sp.Iy = inertia_or_solid_circle(sp.Iy, sp.diameter, model.constants.small_value);
      sp.EIz = prop.elastic_modulus * sp.Iz;
      sp.EIy = prop.elastic_modulus * sp.Iy;
    }
    work.min_increments = ip == 0 ? prop.inc : std::min(work.min_increments, prop.inc);
  }
}

}  // namespace tovek8
