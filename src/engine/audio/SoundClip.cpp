#include "engine/audio/SoundClip.h"

#include "engine/base/FatalError.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <string_view>

namespace orlivane {

namespace {

// The length is read from the Ogg pages around the Vorbis stream, not from a decoder: opening one builds its
// code books, which for every clip of the game at start-up cost more than the whole first frame may.

constexpr std::string_view kCapture = "OggS";
constexpr std::size_t kPageHeader = 27;
/// The largest page there can be: its header, 255 lacing values and 255 segments of 255 bytes.
constexpr std::streamoff kLargestPage = kPageHeader + 255 + 255 * 255;
constexpr std::uint64_t kNoGranule = ~std::uint64_t{0};

std::uint64_t LittleEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint64_t value = 0;
    for (std::size_t i = count; i-- > 0;)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

struct Stream {
    std::uint32_t serial = 0;
    int channels = 0;
    std::uint32_t rate = 0;
    std::uint64_t frames = 0;
};

/// The first page holds only the identification header: 1, "vorbis", the version, channels and rate.
bool ReadIdentification(std::string_view head, Stream& stream) {
    if (head.size() < kPageHeader || !head.starts_with(kCapture))
        return false;
    const std::size_t packet = kPageHeader + static_cast<unsigned char>(head[26]);
    if (head.size() < packet + 16 || head.substr(packet, 7) != "\x01vorbis")
        return false;
    stream.serial = static_cast<std::uint32_t>(LittleEndian(head, 14, 4));
    stream.channels = static_cast<unsigned char>(head[packet + 11]);
    stream.rate = static_cast<std::uint32_t>(LittleEndian(head, packet + 12, 4));
    return true;
}

/// The granule position of the stream's last page is the number of frames the whole stream decodes to.
bool ReadLastGranule(std::string_view tail, Stream& stream) {
    for (std::size_t at = tail.rfind(kCapture); at != std::string_view::npos;
         at = at == 0 ? std::string_view::npos : tail.rfind(kCapture, at - 1)) {
        if (at + kPageHeader > tail.size())
            continue;
        const std::uint64_t granule = LittleEndian(tail, at + 6, 8);
        if (tail[at + 4] == 0 && LittleEndian(tail, at + 14, 4) == stream.serial && granule != kNoGranule) {
            stream.frames = granule;
            return true;
        }
    }
    return false;
}

std::string ReadAt(std::ifstream& in, std::streamoff from, std::streamoff count) {
    std::string bytes(static_cast<std::size_t>(count), '\0');
    in.seekg(from);
    in.read(bytes.data(), count);
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return bytes;
}

float LengthOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in)
        throw FatalError("{}: no such file", file.string());
    const std::streamoff size = in.tellg();
    Stream stream;
    const bool whole = ReadIdentification(ReadAt(in, 0, std::min<std::streamoff>(size, 512)), stream) &&
                       ReadLastGranule(ReadAt(in, std::max<std::streamoff>(0, size - kLargestPage),
                                              std::min(size, kLargestPage)),
                                       stream);
    if (!whole || stream.channels < 1 || stream.channels > 2 || stream.rate == 0 || stream.frames == 0)
        throw FatalError("{}: not a whole mono or stereo sound", file.string());
    return static_cast<float>(stream.frames) / static_cast<float>(stream.rate);
}

} // namespace

SoundClip::SoundClip(std::filesystem::path file)
    : mFile(std::move(file)), mName(mFile.stem().string()), mLength(LengthOf(mFile)) {}

} // namespace orlivane
