// The tone colours that the effects and the music share, so that they sound like one family.
#pragma once

#include "engine/audio/synth.h"

namespace dunholt::sounds {

// Struck and plucked: each partial is {ratio, level, seconds that it rings}.

inline const synth::Timbre kMarimba{
    {{1, 1, 0.9f}, {3.93f, 0.28f, 0.2f}, {9.2f, 0.05f, 0.05f}}, 0.002f, 0.25f};
inline const synth::Timbre kVibes{
    {{1, 1, 2.6f}, {1.004f, 0.35f, 2.6f}, {4, 0.16f, 0.6f}, {10, 0.02f, 0.1f}}, 0.003f, 0.4f};
inline const synth::Timbre kChime{
    {{1, 1, 0.9f}, {2, 0.2f, 0.5f}, {3.01f, 0.1f, 0.25f}, {5.4f, 0.03f, 0.08f}}, 0.002f, 0.3f};
inline const synth::Timbre kBrassBell{
    {{1, 1, 1.1f}, {1.007f, 0.5f, 0.9f}, {2.41f, 0.3f, 0.45f}, {3.93f, 0.1f, 0.2f}}, 0.001f};
inline const synth::Timbre kCoinMetal{
    {{1, 1, 0.22f}, {1.59f, 0.45f, 0.15f}, {2.33f, 0.2f, 0.08f}}, 0.0008f, 0.02f};
inline const synth::Timbre kWood{
    {{1, 1, 0.14f}, {2.3f, 0.45f, 0.07f}, {3.9f, 0.15f, 0.035f}}, 0.001f, 0.02f};
inline const synth::Timbre kThud{
    {{1, 1, 0.26f}, {2.1f, 0.4f, 0.14f}, {3.3f, 0.2f, 0.07f}}, 0.003f, 0.03f};
inline const synth::Timbre kDrop{{{1, 1, 0.22f}, {2, 0.1f, 0.08f}}, 0.003f, 0.025f};
inline const synth::Timbre kElectricPiano{
    {{1, 1, 3.2f}, {2, 0.32f, 1.6f}, {3, 0.1f, 0.8f}, {4, 0.04f, 0.4f}, {7, 0.02f, 0.12f}},
    0.005f,
    0.12f};
inline const synth::Timbre kGuitar{{{1, 1, 2},
                                    {2, 0.55f, 1.2f},
                                    {3, 0.3f, 0.7f},
                                    {4, 0.1f, 0.45f},
                                    {5, 0.08f, 0.25f},
                                    {6, 0.04f, 0.15f}},
                                   0.003f,
                                   0.14f};
// Rich in its low overtones, which are all that a small loudspeaker gives of a bass.
inline const synth::Timbre kUprightBass{
    {{1, 1, 3}, {2, 0.6f, 1.6f}, {3, 0.28f, 0.8f}, {4, 0.1f, 0.4f}, {5, 0.04f, 0.2f}},
    0.008f,
    0.07f};

// Blown and electric: these hold.

inline const synth::Timbre kFlute{
    {{1, 1}, {2, 0.2f}, {3, 0.07f}, {4, 0.015f}}, 0.05f, 0.12f, 0.14f};
inline const synth::Timbre kClarinet{
    {{1, 1}, {2, 0.05f}, {3, 0.33f}, {5, 0.1f}, {7, 0.025f}}, 0.04f, 0.1f, 0.05f};
inline const synth::Timbre kStrings{
    {{0.998f, 0.7f}, {1.002f, 0.4f}, {2.003f, 0.25f}, {2.994f, 0.1f}, {4.005f, 0.04f}},
    0.45f,
    0.6f,
    0.06f};
inline const synth::Timbre kHorn{
    {{1, 1}, {2, 0.6f}, {3, 0.35f}, {4, 0.15f}, {5, 0.06f}}, 0.018f, 0.07f, 0.12f};
inline const synth::Timbre kBeep{{{1, 1}, {2, 0.06f}, {3, 0.05f}}, 0.005f, 0.02f};

}  // namespace dunholt::sounds
