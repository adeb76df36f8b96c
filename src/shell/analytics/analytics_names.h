// The names of analytics events and parameters. They are sent exactly as they are spelt here.
#pragma once

#include "engine/core/enum_names.h"

namespace dunholt {

// Two enumerations whose identifiers double as the text sent to analytics: LogEvent passes the
// event and its keys through EnumName. Renaming an enumerator therefore changes the reported name
// as well, and reports that look for the old one no longer match, so even an unusual spelling must
// stay.
DUNHOLT_ENUM(event_analytics, call_inter, show_inter, show_reward, show_open_app,
             show_inter_no_video, call_banner_mrec, show_banner_mrec, ad_tracking, ad_inter_fail,
             tutorial_track, ticket_use, dola_out, dola_in, start_date, end_date,
             time_first_open_splash, language_choose, rate_app, session_pause, session_end,
             seven_day_mission, mcoin_in, mcoin_out, ad_reward_hidden, fishing_tutorial,
             fishing_start, fishing_end, fishing_unlocked_item, load_inter_after_hidden_inter,
             load_inter_before_show_inter, enter_building, click_button_start_survey,
             survey_answers, shoplifting_arrested, shoplifting_start_action,
             building_house_complete, ad_inter_tracking, show_ads_success, show_request,
             load_success);

// NamedParameter accepts keys from this list only. An event with other keys, such as
// "mission_name", has to call AnalyticsService directly.
DUNHOLT_ENUM(parameter_name, campaign, day_in_game, level, point, status_show, ad_source, action,
             internet_status, ad_point, ad_screen, network_error, ticket_out, amount_dola,
             item_name, time_load, language, rate_star, ad_format, ad_platfrom, value,
             amount_mcoin_out, amount_mcoin_in, mcoin_point, item_fishing_name, survey_question_id,
             survey_answers, survey_open_answers);

}  // namespace dunholt
