// The referee of the arcade maze: rounds, lives and score, and the board that shows them. Nothing
// of the maze is saved or rewarded.
#pragma once

#include <vector>

#include "framework/singleton.h"

namespace dunholt {

class Ghost;
class MuncherController;
class Pellet;
class PowerPellet;
class Text;

class MazeManager : public SingletonNormal<MazeManager> {
 public:
  std::vector<Ref<Ghost>> ghosts;
  Ref<MuncherController> muncher;
  // Every child is a pellet.
  Ref<SceneObject> pellets;
  Observable<int> score;
  Observable<int> lives{kStartingLives};

  void NewGame();
  void NewRound();
  void ResetState();
  void GameOver();
  void SetScore(int value) { score.Set(value); }
  void SetLives(int value) { lives.Set(value); }

  void PelletEaten(Pellet& pellet);
  void PowerPelletEaten(PowerPellet& pellet);
  void GhostEaten(const Ghost& ghost);
  void MuncherEaten();
  bool HasRemainingPellets() const;
  void ResetGhostMultiplier() { ghostMultiplier = 1; }

  static constexpr int kStartingLives = 3;

 private:
  void Started() override { NewGame(); }
  void Frame() override;

  int ghostMultiplier = 1;
  Tween multiplierReset;
};

class MazeUi : public Component {
 public:
  Ref<Text> scoreText;
  std::vector<Ref<SceneObject>> lifeIcons;
  Ref<SceneObject> gameOver;

 private:
  void Started() override;
  void ShowScore(int score);
  void ShowLives(int lives);
};

}  // namespace dunholt
