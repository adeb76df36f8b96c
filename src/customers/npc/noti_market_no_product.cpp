/*
 * Picks one of four numbered remarks for the bubble whenever it is shown.
 */
#include "customers/npc/noti_market_no_product.h"

#include "engine/core/random.h"
#include "engine/ui/text.h"
#include "player/hud/noti_script.h"

namespace dunholt {

void NotiMarketNoProduct::Shown() {
  constexpr int kRemarks = 4;
  // For example, 57 leaves 1 and gives remark 2.
  const int number = Random::Range(0, 100) % kRemarks + 1;
  notiText->SetTerm(NotiScript::Term(NotiScript::customerTxt_) + std::to_string(number));
}

}  // namespace dunholt
