/*
 * Builds the survey from a table and walks the player through it page by page. The table is read
 * once into shared questions; the dialog spawns a page for each and shows one at a time. Turning a
 * page in either direction and submitting both go through the page's own CheckAnswer, which also
 * drives the hint. Submitting logs the answers, and the first completion can pay cash through the
 * support dialog.
 */
#include "shell/feedback/popup_survey.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/data/csv.h"
#include "engine/scene/pool.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "shell/analytics/log_event.h"
#include "shell/feedback/popup_support.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"

namespace dunholt {
namespace {

constexpr const char* categoryLocalize = "Survey/";

SurveyContainer LoadSurvey() {
  const CsvTable table = CsvTable::Load("survey.csv");
  // The dialog opens on the first page and Submit reads the last, so an empty table must fail
  // here.
  table.Require(table.size() > 0, "needs a question");
  SurveyContainer survey;
  for (const CsvRow& row : table) {
    QuestionStat& stat = survey.listQuestion.emplace_back();
    // The size already counts the new entry, so ids start at Question_1. They follow the order of
    // the rows: moving a row changes the ids that are logged.
    stat.questionId = fmt::format("Question_{}", survey.listQuestion.size());
    stat.question = row.Text("question");
    stat.questionType = row.Enum<QuestionType>("questionType");
    row.Require(stat.questionType != QuestionType::ToogleChooseMany, "questionType",
                "cannot be answered");
    // A written question has no choices, so its answers column is not read.
    if (stat.questionType == QuestionType::Write) continue;
    row.Require(!row.IsEmpty("answers"), "answers", "must list the choices");
    // "Yes|No" becomes two answers, lettered A and B when shown.
    for (const std::string_view answer : Split(row.Text("answers"), '|'))
      stat.answers.emplace_back(answer);
  }
  return survey;
}

}  // namespace

const SurveyContainer& SurveyContainer::Shipped() {
  // Loaded at the first call and kept, so later calls share the same survey.
  static const SurveyContainer survey = LoadSurvey();
  return survey;
}

void ToogleAnswer::LoadAnswerText(const std::string& text, int index) {
  answerText->SetTerm(categoryLocalize + text);
  // Index 0 gives A and 2 gives C. GetAnserIndex reads this label back, so what it shows is also
  // what gets logged.
  answerIndexText->SetText(std::string(1, static_cast<char>('A' + index)));
}

std::string ToogleAnswer::GetAnserIndex() const { return answerIndexText->GetText(); }

void ToogleAnswer::SetGroup(ToggleGroup& group) { toogle->SetGroup(group); }

void ToogleAnswerGroup::LoadAnswer(const std::vector<std::string>& answers) {
  // A tap on the chosen answer clears it, so a question can return to having none.
  group->allowSwitchOff = true;
  for (int i = 0; i < std::ssize(answers); ++i) {
    const auto answer =
        Pool::Named("Items UI").Spawn("Toggle_answer", Object()).Get<ToogleAnswer>();
    answer->LoadAnswerText(answers[i], i);
    answer->SetGroup(*group);
    // Answers are added to those already here, so this must run once for each group.
    toogleAnswers.push_back(answer);
  }
}

bool ToogleAnswerGroup::CheckAnswer() const { return !GetCurrentAnswer().empty(); }

std::string ToogleAnswerGroup::GetCurrentAnswer() const {
  for (const Ref<ToogleAnswer>& answer : toogleAnswers) {
    if (answer->toogle->IsOn()) return answer->GetAnserIndex();
  }
  return "";
}

void QuestionUi::Created() {
  writeAnswer->onValueChanged.Subscribe(*this, &QuestionUi::CheckAnswer);
}

void QuestionUi::LoadInfor(const QuestionStat& questionStat) {
  stat = questionStat;
  question->SetTerm(categoryLocalize + stat.question);
  mustWriteAnswer->Off();
  const bool isWritten = stat.questionType == QuestionType::Write;
  writeAnswer->SetActive(isWritten);
  toogleAnswer->SetActive(!isWritten);
  // A written question passes an empty list here, which leaves its logged choice empty.
  toogleAnswer->LoadAnswer(stat.answers);
}

bool QuestionUi::CheckAnswer() {
  // Blanks alone do not count as a written answer.
  const bool isAnswered = stat.questionType == QuestionType::Write ? !Trim(GetOpenAnswer()).empty()
                                                                   : toogleAnswer->CheckAnswer();
  mustWriteAnswer->SetActive(!isAnswered);
  return isAnswered;
}

std::string QuestionUi::GetOpenAnswer() const { return writeAnswer->GetText(); }

void PopupSurvey::Init() {
  BasePopup::Init();
  // The pages are built at the first opening only. A later one starts at page one again with the
  // answers still in place.
  if (questionsUi.empty()) {
    for (const QuestionStat& stat : SurveyContainer::Shipped().listQuestion) {
      questionsUi.push_back(
          Pool::Named("Items UI").Spawn("QuestionItemUi", content).Get<QuestionUi>());
      questionsUi.back()->LoadInfor(stat);
    }
  }
  ShowPage(0);
}

void PopupSurvey::ShowPage(int index) {
  const int count = static_cast<int>(questionsUi.size());
  currentQuestionIndex = index;
  for (int i = 0; i < count; ++i) questionsUi[i]->SetActive(i == index);
  currentNumber->SetParameter("NUMBER", fmt::format("{}/{}", index + 1, count));
  preQuestion->SetInteractable(index > 0);
  nextQuestion->SetActive(index < count - 1);
  submit->SetActive(index == count - 1);
}

void PopupSurvey::TurnPage(int step) {
  // No bounds are checked here: ShowPage disables or hides the button that would step past either
  // end.
  if (questionsUi[currentQuestionIndex]->CheckAnswer()) ShowPage(currentQuestionIndex + step);
}

void PopupSurvey::Submit() {
  // Checking the last page is enough, since no earlier page can be left without an answer.
  if (!questionsUi.back()->CheckAnswer()) return;
  Log::Info("Submit");
  // Takes the old flag while setting the new one, so a repeated survey is logged again but earns
  // nothing. It comes before the claim because the support dialog reads the flag to refresh
  // itself.
  const bool wasDone = std::exchange(DataManager::Instance()->UserPrefs().survey, true);
  for (const Ref<QuestionUi>& page : questionsUi) {
    LogEvent(event_analytics::survey_answers,
             {{parameter_name::survey_question_id, page->GetQuestionId()},
              {parameter_name::survey_answers, page->GetAnswer()},
              {parameter_name::survey_open_answers, page->GetOpenAnswer()}});
  }
  Dismiss();
  if (!wasDone && PopupSupport::Instance()) PopupSupport::Instance()->ClaimSurveyCash();
}

void PopupSurvey::GetSurveyData() const {
  for (const Ref<QuestionUi>& page : questionsUi) {
    Log::Info("{}: {} {}", page->GetQuestionId(), page->GetAnswer(), page->GetOpenAnswer());
  }
}

}  // namespace dunholt
