#include "shell/gift_codes/gift_code_redeemer_manager.h"

#include "engine/core/log.h"
#include "engine/data/record.h"
#include "engine/text/localisation.h"
#include "services/backend.h"

namespace dunholt {
namespace {

// Keeps a wild answer from overflowing a balance.
constexpr int kLargestAmount = 1'000'000;

}  // namespace

void RewardData::ShowData() const { Log::Info("{}", ToJson(*this).Dump()); }

GiftCodeVerdict GiftCodeVerdict::From(const Json& answer) {
  GiftCodeVerdict verdict{answer["success"].AsBool(), answer["message"].AsText()};
  // An answer without "success" left the confirm button dead and the player without a word; a
  // message that the texts lack was shown as a bare key and reported as a fault of the game.
  if (!answer["success"].IsBool() || !Localisation::Has("Noti/" + verdict.message)) {
    verdict.message = verdict.accepted ? "success" : "invalidCode";
  }
  if (!verdict.accepted) return verdict;
  RewardData& reward = verdict.reward;
  FromJson(answer["reward"], reward);
  for (int* amount : {&reward.cash, &reward.mcoin, &reward.ticket}) {
    *amount = std::clamp(*amount, 0, kLargestAmount);
  }
  return verdict;
}

void GiftCodeRedeemerManager::RedeemGiftCode(const std::string& giftCode,
                                             std::function<void(const GiftCodeVerdict&)> callback) {
  if (giftCode.empty()) return callback({false, "codeEmpty"});
  const auto done = [callback = std::move(callback)](const BackendAnswer& answer) {
    if (answer.error.empty()) {
      Log::Info("RedeemGiftCode: {}", answer.value.Dump());
    } else {
      Log::Warning("RedeemGiftCode failed: {}", answer.error);
    }
    callback(GiftCodeVerdict::From(answer.value));
  };
  BackendService::Instance().CallFunction(*this, "RedeemGiftCode",
                                          Json::Object({{"GiftCode", giftCode}}), done);
}

void GiftCodeRedeemerManager::CreateUserData() {
  BackendService::Instance().UpdateUserData(
      *this, "UsedGiftCodes", "[]", [](const BackendAnswer& answer) {
        if (!answer.error.empty()) Log::Warning("UsedGiftCodes was not written: {}", answer.error);
      });
}

}  // namespace dunholt
