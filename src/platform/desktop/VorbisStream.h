#pragma once

#include "platform/Files.h"

#include <memory>
#include <span>
#include <string>

struct OggVorbis_File;

namespace platform {

/// One instant of sound, each side from −1 to 1.
struct Sample {
    float left = 0;
    float right = 0;
};

/// The bytes of a sound's file, shared by all who play it.
using SoundBytes = std::shared_ptr<const std::string>;

/// Reads "sounds/<soundClass>.ogg" of the install folder; null if it cannot be read.
SoundBytes readSound(const Files& files, const std::string& soundClass);

/// Decodes an Ogg Vorbis file in memory, a little at a time.
class VorbisStream {
public:
    /// Null if there are no bytes or they are not Ogg Vorbis.
    static std::unique_ptr<VorbisStream> open(SoundBytes bytes);
    ~VorbisStream();

    /// Samples a second.
    int rate() const { return rate_; }
    std::int64_t sampleCount() const { return sampleCount_; }
    double millis() const { return 1000.0 * sampleCount_ / rate_; }

    bool seek(std::int64_t sample);
    /// Fills the start of `samples` and answers how many it wrote: 0 at the end, or where the file is damaged.
    std::size_t read(std::span<Sample> samples);

private:
    explicit VorbisStream(SoundBytes bytes);

    static std::size_t readBytes(void* into, std::size_t size, std::size_t count, void* stream);
    static int seekBytes(void* stream, std::int64_t offset, int whence);

    SoundBytes bytes_;
    std::size_t cursor_ = 0;
    std::unique_ptr<OggVorbis_File> file_;
    int rate_ = 0;
    std::int64_t sampleCount_ = 0;
};

} // namespace platform
