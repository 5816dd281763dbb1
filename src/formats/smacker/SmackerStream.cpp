// libav does the bit-level decoding; this file feeds it memory and turns its frames into plain
// bytes.
#include "formats/smacker/SmackerStream.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
}

#if defined(__SANITIZE_ADDRESS__)
#define KORVANTH_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define KORVANTH_LEAK_CHECKED 1
#endif
#endif
#ifdef KORVANTH_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

namespace smacker {
namespace {

constexpr int kIoBufferSize = 4096;

// Debian's libavcodec 5.1 keeps a Huffman table when a damaged Smacker sound chunk fails to
// decode. The leak checker is told to overlook what the library allocates inside its own
// sound decoding calls, and nothing else; no code of ours runs there.
#ifdef KORVANTH_LEAK_CHECKED
void overlookLeaks(bool on) {
    if (on) {
        __lsan_disable();
    } else {
        __lsan_enable();
    }
}
#else
void overlookLeaks(bool) {}
#endif

struct LibrarySoundDecoding {
    LibrarySoundDecoding() { overlookLeaks(true); }
    ~LibrarySoundDecoding() { overlookLeaks(false); }
    LibrarySoundDecoding(const LibrarySoundDecoding&) = delete;
    LibrarySoundDecoding& operator=(const LibrarySoundDecoding&) = delete;
};

int sendSoundPacket(AVCodecContext* codec, const AVPacket* packet) {
    LibrarySoundDecoding library;
    return avcodec_send_packet(codec, packet);
}

int receiveSoundFrame(AVCodecContext* codec, AVFrame* frame) {
    LibrarySoundDecoding library;
    return avcodec_receive_frame(codec, frame);
}

AVCodecContext* openDecoder(const AVCodecParameters* parameters) {
    const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
    if (!codec) return nullptr;
    AVCodecContext* context = avcodec_alloc_context3(codec);
    if (!context) return nullptr;
    context->thread_count = 1;
    if (avcodec_parameters_to_context(context, parameters) < 0 ||
        avcodec_open2(context, codec, nullptr) < 0)
        avcodec_free_context(&context);
    return context;
}

}  // namespace

SmackerStream::~SmackerStream() {
    close();
}

int SmackerStream::readMemory(void* opaque, std::uint8_t* buffer, int size) {
    auto* in = static_cast<MemoryInput*>(opaque);
    std::int64_t left = in->size - in->position;
    if (left <= 0) return AVERROR_EOF;
    int count = static_cast<int>(std::min<std::int64_t>(size, left));
    std::memcpy(buffer, in->data + in->position, static_cast<std::size_t>(count));
    in->position += count;
    return count;
}

std::int64_t SmackerStream::seekMemory(void* opaque, std::int64_t offset, int whence) {
    auto* in = static_cast<MemoryInput*>(opaque);
    whence &= ~AVSEEK_FORCE;
    if (whence == AVSEEK_SIZE) return in->size;
    std::int64_t target;
    if (whence == SEEK_SET)
        target = offset;
    else if (whence == SEEK_CUR)
        target = in->position + offset;
    else if (whence == SEEK_END)
        target = in->size + offset;
    else
        return AVERROR(EINVAL);
    if (target < 0 || target > in->size) return AVERROR(EINVAL);
    in->position = target;
    return target;
}

bool SmackerStream::open(const std::uint8_t* data, std::size_t size, const Header& header) {
    close();
    // The game reports its own failures; libav's messages would only clutter stderr.
    av_log_set_level(AV_LOG_QUIET);
    input_ = {data, static_cast<std::int64_t>(size), 0};
    auto* buffer = static_cast<std::uint8_t*>(av_malloc(kIoBufferSize));
    if (!buffer) return false;
    io_ = avio_alloc_context(buffer, kIoBufferSize, 0, &input_, readMemory, nullptr, seekMemory);
    if (!io_) {
        av_free(buffer);
        return false;
    }
    format_ = avformat_alloc_context();
    if (!format_) {
        close();
        return false;
    }
    format_->pb = io_;
    format_->flags |= AVFMT_FLAG_CUSTOM_IO;
    // On failure avformat_open_input frees the context itself.
    if (avformat_open_input(&format_, nullptr, av_find_input_format("smk"), nullptr) < 0) {
        format_ = nullptr;
        close();
        return false;
    }
    packet_ = av_packet_alloc();
    frame_ = av_frame_alloc();
    if (!packet_ || !frame_ || !openStreams(header)) {
        close();
        return false;
    }
    width_ = header.width;
    height_ = header.height;
    header_ = header;
    return true;
}

bool SmackerStream::openStreams(const Header& header) {
    // libav makes one sound stream per track with a rate, in track order.
    int nextTrack = 0;
    trackOfStream_.assign(format_->nb_streams, -1);
    for (unsigned i = 0; i < format_->nb_streams; ++i) {
        const AVCodecParameters* p = format_->streams[i]->codecpar;
        if (p->codec_type == AVMEDIA_TYPE_VIDEO && videoIndex_ < 0) {
            videoIndex_ = static_cast<int>(i);
            video_ = openDecoder(p);
            if (!video_) return false;
        } else if (p->codec_type == AVMEDIA_TYPE_AUDIO) {
            while (nextTrack < kTracks && !header.hasStream(nextTrack)) ++nextTrack;
            if (nextTrack == kTracks) return false;
            int track = nextTrack++;
            trackOfStream_[i] = track;
            if (header.playable(track)) audio_[track] = openDecoder(p);
        }
    }
    return videoIndex_ >= 0;
}

void SmackerStream::close() {
    for (auto& a : audio_) avcodec_free_context(&a);
    avcodec_free_context(&video_);
    videoIndex_ = -1;
    trackOfStream_.clear();
    av_packet_free(&packet_);
    av_frame_free(&frame_);
    if (format_) avformat_close_input(&format_);
    if (io_) {
        av_freep(&io_->buffer);
        avio_context_free(&io_);
    }
}

SmackerStream::Result SmackerStream::readFrame(bool video, const std::array<bool, kTracks>& tracks,
                                               FrameData& out) {
    if (!format_) return Result::Failed;
    for (auto& a : out.audio) a.clear();
    for (;;) {
        int status = av_read_frame(format_, packet_);
        if (status < 0) return status == AVERROR_EOF ? Result::End : Result::Failed;
        const int index = packet_->stream_index;
        bool ok = true;
        bool picture = index == videoIndex_;
        if (picture) {
            ok = !video || decodeVideo(out);
        } else if (index >= 0 && index < static_cast<int>(trackOfStream_.size())) {
            int track = trackOfStream_[index];
            if (track >= 0 && tracks[track] && audio_[track])
                ok = decodeAudio(track, out.audio[track]);
        }
        av_packet_unref(packet_);
        if (!ok) return Result::Failed;
        if (picture) return Result::Frame;
    }
}

bool SmackerStream::decodeVideo(FrameData& out) {
    if (avcodec_send_packet(video_, packet_) < 0) return false;
    if (avcodec_receive_frame(video_, frame_) < 0) return false;
    bool ok = frame_->format == AV_PIX_FMT_PAL8 && frame_->data[1] &&
              static_cast<std::uint32_t>(frame_->width) == width_ &&
              static_cast<std::uint32_t>(frame_->height) == height_;
    if (ok) {
        out.pixels.resize(static_cast<std::size_t>(width_) * height_);
        for (std::uint32_t y = 0; y < height_; ++y)
            std::memcpy(&out.pixels[y * width_], frame_->data[0] + y * frame_->linesize[0], width_);
        // libav's palette entries are native 32-bit ARGB values.
        const auto* palette = reinterpret_cast<const std::uint32_t*>(frame_->data[1]);
        for (int i = 0; i < 256; ++i) {
            out.palette[3 * i] = static_cast<std::uint8_t>(palette[i] >> 16);
            out.palette[3 * i + 1] = static_cast<std::uint8_t>(palette[i] >> 8);
            out.palette[3 * i + 2] = static_cast<std::uint8_t>(palette[i]);
        }
    }
    av_frame_unref(frame_);
    return ok;
}

bool SmackerStream::decodeAudio(int track, std::vector<std::uint8_t>& out) {
    AVCodecContext* codec = audio_[track];
    if (sendSoundPacket(codec, packet_) < 0) return false;
    for (;;) {
        int status = receiveSoundFrame(codec, frame_);
        if (status == AVERROR(EAGAIN)) return true;
        if (status < 0) return false;
        const auto format = static_cast<AVSampleFormat>(frame_->format);
        const int bytes = av_get_bytes_per_sample(format);
        const int channels = frame_->ch_layout.nb_channels;
        const std::size_t samples = static_cast<std::size_t>(frame_->nb_samples);
        // Players size their buffers from the header: sound in another shape is damage.
        if (bytes != header_.bitDepth(track) / 8 || channels != header_.channels(track)) {
            av_frame_unref(frame_);
            return false;
        }
        std::size_t start = out.size();
        out.resize(start + samples * channels * bytes);
        if (av_sample_fmt_is_planar(format)) {
            for (std::size_t n = 0; n < samples; ++n)
                for (int c = 0; c < channels; ++c)
                    std::memcpy(&out[start + (n * channels + c) * bytes],
                                frame_->extended_data[c] + n * bytes, bytes);
        } else {
            std::memcpy(&out[start], frame_->extended_data[0], samples * channels * bytes);
        }
        av_frame_unref(frame_);
    }
}

}  // namespace smacker
