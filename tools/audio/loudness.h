// Loudness measurement of rendered sound: integrated loudness after EBU R128 (K-weighted,
// gated mean square, in LUFS) and a true-peak estimate from 4× oversampling. The music
// and the effects are levelled with it, and the tests check the written files with it.
#pragma once

#include <string>
#include <vector>

#include "dsp.h"

namespace audio {

// Integrated loudness in LUFS of one or more equally long channels (each weighted 1, so
// a stereo pair of one signal reads 3 LU above either channel alone). 400 ms blocks every
// 100 ms, gated at -70 LUFS and 10 LU under the mean of the blocks above it. A sound
// shorter than one block is measured as one block of its own length. Silence, or
// everything under the gate, gives -infinity.
double integratedLoudness(const std::vector<const Samples*>& channels);

// The highest level in dBTP between the samples as well as on them, estimated by 4×
// oversampling; -infinity for silence.
double truePeakDb(const Samples& s);
inline double truePeakDb(const Stereo& s) {
    const double left = truePeakDb(s.left), right = truePeakDb(s.right);
    return left > right ? left : right;
}

// "-16.0 LUFS  -2.3 dBTP  92.90 s": loudness, true peak and length of equally long
// channels, for the review lists in the contact folder.
std::string describeLevel(const std::vector<const Samples*>& channels);

}  // namespace audio
