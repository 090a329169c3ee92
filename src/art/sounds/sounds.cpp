/*
 * Synthesises the sound effects from sines and noise, with no recordings. A sound's function fills
 * a static local on its first call: a lambda shapes the samples, mixes them and passes them to
 * Make, and later calls return the same shared clip, so a change to a clip reaches everyone who
 * holds it. The language makes that first initialisation thread-safe. The noise generators have
 * fixed seeds, so a sound does not change from run to run. One-shot sounds are faded at their
 * ends, while loops go through CloseLoop instead.
 */
#include "art/sounds/sounds.h"

#include <cmath>
#include <string>

#include "art/sounds/synth.h"

namespace filiz::sounds {
namespace {

using namespace synth;

// Fades first and normalises after, so that `peak` holds for what is left after the fade. A loop
// is not faded, as that would put a dip in it at each repeat; its seam must be closed before it
// comes here.
engine::AudioClipPtr Make(std::string name, std::vector<float> samples, float peak, bool loop) {
    if (!loop) FadeEnds(samples);
    Normalize(samples, peak);
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = kRate;
    clip->samples = std::move(samples);
    clip->loop = loop;
    return clip;
}

float Time(size_t i) {
    return static_cast<float>(i) / kRate;
}

// A bell-like strike: a partial series that is not quite harmonic, the high ones dying first.
std::vector<float> Bell(float hz, float seconds) {
    static const float kPartials[][2] = {{1.0f, 1.0f}, {2.0f, 0.35f}, {2.76f, 0.25f}, {5.4f, 0.08f}};
    std::vector<float> out(Samples(seconds));
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = Time(i);
        float s = 0;
        // The decay time is divided by the partial's ratio: in a bell of 0.9 seconds the 5.4
        // partial gets 0.17. That partial must also stay below half of kRate, or it folds back as
        // a false tone; for a bell at 2093 Hz it lies at 11302 Hz.
        for (auto [ratio, gain] : kPartials)
            s += gain * Pluck(t, 0.003f, seconds / ratio) * std::sin(kTau * hz * ratio * t);
        out[i] = s;
    }
    return out;
}

// A soft reed for the fanfare: odd harmonics falling away, with a gentle swell.
std::vector<float> Reed(float hz, float seconds) {
    // The pitch wavers five times a second by 0.4 percent, about 2 Hz either way at C5.
    std::vector<float> note = Harmonic(seconds, [hz](float t) { return hz * (1 + 0.004f * std::sin(kTau * 5 * t)); },
                                       {1.0f, 0.15f, 0.3f, 0.05f, 0.12f, 0.02f, 0.05f});
    for (size_t i = 0; i < note.size(); ++i) {
        const float t = Time(i);
        // Rises over 0.02 seconds and falls over the last 0.08, so a note needs at least 0.1
        // seconds to reach full level. Without the ramps each note would click where it starts and
        // stops inside the fanfare.
        note[i] *= std::min(1.0f, t / 0.02f) * std::min(1.0f, (seconds - t) / 0.08f);
    }
    return note;
}

}  // namespace

engine::AudioClipPtr Click() {
    static const auto clip = [] {
        Noise noise(1);
        std::vector<float> x(Samples(0.05f));
        for (size_t i = 0; i < x.size(); ++i) {
            const float t = Time(i);
            // Tone and noise share one envelope, so the noise roughens the strike and dies with
            // it.
            x[i] = Pluck(t, 0.001f, 0.03f) * (std::sin(kTau * 1800 * t) + 0.3f * noise.White());
        }
        LowPass(x, 6000);
        return Make("click", x, 0.45f, false);
    }();
    return clip;
}

engine::AudioClipPtr Chime() {
    static const auto clip = [] {
        // Starts empty and relies on Mix to lengthen it. The second bell enters at 0.09 seconds
        // while the first still rings, so the clip lasts 0.99.
        std::vector<float> x;
        Mix(x, Bell(1318.5f, 0.9f));                        // E6
        Mix(x, Bell(1975.5f, 0.9f), Samples(0.09f), 0.8f);  // B6
        return Make("chime", x, 0.6f, false);
    }();
    return clip;
}

engine::AudioClipPtr Fanfare() {
    static const auto clip = [] {
        // C5 E5 G5, then a held C major chord.
        std::vector<float> x;
        const float notes[] = {523.25f, 659.25f, 783.99f};
        // Notes of 0.16 seconds start every 0.14, so each one's fall overlaps the next one's rise
        // and the run has no holes.
        for (int k = 0; k < 3; ++k) Mix(x, Reed(notes[k], 0.16f), Samples(0.14f * k));
        // The chord enters at 0.42 = 3 * 0.14, on the beat after the third note. Four voices add
        // up to more than one, which the normalising in Make brings back to the peak.
        for (float hz : {523.25f, 659.25f, 783.99f, 1046.5f}) Mix(x, Reed(hz, 0.75f), Samples(0.42f), 0.6f);
        Mix(x, Bell(2093.0f, 0.8f), Samples(0.42f), 0.25f);
        LowPass(x, 5000);
        return Make("fanfare", x, 0.7f, false);
    }();
    return clip;
}

engine::AudioClipPtr Footstep(int variant) {
    static const auto clips = [] {
        std::vector<engine::AudioClipPtr> out;
        for (int v = 0; v < kFootstepVariants; ++v) {
            // A seed for each variant, so the steps differ in their noise as well as in pitch.
            Noise noise(100 + v);
            // 0.88, 0.96, 1.04 and 1.12 for the first four variants. The 1.5 centres four of them
            // on 1; with another count the middle moves.
            const float pitch = 1.0f + 0.08f * static_cast<float>(v - 1.5f);
            std::vector<float> x(Samples(0.12f));
            for (size_t i = 0; i < x.size(); ++i) {
                const float t = Time(i);
                // The heel and then, a moment later and softer, the ball of the foot.
                const float env = Pluck(t, 0.002f, 0.05f) + 0.5f * Pluck(t - 0.025f, 0.002f, 0.04f);
                x[i] = env * (noise.White() + 0.8f * std::sin(kTau * 85 * pitch * t));
            }
            // Two passes in a row cut the highs more steeply than one. Both cutoffs follow the
            // pitch, so a higher step is also a brighter one.
            LowPass(x, 1400 * pitch);
            LowPass(x, 2000 * pitch);
            out.push_back(Make("footstep " + std::to_string(v + 1), x, 0.5f, false));
        }
        return out;
    }();
    // The remainder of a negative number is negative in C++, so the count is added and the
    // remainder taken again. With four variants, -1 gives 3 and 5 gives 1, and the index stays in
    // range for any argument.
    return clips[((variant % kFootstepVariants) + kFootstepVariants) % kFootstepVariants];
}

engine::AudioClipPtr Tap() {
    static const auto clip = [] {
        Noise noise(7);
        // Two seconds of stream and 0.25 more, the overlap that CloseLoop is given to hide the
        // seam. The two figures must match.
        std::vector<float> x(Samples(2.0f + 0.25f));
        for (float& v : x) v = noise.White();
        BandPass(x, 2400, 0.7f);
        LowPass(x, 5000);  // a stream, not a hiss
        // Bubbles: short rising whistles scattered through the stream.
        std::vector<float> bubbles(x.size());
        for (int b = 0; b < 40; ++b) {
            // Leaves room for a whole bubble after the start, so at + i stays inside the buffer
            // below.
            const size_t at = static_cast<size_t>(noise.Uniform() * (x.size() - Samples(0.03f)));
            const float hz = 700 + 900 * noise.Uniform();
            for (int i = 0; i < Samples(0.03f); ++i) {
                const float t = static_cast<float>(i) / kRate;
                // The factor (1 + 8 * t) is inside the phase, so the pitch heard is its
                // derivative, hz * (1 + 16 * t): a bubble at 700 Hz ends near 1036 after 0.03
                // seconds.
                bubbles[at + i] += Pluck(t, 0.002f, 0.025f) * std::sin(kTau * hz * (1 + 8 * t) * t);
            }
        }
        Mix(x, bubbles, 0, 0.25f);
        return Make("tap", CloseLoop(x, 0.25f), 0.4f, true);
    }();
    return clip;
}

engine::AudioClipPtr Drip() {
    static const auto clip = [] {
        std::vector<float> x(Samples(0.25f));
        double phase = 0;
        for (size_t i = 0; i < x.size(); ++i) {
            const float t = Time(i);
            // A drop rings upward in pitch as the little cavity it made closes.
            const float hz = 700 + 1100 * std::min(1.0f, t / 0.05f);
            // The phase is summed step by step because the pitch moves. With sin(kTau * hz * t)
            // the glide would be heard rising to 2900 Hz at 0.05 seconds and then dropping to
            // 1800.
            phase += kTau * hz / kRate;
            x[i] = Pluck(t, 0.001f, 0.12f) * static_cast<float>(std::sin(phase));
        }
        return Make("drip", x, 0.5f, false);
    }();
    return clip;
}

engine::AudioClipPtr Fire() {
    static const auto clip = [] {
        Noise noise(11);
        const float seconds = 3.0f, fold = 0.3f;
        std::vector<float> roar(Samples(seconds + fold));
        for (float& v : roar) v = noise.White();
        LowPass(roar, 300);
        LowPass(roar, 500);
        // The low-passes leave little of the noise, by an amount that depends on the cutoffs.
        // Setting the level here gives the crackles mixed in below a known balance against the
        // roar.
        Normalize(roar, 0.5f);
        // Crackles: tiny bright snaps at random.
        std::vector<float> crackle(roar.size());
        for (int c = 0; c < 70; ++c) {
            // The start leaves room for a full snap of 0.02 seconds before the buffer's end.
            const size_t at = static_cast<size_t>(noise.Uniform() * (roar.size() - Samples(0.02f)));
            const float gain = 0.3f + 0.7f * noise.Uniform();
            for (int i = 0; i < Samples(0.02f); ++i)
                crackle[at + i] += gain * Pluck(static_cast<float>(i) / kRate, 0.0005f, 0.008f) * noise.White();
        }
        // Filtered apart from the roar, before the two are mixed; a high-pass after the mix would
        // take the roar away.
        HighPass(crackle, 1500);
        Mix(roar, crackle, 0, 1.2f);
        return Make("fire", CloseLoop(roar, fold), 0.5f, true);
    }();
    return clip;
}

engine::AudioClipPtr Bees() {
    static const auto clip = [] {
        const float seconds = 3.0f, fold = 0.3f;
        std::vector<float> x;
        const std::vector<float> buzz = {1.0f, 0.7f, 0.55f, 0.4f, 0.3f, 0.22f, 0.15f, 0.1f, 0.07f, 0.05f};
        const float base[] = {205.0f, 232.0f, 251.0f};
        for (int b = 0; b < 3; ++b) {
            const float hz = base[b];
            // Each bee comes near and goes, a whole number of times a loop.
            auto bee = Harmonic(
                seconds + fold, [hz, b](float t) { return hz * (1 + 0.03f * std::sin(kTau * (0.7f + b) * t)); }, buzz);
            // Loudness swings between 0.2 and 1, one, two and three times in 3 seconds, so it
            // meets itself at the loop's end; adding b staggers the bees. The pitch wobble of 0.7,
            // 1.7 and 2.7 Hz does not fit the loop evenly, so that seam is left to CloseLoop.
            for (size_t i = 0; i < bee.size(); ++i)
                bee[i] *= 0.6f + 0.4f * std::sin(kTau * static_cast<float>(b + 1) / seconds * Time(i) + b);
            Mix(x, bee);
        }
        LowPass(x, 1800);
        return Make("bees", CloseLoop(x, fold), 0.3f, true);
    }();
    return clip;
}

engine::AudioClipPtr Hen() {
    static const auto clip = [] {
        std::vector<float> x;
        // Two quick clucks, then a longer one that rises.
        const float starts[] = {0.0f, 0.17f, 0.36f};
        const float lengths[] = {0.1f, 0.1f, 0.3f};
        for (int k = 0; k < 3; ++k) {
            const float len = lengths[k];
            // The share of the starting pitch reached at the end: the short clucks go from 420 to
            // 462 Hz, the long one to 588.
            const float lift = k == 2 ? 1.4f : 1.1f;
            auto cluck = Harmonic(len, [len, lift](float t) { return 420 * (1 + (lift - 1) * t / len); },
                                  {0.5f, 1.0f, 0.8f, 0.6f, 0.3f, 0.2f, 0.1f});
            for (size_t i = 0; i < cluck.size(); ++i) {
                const float t = Time(i);
                // Half a sine over the cluck, zero at both ends. Make fades only the ends of the
                // whole clip, so without this the clucks would click in the middle of it.
                cluck[i] *= std::sin(kTau / 2 * t / len);
            }
            BandPass(cluck, 1300, 0.9f);
            Mix(x, cluck, Samples(starts[k]));
        }
        return Make("hen", x, 0.6f, false);
    }();
    return clip;
}

engine::AudioClipPtr Cow() {
    static const auto clip = [] {
        const float len = 1.3f;
        // An arch on a slow fall: 105 Hz at the start, about 128 in the middle and 92 at the end.
        auto x = Harmonic(len, [len](float t) { return 105 + 30 * std::sin(kTau / 2 * t / len) - 10 * t; },
                          {1.0f, 0.8f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.15f, 0.1f, 0.08f, 0.05f});
        for (size_t i = 0; i < x.size(); ++i) {
            const float t = Time(i);
            x[i] *= std::min(1.0f, t / 0.2f) * std::min(1.0f, (len - t) / 0.3f);
        }
        LowPass(x, 900);
        return Make("cow", x, 0.7f, false);
    }();
    return clip;
}

engine::AudioClipPtr Sheep() {
    static const auto clip = [] {
        const float len = 0.8f;
        auto x = Harmonic(len, [](float t) { return 310 + 12 * std::sin(kTau * 6 * t); },
                          {1.0f, 0.9f, 0.7f, 0.5f, 0.4f, 0.25f, 0.15f, 0.1f});
        for (size_t i = 0; i < x.size(); ++i) {
            const float t = Time(i);
            // The bleat's flutter.
            const float flutter = 0.7f + 0.3f * std::sin(kTau * 22 * t);
            // The flutter runs between 0.4 and 1, so the voice trembles without breaking off, and
            // the ramps open it quickly and close it over the last 0.2 seconds.
            x[i] *= flutter * std::min(1.0f, t / 0.05f) * std::min(1.0f, (len - t) / 0.2f);
        }
        BandPass(x, 900, 0.8f);
        return Make("sheep", x, 0.6f, false);
    }();
    return clip;
}

engine::AudioClipPtr Bird() {
    static const auto clip = [] {
        std::vector<float> x;
        const float starts[] = {0.0f, 0.12f, 0.24f, 0.45f};
        for (int k = 0; k < 4; ++k) {
            const float len = k == 3 ? 0.16f : 0.08f;
            std::vector<float> chirp(Samples(len));
            double phase = 0;
            for (size_t i = 0; i < chirp.size(); ++i) {
                const float t = Time(i);
                // Three short chirps rise from 3000 to 4800 Hz and the last, twice as long, falls
                // from 4200 to 2700.
                const float hz = k == 3 ? 4200 - 1500 * t / len : 3000 + 1800 * t / len;
                // Summed for the moving pitch, as in Drip. The phase starts again at zero for each
                // chirp, which is silent there anyway under its half-sine envelope.
                phase += kTau * hz / kRate;
                chirp[i] = std::sin(kTau / 2 * t / len) * static_cast<float>(std::sin(phase));
            }
            Mix(x, chirp, Samples(starts[k]));
        }
        return Make("bird", x, 0.45f, false);
    }();
    return clip;
}

engine::AudioClipPtr Fox() {
    static const auto clip = [] {
        std::vector<float> x;
        // Two barks that fall in pitch, roughened with a little noise.
        Noise noise(7);
        for (int k = 0; k < 2; ++k) {
            const float len = 0.16f;
            auto bark = Harmonic(len, [len](float t) { return 520 - 180 * t / len; },
                                 {0.6f, 1.0f, 0.7f, 0.5f, 0.35f, 0.2f, 0.1f});
            for (size_t i = 0; i < bark.size(); ++i) {
                const float t = Time(i);
                // The noise is added before the envelope, so the roughness fades with the bark.
                // Both barks draw on one generator and so do not repeat each other exactly.
                bark[i] = (bark[i] + 0.25f * noise.White()) * Pluck(t, 0.012f, 0.09f);
            }
            BandPass(bark, 1100, 0.7f);
            Mix(x, bark, Samples(k * 0.32f));
        }
        return Make("fox", x, 0.55f, false);
    }();
    return clip;
}

engine::AudioClipPtr Stork() {
    static const auto clip = [] {
        // A run of dry knocks that speeds up and slows again, as the bill claps.
        std::vector<float> x(Samples(1.1f));
        Noise noise(11);
        float at = 0;
        // `at` grows by at least 0.05, so the loop ends after 20 knocks at most. The last one
        // starts before 1.0 and lasts 0.03, which fits the 1.1 seconds set aside.
        for (int k = 0; at < 1.0f; ++k) {
            std::vector<float> knock(Samples(0.03f));
            for (size_t i = 0; i < knock.size(); ++i) {
                const float t = Time(i);
                knock[i] = (0.6f * std::sin(kTau * 900 * t) + 0.4f * noise.White()) * Pluck(t, 0.001f, 0.008f);
            }
            Mix(x, knock, Samples(at));
            // The gap to the next knock, from 0.05 to 0.09 seconds: 0.05 after the first, widest
            // after the fifth (k = 4) and back to 0.05 near k = 9.
            at += 0.05f + 0.04f * std::abs(std::sin(static_cast<float>(k) * 0.35f));
        }
        BandPass(x, 1400, 0.8f);
        return Make("stork", x, 0.5f, false);
    }();
    return clip;
}

engine::AudioClipPtr Squirrel() {
    static const auto clip = [] {
        std::vector<float> x;
        for (int k = 0; k < 7; ++k) {
            const float len = 0.05f;
            std::vector<float> chirr(Samples(len));
            double phase = 0;
            for (size_t i = 0; i < chirr.size(); ++i) {
                const float t = Time(i);
                // Falls from 2600 to 1700 Hz within each chirr of 0.05 seconds. A new one starts
                // every 0.075, so 0.025 of silence keeps them apart.
                phase += kTau * (2600 - 900 * t / len) / kRate;
                chirr[i] = std::sin(kTau / 2 * t / len) * static_cast<float>(std::sin(phase));
            }
            Mix(x, chirr, Samples(k * 0.075f));
        }
        return Make("squirrel", x, 0.4f, false);
    }();
    return clip;
}

engine::AudioClipPtr Hedgehog() {
    static const auto clip = [] {
        // Three soft snuffles of breathy noise and a small squeak at the end.
        std::vector<float> x(Samples(0.9f));
        Noise noise(5);
        for (int k = 0; k < 3; ++k) {
            std::vector<float> sniff(Samples(0.12f));
            // The half sine spans the same 0.12 seconds as the buffer, so a sniff swells and dies
            // to nothing; the two lengths must change together.
            for (size_t i = 0; i < sniff.size(); ++i) sniff[i] = noise.White() * std::sin(kTau / 2 * Time(i) / 0.12f);
            BandPass(sniff, 1800, 1.2f);
            Mix(x, sniff, Samples(k * 0.2f));
        }
        // Climbs from 2200 to 2500 Hz in its 0.1 seconds. It enters at 0.72, after 0.2 of silence
        // behind the last sniff, and ends within the 0.9 set aside.
        auto squeak = Harmonic(0.1f, [](float t) { return 2200 + 3000 * t; }, {1.0f, 0.3f});
        for (size_t i = 0; i < squeak.size(); ++i) squeak[i] *= 0.4f * std::sin(kTau / 2 * Time(i) / 0.1f);
        Mix(x, squeak, Samples(0.72f));
        return Make("hedgehog", x, 0.4f, false);
    }();
    return clip;
}

// Calling this builds every clip that has not been asked for yet, so it can take the cost of
// synthesis up front. The list is kept by hand: a new sound must be added to it, while new
// footstep variants are picked up by the count.
std::vector<engine::AudioClipPtr> All() {
    std::vector<engine::AudioClipPtr> all = {Click(), Chime(), Fanfare(), Tap(), Drip(),  Fire(),     Bees(),    Hen(),
                                             Cow(),   Sheep(), Bird(),    Fox(), Stork(), Squirrel(), Hedgehog()};
    for (int v = 0; v < kFootstepVariants; ++v) all.push_back(Footstep(v));
    return all;
}

}  // namespace filiz::sounds
