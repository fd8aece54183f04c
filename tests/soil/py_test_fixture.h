// The fixture of the p-y tests: a model with soil layers and piles, the profile built from the
// layers, node placement, and one evaluation context per pile.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "model/analysis_model.h"
#include "report/report_buffer.h"
#include "soil/py_generation.h"
#include "soil/soil_profile.h"

namespace tovek8 {

// Properties at a layer's top or bottom, as the input gives them (friction angle in degrees).
struct LayerPoint {
  double gamma = 0.0;
  double c = 0.0;
  double phi = 0.0;
  double k = 0.0;
  double er = 0.0;
  double e50 = 0.0;
  double rqd = 0.0;
};

class PyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model_ = std::make_unique<AnalysisModel>();
    set_unit_labels(*model_, 1);
    set_shared_constants(*model_);
    model_->constants.pi = 2.0 * std::asin(1.0);
    model_->current.loading_kind = 1;  // static
    nodes_ = std::make_unique<PileNodeArrays>();
    run_ = std::make_unique<SoilRunState>();
  }

  // Adds a layer and rebuilds the profile (two points per layer, phi in radians).
  void add_layer(int code, double top, double bottom, const LayerPoint& t, const LayerPoint& b) {
    InputRecords& in = model_->input;
    SoilLayer& layer = in.layers[in.n_layers++];
    layer.soil_model = code;
    layer.x_top = top;
    layer.x_bottom = bottom;
    SoilProfile& s = model_->work.soil;
    int i = s.ns;
    for (const LayerPoint* p : {&t, &b}) {
      s.x[i] = i == s.ns ? top : bottom;
      s.unit_weight[i] = p->gamma;
      s.c[i] = p->c;
      s.phi[i] = p->phi * model_->constants.pi / 180.0;
      s.k[i] = p->k;
      s.Er[i] = p->er;
      s.e50[i] = p->e50;
      s.rqd[i] = p->rqd;
      ++i;
    }
    s.ns = i;
  }

  // Adds pile group record `pile` (1-based) with its own property: one section of diameter b.
  void add_pile(int pile, double head_x, double ground, double b, double length, int inc) {
    WorkingTables& w = model_->work;
    if (w.n_piles < pile) w.n_piles = pile;
    model_->input.n_groups = w.n_piles;
    PileData& p = w.piles[pile - 1];
    p.x = head_x;
    p.ground = ground;
    p.property = pile;
    PropertyData& data = w.properties[pile - 1];
    data.n_sections = 1;
    data.length = length;
    data.inc = inc;
    data.sections[0].diameter = b;
    model_->input.properties[pile - 1].n_sections = 1;
    model_->input.properties[pile - 1].sections[0].from = 0.0;
    w.multipliers.p_plane[pile - 1] = 1.0;
    w.multipliers.y_plane[pile - 1] = 1.0;
  }

  // Places the nodes of `pile` h apart from its head and records each layer's first and last
  // node (a node on a boundary lies in both layers).
  void place_nodes(int pile) {
    const PropertyData& data = model_->work.properties[pile - 1];
    PileNodeArrays& n = *nodes_;
    n = PileNodeArrays{};
    n.nn = data.inc + 1;
    n.h = data.length / data.inc;
    for (int k = -1; k <= data.inc + 3; ++k)
      n.x_at(k) = model_->work.piles[pile - 1].x + (k - 1) * n.h;
    for (int l = 0; l < model_->input.n_layers; ++l) {
      const SoilLayer& layer = model_->input.layers[l];
      for (int k = 1; k <= n.nn; ++k) {
        if (n.x_at(k) < layer.x_top || n.x_at(k) > layer.x_bottom) continue;
        if (n.layer_first[l] == 0) n.layer_first[l] = k;
        n.layer_last[l] = k;
      }
    }
  }

  // A fresh evaluation context of `pile`, its warnings into reports_.
  std::unique_ptr<PyContext> context(int pile) {
    return std::make_unique<PyContext>(*model_, pile, *nodes_, run_->xeq[pile - 1], reports_);
  }

  // Es of node k after one dispatcher call with every node deflected by y.
  double modulus_at(PyContext& ctx, int k, double y) {
    for (int n = 1; n <= nodes_->nn; ++n) nodes_->deflection_at(n) = y;
    int error = 0;
    generate_soil_moduli(ctx, error);
    EXPECT_EQ(error, 0);
    return nodes_->es_at(k);
  }

  std::unique_ptr<AnalysisModel> model_;
  std::unique_ptr<PileNodeArrays> nodes_;
  std::unique_ptr<SoilRunState> run_;
  ReportBuffer reports_;
};

}  // namespace tovek8
