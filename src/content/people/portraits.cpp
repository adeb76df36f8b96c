// Head-and-shoulders sprites: "Cashier Avatar/Avata_0" to "_3", and "Portraits/" + Cleaner,
// Stocker, Guard, Builder, Thief, Dancer or Customer.
#include <fmt/core.h>

#include "content/people/cast.h"
#include "engine/render/renderer.h"
#include "engine/ui/sprite.h"

namespace dunholt::people {
namespace {

// The painter refers to the look instead of copying it, so the look must outlive the painter. The
// bust is rendered only when a size in pixels arrives.
SpritePainter Portrait(const Look& look) {
  return [&look](int pixels) {
    return Renderer::RenderIcon(BustMesh(look), {.pixels = pixels, .yaw = 194, .pitch = 3});
  };
}

// The name must match exactly: "Avata_2" finds id 2, while "Avata_02" matches no id and gets an
// empty painter.
SpritePainter CashierAvatar(std::string_view name) {
  for (int id = 0; id < kCashierCount; ++id) {
    if (name == fmt::format("Avata_{}", id)) return Portrait(CashierLook(id));
  }
  return {};
}

SpritePainter RolePortrait(std::string_view role) {
  // Taking addresses works because these four functions return references to looks that exist
  // already.
  for (const Look* look : {&CleanerLook(), &StockerLook(), &GuardLook(), &BuilderLook()}) {
    if (role == look->name) return Portrait(*look);
  }
  if (role == "Thief") return Portrait(ThiefLook(1));
  if (role == "Dancer") return Portrait(DancerLook(1));
  if (role == "Customer") return Portrait(CustomerLook(1));
  return {};
}

const SpriteFolder kAvatars("Cashier Avatar/", CashierAvatar);
const SpriteFolder kPortraits("Portraits/", RolePortrait);

}  // namespace
}  // namespace dunholt::people
