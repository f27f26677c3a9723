#include "engine/video/video_writer.h"

#include <dlfcn.h>
#include <fmt/format.h>
#include <x264.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/log.h"
#include "engine/render/image.h"
#include "engine/video/internal/mp4_file.h"

namespace kelto {

namespace {
constexpr std::size_t MostWaiting = 8;  // pictures queued for the worker before new ones are dropped

/// The H.264 encoder's library, opened when a video is first filmed. The game speaks to it directly and writes the
/// MP4 file itself: the general codec libraries would bring some eighty others along, 20 MiB of memory for the
/// whole of a filmed match.
struct Encoder {
    decltype(&::x264_param_default_preset) param_default_preset = nullptr;
    decltype(&::x264_encoder_open) encoder_open = nullptr;
    decltype(&::x264_encoder_headers) encoder_headers = nullptr;
    decltype(&::x264_encoder_encode) encoder_encode = nullptr;
    decltype(&::x264_encoder_delayed_frames) encoder_delayed_frames = nullptr;
    decltype(&::x264_encoder_close) encoder_close = nullptr;
    decltype(&::x264_picture_alloc) picture_alloc = nullptr;
    decltype(&::x264_picture_clean) picture_clean = nullptr;
};

#define KELTO_STRING(x) #x
#define KELTO_NAME(prefix, build) prefix KELTO_STRING(build)

std::unique_ptr<Encoder> OpenEncoderLibrary() {
    // The interface the game was built against: the library's name and its opening call carry its number.
    void* library = dlopen(KELTO_NAME("libx264.so.", X264_BUILD), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        Log::Warning(fmt::format("No video can be filmed: {}", dlerror()));
        return nullptr;
    }
    auto encoder = std::make_unique<Encoder>();
    bool complete = true;
    auto find = [&](auto& function, const char* name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
        complete = complete && function;
    };
    find(encoder->param_default_preset, "x264_param_default_preset");
    find(encoder->encoder_open, KELTO_NAME("x264_encoder_open_", X264_BUILD));
    find(encoder->encoder_headers, "x264_encoder_headers");
    find(encoder->encoder_encode, "x264_encoder_encode");
    find(encoder->encoder_delayed_frames, "x264_encoder_delayed_frames");
    find(encoder->encoder_close, "x264_encoder_close");
    find(encoder->picture_alloc, "x264_picture_alloc");
    find(encoder->picture_clean, "x264_picture_clean");
    if (!complete) {
        Log::Warning("No video can be filmed: the encoder's library is incomplete");
        return nullptr;
    }
    return encoder;
}

/// None when the library is not installed, which is logged once.
const Encoder* OpenEncoder() {
    static const std::unique_ptr<Encoder> encoder = OpenEncoderLibrary();
    return encoder.get();
}

uint8_t Clamped(int value) {
    return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

/// The picture in the video's colours (BT.601, video range, colour at half resolution), at the video's size: a
/// picture of another size is sampled at the nearest pixel.
void ToVideoColours(const Image& picture, x264_picture_t& frame, int width, int height) {
    auto source = [&](int x, int y) {
        const int sx = picture.width == width ? x : x * picture.width / width;
        const int sy = picture.height == height ? y : y * picture.height / height;
        return picture.At(sx, sy);
    };
    uint8_t* luma = frame.img.plane[0];
    const int lumaStride = frame.img.i_stride[0];
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = source(x, y);
            luma[y * lumaStride + x] = Clamped(16 + ((66 * p[0] + 129 * p[1] + 25 * p[2] + 128) >> 8));
        }
    }
    for (int y = 0; y < height / 2; ++y) {
        for (int x = 0; x < width / 2; ++x) {
            int r = 0, g = 0, b = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const uint8_t* p = source(2 * x + dx, 2 * y + dy);
                    r += p[0], g += p[1], b += p[2];
                }
            r = (r + 2) / 4, g = (g + 2) / 4, b = (b + 2) / 4;
            frame.img.plane[1][y * frame.img.i_stride[1] + x] = Clamped(128 + ((-38 * r - 74 * g + 112 * b + 128) >> 8));
            frame.img.plane[2][y * frame.img.i_stride[2] + x] = Clamped(128 + ((112 * r - 94 * g - 18 * b + 128) >> 8));
        }
    }
}

}  // namespace

struct VideoWriter::State {
    const Encoder* encoder = nullptr;
    Settings settings;
    x264_t* handle = nullptr;
    x264_picture_t frame{};
    bool frameMade = false;
    internal::Mp4File file;
    std::string path;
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
        if (frameMade) encoder->picture_clean(&frame);
        if (handle) encoder->encoder_close(handle);
    }

    // Sends an encoded frame to the file; its NAL units come one after another in memory, each after its length.
    void Write(const x264_nal_t* nals, int count, int bytes, const x264_picture_t& out) {
        if (bytes <= 0 || count <= 0) return;
        if (file.Add({nals[0].p_payload, static_cast<std::size_t>(bytes)}, out.b_keyframe != 0)) ++written;
    }

    void Encode(const Image& picture) {
        ToVideoColours(picture, frame, settings.width, settings.height);
        frame.i_pts = next++;
        x264_nal_t* nals = nullptr;
        int count = 0;
        x264_picture_t out;
        const int bytes = encoder->encoder_encode(handle, &nals, &count, &frame, &out);
        if (bytes < 0) {
            Log::Error(fmt::format("The video {} lost a frame to its encoder", path));
            return;
        }
        Write(nals, count, bytes, out);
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
        while (encoder->encoder_delayed_frames(handle) > 0) {
            x264_nal_t* nals = nullptr;
            int count = 0;
            x264_picture_t out;
            const int bytes = encoder->encoder_encode(handle, &nals, &count, nullptr, &out);
            if (bytes < 0) break;
            Write(nals, count, bytes, out);
        }
        if (!file.Finish()) Log::Error(fmt::format("The video {} could not be written whole", path));
    }
};

bool VideoWriter::Available() {
    return OpenEncoder() != nullptr;
}

std::unique_ptr<VideoWriter> VideoWriter::Open(const std::string& path, const Settings& settings) {
    const Encoder* encoder = OpenEncoder();
    if (!encoder) return nullptr;
    auto state = std::make_shared<State>();
    state->encoder = encoder;
    state->path = path;
    state->settings = settings;
    state->settings.width &= ~1;  // the colour planes are half as wide and high
    state->settings.height &= ~1;
    const Settings& s = state->settings;
    if (s.width <= 0 || s.height <= 0 || s.framesPerSecond <= 0) {
        Log::Error(fmt::format("A video of {}x{} at {} frames a second cannot be written", settings.width,
                               settings.height, settings.framesPerSecond));
        return nullptr;
    }
    x264_param_t param;
    // Frames go out as they come: the encoder keeps no pictures aside to look ahead, nor B-frames.
    if (encoder->param_default_preset(&param, "veryfast", "zerolatency") < 0) return nullptr;
    param.i_log_level = X264_LOG_ERROR;
    param.i_threads = 1;  // its own worker is enough: the game needs the other cores
    param.i_width = s.width;
    param.i_height = s.height;
    param.i_csp = X264_CSP_I420;
    param.i_fps_num = static_cast<uint32_t>(s.framesPerSecond);
    param.i_fps_den = 1;
    param.i_timebase_num = 1;
    param.i_timebase_den = static_cast<uint32_t>(s.framesPerSecond);
    param.b_vfr_input = 0;
    param.i_keyint_max = s.framesPerSecond;  // a key frame a second, so that seeking is quick
    param.i_bframe = 0;
    param.rc.i_rc_method = X264_RC_ABR;
    param.rc.i_bitrate = static_cast<int>(std::max<int64_t>(1, s.bitsPerSecond / 1000));
    param.b_repeat_headers = 0;  // the parameter sets go into the file's index
    param.b_annexb = 0;          // lengths before the units, as MP4 keeps them
    state->handle = encoder->encoder_open(&param);
    if (!state->handle) {
        Log::Error("The video encoder does not open");
        return nullptr;
    }
    if (encoder->picture_alloc(&state->frame, X264_CSP_I420, s.width, s.height) < 0) return nullptr;
    state->frameMade = true;
    x264_nal_t* headers = nullptr;
    int count = 0;
    if (encoder->encoder_headers(state->handle, &headers, &count) < 0) return nullptr;
    std::span<const uint8_t> sps, pps;
    for (int i = 0; i < count; ++i) {
        // Without their lengths.
        const std::span<const uint8_t> unit(headers[i].p_payload + 4, static_cast<std::size_t>(headers[i].i_payload - 4));
        if (headers[i].i_type == NAL_SPS) sps = unit;
        if (headers[i].i_type == NAL_PPS) pps = unit;
    }
    if (!state->file.Open(path, s.width, s.height, s.framesPerSecond, sps, pps)) {
        Log::Error(fmt::format("The video {} cannot be written", path));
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
