/*
 * Feeds raw presses, moves, keys and text into InputFeed between frames, then steps a world and
 * reads what Input reports for that frame. Several things may be fed before one frame, and the
 * tests check that they are spread over later frames or merged without losing a tap or changing
 * the order.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"

namespace dunholt {
namespace {

class InputTest : public testing::Test {
 protected:
  // Runs a frame and describes its touches: "0B 1M" is finger 0 beginning and finger 1 moving.
  std::string Frame() {
    world_.Step(1.f / 60);
    std::string text;
    for (const Touch& touch : Input::Touches()) {
      text += (text.empty() ? "" : " ") + std::to_string(touch.id);
      // The phase is used as an index, so the letters must follow the order of the enum.
      text += "BMSEC"[static_cast<int>(touch.phase)];
    }
    return text;
  }

  World world_;
};

TEST_F(InputTest, ADoubleTapBetweenTwoFramesLosesNothing) {
  InputFeed::Press(7, {10, 10});
  InputFeed::Move(7, {12, 10});
  InputFeed::Move(7, {15, 14});
  InputFeed::Release(7);
  InputFeed::Press(7, {50, 50});
  InputFeed::Release(7);

  EXPECT_EQ(Frame(), "0B");
  EXPECT_EQ(Frame(), "0M");
  // Both moves are merged into one frame: from (10, 10) to (15, 14) is (5, 4).
  EXPECT_EQ(Input::Touches()[0].delta, Vec2(5, 4));
  EXPECT_EQ(Frame(), "0E");
  EXPECT_EQ(Input::WorldPointerUp(), Vec2(15, 14));
  EXPECT_EQ(Frame(), "0B");
  EXPECT_EQ(Frame(), "0E");
  EXPECT_EQ(Frame(), "");
}

TEST_F(InputTest, ATouchTakesTheLowestFreeId) {
  InputFeed::Press(100, {0, 0});
  InputFeed::Press(200, {0, 0});
  EXPECT_EQ(Frame(), "0B 1B");
  InputFeed::Release(100);
  // An ended touch holds its id for the frame that reports it, so this press gets 2, and 0 is free
  // again a frame later.
  InputFeed::Press(300, {0, 0});
  EXPECT_EQ(Frame(), "0E 1S 2B");
  InputFeed::Press(400, {0, 0});
  EXPECT_EQ(Frame(), "1S 2S 0B");
}

TEST_F(InputTest, OnlyAFreeFingerTapsTheWorld) {
  InputFeed::Press(1, {10, 10});
  InputFeed::Press(2, {20, 20}, /*fromKeys=*/true);
  Frame();
  // Finger 0 now belongs to a widget, and finger 1 comes from keys, so neither counts as a tap on
  // the world.
  Input::MarkBeganOnWidget(0);
  EXPECT_FALSE(Input::WorldPointerDown());

  InputFeed::Release(1);
  InputFeed::Press(3, {30, 30});
  Frame();
  EXPECT_TRUE(Input::PointerUp());
  EXPECT_FALSE(Input::WorldPointerUp());
  EXPECT_EQ(Input::WorldPointerDown(), Vec2(30, 30));
}

TEST_F(InputTest, TypingFasterThanTheFramesKeepsItsOrder) {
  InputFeed::Type("abx");
  InputFeed::PressKey(Key::Backspace);
  InputFeed::PressKey(Key::Backspace);
  InputFeed::Type("c");
  std::string field;
  for (int frame = 0; frame < 4; ++frame) {
    Frame();
    // KeyDown cannot count two presses in one frame, so each needs its own. The key is applied
    // before the text, turning abx into ab, a and then ac.
    if (Input::KeyDown(Key::Backspace) && !field.empty()) field.pop_back();
    field += Input::TypedText();
  }
  EXPECT_EQ(field, "ac");
}

TEST_F(InputTest, LosingTheFocusLetsGoOfEverything) {
  InputFeed::Press(1, {10, 10});
  InputFeed::PressKey(Key::W);
  Frame();
  EXPECT_TRUE(Input::KeyDown(Key::W));
  Frame();
  EXPECT_FALSE(Input::KeyDown(Key::W));
  EXPECT_TRUE(Input::KeyHeld(Key::W));

  InputFeed::Press(2, {10, 10});
  // The press of 2 has not reached a frame yet and is dropped. Finger 0 is reported as cancelled,
  // which is not a PointerUp.
  InputFeed::CancelAll();
  EXPECT_EQ(Frame(), "0C");
  EXPECT_FALSE(Input::KeyHeld(Key::W));
  EXPECT_FALSE(Input::PointerUp());
}

}  // namespace
}  // namespace dunholt
