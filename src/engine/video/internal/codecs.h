#pragma once
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace kelto::internal {

// Every function of the codec libraries that reading a video calls.
#define KELTO_CODEC_FUNCTIONS(X)                                                                                      \
    X(av_find_best_stream) X(av_frame_alloc) X(av_frame_free) X(av_guess_frame_rate) X(av_log_set_level)            \
    X(av_packet_alloc) X(av_packet_free) X(av_packet_unref) X(av_read_frame) X(av_seek_frame)                       \
    X(avcodec_alloc_context3) X(avcodec_flush_buffers) X(avcodec_free_context) X(avcodec_open2)                     \
    X(avcodec_parameters_to_context) X(avcodec_receive_frame) X(avcodec_send_packet) X(avformat_close_input)        \
    X(avformat_find_stream_info) X(avformat_open_input) X(sws_freeContext) X(sws_getCachedContext) X(sws_scale)

/// The codec libraries, opened when a video is first played rather than with the program: with the libraries they
/// bring along they are some eighty, and opening them costs some 14 MiB of memory that a game which never plays a
/// video would hold from its start. Filming speaks to the H.264 encoder alone (video_writer.cpp).
struct Codecs {
#define KELTO_CODEC_POINTER(name) decltype(&::name) name = nullptr;
    KELTO_CODEC_FUNCTIONS(KELTO_CODEC_POINTER)
#undef KELTO_CODEC_POINTER
};

/// Opens them on the first call, from any thread; none when they are not installed, which is logged once.
const Codecs* OpenCodecs();

}  // namespace kelto::internal
