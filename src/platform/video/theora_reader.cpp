/*
 * Pulls Theora packets out of an Ogg file and decodes them strictly forwards. Open reads the
 * headers through Stream, then scans the file's end with a second PageReader to learn the frame
 * count. After that AdvanceTo feeds packets to the decoder, and CopyPixels converts the picture it
 * holds at that moment. Going back needs a new reader.
 */
#include "platform/video/theora_reader.h"

#include <theora/theoradec.h>

#include <algorithm>
#include <fstream>

namespace platform {
namespace {

// Serves both as the size of one read and as the first tail that LastGranule searches.
constexpr int kReadBytes = 16 * 1024;
constexpr int kHeaderPackets = 3;

// The pages of an Ogg file, from some byte onwards.
class PageReader final {
public:
    PageReader(const std::filesystem::path& path, std::streamoff from) : file(path, std::ios::binary) {
        file.seekg(from);
        ogg_sync_init(&sync);
    }
    ~PageReader() { ogg_sync_clear(&sync); }

    // The page points into the sync buffer, so it must be used before the next call. False means
    // that the file has no more bytes.
    bool Next(ogg_page& page) {
        // 1 is a whole page, 0 asks for more bytes, and a negative result means that bytes were
        // skipped to find a page start, as happens when reading begins in mid-page.
        for (int found; (found = ogg_sync_pageout(&sync, &page)) != 1;) {
            if (found < 0) continue;  // Skipped to the start of a page.
            file.read(ogg_sync_buffer(&sync, kReadBytes), kReadBytes);
            // The last read usually comes up short and sets the stream's fail state, so the byte
            // count decides, not the state.
            if (file.gcount() == 0) return false;
            ogg_sync_wrote(&sync, file.gcount());
        }
        return true;
    }

private:
    std::ifstream file;
    ogg_sync_state sync{};
};

bool StartsTheora(const ogg_page& page) {
    const std::string_view body(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
    // Only a stream's first page carries the begin mark, and its body opens with the Theora
    // identification header.
    return ogg_page_bos(&page) && body.starts_with("\x80theora");
}

// Searches ever longer tails of the file for the last position that the stream reports; -1 when it has none.
ogg_int64_t LastGranule(const std::filesystem::path& file, long serial) {
    const auto size = static_cast<std::streamoff>(std::filesystem::file_size(file));
    // A file of 100000 bytes is searched from its last 16384 bytes, then 65536, then as a whole,
    // since 262144 exceeds its size. Most films need just the first.
    for (std::streamoff tail = kReadBytes;; tail *= 4) {
        ogg_int64_t last = -1;
        PageReader pages(file, std::max<std::streamoff>(0, size - tail));
        for (ogg_page page; pages.Next(page);) {
            // A page on which no packet ends reports -1, which the maximum passes over.
            if (ogg_page_serialno(&page) == serial) last = std::max(last, ogg_page_granulepos(&page));
        }
        if (last >= 0 || tail >= size) return last;
    }
}

uint8_t ToByte(int fixedPoint) {
    // Drops the eight fraction bits. Strong colours can land outside a byte, so the result is
    // clamped rather than left to wrap.
    return static_cast<uint8_t>(std::clamp(fixedPoint >> 8, 0, 255));
}

}  // namespace

struct TheoraReader::Stream {
    explicit Stream(const std::filesystem::path& file) : pages(file, 0) {
        th_info_init(&info);
        th_comment_init(&comment);
    }

    // ReadHeaders may have given up halfway, so the decoder and setup may still be null here; both
    // free calls accept that.
    ~Stream() {
        th_decode_free(decoder);
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
        ogg_stream_clear(&packets);
    }

    bool ReadHeaders() {
        ogg_page page;
        do {
            if (!pages.Next(page)) return false;
        } while (!StartsTheora(page));
        // The packet stream is bound to this page's serial number, which is how pages of other
        // streams are later refused.
        ogg_stream_init(&packets, ogg_page_serialno(&page));
        ogg_stream_pagein(&packets, &page);

        for (int header = 0; header < kHeaderPackets; ++header) {
            ogg_packet packet;
            // A positive result means a header was taken; 0 would be picture data arriving too
            // early, and a negative one an error.
            if (!NextPacket(packet) || th_decode_headerin(&info, &comment, &setup, &packet) <= 0)
                return false;
        }
        decoder = th_decode_alloc(&info, setup);
        return decoder != nullptr;
    }

    bool NextPacket(ogg_packet& packet) {
        while (ogg_stream_packetout(&packets, &packet) != 1) {
            ogg_page page;
            if (!pages.Next(page)) return false;
            ogg_stream_pagein(&packets, &page);  // Turns away the pages of the sound.
        }
        return true;
    }

    PageReader pages;
    ogg_stream_state packets{};
    th_info info{};
    th_comment comment{};
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
    int frameCount = 0;
    // The index of the last packet given to the decoder, -1 before the first.
    int frame = -1;
};

std::unique_ptr<TheoraReader> TheoraReader::Open(const std::filesystem::path& file) {
    auto stream = std::make_unique<Stream>(file);
    if (!stream->ReadHeaders()) return nullptr;
    const ogg_int64_t lastGranule = LastGranule(file, stream->packets.serialno);
    // The granule gives a zero-based index, so a last frame of 249 makes 250 frames. Without any
    // granule the index is -1, the count 0, and Open returns null.
    stream->frameCount = static_cast<int>(th_granule_frame(stream->decoder, lastGranule)) + 1;
    return stream->frameCount > 0 ? std::make_unique<TheoraReader>(std::move(stream)) : nullptr;
}

TheoraReader::TheoraReader(std::unique_ptr<Stream> opened) : stream(std::move(opened)) {}

TheoraReader::~TheoraReader() = default;

int TheoraReader::Width() const {
    // The visible picture, which can be smaller than the coded frame that the decoder works on.
    return static_cast<int>(stream->info.pic_width);
}

int TheoraReader::Height() const {
    return static_cast<int>(stream->info.pic_height);
}

double TheoraReader::FramesPerSecond() const {
    return static_cast<double>(stream->info.fps_numerator) / stream->info.fps_denominator;
}

int TheoraReader::FrameCount() const {
    return stream->frameCount;
}

bool TheoraReader::AdvanceTo(int frame) {
    bool changed = false;
    // Each frame can build on the one before, so none is skipped: going from 3 to 6 decodes 4, 5
    // and 6. An index already reached decodes nothing, and the end of the file leaves the last
    // picture standing.
    for (ogg_packet packet; stream->frame < frame && stream->NextPacket(packet); ++stream->frame) {
        // A packet that merely repeats the previous frame returns a nonzero code, and so does not
        // count as a change.
        changed |= th_decode_packetin(stream->decoder, &packet, nullptr) == 0;
    }
    return changed;
}

// The span must have room for Width() x Height() x 4 bytes; nothing here checks it.
void TheoraReader::CopyPixels(std::span<uint8_t> rgba) const {
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(stream->decoder, planes);
    // The shift is 1 where the colour planes are halved and 0 where they are full size. With
    // halved height, rows 4 and 5 both use colour row 2.
    const int chromaShiftX = planes[1].width < planes[0].width;
    const int chromaShiftY = planes[1].height < planes[0].height;
    const int left = static_cast<int>(stream->info.pic_x);
    const int top = static_cast<int>(stream->info.pic_y);
    const int right = left + Width();
    const int bottom = top + Height();

    // BT.601 with studio range, in 8-bit fixed point.
    uint8_t* out = rgba.data();
    for (int y = top; y < bottom; ++y) {
        const uint8_t* lumaRow = planes[0].data + y * planes[0].stride;
        const uint8_t* blueRow = planes[1].data + (y >> chromaShiftY) * planes[1].stride;
        const uint8_t* redRow = planes[2].data + (y >> chromaShiftY) * planes[2].stride;
        for (int x = left; x < right; ++x) {
            // The 128 rounds to nearest before the shift. Without colour, luma 16 gives 128 and so
            // byte 0, while luma 235 gives 65390 and so byte 255.
            const int luma = 298 * (lumaRow[x] - 16) + 128;
            const int blue = blueRow[x >> chromaShiftX] - 128;
            const int red = redRow[x >> chromaShiftX] - 128;
            *out++ = ToByte(luma + 409 * red);
            *out++ = ToByte(luma - 100 * blue - 208 * red);
            *out++ = ToByte(luma + 516 * blue);
            *out++ = 255;
        }
    }
}

}  // namespace platform
