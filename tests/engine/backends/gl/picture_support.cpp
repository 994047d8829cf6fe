/*
 * Measures rendered pictures so tests can assert on colours and positions instead of comparing
 * whole images. `load` fills a `Picture` from a file, and its queries then read the RGBA bytes
 * without changing them. Callers speak in normalised coordinates with y upwards, while rows are
 * stored top first, so each query taking or returning a y flips it. The box queries share
 * `forBox`, which does that flip and the clipping for them.
 */
#include "engine/backends/gl/picture_support.h"


#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/backends/gl/image_io.h"
#include "engine/backends/sdl/window.h"
#include "test_support.h"

namespace picture {

// The static runs the probe once per process and later calls reuse its answer. The environment
// check comes first, so without a display variable no window is tried.
bool displayAvailable() {
    static const bool available = [] {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return false;
        engine::backends::sdl::WindowOptions options;
        options.width = 64;
        options.height = 64;
        options.hidden = true;
        std::string note;
        return engine::backends::sdl::Window::open(options, note) != nullptr;
    }();
    return available;
}

// Clamping keeps the far edges readable: at width 100, x = 1.0 gives column 100, pulled back to
// 99. The picture needs at least one pixel.
Rgb Picture::at(float x, float y) const {
    int px = std::clamp(static_cast<int>(x * static_cast<float>(width)), 0, width - 1);
    int py = std::clamp(static_cast<int>((1.0f - y) * static_cast<float>(height)), 0, height - 1);
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(py) * static_cast<std::size_t>(width) +
                                   static_cast<std::size_t>(px)) * 4];
    return {p[0], p[1], p[2]};
}

namespace {
// Ranges are half-open and clamped to the full size, so a box outside the picture visits nothing.
// With height 8, a box at y 0.25 and 0.5 high covers rows 2 to 5.
template <class Fn>
void forBox(const Picture& pic, engine::Rect box, Fn fn) {
    int x0 = std::clamp(static_cast<int>(box.x * static_cast<float>(pic.width)), 0, pic.width);
    int x1 = std::clamp(static_cast<int>((box.x + box.width) * static_cast<float>(pic.width)), 0, pic.width);
    int top = std::clamp(static_cast<int>((1.0f - box.y - box.height) * static_cast<float>(pic.height)), 0, pic.height);
    int bottom = std::clamp(static_cast<int>((1.0f - box.y) * static_cast<float>(pic.height)), 0, pic.height);
    for (int y = top; y < bottom; ++y) {
        for (int x = x0; x < x1; ++x) {
            const std::uint8_t* p = &pic.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(pic.width) +
                                               static_cast<std::size_t>(x)) * 4];
            fn(Rgb{p[0], p[1], p[2]});
        }
    }
}
}  // namespace

int Picture::countNear(engine::Rect box, Rgb c, int tolerance) const {
    int n = 0;
    forBox(*this, box, [&](Rgb p) {
        if (std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance && std::abs(p.b - c.b) <= tolerance) {
            ++n;
        }
    });
    return n;
}

int Picture::countHue(engine::Rect box, Rgb c, int tolerance) const {
    // For a colour of 200, 100, 0, a pixel of 100, 50, 0 has m = 100 and scales to exactly that
    // colour. Skipping dark pixels also keeps m from being zero in the division.
    int top = std::max({c.r, c.g, c.b});
    int n = 0;
    forBox(*this, box, [&](Rgb p) {
        int m = std::max({p.r, p.g, p.b});
        if (m < 40) return;  // too dark to say
        auto scaled = [&](int v) { return v * top / m; };
        if (std::abs(scaled(p.r) - c.r) <= tolerance && std::abs(scaled(p.g) - c.g) <= tolerance &&
            std::abs(scaled(p.b) - c.b) <= tolerance) {
            ++n;
        }
    });
    return n;
}

engine::Vec2 Picture::brightCentre(int threshold, int* count) const {
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                           static_cast<std::size_t>(x)) * 4];
            if ((p[0] + p[1] + p[2]) / 3 > threshold) {
                // The half puts the sample at the pixel's middle, so a single lit pixel in a 1x1
                // picture gives 0.5, 0.5.
                sx += x + 0.5;
                sy += y + 0.5;
                ++n;
            }
        }
    }
    // Written before the early return, so the caller gets a zero count along with the -1, -1
    // result.
    if (count) *count = n;
    if (n == 0) return {-1.0f, -1.0f};
    return {static_cast<float>(sx / n / width), 1.0f - static_cast<float>(sy / n / height)};
}

engine::Vec2 Picture::brightSpan(float y0, float y1, int threshold) const {
    int top = std::clamp(static_cast<int>((1.0f - y1) * static_cast<float>(height)), 0, height);
    int bottom = std::clamp(static_cast<int>((1.0f - y0) * static_cast<float>(height)), 0, height);
    int left = width, right = -1;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                           static_cast<std::size_t>(x)) * 4];
            if ((p[0] + p[1] + p[2]) / 3 > threshold) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    if (right < 0) return {-1.0f, -1.0f};
    // One past the last lit column gives its right edge: columns 2 to 4 of 10 span 0.2 to 0.5.
    return {static_cast<float>(left) / static_cast<float>(width), static_cast<float>(right + 1) / static_cast<float>(width)};
}

Rgb Picture::mean(engine::Rect box) const {
    long long r = 0, g = 0, b = 0, n = 0;
    forBox(*this, box, [&](Rgb p) {
        r += p.r;
        g += p.g;
        b += p.b;
        ++n;
    });
    // An empty box reads as black, the same as a truly black one.
    if (n == 0) return {};
    return {static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)};
}

double Picture::brightnessSpread() const {
    double sum = 0, squares = 0;
    std::size_t n = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    for (std::size_t i = 0; i < n; ++i) {
        double v = (rgba[i * 4] + rgba[i * 4 + 1] + rgba[i * 4 + 2]) / 3.0;
        sum += v;
        squares += v * v;
    }
    if (n == 0) return 0;
    double mean = sum / static_cast<double>(n);
    // Mean of squares minus square of the mean; rounding can push a flat picture slightly below
    // zero, which the square root must not see. Half 0 and half 200 gives 100.
    return std::sqrt(std::max(0.0, squares / static_cast<double>(n) - mean * mean));
}

bool load(const std::filesystem::path& file, Picture& out) {
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration. An unopened
    // file yields no bytes and is left to the decoder.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::backends::gl::Image image;
    std::string error;
    // `out` is untouched on failure.
    if (!engine::backends::gl::decodeImage(bytes, image, error)) return false;
    out.width = image.width;
    out.height = image.height;
    out.rgba = std::move(image.rgba);
    return true;
}

// Rounds to nearest, so 0.5 becomes 128. Channels above 1 are not clamped and alpha is dropped.
Rgb toRgb(const engine::Color& c) {
    return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
            static_cast<int>(std::lround(c.b * 255))};
}

ScratchFolder::ScratchFolder() : path_(test::makeNewTempFolder("shamble-picture")) {}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    // The error code overload reports a failed removal without throwing, as a destructor must not.
    std::filesystem::remove_all(path_, ec);
}

}  // namespace picture
