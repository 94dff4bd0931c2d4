// Compares two PNGs pixel for pixel; exits 0 when they are the same picture, 1 (saying how many pixels
// differ and where the first one is) when not, 2 when one cannot be read.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

namespace {
SDL_Surface* LoadRgba(const char* path) {
    SDL_Surface* loaded = IMG_Load(path);
    if (!loaded) {
        std::fprintf(stderr, "png_diff: cannot load %s: %s\n", path, IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return rgba;
}

Uint32 PixelAt(const SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: png_diff A.png B.png\n");
        return 2;
    }
    SDL_Surface* a = LoadRgba(argv[1]);
    SDL_Surface* b = LoadRgba(argv[2]);
    if (!a || !b) return 2;
    int result = 0;
    if (a->w != b->w || a->h != b->h) {
        std::printf("%s is %dx%d, %s is %dx%d\n", argv[1], a->w, a->h, argv[2], b->w, b->h);
        result = 1;
    } else {
        long differing = 0;
        int firstX = -1, firstY = -1;
        for (int y = 0; y < a->h; ++y)
            for (int x = 0; x < a->w; ++x)
                if (PixelAt(a, x, y) != PixelAt(b, x, y)) {
                    if (differing++ == 0) firstX = x, firstY = y;
                }
        if (differing > 0) {
            std::printf("%ld pixels differ, the first at (%d, %d)\n", differing, firstX, firstY);
            result = 1;
        }
    }
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    return result;
}
