// The figures of the day that has ended, and the question whether to open for the next.
#pragma once

#include <string>

#include "engine/core/color.h"
#include "framework/popups/popup.h"

namespace dunholt {

class Button;
class Image;
class Slider;
class Text;

class PopupDaySummary : public Popup<PopupDaySummary> {
 public:
  Ref<Text> title;
  Ref<Text> totalGuest, angryGuest, happyGuest;
  Ref<Text> toalGuestDetail, angryGuestDetail, happyGuestDetail;
  Ref<Text> totalIncome, supply, tax, other, totalProfit;
  Ref<SceneObject> detailSummary;
  Ref<Image> happyGuestFill;
  Ref<Slider> storeRate;
  float timeRunTextAnim = 0.6f;
  float timeDelayToStartAnimText = 0.25f;
  Color profitColor;
  Color notProfitColor;
  Ref<Button> freeTaxBtn;
  // The ad face and the ticket face of that button.
  Ref<SceneObject> freetax, ticket;
  Ref<SceneObject> nothankBtn;

  void Init() override;
  void Hide() override;
  // Pays the tax and starts the next day's figures.
  void Close();
  // Waives the tax for a ticket or an ad.
  void FreeTax();
  void ShowDetail();

 private:
  void ShowGuests();
  void CountMoney();
  Tween CountUp(Text& text, float amount, const std::string& prefix, float delay) const;
  Color ColorOf(float amount) const { return amount >= 0 ? profitColor : notProfitColor; }
  void ApplyFreeTax();

  float totalProfitValue = 0;
  float taxCost = 0;
  bool freeTax = false;
};

class PopupNotificationOpenStore : public Popup<PopupNotificationOpenStore> {
 public:
  Ref<Button> yesButton;
  Ref<Button> noButton;

 private:
  void AddListener() override;
};

}  // namespace dunholt
