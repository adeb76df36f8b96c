// The pool "Character": one customer for each look, and the display model that it loads.
#include <fmt/core.h>

#include "content/kit/kit.h"
#include "content/people/person.h"
#include "content/player/hud.h"
#include "customers/checkout/cash_raycast.h"
#include "customers/navigation/npc_movement.h"
#include "customers/npc/animation_character.h"
#include "customers/npc/noti_market_no_product.h"
#include "customers/npc/npc_config.h"
#include "engine/core/strings.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/templates.h"
#include "engine/ui/text.h"
#include "framework/layers.h"
#include "framework/object_display_loader.h"

namespace dunholt {
namespace {

using namespace kit;

// Registers two families of templates that are tied together by number: the customer, which walks
// and thinks, and the model that it shows. BuildCustomer gives its root a loader with the path of
// the model of the same number, and BuildModel makes the body with what it carries. Both read the
// number from the object's name and look it up in CustomerLook, so the two halves agree without
// referring to each other.
constexpr char kModelFolder[] = "Character Models";

// Nobody walks at quite the pace of the next.
constexpr float kPaces[] = {1.0f, 1.08f, 0.94f, 1.03f, 0.9f};

std::vector<std::string> Numbered(std::string_view stem) {
  std::vector<std::string> names;
  // Numbers start at 1 and include the last: "Char_1" up to the count.
  for (int number = 1; number <= people::kCustomerCount; ++number) {
    names.push_back(fmt::format("{}_{}", stem, number));
  }
  return names;
}

// Takes what follows the last underscore, so "Customer_12" gives 12. A name without a number there
// throws, and Numbered makes none.
int NumberOf(const SceneObject& root) { return ParseInt(Split(root.name, '_').back()).value(); }

void MakePayable(SceneObject& held, bool isCash) {
  held.layer = layers::kCheckout;
  // A cube with the tap size's x as its side, as a trigger, so that it takes taps without pushing
  // anything.
  held.Add<BoxCollider>(Vec3(people::kPaymentTapSize.x)).SetTrigger();
  held.Add<CashRaycast>(isCash);
}

void BuildModel(SceneObject& model) {
  const people::Look& look = people::CustomerLook(NumberOf(model));
  const people::Shopper body = people::AddShopper(model, look);
  // The cast gives both branches a common type; two sibling classes would not compile here. The
  // result is a reference to the component itself, not a copy.
  AnimationCustomer& animation = look.isMale
                                     ? static_cast<AnimationCustomer&>(model.Add<AnimationMale>())
                                     : model.Add<AnimationFemale>();
  animation.AnimatorChar = body.animator;
  animation.phone = body.phone;
  animation.isMale = look.isMale;
  body.emptyBasket.Add<BagEmpty>();
  body.fullBasket.Add<BagHaveProduct>();
  body.bag.Add<BagBuyComplete>();
  MakePayable(body.note, true);
  MakePayable(body.card, false);
}

NotiMarketNoProduct& AddRemark(SceneObject& customer) {
  SceneObject& holder = customer.AddChild("Remark");
  // The bubble stays off until there is something to remark on.
  holder.Off();
  auto& remark = holder.Add<NotiMarketNoProduct>();
  AddInWorld(holder, Bubble(Row(Picture(Emoji("😞"), 48), Label().Bind(remark.notiText))),
             hud::ReadFromAfar({.position = people::kOverHead - Vec3{0, 0.15f, 0},
                                .metresPerUnit = 0.004f,
                                .overFigure = true}));
  return remark;
}

void BuildCustomer(SceneObject& root) {
  const int number = NumberOf(root);
  root.layer = layers::kCharacter;
  root.Add<ObjectDisplayLoader>(fmt::format("{}/Customer_{}", kModelFolder, number));

  auto& agent = root.Add<NavAgent>();
  // The remainder keeps the index within the five paces: customer 1 gets 1.08, and customer 5 gets
  // 1.0.
  agent.speed = NpcMovement::kWalkingSpeed * kPaces[number % std::size(kPaces)];
  // The agent moves the customer but leaves the turning to other code.
  agent.updateRotation = false;
  auto& movement = root.Add<NpcMovement>();
  movement.agent = agent;

  auto& npc = root.Add<NpcConfig>();
  npc.npcMovement = movement;
  // From the same look as the model's, so the two agree.
  npc.isMale = people::CustomerLook(number).isMale;
  npc.uiNotiNoProduct = AddRemark(root);
}

const TemplateFamily kCustomers(
    NpcConfig::kPool, [] { return Numbered("Char"); }, BuildCustomer);
const TemplateFamily kModels(
    kModelFolder, [] { return Numbered("Customer"); }, BuildModel);

}  // namespace
}  // namespace dunholt
