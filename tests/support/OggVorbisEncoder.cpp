/*
 * Encodes a whole audio clip into an in-memory Ogg Vorbis stream with libvorbis and libogg.
 * Samples pass through in chunks: analysis turns them into blocks, blocks become packets, and the
 * Ogg stream groups packets into pages that Append copies to the output. The three header packets
 * go in before any audio, as a decoder needs them first.
 */
#include "support/OggVorbisEncoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace landrix::testing {

namespace {

// Copies at once, because a page only points into buffers of the stream that later libogg calls
// may reuse.
void Append(std::vector<std::uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<std::uint8_t> EncodeOggVorbis(const AudioClip& clip, float quality) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, clip.Channels(), clip.Frequency(), quality) != 0) {
        // These C structs have no destructors, so the info must be cleared by hand before
        // throwing.
        vorbis_info_clear(&info);
        throw std::invalid_argument("The Vorbis encoder refuses this channel count, rate or quality");
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::vector<std::uint8_t> out;
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    // Flushing forces the headers out even if the page is not full, so that audio starts on a
    // fresh page as the format requires.
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) Append(out, page);

    std::vector<float> samples(static_cast<std::size_t>(clip.Samples()) * static_cast<std::size_t>(clip.Channels()));
    clip.GetData(samples, 0);
    constexpr int Chunk = 1024;
    for (int at = 0;; at += Chunk) {
        // For 2500 samples the passes see 1024, 1024, 452 and then -572, which is written as zero.
        // An empty clip goes straight to that final pass.
        const int frames = std::min(Chunk, clip.Samples() - at);
        if (frames > 0) {
            // The clip interleaves its channels while the encoder wants one plane for each: in
            // stereo, frame 3 of channel 1 comes from samples[7].
            float** planes = vorbis_analysis_buffer(&dsp, frames);
            for (int f = 0; f < frames; ++f)
                for (int c = 0; c < clip.Channels(); ++c)
                    planes[c][f] = samples[static_cast<std::size_t>(at + f) * static_cast<std::size_t>(clip.Channels()) +
                                           static_cast<std::size_t>(c)];
        }
        vorbis_analysis_wrote(&dsp, std::max(frames, 0));  // zero marks the end of the stream
        // The encoder buffers input, so one write may release no block or several; all that are
        // ready are drained.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) Append(out, page);
            }
        }
        // Leaving only after the drain keeps the last blocks, which the end mark releases.
        if (frames <= 0) break;
    }
    while (ogg_stream_flush(&stream, &page) != 0) Append(out, page);

    // Cleared in reverse order of set-up, with the info last because the analysis state refers to
    // it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

}  // namespace landrix::testing
