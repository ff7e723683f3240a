/*
 * Decodes Ogg Vorbis from a shared string by giving libvorbisfile callbacks that act on `bytes_`
 * and `cursor_` as on an open file. `open` is the only way to get a stream, and it hands one out
 * only once the headers are read and the rate and length are known to be positive. After that,
 * `seek` and `read` move through the sound by samples, while the library moves the byte cursor.
 */
#include "platform/desktop/VorbisStream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace platform {

SoundBytes readSound(const Files& files, const std::string& soundClass) {
    auto bytes = files.read(files.installDir() / "sounds" / (soundClass + ".ogg"));
    return bytes ? std::make_shared<const std::string>(std::move(*bytes)) : nullptr;
}

VorbisStream::VorbisStream(SoundBytes bytes)
    : bytes_(std::move(bytes)), file_(std::make_unique<OggVorbis_File>()) {}

// Also runs when `open` gives up. `file_` starts zeroed, so `ov_clear` can cope with a file that
// never opened.
VorbisStream::~VorbisStream() {
    ov_clear(file_.get());
}

std::unique_ptr<VorbisStream> VorbisStream::open(SoundBytes bytes) {
    if (!bytes)
        return nullptr;
    std::unique_ptr<VorbisStream> stream(new VorbisStream(std::move(bytes)));
    // There is no close function, since `bytes_` releases the memory itself.
    const ov_callbacks memory{
        .read_func = readBytes,
        .seek_func = seekBytes,
        .tell_func = [](void* self) { return static_cast<long>(static_cast<VorbisStream*>(self)->cursor_); },
    };
    OggVorbis_File* file = stream->file_.get();
    // The library keeps this address and passes it to each callback, so the stream must stay where
    // it is on the heap; moving the `unique_ptr` does not move it.
    if (ov_open_callbacks(stream.get(), file, nullptr, 0, memory) != 0)
        return nullptr;
    stream->rate_ = static_cast<int>(ov_info(file, -1)->rate);
    stream->sampleCount_ = ov_pcm_total(file, -1);
    // `ov_pcm_total` is negative on failure, and a rate of 0 would make `millis` divide by zero.
    return stream->rate_ > 0 && stream->sampleCount_ > 0 ? std::move(stream) : nullptr;
}

bool VorbisStream::seek(std::int64_t sample) {
    return ov_pcm_seek(file_.get(), sample) == 0;
}

std::size_t VorbisStream::read(std::span<Sample> samples) {
    float** sides = nullptr;
    long count = OV_HOLE;
    // A hole is a gap in the data, after which decoding can go on, so it is skipped and not taken
    // for the end.
    while (count == OV_HOLE)
        count = ov_read_float(file_.get(), &sides, static_cast<int>(samples.size()), nullptr);
    if (count <= 0)
        return 0;
    // Mono sound goes to both sides; of more than two channels only the first two are heard.
    const float* right = sides[ov_info(file_.get(), -1)->channels > 1 ? 1 : 0];
    for (long i = 0; i < count; ++i)
        samples[i] = {sides[0][i], right[i]};
    return count;
}

std::size_t VorbisStream::readBytes(void* into, std::size_t size, std::size_t count, void* stream) {
    auto& self = *static_cast<VorbisStream*>(stream);
    // `copy` throws if the cursor is past the end, which `seekBytes` prevents. At the very end it
    // copies 0 bytes, which the library takes as the end of the file.
    const std::size_t copied = self.bytes_->copy(static_cast<char*>(into), size * count, self.cursor_);
    self.cursor_ += copied;
    return copied / size;
}

int VorbisStream::seekBytes(void* stream, std::int64_t offset, int whence) {
    auto& self = *static_cast<VorbisStream*>(stream);
    const std::size_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? self.cursor_ : self.bytes_->size();
    // Unsigned sums wrap: from 10, an offset of −4 gives 6, but −20 gives a huge number, which the
    // next check refuses.
    const std::size_t target = from + offset;
    if (target > self.bytes_->size())
        return -1;
    self.cursor_ = target;
    return 0;
}

} // namespace platform
