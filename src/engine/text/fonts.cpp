/*
 * Keeps one process-wide set of open fonts and answers for them by number: which font draws a
 * character, how a run is shaped, and what a glyph looks like. Each font is opened by FreeType for
 * its pictures and by HarfBuzz for shaping, and both use the same glyph ids. A caller takes a
 * number from Choose, passes it to Shape, and passes the resulting ids to Render with that number.
 * The shaping buffer, the face sizes and the fallback tables change during calls without a lock,
 * so calls must not overlap.
 */
#include "engine/text/fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/log.h"

namespace dunholt::Fonts {
namespace {

constexpr int kEmoji = 1;
// An emoji is drawn a little larger than the letters and centred on their capitals.
constexpr float kEmojiAdvance = 1.2f;
constexpr float kEmojiMiddle = 0.35f;
// Below this lie letters, digits and signs, which the emoji font has only as parts of keycaps.
constexpr char32_t kFirstPictograph = 0x2300;

template <auto release>
struct Releaser {
  void operator()(auto* object) const { release(object); }
};
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;
using Pattern = Owned<FcPattern, FcPatternDestroy>;

Pattern Request(const char* name) {
  Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>(name)));
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  return pattern;
}

struct Font {
  Owned<FT_FaceRec_, FT_Done_Face> face;
  Owned<hb_font_t, hb_font_destroy> shaper;

  bool Has(char32_t character) const { return FT_Get_Char_Index(face.get(), character) != 0; }
};

class Library {
 public:
  static Library& Get() {
    static Library library;
    return library;
  }

  Library() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) Fail("FreeType cannot start");
    freetype_.reset(library);
    // The order is the numbering: the first becomes font 0, which is kMain, and the second font 1,
    // which is kEmoji.
    for (const char* name : {"Quicksand:bold", "Noto Color Emoji"}) {
      FcResult result;
      const Pattern match(FcFontMatch(nullptr, Request(name).get(), &result));
      if (!match) Fail("No font is installed for {}", name);
      Open(*match);
    }
  }

  // The reference lasts only until the next Fallback, which may open a font and so make the vector
  // move its elements.
  const Font& operator[](int font) const { return fonts_[font]; }
  hb_buffer_t* Buffer() const { return buffer_.get(); }

  int Fallback(char32_t character) {
    // A miss is kept as kNone too, so a character that no font has is searched for once.
    const auto [entry, isNew] = fallbackOf_.try_emplace(character, kNone);
    if (isNew) entry->second = FindFallback(character);
    return entry->second;
  }

 private:
  int Open(const FcPattern& pattern) {
    FcChar8* name = nullptr;
    int index = 0;
    FcPatternGetString(&pattern, FC_FILE, 0, &name);
    FcPatternGetInteger(&pattern, FC_INDEX, 0, &index);
    const char* file = name ? reinterpret_cast<const char*>(name) : "";
    FT_Face face = nullptr;
    if (FT_New_Face(freetype_.get(), file, index, &face) != 0)
      Fail("Cannot read the font {}", file);
    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file));
    // The low 16 bits are the face's place in the file; FreeType reads those above as a named
    // instance of a variable font. An index of 0x20001 gives face 1 here.
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), index & 0xFFFF));
    Font& font = fonts_.emplace_back();
    font.face.reset(face);
    // HarfBuzz counts references: the font holds its face and the face its blob, so the local
    // owners may let go.
    font.shaper.reset(hb_font_create(tables.get()));
    return static_cast<int>(fonts_.size()) - 1;
  }

  int FindFallback(char32_t character) {
    if (!candidates_) {
      FcResult result;
      const Pattern request =
          Request("Noto Sans,Noto Sans Thai,Noto Sans Arabic,Noto Sans CJK SC:bold");
      candidates_.reset(FcFontSort(nullptr, request.get(), FcTrue, nullptr, &result));
    }
    for (int i = 0; candidates_ && i < candidates_->nfont; ++i) {
      const FcPattern* candidate = candidates_->fonts[i];
      FcCharSet* characters = nullptr;
      FcBool isColored = FcFalse;
      FcPatternGetCharSet(candidate, FC_CHARSET, 0, &characters);
      FcPatternGetBool(candidate, FC_COLOR, 0, &isColored);
      // Coloured fonts are passed over because IsEmojiFont accepts only kEmoji, so Render would
      // load their glyphs as outlines.
      if (isColored || !characters || !FcCharSetHasChar(characters, character)) continue;
      if (!opened_.contains(i)) opened_[i] = Open(*candidate);
      return opened_[i];
    }
    return kNone;
  }

  // Declared before the fonts so that it is destroyed after them: closing the library frees its
  // faces, and a later FT_Done_Face would touch freed memory.
  Owned<FT_LibraryRec_, FT_Done_FreeType> freetype_;
  std::vector<Font> fonts_;
  Owned<hb_buffer_t, hb_buffer_destroy> buffer_{hb_buffer_create()};
  Owned<FcFontSet, FcFontSetDestroy> candidates_;
  std::map<int, int> opened_;
  std::map<char32_t, int> fallbackOf_;
};

// Or the machine's locale would choose between letter forms.
hb_language_t writingLanguage = hb_language_from_string("und", -1);

Bitmap Convert(const FT_Bitmap& source) {
  Bitmap bitmap = Bitmap::Sized(source.width, source.rows);
  for (int y = 0; y < bitmap.height; ++y) {
    const std::uint8_t* row = source.buffer + y * source.pitch;
    for (int x = 0; x < bitmap.width; ++x) {
      std::uint8_t* pixel = bitmap.Pixel(x, y);
      if (source.pixel_mode == FT_PIXEL_MODE_GRAY) {
        pixel[0] = pixel[1] = pixel[2] = 255;
        pixel[3] = row[x];
      } else if (source.pixel_mode == FT_PIXEL_MODE_BGRA && row[x * 4 + 3] != 0) {
        pixel[3] = row[x * 4 + 3];
        // FreeType gives blue first and colours multiplied by alpha; this puts red first and
        // divides the alpha out. At alpha 128 a stored 64 becomes 64 * 255 / 128 = 127. Clear
        // pixels are kept out, as they would divide by zero.
        for (int i = 0; i < 3; ++i) pixel[i] = std::min(255, row[x * 4 + 2 - i] * 255 / pixel[3]);
      }
    }
  }
  return bitmap;
}

}  // namespace

int Choose(char32_t character, bool preferEmoji) {
  Library& fonts = Library::Get();
  if (preferEmoji && fonts[kEmoji].Has(character)) return kEmoji;
  if (fonts[kMain].Has(character)) return kMain;
  if (character >= kFirstPictograph && fonts[kEmoji].Has(character)) return kEmoji;
  return fonts.Fallback(character);
}

// Fontconfig answers with the closest font it has, so font 1 may have no colours; its glyphs are
// then drawn as ordinary outlines.
bool IsEmojiFont(int font) { return font == kEmoji && FT_HAS_COLOR(Library::Get()[font].face); }

ShapedRun Shape(int font, std::u32string_view run) {
  const Library& fonts = Library::Get();
  hb_buffer_t* buffer = fonts.Buffer();
  hb_buffer_clear_contents(buffer);
  hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
  hb_buffer_set_flags(buffer, HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
  for (std::size_t i = 0; i < run.size(); ++i) hb_buffer_add(buffer, run[i], i);
  // Set before the guess, which fills in only what is unset and would take the language from the
  // locale.
  hb_buffer_set_language(buffer, writingLanguage);
  hb_buffer_guess_segment_properties(buffer);
  hb_font_t* shaper = fonts[font].shaper.get();
  // The main font's "fi" loses its dot, which looks like a fault at our sizes.
  const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END};
  hb_shape(shaper, buffer, &noLigatures, font == kMain ? 1 : 0);

  ShapedRun shaped;
  shaped.isRightToLeft = hb_buffer_get_direction(buffer) == HB_DIRECTION_RTL;
  // HarfBuzz leaves such a run in visual order; clusters 2, 1, 0 become 0, 1, 2.
  if (shaped.isRightToLeft) hb_buffer_reverse(buffer);
  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
  const float em = hb_face_get_upem(hb_font_get_face(shaper));
  for (unsigned i = 0; i < count; ++i) {
    float advance = places[i].x_advance / em;
    if (advance > 0 && IsEmojiFont(font)) advance = kEmojiAdvance;
    shaped.glyphs.push_back({infos[i].codepoint, static_cast<int>(infos[i].cluster), advance,
                             Vec2(places[i].x_offset, places[i].y_offset) / em});
  }
  return shaped;
}

void SetLanguage(std::string_view language) {
  writingLanguage = hb_language_from_string(language.data(), static_cast<int>(language.size()));
}

GlyphPicture Render(int font, unsigned glyph, float pixelsPerEm) {
  FT_Face face = Library::Get()[font].face.get();
  const bool isEmoji = IsEmojiFont(font);
  if (isEmoji) {
    FT_Select_Size(face, 0);
  } else {
    // At 72 dpi a point is a pixel, and sizes are in 64ths: 24 pixels are passed as 1536.
    FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(pixelsPerEm * 64), 72, 72);
  }
  const FT_Int32 flags = isEmoji ? FT_LOAD_COLOR : FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
  if (FT_Load_Glyph(face, glyph, flags | FT_LOAD_RENDER) != 0) return {};

  GlyphPicture picture{Convert(face->glyph->bitmap), {}};
  if (picture.bitmap.rgba.empty()) return {};
  const Vec2 size(picture.bitmap.width, picture.bitmap.height);
  if (isEmoji) {
    // Keeps the picture's proportions at the fixed width. One of 136 by 128 pixels gives 1.2 * 128
    // / 136 / 2 = 0.565, so the box reaches from -0.215 to 0.915.
    const float half = kEmojiAdvance * size.y / size.x / 2;
    picture.box = {{0, kEmojiMiddle - half}, {kEmojiAdvance, kEmojiMiddle + half}};
  } else {
    const Vec2 corner(face->glyph->bitmap_left, face->glyph->bitmap_top - size.y);
    picture.box = {corner / pixelsPerEm, (corner + size) / pixelsPerEm};
  }
  return picture;
}

}  // namespace dunholt::Fonts
