// Collects what the game tells analytics, attribution and the social network.
#pragma once

#include <vector>

#include "services/analytics.h"

namespace dunholt {

class Reports : public Tracked {
 public:
  Reports() {
    AnalyticsReported().Subscribe(*this, [this](const AnalyticsReport& r) { all.push_back(r); });
  }

  // The parameters of each report of that name, oldest first.
  std::vector<AnalyticsParameters> Named(std::string_view name) const {
    std::vector<AnalyticsParameters> found;
    for (const AnalyticsReport& report : all) {
      if (report.name == name) found.push_back(report.parameters);
    }
    return found;
  }
  int Count(std::string_view name) const { return static_cast<int>(Named(name).size()); }

  std::vector<AnalyticsReport> all;
};

}  // namespace dunholt
