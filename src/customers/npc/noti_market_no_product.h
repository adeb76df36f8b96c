// The bubble over a customer who has found every shelf empty. Each showing draws a new remark.
#pragma once

#include "engine/scene/component.h"

namespace dunholt {

class Text;

class NotiMarketNoProduct : public Component {
 public:
  Ref<Text> notiText;

 private:
  void Shown() override;
};

}  // namespace dunholt
