#pragma once

#include <string>

namespace engine {

// One layer of a synthesised sound: an oscillator with an envelope, played either once (a tone that
// may sweep) or as a sequence of notes in time with the sound's tempo.
struct SynthVoice {
    std::string wave = "sine";  // sine, square, triangle, saw, noise
    float volume = 1;

    // A single tone: starts `start` seconds in and lasts `length` seconds, release included (0: to the
    // end of the sound). With `freqEnd` above 0 the pitch glides there over the tone.
    float start = 0;
    float length = 0;
    float freq = 440;  // Hz; for noise, how often a new random value is drawn
    float freqEnd = 0;

    // A sequence: tokens of `step` beats each, separated by spaces. "C4", "F#3", "Bb5" play a note,
    // "C4+E4+G4" a chord, "x" the voice's own freq, "-" holds the note before, "." rests and "|" is
    // only for the eye. A sequence shorter than the sound repeats. freqEnd / freq then scales each
    // note's glide.
    std::string notes;
    float step = 0.5f;
    float gate = 0.85f;  // share of its steps a note holds before it is released

    // Envelope, seconds and the sustain level 0..1.
    float attack = 0.005f;
    float decay = 0.08f;
    float sustain = 0.6f;
    float release = 0.05f;

    float duty = 0.5f;       // square: share of the period that is high
    float vibratoRate = 0;   // Hz
    float vibratoDepth = 0;  // semitones
    float lowpass = 0;       // cut-off Hz; 0: none

    template <class V>
    void Fields(V& v) {
        v("wave", wave);
        v("volume", volume);
        v("start", start);
        v("length", length);
        v("freq", freq);
        v("freqEnd", freqEnd);
        v("notes", notes);
        v("step", step);
        v("gate", gate);
        v("attack", attack);
        v("decay", decay);
        v("sustain", sustain);
        v("release", release);
        v("duty", duty);
        v("vibratoRate", vibratoRate);
        v("vibratoDepth", vibratoDepth);
        v("lowpass", lowpass);
    }
};

}  // namespace engine
