// Base of an authored database that may be able to refresh itself from its source.
#pragma once

#include "engine/motion/routine.h"

namespace dunholt {

class DB_Base {
 public:
  virtual ~DB_Base() = default;

  virtual Routine PullDatabase() { co_return; }
  virtual bool CheckDatabase() const { return false; }
};

}  // namespace dunholt
