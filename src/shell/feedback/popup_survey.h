// The survey: one question to a page, each a choice among lettered answers or a written one.
#pragma once

#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "framework/popups/popup.h"

namespace dunholt {

class Button;
class Text;
class TextInput;
class Toggle;
class ToggleGroup;

// A question with many choices could never be answered, so the table may not hold one.
DUNHOLT_ENUM(QuestionType, ToogleChooseOne, ToogleChooseMany, Write);

struct QuestionStat {
  std::string questionId;
  // These two are terms under "Survey/".
  std::string question;
  std::vector<std::string> answers;
  QuestionType questionType = QuestionType::Write;
};

struct SurveyContainer {
  // From survey.csv.
  static const SurveyContainer& Shipped();

  std::vector<QuestionStat> listQuestion;
};

class ToogleAnswer : public Component {
 public:
  Ref<Text> answerText;
  Ref<Text> answerIndexText;
  Ref<Toggle> toogle;

  void LoadAnswerText(const std::string& text, int index);
  std::string GetAnserIndex() const;
  void SetGroup(ToggleGroup& group);
};

class ToogleAnswerGroup : public Component {
 public:
  Ref<ToggleGroup> group;

  void LoadAnswer(const std::vector<std::string>& answers);
  bool CheckAnswer() const;
  // The chosen letter; empty for none.
  std::string GetCurrentAnswer() const;

 private:
  std::vector<Ref<ToogleAnswer>> toogleAnswers;
};

class QuestionUi : public Component {
 public:
  Ref<Text> question;
  Ref<TextInput> writeAnswer;
  Ref<ToogleAnswerGroup> toogleAnswer;
  Ref<SceneObject> mustWriteAnswer;

  void LoadInfor(const QuestionStat& questionStat);
  // Also shows or hides the hint.
  bool CheckAnswer();
  const std::string& GetQuestionId() const { return stat.questionId; }
  std::string GetAnswer() const { return toogleAnswer->GetCurrentAnswer(); }
  std::string GetOpenAnswer() const;

 private:
  void Created() override;

  QuestionStat stat;
};

class PopupSurvey : public Popup<PopupSurvey> {
 public:
  Ref<SceneObject> content;
  // Its term has the parameter "NUMBER".
  Ref<Text> currentNumber;
  Ref<Button> nextQuestion;
  Ref<Button> preQuestion;
  Ref<Button> submit;

  void Init() override;
  void Next() { TurnPage(1); }
  void Previous() { TurnPage(-1); }
  void Submit();
  static void ButtonClose() { Dismiss(); }
  // Logs every answer.
  void GetSurveyData() const;

 private:
  void TurnPage(int step);
  void ShowPage(int index);

  std::vector<Ref<QuestionUi>> questionsUi;
  int currentQuestionIndex = 0;
};

}  // namespace dunholt
