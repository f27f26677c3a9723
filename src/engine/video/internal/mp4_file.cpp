#include "engine/video/internal/mp4_file.h"

#include <array>
#include <cstring>

namespace kelto::internal {
namespace {

// A box under construction: its contents in big-endian fields, its size written when it is closed.
class Boxes {
public:
    std::vector<uint8_t> bytes;

    void U8(uint32_t value) { bytes.push_back(static_cast<uint8_t>(value)); }
    void U16(uint32_t value) { U8(value >> 8), U8(value); }
    void U32(uint32_t value) { U16(value >> 16), U16(value); }
    void U64(uint64_t value) { U32(static_cast<uint32_t>(value >> 32)), U32(static_cast<uint32_t>(value)); }
    void Bytes(std::span<const uint8_t> data) { bytes.insert(bytes.end(), data.begin(), data.end()); }
    void Zeros(std::size_t count) { bytes.insert(bytes.end(), count, 0); }
    void Text(const char* text) { Bytes({reinterpret_cast<const uint8_t*>(text), std::strlen(text)}); }

    // Opens a box of a four-letter type; a full box also has a version and flags.
    void Open(const char* type) {
        _open.push_back(bytes.size());
        U32(0);
        Text(type);
    }
    void OpenFull(const char* type, uint32_t flags = 0) {
        Open(type);
        U32(flags);  // version 0
    }
    void Close() {
        const std::size_t start = _open.back();
        _open.pop_back();
        const auto size = static_cast<uint32_t>(bytes.size() - start);
        for (int i = 0; i < 4; ++i) bytes[start + i] = static_cast<uint8_t>(size >> (24 - 8 * i));
    }

    // The identity transform of the movie and track headers.
    void Matrix() {
        for (uint32_t value : {0x10000u, 0u, 0u, 0u, 0x10000u, 0u, 0u, 0u, 0x40000000u}) U32(value);
    }

private:
    std::vector<std::size_t> _open;
};

}  // namespace

bool Mp4File::Open(const std::string& path, int width, int height, int framesPerSecond,
                   std::span<const uint8_t> sps, std::span<const uint8_t> pps) {
    if (sps.size() < 4 || pps.empty() || framesPerSecond <= 0) return false;
    _file = std::fopen(path.c_str(), "wb");
    if (!_file) return false;
    _width = width, _height = height, _framesPerSecond = framesPerSecond;
    _sps.assign(sps.begin(), sps.end());
    _pps.assign(pps.begin(), pps.end());
    Boxes head;
    head.Open("ftyp");
    head.Text("isom");
    head.U32(0x200);
    head.Text("isomiso2avc1mp41");
    head.Close();
    _mediaStart = head.bytes.size();
    // The media box takes a 64-bit size, filled in when the file is finished.
    head.U32(1);
    head.Text("mdat");
    head.U64(0);
    _written = head.bytes.size();
    _failed = std::fwrite(head.bytes.data(), 1, head.bytes.size(), _file) != head.bytes.size();
    return !_failed;
}

bool Mp4File::Add(std::span<const uint8_t> sample, bool keyframe) {
    if (!_file || _failed) return false;
    if (std::fwrite(sample.data(), 1, sample.size(), _file) != sample.size()) return !(_failed = true);
    _offsets.push_back(_written);
    _sizes.push_back(static_cast<uint32_t>(sample.size()));
    if (keyframe) _keyframes.push_back(static_cast<uint32_t>(_sizes.size()));
    _written += sample.size();
    return true;
}

bool Mp4File::Finish() {
    if (!_file) return false;
    const auto frames = static_cast<uint32_t>(_sizes.size());
    const uint32_t milliseconds = static_cast<uint32_t>(uint64_t{frames} * 1000 / _framesPerSecond);

    Boxes index;
    index.Open("moov");
    index.OpenFull("mvhd");
    index.U32(0), index.U32(0);  // made and changed: unknown
    index.U32(1000), index.U32(milliseconds);
    index.U32(0x10000), index.U16(0x100), index.Zeros(10);  // rate 1, volume 1
    index.Matrix();
    index.Zeros(24);
    index.U32(2);  // the next track's number
    index.Close();

    index.Open("trak");
    index.OpenFull("tkhd", 3);  // enabled, in the movie
    index.U32(0), index.U32(0);
    index.U32(1), index.U32(0), index.U32(milliseconds);
    index.Zeros(8);
    index.U16(0), index.U16(0), index.U16(0), index.U16(0);  // layer, group, volume, reserved
    index.Matrix();
    index.U32(static_cast<uint32_t>(_width) << 16), index.U32(static_cast<uint32_t>(_height) << 16);
    index.Close();

    index.Open("mdia");
    index.OpenFull("mdhd");
    index.U32(0), index.U32(0);
    index.U32(static_cast<uint32_t>(_framesPerSecond)), index.U32(frames);  // a tick a frame
    index.U16(0x55c4), index.U16(0);                                       // language "und"
    index.Close();
    index.OpenFull("hdlr");
    index.U32(0);
    index.Text("vide");
    index.Zeros(12);
    index.Text("VideoHandler");
    index.U8(0);
    index.Close();

    index.Open("minf");
    index.OpenFull("vmhd", 1);
    index.Zeros(8);
    index.Close();
    index.Open("dinf");
    index.OpenFull("dref");
    index.U32(1);
    index.OpenFull("url ", 1);  // the media is in this file
    index.Close();
    index.Close();
    index.Close();

    index.Open("stbl");
    index.OpenFull("stsd");
    index.U32(1);
    index.Open("avc1");
    index.Zeros(6), index.U16(1);  // the data reference
    index.Zeros(16);
    index.U16(static_cast<uint32_t>(_width)), index.U16(static_cast<uint32_t>(_height));
    index.U32(0x480000), index.U32(0x480000);  // 72 dots an inch
    index.U32(0), index.U16(1);                // a frame a sample
    index.Zeros(32);                           // no compressor's name
    index.U16(0x18), index.U16(0xffff);        // colour, no colour table
    index.Open("avcC");
    index.U8(1), index.U8(_sps[1]), index.U8(_sps[2]), index.U8(_sps[3]);  // profile, its limits, level
    index.U8(0xff);                                                       // four-byte lengths
    index.U8(0xe1), index.U16(static_cast<uint32_t>(_sps.size())), index.Bytes(_sps);
    index.U8(1), index.U16(static_cast<uint32_t>(_pps.size())), index.Bytes(_pps);
    index.Close();
    index.Close();
    index.Close();

    index.OpenFull("stts");
    index.U32(frames ? 1 : 0);
    if (frames) index.U32(frames), index.U32(1);
    index.Close();
    index.OpenFull("stss");
    index.U32(static_cast<uint32_t>(_keyframes.size()));
    for (uint32_t keyframe : _keyframes) index.U32(keyframe);
    index.Close();
    index.OpenFull("stsc");  // a sample a chunk
    index.U32(1), index.U32(1), index.U32(1), index.U32(1);
    index.Close();
    index.OpenFull("stsz");
    index.U32(0), index.U32(frames);
    for (uint32_t size : _sizes) index.U32(size);
    index.Close();
    index.OpenFull("co64");
    index.U32(frames);
    for (uint64_t offset : _offsets) index.U64(offset);
    index.Close();
    index.Close();  // stbl
    index.Close();  // minf
    index.Close();  // mdia
    index.Close();  // trak
    index.Close();  // moov

    bool ok = !_failed && std::fwrite(index.bytes.data(), 1, index.bytes.size(), _file) == index.bytes.size();
    // The media box's size: from its header to the index.
    Boxes size;
    size.U64(_written - _mediaStart);
    ok = ok && std::fseek(_file, static_cast<long>(_mediaStart + 8), SEEK_SET) == 0 &&
         std::fwrite(size.bytes.data(), 1, size.bytes.size(), _file) == size.bytes.size();
    ok = std::fclose(_file) == 0 && ok;
    _file = nullptr;
    return ok;
}

Mp4File::~Mp4File() {
    if (_file) std::fclose(_file);
}

}  // namespace kelto::internal
