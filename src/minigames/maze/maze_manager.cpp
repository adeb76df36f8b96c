/*
 * Keeps the rounds going from events that pellets and ghosts report. Each event updates the score
 * or the lives, whose observers redraw the board, and may start a pause that ends in a new round
 * or a reset. Having no lives left is itself the state of game over: Frame then waits for a key to
 * start anew.
 */
#include "minigames/maze/maze_manager.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "minigames/maze/board.h"
#include "minigames/maze/ghost.h"
#include "minigames/maze/muncher.h"

namespace dunholt {
namespace {

// After a cleared round and after a lost life.
constexpr float kPauseSeconds = 3;

}  // namespace

void MazeManager::Frame() {
  if (lives.Value() <= 0 && Input::AnyKeyDown()) NewGame();
}

void MazeManager::NewGame() {
  SetScore(0);
  SetLives(kStartingLives);
  NewRound();
}

void MazeManager::NewRound() {
  for (const Ref<SceneObject>& pellet : pellets->Children()) pellet->On();
  ResetState();
}

void MazeManager::ResetState() {
  for (const Ref<Ghost>& ghost : ghosts) ghost->ResetState();
  muncher->ResetState();
}

void MazeManager::GameOver() {
  for (const Ref<Ghost>& ghost : ghosts) ghost->Off();
  muncher->Off();
}

void MazeManager::PelletEaten(Pellet& pellet) {
  // The pellet goes off before the count, which looks at active pellets and would otherwise still
  // find this one.
  pellet.Off();
  SetScore(score.Value() + pellet.points);
  if (HasRemainingPellets()) return;
  // The player is gone during the pause; the reset in NewRound brings it back.
  muncher->Off();
  After(kPauseSeconds, [this] { NewRound(); });
}

void MazeManager::PowerPelletEaten(PowerPellet& pellet) {
  for (const Ref<Ghost>& ghost : ghosts) ghost->frightened->Enable(pellet.duration);
  PelletEaten(pellet);
  // A further power pellet postpones the reset, so the multiplier keeps climbing through
  // overlapping frights.
  multiplierReset.Kill();
  multiplierReset = After(pellet.duration, [this] { ResetGhostMultiplier(); });
}

void MazeManager::GhostEaten(const Ghost& ghost) {
  // Ghosts worth 200 points bring 200, 400 and then 600 until the multiplier is reset.
  SetScore(score.Value() + ghost.points * ghostMultiplier);
  ++ghostMultiplier;
}

void MazeManager::MuncherEaten() {
  muncher->DeathSequence();
  SetLives(lives.Value() - 1);
  if (lives.Value() <= 0) return GameOver();
  After(kPauseSeconds, [this] { ResetState(); });
}

bool MazeManager::HasRemainingPellets() const {
  return std::ranges::any_of(pellets->Children(),
                             [](const Ref<SceneObject>& pellet) { return pellet->IsActiveSelf(); });
}

void MazeUi::Started() {
  MazeManager::Instance()->score.Observe(*this, &MazeUi::ShowScore);
  MazeManager::Instance()->lives.Observe(*this, &MazeUi::ShowLives);
}

void MazeUi::ShowScore(int score) { scoreText->SetText(std::to_string(score)); }

void MazeUi::ShowLives(int lives) {
  // With two lives left, icons 0 and 1 are shown and the others hidden.
  for (int i = 0; i < std::ssize(lifeIcons); ++i) lifeIcons[i]->SetActive(i < lives);
  gameOver->SetActive(lives <= 0);
}

}  // namespace dunholt
