// The popups about licences and services: what was just unlocked, and what is still locked.
#include "content/kit/kit.h"
#include "engine/motion/tween_clip.h"
#include "engine/scene/templates.h"
#include "shell/config/product_container.h"
#include "stock/shop/license_shop.h"
#include "stock/shop/service_shop.h"

namespace dunholt {
namespace {

using namespace kit;

constexpr float kPopSeconds = 0.35f;
// Shorter than kPopSeconds, so neighbouring pops overlap: the first product starts at 0.22 s and
// ends at 0.57 s, while the second starts at 0.44 s.
constexpr float kBetweenProducts = 0.22f;

// Springs the object up from nothing; `began` runs at every step after the first.
TweenClip& AddPop(SceneObject& object, float delay, std::function<void()> began = {}) {
  // The clip gets a function that makes the tween, not a tween. The delay and `began` are copied
  // into it because it can run long after AddPop returns.
  return object.Add<TweenClip>([&object, delay, began] {
    const auto pose = [&object, began](float size) {
      object.SetLocalScale(size);
      // As `began` is called again at each further step, it must do no harm when repeated.
      if (began && size > 0) began();
    };
    // Unscaled time keeps the pop running while the game's clock is slowed or stopped.
    return tween::Value(object, 0, 1, kPopSeconds, pose)
        .Eased(Ease::OutBack)
        .Delay(delay)
        .Unscaled();
  });
}

Element NewProduct(PopupUnlockNewLicense& popup, int place) {
  const Element picture =
      Picture({}, 128)
          .Add(Picture(Icon::Sparkle, 36)
                   .Tint(theme::kGold)
                   .At(anchor::kTopRight, 14, 10)
                   .Pulsing(1.3f))
          .Bind(popup.listRewardImg)
          .With([&popup, place](SceneObject& object) {
            // Slot 0 belongs to the headline, which pops without delay, hence place + 1. Child(0)
            // is the sparkle added above; another child put before it would be switched on
            // instead.
            TweenClip& pop = AddPop(object, (place + 1) * kBetweenProducts, [&object] {
              object.Get<Image>()->SetEnabled(true);
              object.Child(0).On();
            });
            // Only the last card goes on to release the claim button, once its pop is done. With
            // three products that would be at 3 * 0.22 + 0.35 = 1.01 s.
            if (place < LicenseStat::kProducts - 1) return;
            pop.completed.Subscribe(popup, [&popup] { popup.btnClaim->SetInteractable(true); });
          });
  return Card(picture, Label().FontSize(22).FillWidth().Height(58).Bind(popup.listRewardName))
      .Padding(10, 22, 10, 8)
      .Width(180);
}

void BuildNewLicense(SceneObject& root) {
  auto& popup = root.Add<PopupUnlockNewLicense>();
  Elements products;
  // Each card binds to the same list fields, so the order of creation is the order in the popup's
  // lists.
  for (int i = 0; i < LicenseStat::kProducts; ++i) products.push_back(NewProduct(popup, i));
  const Element headline = Label(Term("Shop/New products")).With([&popup](SceneObject& object) {
    popup.textReward = AddPop(object, 0);
  });
  Dialog(popup, Term("Noti/unlockNewLicense"),
         Column(headline, Row(products).Bind(popup.giftReward),
                MainButton("Claim", Term("Shop/Great"))
                    .OnClick(popup, &PopupUnlockNewLicense::Claim)
                    .Bind(popup.btnClaim))
             .Gap(20),
         {.width = 830, .color = theme::kPurple, .icon = Emoji("📜")});
  // Find needs the tree that Dialog has just built, so this cannot move above it.
  root.Find("Backdrop")->Add<Button>().onClick.Subscribe(popup, &PopupUnlockNewLicense::TapToClose);
  AddConfettiBehindCard(root);
}

void BuildLockedLicense(SceneObject& root) {
  auto& popup = root.Add<PopupUnlockLicense>();
  Dialog(popup, Term("Shop/License needed"),
         Column(Picture({}, 220).Bind(popup.licensIcon),
                Heading(Term("Shop/License")).Bind(popup.licenseText),
                Label(Term("Shop/License level")).Ink(theme::kBadInk).Bind(popup.levelUnlock),
                MainButton("Go", Term("Shop/Go to licenses"))
                    .OnClick(popup, &PopupUnlockLicense::GoToUnlock)
                    .Bind(popup.gotoUnlockBtn)),
         {.onClose = [&popup] { popup.CloseBtn(); }, .width = 520});
}

// An id without a service gets a plain gift, which keeps its place in the list of panels.
Element ServicePanel(const ServiceStat* service) {
  if (!service) return Prize(Icon::Gift);
  return Column(Prize(Sprite("Services Image/" + service->imgName), 170),
                Title(Term(service->serviceName)), Label(Term(service->unlockDes)));
}

void BuildNewService(SceneObject& root) {
  auto& popup = root.Add<PopupUnlockServices>();
  const ProductContainer& catalogue = ProductContainer::Shipped();
  Elements body;
  // Goes by id and not by entry, so that a panel's index in servicesPanel equals the service's id.
  // With ids 0, 1 and 3 there are four panels, and panel 2 is the gift. This needs a catalogue
  // that is not empty and whose last entry has the highest id.
  for (int id = 0; id <= catalogue.serviceContainer.back().id; ++id) {
    // Every panel starts hidden, and the popup picks the one to show.
    body.push_back(ServicePanel(catalogue.FindService(id)).Hidden().Bind(popup.servicesPanel));
  }
  body.push_back(
      MainButton("Close", Term("Shop/Great")).OnClick(popup, &PopupUnlockServices::Close));
  Dialog(popup, Term("Shop/New service"), Column(body).Gap(20), {.color = theme::kPurple});
  AddConfettiBehindCard(root);
}

const Template kNewLicense("Popups/PopupUnlockNewLicense", BuildNewLicense);
const Template kLockedLicense("Popups/PopupUnlockLicense", BuildLockedLicense);
const Template kNewService("Popups/PopupUnlockServices", BuildNewService);

}  // namespace
}  // namespace dunholt
