#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// What a sound file holds, as far as playback needs it: a name, a length, channels and a sample rate, and for a
// loaded clip the file's bytes, which a mixer decodes. There is no decoder here. Shared like every asset.
class AudioClip {
public:
    // An empty clip of lengthSamples sample frames. ArgumentException unless channels and frequency are above 0 and
    // lengthSamples is not negative.
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);
    // Reads the header of a WAV file (RIFF, PCM or float), walks the frames of an MP3 file (with or without an
    // ID3 tag) or the pages of an OGG Vorbis file. A WAV file's length comes from its declared data size, so a
    // header alone is enough; an OGG file's from the position of its last page. FormatException, with the
    // reason, for anything else. The clip keeps the bytes.
    static std::shared_ptr<AudioClip> Load(std::span<const std::uint8_t> bytes, std::string name);
    static std::shared_ptr<AudioClip> LoadWav(std::span<const std::uint8_t> bytes, std::string name);
    static std::shared_ptr<AudioClip> LoadMp3(std::span<const std::uint8_t> bytes, std::string name);
    static std::shared_ptr<AudioClip> LoadOgg(std::span<const std::uint8_t> bytes, std::string name);

    const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    // Seconds.
    float length() const { return static_cast<float>(static_cast<double>(m_Samples) / m_Frequency); }
    // Sample frames (one sample per channel each).
    int samples() const { return m_Samples; }
    int channels() const { return m_Channels; }
    int frequency() const { return m_Frequency; }
    // The file the clip was loaded from; null for a clip made with Create.
    const std::shared_ptr<const std::vector<std::uint8_t>>& data() const { return m_Data; }
    // Where the file came from (an asset path), for messages; empty when unknown.
    const std::string& source() const { return m_Source; }
    void SetSource(std::string source) { m_Source = std::move(source); }

private:
    AudioClip() = default;
    static std::shared_ptr<AudioClip> Keep(std::shared_ptr<AudioClip> clip, std::span<const std::uint8_t> bytes);

    std::string m_Name;
    int m_Samples = 0;
    int m_Channels = 1;
    int m_Frequency = 44100;
    std::shared_ptr<const std::vector<std::uint8_t>> m_Data;
    std::string m_Source;
};

} // namespace engine
