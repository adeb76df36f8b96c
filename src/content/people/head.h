// A person's head: face, hair, beard, glasses and hat.
#pragma once

#include "content/people/look.h"
#include "content/people/sculpt.h"

namespace dunholt::people {

enum class Detail { Near, Far };

// With the smile as its only mouth.
void SculptHead(Sculpt& sculpt, const Look& look, Detail detail);
// The mouths that clips show in place of the smile.
void SculptOtherMouths(Sculpt& sculpt);

}  // namespace dunholt::people
