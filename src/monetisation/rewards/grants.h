// The ways in which rewards and packs hand over currencies and goods.
#pragma once

#include <optional>

#include "shell/currency/currency_manager.h"

namespace dunholt {

struct Bundle {
  int cash = 0;
  int mcoin = 0;
  int ticket = 0;

  bool operator==(const Bundle&) const = default;
};

// The widgets that a bundle's icons fly from; any may be empty.
struct BundleOrigins {
  Ref<SceneObject> cash;
  Ref<SceneObject> mcoin;
  Ref<SceneObject> ticket;

  static BundleOrigins All(Ref<SceneObject> origin) { return {origin, origin, origin}; }
};

namespace Grants {

// Credits the amounts that are above 0. Mcoin is reported only when it is given a point.
void Credit(const Bundle& bundle, const BundleOrigins& from, CashInPoint cashPoint,
            std::optional<PointType> mcoinPoint = {});
// Keeps the amounts in the save until the player claims them in PopupRewardIAP.
void AddPending(const Bundle& bundle);

// Boxes of products that the store is licensed for; they arrive at once.
void DeliverRandomProducts(int boxes);
// One box of a product of the next licences, through the delivery queue.
void OrderMysteryBox();

}  // namespace Grants
}  // namespace dunholt
