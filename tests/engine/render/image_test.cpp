#include "engine/render/image.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace kelto {
namespace {

struct PngFile {
    int width = 0, height = 0;
    int colour = PNG_COLOR_TYPE_RGBA;
    int depth = 8;
    bool interlaced = false;
    std::vector<std::uint8_t> rows;  // packed as the file holds them
    std::vector<png_color> palette;
    std::vector<png_byte> transparent;  // alpha of the first palette entries
    bool grayTransparent = false;       // gray level 0 counts as clear
    int gamma = 0;                      // a gAMA chunk of this, when not 0
};

// libpng's writer jumps back here on a fault; only plain values live in it.
bool WriteRaw(const char* path, const PngFile& file, png_bytepp rows) {
    std::FILE* out = std::fopen(path, "wb");
    if (!out) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(out);
        return false;
    }
    png_init_io(png, out);
    png_set_IHDR(png, info, file.width, file.height, file.depth, file.colour,
                 file.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!file.palette.empty()) png_set_PLTE(png, info, file.palette.data(), static_cast<int>(file.palette.size()));
    png_color_16 clear{};
    if (!file.transparent.empty() || file.grayTransparent)
        png_set_tRNS(png, info, file.transparent.empty() ? nullptr : file.transparent.data(),
                     static_cast<int>(file.transparent.size()), file.grayTransparent ? &clear : nullptr);
    if (file.gamma) png_set_gAMA_fixed(png, info, file.gamma);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return std::fclose(out) == 0;
}

bool Write(const std::string& path, PngFile file) {
    const std::size_t stride = file.rows.size() / file.height;
    std::vector<png_bytep> rows;
    for (int y = 0; y < file.height; ++y) rows.push_back(file.rows.data() + y * stride);
    return WriteRaw(path.c_str(), file, rows.data());
}

// A picture of every value in turn: colours, and alphas from clear to opaque, so that premultiplying shows.
PngFile Made(int colour, int depth, int channels, int width = 23, int height = 150) {
    PngFile file{width, height, colour, depth};
    const int bits = depth * channels;
    file.rows.resize(static_cast<std::size_t>((width * bits + 7) / 8) * height);
    std::uint32_t value = 12345;
    for (std::uint8_t& byte : file.rows) byte = static_cast<std::uint8_t>((value = value * 1103515245 + 12345) >> 16);
    return file;
}

std::filesystem::path Folder() {
    const std::filesystem::path folder = testing::TempDir() + "/image_rows";
    std::filesystem::create_directories(folder);
    return folder;
}

// Reads the file in bands of an odd count of rows, as the card is sent them.
Image ReadInBands(ImageRows& rows) {
    Image whole = Image::Blank(rows.Width(), rows.Height());
    Image band;
    std::string error;
    while (rows.Row() < rows.Height()) {
        const int row = rows.Row();
        EXPECT_TRUE(rows.Next(7, band, error)) << error;
        if (band.height == 0) break;
        std::copy(band.pixels.begin(), band.pixels.end(), whole.At(0, row));
    }
    EXPECT_TRUE(rows.Next(7, band, error));
    EXPECT_EQ(band.height, 0) << "nothing after the last row";
    return whole;
}

// Read in bands, every kind of PNG of eight bits or fewer gives the pixels the whole picture's reader gives,
// premultiplied; the kinds that need the whole picture converted are left to that reader.
TEST(ImageRowsTest, GivesThePixelsOfTheWholeReaderBandByBand) {
    struct Case {
        const char* name;
        PngFile file;
        bool inBands;
    };
    PngFile palette = Made(PNG_COLOR_TYPE_PALETTE, 8, 1);
    for (int i = 0; i < 256; ++i)
        palette.palette.push_back({static_cast<png_byte>(i), static_cast<png_byte>(255 - i),
                                   static_cast<png_byte>(i * 7)});
    palette.transparent = {0, 40, 128, 200, 255, 3};
    PngFile fewColours = Made(PNG_COLOR_TYPE_PALETTE, 2, 1);
    fewColours.palette = {{10, 20, 30}, {200, 100, 0}, {0, 255, 0}, {90, 90, 250}};
    PngFile grayClear = Made(PNG_COLOR_TYPE_GRAY, 8, 1);
    grayClear.grayTransparent = true;
    PngFile ownGamma = Made(PNG_COLOR_TYPE_RGB, 8, 3);
    ownGamma.gamma = 100000;
    PngFile usualGamma = Made(PNG_COLOR_TYPE_RGBA, 8, 4);
    usualGamma.gamma = 45455;
    PngFile interlaced = Made(PNG_COLOR_TYPE_RGBA, 8, 4);
    interlaced.interlaced = true;
    const Case cases[] = {
        {"rgba", Made(PNG_COLOR_TYPE_RGBA, 8, 4), true},
        {"rgb", Made(PNG_COLOR_TYPE_RGB, 8, 3), true},
        {"gray", Made(PNG_COLOR_TYPE_GRAY, 8, 1), true},
        {"gray-alpha", Made(PNG_COLOR_TYPE_GRAY_ALPHA, 8, 2), true},
        {"one-bit gray", Made(PNG_COLOR_TYPE_GRAY, 1, 1), true},
        {"gray with a clear level", grayClear, true},
        {"palette with alphas", palette, true},
        {"two-bit palette", fewColours, true},
        {"the usual gamma", usualGamma, true},
        {"sixteen bits", Made(PNG_COLOR_TYPE_RGBA, 16, 4), false},
        {"a gamma of its own", ownGamma, false},
        {"interlaced", interlaced, false},
    };
    for (const Case& c : cases) {
        const std::string path = (Folder() / (std::string(c.name) + ".png")).string();
        ASSERT_TRUE(Write(path, c.file)) << c.name;
        std::string error;
        Image expected = Image::Read(path, error);
        ASSERT_FALSE(expected.Empty()) << c.name << ": " << error;
        expected.Premultiply();
        ImageRows rows;
        ASSERT_EQ(rows.Open(path, error), c.inBands) << c.name << ": " << error;
        if (!c.inBands) continue;
        EXPECT_EQ(rows.Width(), expected.width) << c.name;
        EXPECT_EQ(rows.Height(), expected.height) << c.name;
        EXPECT_TRUE(ReadInBands(rows).pixels == expected.pixels) << c.name;
    }
}

// A file that is no PNG does not open, with the reason; one damaged past its header opens and then fails on the way
// with the reason, reading nothing more after that.
TEST(ImageRowsTest, TellsAFileThatIsNoPngAndOneThatGoesBadOnTheWay) {
    const std::filesystem::path folder = Folder();
    ImageRows rows;
    std::string error;
    std::ofstream(folder / "text.png") << "not a picture at all";
    EXPECT_FALSE(rows.Open((folder / "text.png").string(), error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(rows.Open((folder / "missing.png").string(), error));

    const std::string path = (folder / "damaged.png").string();
    ASSERT_TRUE(Write(path, Made(PNG_COLOR_TYPE_RGBA, 8, 4, 64, 400)));
    const auto size = std::filesystem::file_size(path);
    {
        std::fstream damaged(path, std::ios::binary | std::ios::in | std::ios::out);
        damaged.seekp(static_cast<std::streamoff>(size / 2));
        damaged << std::string(256, 'x');
    }
    error.clear();
    ASSERT_TRUE(rows.Open(path, error)) << error;
    Image band;
    bool failed = false;
    while (!failed && rows.Row() < rows.Height()) failed = !rows.Next(64, band, error);
    EXPECT_TRUE(failed);
    EXPECT_FALSE(error.empty());
    EXPECT_LT(rows.Row(), rows.Height());
    EXPECT_TRUE(rows.Next(64, band, error));
    EXPECT_EQ(band.height, 0);
}

}  // namespace
}  // namespace kelto
