// The system behind surfaces and agents. The crowd thinks twenty times a second, which is most of
// its cost, and the agents' objects glide in between. Internal to this folder.
#pragma once

#include <memory>
#include <vector>

#include "engine/nav/nav_mesh.h"
#include "engine/scene/world.h"

class dtCrowd;
struct dtCrowdAgent;

namespace dunholt {

class NavAgent;
class NavObstacle;

class NavCrowd final : public System {
 public:
  // How far from the mesh an agent or the end of a path may be and still be put on it.
  static constexpr float kSnapReach = 4;

  NavCrowd();
  ~NavCrowd() override;
  static NavCrowd& Get() { return World::Use<NavCrowd>(); }

  void Run(Phase phase) override;

  void Add(NavSurface& surface);
  void Remove(NavSurface& surface);
  // Builds the mesh if that is due; null without a surface.
  NavMesh* Mesh();
  NavMesh* MeshIfBuilt() const { return mesh_.get(); }

  void Add(NavAgent& agent);
  void Remove(NavAgent& agent);
  float RemainingDistance(const NavAgent& agent);

  void Add(NavObstacle& obstacle);
  void Remove(NavObstacle& obstacle);

 private:
  struct Member {
    NavAgent* agent;
    int slot = -1;  // in the crowd; none while off the mesh
    bool needsSeat = true;

    Vec3 previous = kZero;
    Vec3 current = kZero;
    Vec3 presented = kZero;  // what the transform was last given
    // From the place on the mesh to the object. It fades, so nobody jumps onto the mesh.
    Vec3 offset = kZero;

    float shortestRemaining = 0;
    float secondsHeldUp = 0;
    float secondsToSqueeze = 0;
    float secondsPassing = 0;  // through the obstacles
    // Held up for long, it follows the route it has until the next plan.
    bool keepsRoute = false;
  };

  // An obstacle stands in the crowd as an agent that goes nowhere and notices nobody, so that the
  // others' avoidance sees it; it is put where its object is before each thought.
  struct Blocker {
    NavObstacle* obstacle;
    int slot = -1;
    Vec3 position = kZero;  // of the object, when it was last put on the mesh
    Vec3 seat = kZero;
  };

  Member* Find(const NavAgent& agent);
  dtCrowdAgent& Native(const Member& member);
  void Seat(Member& member);
  void Unseat(Member& member);
  void PlanRoutes();
  void Plan(Member& member);
  float Remaining(const Member& member);
  void Think();
  void Steer(Member& member);
  void Review(Member& member);
  void WatchProgress(Member& member);
  bool IsTaken(Vec3 place, const Member& asker) const;
  void Present(Member& member);
  void Place(Blocker& blocker, bool meshChanged);
  void Unseat(Blocker& blocker);
  void KeepClear(Member& member);

  Ref<NavSurface> surface_;
  std::unique_ptr<NavMesh> mesh_;
  std::unique_ptr<dtCrowd> crowd_;
  std::vector<Member> members_;
  std::vector<Blocker> blockers_;
  std::size_t nextToPlan_ = 0;
  float clock_ = 0;
  unsigned thoughts_ = 0;
};

}  // namespace dunholt
