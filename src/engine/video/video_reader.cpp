/*
 * Turns a video file into RGBA pictures through the codec libraries' function table. Open finds
 * the video stream and sets up its decoder; after that Next pulls a decoded frame, works out its
 * number from its timestamp and converts its colours. Seek only moves the file to an earlier key
 * frame and notes the frame wanted, and the following Next decodes forward to it. The place, the
 * end of the file and the pending skip are kept in one State that these calls share.
 */
#include "engine/video/video_reader.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/render/image.h"
#include "engine/video/internal/codecs.h"

namespace kelto {

struct VideoReader::State {
    const internal::Codecs* av = nullptr;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scale = nullptr;
    int stream = -1;
    double framesPerSecond = 30;
    int frameCount = 0;
    int position = 0;
    int64_t skipBefore = -1;  // after a seek: frames before this one are decoded and passed over
    bool ended = false;

    // Open may give up at any step, so members can still be null here, which these functions
    // accept. Only `av` has to be set, and Open does that right after making the State.
    ~State() {
        av->sws_freeContext(scale);
        av->av_packet_free(&packet);
        av->av_frame_free(&frame);
        av->avcodec_free_context(&codec);
        av->avformat_close_input(&format);
    }

    // A timestamp counts units of the stream's time base. With a base of 1/1000 s at 30 frames a
    // second, 33 gives 0.99 and so frame 1: rounding is needed, as cutting off would give 0.
    int FrameOf(int64_t pts) const {
        const AVStream* s = format->streams[stream];
        return static_cast<int>(std::lround(static_cast<double>(pts) * av_q2d(s->time_base) * framesPerSecond));
    }

    // The next decoded frame, or false at the end.
    bool Decode() {
        for (;;) {
            // Asks for a frame before feeding anything, since one packet may yield none or
            // several; packets are read only while the decoder has nothing ready.
            int got = av->avcodec_receive_frame(codec, frame);
            if (got == 0) return true;
            if (got == AVERROR_EOF) return false;
            if (ended) {
                av->avcodec_send_packet(codec, nullptr);
                continue;
            }
            if (av->av_read_frame(format, packet) < 0) {
                ended = true;
                // A null packet starts draining: the decoder gives out the frames it still holds
                // back for reordering, and then reports the end.
                av->avcodec_send_packet(codec, nullptr);
                continue;
            }
            if (packet->stream_index == stream) av->avcodec_send_packet(codec, packet);
            // Each packet read holds a reference to its data, to be dropped whether or not it
            // belonged to the video stream.
            av->av_packet_unref(packet);
        }
    }
};

std::unique_ptr<VideoReader> VideoReader::Open(const std::string& path) {
    const internal::Codecs* av = internal::OpenCodecs();
    if (!av) return nullptr;
    auto state = std::make_unique<State>();
    state->av = av;
    if (av->avformat_open_input(&state->format, path.c_str(), nullptr, nullptr) < 0 ||
        av->avformat_find_stream_info(state->format, nullptr) < 0) {
        Log::Error(fmt::format("The video {} cannot be read", path));
        return nullptr;
    }
    const AVCodec* decoder = nullptr;
    state->stream = av->av_find_best_stream(state->format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (state->stream < 0 || !decoder) {
        Log::Error(fmt::format("The file {} holds no video", path));
        return nullptr;
    }
    AVStream* stream = state->format->streams[state->stream];
    state->codec = av->avcodec_alloc_context3(decoder);
    state->frame = av->av_frame_alloc();
    state->packet = av->av_packet_alloc();
    if (!state->codec || !state->frame || !state->packet ||
        av->avcodec_parameters_to_context(state->codec, stream->codecpar) < 0 ||
        av->avcodec_open2(state->codec, decoder, nullptr) < 0) {
        Log::Error(fmt::format("The video of {} cannot be decoded", path));
        return nullptr;
    }
    const AVRational rate = av->av_guess_frame_rate(state->format, stream, nullptr);
    if (rate.num > 0 && rate.den > 0) state->framesPerSecond = av_q2d(rate);
    state->frameCount = static_cast<int>(stream->nb_frames);
    // Some files do not store a count, and it reads as 0. The duration is in microseconds:
    // 10,000,000 at 25 frames a second gives 250.
    if (state->frameCount <= 0 && state->format->duration > 0)
        state->frameCount = static_cast<int>(
            std::lround(static_cast<double>(state->format->duration) / AV_TIME_BASE * state->framesPerSecond));
    return std::unique_ptr<VideoReader>(new VideoReader(std::move(state)));
}

VideoReader::VideoReader(std::unique_ptr<State> state) : _state(std::move(state)) {}
VideoReader::~VideoReader() = default;

int VideoReader::Width() const {
    return _state->codec->width;
}
int VideoReader::Height() const {
    return _state->codec->height;
}
double VideoReader::FramesPerSecond() const {
    return _state->framesPerSecond;
}
int VideoReader::FrameCount() const {
    return _state->frameCount;
}
int VideoReader::Position() const {
    return _state->position;
}

std::optional<Image> VideoReader::Next() {
    State& s = *_state;
    const internal::Codecs* av = s.av;
    for (;;) {
        if (!s.Decode()) return std::nullopt;
        const int64_t pts = s.frame->best_effort_timestamp;
        const int at = pts == AV_NOPTS_VALUE ? s.position : s.FrameOf(pts);
        // After Seek(100) with a key frame at 96, frames 96 to 99 are decoded, since later ones
        // build on them, but not returned; 100 is, and the position becomes 101.
        if (s.skipBefore >= 0 && at < s.skipBefore) continue;
        s.skipBefore = -1;
        s.position = at + 1;
        break;
    }
    Image picture = Image::Blank(s.frame->width, s.frame->height);
    // The scaler is kept between frames and replaced only when the size or pixel format changes;
    // the old one is freed by this call.
    s.scale =
        av->sws_getCachedContext(s.scale, s.frame->width, s.frame->height, static_cast<AVPixelFormat>(s.frame->format),
                             picture.width, picture.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!s.scale) return std::nullopt;
    uint8_t* rows[1] = {picture.pixels.data()};
    const int strides[1] = {picture.width * 4};
    av->sws_scale(s.scale, s.frame->data, s.frame->linesize, 0, s.frame->height, rows, strides);
    return picture;
}

bool VideoReader::Seek(int frame) {
    State& s = *_state;
    const internal::Codecs* av = s.av;
    if (frame < 0) frame = 0;
    const AVStream* stream = s.format->streams[s.stream];
    // The reverse of FrameOf: frame number to seconds to time base units. The backward flag then
    // picks a key frame at or before that time, so that the wanted frame still lies ahead.
    const int64_t target = static_cast<int64_t>(frame / s.framesPerSecond / av_q2d(stream->time_base));
    if (av->av_seek_frame(s.format, s.stream, target, AVSEEK_FLAG_BACKWARD) < 0) return false;
    // Drops what the decoder holds from the old place and ends its draining, so that it takes
    // packets again after the end was reached.
    av->avcodec_flush_buffers(s.codec);
    s.ended = false;
    s.skipBefore = frame;
    s.position = frame;
    return true;
}

}  // namespace kelto
