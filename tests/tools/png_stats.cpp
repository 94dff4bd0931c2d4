// Loads a PNG and fails unless it shows at least a few distinct colours (a frame that is not blank).
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <set>

// Exit code 2 means wrong usage; 1 covers both an unreadable image and too few colours, told apart
// by the stderr message.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: png_stats FILE [MIN_COLOURS]\n");
        return 2;
    }
    int minColours = argc > 2 ? std::atoi(argv[2]) : 4;
    SDL_Surface* loaded = IMG_Load(argv[1]);
    if (!loaded) {
        std::fprintf(stderr, "png_stats: cannot load %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    // One fixed 32-bit layout lets each pixel be read as one Uint32, whatever format the PNG had.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::set<Uint32> colours;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        // The pitch counts bytes and may include padding, so the row offset is added before the
        // cast.
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) colours.insert(row[x]);
    }
    SDL_UnlockSurface(s);
    std::printf("%s: %dx%d, %zu colours\n", argv[1], s->w, s->h, colours.size());
    SDL_FreeSurface(s);
    return static_cast<int>(colours.size()) >= minColours ? 0 : 1;
}
