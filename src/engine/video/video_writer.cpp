#include "engine/video/video_writer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/base/log.h"
#include "engine/render/image.h"

namespace kelto {

namespace {
constexpr std::size_t MostWaiting = 8;  // pictures queued for the worker before new ones are dropped

std::string Why(int error) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof text);
    return text;
}
}  // namespace

struct VideoWriter::State {
    Settings settings;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scale = nullptr;
    int scaledFromWidth = 0, scaledFromHeight = 0;
    int64_t next = 0;  // the next frame's number

    std::mutex lock;
    std::condition_variable wake;
    std::deque<Image> waiting;
    bool finishing = false;
    int written = 0;
    int dropped = 0;
    std::thread worker;
    bool finished = false;

    ~State() {
        sws_freeContext(scale);
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        if (format) {
            if (!(format->oformat->flags & AVFMT_NOFILE)) avio_closep(&format->pb);
            avformat_free_context(format);
        }
    }

    // Sends what the encoder has ready to the file.
    void Drain() {
        while (avcodec_receive_packet(codec, packet) == 0) {
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            av_interleaved_write_frame(format, packet);
        }
    }

    void Encode(const Image& picture) {
        if (!scale || scaledFromWidth != picture.width || scaledFromHeight != picture.height) {
            sws_freeContext(scale);
            scale = sws_getContext(picture.width, picture.height, AV_PIX_FMT_RGBA, settings.width, settings.height,
                                   AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
            scaledFromWidth = picture.width;
            scaledFromHeight = picture.height;
        }
        if (!scale || av_frame_make_writable(frame) < 0) return;
        const uint8_t* rows[1] = {picture.pixels.data()};
        const int strides[1] = {picture.width * 4};
        sws_scale(scale, rows, strides, 0, picture.height, frame->data, frame->linesize);
        frame->pts = next++;
        if (avcodec_send_frame(codec, frame) == 0) {
            Drain();
            ++written;
        }
    }

    void Work() {
        for (;;) {
            Image picture;
            {
                std::unique_lock guard(lock);
                wake.wait(guard, [this] { return finishing || !waiting.empty(); });
                if (waiting.empty()) break;
                picture = std::move(waiting.front());
                waiting.pop_front();
            }
            Encode(picture);
        }
        avcodec_send_frame(codec, nullptr);
        Drain();
        av_write_trailer(format);
    }
};

namespace {
// The codecs' own notes would fill the game's log; only their errors are real problems.
const bool quietCodecs = [] {
    av_log_set_level(AV_LOG_ERROR);
    return true;
}();
}  // namespace

bool VideoWriter::Available() {
    return avcodec_find_encoder_by_name("libx264") || avcodec_find_encoder(AV_CODEC_ID_MPEG4);
}

std::unique_ptr<VideoWriter> VideoWriter::Open(const std::string& path, const Settings& settings) {
    auto state = std::make_shared<State>();
    state->settings = settings;
    state->settings.width &= ~1;  // the colour planes are half as wide and high
    state->settings.height &= ~1;
    if (state->settings.width <= 0 || state->settings.height <= 0 || settings.framesPerSecond <= 0) {
        Log::Error(fmt::format("A video of {}x{} at {} frames a second cannot be written", settings.width,
                               settings.height, settings.framesPerSecond));
        return nullptr;
    }
    int error = avformat_alloc_output_context2(&state->format, nullptr, "mp4", path.c_str());
    if (error < 0 || !state->format) {
        Log::Error(fmt::format("The video {} cannot be made: {}", path, Why(error)));
        return nullptr;
    }
    const AVCodec* encoder = avcodec_find_encoder_by_name("libx264");
    if (!encoder) encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!encoder) {
        Log::Error("No video encoder is installed");
        return nullptr;
    }
    state->stream = avformat_new_stream(state->format, nullptr);
    state->codec = avcodec_alloc_context3(encoder);
    state->frame = av_frame_alloc();
    state->packet = av_packet_alloc();
    if (!state->stream || !state->codec || !state->frame || !state->packet) return nullptr;
    AVCodecContext* codec = state->codec;
    codec->width = state->settings.width;
    codec->height = state->settings.height;
    codec->time_base = {1, settings.framesPerSecond};
    codec->framerate = {settings.framesPerSecond, 1};
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    codec->bit_rate = settings.bitsPerSecond;
    codec->gop_size = settings.framesPerSecond;  // a key frame a second, so that seeking is quick
    codec->max_b_frames = 0;
    codec->thread_count = 1;  // its own worker is enough: the game needs the other cores
    if (state->format->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (std::string(encoder->name) == "libx264") {
        av_opt_set(codec->priv_data, "preset", "veryfast", 0);
        // Frames go out as they come: the encoder keeps no pictures aside to look ahead, some 8 MiB at 640 x 360.
        av_opt_set(codec->priv_data, "tune", "zerolatency", 0);
    }
    if ((error = avcodec_open2(codec, encoder, nullptr)) < 0) {
        Log::Error(fmt::format("The video encoder does not open: {}", Why(error)));
        return nullptr;
    }
    avcodec_parameters_from_context(state->stream->codecpar, codec);
    state->stream->time_base = codec->time_base;
    state->frame->format = codec->pix_fmt;
    state->frame->width = codec->width;
    state->frame->height = codec->height;
    if (av_frame_get_buffer(state->frame, 0) < 0) return nullptr;
    if ((error = avio_open(&state->format->pb, path.c_str(), AVIO_FLAG_WRITE)) < 0) {
        Log::Error(fmt::format("The video {} cannot be written: {}", path, Why(error)));
        return nullptr;
    }
    if ((error = avformat_write_header(state->format, nullptr)) < 0) {
        Log::Error(fmt::format("The video {} cannot be written: {}", path, Why(error)));
        return nullptr;
    }
    state->worker = std::thread([keep = state] { keep->Work(); });
    return std::unique_ptr<VideoWriter>(new VideoWriter(std::move(state)));
}

VideoWriter::VideoWriter(std::shared_ptr<State> state) : _state(std::move(state)) {}

VideoWriter::~VideoWriter() {
    Finish();
}

bool VideoWriter::Add(Image picture) {
    if (picture.channels != 4 || picture.Empty()) return false;
    std::lock_guard guard(_state->lock);
    if (_state->finishing || _state->waiting.size() >= MostWaiting) {
        ++_state->dropped;
        return false;
    }
    _state->waiting.push_back(std::move(picture));
    _state->wake.notify_one();
    return true;
}

int VideoWriter::Finish() {
    if (!_state->finished) {
        {
            std::lock_guard guard(_state->lock);
            _state->finishing = true;
        }
        _state->wake.notify_one();
        if (_state->worker.joinable()) _state->worker.join();
        _state->finished = true;
    }
    return _state->written;
}

int VideoWriter::Dropped() const {
    std::lock_guard guard(_state->lock);
    return _state->dropped;
}

}  // namespace kelto
