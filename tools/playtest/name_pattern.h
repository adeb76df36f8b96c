// How a script names things in the scene tree.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace dunholt::playtest {

// "Buy" is a name, and "Box_*" a glob. "PopupShop/Buy" is a Buy anywhere inside a PopupShop.
// "Buy@2" is the second of those that match.
class NamePattern {
 public:
  explicit NamePattern(std::string_view text);

  bool Matches(const SceneObject& object) const;
  // The same, with a text standing in for the object's own name, which may then be a part of the
  // path: "Hour/12" is a widget named Hour, or one within it, whose text is 12.
  bool MatchesText(const SceneObject& object, const std::string& text) const;
  // From 1; 0 when any match will do.
  int Ordinal() const { return ordinal_; }

  // Keeps only the match that the ordinal asks for, if there is one.
  template <class T>
  std::vector<T> Narrow(std::vector<T> matches) const {
    if (ordinal_ == 0) return matches;
    if (ordinal_ > std::ssize(matches)) return {};
    return {matches[ordinal_ - 1]};
  }

  // "; nearest: A, B" for the known names most like this one's last part, or nothing.
  std::string Suggest(std::vector<std::string> known) const;

 private:
  // Whether the parts before the last name, in order, this object or those that hold it.
  bool MatchesAncestors(const SceneObject* from) const;

  std::string whole_;
  std::vector<std::string> parts_;
  int ordinal_ = 0;
};

// Every match in the running game, active or not, in hierarchy order.
std::vector<Ref<SceneObject>> AllMatches(const NamePattern& pattern);
// For an inactive object: "Buy is switched off", or which object above it is.
std::string WhyInactive(const SceneObject& object);

}  // namespace dunholt::playtest
