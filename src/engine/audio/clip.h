#pragma once
#include <memory>
#include <string>

namespace kelto {

namespace internal {
struct ClipData;
}

/// A decoded sound, shared by every voice that plays it. Copying a clip copies the handle, not the samples.
class Clip {
public:
    explicit Clip(std::shared_ptr<const internal::ClipData> data);

    const std::string& Name() const;
    /// Seconds at pitch 1.
    float Length() const;
    int Frames() const;
    int SampleRate() const;
    int Channels() const;
    /// Read from its file by each voice as it plays, rather than held decoded (tunes, with a device).
    bool Streamed() const;

    const internal::ClipData& Data() const { return *_data; }
    bool operator==(const Clip& other) const { return _data == other._data; }

private:
    std::shared_ptr<const internal::ClipData> _data;
};

}  // namespace kelto
