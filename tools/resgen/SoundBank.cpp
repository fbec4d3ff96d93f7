/*
 * Synthesises the game's sounds from tones, noise bursts and seeded random draws. A table maps
 * each file name to a maker function; looking up a name runs its maker, which creates a Synth of
 * fixed length, adds the parts and finally calls finish with the loudness of its kind. One-shot
 * effects and loops share this path and differ in the flag given to the Synth. Seeds are constants
 * and differ from sound to sound, so nothing depends on the time or on the order in which sounds
 * are requested.
 */
#include "SoundBank.h"

#include "Draw.h"

#include <cmath>
#include <functional>
#include <map>

namespace resgen {

namespace {

using Maker = std::function<std::unique_ptr<Synth>()>;

/// The kinds of sound, each made equally loud: the balance of the whole mix is set here, and the
/// mixer's effect and loop volumes set it against the output's full scale.
enum class SoundKind {
    // Levels are set per kind and not per sound, so a new sound should take the kind whose
    // frequency of use it shares. Changing one kind's level shifts all its sounds together.
    Interface, ///< buttons, the cover's release, the bubble
    Impact,    ///< pieces and eggs hitting things
    Drop,      ///< a drop of the rain landing: ten a second, so well below the impacts
    Splash,    ///< a spent drop bursting: as frequent as the drops
    Egg,       ///< the eggs' voices and the whistle of an egg falling out
    Crow,      ///< the crow's calls
    Outcome,   ///< the win and loss jingles, the loudest voices of a level
    Blast,     ///< the bomb
    Music,     ///< the menu and level music (loudness of the whole loop)
    Ambience,  ///< the ambient loops that replace the music (loudness of the whole loop)
};

/// Loudness of each kind, dBFS (see Synth::finish).
double loudnessOf(SoundKind kind)
{
    // The switch has no default, so a compiler that warns about unhandled enumerators points here
    // when a kind is added. The return after it serves only values outside the enumeration.
    switch (kind) {
    case SoundKind::Interface: return -16;
    case SoundKind::Impact: return -16;
    case SoundKind::Drop: return -22;
    case SoundKind::Splash: return -24;
    case SoundKind::Egg: return -14;
    case SoundKind::Crow: return -14;
    case SoundKind::Outcome: return -12;
    case SoundKind::Blast: return -10;
    case SoundKind::Music: return -18;
    case SoundKind::Ambience: return -20;
    }
    return -20;
}

// Creates a Synth that does not loop. The length is fixed here, before any part is added, so a
// maker must allow for its latest part including the start offset.
std::unique_ptr<Synth> oneShot(double seconds, std::uint64_t seed)
{
    return std::make_unique<Synth>(seconds, false, seed);
}

std::unique_ptr<Synth> click()
{
    auto s = oneShot(0.09, 1);
    s->add(Tone{0, 0.05, 1900, 1500, 0.6, 0.001, 70, Wave::Sine});
    s->add(Noise{0, 0.02, 0.4, 0.001, 200, 6000, 1500});
    s->finish(loudnessOf(SoundKind::Interface));
    return s;
}

std::unique_ptr<Synth> woodKnock()
{
    auto s = oneShot(0.32, 2);
    s->add(Tone{0, 0.25, 420, 400, 0.6, 0.001, 28, Wave::Sine});
    s->add(Tone{0, 0.2, 690, 660, 0.35, 0.001, 40, Wave::Triangle});
    s->add(Tone{0.05, 0.2, 410, 395, 0.3, 0.001, 35, Wave::Sine});
    s->add(Noise{0, 0.06, 0.5, 0.001, 60, 3000, 400});
    s->finish(loudnessOf(SoundKind::Impact));
    return s;
}

std::unique_ptr<Synth> barrelThud()
{
    auto s = oneShot(0.5, 3);
    s->add(Tone{0, 0.45, 120, 80, 0.8, 0.002, 9, Wave::Sine});
    s->add(Tone{0, 0.3, 240, 200, 0.25, 0.002, 14, Wave::Triangle});
    s->add(Noise{0, 0.12, 0.4, 0.001, 25, 900, 60});
    s->finish(loudnessOf(SoundKind::Impact));
    return s;
}

// The main tone drops from 180 to 62 within the hit, which gives the skin its falling thump; the
// noise supplies the attack.
std::unique_ptr<Synth> drum()
{
    auto s = oneShot(0.6, 4);
    s->add(Tone{0, 0.55, 180, 62, 0.9, 0.001, 7, Wave::Sine});
    s->add(Noise{0, 0.2, 0.45, 0.001, 18, 5000, 600});
    s->add(Tone{0, 0.3, 330, 300, 0.15, 0.001, 12, Wave::Triangle});
    s->finish(loudnessOf(SoundKind::Impact));
    return s;
}

std::unique_ptr<Synth> tyreSqueak()
{
    auto s = oneShot(0.4, 5);
    // The second tone runs at exactly twice the pitch of the first, with the same wobble settings,
    // so the two glide together as one squeak. Change their frequencies as a pair. The low tone
    // below them is the bump.
    s->add(Tone{0, 0.3, 950, 1250, 0.35, 0.01, 4, Wave::Saw, 28, 0.03});
    s->add(Tone{0, 0.3, 1900, 2500, 0.1, 0.01, 5, Wave::Sine, 28, 0.03});
    s->add(Tone{0, 0.2, 90, 70, 0.6, 0.002, 15, Wave::Sine});
    s->finish(loudnessOf(SoundKind::Impact));
    return s;
}

std::unique_ptr<Synth> trianglePing()
{
    auto s = oneShot(1.4, 6);
    // Each partial holds its pitch. The ratios to 2640 are 0.5, 1.5 and about 2.2, and the last
    // one, not being a simple ratio, gives the metallic ring. Only 1320 falls under the 2000 limit
    // and gets the lower level of 0.15.
    for (double f : {2640.0, 3960.0, 5830.0, 1320.0})
        s->add(Tone{0, 1.35, f, f, f > 2000 ? 0.25 : 0.15, 0.001, 3.5, Wave::Sine});
    s->add(Noise{0, 0.01, 0.2, 0.001, 200, 8000, 3000});
    s->finish(loudnessOf(SoundKind::Impact));
    return s;
}

// pitch multiplies both ends of the rising tone, so its shape is kept: 1.25 gives 1125 to 2125
// instead of 900 to 1700. The noise tick stays the same.
std::unique_ptr<Synth> dropPlip(double pitch, std::uint64_t seed)
{
    auto s = oneShot(0.18, seed);
    s->add(Tone{0, 0.12, 900 * pitch, 1700 * pitch, 0.6, 0.002, 22, Wave::Sine});
    s->add(Noise{0, 0.03, 0.2, 0.001, 80, 6000, 1200});
    s->finish(loudnessOf(SoundKind::Drop));
    return s;
}

// size must be above zero because it is a divisor. At 0.8 the first noise gets 8 / 0.8 = 10 and
// 5000 * 0.8 = 4000, and the tone runs from 875 to 375; the second noise does not change with it.
std::unique_ptr<Synth> splash(double size, std::uint64_t seed)
{
    auto s = oneShot(0.45, seed);
    s->add(Noise{0, 0.42, 0.7, 0.004, 8 / size, 5000 * size, 500});
    s->add(Noise{0.03, 0.25, 0.4, 0.002, 14, 9000, 2500});
    s->add(Tone{0, 0.12, 700 / size, 300 / size, 0.3, 0.002, 25, Wave::Sine});
    s->finish(loudnessOf(SoundKind::Splash));
    return s;
}

// A long falling whistle followed by a thud. The thud starts at 0.82, just before the whistle ends
// at 0.85, so there is no gap between them. pitch shifts the whistle alone: 0.8 gives 960 down to
// 200.
std::unique_ptr<Synth> fallWhistle(double pitch, std::uint64_t seed)
{
    auto s = oneShot(1.0, seed);
    s->add(Tone{0, 0.85, 1200 * pitch, 250 * pitch, 0.5, 0.02, 0.8, Wave::Sine, 6, 0.01});
    s->add(Tone{0.82, 0.15, 120, 60, 0.6, 0.002, 20, Wave::Sine});
    s->finish(loudnessOf(SoundKind::Egg));
    return s;
}

// The egg's little voice: a vowel-like tone with a pitch contour.
std::unique_ptr<Synth> voice(double f0, double f1, double seconds, double vib, std::uint64_t seed)
{
    // The extra 0.05 seconds leave a short tail after the tones end.
    auto s = oneShot(seconds + 0.05, seed);
    s->add(Tone{0, seconds, f0, f1, 0.5, 0.02, 2, Wave::Triangle, 7, vib});
    // Second and third harmonics of the tone above, at falling levels. They share its contour and
    // wobble, so the three are heard as one voice; a starting pitch of 520 adds 1040 and 1560.
    s->add(Tone{0, seconds, f0 * 2, f1 * 2, 0.18, 0.02, 3, Wave::Sine, 7, vib});
    s->add(Tone{0, seconds, f0 * 3, f1 * 3, 0.08, 0.02, 4, Wave::Sine, 7, vib});
    s->finish(loudnessOf(SoundKind::Egg));
    return s;
}

// Notes are semitone offsets from base, so {0, 4, 7, 12} on 72 plays 72, 76, 79 and 84. The last
// note starts one step before notes.size() * step and lasts 0.8 seconds, so it ends one step
// before the buffer does.
std::unique_ptr<Synth> jingle(const std::vector<double>& notes, double step, double base, std::uint64_t seed)
{
    auto s = oneShot(notes.size() * step + 0.8, seed);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const double f = midiHz(base + notes[i]);
        const bool last = i + 1 == notes.size();
        // Earlier notes last 1.6 steps and overlap the next one, which ties the tune together.
        // Only the last note is held, with a slower fade and a slight wobble.
        s->add(Tone{i * step, last ? 0.8 : step * 1.6, f, f, 0.4, 0.005, last ? 2.5 : 5, Wave::Triangle,
                    last ? 5.0 : 0.0, last ? 0.006 : 0.0});
        s->add(Tone{i * step, last ? 0.8 : step * 1.4, f * 2, f * 2, 0.1, 0.005, 6, Wave::Sine});
    }
    s->finish(loudnessOf(SoundKind::Outcome));
    return s;
}

std::unique_ptr<Synth> lose()
{
    auto s = oneShot(1.7, 20);
    const double notes[] = {67, 66, 65, 64};
    for (int i = 0; i < 4; ++i) {
        const double f = midiHz(notes[i]);
        const bool last = i == 3;
        // Three short notes step down by semitones and the fourth sags as it sounds: a factor of
        // 0.94 is about one more semitone.
        s->add(Tone{i * 0.32, last ? 0.9 : 0.3, f, last ? f * 0.94 : f, 0.45, 0.01, last ? 1.2 : 3, Wave::Square, 5.5,
                    last ? 0.02 : 0.008});
    }
    s->finish(loudnessOf(SoundKind::Outcome));
    return s;
}

// Calls start 0.38 seconds apart and last 0.26, leaving 0.12 of silence between them. Three calls
// make a buffer of 1.34 seconds, with the last call ending at 1.02.
std::unique_ptr<Synth> caw(int calls, std::uint64_t seed)
{
    auto s = oneShot(calls * 0.38 + 0.2, seed);
    for (int i = 0; i < calls; ++i) {
        const double t = i * 0.38;
        s->add(Tone{t, 0.26, 760, 560, 0.45, 0.01, 3, Wave::Saw, 35, 0.05});
        s->add(Tone{t, 0.26, 1520, 1150, 0.2, 0.01, 4, Wave::Square, 35, 0.05});
        s->add(Noise{t, 0.26, 0.3, 0.01, 6, 3500, 900});
    }
    s->finish(loudnessOf(SoundKind::Crow));
    return s;
}

std::unique_ptr<Synth> explosion()
{
    auto s = oneShot(1.6, 30);
    // Three layers: a long low rumble, a brighter burst for the first 0.4 seconds and a sinking
    // bass tone.
    s->add(Noise{0, 1.55, 1.0, 0.004, 2.8, 900, 30});
    s->add(Noise{0, 0.4, 0.6, 0.002, 8, 5000, 300});
    s->add(Tone{0, 0.8, 90, 35, 0.9, 0.002, 4, Wave::Sine});
    s->finish(loudnessOf(SoundKind::Blast));
    return s;
}

std::unique_ptr<Synth> releaseWhoosh()
{
    auto s = oneShot(0.28, 31);
    s->add(Noise{0, 0.25, 0.5, 0.08, 10, 2500, 400});
    s->add(Tone{0.02, 0.16, 300, 600, 0.25, 0.02, 8, Wave::Sine});
    s->finish(loudnessOf(SoundKind::Interface));
    return s;
}

std::unique_ptr<Synth> refusal()
{
    // Two flat buzzes, the second lower and 0.02 seconds after the first has ended, so they are
    // heard as separate.
    auto s = oneShot(0.45, 32);
    s->add(Tone{0, 0.16, 220, 210, 0.5, 0.003, 4, Wave::Square});
    s->add(Tone{0.18, 0.22, 165, 155, 0.5, 0.003, 4, Wave::Square});
    s->finish(loudnessOf(SoundKind::Interface));
    return s;
}

std::unique_ptr<Synth> sparkle()
{
    auto s = oneShot(1.0, 33);
    const double notes[] = {72, 76, 79, 84, 88, 91};
    for (int i = 0; i < 6; ++i) {
        const double f = midiHz(notes[i]);
        s->add(Tone{i * 0.07, 0.6, f, f, 0.3, 0.002, 6, Wave::Sine});
        // A factor of 2.01 puts this partial slightly above the octave, which keeps it from
        // blending fully with the note. The last of the six notes starts at 0.35 and ends at 0.95,
        // within the one second buffer.
        s->add(Tone{i * 0.07, 0.4, f * 2.01, f * 2.01, 0.08, 0.002, 9, Wave::Sine});
    }
    s->finish(loudnessOf(SoundKind::Interface));
    return s;
}

std::unique_ptr<Synth> boing()
{
    auto s = oneShot(0.45, 34);
    // Both tones rise by the same ratio, the second an octave up, so the spring keeps its colour
    // while its pitch climbs.
    s->add(Tone{0, 0.4, 180, 520, 0.6, 0.003, 5, Wave::Sine, 16, 0.08});
    s->add(Tone{0, 0.4, 360, 1040, 0.15, 0.003, 6, Wave::Triangle, 16, 0.08});
    s->finish(loudnessOf(SoundKind::Impact));
    return s;
}

// A looping tune: chords, a bass line, a melody from a seeded pentatonic walk and light drums.
std::unique_ptr<Synth> music(int root, const std::vector<int>& chords, double bpm, Wave lead, std::uint64_t seed)
{
    // The loop is rounded to whole beats and its length is beats * beat, not exactly kLoopSeconds,
    // so the end meets the start on the beat. At 120 bpm a beat is 0.5 seconds.
    const double beat = 60.0 / bpm;
    const int beats = static_cast<int>(std::lround(SoundBank::kLoopSeconds / beat));
    auto s = std::make_unique<Synth>(beats * beat, true, seed);
    Rng rng(seed);
    const int scale[] = {0, 2, 4, 7, 9, 12, 14, 16};
    // Integer division drops a partial bar, so the tempo should give a multiple of four beats: 48
    // beats make 12 bars, while 50 would also make 12 and leave two beats without notes.
    const int bars = beats / 4;
    std::vector<int> phrase(16);
    int pos = 3;
    for (int& n : phrase) {
        // The cast truncates towards zero, so a draw of -1.7 moves one step down and 2.9 moves two
        // up. Clamping to 0..7 keeps pos a valid index into the eight scale notes.
        pos = std::max(0, std::min(7, pos + static_cast<int>(rng.range(-2.0, 2.99))));
        // -1 marks a rest. The walk has already moved at this point, so a rest still affects the
        // next note. Adding or reordering draws changes the whole tune for a given seed.
        n = rng.next() < 0.2 ? -1 : scale[pos];
    }
    for (int bar = 0; bar < bars; ++bar) {
        // Chords repeat in a cycle, one per bar: with four chords, bar 5 uses entry 1. The list
        // must not be empty, as its size is the divisor.
        const int chord = chords[static_cast<std::size_t>(bar) % chords.size()];
        const double t0 = bar * 4 * beat;
        // Chord pad.
        for (int k : {0, 4, 7}) {
            // Chords built on 9, 2 and 4 get a minor third so that they stay in the major key of
            // root. With root 60 and chord 9 the third is 84; a major third would be 85, outside
            // that key.
            const int third = (k == 4 && (chord == 9 || chord == 2 || chord == 4)) ? 3 : k;
            const double f = midiHz(root + 12 + chord + third);
            s->add(Tone{t0, 4 * beat, f, f, 0.07, 0.08, 0.4, Wave::Triangle, 4, 0.003, 0.3});
        }
        // Bass on every beat.
        for (int b = 0; b < 4; ++b) {
            // Beats alternate between the chord's root and the fifth above it: root 60 with chord
            // 0 plays 48, 55, 48, 55.
            const double f = midiHz(root - 12 + chord + ((b % 2) ? 7 : 0));
            s->add(Tone{t0 + b * beat, beat * 0.9, f, f, 0.28, 0.005, 3, Wave::Sine});
        }
        // Drums: kick on 1 and 3, a soft snare on 2 and 4, hats on the eighths.
        for (int b = 0; b < 4; ++b) {
            const double t = t0 + b * beat;
            if (b % 2 == 0)
                s->add(Tone{t, 0.18, 130, 48, 0.5, 0.001, 14, Wave::Sine});
            else
                s->add(Noise{t, 0.14, 0.18, 0.001, 22, 4000, 900});
            s->add(Noise{t, 0.04, 0.06, 0.001, 90, 9000, 5000});
            s->add(Noise{t + beat / 2, 0.04, 0.05, 0.001, 90, 9000, 5000});
        }
        // Melody: two bars of the phrase per bar pair, shifted with the chord.
        for (int e = 0; e < 8; ++e) {
            // The 16 entries are eighth notes covering two bars: even bars read 0..7 and odd bars
            // 8..15. The pitch comes from root and the phrase alone, so the tune repeats every two
            // bars whatever the chord.
            const int n = phrase[static_cast<std::size_t>((bar % 2) * 8 + e)];
            if (n < 0) continue;
            const double f = midiHz(root + 24 + n);
            s->add(Tone{t0 + e * beat / 2, beat * 0.6, f, f, 0.16, 0.01, 4, lead, 5, 0.004});
        }
    }
    s->finish(loudnessOf(SoundKind::Music));
    return s;
}

// Adds to a Synth owned by the caller and must run before its finish. Each chirp sweeps upwards
// from its own random start pitch. The shared generator is passed by reference, so every bird
// advances the sequence for the next.
void bird(Synth& s, double t, double f, int chirps, Rng& rng)
{
    for (int i = 0; i < chirps; ++i) {
        const double ft = f * rng.range(0.9, 1.15);
        s.add(Tone{t + i * 0.11, 0.08, ft, ft * rng.range(1.2, 1.6), 0.12, 0.005, 10, Wave::Sine, 30, 0.02});
    }
}

std::unique_ptr<Synth> ambient(int kind)
{
    // The Synth and the placement of events have separate seeds: kind 2 uses 52 and 62. Without a
    // beat to respect, the length is exactly kLoopSeconds. Any kind other than 0 and 1 gives the
    // evening.
    auto s = std::make_unique<Synth>(SoundBank::kLoopSeconds, true, 50 + static_cast<std::uint64_t>(kind));
    Rng rng(60 + static_cast<std::uint64_t>(kind));
    if (kind == 0) {
        // Meadow: a soft wind and birds.
        s->noiseBed(0.18, 500, 60, 3, 0.6);
        for (int i = 0; i < 14; ++i)
            bird(*s, rng.range(0, SoundBank::kLoopSeconds), rng.range(2200, 3600),
                 2 + static_cast<int>(rng.range(0, 4)), rng);
    } else if (kind == 1) {
        // A brook: bubbling water over a steady rush.
        s->noiseBed(0.22, 1800, 250, 4, 0.2);
        for (int i = 0; i < 90; ++i) {
            const double f = rng.range(500, 1400);
            // Braced initialisers are evaluated from left to right, so the start time is always
            // drawn before the upward sweep.
            s->add(Tone{rng.range(0, SoundBank::kLoopSeconds), 0.05, f, f * rng.range(1.3, 1.9), 0.05, 0.004, 30,
                        Wave::Sine});
        }
        for (int i = 0; i < 5; ++i) bird(*s, rng.range(0, SoundBank::kLoopSeconds), rng.range(2600, 3400), 3, rng);
    } else {
        // Evening: crickets and a low breeze.
        s->noiseBed(0.14, 350, 40, 2, 0.7);
        // Adding 0.8 repeatedly builds up rounding error; the margin of 0.01 stops a sum just
        // short of the loop's end from starting an extra group there. Within a group, three chirps
        // are answered from 0.37 on, and the last ends at 0.505, well before the next group.
        for (double t = 0; t < SoundBank::kLoopSeconds - 0.01; t += 0.8) {
            for (int k = 0; k < 3; ++k) s->add(Tone{t + k * 0.05, 0.035, 4300, 4300, 0.05, 0.003, 20, Wave::Sine});
            for (int k = 0; k < 3; ++k)
                s->add(Tone{t + 0.37 + k * 0.05, 0.035, 3900, 3900, 0.035, 0.003, 20, Wave::Sine});
        }
    }
    s->finish(loudnessOf(SoundKind::Ambience));
    return s;
}

const std::map<std::string, Maker>& makers()
{
    // Built once, on the first call, and it holds functions and not finished sounds. Keys must
    // match the manifest names exactly, including case and extension; the extension also decides
    // in ResourceGenerator::run whether the samples are stored as WAV or mp3.
    static const std::map<std::string, Maker> table = {
        {"click.mp3", click},
        {"woodBox.mp3", woodKnock},
        {"bochkaD.mp3", barrelThud},
        {"drum.mp3", drum},
        {"koleso.mp3", tyreSqueak},
        {"tringl.mp3", trianglePing},
        {"rain_0.mp3", [] { return dropPlip(1.0, 7); }},
        {"rain_1.mp3", [] { return dropPlip(1.25, 8); }},
        {"smash_00.wav", [] { return splash(1.0, 9); }},
        {"smash_01.wav", [] { return splash(0.8, 10); }},
        {"smash_02.wav", [] { return splash(1.2, 11); }},
        {"drop_00.mp3", [] { return fallWhistle(1.0, 12); }},
        {"drop_01.mp3", [] { return fallWhistle(0.8, 13); }},
        {"say_0.mp3", [] { return voice(520, 700, 0.32, 0.02, 14); }},
        {"say_1.mp3", [] { return voice(600, 450, 0.4, 0.03, 15); }},
        {"Au_0.mp3", [] { return voice(880, 520, 0.3, 0.01, 16); }},
        {"Au_1.mp3", [] { return voice(760, 430, 0.34, 0.02, 17); }},
        {"Au_2.mp3", [] { return voice(990, 640, 0.26, 0.015, 18); }},
        {"Au_3.mp3", [] { return voice(620, 980, 0.36, 0.02, 19); }},
        {"Au_4.mp3", [] { return voice(700, 380, 0.42, 0.04, 21); }},
        {"win_0.mp3",
         [] {
             return jingle({0, 4, 7, 12}, 0.14, 72, 22);
         }},
        {"win_1.mp3",
         [] {
             return jingle({0, 2, 4, 7, 9, 12}, 0.11, 74, 23);
         }},
        {"win_2.mp3",
         [] {
             return jingle({7, 4, 7, 12, 16}, 0.13, 69, 24);
         }},
        {"lose_0.mp3", lose},
        {"cloud_3.mp3", [] { return caw(3, 25); }},
        {"bird-crash.mp3", [] { return caw(1, 26); }},
        {"bomb.mp3", explosion},
        {"release.mp3", releaseWhoosh},
        {"sound11.mp3", refusal},
        {"bringProp.wav", sparkle},
        {"orangeJump.mp3", boing},
        {"menuBg.mp3",
         [] {
             return music(60, {0, 7, 9, 5}, 120, Wave::Triangle, 40);
         }},
        {"bg_00.mp3",
         [] {
             return music(62, {0, 5, 7, 5}, 110, Wave::Square, 41);
         }},
        {"bg_01.mp3",
         [] {
             return music(57, {0, 9, 5, 7}, 100, Wave::Triangle, 42);
         }},
        {"bgsound_00.mp3", [] { return ambient(0); }},
        {"bgsound_01.mp3", [] { return ambient(1); }},
        {"bgsound_02.mp3", [] { return ambient(2); }},
    };
    return table;
}

} // namespace

std::unique_ptr<Synth> SoundBank::make(const std::string& name)
{
    auto it = makers().find(name);
    // An unknown name gives null, which the caller has to test. Each successful call synthesises
    // the sound anew and hands ownership to the caller.
    return it == makers().end() ? nullptr : it->second();
}

} // namespace resgen
