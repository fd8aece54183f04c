// A small model for the axial and torsional curve tests: soil layers written straight into the
// profile, pile properties with their sections, piles, and the reports kept in memory.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/analysis_model.h"
#include "report/report_buffer.h"

namespace tovek8 {

// Values of a soil layer at its top and bottom (friction angle in degrees).
struct LayerValues {
  double unit_weight = 0.0;
  double c = 0.0;
  double phi_degrees = 0.0;
  double e50 = 0.0;
  double side_friction = 0.0;
  double tip_resistance = 0.0;
};

class AxialCurveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model_ = std::make_unique<AnalysisModel>();
    model_->input.control.units_system = 1;
  }

  AnalysisModel& model() { return *model_; }

  void set_units(int units_system) { model_->input.control.units_system = units_system; }

  // Appends a layer with uniform values (or top and bottom values).
  void add_layer(int code, double top, double bottom, const LayerValues& v) {
    add_layer(code, top, bottom, v, v);
  }
  void add_layer(int code, double top, double bottom, const LayerValues& at_top,
                 const LayerValues& at_bottom) {
    InputRecords& in = model_->input;
    SoilLayer& layer = in.layers[in.n_layers++];
    layer.soil_model = code;
    layer.x_top = top;
    layer.x_bottom = bottom;
    SoilProfile& s = model_->work.soil;
    for (const auto& [x, v] : {std::pair{top, at_top}, std::pair{bottom, at_bottom}}) {
      const int i = s.ns++;
      s.x[i] = x;
      s.unit_weight[i] = v.unit_weight;
      s.c[i] = v.c;
      s.phi[i] = v.phi_degrees * kPiAtStart / 180.0;
      s.e50[i] = v.e50;
      s.side_friction[i] = v.side_friction;
      s.tip_resistance[i] = v.tip_resistance;
    }
  }

  struct Section {
    double to;
    double diameter;
    double area;
    double gj;
  };
  // Adds pile property n (1-based, in order) and returns its number.
  int add_property(int pile_type, double length, double e, int inc,
                   const std::vector<Section>& sections) {
    const int n = ++model_->input.n_properties;
    PropertyData& p = model_->work.properties[n - 1];
    p.length = length;
    p.elastic_modulus = e;
    p.inc = inc;
    p.pile_type = pile_type;
    p.n_sections = static_cast<int>(sections.size());
    PileProperty& in = model_->input.properties[n - 1];
    in.n_sections = p.n_sections;
    in.inc = inc;
    in.length = length;
    in.elastic_modulus = e;
    in.pile_type = pile_type;
    for (std::size_t j = 0; j < sections.size(); ++j) {
      in.sections[j].from = j == 0 ? 0.0 : sections[j - 1].to;
      in.sections[j].to = sections[j].to;
      p.sections[j].diameter = sections[j].diameter;
      p.sections[j].area = sections[j].area;
      p.sections[j].GJ = sections[j].gj;
    }
    return n;
  }

  void add_pile(int property, double head_x) {
    WorkingTables& w = model_->work;
    PileData& p = w.piles[w.n_piles++];
    p.property = property;
    p.x = head_x;
  }

  // The lines written to one unit so far.
  std::vector<std::string> lines(int unit) const { return reports_.lines_of(unit); }

  std::unique_ptr<AnalysisModel> model_;
  ReportBuffer reports_;
};

}  // namespace tovek8
