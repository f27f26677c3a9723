/*
 * Writes synthetic pictures to a video file in a temporary folder and reads them back, to check
 * count, size, rate, order and seeking. The frame number is coded in the picture itself: a light
 * square shifts one pixel per frame, so finding its left edge tells which frame was decoded.
 * Adding a picture can fail while the writer is busy, so the tests repeat each one until it is
 * taken, which makes the frame counts exact. A file must be finished, by call or by closing the
 * writer, before a reader opens it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/render/image.h"
#include "engine/video/video_reader.h"
#include "engine/video/video_writer.h"
#include "support/temporary_folder.h"

namespace kelto {
namespace {

// A dark field with a light square that moves right a pixel a frame.
Image Picture(int frame, int width = 320, int height = 180) {
    Image picture = Image::Blank(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* pixel = picture.At(x, y);
            // Frame 0 lights columns 20 to 59 and frame 89 columns 109 to 148, so at the default
            // size the square never leaves the picture during the 90 frames.
            const bool square = x >= 20 + frame && x < 60 + frame && y >= 60 && y < 100;
            pixel[0] = pixel[1] = pixel[2] = square ? 240 : 20;
            pixel[3] = 255;
        }
    return picture;
}

// Where the square's left edge is, read along its middle row.
int SquareAt(const Image& picture) {
    // At a height of 180 this is 90 - 10 = row 80, midway through the square's rows 60 to 99. The
    // offset shrinks with the height: a picture 90 high is read at row 45 - 5 = 40.
    const int y = picture.height / 2 - 10 * picture.height / 180;
    // The threshold lies about halfway between the field's 20 and the square's 240, so small
    // changes of brightness from compression do not move the edge much.
    for (int x = 0; x < picture.width; ++x)
        if (picture.At(x, y)[0] > 128) return x;
    // No light pixel in the row; -1 is far enough from any expected edge to fail the comparisons.
    return -1;
}

TEST(Video, WhatIsWrittenReadsBackFrameByFrameAndSeeks) {
    testing::TemporaryFolder folder;
    const std::string path = (folder / "match.mp4").string();
    auto writer = VideoWriter::Open(path, {320, 180, 30, 800'000});
    ASSERT_TRUE(writer);
    for (int frame = 0; frame < 90; ++frame) {
        // The worker keeps up with a picture now and then; one that finds it behind is dropped, never waited for.
        while (!writer->Add(Picture(frame))) std::this_thread::yield();
    }
    EXPECT_EQ(writer->Finish(), 90);
    EXPECT_EQ(writer->Finish(), 90) << "finishing twice writes nothing more";

    auto reader = VideoReader::Open(path);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->Width(), 320);
    EXPECT_EQ(reader->Height(), 180);
    EXPECT_NEAR(reader->FramesPerSecond(), 30, 0.01);
    EXPECT_EQ(reader->FrameCount(), 90);
    int read = 0;
    while (auto picture = reader->Next()) {
        // Two pixels of slack allow for an edge blurred by compression, so a slip of three frames
        // or more is caught here and a lost frame by the count below.
        EXPECT_NEAR(SquareAt(*picture), 20 + read, 2) << "frame " << read;
        ++read;
    }
    EXPECT_EQ(read, 90);
    // Seeking chooses what the next read returns: frame 45, with its square at 20 + 45 = 65. That
    // read moves the position on to 46.
    ASSERT_TRUE(reader->Seek(45));
    auto after = reader->Next();
    ASSERT_TRUE(after);
    EXPECT_NEAR(SquareAt(*after), 65, 2);
    EXPECT_EQ(reader->Position(), 46);
    // Going back to the start must work after the reader has already run to its end.
    ASSERT_TRUE(reader->Seek(0));
    EXPECT_NEAR(SquareAt(*reader->Next()), 20, 2);
}

TEST(Video, PicturesOfAnotherSizeAreScaledAndAFileThatIsNoVideoIsRefused) {
    testing::TemporaryFolder folder;
    const std::string path = (folder / "scaled.mp4").string();
    {
        auto writer = VideoWriter::Open(path, {161, 91, 25, 400'000});  // odd sizes are made even
        ASSERT_TRUE(writer);
        for (int frame = 0; frame < 10; ++frame)
            while (!writer->Add(Picture(frame, 640, 360))) std::this_thread::yield();
    }  // closing it finishes the file
    auto reader = VideoReader::Open(path);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->Width(), 160);
    EXPECT_EQ(reader->Height(), 90);
    // Pictures four times the area are still one frame each: scaling neither drops nor adds any.
    EXPECT_EQ(reader->FrameCount(), 10);

    // This file exists but holds plain text, so the refusal below comes from its content, not from
    // a missing path.
    std::FILE* junk = std::fopen((folder / "junk.mp4").c_str(), "wb");
    std::fputs("no video here", junk);
    std::fclose(junk);
    EXPECT_FALSE(VideoReader::Open((folder / "junk.mp4").string()));
    EXPECT_FALSE(VideoWriter::Open((folder / "no-such-folder" / "x.mp4").string(), {}));
}

}  // namespace
}  // namespace kelto
