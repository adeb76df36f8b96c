// Values that the operator can change without a new release. The shipped service fetches them from
// remote.json in the profile folder: one object, a member for each key.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/enum_names.h"
#include "services/service.h"

namespace dunholt {

DUNHOLT_ENUM(FetchStatus, NotFetched, Pending, Success, Failure);

// Mode name "remote".
class RemoteValuesService : public Service {
 public:
  static RemoteValuesService& Instance();

  // Never answered from a cache.
  virtual ServiceTask Fetch() = 0;
  // Makes the fetched values the ones that are read.
  virtual ServiceTask Activate() = 0;
  virtual FetchStatus LastFetchStatus() const = 0;

  // Every value travels as text; a record or list is its JSON. Empty for a missing key.
  virtual std::optional<std::string> Text(std::string_view key) const = 0;
  // Empty as well when the text does not read as a finite number, or as a switch (true, false, 1,
  // 0, yes, no, on, off).
  std::optional<double> Number(std::string_view key) const;
  std::optional<bool> Flag(std::string_view key) const;

 protected:
  using Service::Service;
};

}  // namespace dunholt
