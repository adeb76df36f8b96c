/*
 * Makes the target when the renderer first asks for it, and keeps shown textures on the roster.
 */
#include "engine/render/render_texture.h"

#include "engine/render/render_target.h"
#include "engine/render/stage.h"

namespace dunholt {

RenderTexture::RenderTexture(int width, int height) : size_(width, height) {}
// Defined here, where RenderTarget is complete, as unique_ptr needs that to delete it.
RenderTexture::~RenderTexture() = default;

unsigned RenderTexture::TextureName() const { return target_ ? target_->Texture().Id() : 0; }

const RenderTarget& RenderTexture::Target() {
  if (!target_) target_ = std::make_unique<RenderTarget>(size_, 0);
  return *target_;
}

void RenderTexture::Shown() { Roster<RenderTexture>::Join(*this); }
void RenderTexture::Hidden() { Roster<RenderTexture>::Leave(*this); }

}  // namespace dunholt
