// Sends an event under the names of the analytics enumerations:
//
//   LogEvent(event_analytics::mcoin_in, {{parameter_name::amount_mcoin_in, 5},
//                                        {parameter_name::point, PointType::shop}});
#pragma once

#include <initializer_list>

#include "services/analytics.h"
#include "shell/analytics/analytics_names.h"

namespace dunholt {

struct NamedParameter : AnalyticsParameter {
  template <class Value>
  NamedParameter(parameter_name key, const Value& sent) : AnalyticsParameter(EnumName(key), sent) {}
  // An enumeration is sent as its value's name.
  template <NamedEnum Value>
  NamedParameter(parameter_name key, const Value& sent)
      : AnalyticsParameter(EnumName(key), EnumName(sent)) {}
};

inline void LogEvent(event_analytics event, std::initializer_list<NamedParameter> parameters = {}) {
  AnalyticsService::Instance().LogEvent(EnumName(event), {parameters.begin(), parameters.end()});
}

}  // namespace dunholt
