// The places where a reward is claimed with an ad or a ticket. Analytics gets the names as spelt.
#pragma once

#include "engine/core/enum_names.h"

namespace dunholt {

DUNHOLT_ENUM(AdsPoint, skip_delivery, voucher_in_shop, free_tax_end_day, free_cash_tip, claim_cash,
             claim_mcoin, claim_mystery_box, watchcing_dancing, rent_cashier,
             claim_mystery_house_mat, rent_security, currency_reward);

}  // namespace dunholt
