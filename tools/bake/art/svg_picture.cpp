/*
 * Draws SVG text to straight RGBA pixels and gathers the size, pivot and border that go with them.
 * The pivot and border are read from the root tag by regular expression, while librsvg parses the
 * document and supplies the view box. That box sets the size in units and, times the scale, in
 * pixels; Cairo then renders into a surface of that size, and its premultiplied pixels are
 * converted at the end. Whatever cannot be read or drawn ends in a BakeError naming the source.
 */
#include "svg_picture.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <map>
#include <memory>
#include <regex>
#include <sstream>

#include "../bake_error.h"

namespace kelto::bake {
namespace {

// Rounding slack, so that a viewBox of 16 units at 4 pixels a unit is 64 pixels and not 65.
constexpr double pixelSlack = 1e-6;

// The attributes of the root <svg> element, read as written.
std::map<std::string, std::string> RootAttributes(const std::string& svg, const std::filesystem::path& source) {
    // The tag name must be followed by white space or the closing bracket, so an element whose
    // name merely begins with svg is not taken for the root.
    static const std::regex root(R"(<svg(\s[^>]*)?>)");
    static const std::regex attribute(R"re(([\w:.-]+)\s*=\s*(?:"([^"]*)"|'([^']*)'))re");
    std::smatch found;
    if (!std::regex_search(svg, found, root)) throw BakeError(source, "has no <svg> element");
    std::map<std::string, std::string> attributes;
    const std::string tag = found[1].str();
    for (std::sregex_iterator match(tag.begin(), tag.end(), attribute), end; match != end; ++match) {
        // Group 2 holds a double-quoted value and group 3 a single-quoted one. Testing `matched`
        // rather than emptiness keeps an empty double-quoted value apart from one that did not
        // match.
        attributes[(*match)[1].str()] = (*match)[2].matched ? (*match)[2].str() : (*match)[3].str();
    }
    return attributes;
}

// Reads exactly `count` numbers separated by white space. The fallback applies only when the
// attribute is absent; one that is present but malformed is an error. "0.5,1" fails at its second
// number, because the comma is not skipped.
template <std::size_t count>
std::array<double, count> Numbers(const std::map<std::string, std::string>& attributes, const std::string& name,
                                  std::array<double, count> fallback, const std::filesystem::path& source) {
    const auto found = attributes.find(name);
    if (found == attributes.end()) return fallback;
    std::istringstream text(found->second);
    std::array<double, count> numbers{};
    for (auto& number : numbers) {
        if (!(text >> number)) {
            throw BakeError(source,
                            name + "=\"" + found->second + "\" should hold " + std::to_string(count) + " numbers");
        }
    }
    // Reads a word rather than a number, so that trailing text of any kind is noticed.
    if (std::string rest; text >> rest)
        throw BakeError(source, name + " has more than " + std::to_string(count) + " numbers");
    return numbers;
}

struct GObjectFree {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
// A context holds its own reference to its surface, so the two may be released in either order.
struct CairoFree {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};

// Takes over the error: the message is copied before the error is freed, so the pointer must not
// be used afterwards.
std::string Consume(GError* error) {
    std::string message = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    return message;
}

}  // namespace

SvgPicture DrawSvg(const std::string& svg, const std::string& name, const std::filesystem::path& source,
                   double pixelsPerUnit) {
    SvgPicture picture;
    picture.name = name;
    picture.source = source;

    const auto attributes = RootAttributes(svg, source);
    // The struct's own initial values serve as fallbacks, which keeps the defaults in one place.
    picture.pivot = Numbers<2>(attributes, "data-pivot", picture.pivot, source);
    picture.border = Numbers<4>(attributes, "data-border", picture.border, source);

    // GLib wants this null whenever it is passed in. Both calls that can set it throw on failure,
    // so one variable serves both.
    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, GObjectFree> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!handle) throw BakeError(source, "is not a valid SVG: " + Consume(error));

    gboolean hasWidth = false, hasHeight = false, hasViewBox = false;
    RsvgLength width{}, height{};
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle.get(), &hasWidth, &width, &hasHeight, &height, &hasViewBox, &viewBox);
    if (!hasViewBox || viewBox.width <= 0 || viewBox.height <= 0) {
        throw BakeError(source, "needs a viewBox: its width and height are the sprite's size in units");
    }
    picture.size = {viewBox.width, viewBox.height};
    // Part of a pixel counts as a whole one: 10.1 units at 4 pixels a unit is 40.4 and becomes 41.
    // The lower bound of 1 covers sizes so small that the slack takes them to zero.
    picture.width = std::max(1, static_cast<int>(std::ceil(viewBox.width * pixelsPerUnit - pixelSlack)));
    picture.height = std::max(1, static_cast<int>(std::ceil(viewBox.height * pixelsPerUnit - pixelSlack)));

    std::unique_ptr<cairo_surface_t, CairoFree> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height));
    std::unique_ptr<cairo_t, CairoFree> context(cairo_create(surface.get()));
    // The viewport keeps the unrounded size, so the scale stays exactly pixelsPerUnit. In the
    // example above the drawing covers 40.4 of 41 pixels instead of being stretched.
    const RsvgRectangle viewport{0, 0, viewBox.width * pixelsPerUnit, viewBox.height * pixelsPerUnit};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
        throw BakeError(source, "cannot be drawn: " + Consume(error));
    }
    // Cairo requires a flush before the pixels are read directly, as drawing may still be pending.
    cairo_surface_flush(surface.get());

    // Cairo keeps premultiplied ARGB in native-endian words; PNG wants straight RGBA bytes.
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    // Rows may be padded, so they are stepped by the stride and not by width * 4.
    const int stride = cairo_image_surface_get_stride(surface.get());
    picture.rgba.resize(static_cast<std::size_t>(picture.width) * picture.height * 4);
    for (int y = 0; y < picture.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t pixel = row[x];
            const unsigned alpha = pixel >> 24;
            // Divides the alpha back out, rounding to nearest: channel 64 at alpha 128 gives
            // (16320 + 64) / 128 = 128. A premultiplied channel is at most its alpha, so the
            // result stays within 255. Alpha 0 is handled apart to avoid dividing by zero.
            auto straight = [alpha](unsigned channel) {
                return static_cast<std::uint8_t>(alpha == 0 ? 0 : (channel * 255 + alpha / 2) / alpha);
            };
            std::uint8_t* out = &picture.rgba[(static_cast<std::size_t>(y) * picture.width + x) * 4];
            out[0] = straight((pixel >> 16) & 0xff);
            out[1] = straight((pixel >> 8) & 0xff);
            out[2] = straight(pixel & 0xff);
            out[3] = static_cast<std::uint8_t>(alpha);
        }
    }
    return picture;
}

}  // namespace kelto::bake
