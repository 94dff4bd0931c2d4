// Reads a raw recording of 32-bit float samples (as SDL's "disk" audio driver writes a float device)
// and prints how loud it gets: the peak, how many samples reach a level, and the longest run of equal
// samples at the top on one of CHANNELS speakers (a wave cut flat). Exits 2 when it cannot read it.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: pcm_peaks FILE CHANNELS LEVEL\n");
        return 2;
    }
    std::FILE* file = std::fopen(argv[1], "rb");
    if (!file) {
        std::fprintf(stderr, "pcm_peaks: cannot open %s\n", argv[1]);
        return 2;
    }
    const size_t channels = static_cast<size_t>(std::max(1, std::atoi(argv[2])));
    const double level = std::atof(argv[3]);
    std::vector<float> samples;
    float buffer[4096];
    for (size_t n; (n = std::fread(buffer, sizeof(float), 4096, file)) > 0;)
        samples.insert(samples.end(), buffer, buffer + n);
    std::fclose(file);
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    size_t reaching = 0, longestRun = 0;
    std::vector<size_t> run(channels, 0);  // each speaker's equal samples at the top so far
    for (size_t i = 0; i < samples.size(); ++i) {
        const float magnitude = std::fabs(samples[i]);
        reaching += magnitude >= level ? 1 : 0;
        size_t& mine = run[i % channels];
        mine =
            i >= channels && magnitude >= 0.99f * peak && samples[i] == samples[i - channels] ? mine + 1 : 0;
        longestRun = std::max(longestRun, mine);
    }
    std::printf("samples %zu peak %.6f reaching %zu longest-flat-run %zu\n", samples.size(), peak, reaching,
                longestRun);
    return 0;
}
