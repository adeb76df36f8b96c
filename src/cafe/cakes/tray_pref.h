// The records of trays, as a section of the preferences would hold them. The save document has no
// such section: trays start as the scene sets them.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "shell/save/base_prefs.h"
#include "stock/shelves/shelf_types.h"

namespace dunholt {

struct TrayDTO {
  int trayID = 0;
  int idCake = 0;
  int quantity = 0;
  TypeSizeContain typeContain = TypeSizeContain::None;
  Vec3 position = kZero;
  Quat rotation = kNoRotation;

  void Fields(auto& field) {
    field("trayID", trayID);
    field("idCake", idCake);
    field("quantity", quantity);
    field("typeContain", typeContain);
    field("position", position);
    field("rotation", rotation);
  }
};

struct TrayPref : BasePrefs {
  int boxCount = 0;
  OrderedMap<std::string, TrayDTO> TrayDataContainer;

  void Fields(auto& field) {
    field("boxCount", boxCount);
    field("trayKey", "trayData", TrayDataContainer);
  }
};

}  // namespace dunholt
