// kelto-bake run as the build runs it, on the small sources in test-content/bake.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace {

namespace fs = std::filesystem;

// The status is the raw value of std::system, not the exit code: on Linux an exit code of 1
// arrives here as 256. Tests therefore compare it only with zero.
struct Result {
    int status = 0;
    std::string said;
};

// Gives each test an empty folder of its own, so sources, baked files and captured output of one
// test cannot reach another.
class Bake : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kelto-bake-test-XXXXXX").string();
        // mkdtemp writes the final name over the X's in place, so it needs a buffer it can change,
        // and the pattern is the real path afterwards. A failed ASSERT in SetUp keeps the test
        // body from running.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        out = pattern;
    }
    void TearDown() override { fs::remove_all(out); }

    // Runs kelto-bake, which the build puts beside the tests, with its output kept for the assertions.
    Result Run(const std::string& arguments) const {
        // Each run writes over the same file, so a Result holds the text of its own run only.
        const fs::path said = out / "said.txt";
        // The tool is found relative to the working directory, as are the test-content paths, so
        // the tests must run from the folder that holds both. The arguments go through the shell
        // as they are, so a space splits them. The redirection of stderr comes after that of
        // stdout, which sends both to the file.
        const std::string command = "./kelto-bake " + arguments + " >'" + said.string() + "' 2>&1";
        Result result;
        result.status = std::system(command.c_str());
        std::ifstream in(said);
        std::stringstream text;
        text << in.rdbuf();
        result.said = text.str();
        return result;
    }

    // The name may hold folders, which are made first. The unnamed stream closes at the end of its
    // statement, so the text is on disk before a tool is run on it. Writing a name again replaces
    // the old text.
    fs::path Write(const std::string& name, const std::string& text) const {
        const fs::path file = out / name;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
        return file;
    }

    fs::path out;
};

using Colour = std::array<int, 4>;

// Pixels lie row by row from the top, four bytes each. In a page 10 wide, At(3, 2) starts at byte
// (2 * 10 + 3) * 4 = 92. The point must lie inside the page.
struct Page {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
    Colour At(int x, int y) const {
        const auto* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

Page Load(const fs::path& png) {
    Page page;
    int channels = 0;
    // The final 4 asks for red, green, blue and alpha whatever the file stores, which is what At
    // counts on; channels receives the file's own number and is not used. When the file cannot be
    // read the result is null and the page keeps no pixels.
    unsigned char* pixels = stbi_load(png.c_str(), &page.width, &page.height, &channels, 4);
    if (pixels) page.rgba.assign(pixels, pixels + static_cast<std::size_t>(page.width) * page.height * 4);
    stbi_image_free(pixels);
    return page;
}

// One number about a sound file, as soxi reports it.
long Soxi(const std::string& option, const fs::path& file) {
    // Errors go to /dev/null, so a failing soxi prints nothing, the scan finds no number and the
    // answer is -1. No expected value is negative, so the caller's comparison then fails.
    FILE* soxi = popen(("soxi " + option + " '" + file.string() + "' 2>/dev/null").c_str(), "r");
    long number = -1;
    if (soxi && std::fscanf(soxi, "%ld", &number) != 1) number = -1;
    if (soxi) pclose(soxi);
    return number;
}

// Splits 0xRRGGBB into its bytes: 0x1b5fc4 becomes 27, 95, 196. Alpha is fixed at 255, so
// comparing a pixel with the result also requires it to be fully opaque.
Colour Hex(int rgb) {
    return {rgb >> 16, (rgb >> 8) & 0xff, rgb & 0xff, 255};
}

// In the atlas, size and border are in the picture's own units, while x, y, w and h are pixels on
// the page. At 2 pixels a unit, the flag of 8 x 4 units takes 16 x 8 pixels.
TEST_F(Bake, PacksAGroupWithItsPaletteVariantsSizesAndPivots) {
    const auto result =
        Run("art test-content/bake/art/things " + out.string() + " --palettes test-content/bake/art/palettes.yaml");
    ASSERT_EQ(result.status, 0) << result.said;

    const auto atlas = nlohmann::json::parse(std::ifstream(out / "things.json"));
    ASSERT_EQ(atlas["pages"], nlohmann::json::array({"things-0.png"}));
    const Page page = Load(out / "things-0.png");
    ASSERT_GT(page.width, 0);

    const auto& dot = atlas["sprites"]["sub/dot"];
    EXPECT_EQ(dot["size"], nlohmann::json::array({4, 3}));
    EXPECT_EQ(dot["pivot"], nlohmann::json::array({0.5, 0.5}));
    EXPECT_EQ(dot["border"], nlohmann::json::array({0, 0, 0, 0}));
    EXPECT_EQ(dot["w"], 8) << "bake.yaml asks for 2 pixels a unit";
    EXPECT_EQ(dot["h"], 6);

    // The flag is shade on its left half and base on its right; red swaps both.
    for (auto [name, shade, base] : {std::tuple{"flag_blue", 0x1b5fc4, 0x2f8cff}, {"flag_red", 0xc42a45, 0xff4d5e}}) {
        const auto& flag = atlas["sprites"][name];
        ASSERT_TRUE(flag.is_object()) << name;
        EXPECT_EQ(flag["size"], nlohmann::json::array({8, 4})) << name;
        EXPECT_EQ(flag["pivot"], nlohmann::json::array({0.25, 0})) << name;
        EXPECT_EQ(flag["border"], nlohmann::json::array({1, 0, 1.5, 0})) << name;
        const int x = flag["x"], y = flag["y"], w = flag["w"], h = flag["h"];
        ASSERT_EQ(std::pair(w, h), std::pair(16, 8)) << name;
        // The two samples are pixels 2 and 13 of 16, equally far in from either side, so they stay
        // clear of the seam at 8 where smoothing could blend the colours.
        EXPECT_EQ(page.At(x + 2, y + 4), Hex(shade)) << name;
        EXPECT_EQ(page.At(x + w - 3, y + 4), Hex(base)) << name;
        // Two pixels of padding repeat the edge, so filtering at the sprite's border never reads a neighbour.
        EXPECT_EQ(page.At(x - 2, y - 2), Hex(shade)) << name;
        // The sprite's last pixel is x + w - 1, so x + w + 1 is the second one past it: the
        // outermost corner of the padding, opposite the one checked above.
        EXPECT_EQ(page.At(x + w + 1, y + h + 1), Hex(base)) << name;
    }
}

TEST_F(Bake, AComposedLayerCanFaceTheOtherWayAndTakeOtherColours) {
    // A flag shade on the left and base on the right, stacked as it is, turned, and turned and recoloured.
    Write("art/cards/flag.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 4">
  <rect x="0" y="0" width="4" height="4" fill="#1b5fc4"/><rect x="4" y="0" width="4" height="4" fill="#2f8cff"/>
</svg>)");
    // Layer paths start at the folder above the group, so cards/flag.svg means art/cards/flag.svg.
    Write("art/cards/compose.yaml", R"(pictures:
  as_is: {viewBox: [-4, -2, 8, 4], layers: [{svg: cards/flag.svg}]}
  turned: {viewBox: [-4, -2, 8, 4], layers: [{svg: cards/flag.svg, mirror: true}]}
  red_turned:
    viewBox: [-4, -2, 8, 4]
    layers: [{svg: cards/flag.svg, mirror: true, recolour: {"#2f8cff": "#ff4d5e", "#1b5fc4": "#c42a45"}}]
)");
    // The output takes its name from the source folder: art/cards gives cards.json and
    // cards-0.png.
    const auto result = Run("art " + (out / "art/cards").string() + " " + (out / "baked").string());
    ASSERT_EQ(result.status, 0) << result.said;
    const auto atlas = nlohmann::json::parse(std::ifstream(out / "baked/cards.json"));
    const Page page = Load(out / "baked/cards-0.png");
    // Mirroring brings the right half's 0x2f8cff to the left, and recolouring makes it 0xff4d5e.
    // So red_turned has 0xff4d5e on the left and 0xc42a45, which was 0x1b5fc4, on the right.
    for (auto [name, left, right] : {std::tuple{"as_is", 0x1b5fc4, 0x2f8cff}, {"turned", 0x2f8cff, 0x1b5fc4},
                                     {"red_turned", 0xff4d5e, 0xc42a45}}) {
        const auto& sprite = atlas["sprites"][name];
        ASSERT_TRUE(sprite.is_object()) << name;
        const int x = sprite["x"], y = sprite["y"], w = sprite["w"], h = sprite["h"];
        EXPECT_EQ(page.At(x + 2, y + h / 2), Hex(left)) << name;
        EXPECT_EQ(page.At(x + w - 3, y + h / 2), Hex(right)) << name;
    }
}

TEST_F(Bake, MarksOnlyPicturesWithoutAnyClearPixelAsOpaque) {
    const std::string open = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8">)";
    Write("group/wall.svg", open + R"(<rect width="8" height="8" fill="#336699"/></svg>)");
    Write("group/ball.svg", open + R"(<circle cx="4" cy="4" r="4" fill="#336699"/></svg>)");
    // An opacity of 0.99 gives an alpha of about 252 of 255: no pixel is clear, yet none is fully
    // opaque, so the picture must not be marked.
    Write("group/pane.svg", open + R"(<rect width="8" height="8" fill="#336699" fill-opacity="0.99"/></svg>)");
    Write("group/gap.svg", open + R"(<rect y="0.5" width="8" height="7.5" fill="#336699"/></svg>)");
    ASSERT_EQ(Run("art " + (out / "group").string() + " " + (out / "baked").string()).status, 0);
    const auto sprites = nlohmann::json::parse(std::ifstream(out / "baked/group.json"))["sprites"];
    for (auto [name, opaque] : {std::pair{"wall", true}, {"ball", false}, {"pane", false}, {"gap", false}}) {
        // The default makes a sprite without the key count as not opaque, so the baker may leave
        // the key out.
        EXPECT_EQ(sprites[name].value("opaque", false), opaque) << name;
    }
    // The gap is clear along its top sixteenth only: the rows of its foot below that are opaque.
    const int height = sprites["gap"]["h"];
    // Half a unit of the 8 is clear, which is one sixteenth. With a height of 32 pixels that
    // leaves 30 opaque rows. The ball has none, because the corners of its bottom row are clear.
    EXPECT_EQ(sprites["gap"].value("opaqueRows", 0), height * 15 / 16);
    EXPECT_EQ(sprites["ball"].value("opaqueRows", 0), 0);
}

// A large picture with clear and opaque stretches is marked in parts: each opaque part is opaque to a pixel beyond
// its edge (filtering reads that far), and every pixel that is not clear lies in a part. A small one is drawn whole.
TEST_F(Bake, MarksTheOpaqueAndSeeThroughPartsOfALargePicture) {
    // At 4 pixels a unit, 512 x 256: clear on the left, faded at the top right and opaque below it.
    Write("group/wall.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 64">
  <rect x="64" width="64" height="32" fill="#336699" fill-opacity="0.5"/>
  <rect x="64" y="32" width="64" height="32" fill="#336699"/></svg>)");
    Write("group/brick.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16">
  <rect x="8" width="8" height="16" fill="#336699"/></svg>)");
    ASSERT_EQ(Run("art " + (out / "group").string() + " " + (out / "baked").string()).status, 0);
    const auto sprites = nlohmann::json::parse(std::ifstream(out / "baked/group.json"))["sprites"];
    // The brick is half clear like the wall, but only 64 pixels square, so this pins that size
    // decides whether parts are made, not just content.
    EXPECT_FALSE(sprites["brick"].contains("parts"));
    const auto& wall = sprites["wall"];
    ASSERT_TRUE(wall["parts"].is_array());
    const Page page = Load(out / "baked/group-0.png");
    const int left = wall["x"], top = wall["y"], width = wall["w"], height = wall["h"];
    ASSERT_EQ(std::pair(width, height), std::pair(512, 256));
    // Which part each pixel lies in, and whether the parts overlap.
    std::vector<int> in(static_cast<std::size_t>(width) * height, -1);
    long opaqueArea = 0;
    const auto& parts = wall["parts"];
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // A part is x, y, width, height and an opaque mark of 1, counted from the sprite's own
        // corner. That is why left and top are added when the page is read.
        const int x = parts[i][0], y = parts[i][1], w = parts[i][2], h = parts[i][3];
        const bool opaque = parts[i][4] == 1;
        if (opaque) opaqueArea += static_cast<long>(w) * h;
        // The loop covers the part and a ring one pixel wide around it, cut off at the sprite's
        // edges. An opaque part must have full alpha in the ring too, but only the part itself is
        // entered as taken, so neighbouring parts may touch.
        for (int py = std::max(0, y - 1); py < std::min(height, y + h + 1); ++py) {
            for (int px = std::max(0, x - 1); px < std::min(width, x + w + 1); ++px) {
                const bool inside = px >= x && px < x + w && py >= y && py < y + h;
                if (inside) {
                    // An ASSERT ends the test at the first bad pixel, where an EXPECT could print
                    // thousands of messages.
                    ASSERT_EQ(in[py * width + px], -1) << "parts overlap at " << px << ", " << py;
                    in[py * width + px] = static_cast<int>(i);
                }
                if (opaque) {
                    ASSERT_EQ(page.At(left + px, top + py)[3], 255) << px << ", " << py;
                }
            }
        }
    }
    for (int py = 0; py < height; ++py) {
        for (int px = 0; px < width; ++px) {
            // A pixel still at -1 is in no part and would not be drawn, so it has to be entirely
            // clear.
            if (in[py * width + px] < 0) {
                ASSERT_EQ(page.At(left + px, top + py)[3], 0) << px << ", " << py;
            }
        }
    }
    // Most of the opaque quarter is drawn as opaque, and the clear half is left out.
    EXPECT_GT(opaqueArea, width * height / 4 * 9 / 10);
    // Without this check, one see-through part over the whole clear half would pass everything
    // above.
    EXPECT_EQ(in[10 * width + 10], -1);
}

TEST_F(Bake, RebakingAfterAPictureGoesAwayDropsItsSpriteAndSparePages) {
    Write("group/a.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 500 500"/>)");
    const auto big = Write("group/b.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 500 500"/>)");
    ASSERT_EQ(Run("art " + (out / "group").string() + " " + (out / "baked").string()).status, 0);
    // Seeing the second page now gives the last check its meaning: otherwise that file might be
    // absent simply because it was never made.
    EXPECT_TRUE(fs::exists(out / "baked/group-1.png")) << "two pictures of 2000 pixels need two pages";

    fs::remove(big);
    // The same output folder is used again, so leftovers of the first bake are there for this run
    // to clear.
    ASSERT_EQ(Run("art " + (out / "group").string() + " " + (out / "baked").string()).status, 0);
    const auto atlas = nlohmann::json::parse(std::ifstream(out / "baked/group.json"));
    EXPECT_EQ(atlas["sprites"].size(), 1u);
    EXPECT_FALSE(fs::exists(out / "baked/group-1.png"));
}

// Covers three things on one group: which pictures may share a page, how tightly a page is packed,
// and how a wrong name in the list is reported.
TEST_F(Bake, KeepsEachPageSetToPagesOfItsOwnAndShrinksPagesToTheLeastArea) {
    auto svg = [](int width, int height) {
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + std::to_string(width) + " " +
               std::to_string(height) + "\"><rect width=\"" + std::to_string(width) + "\" height=\"" +
               std::to_string(height) + "\" fill=\"#336699\"/></svg>";
    };
    // At 4 pixels a unit: a strip 8 x 800 pixels and three blocks of 200 x 80.
    Write("group/strip.svg", svg(2, 200));
    for (const char* name : {"a", "b", "c"}) Write(std::string("group/") + name + ".svg", svg(50, 20));
    Write("group/car/body.svg", svg(10, 10));
    Write("group/car/head.svg", svg(5, 5));
    Write("group/shown/one.svg", svg(10, 10));
    // Names in the list are sprite names, with their folder and without .svg. Listing a and
    // shown/one takes them out of the groups they would fall into by folder, leaving strip, b and
    // c for the common page.
    Write("group/bake.yaml", "pagePerFolder: true\npages:\n  - [a, shown/one]\n");
    const auto result = Run("art " + (out / "group").string() + " " + (out / "baked").string());
    ASSERT_EQ(result.status, 0) << result.said;

    const auto atlas = nlohmann::json::parse(std::ifstream(out / "baked/group.json"));
    const auto& sprites = atlas["sprites"];
    // A sprite's page is an index into the atlas's list of page files, and is used that way below
    // to find the file to load.
    auto page = [&](const char* name) { return sprites[name]["page"].get<int>(); };
    // The listed pictures share a page with nobody else, a folder's pictures share one, and the rest another.
    EXPECT_EQ(page("a"), page("shown/one"));
    EXPECT_EQ(page("car/body"), page("car/head"));
    EXPECT_EQ(page("b"), page("strip"));
    EXPECT_EQ(page("c"), page("strip"));
    // The checks above show that pictures of one group share a page, so one picture can speak for
    // each group. Three different numbers mean that no two groups are mixed.
    const std::set<int> pages{page("a"), page("car/body"), page("strip")};
    EXPECT_EQ(pages.size(), 3u);
    EXPECT_EQ(atlas["pages"].size(), 3u);

    // Beside the tall strip, the two blocks stack in its height: a page of 212 x 804 pixels, not one as wide as
    // all three side by side (420 x 804).
    const Page rest = Load(out / "baked" / atlas["pages"][page("strip")].get<std::string>());
    // The height is the strip's 800 pixels with two pixels of padding at each end.
    EXPECT_EQ(rest.height, 804);
    // The limit leaves a few pixels of play in the packing while still ruling out the 420 of a
    // single row.
    EXPECT_LE(rest.width, 220);
    for (const char* name : {"strip", "b", "c"}) {
        const int x = sprites[name]["x"], y = sprites[name]["y"], w = sprites[name]["w"], h = sprites[name]["h"];
        ASSERT_LE(x + w, rest.width) << name;
        ASSERT_LE(y + h, rest.height) << name;
        // The centre of each solid block must have its fill, which shows that the recorded place
        // matches the pixels after the page was shrunk.
        EXPECT_EQ(rest.At(x + w / 2, y + h / 2), Hex(0x336699)) << name;
    }

    // A listed name that no picture makes is a mistake in the list.
    Write("group/bake.yaml", "pages:\n  - [a, nosuch]\n");
    const auto wrong = Run("art " + (out / "group").string() + " " + (out / "baked").string());
    // Both names are needed in the message: the file to open and the entry in it to correct.
    EXPECT_NE(wrong.status, 0);
    EXPECT_NE(wrong.said.find("bake.yaml"), std::string::npos) << wrong.said;
    EXPECT_NE(wrong.said.find("nosuch"), std::string::npos) << wrong.said;
}

TEST_F(Bake, FailsNamingTheBadSource) {
    struct Case {
        const char* file;
        const char* text;
        const char* expected;
    };
    // Each art case has a folder of its own, because the art command takes a whole folder and one
    // bad picture would otherwise fail the run for another. The loud sound is raised by 12 dB,
    // about four times its amplitude, which pushes a full-scale sine beyond the range.
    for (const auto& bad : std::initializer_list<Case>{
             {"art/a/no_view_box.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)", "viewBox"},
             {"art/b/broken.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"><rect</svg>)", ""},
             {"art/c/pivot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4" data-pivot="0.5"/>)",
              "data-pivot"},
             {"art/d/skin_{nosuch}.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"/>)", "nosuch"},
             {"sounds/wrong.sox", "synth 0.1 nosuchwave", "sox"},
             {"sounds/empty.sox", "# only a comment\n", "empty"},
             {"sounds/loud.sox", "synth 0.1 sine 440 gain 12", "clips"},
         }) {
        const fs::path source = Write(bad.file, bad.text);
        const bool art = std::string(bad.file).starts_with("art/");
        const auto result = art ? Run("art " + source.parent_path().string() + " " + (out / "baked").string())
                                : Run("sound " + source.string() + " " + (out / "baked/x.wav").string());
        EXPECT_NE(result.status, 0) << bad.file;
        // An art run is given only the folder, so the full path in the message has to come from
        // the tool finding the bad file itself.
        EXPECT_NE(result.said.find(source.string()), std::string::npos) << bad.file << ": " << result.said;
        EXPECT_NE(result.said.find(bad.expected), std::string::npos) << bad.file << ": " << result.said;
    }
    // The sound cases share this output name, so one check after the loop covers them all: a
    // failed run must leave no sound file behind.
    EXPECT_FALSE(fs::exists(out / "baked/x.wav"));
}

TEST_F(Bake, CutsATuneToExactlyItsBarsWithRepeats) {
    // Two bars of 3/4 played twice at 240 quarters a minute: 4 bars of 0.75 s.
    const auto tune = Write("waltz.abc",
                            "X:1\nT:Waltz\nM:3/4\nL:1/4\nQ:1/4=240\nK:C\nV:1\n%%MIDI program 0\n"
                            "|: C E G | c3 :|\nV:2\n%%MIDI program 33\n|: C,3 | G,,3 :|\n");
    const fs::path ogg = out / "waltz.ogg";
    const auto result =
        Run("music " + tune.string() + " " + ogg.string() + " --soundfont /usr/share/sounds/sf2/TimGM6mb.sf2");
    ASSERT_EQ(result.status, 0) << result.said;

    const long samples = Soxi("-s", ogg), rate = Soxi("-r", ogg), channels = Soxi("-c", ogg);
    // Four bars of 0.75 s make 3 s, so 132300 samples, counted for each channel. The comparison is
    // exact, since a loop would make even a short surplus audible.
    EXPECT_EQ(samples, 3 * 44100);
    EXPECT_EQ(rate, 44100);
    EXPECT_EQ(channels, 2);
}

}  // namespace
